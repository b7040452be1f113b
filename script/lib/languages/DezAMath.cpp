#include "script/lib/languages/DezAMath.h"

#include <cmath>

#include "framework/core/MathErrors.h"
#include "script/engine/MethodBody.h"
#include "script/host/PureRealRoutines.h"

namespace dezalib {
namespace {

// The argument as a real: TVOVParameter::GetAsDouble is the run-time library's conversion, not
// the engine's JavaScript rules.
double Real(TVOVMethodBody& body, int i) { return body.GetParameter(i).GetAsDouble(); }

// A result a Double cannot hold fails as the framework's arithmetic does, instead of reaching the
// script as a value no later operation expects.
void SetResult(TVOVMethodBody& body, double value) {
    if (std::isnan(value)) throw EInvalidOp();
    if (std::isinf(value)) throw EOverflow();
    body.Result->SetAsDouble(value);
}

// The same result for a compiled loop, which leaves a failing call to the routine itself.
bool Finite(double value, double& result) {
    if (!std::isfinite(value)) return false;
    result = value;
    return true;
}

// Each routine's work, shared by the wrapper and its pure form so that both give the same bits.
// The C library's double routines: the result is a Double anyway, and the extended ones reduce a
// sine's or cosine's argument the slow general way beyond pi/4 (twenty times the cost).
double SqrtOf(double x) { return std::sqrt(x); }
double ExpOf(double x) { return std::exp(x); }
double TanhOf(double x) { return std::tanh(x); }
double CoshOf(double x) { return std::cosh(x); }
double SinhOf(double x) { return std::sinh(x); }
double AtanOf(double x) { return std::atan(x); }
double AcosOf(double x) { return std::acos(x); }
double AsinOf(double x) { return std::asin(x); }
double TanOf(double x) { return std::tan(x); }
double CosOf(double x) { return std::cos(x); }
double SinOf(double x) { return std::sin(x); }
double Atan2Of(double y, double x) { return std::atan2(y, x); }
// A zero argument fails as a division by zero, before the logarithm.
bool HasLog(double x) { return x != 0; }
double LogOf(double x) { return std::log(x); }

template <double (*F)(double)>
void Wrapped(TVOVMethodBody& body) {
    SetResult(body, F(Real(body, 0)));
}

template <double (*F)(double)>
bool Pure(const double* arguments, double& result) {
    return Finite(F(arguments[0]), result);
}

bool PureLog(const double* arguments, double& result) { return HasLog(arguments[0]) && Finite(LogOf(arguments[0]), result); }

bool PureAtan2(const double* arguments, double& result) { return Finite(Atan2Of(arguments[0], arguments[1]), result); }

}  // namespace

void Sqrt(TVOVMethodBody& body) { Wrapped<SqrtOf>(body); }

void Log(TVOVMethodBody& body) {
    const double x = Real(body, 0);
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
    const double y = Real(body, 0);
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
