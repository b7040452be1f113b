/*
 * Converts variants to numbers, Booleans, texts, currency and dates. Apart from a few shortcuts,
 * each conversion first dereferences its source, then chooses by type code. VarToDouble is the
 * common fallback: it parses texts and raises a cast error for codes with no number, such as Null,
 * while Empty counts as 0. Conversions to integers and currency round to a whole number and check
 * the range before the cast, because casting a double that is out of range is undefined.
 */
#include "framework/core/VariantConvert.h"

#include <cmath>
#include <limits>

#include "framework/core/Conversions.h"
#include "framework/core/DateTime.h"
#include "framework/core/StringRoutines.h"
#include "framework/core/VariantErrors.h"
#include "framework/platform/CodePage.h"

namespace {

constexpr double kCurrencyScale = 10000.0;

// Being noreturn, it can end a function that returns a value without a return after it.
[[noreturn]] void CastError(const Variant& value, const char* target) {
    throw EVariantTypeCastError("Could not convert variant of type (" + VarTypeName(value.VType) + ") into type (" +
                                target + ")");
}

[[noreturn]] void OverflowError(const Variant& value, const char* target) {
    throw EVariantOverflowError("Overflow while converting variant of type (" + VarTypeName(value.VType) +
                                ") into type (" + target + ")");
}

std::string CurrencyText(std::int64_t scaled) {
    const bool negative = scaled < 0;
    // Negated as unsigned, because the lowest int64_t has no positive counterpart.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(scaled) : scaled;
    std::string text = std::to_string(magnitude / 10000);
    // Adding 10000 keeps the leading zeros of the fraction. For 120500 the remainder 500 becomes
    // "10500", then "0500", and with trailing zeros dropped "05", so the text is 12, the separator
    // and 05.
    std::string fraction = std::to_string(10000 + magnitude % 10000).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += DecimalSeparator + fraction;
    return negative ? "-" + text : text;
}

// Tries a 64-bit integer first and goes to the floating-point parser only when that fails.
bool ReadNumberText(const std::string& text, double& number) {
    std::int64_t integer = 0;
    if (TryStrToInt64(text, integer)) {
        number = static_cast<double>(integer);
        return true;
    }
    return TryStrToFloat(text, number);
}

// The variant is passed along only so that the error can name its type.
double TextToDouble(const Variant& value, const std::string& text, const char* target) {
    double number = 0;
    if (!ReadNumberText(text, number)) CastError(value, target);
    return number;
}

// Takes at most four digits off the front and fails if there are none. A fifth digit stays in the
// text, where the next separator or end check refuses it.
bool ReadPart(std::string_view& text, int& part) {
    std::size_t used = 0;
    part = 0;
    while (used < text.size() && used < 4 && text[used] >= '0' && text[used] <= '9') part = part * 10 + (text[used++] - '0');
    text.remove_prefix(used);
    return used > 0;
}

// Consumes the separator only when it matches, so a caller can also use it to test for an optional
// part.
bool Expect(std::string_view& text, char separator) {
    if (text.empty() || text.front() != separator) return false;
    text.remove_prefix(1);
    return true;
}

// Reads year, month and day, then optionally a space with hour, minute and perhaps seconds, as in
// "2024-03-05 14:30". Both date separators must be the same character. The result is written only
// on success.
bool ReadDateText(std::string_view text, double& days) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const char separator = text.find('-') != std::string_view::npos ? '-' : '/';
    if (!ReadPart(text, year) || !Expect(text, separator) || !ReadPart(text, month) || !Expect(text, separator) ||
        !ReadPart(text, day))
        return false;
    TDateTime date = 0, time = 0;
    if (!TryEncodeDate(year, month, day, date)) return false;
    if (Expect(text, ' ')) {
        if (!ReadPart(text, hour) || !Expect(text, ':') || !ReadPart(text, minute)) return false;
        // Seconds may be left out, but a second colon must be followed by digits.
        if (Expect(text, ':') && !ReadPart(text, second)) return false;
        if (!TryEncodeTime(hour, minute, second, 0, time)) return false;
    }
    if (!text.empty()) return false;
    // In a TDateTime the fraction is the time of day whatever the sign, so it extends away from
    // zero: day -2 at 06:00 is -2.25, not -1.75.
    days = date < 0 ? date - time : date + time;
    return true;
}

}  // namespace

std::int32_t RoundToInt32(double value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        throw EVariantOverflowError("Overflow while converting a floating-point value into type (Integer)");
    return static_cast<std::int32_t>(rounded);
}

// Integer codes are returned directly, since a double holds only 53 bits of precision and would
// alter large varInt64 values. Singles, doubles, dates and texts go through VarToDouble and are
// rounded. A true Boolean gives -1.
std::int64_t VarToInt64(const Variant& source) {
    const Variant value = Dereference(source);
    switch (value.VType) {
    case varEmpty: return 0;
    case varSmallint: return value.VSmallint;
    case varInteger: return value.VInteger;
    case varShortInt: return value.VShortInt;
    case varByte: return value.VByte;
    case varWord: return value.VWord;
    case varLongWord: return value.VLongWord;
    case varInt64: return value.VInt64;
    case varBoolean: return value.VBoolean ? -1 : 0;
    // The scaled 25000 is 2.5, which rounds to 2.
    case varCurrency: return static_cast<std::int64_t>(std::nearbyint(value.VCurrency / kCurrencyScale));
    default: break;
    }
    const double number = VarToDouble(value);
    const double rounded = std::nearbyint(number);
    // The upper bound is exclusive: 2^63 is exact as a double but one more than int64_t can hold.
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) OverflowError(value, "Int64");
    return static_cast<std::int64_t>(rounded);
}

std::int32_t VarToInteger(const Variant& source) {
    if (source.VType == varInteger) return source.VInteger;  // the common case, without a copy
    const Variant value = Dereference(source);
    switch (value.VType) {
    case varInteger: return value.VInteger;
    case varSingle: return RoundToInt32(value.VSingle);
    case varDouble: return RoundToInt32(value.VDouble);
    case varDate: return RoundToInt32(value.VDate);
    case varString:
    // Text is parsed as a double and then rounded, so a fraction in it is accepted.
    case varOleStr: return RoundToInt32(VarToDouble(value));
    default: break;
    }
    // The remaining codes are widened first and then checked, so a varLongWord of 4294967295
    // raises an overflow instead of turning into -1.
    const std::int64_t wide = VarToInt64(value);
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
        OverflowError(value, "Integer");
    return static_cast<std::int32_t>(wide);
}

double VarToDouble(const Variant& source) {
    if (source.VType == varDouble) return source.VDouble;  // the common case, without a copy
    const Variant value = Dereference(source);
    switch (value.VType) {
    case varEmpty: return 0;
    case varSmallint: return value.VSmallint;
    case varInteger: return value.VInteger;
    case varSingle: return value.VSingle;
    case varDouble: return value.VDouble;
    case varDate: return value.VDate;
    case varCurrency: return static_cast<double>(value.VCurrency) / kCurrencyScale;
    case varBoolean: return value.VBoolean ? -1 : 0;
    case varShortInt: return value.VShortInt;
    case varByte: return value.VByte;
    case varWord: return value.VWord;
    case varLongWord: return value.VLongWord;
    case varInt64: return static_cast<double>(value.VInt64);
    case varString: return TextToDouble(value, value.Text(), "Double");
    // Wide text is brought to the ANSI code page so that both kinds of text use the same parser.
    case varOleStr: return TextToDouble(value, platform::WideToAnsi(value.OleText()), "Double");
    default: CastError(value, "Double");
    }
}

// Text may be "true" or "false" in any case, or a number, where zero is false. Other codes count
// as true when their number is not zero, so Empty is false and Null raises a cast error.
bool VarToBoolean(const Variant& source) {
    const Variant value = Dereference(source);
    if (value.VType == varBoolean) return value.VBoolean != 0;
    if (value.VType == varString || value.VType == varOleStr) {
        const std::string text = value.VType == varString ? value.Text() : platform::WideToAnsi(value.OleText());
        if (SameText(text, "true")) return true;
        if (SameText(text, "false")) return false;
        double number = 0;
        if (!ReadNumberText(text, number)) CastError(value, "Boolean");
        return number != 0;
    }
    return VarToDouble(value) != 0;
}

std::string VarToText(const Variant& source) {
    const Variant value = Dereference(source);
    switch (value.VType) {
    case varEmpty:
    // Null gives empty text here, although the numeric conversions refuse it.
    case varNull: return "";
    case varString: return value.Text();
    case varOleStr: return platform::WideToAnsi(value.OleText());
    case varBoolean: return value.VBoolean ? "True" : "False";
    case varSingle: return FloatToStr(value.VSingle);
    case varDouble: return FloatToStr(value.VDouble);
    case varCurrency: return CurrencyText(value.VCurrency);
    case varDate: return FormatDateTime("c", value.VDate);
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64: return IntToStr(VarToInt64(value));
    default: CastError(value, "String");
    }
}

std::u16string VarToOleText(const Variant& source) {
    // Returned directly, because a trip through the code page would lose characters it does not
    // have.
    if (source.VType == varOleStr) return source.OleText();
    return platform::AnsiToWide(VarToText(source));
}

std::int64_t VarToCurrency(const Variant& source) {
    const Variant value = Dereference(source);
    // An existing currency value skips the double, which could not hold its largest amounts
    // exactly.
    if (value.VType == varCurrency) return value.VCurrency;
    // Scaled before rounding, so four decimals are kept: 2.5 becomes 25000.
    const double scaled = std::nearbyint(VarToDouble(value) * kCurrencyScale);
    if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0)) OverflowError(value, "Currency");
    return static_cast<std::int64_t>(scaled);
}

double VarToDate(const Variant& source) {
    const Variant value = Dereference(source);
    if (value.VType != varString && value.VType != varOleStr) return VarToDouble(value);
    const std::string text = value.VType == varString ? value.Text() : platform::WideToAnsi(value.OleText());
    double days = 0;
    // The number is tried first, so "45000" is taken as a count of days; only text that is no
    // number is read as a calendar date.
    if (ReadNumberText(text, days) || ReadDateText(Trim(text), days)) return days;
    CastError(value, "Date");
}
