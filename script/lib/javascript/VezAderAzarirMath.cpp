#include "script/lib/javascript/VezAderAzarirMath.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>

#include "framework/core/MathErrors.h"
#include "framework/core/RandomGenerator.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/MethodBody.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptValue.h"

namespace vezAderAzarir {

namespace {

double Number(const TVOVMethodBody& body, int i) {
    Variant number;
    ToNumber(body.GetParameter(i).GetAsVariant(), number);
    return VarToDouble(number);
}

// A result IEEE arithmetic made NaN or infinite fails as the framework's arithmetic does: no such
// value may reach a script, whose NaN and infinities are other numbers.
void GiveDouble(TVOVMethodBody& body, double value) {
    if (std::isnan(value)) throw EInvalidOp();
    if (std::isinf(value)) throw EOverflow();
    body.Result->SetAsDouble(value);
}

// An integral value as an Integer where 32 bits hold it, else as a Double of the same value.
void GiveIntegral(TVOVMethodBody& body, double value) {
    if (value >= INT32_MIN && value <= INT32_MAX) body.Result->SetAsInteger(static_cast<std::int32_t>(value));
    else body.Result->SetAsDouble(value);
}

// A function of one argument: undefined without one, NaN for NaN, else `f` of it.
void OfOne(TVOVMethodBody& body, const std::function<void(double)>& f) {
    if (body.ParamCount == 0) return;
    const double x = Number(body, 0);
    if (x == NaN) return body.Result->SetAsDouble(NaN);
    f(x);
}

// A function of two arguments: undefined without one, NaN when either is NaN.
void OfTwo(TVOVMethodBody& body, const std::function<void(double, double)>& f) {
    if (body.ParamCount == 0) return;
    const double x = Number(body, 0);
    const double y = Number(body, 1);
    if (x == NaN || y == NaN) return body.Result->SetAsDouble(NaN);
    f(x, y);
}

}  // namespace

double RoundHalfEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction < 0.5) return below;
    if (fraction > 0.5) return below + 1;
    return std::fmod(below, 2) == 0 ? below : below + 1;
}

void MathAbs(TVOVMethodBody& body) {
    if (body.ParamCount > 0) body.Result->SetAsDouble(std::fabs(Number(body, 0)));
}

// The NaN value lies above 1, so it gives NaN here as every value outside -1..1 does.
void MathAcos(TVOVMethodBody& body) {
    if (body.ParamCount == 0) return;
    const double x = Number(body, 0);
    body.Result->SetAsDouble(x < -1 || x > 1 ? NaN : std::acos(x));
}

void MathAsin(TVOVMethodBody& body) {
    if (body.ParamCount == 0) return;
    const double x = Number(body, 0);
    body.Result->SetAsDouble(x < -1 || x > 1 ? NaN : std::asin(x));
}

void MathAtan(TVOVMethodBody& body) {
    OfOne(body, [&](double x) { GiveDouble(body, std::atan(x)); });
}

void MathAtan2(TVOVMethodBody& body) {
    OfTwo(body, [&](double y, double x) { GiveDouble(body, std::atan2(y, x)); });
}

void MathCeil(TVOVMethodBody& body) {
    OfOne(body, [&](double x) { GiveIntegral(body, std::ceil(x)); });
}

void MathCos(TVOVMethodBody& body) {
    OfOne(body, [&](double x) { GiveDouble(body, std::cos(x)); });
}

void MathExp(TVOVMethodBody& body) {
    OfOne(body, [&](double x) { GiveDouble(body, std::exp(x)); });
}

void MathFloor(TVOVMethodBody& body) {
    OfOne(body, [&](double x) { GiveIntegral(body, std::floor(x)); });
}

void MathLog(TVOVMethodBody& body) {
    OfOne(body, [&](double x) {
        if (x == 0) throw EZeroDivide();
        GiveDouble(body, std::log(x));
    });
}

// Starts from negative infinity; an argument takes the place only when strictly greater.
void MathMax(TVOVMethodBody& body) {
    double result = NEGATIVE_INFINITY;
    for (int i = 0; i < body.ParamCount; ++i) {
        const double x = Number(body, i);
        if (x > result) result = x;
    }
    body.Result->SetAsDouble(result);
}

// Starts from positive infinity; an argument takes the place unless it is greater or equal.
void MathMin(TVOVMethodBody& body) {
    double result = POSITIVE_INFINITY;
    for (int i = 0; i < body.ParamCount; ++i) {
        const double x = Number(body, i);
        if (!(x >= result)) result = x;
    }
    body.Result->SetAsDouble(result);
}

void MathPow(TVOVMethodBody& body) {
    OfTwo(body, [&](double x, double y) {
        if (x == 0 && y < 0) throw EZeroDivide();
        GiveDouble(body, std::pow(x, y));
    });
}

void MathRandom(TVOVMethodBody& body) { body.Result->SetAsDouble(Random(10000) / 10000.0); }

void MathRound(TVOVMethodBody& body) {
    OfOne(body, [&](double x) { body.Result->SetAsDouble(RoundHalfEven(x)); });
}

void MathSin(TVOVMethodBody& body) {
    OfOne(body, [&](double x) { GiveDouble(body, std::sin(x)); });
}

void MathSqrt(TVOVMethodBody& body) {
    OfOne(body, [&](double x) { GiveDouble(body, std::sqrt(x)); });
}

void MathTan(TVOVMethodBody& body) {
    OfOne(body, [&](double x) { GiveDouble(body, std::tan(x)); });
}

}  // namespace vezAderAzarir
