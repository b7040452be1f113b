#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/FloatText.h"
#include "framework/core/SysUtilsTypeInfos.h"

// Floating-point values written by a picture of up to three sections, "positive;negative;zero":
//   0  a digit, written even when it is a leading or trailing zero
//   #  a digit, left out when it is a leading or trailing zero
//   .  the decimal separator (DecimalSeparator) before the first fraction placeholder
//   ,  thousands separators (ThousandSeparator) in the integer part, wherever it stands
//   E+ E- e+ e-  scientific notation: the exponent with at least as many digits as 0s follow
//   'text' "text"  copied as it is; any other character is copied too
// The negative section writes the value without its sign; an empty or missing section takes the
// first one. An empty picture writes the value as FloatToStr does.
std::string FormatFloat(std::string_view format, double value);
std::string FormatCurr(std::string_view format, double value);

// The same into a buffer the caller owns, answering the number of bytes written (no null is
// written). The value is an Extended (a double here) or a Currency (a double of four decimals).
int FloatToText(char* buffer, double value, TFloatValue valueType, FloatFormat format, int precision, int digits);
int FloatToTextFmt(char* buffer, double value, TFloatValue valueType, const char* format);
// The texts the two write, for callers whose buffers have a size of their own.
std::string FloatValueText(double value, TFloatValue valueType, FloatFormat format, int precision, int digits);
std::string FloatValueTextFmt(double value, TFloatValue valueType, std::string_view format);
// Reads a null-terminated text as StrToFloat does; false (and the value left alone) when it is
// no number, or for a Currency out of its range.
bool TextToFloat(const char* text, double& value, TFloatValue valueType);

// A value as decimal digits: up to `precision` significant digits of an Extended, or the
// Currency's digits with at most `decimals` decimals; the value is 0.Digits * 10^Exponent.
// Exponent is 0x7FFF for infinity and 0x8000 (as a signed 16-bit value) for NaN, with no digits.
struct TFloatRec {
    std::int16_t Exponent = 0;
    bool Negative = false;
    char Digits[21] = {};
};
void FloatToDecimal(TFloatRec& result, double value, TFloatValue valueType, int precision, int decimals);
