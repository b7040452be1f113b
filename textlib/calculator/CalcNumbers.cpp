/*
 * Converts between numbers and the text of calculator expressions. Decimal text is trimmed,
 * checked against the grammar by SplitDecimal and then converted by std::from_chars; "$" text goes
 * through ReadHex32. The readers store their result as the last step, so the caller's value is
 * unchanged when they return false or throw.
 */
#include "textlib/calculator/CalcNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/core/Conversions.h"
#include "framework/core/MathErrors.h"
#include "framework/core/StringRoutines.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The parts of a decimal number text: [sign] digits [. digits] [E [sign] digits].
struct DecimalText {
    bool Negative = false;
    std::string_view Integer, Fraction;
    long Exponent = 0;
};

bool SplitDecimal(std::string_view text, DecimalText& parts) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) parts.Negative = text[i++] == '-';
    std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    parts.Integer = text.substr(start, i - start);
    if (i < text.size() && text[i] == '.') {
        start = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        parts.Fraction = text.substr(start, i - start);
    }
    // "5." and ".5" both pass, but a lone "." or a bare sign has no digits and is refused.
    if (parts.Integer.empty() && parts.Fraction.empty()) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        if (i == text.size()) return false;
        // The cap keeps a long run of exponent digits from overflowing the long, and is still far
        // beyond the exponents a double can hold.
        for (; i < text.size() && IsDigit(text[i]); ++i) parts.Exponent = std::min(parts.Exponent * 10 + (text[i] - '0'), 1000000L);
        if (negative) parts.Exponent = -parts.Exponent;
    }
    return i == text.size();
}

// The decimal exponent of the first significant digit; tells overflow from underflow when the
// conversion finds the value out of range.
long LeadingExponent(const DecimalText& parts) {
    std::string digits = std::string(parts.Integer) + std::string(parts.Fraction);
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    // For "0.05E3" the digits are "005" and the first significant one is at index 2, so 3 + 1 - 2
    // - 1 = 1, which fits 50 = 5E1.
    return parts.Exponent + static_cast<long>(parts.Integer.size()) - static_cast<long>(first) - 1;
}

bool ReadDecimal(std::string_view text, double& value) {
    DecimalText parts;
    if (!SplitDecimal(text, parts)) return false;
    // std::from_chars accepts no leading "+", so the sign is cut off here and put back from
    // parts.Negative. Calling front() needs non-empty text, which SplitDecimal has ensured.
    std::string_view magnitudeText = text.substr(text.front() == '+' || text.front() == '-' ? 1 : 0);
    double magnitude = 0;
    auto [end, error] = std::from_chars(magnitudeText.data(), magnitudeText.data() + magnitudeText.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        // "1E400" has leading exponent 400 and raises the error; "1E-400" has -400 and becomes
        // zero.
        if (LeadingExponent(parts) > 0) throw EOverflow();
        magnitude = 0;
    } else if (error != std::errc() || end != magnitudeText.data() + magnitudeText.size()) {
        return false;
    }
    value = parts.Negative ? -magnitude : magnitude;
    return true;
}

bool ReadHex32(std::string_view digits, double& value) {
    if (digits.empty()) return false;
    std::uint64_t number = 0;
    for (char c : digits) {
        int digit = HexDigitValue(c);
        if (digit < 0) return false;
        number = number * 16 + static_cast<unsigned>(digit);
        // Checked after each digit, so the 64-bit number cannot overflow however long the text is,
        // and leading zeros do no harm.
        if (number > 0xFFFFFFFFu) return false;
    }
    // Going through 32 bits gives the sign: "$FFFFFFFF" becomes -1 and "$7FFFFFFF" stays
    // 2147483647.
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
    return true;
}

}  // namespace

std::string CalcFloatToStr(double value) {
    std::string text = FloatToStr(value);
    if (DecimalSeparator != '.') std::replace(text.begin(), text.end(), DecimalSeparator, '.');
    return text;
}

bool ParseCalcValue(std::string_view text, double& value) {
    // A "$" text with a "." falls through to the decimal reader, which refuses it because of the
    // "$".
    if (!text.empty() && text.front() == '$' && text.find('.') == std::string_view::npos)
        return ReadHex32(text.substr(1), value);
    return TextToFloat(text, value);
}

bool TextToFloat(std::string_view text, double& value) {
    const std::string trimmed = Trim(text);
    return !trimmed.empty() && ReadDecimal(trimmed, value);
}

bool TextToInt(std::string_view untrimmed, std::int32_t& value) {
    const std::string trimmed = Trim(untrimmed);
    // The view points into trimmed, which must therefore live as long as it does.
    std::string_view text = trimmed;
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    std::int64_t number = 0;
    if (text.front() == '$') {
        double hex = 0;
        if (!ReadHex32(text.substr(1), hex)) return false;
        number = static_cast<std::int64_t>(hex);
    } else {
        for (char c : text) {
            if (!IsDigit(c)) return false;
            number = number * 10 + (c - '0');
            // Lets 2147483648 through because "-2147483648" needs it; the range check after the
            // sign is applied refuses it without the minus. Stopping here also keeps long input
            // from overflowing the 64-bit number.
            if (number > 0x80000000LL) return false;
        }
    }
    // A sign also applies to the hexadecimal form, after its own sign extension: "-$FF" gives -255
    // and "-$FFFFFFFF" gives 1.
    if (negative) number = -number;
    if (number < INT32_MIN || number > INT32_MAX) return false;
    value = static_cast<std::int32_t>(number);
    return true;
}
