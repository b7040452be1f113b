#pragma once
#include <string>
#include <string_view>

#include "framework/core/FloatText.h"

// Floating-point and currency values as text in the forms of FloatToText, and back. Currency
// values are held as doubles of four decimals at most.
std::string FloatToStrF(double value, FloatFormat format, int precision, int digits);
std::string CurrToStr(double value);
std::string CurrToStrF(double value, FloatFormat format, int digits);
// As StrToFloat, rounded to four decimals; raises EConvertError for a value out of the
// currency's range.
double StrToCurr(std::string_view text);
