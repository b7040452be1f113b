// Format and the conversions of floating-point and currency values.
#include "framework/core/Conversions.h"
#include "framework/core/FloatConversions.h"
#include "framework/core/Format.h"
#include "framework/core/FormatFloat.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/FormatArguments.h"
#include "script/lib/bindings/FrameworkNatives.h"
#include "script/lib/bindings/sysutils/SysUtilsRows.h"

namespace sysutils_rows {

using namespace bindings;

TBindingTable FormattingRows() {
    using S = const std::string&;
    return {
        Routine("function Format(const Format: string; const Args: array of const): string;",
                MakeRoutineAdaptor<[](S format, std::vector<Variant> args) { return Format(format, FormatArguments(args)); }>()),
        Routine("procedure FmtStr(var Result: string; const Format: string;  const Args: array of const);",
                MakeRoutineAdaptor<[](std::string& result, S format, std::vector<Variant> args) {
                    result = Format(format, FormatArguments(args));
                }>()),
        Routine("function FloatToStr(Value: Extended): string;", MakeRoutineAdaptor<[](TVOVExtended value) { return FloatToStr(value.Value); }>()),
        Routine("function CurrToStr(Value: Currency): string;", MakeRoutineAdaptor<[](TCurrencyValue value) { return CurrToStr(value.Value); }>()),
        Routine("function FloatToStrF(Value: Extended; Format: TFloatFormat;  Precision, Digits: Integer): string;",
                MakeRoutineAdaptor<[](TVOVExtended value, FloatFormat format, std::int32_t precision, std::int32_t digits) {
                    return FloatToStrF(value.Value, format, precision, digits);
                }>()),
        Routine("function CurrToStrF(Value: Currency; Format: TFloatFormat;  Digits: Integer): string;",
                MakeRoutineAdaptor<[](TCurrencyValue value, FloatFormat format, std::int32_t digits) {
                    return CurrToStrF(value.Value, format, digits);
                }>()),
        Routine("function FormatFloat(const Format: string; Value: Extended): string;",
                MakeRoutineAdaptor<[](S format, TVOVExtended value) { return FormatFloat(format, value.Value); }>()),
        Routine("function FormatCurr(const Format: string; Value: Currency): string;",
                MakeRoutineAdaptor<[](S format, TCurrencyValue value) { return FormatCurr(format, value.Value); }>()),
        Routine("function StrToFloat(const S: string): Extended;", MakeRoutineAdaptor<[](S text) { return TVOVExtended{StrToFloat(text)}; }>()),
        Routine("function StrToCurr(const S: string): Currency;", MakeRoutineAdaptor<[](S text) { return TCurrencyValue{StrToCurr(text)}; }>()),
    };
}

}  // namespace sysutils_rows
