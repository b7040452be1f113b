/*
 * Converts between doubles and 6-byte reals by taking exponent, fraction and sign apart with
 * ordinary arithmetic, so no processor support for the format is needed.
 */
#include "script/engine/NativeReals.h"

#include <cmath>

#include "framework/core/VariantErrors.h"

namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;

}  // namespace

double Real48ToDouble(const TReal48Bytes& bytes) {
    if (bytes[0] == 0) return 0.0;
    std::uint64_t fraction = bytes[5] & 0x7F;
    // Goes from the most significant byte down: 7 bits of byte 5 and 32 bits of bytes 4 to 1 make
    // the 39-bit fraction.
    for (int i = 4; i >= 1; --i) fraction = fraction << 8 | bytes[static_cast<std::size_t>(i)];
    const double significand = 1.0 + std::ldexp(static_cast<double>(fraction), -kFractionBits);
    const double magnitude = std::ldexp(significand, bytes[0] - kBias);
    return (bytes[5] & 0x80) ? -magnitude : magnitude;
}

TReal48Bytes DoubleToReal48(double value) {
    TReal48Bytes bytes{};
    if (!std::isfinite(value)) throw EVariantOverflowError("Floating point overflow");
    if (value == 0.0) return bytes;
    int exponent;
    const double half = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
    // The significand in [1, 2) scaled to 40 bits; rint rounds halves to even.
    auto mantissa = static_cast<std::uint64_t>(std::rint(std::ldexp(half, kFractionBits + 1)));
    // For 1.0, frexp gives 0.5 and exponent 1, so the biased exponent is 1 - 1 + 129 = 129.
    int biased = exponent - 1 + kBias;
    if (mantissa >> (kFractionBits + 1)) {  // rounding carried into the next power of two
        mantissa >>= 1;
        ++biased;
    }
    if (biased > 255) throw EVariantOverflowError("Floating point overflow");
    if (biased < 1) return bytes;
    bytes[0] = static_cast<std::uint8_t>(biased);
    for (int i = 1; i <= 5; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(mantissa >> (8 * (i - 1)));
    // Bit 39 of the mantissa, the implicit leading 1, has landed in the top bit of byte 5; the
    // sign replaces it.
    bytes[5] = static_cast<std::uint8_t>((bytes[5] & 0x7F) | (value < 0 ? 0x80 : 0));
    return bytes;
}
