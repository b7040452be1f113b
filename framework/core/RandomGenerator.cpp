#include "framework/core/RandomGenerator.h"

#include <atomic>

namespace {

// Atomic only so that draws on two threads are not a data race; the sequence is shared, not
// serialised.
std::atomic<std::uint32_t> RandSeed{0};

}  // namespace

std::uint32_t ClockSeed(const platform::LocalTime& time) {
    const std::uint32_t seconds = (static_cast<std::uint32_t>(time.Hour) * 60 + static_cast<std::uint32_t>(time.Minute)) * 60 +
                                  static_cast<std::uint32_t>(time.Second);
    return seconds * 1000 + static_cast<std::uint32_t>(time.Milliseconds);
}

void Randomize() { SetRandSeed(ClockSeed(platform::CurrentLocalTime())); }

void SetRandSeed(std::uint32_t seed) { RandSeed.store(seed, std::memory_order_relaxed); }

std::uint32_t GetRandSeed() { return RandSeed.load(std::memory_order_relaxed); }

std::uint32_t Random(std::uint32_t range) {
    const std::uint32_t seed = GetRandSeed() * 0x08088405u + 1u;
    SetRandSeed(seed);
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(range) * seed) >> 32);
}
