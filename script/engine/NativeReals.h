#pragma once
#include <array>
#include <cstdint>

// The host language's 6-byte real: byte 0 the exponent biased by 129 (0 for zero), bytes 1 to 5
// a 39-bit fraction with an implicit leading 1, the sign in the top bit of byte 5. It has no
// infinities, NaNs or denormals; converted in software so both builds agree bit for bit.
using TReal48Bytes = std::array<std::uint8_t, 6>;

double Real48ToDouble(const TReal48Bytes& bytes);
// Rounded to the nearest 39-bit fraction (halves to even); magnitudes below the smallest real
// give zero. Raises EVariantOverflowError for a value beyond the largest real, an infinity or a
// NaN.
TReal48Bytes DoubleToReal48(double value);
