#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Conversions between numbers and text. Integer texts may carry spaces before them, a sign and
// a "$" or "0x" hexadecimal prefix; anything else, or a value out of range, raises EConvertError.

#include "framework/core/FormatSettings.h"

std::string IntToStr(std::int64_t value);
// Uppercase digits, at least `digits` of them; a negative value shows its two's complement in
// 8 digits (16 for the 64-bit form).
std::string IntToHex(std::int32_t value, int digits);
std::string IntToHex(std::int64_t value, int digits);

std::int32_t StrToInt(std::string_view text);
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback);
std::int64_t StrToInt64(std::string_view text);
std::int64_t StrToInt64Def(std::string_view text, std::int64_t fallback);
// False when the text is no integer of the range; `value` is then left alone.
bool TryStrToInt64(std::string_view text, std::int64_t& value);

// The shortest text of at most 15 significant digits: fixed notation from 0.0001 up to 15 digits
// before the point, scientific otherwise ("1.5E20", "1E-5"); NAN, INF and -INF for the special
// values.
std::string FloatToStr(double value);
// Accepts spaces around the number, a sign, DecimalSeparator and an exponent.
double StrToFloat(std::string_view text);
bool TryStrToFloat(std::string_view text, double& value);
