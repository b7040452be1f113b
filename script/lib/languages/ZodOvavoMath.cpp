/*
 * Converts and calculates numbers for scripts, with checks on the way out. ArgumentNumber applies
 * the script's number rules and keeps the type they give, and NumberOf reduces that to a double.
 * Exp and Abs finish in SetReal and Int and Fix in SetWhole, which raise an error for what the
 * target type cannot hold; the conversions store their value as the script rules made it.
 */
#include "script/lib/languages/ZodOvavoMath.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "framework/core/Conversions.h"
#include "framework/core/MathErrors.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/ScriptConversions.h"
#include "script/lib/languages/DezAText.h"
#include "script/lib/languages/ZodOvavoCalls.h"

namespace zodovavolib {
namespace {

Variant ArgumentNumber(const TVOVMethodBody& body) {
    Variant number;
    ToNumber(Argument(body, 0), number);
    return number;
}

// The number by the script rules, as a double (a value that is no number reads as 0).
double NumberOf(const TVOVMethodBody& body) {
    const Variant number = ArgumentNumber(body);
    return number.VType == varEmpty || number.VType == varNull ? 0 : VarToDouble(number);
}

// A result a Double cannot hold fails as the framework's arithmetic does.
void SetReal(TVOVMethodBody& body, long double value) {
    if (std::isnan(value)) throw EInvalidOp();
    if (std::isinf(value) || std::fabs(value) > DBL_MAX) throw EOverflow();
    body.Result->SetAsDouble(static_cast<double>(value));
}

// A whole number that does not fit 32 bits fails instead of wrapping round.
void SetWhole(TVOVMethodBody& body, double whole) {
    // The negated test also catches NaN, for which both comparisons are false. It has to come
    // before the cast, which is undefined for a double outside the 32-bit range.
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) throw EInvalidOp();
    body.Result->SetAsInteger(static_cast<std::int32_t>(whole));
}

}  // namespace

void CBool(TVOVMethodBody& body) {
    Variant b;
    ToBoolean(Argument(body, 0), b);
    SetValue(body, b);
}

// The remainder wraps large values instead of failing: 300 gives 44.
void CByte(TVOVMethodBody& body) { body.Result->SetAsInteger(ToInteger(Argument(body, 0)) % 256); }

// Serves several conversions alike, so the result has the type ToNumber chose, not a currency or
// date type.
void CNumber(TVOVMethodBody& body) { SetValue(body, ArgumentNumber(body)); }

void CInteger(TVOVMethodBody& body) {
    Variant n;
    ToInt32(Argument(body, 0), n);
    SetValue(body, n);
}

void Abs(TVOVMethodBody& body) { SetReal(body, std::fabs(Parameter(body, 0).GetAsDouble())); }
void Exp(TVOVMethodBody& body) { SetReal(body, std::exp(static_cast<long double>(NumberOf(body)))); }
// Int goes down and Fix goes toward zero, so they differ only below zero: -2.5 gives -3 here and
// -2 with Fix.
void Int(TVOVMethodBody& body) { SetWhole(body, std::floor(NumberOf(body))); }
void Fix(TVOVMethodBody& body) { SetWhole(body, std::trunc(NumberOf(body))); }

void Sgn(TVOVMethodBody& body) {
    const std::int32_t n = ToInteger(Argument(body, 0));
    body.Result->SetAsInteger(n > 0 ? 1 : n < 0 ? -1 : 0);
}

void Rnd(TVOVMethodBody& body) {
    const std::int32_t a = Parameter(body, 0).GetAsInteger();
    // Two arguments are the low and high limits; otherwise the first is the high limit and 0 the
    // low one.
    if (body.ParamCount == 2) body.Result->SetAsInteger(dezalib::RandomBetween(a, body.GetParameter(1).GetAsInteger()));
    else body.Result->SetAsInteger(dezalib::RandomBetween(0, a));
}

void Round(TVOVMethodBody& body) {
    const double x = Parameter(body, 0).GetAsDouble();
    // Without a digit count the result is an Integer, as it is further down for a number whose
    // text has no decimal separator.
    if (body.ParamCount < 2) return body.Result->SetAsInteger(RoundToInt32(x));
    const std::int32_t digits = body.GetParameter(1).GetAsInteger();
    const std::string text = FloatToStr(x);
    // The text and this search must use the same separator, because FloatToStr writes and
    // StrToFloat reads the user's one.
    const std::size_t separator = text.find(DecimalSeparator);
    if (separator == std::string::npos) return body.Result->SetAsInteger(RoundToInt32(x));
    // Counts the whole part, the separator and the wanted digits: 3.14159 with 2 has its separator
    // at 1, so 1 + 1 + 2 = 4 characters remain, "3.14". The digits after that are cut off, and
    // 2.789 gives 2.78. The sum is made in 64 bits so that a huge digit count cannot overflow, and
    // substr then keeps the whole text.
    const std::int64_t keep = static_cast<std::int64_t>(separator) + 1 + digits;
    const std::string cut = keep <= 0 ? std::string() : text.substr(0, static_cast<std::size_t>(keep));
    body.Result->SetAsDouble(StrToFloat(cut));
}

}  // namespace zodovavolib
