#pragma once
#include <array>
#include <cstdint>

// The ten-byte extended-precision floating-point format of component streams (little-endian
// 64-bit mantissa with explicit integer bit, then sign and 15-bit exponent).
std::array<std::uint8_t, 10> DoubleToExtended(double value);
double ExtendedToDouble(const std::array<std::uint8_t, 10>& bytes);
