/*
 * Converts between a double and the ten-byte extended format by taking the bits apart and building
 * them anew. Going out is exact, because the wider mantissa and exponent hold any finite double;
 * coming back rounds the 64-bit mantissa to a double's 53 bits. For example, 1.0 becomes the
 * mantissa 0x8000000000000000 with the exponent 16383, stored lowest byte first.
 */
#include "framework/core/Extended.h"

#include <cmath>
#include <cstring>
#include <limits>

std::array<std::uint8_t, 10> DoubleToExtended(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint16_t sign = static_cast<std::uint16_t>(bits >> 63);
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);

    std::uint16_t extExponent = 0;
    std::uint64_t mantissa = 0;
    if (exponent == 0x7FF) {  // infinity or NaN
        extExponent = 0x7FFF;
        // A double implies its leading 1 while the extended format stores it, so bit 63 is set and
        // the 52 fraction bits move up by 11 to sit just below it.
        mantissa = (std::uint64_t{1} << 63) | (fraction << 11);
    } else if (exponent != 0) {
        extExponent = static_cast<std::uint16_t>(exponent - 1023 + 16383);
        mantissa = (std::uint64_t{1} << 63) | (fraction << 11);
    } else if (fraction != 0) {  // subnormal double: normal in the wider format
        int shift = 0;
        // Shifts until the leading 1 reaches bit 52, lowering the exponent once for each step. The
        // smallest double has fraction 1, so it takes 52 shifts and gets the exponent 1 - 1023 -
        // 52 + 16383 = 15309.
        while (!(fraction & (std::uint64_t{1} << 52))) {
            fraction <<= 1;
            ++shift;
        }
        extExponent = static_cast<std::uint16_t>(1 - 1023 - shift + 16383);
        mantissa = fraction << 11;
    }
    std::array<std::uint8_t, 10> bytes{};
    for (int i = 0; i < 8; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    const std::uint16_t top = static_cast<std::uint16_t>((sign << 15) | extExponent);
    bytes[8] = static_cast<std::uint8_t>(top);
    bytes[9] = static_cast<std::uint8_t>(top >> 8);
    return bytes;
}

double ExtendedToDouble(const std::array<std::uint8_t, 10>& bytes) {
    std::uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | bytes[static_cast<std::size_t>(i)];
    const std::uint16_t top = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
    const bool negative = (top & 0x8000) != 0;
    const int exponent = top & 0x7FFF;
    double value;
    if (exponent == 0x7FFF) {
        // The shift drops the explicit integer bit; what is left is zero for infinity and nonzero
        // for NaN.
        value = (mantissa << 1) == 0 ? std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::quiet_NaN();
    } else {
        // The mantissa is read as an integer though 63 of its bits are fraction, hence the further
        // 63. A zero mantissa gives zero, and the sign is applied afterwards, so negative zero
        // survives.
        value = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
    }
    return negative ? -value : value;
}
