#include "script/lib/languages/DezAMath.h"

#include <cfloat>
#include <cmath>

#include "framework/core/MathErrors.h"
#include "script/engine/MethodBody.h"

namespace dezalib {
namespace {

// The argument as a real: TVOVParameter::GetAsDouble is the run-time library's conversion, not
// the engine's JavaScript rules.
long double Real(TVOVMethodBody& body, int i) { return body.GetParameter(i).GetAsDouble(); }

// A result a Double cannot hold fails as the framework's arithmetic does, instead of reaching the
// script as a value no later operation expects.
void SetResult(TVOVMethodBody& body, long double value) {
    if (std::isnan(value)) throw EInvalidOp();
    if (std::isinf(value) || std::fabs(value) > DBL_MAX) throw EOverflow();
    body.Result->SetAsDouble(static_cast<double>(value));
}

}  // namespace

void Sqrt(TVOVMethodBody& body) { SetResult(body, std::sqrt(Real(body, 0))); }

void Log(TVOVMethodBody& body) {
    const long double x = Real(body, 0);
    if (x == 0) throw EZeroDivide();
    SetResult(body, std::log(x));
}

void Exp(TVOVMethodBody& body) { SetResult(body, std::exp(Real(body, 0))); }
void Tanh(TVOVMethodBody& body) { SetResult(body, std::tanh(Real(body, 0))); }
void Cosh(TVOVMethodBody& body) { SetResult(body, std::cosh(Real(body, 0))); }
void Sinh(TVOVMethodBody& body) { SetResult(body, std::sinh(Real(body, 0))); }
void Atan(TVOVMethodBody& body) { SetResult(body, std::atan(Real(body, 0))); }
void Acos(TVOVMethodBody& body) { SetResult(body, std::acos(Real(body, 0))); }
void Asin(TVOVMethodBody& body) { SetResult(body, std::asin(Real(body, 0))); }

void Atan2(TVOVMethodBody& body) {
    const long double y = Real(body, 0);
    SetResult(body, std::atan2(y, Real(body, 1)));
}

void Tan(TVOVMethodBody& body) { SetResult(body, std::tan(Real(body, 0))); }
void Cos(TVOVMethodBody& body) { SetResult(body, std::cos(Real(body, 0))); }
void Sin(TVOVMethodBody& body) { SetResult(body, std::sin(Real(body, 0))); }

}  // namespace dezalib
