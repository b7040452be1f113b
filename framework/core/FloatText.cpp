/*
 * Turns a double into text in two stages: std::to_chars gives the rounded decimal digits, then
 * helpers lay them out with separators, exponent and sign. General and Exponent start from a digit
 * string with a decimal exponent, while Fixed, Number and Currency share the fixed-point text of
 * FixedText, which hands the sign back separately. FloatToText deals with NaN and infinities
 * first, so the helpers only see finite values.
 */
#include "framework/core/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/core/Conversions.h"

namespace {

// 12.5 is held as Digits "125" with Exponent 2, that is 0.125 * 10^2.
struct Decimal {
    bool Negative = false;
    std::string Digits;  // significant digits, the first one non-zero (empty for zero)
    int Exponent = 0;    // value = 0.Digits * 10^Exponent
};

// The value rounded to `significant` digits.
Decimal ToDecimal(double value, int significant) {
    Decimal decimal;
    // Negative zero counts as unsigned.
    decimal.Negative = std::signbit(value) && value != 0;
    if (value == 0) return decimal;
    char buffer[64];
    // to_chars counts the digits after the point, hence one less than the significant digits
    // wanted.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                      std::clamp(significant, 1, 17) - 1);
    const std::string text(buffer, result.ptr);
    const size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') decimal.Digits += text[i];
    // to_chars puts one digit before the point and Decimal puts none, so the exponent grows by
    // one: "1.25e+01" gives 2.
    decimal.Exponent = std::stoi(text.substr(e + 1)) + 1;
    return decimal;
}

std::string StripTrailingZeros(std::string digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits;
}

// Pads with zeros up to `minDigits` but never cuts: 5 with a sign and three digits gives "E+005".
std::string ExponentText(int exponent, bool alwaysSign, int minDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    std::string sign = exponent < 0 ? "-" : (alwaysSign ? "+" : "");
    return "E" + sign + digits;
}

// "d.ddd" from a digit string.
std::string Mantissa(const std::string& digits) {
    std::string text(1, digits.empty() ? '0' : digits[0]);
    if (digits.size() > 1) text += DecimalSeparator + digits.substr(1);
    return text;
}

// Takes bare digits, since a sign would be counted as one. In "1234567" a separator goes in
// wherever a multiple of three digits is left, giving 1, 234 and 567.
std::string GroupThousands(const std::string& integer) {
    std::string grouped;
    for (size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0) grouped += ThousandSeparator;
        grouped += integer[i];
    }
    return grouped;
}

// Writes the magnitude only. `negative` is set when a non-zero digit survives the rounding, so
// -0.004 with two decimals gives "0.00" and no sign.
std::string FixedText(double value, int decimals, bool grouped, bool& negative) {
    // The largest double has 309 integer digits; with a point and at most 18 decimals it fits.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, std::clamp(decimals, 0, 18));
    std::string text(buffer, result.ptr);
    negative = std::signbit(value) && text.find_first_not_of("0.") != std::string::npos;
    const size_t point = text.find('.');
    std::string integer = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    if (grouped) integer = GroupThousands(integer);
    return fraction.empty() ? integer : integer + DecimalSeparator + fraction;
}

// Scientific form is used when the integer part needs more than `precision` digits or when three
// zeros after the point are not enough. With precision 4, 1234567 becomes "1.235E6"; 0.00012 has
// Exponent -3 and stays fixed, while 0.000012 has -4 and becomes "1.2E-5".
std::string GeneralText(double value, int precision, int digits) {
    const Decimal decimal = ToDecimal(value, std::clamp(precision, 1, 15));
    const std::string significant = StripTrailingZeros(decimal.Digits);
    if (significant.empty()) return "0";
    const std::string sign = decimal.Negative ? "-" : "";
    if (decimal.Exponent > precision || decimal.Exponent < -3)
        return sign + Mantissa(significant) + ExponentText(decimal.Exponent - 1, false, digits);
    if (decimal.Exponent <= 0) return sign + "0" + DecimalSeparator + std::string(-decimal.Exponent, '0') + significant;
    std::string integer = significant.substr(0, std::min<size_t>(significant.size(), decimal.Exponent));
    // Puts back integer zeros that stripping removed: 1200 arrives as "12" with Exponent 4 and
    // gets two.
    integer.append(decimal.Exponent - integer.size(), '0');
    const std::string fraction = significant.size() > static_cast<size_t>(decimal.Exponent) ? significant.substr(decimal.Exponent) : "";
    return sign + integer + (fraction.empty() ? "" : DecimalSeparator + fraction);
}

std::string ExponentFormText(double value, int precision, int digits) {
    const int significant = std::clamp(precision, 1, 17);
    Decimal decimal = ToDecimal(value, significant);
    // Zero has no digits; Exponent 1 makes the written exponent 0, so three digits give
    // "0.00E+000".
    if (decimal.Digits.empty()) decimal.Exponent = 1;
    decimal.Digits.resize(significant, '0');
    return (decimal.Negative ? "-" : "") + Mantissa(decimal.Digits) + ExponentText(decimal.Exponent - 1, true, digits);
}

// The orders of CurrencyFormat and NegCurrFormat: "$" stands for CurrencyString, "1" for the
// number.
constexpr const char* kPositiveCurrency[4] = {"$1", "1$", "$ 1", "1 $"};
constexpr const char* kNegativeCurrency[16] = {"($1)", "-$1", "$-1", "$1-", "(1$)", "-1$", "1-$", "1$-",
                                               "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};

// The number comes without a sign, because the chosen order places the minus or the parentheses
// itself. The modulo keeps a setting past the end of its table from reading beyond it.
std::string CurrencyText(const std::string& number, bool negative) {
    const char* order = negative ? kNegativeCurrency[NegCurrFormat % 16] : kPositiveCurrency[CurrencyFormat % 4];
    std::string text;
    for (const char* c = order; *c; ++c) {
        if (*c == '$') text += CurrencyString;
        else if (*c == '1') text += number;
        else text += *c;
    }
    return text;
}

}  // namespace

std::string FloatToText(double value, FloatFormat format, int precision, int digits) {
    if (std::isnan(value)) return "NAN";
    // to_chars would write an infinity as a word with no exponent, which ToDecimal could not
    // parse.
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    bool negative = false;
    switch (format) {
    case FloatFormat::General:
        return GeneralText(value, precision, digits);
    case FloatFormat::Exponent:
        return ExponentFormText(value, precision, digits);
    case FloatFormat::Fixed: {
        const std::string text = FixedText(value, digits, false, negative);
        return negative ? "-" + text : text;
    }
    case FloatFormat::Number: {
        const std::string text = FixedText(value, digits, true, negative);
        return negative ? "-" + text : text;
    }
    case FloatFormat::Currency: {
        const std::string text = FixedText(value, digits, true, negative);
        return CurrencyText(text, negative);
    }
    }
    return std::string();
}
