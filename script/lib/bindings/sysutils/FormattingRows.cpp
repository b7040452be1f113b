// Format and the conversions of floating-point and currency values.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "framework/core/Conversions.h"
#include "framework/core/FloatConversions.h"
#include "framework/core/Format.h"
#include "framework/core/FormatFloat.h"
#include "framework/core/NullTerminated.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/FormatArguments.h"
#include "script/lib/bindings/FrameworkNatives.h"
#include "script/lib/bindings/UntypedBuffer.h"
#include "script/lib/bindings/sysutils/SysUtilsRows.h"

// A value's decimal digits are a record scripts make and read field by field.
template <>
inline constexpr bool IsAdaptorRecord<TFloatRec> = true;

namespace sysutils_rows {

using namespace bindings;

namespace {

using TArgs = std::vector<Variant>;

// The number an untyped value holds: a floating-point number's or an integer's own.
double NumberOf(TConstBuffer value) {
    // The address has no type of its own, so the tag decides how it is read: reading a 4-byte
    // integer as a double would take in bytes that are not its own. A 32-bit integer converts
    // exactly, so 7 becomes 7.0.
    switch (value.NativeType) {
    case typeDOUBLE: return *static_cast<const double*>(value.Address);
    case typeINTEGER: return *static_cast<const std::int32_t*>(value.Address);
    // This call must not return, as the function has no value to give after it.
    default: AdaptorIncompatibleTypes();
    }
}

// A number read into an untyped variable: one holding a floating-point number, or nothing yet.
// An integer's or a text's own bytes cannot hold it.
void StoreNumber(TVOVUntyped value, double number) {
    // A double is overwritten in place, while a variant is replaced as a whole and so takes on the
    // number's type. NumberOf accepts an integer but this does not: 8 bytes written over a 4-byte
    // integer would spill into what lies next to it.
    if (value.NativeType == typeDOUBLE)
        *static_cast<double*>(value.Address) = number;
    else if (value.NativeType == typeVARIANT)
        *static_cast<Variant*>(value.Address) = Variant(number);
    else
        AdaptorIncompatibleTypes();
}

// As much of the text as the script's buffer holds before its null, without a null of its own;
// answers the bytes written.
std::int32_t WriteInto(TVOVCharBuffer& buffer, const std::string& text) {
    char* place = buffer.Data();
    // Size counts the null, so it must be at least 1. For a buffer of size 6 and the text
    // "3.14159", the count is the lesser of 7 and 5, and "3.141" is written.
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(buffer.Size() - 1));
    // Characters after the copied ones stay as they were: "1.5" written over "abcdefgh" leaves
    // "1.5defgh", so the script needs the returned 3 to know where the number ends.
    std::memcpy(place, text.data(), count);
    return static_cast<std::int32_t>(count);
}

}  // namespace

TBindingTable FormattingRows() {
    using S = const std::string&;
    // Extended and Currency values cross in wrappers of their own, so the lambdas unwrap Value on
    // the way in and wrap results on the way out. Wherever a lambda takes open-array arguments,
    // FormatArguments turns the variants into the form the framework's formatter reads.
    return {
        Routine("function Format(const Format: string; const Args: array of const): string;",
                MakeRoutineAdaptor<[](S format, std::vector<Variant> args) { return Format(format, FormatArguments(args)); }>()),
        Routine("procedure FmtStr(var Result: string; const Format: string;  const Args: array of const);",
                MakeRoutineAdaptor<[](std::string& result, S format, std::vector<Variant> args) {
                    // The new text is complete before it is assigned, so a failing format leaves
                    // result as it was, and one variable may serve as both result and pattern.
                    result = Format(format, FormatArguments(args));
                }>()),
        // StrFmt has no size of its own: the buffer is the script's text and its null.
        Routine("function StrFmt(Buffer, Format: PChar; const Args: array of const): PChar;",
                MakeRoutineAdaptor<[](TVOVCharBuffer& buffer, S format, TArgs args) {
                    char* place = buffer.Data();
                    // One place is kept for the null: a script text of 10 characters gives a size
                    // of 11 and a limit of 10. The script's result is a copy of the formatted
                    // text, not a pointer into the buffer.
                    return std::string(StrLFmt(place, static_cast<std::size_t>(buffer.Size() - 1), format.c_str(), FormatArguments(args)));
                }>()),
        Routine("function StrLFmt(Buffer: PChar; MaxLen: Cardinal; Format: PChar;  const Args: array of const): PChar;",
                MakeRoutineAdaptor<[](TVOVCharBuffer& buffer, std::uint32_t maxLen, S format, TArgs args) {
                    const std::vector<TVarRec> values = FormatArguments(args);
                    // Formatting once just to measure keeps a huge maxLen from reserving huge
                    // room: with a limit of 4,000,000,000 and a result of 5 characters, only 6 are
                    // reserved.
                    const std::size_t length = std::min<std::size_t>(maxLen, Format(format, values).size());
                    // The extra place is for the null. For "hello" and a maxLen of 3, length is 3,
                    // room for 4 is reserved and "hel" is written.
                    return std::string(StrLFmt(buffer.Reserve(static_cast<std::int64_t>(length) + 1), length, format.c_str(), values));
                }>()),
        Routine("function FormatBuf(var Buffer; BufLen: Cardinal; const Format;  FmtLen: Cardinal; const Args: array of const): Cardinal;",
                MakeRoutineAdaptor<[](TVOVUntyped buffer, std::uint32_t bufLen, TConstBuffer format, std::uint32_t fmtLen, TArgs args) {
                    // The pattern is copied out before the buffer is written, so it stays whole
                    // even when the script passes one variable for both.
                    const std::string pattern = BufferBytes(format, fmtLen);
                    const std::vector<TVarRec> values = FormatArguments(args);
                    // FillBuffer chooses the place and the count, and the lambda has to keep to
                    // that count rather than bufLen.
                    return static_cast<std::uint32_t>(FillBuffer(buffer, bufLen, [&](void* place, std::int64_t count) {
                        return FormatBuf(place, static_cast<std::size_t>(count), pattern.data(), pattern.size(), values);
                    }));
                }>()),
        Routine("function FloatToStr(Value: Extended): string;", MakeRoutineAdaptor<[](TVOVExtended value) { return FloatToStr(value.Value); }>()),
        Routine("function CurrToStr(Value: Currency): string;", MakeRoutineAdaptor<[](TCurrencyValue value) { return CurrToStr(value.Value); }>()),
        Routine("function FloatToStrF(Value: Extended; Format: TFloatFormat;  Precision, Digits: Integer): string;",
                MakeRoutineAdaptor<[](TVOVExtended value, FloatFormat format, std::int32_t precision, std::int32_t digits) {
                    // For fixed format, precision limits the significant digits and digits sets
                    // the decimals: 1234.5678 with 7 and 2 gives 1234.57.
                    return FloatToStrF(value.Value, format, precision, digits);
                }>()),
        Routine("function CurrToStrF(Value: Currency; Format: TFloatFormat;  Digits: Integer): string;",
                MakeRoutineAdaptor<[](TCurrencyValue value, FloatFormat format, std::int32_t digits) {
                    return CurrToStrF(value.Value, format, digits);
                }>()),
        Routine("function FloatToText(Buffer: PChar; const Value; ValueType: TFloatValue;  Format: TFloatFormat; Precision, Digits: Integer): Integer;",
                MakeRoutineAdaptor<[](TVOVCharBuffer& buffer, TConstBuffer value, TFloatValue valueType, FloatFormat format,
                                      std::int32_t precision, std::int32_t digits) {
                    // The value's native type decides how it is read; valueType only goes on to
                    // the formatting. The text is built in full and then cut to the buffer.
                    return WriteInto(buffer, FloatValueText(NumberOf(value), valueType, format, precision, digits));
                }>()),
        Routine("function FormatFloat(const Format: string; Value: Extended): string;",
                MakeRoutineAdaptor<[](S format, TVOVExtended value) { return FormatFloat(format, value.Value); }>()),
        Routine("function FormatCurr(const Format: string; Value: Currency): string;",
                MakeRoutineAdaptor<[](S format, TCurrencyValue value) { return FormatCurr(format, value.Value); }>()),
        Routine("function FloatToTextFmt(Buf: PChar; const Value; ValueType: TFloatValue;  Format: PChar): Integer;",
                MakeRoutineAdaptor<[](TVOVCharBuffer& buffer, TConstBuffer value, TFloatValue valueType, S format) {
                    return WriteInto(buffer, FloatValueTextFmt(NumberOf(value), valueType, format));
                }>()),
        Routine("function StrToFloat(const S: string): Extended;", MakeRoutineAdaptor<[](S text) { return TVOVExtended{StrToFloat(text)}; }>()),
        Routine("function StrToCurr(const S: string): Currency;", MakeRoutineAdaptor<[](S text) { return TCurrencyValue{StrToCurr(text)}; }>()),
        Routine("function TextToFloat(Buffer: PChar; var Value;  ValueType: TFloatValue): Boolean;",
                MakeRoutineAdaptor<[](S text, TVOVUntyped value, TFloatValue valueType) {
                    double number = 0;
                    // The variable's type is checked before the text is parsed, so an unsuitable
                    // variable is reported even when the text is no number.
                    if (value.NativeType != typeDOUBLE && value.NativeType != typeVARIANT) AdaptorIncompatibleTypes();
                    // A text such as "1.5x" answers False here, and the script's variable keeps
                    // its old value.
                    if (!TextToFloat(text.c_str(), number, valueType)) return false;
                    StoreNumber(value, number);
                    return true;
                }>()),
        Record("TFloatRec", sizeof(TFloatRec)),
        RecordField("Exponent", "Smallint", offsetof(TFloatRec, Exponent)),
        RecordField("Negative", "Boolean", offsetof(TFloatRec, Negative)),
        RecordField("Digits", "array[0..20] of Char", offsetof(TFloatRec, Digits)),
        Routine("procedure FloatToDecimal(var Result: TFloatRec; const Value;  ValueType: TFloatValue; Precision, Decimals: Integer);",
                MakeRoutineAdaptor<[](TFloatRec& result, TConstBuffer value, TFloatValue valueType, std::int32_t precision,
                                      std::int32_t decimals) {
                    // The digits carry no decimal point, and Exponent tells where it goes: 123.45
                    // gives the digits 12345 and the exponent 3.
                    FloatToDecimal(result, NumberOf(value), valueType, precision, decimals);
                }>()),
    };
}

}  // namespace sysutils_rows
