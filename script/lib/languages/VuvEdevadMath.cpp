/*
 * Computes the arithmetic routines so that a result a Double cannot hold raises an error instead
 * of reaching the script as NaN or infinity. Abs, Exp and Ln read their value through RealOf and
 * return it through Real; Sqr reads from the call body itself but leaves by the same check.
 */
#include "script/lib/languages/VuvEdevadMath.h"

#include <cfloat>
#include <cmath>

#include "framework/core/MathErrors.h"
#include "framework/core/RandomGenerator.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/MethodBody.h"

namespace vuvedevadlib {
namespace {

// A result a Double cannot hold fails as the framework's arithmetic does.
Variant Real(long double value) {
    if (std::isnan(value)) throw EInvalidOp();
    if (std::isinf(value) || std::fabs(value) > DBL_MAX) throw EOverflow();
    return Variant(static_cast<double>(value));
}

// The run-time library's value-to-real conversion (empty is 0, text with the user's separator).
long double RealOf(const Variant& x) { return VarToDouble(x); }

}  // namespace

void Sqr(TVOVMethodBody& body) {
    const long double x = body.GetParameter(0).GetAsDouble();
    body.Result->SetAsVariant(Real(x * x));
}

Variant Abs(const Variant& x) { return Real(std::fabs(RealOf(x))); }
Variant Exp(const Variant& x) { return Real(std::exp(RealOf(x))); }

Variant Ln(const Variant& x) {
    const long double value = RealOf(x);
    // Zero must be caught here: its logarithm is minus infinity, which Real would report as an
    // overflow. A negative value gives NaN, so Real throws EInvalidOp.
    if (value == 0) throw EZeroDivide();
    return Real(std::log(value));
}

std::int32_t Trunc(const Variant& x) {
    const long double value = std::trunc(RealOf(x));
    if (std::isnan(value) || std::fabs(value) >= 9.2233720368547758e18L) throw EInvalidOp();
    // 4294967297.9 is cut to 4294967297, whose low 32 bits give 1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(value)));
}

std::int32_t RandomBelow(std::int32_t range) {
    // A range of 0 or less gives 0 without drawing a number.
    return range <= 0 ? 0 : static_cast<std::int32_t>(Random(static_cast<std::uint32_t>(range)));
}

char Chr(std::uint8_t code) { return static_cast<char>(code); }

std::int64_t Round(TVOVExtended extended) {
    const double x = extended.Value;
    if (std::isnan(x) || std::fabs(x) >= 9.2233720368547758e18) throw EInvalidOp();
    // nearbyint follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int64_t>(std::nearbyint(x));
}

}  // namespace vuvedevadlib
