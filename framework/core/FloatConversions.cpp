/*
 * Adds the currency rules to FloatToText and StrToFloat: a precision of 19 going out, a range
 * check and rounding to four decimals coming in.
 */
#include "framework/core/FloatConversions.h"

#include <cmath>

#include "framework/core/Conversions.h"
#include "framework/core/ConvertError.h"

namespace {

// The largest currency value: 2^63 - 1 ten-thousandths.
constexpr double kCurrencyLimit = 922337203685477.5807;

}  // namespace

std::string FloatToStrF(double value, FloatFormat format, int precision, int digits) {
    return FloatToText(value, format, precision, digits);
}

std::string CurrToStr(double value) { return FloatToText(value, FloatFormat::General, 19, 0); }

std::string CurrToStrF(double value, FloatFormat format, int digits) { return FloatToText(value, format, 19, digits); }

double StrToCurr(std::string_view text) {
    const double value = StrToFloat(text);
    // The negated comparison also refuses NaN, for which "<=" is false.
    if (!(std::fabs(value) <= kCurrencyLimit)) throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return std::round(value * 10000) / 10000;
}
