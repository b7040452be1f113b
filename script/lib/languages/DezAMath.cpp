#include "script/lib/languages/DezAMath.h"

#include <cfloat>
#include <cmath>

#include "framework/core/MathErrors.h"
#include "script/engine/MethodBody.h"
#include "script/host/PureRealRoutines.h"

namespace dezalib {
namespace {

// The argument as a real: TVOVParameter::GetAsDouble is the run-time library's conversion, not
// the engine's JavaScript rules.
long double Real(TVOVMethodBody& body, int i) { return body.GetParameter(i).GetAsDouble(); }

// Whether a Double holds the result: a number, and none past the largest finite one.
bool FitsDouble(long double value) { return !std::isnan(value) && !std::isinf(value) && std::fabs(value) <= DBL_MAX; }

// A result a Double cannot hold fails as the framework's arithmetic does, instead of reaching the
// script as a value no later operation expects.
void SetResult(TVOVMethodBody& body, long double value) {
    if (!FitsDouble(value)) {
        if (std::isnan(value)) throw EInvalidOp();
        throw EOverflow();
    }
    body.Result->SetAsDouble(static_cast<double>(value));
}

// The same result for a compiled loop, which leaves a failing call to the routine itself.
bool Finite(long double value, double& result) {
    if (!FitsDouble(value)) return false;
    result = static_cast<double>(value);
    return true;
}

// Each routine's work in extended precision, shared by the wrapper and its pure form.
long double SqrtOf(long double x) { return std::sqrt(x); }
long double ExpOf(long double x) { return std::exp(x); }
long double TanhOf(long double x) { return std::tanh(x); }
long double CoshOf(long double x) { return std::cosh(x); }
long double SinhOf(long double x) { return std::sinh(x); }
long double AtanOf(long double x) { return std::atan(x); }
long double AcosOf(long double x) { return std::acos(x); }
long double AsinOf(long double x) { return std::asin(x); }
long double TanOf(long double x) { return std::tan(x); }
long double CosOf(long double x) { return std::cos(x); }
long double SinOf(long double x) { return std::sin(x); }
long double Atan2Of(long double y, long double x) { return std::atan2(y, x); }
// A zero argument fails as a division by zero, before the logarithm.
bool HasLog(long double x) { return x != 0; }
long double LogOf(long double x) { return std::log(x); }

template <long double (*F)(long double)>
void Wrapped(TVOVMethodBody& body) {
    SetResult(body, F(Real(body, 0)));
}

template <long double (*F)(long double)>
bool Pure(const double* arguments, double& result) {
    return Finite(F(arguments[0]), result);
}

bool PureLog(const double* arguments, double& result) { return HasLog(arguments[0]) && Finite(LogOf(arguments[0]), result); }

bool PureAtan2(const double* arguments, double& result) { return Finite(Atan2Of(arguments[0], arguments[1]), result); }

}  // namespace

void Sqrt(TVOVMethodBody& body) { Wrapped<SqrtOf>(body); }

void Log(TVOVMethodBody& body) {
    const long double x = Real(body, 0);
    if (!HasLog(x)) throw EZeroDivide();
    SetResult(body, LogOf(x));
}

void Exp(TVOVMethodBody& body) { Wrapped<ExpOf>(body); }
void Tanh(TVOVMethodBody& body) { Wrapped<TanhOf>(body); }
void Cosh(TVOVMethodBody& body) { Wrapped<CoshOf>(body); }
void Sinh(TVOVMethodBody& body) { Wrapped<SinhOf>(body); }
void Atan(TVOVMethodBody& body) { Wrapped<AtanOf>(body); }
void Acos(TVOVMethodBody& body) { Wrapped<AcosOf>(body); }
void Asin(TVOVMethodBody& body) { Wrapped<AsinOf>(body); }

void Atan2(TVOVMethodBody& body) {
    const long double y = Real(body, 0);
    SetResult(body, Atan2Of(y, Real(body, 1)));
}

void Tan(TVOVMethodBody& body) { Wrapped<TanOf>(body); }
void Cos(TVOVMethodBody& body) { Wrapped<CosOf>(body); }
void Sin(TVOVMethodBody& body) { Wrapped<SinOf>(body); }

void RegisterPureMaths() {
    RegisterPureRealRoutine(&Sqrt, &Pure<SqrtOf>);
    RegisterPureRealRoutine(&Log, &PureLog);
    RegisterPureRealRoutine(&Exp, &Pure<ExpOf>);
    RegisterPureRealRoutine(&Tanh, &Pure<TanhOf>);
    RegisterPureRealRoutine(&Cosh, &Pure<CoshOf>);
    RegisterPureRealRoutine(&Sinh, &Pure<SinhOf>);
    RegisterPureRealRoutine(&Atan, &Pure<AtanOf>);
    RegisterPureRealRoutine(&Acos, &Pure<AcosOf>);
    RegisterPureRealRoutine(&Asin, &Pure<AsinOf>);
    RegisterPureRealRoutine(&Atan2, &PureAtan2);
    RegisterPureRealRoutine(&Tan, &Pure<TanOf>);
    RegisterPureRealRoutine(&Cos, &Pure<CosOf>);
    RegisterPureRealRoutine(&Sin, &Pure<SinOf>);
}

}  // namespace dezalib
