/*
 * Converts integers and floating point numbers to text and back. Integer texts of both widths pass
 * through ParseInteger for their shape and TryStrToIntOfWidth for their range; the Try, raising
 * and fallback forms differ only in how they report failure. Floating point texts are checked by
 * hand, rebuilt with a '.' for DecimalSeparator and then given to std::from_chars.
 */
#include "framework/core/Conversions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "framework/core/ConvertError.h"
#include "framework/core/FloatText.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    // The base filters the letters: 'A' is 10, which passes in base 16 and gives -1 in base 10.
    return value < base ? value : -1;
}

// Reads a sign, a base prefix and digits; the magnitude may reach 2^64 - 1 so that hexadecimal
// texts can spell negative numbers as their two's complement.
bool ParseInteger(std::string_view text, bool& negative, std::uint64_t& magnitude, bool& hex) {
    // Only leading blanks are skipped; a trailing one reaches the digit loop and fails the parse.
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    hex = false;
    if (i < text.size() && text[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    const int base = hex ? 16 : 10;
    // Refuses an empty text and a bare sign or prefix, such as "-", "$" or "0x".
    if (i >= text.size()) return false;
    magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) return false;
        // Tests before multiplying, since an unsigned overflow would wrap unnoticed. In base 10,
        // 1844674407370955161 may take a final 5 (2^64 - 1) but not a 6.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / base) return false;
        magnitude = magnitude * base + digit;
    }
    return true;
}

[[noreturn]] void RaiseNotInteger(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

// An integer of `bits` bits. A hexadecimal text may spell a negative number as its two's
// complement ("$FFFFFFFF" is -1 in 32 bits).
bool TryStrToIntOfWidth(std::string_view text, int bits, std::int64_t& value) {
    bool negative, hex;
    std::uint64_t magnitude;
    if (!ParseInteger(text, negative, magnitude, hex)) return false;
    const std::uint64_t signBit = std::uint64_t(1) << (bits - 1);
    const std::uint64_t all = bits == 64 ? ~std::uint64_t(0) : (signBit << 1) - 1;
    // Unsigned hexadecimal is taken as a bit pattern. In 32 bits "$7FFFFFFF" is 2147483647, while
    // "$80000000" has the sign bit set, so the upper 32 bits are filled with ones to give
    // -2147483648. A pattern too wide falls through and fails the range check below.
    if (hex && !negative && magnitude <= all) {
        value = static_cast<std::int64_t>(magnitude & signBit ? magnitude | ~all : magnitude);
        return true;
    }
    // The negative side reaches one further: 32 bits take "-2147483648" but not "2147483648".
    if (magnitude > (negative ? signBit : signBit - 1)) return false;
    // Negating while still unsigned keeps the lowest 64-bit value from overflowing.
    value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

bool TryStrToInt32(std::string_view text, std::int32_t& value) {
    std::int64_t wide = 0;
    // Parsing into a separate variable leaves the caller's value alone on failure.
    if (!TryStrToIntOfWidth(text, 32, wide)) return false;
    value = static_cast<std::int32_t>(wide);
    return true;
}

std::string HexDigits(std::uint64_t value, int digits) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // The body runs at least once, so zero gives "0" and not an empty text.
    do {
        text.insert(text.begin(), kDigits[value & 15]);
        value >>= 4;
    } while (value != 0);
    // Pads but never cuts: 255 with 4 digits is "00FF", with 1 digit "FF".
    if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

}  // namespace

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

// Going through 32 unsigned bits first stops sign extension, which would show -1 as sixteen F
// digits.
std::string IntToHex(std::int32_t value, int digits) { return HexDigits(static_cast<std::uint32_t>(value), digits); }
std::string IntToHex(std::int64_t value, int digits) { return HexDigits(static_cast<std::uint64_t>(value), digits); }

std::int32_t StrToInt(std::string_view text) {
    std::int32_t value = 0;
    if (!TryStrToInt32(text, value)) RaiseNotInteger(text);
    return value;
}

std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback) {
    std::int32_t value = fallback;
    return TryStrToInt32(text, value) ? value : fallback;
}

bool TryStrToInt64(std::string_view text, std::int64_t& value) { return TryStrToIntOfWidth(text, 64, value); }

std::int64_t StrToInt64(std::string_view text) {
    std::int64_t value = 0;
    if (!TryStrToInt64(text, value)) RaiseNotInteger(text);
    return value;
}

std::int64_t StrToInt64Def(std::string_view text, std::int64_t fallback) {
    std::int64_t value = fallback;
    return TryStrToInt64(text, value) ? value : fallback;
}

std::string FloatToStr(double value) { return FloatToText(value, FloatFormat::General, 15, 0); }

bool TryStrToFloat(std::string_view text, double& value) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    // Rebuild the number in the C form, checking its shape as we go.
    std::string number;
    size_t i = begin;
    // A leading '+' is dropped because std::from_chars does not accept one; a '+' in the exponent
    // is fine and is kept.
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') number += '-';
        ++i;
    }
    size_t digits = 0;
    while (i < end && text[i] >= '0' && text[i] <= '9') number += text[i++], ++digits;
    if (i < end && text[i] == DecimalSeparator) {
        number += '.';
        ++i;
        while (i < end && text[i] >= '0' && text[i] <= '9') number += text[i++], ++digits;
    }
    // Digits on either side of the separator are enough, but a lone separator fails, and so do
    // words such as "INF" and "NAN".
    if (digits == 0) return false;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        number += 'e';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) number += text[i++];
        size_t exponentDigits = 0;
        while (i < end && text[i] >= '0' && text[i] <= '9') number += text[i++], ++exponentDigits;
        // An exponent mark needs digits after it, so "1E" and "1E+" are refused.
        if (exponentDigits == 0) return false;
    }
    if (i != end) return false;
    double parsed = 0;
    const auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    // A well-formed number can still be out of range for a double, as "1E400" is; value is
    // assigned only after this check.
    if (error != std::errc() || ptr != number.data() + number.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

double StrToFloat(std::string_view text) {
    double value = 0;
    if (!TryStrToFloat(text, value)) throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return value;
}
