/*
 * Writes numbers through pictures such as "#,##0.00;(0.00)" and offers variants that choose
 * between currency and plain values, fill a caller's buffer or split a value into decimal digits.
 * FormatFloat picks a section by the value's sign, Analyse counts its placeholders, FixedDigits or
 * ScientificDigits rounds the magnitude to fit, and PictureWriter walks the section again to place
 * the digits. Analyse and PictureWriter must read quotes, points and exponent marks alike, because
 * the writer places digits by the counts Analyse made.
 */
#include "framework/core/FormatFloat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "framework/core/Conversions.h"
#include "framework/core/FloatConversions.h"
#include "framework/core/FormatSettings.h"

namespace {

// The sections of a picture, split at ";" outside quotes.
std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            // Only the mark that opened a quote closes it, so an apostrophe within double quotes
            // is plain text.
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last section is added even when empty, so callers can count on sections[0].
    sections.push_back(format.substr(start));
    return sections;
}

// An "E" without a sign after it is ordinary text. `i` must lie inside `s`.
bool IsExponentAt(std::string_view s, std::size_t i) {
    return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

// What one section asks for: its digit placeholders on each side of the point.
struct Picture {
    int IntPlaceholders = 0;
    int IntZeros = 0;     // placeholders from the first "0" up to the point: always written
    int FracPlaceholders = 0;
    int FracZeros = 0;    // placeholders up to the last "0" after the point: always written
    bool Thousands = false;
    bool Scientific = false;
};

// "#,##0.0#" gives four integer placeholders of which one is always written, two decimals of which
// one is always written, and Thousands.
Picture Analyse(std::string_view section) {
    Picture picture;
    int firstZero = -1;
    bool afterPoint = false;
    char quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') quote = c;
        else if (IsExponentAt(section, i)) {
            picture.Scientific = true;
            // The zeros after an exponent mark set its width and must not count as placeholders;
            // WriteExponent reads them.
            break;
        } else if (c == '.') afterPoint = true;
        else if (c == ',' && !afterPoint) picture.Thousands = true;
        else if ((c == '0' || c == '#') && !afterPoint) {
            // Remembers how many placeholders stand before the first "0"; the rest up to the point
            // are always written.
            if (c == '0' && firstZero < 0) firstZero = picture.IntPlaceholders;
            ++picture.IntPlaceholders;
        } else if (c == '0' || c == '#') {
            ++picture.FracPlaceholders;
            if (c == '0') picture.FracZeros = picture.FracPlaceholders;
        }
    }
    if (firstZero >= 0) picture.IntZeros = picture.IntPlaceholders - firstZero;
    return picture;
}

// The digits the picture writes: before and after the point, and the exponent.
struct Digits {
    std::string Integer;
    std::string Fraction;
    int Exponent = 0;
};

// With the picture "0.0##", `keep` is 1 and the fraction "500" shrinks to "5".
std::string TrimFraction(std::string fraction, int keep) {
    while (static_cast<int>(fraction.size()) > keep && fraction.back() == '0') fraction.pop_back();
    return fraction;
}

// The value's significant decimal digits, the value being 0.Digits * 10^Exponent, rounded half away
// from zero to `keep` digits as the framework's decimal conversion rounds (to_chars alone would
// round an exact tie such as 2.125 to even).
struct DecimalDigits {
    std::string Digits;
    int Exponent = 0;
};

// `keepOf` receives the decimal exponent and answers how many digits to keep, since a fixed number
// of decimals depends on where the point falls. The value must not be negative, or its minus sign
// would land among the digits.
DecimalDigits RoundedDigits(double value, auto keepOf) {
    DecimalDigits d;
    if (value == 0) return d;
    char buffer[64];
    // Asks for 18 significant digits; the rounding below is then done on the decimal text.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 17).ptr;
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.Digits += text[i];
    d.Exponent = std::stoi(text.substr(e + 1)) + 1;
    const int keep = keepOf(d.Exponent);
    if (keep >= static_cast<int>(d.Digits.size())) return d;
    // The value lies below a tenth of the last place, as 0.0004 with two decimals does, and
    // becomes zero. A `keep` of exactly 0 goes on, because 0.006 must still round up to 0.01.
    if (keep < 0) return {};
    // The first dropped digit alone decides: 2.125 with two decimals keeps "212", sees the 5 and
    // becomes 2.13.
    const bool up = d.Digits[static_cast<std::size_t>(keep)] >= '5';
    d.Digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // Carries through trailing nines. 99.5 without decimals turns "99" into "00", then a 1
        // goes in front and the exponent rises from 2 to 3, giving 100.
        int i = keep - 1;
        while (i >= 0 && d.Digits[static_cast<std::size_t>(i)] == '9') d.Digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) ++d.Digits[static_cast<std::size_t>(i)];
        else {
            d.Digits.insert(0, 1, '1');
            ++d.Exponent;
        }
    }
    return d;
}

Digits FixedDigits(double value, const Picture& picture) {
    const int fraction = std::min(picture.FracPlaceholders, 18);
    // The digits to keep are those before the point plus the decimals; for a value below 0.1 the
    // exponent is negative and lowers the count.
    const DecimalDigits d = RoundedDigits(value, [fraction](int exponent) { return exponent + fraction; });
    // Digit i of the decimal text, counted from the first integer digit.
    const auto digitAt = [&d](int i) { return i >= 0 && i < static_cast<int>(d.Digits.size()) ? d.Digits[static_cast<std::size_t>(i)] : '0'; };
    Digits digits;
    // Runs zero times for a value below 1, leaving Integer empty: "#.##" writes 0.5 without a
    // leading zero, while "0.##" gets one from the padding below.
    for (int i = 0; i < d.Exponent; ++i) digits.Integer += digitAt(i);
    std::string fractionText;
    // Positions outside the stored digits read as "0": 0.05 has Exponent -1, so its first decimal
    // is a filled-in zero and its second the 5.
    for (int i = 0; i < fraction; ++i) fractionText += digitAt(d.Exponent + i);
    digits.Fraction = TrimFraction(fractionText, picture.FracZeros);
    if (static_cast<int>(digits.Integer.size()) < picture.IntZeros)
        digits.Integer.insert(0, picture.IntZeros - digits.Integer.size(), '0');
    return digits;
}

Digits ScientificDigits(double value, const Picture& picture) {
    // A picture with no integer placeholder still gets one digit before the point.
    const int before = std::max(picture.IntPlaceholders, 1);
    const int significant = std::min(before + picture.FracPlaceholders, 18);
    const DecimalDigits d = RoundedDigits(value, [significant](int) { return significant; });
    std::string mantissa = d.Digits;
    // Pads short values with zeros and also drops the extra digit a carry can add: 99.75 in
    // "0.0E+0" rounds to "100" with exponent 3, is cut to "10" and comes out as "1.0E+2".
    mantissa.resize(static_cast<std::size_t>(before + picture.FracPlaceholders), '0');
    Digits digits;
    // The integer placeholders take up part of the magnitude: 12345 in "000.0E+0" has exponent 5,
    // less 3 leaves 2, giving "123.5E+2".
    digits.Exponent = value == 0 ? 0 : d.Exponent - before;
    digits.Integer = mantissa.substr(0, static_cast<std::size_t>(before));
    digits.Fraction = TrimFraction(mantissa.substr(static_cast<std::size_t>(before)), picture.FracZeros);
    return digits;
}

// Lays the digits into the section's placeholders, copying its other characters.
class PictureWriter {
public:
    // Holds references, so the picture and digits must outlive the writer. The counters are not
    // reset, so an instance writes one section.
    PictureWriter(const Picture& picture, const Digits& digits) : FPicture(picture), FDigits(digits) {}

    std::string Write(std::string_view section) {
        for (std::size_t i = 0; i < section.size(); ++i) {
            const char c = section[i];
            if (c == '"' || c == '\'') {
                const std::size_t close = section.find(c, i + 1);
                // An unclosed quote runs to the end of the section, as it does in Sections and
                // Analyse.
                const std::size_t end = close == std::string_view::npos ? section.size() : close;
                FOut.append(section.substr(i + 1, end - i - 1));
                i = end;
            } else if (IsExponentAt(section, i) && FPicture.Scientific && !FExponentDone) {
                // The result is the last character used up, because the loop still adds one.
                i = WriteExponent(section, i);
            } else if ((c == '0' || c == '#') && !FAfterPoint) {
                WriteIntegerPlaceholder();
            } else if ((c == '0' || c == '#') && !FExponentDone) {
                // Placeholders beyond the trimmed fraction write nothing.
                if (FFracIndex < FDigits.Fraction.size()) FOut += FDigits.Fraction[FFracIndex];
                ++FFracIndex;
            } else if (c == '.' && !FAfterPoint) {
                // Serves pictures such as ".00", where 12.5 must come out as "12.50".
                WriteRemainingInteger();
                FAfterPoint = true;
                // A fraction trimmed to nothing takes its separator with it: 3 in "0.##" is "3".
                if (!FDigits.Fraction.empty()) FOut += DecimalSeparator;
            } else if (c == ',' && !FAfterPoint) {
                // Grouping is placed with the digits.
            } else {
                FOut += c;
            }
        }
        WriteRemainingInteger();
        return FOut;
    }

private:
    // Writes the integer digit `fromRight` places left of the point, and a thousands separator
    // after it when a group of three follows.
    void WriteIntegerDigit(int fromRight) {
        const int count = static_cast<int>(FDigits.Integer.size());
        FOut += FDigits.Integer[static_cast<std::size_t>(count - 1 - fromRight)];
        // Counted from the point, so 1234567 gets separators after the 1 (six places left) and the
        // 4 (three places left).
        if (FPicture.Thousands && fromRight > 0 && fromRight % 3 == 0) FOut += ThousandSeparator;
    }

    void WriteIntegerPlaceholder() {
        // For 1234567 in "#,##0" the first of four placeholders writes 1, 2 and 3 and then its own
        // 4; the other three write 567.
        const int count = static_cast<int>(FDigits.Integer.size());
        const int placeholders = FPicture.IntPlaceholders;
        // The first placeholder also writes the digits no placeholder has room for.
        if (FIntIndex == 0)
            for (int r = count - 1; r >= placeholders; --r) WriteIntegerDigit(r);
        const int fromRight = placeholders - 1 - FIntIndex;
        // A placeholder left of the number's first digit writes nothing; zeros required there are
        // already part of Integer.
        if (fromRight < count) WriteIntegerDigit(fromRight);
        ++FIntIndex;
    }

    // A picture without integer placeholders still shows the integer digits, before the point.
    void WriteRemainingInteger() {
        // Called at the point, at the exponent and at the end, so the flag keeps the digits from
        // being written twice.
        if (FPicture.IntPlaceholders > 0 || FIntegerWritten) return;
        FIntegerWritten = true;
        for (int r = static_cast<int>(FDigits.Integer.size()) - 1; r >= 0; --r) WriteIntegerDigit(r);
    }

    std::size_t WriteExponent(std::string_view section, std::size_t i) {
        // With both flags set, later "0", "#" and "." characters are copied as plain text.
        FExponentDone = true;
        FAfterPoint = true;
        WriteRemainingInteger();
        FOut += section[i];
        // "E+" shows a plus for exponents of zero and up; "E-" shows only a minus.
        const bool plus = section[i + 1] == '+';
        std::size_t j = i + 2;
        int width = 0;
        while (j < section.size() && section[j] == '0') ++width, ++j;
        const int exponent = FDigits.Exponent;
        if (exponent < 0) FOut += '-';
        else if (plus) FOut += '+';
        std::string number = std::to_string(std::abs(exponent));
        // The zeros after the sign are a minimum width: 5 in "E+00" gives "E+05".
        if (static_cast<int>(number.size()) < width) number.insert(0, static_cast<std::size_t>(width) - number.size(), '0');
        FOut += number;
        return j - 1;
    }

    const Picture& FPicture;
    const Digits& FDigits;
    std::string FOut;
    int FIntIndex = 0;
    std::size_t FFracIndex = 0;
    bool FAfterPoint = false;
    bool FExponentDone = false;
    bool FIntegerWritten = false;
};

bool HasNonZeroDigit(const Digits& digits) {
    return digits.Integer.find_first_not_of('0') != std::string::npos ||
           digits.Fraction.find_first_not_of('0') != std::string::npos;
}

}  // namespace

std::string FormatFloat(std::string_view format, double value) {
    // NaN and infinities must leave here, since RoundedDigits looks for an exponent that their
    // text lacks.
    if (std::isnan(value) || std::isinf(value) || format.empty()) return FloatToText(value, FloatFormat::General, 15, 0);
    const std::vector<std::string_view> sections = Sections(format);
    std::string_view section = sections[0];
    bool writeSign = value < 0;
    // An empty negative section falls back to the first one, with a minus in front. The choice
    // uses the value before rounding, so 0.001 does not reach the zero section even if it shows as
    // zero.
    if (value < 0 && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        // A negative section brings its own marks: -1.5 in "0.0;(0.0)" gives "(1.5)".
        writeSign = false;
    } else if (value == 0 && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
    }
    // The first section may itself be empty, as in ";0", and then has no picture to follow.
    if (section.empty()) return FloatToText(value, FloatFormat::General, 15, 0);
    const Picture picture = Analyse(section);
    const double magnitude = std::fabs(value);
    const Digits digits = picture.Scientific ? ScientificDigits(magnitude, picture) : FixedDigits(magnitude, picture);
    const std::string text = PictureWriter(picture, digits).Write(section);
    // No minus for a value that rounds away: -0.001 in "0.00" gives "0.00".
    return writeSign && HasNonZeroDigit(digits) ? "-" + text : text;
}

// Rounding comes before the picture, so 1.23456 in "0.00000" shows as "1.23460".
std::string FormatCurr(std::string_view format, double value) { return FormatFloat(format, std::round(value * 10000) / 10000); }

// `precision` has no effect on currency values, as CurrToStrF sets its own.
std::string FloatValueText(double value, TFloatValue valueType, FloatFormat format, int precision, int digits) {
    return valueType == TFloatValue::fvCurrency ? CurrToStrF(value, format, digits) : FloatToText(value, format, precision, digits);
}

std::string FloatValueTextFmt(double value, TFloatValue valueType, std::string_view format) {
    return valueType == TFloatValue::fvCurrency ? FormatCurr(format, value) : FormatFloat(format, value);
}

// Returns the length and writes no terminating zero. The caller must provide room for the whole
// text, which in Fixed form can exceed 300 characters.
int FloatToText(char* buffer, double value, TFloatValue valueType, FloatFormat format, int precision, int digits) {
    const std::string text = FloatValueText(value, valueType, format, precision, digits);
    std::memcpy(buffer, text.data(), text.size());
    return static_cast<int>(text.size());
}

// Same contract as the buffer form of FloatToText: no terminating zero, and the length is the
// result.
int FloatToTextFmt(char* buffer, double value, TFloatValue valueType, const char* format) {
    const std::string text = FloatValueTextFmt(value, valueType, format);
    std::memcpy(buffer, text.data(), text.size());
    return static_cast<int>(text.size());
}

bool TextToFloat(const char* text, double& value, TFloatValue valueType) {
    // Works on a local, so `value` is unchanged whenever the answer is false.
    double read = 0;
    if (!TryStrToFloat(text, read)) return false;
    if (valueType == TFloatValue::fvCurrency) {
        if (!(std::fabs(read) <= 922337203685477.5807)) return false;
        read = std::round(read * 10000) / 10000;
    }
    value = read;
    return true;
}

void FloatToDecimal(TFloatRec& result, double value, TFloatValue valueType, int precision, int decimals) {
    result = TFloatRec{};
    // The result reads as 0.Digits * 10^Exponent with the sign apart. NaN and infinity have no
    // digits and are told by the exponents -32768 and 32767.
    result.Negative = std::signbit(value) && !std::isnan(value);
    if (std::isnan(value)) {
        result.Exponent = static_cast<std::int16_t>(-32768);
        return;
    }
    if (std::isinf(value)) {
        result.Exponent = 0x7FFF;
        return;
    }
    if (value == 0) {
        result.Negative = false;
        return;
    }
    char buffer[64];
    int significant = std::clamp(precision, 1, 18);
    if (valueType == TFloatValue::fvCurrency) {
        // Every integer digit and at most `decimals` (up to four) decimals.
        const double scale = std::pow(10.0, std::clamp(decimals, 0, 4));
        // Rounded before the digits are counted, since rounding can add one: 99.99996 becomes 100.
        value = std::round(value * scale) / scale;
        if (value == 0) {
            // A small negative amount such as -0.00001 has become zero and must lose its sign.
            result.Negative = false;
            return;
        }
        const int integerDigits = std::fabs(value) < 1 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
        const int leadingZeros = std::fabs(value) < 1 ? -static_cast<int>(std::floor(std::log10(std::fabs(value)))) - 1 : 0;
        // Zeros right after the point are not significant: 0.0125 with four decimals has one, so 0
        // + 4 - 1 asks for three digits, "125".
        significant = std::clamp(integerDigits + std::clamp(decimals, 0, 4) - leadingZeros, 1, 19);
    }
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                   std::min(significant, 17) - 1).ptr;
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    std::memcpy(result.Digits, digits.data(), std::min<std::size_t>(digits.size(), 20));
    // One is added because to_chars puts a digit before the point: 12.5 is "1.25e+01" and gets
    // Exponent 2.
    result.Exponent = static_cast<std::int16_t>(std::stoi(text.substr(e + 1)) + 1);
}
