#pragma once
#include <cstdint>

#include "framework/platform/Locale.h"

// The one pseudo-random generator of the process. Every script library draws from it, so that
// scripts of different languages share one sequence; there is no lock, a draw is one update of a
// 32-bit seed.

// The seed the clock gives: milliseconds since the start of the day.
std::uint32_t ClockSeed(const platform::LocalTime& time);
// Seeds the generator from the local clock.
void Randomize();

void SetRandSeed(std::uint32_t seed);
std::uint32_t GetRandSeed();

// Advances the seed and answers a value from 0 to range - 1 (0 for a range of 0).
std::uint32_t Random(std::uint32_t range);
