/*
 * Expands a format string in one pass from left to right. Run copies plain characters, and at a
 * specifier it has ReadSpecifier parse it, NextArg fetch the value, Convert turn it into text and
 * Pad bring it to its width. The argument cursor FNext is shared by these steps, so their order
 * matters: a "*" consumes its argument before the value is fetched. A mismatch raises
 * EConvertError and no partial text is returned.
 */
#include "framework/core/Format.h"

#include <cstdint>
#include <vector>

#include "framework/core/Conversions.h"
#include "framework/core/ConvertError.h"
#include "framework/core/FloatText.h"
#include "framework/core/StringRoutines.h"

namespace {

// Widths and precisions beyond this are taken for mistakes rather than building huge texts.
constexpr int kLargestNumber = 1000000;

// -1 in Width or Precision means that none was given; Type is held in lower case.
struct Specifier {
    bool LeftAlign = false;
    int Width = -1;
    int Precision = -1;
    char Type = 0;
};

class Formatter {
public:
    // Keeps views of the format and the arguments, so both must outlive the formatter. FNext is
    // not reset, so an instance serves for one Run.
    Formatter(std::string_view format, std::span<const TVarRec> args) : FFormat(format), FArgs(args) {}

    std::string Run() {
        std::string result;
        for (size_t i = 0; i < FFormat.size();) {
            if (FFormat[i] != '%') {
                result += FFormat[i++];
                continue;
            }
            ++i;
            if (i < FFormat.size() && FFormat[i] == '%') {
                result += '%';
                ++i;
                continue;
            }
            // Parsing comes first because it may move FNext: "%*d" with 5 and 42 takes 5 as the
            // width, then 42 as the value.
            const Specifier specifier = ReadSpecifier(i);
            result += Pad(Convert(specifier, NextArg()), specifier);
        }
        return result;
    }

private:
    [[noreturn]] void Invalid() const {
        throw EConvertError("Format '" + std::string(FFormat) + "' invalid or incompatible with argument");
    }

    const TVarRec& NextArg() {
        // This check also covers an index written in the format, which ReadSpecifier stores
        // without testing it.
        if (FNext >= FArgs.size()) throw EConvertError("No argument for format '" + std::string(FFormat) + "'");
        return FArgs[FNext++];
    }

    // Digits, or "*" for a value taken from the arguments; -1 when neither is there.
    int ReadNumber(size_t& i) {
        if (i < FFormat.size() && FFormat[i] == '*') {
            ++i;
            const TVarRec& arg = NextArg();
            // Only a 32-bit integer argument will do for "*"; a 64-bit one is refused even when
            // its value is small.
            if (arg.GetKind() != TVarRec::Kind::Integer || arg.Integer() > kLargestNumber) Invalid();
            return arg.Integer() < 0 ? -1 : static_cast<int>(arg.Integer());
        }
        if (i >= FFormat.size() || FFormat[i] < '0' || FFormat[i] > '9') return -1;
        int value = 0;
        while (i < FFormat.size() && FFormat[i] >= '0' && FFormat[i] <= '9') {
            value = value * 10 + (FFormat[i++] - '0');
            // Tested after each digit, so `value` never exceeds 10,000,009 and cannot overflow an
            // int.
            if (value > kLargestNumber) Invalid();
        }
        return value;
    }

    Specifier ReadSpecifier(size_t& i) {
        Specifier specifier;
        const size_t start = i;
        const bool star = i < FFormat.size() && FFormat[i] == '*';
        // A leading number may be an index or a width, and only a ":" after it tells which. A "*"
        // is not read here, because that would use up an argument which going back to `start`
        // could not return.
        int number = star ? -1 : ReadNumber(i);
        if (i < FFormat.size() && FFormat[i] == ':' && number >= 0) {
            // Indexes count from zero, so "%2:5d" writes the third argument with width 5.
            FNext = static_cast<size_t>(number);
            ++i;
            number = -1;
        } else {
            // No index after all: in "%5d" the 5 is read again below as the width.
            i = start;
        }
        if (i < FFormat.size() && FFormat[i] == '-') {
            specifier.LeftAlign = true;
            ++i;
        }
        specifier.Width = ReadNumber(i);
        if (i < FFormat.size() && FFormat[i] == '.') {
            ++i;
            specifier.Precision = ReadNumber(i);
            if (specifier.Precision < 0) Invalid();
        }
        // The format ended inside a specifier, as in "%5".
        if (i >= FFormat.size()) Invalid();
        specifier.Type = FFormat[i++];
        if (specifier.Type >= 'A' && specifier.Type <= 'Z') specifier.Type = static_cast<char>(specifier.Type + 32);
        return specifier;
    }

    // Zeros are added and digits never cut. The size is compared as an int because a missing
    // precision is -1, which would turn into a huge unsigned number.
    static std::string MinimumDigits(std::string digits, int precision) {
        if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
        return digits;
    }

    bool IsInteger(const TVarRec& arg) const {
        return arg.GetKind() == TVarRec::Kind::Integer || arg.GetKind() == TVarRec::Kind::Int64;
    }

    std::string Convert(const Specifier& specifier, const TVarRec& arg) {
        switch (specifier.Type) {
        case 'd': {
            if (!IsInteger(arg)) Invalid();
            const std::int64_t value = arg.Integer();
            // Negating as unsigned also works for the smallest 64-bit value, whose magnitude does
            // not fit a signed one. The sign is added after the zeros, so -5 with precision 3
            // gives "-005".
            const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
            return (value < 0 ? "-" : "") + MinimumDigits(std::to_string(magnitude), specifier.Precision);
        }
        case 'u': {
            if (!IsInteger(arg)) Invalid();
            // 32-bit arguments are stored sign-extended, so they are narrowed first: -1 gives
            // 4294967295, not the 64-bit 18446744073709551615.
            const std::uint64_t value = arg.GetKind() == TVarRec::Kind::Integer
                                            ? static_cast<std::uint32_t>(arg.Integer())
                                            : static_cast<std::uint64_t>(arg.Integer());
            return MinimumDigits(std::to_string(value), specifier.Precision);
        }
        case 'x':
            if (!IsInteger(arg)) Invalid();
            return arg.GetKind() == TVarRec::Kind::Integer
                       ? IntToHex(static_cast<std::int32_t>(arg.Integer()), specifier.Precision)
                       : IntToHex(arg.Integer(), specifier.Precision);
        case 's':
            if (arg.GetKind() != TVarRec::Kind::String && arg.GetKind() != TVarRec::Kind::Char) Invalid();
            return Truncated(arg.Text(), specifier.Precision);
        case 'p':
            if (arg.GetKind() != TVarRec::Kind::Pointer) Invalid();
            return IntToHex(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(arg.Pointer())), 16);
        case 'e':
        case 'f':
        case 'g':
        case 'n':
        case 'm':
            // Integers are not converted: "%f" takes 1.0 but raises for 1.
            if (arg.GetKind() != TVarRec::Kind::Float) Invalid();
            return FloatSpecifier(specifier, arg.Float());
        default:
            Invalid();
        }
    }

    // Precision means significant digits for e and g, 15 by default, and decimals for the others,
    // with 2 or CurrencyDecimals as default. The fixed 3 is the minimum exponent width.
    static std::string FloatSpecifier(const Specifier& specifier, double value) {
        const int precision = specifier.Precision;
        switch (specifier.Type) {
        case 'e':
            return FloatToText(value, FloatFormat::Exponent, precision < 0 ? 15 : precision, 3);
        case 'g':
            return FloatToText(value, FloatFormat::General, precision < 0 ? 15 : precision, 3);
        case 'f':
            return FloatToText(value, FloatFormat::Fixed, 15, precision < 0 ? 2 : precision);
        case 'n':
            return FloatToText(value, FloatFormat::Number, 15, precision < 0 ? 2 : precision);
        default:
            return FloatToText(value, FloatFormat::Currency, 15, precision < 0 ? CurrencyDecimals : precision);
        }
    }

    // At most `precision` bytes, never cutting a double-byte character in two.
    static std::string Truncated(const std::string& text, int precision) {
        // The negative test must come first, since the cast would turn -1 into a huge size.
        if (precision < 0 || static_cast<size_t>(precision) >= text.size()) return text;
        size_t end = 0;
        while (end < text.size()) {
            const size_t next = end + AnsiCharLength(text, end);
            // Stops before the character that would pass the limit: with precision 3 and two
            // characters of 2 bytes, the second would end at 4, so 2 bytes are kept.
            if (next > static_cast<size_t>(precision)) break;
            end = next;
        }
        return text.substr(0, end);
    }

    // Width is a minimum counted in bytes; longer text is left whole, and a Width of -1 adds
    // nothing.
    static std::string Pad(const std::string& text, const Specifier& specifier) {
        if (specifier.Width <= static_cast<int>(text.size())) return text;
        const std::string padding(specifier.Width - text.size(), ' ');
        return specifier.LeftAlign ? text + padding : padding + text;
    }

    std::string_view FFormat;
    std::span<const TVarRec> FArgs;
    size_t FNext = 0;
};

}  // namespace

std::string Format(std::string_view format, std::span<const TVarRec> args) { return Formatter(format, args).Run(); }

std::string Format(std::string_view format, std::initializer_list<TVarRec> args) {
    // The list's array lives until the call returns, so the span over it stays valid.
    return Format(format, std::span<const TVarRec>(args.begin(), args.size()));
}
