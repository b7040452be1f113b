/*
 * Computes the calculator's arithmetic and logic functions from a plain array of argument values.
 * Fixed-arity functions read their slots directly, while the list functions walk the array through
 * a span built from the last index. Whole-number functions cut their arguments to 64 bits first,
 * and results that may leave the range of a double pass through Checked. Bad input is reported by
 * throwing, and logical answers are returned as 1 or 0. The functions keep no state between calls.
 */
#include "textlib/calculator/MathAddins.h"

#include <cmath>
#include <numbers>
#include <span>

#include "textlib/calculator/CalcMath.h"
#include "framework/core/MathErrors.h"

namespace calcaddins {

namespace {

using calcmath::Checked;
using calcmath::TruncToInt64;

// The count is one more than the last index, so lastIndex 2 spans three values and -1 spans none.
std::span<const double> All(const double* values, int lastIndex) {
    return {values, static_cast<std::size_t>(lastIndex + 1)};
}

double Truth(bool value) { return value ? 1 : 0; }

// Sums in extended precision, as the values' mean may be in range although their sum is not.
long double ExtendedSum(const double* values, int lastIndex) {
    long double sum = 0;
    for (double value : All(values, lastIndex)) sum += value;
    return sum;
}

// The test is written in the negative so that NaN, which fails both comparisons, is refused as
// well.
double InUnitRange(double value) {
    if (!(value >= -1 && value <= 1)) throw EInvalidOp();
    return value;
}

}  // namespace

// The fraction is dropped before the bits are inverted: 5.9 becomes 5, and ~5 is -6.
double Not(const double* Values, int) { return static_cast<double>(~TruncToInt64(Values[0])); }

// Both operands are cut before the division, so 7.9 and 2.9 give 7 / 2 = 3.
double Div(const double* Values, int) {
    return static_cast<double>(calcmath::IntDiv(TruncToInt64(Values[0]), TruncToInt64(Values[1])));
}

double Abs(const double* Values, int) { return std::fabs(Values[0]); }
double Pi(const double*, int) { return std::numbers::pi; }

double Sqrt(const double* Values, int) {
    if (Values[0] < 0) throw EInvalidOp();
    return std::sqrt(Values[0]);
}

double Ceil(const double* Values, int) { return std::ceil(Values[0]); }
double Trunc(const double* Values, int) { return static_cast<double>(TruncToInt64(Values[0])); }
double Floor(const double* Values, int) { return std::floor(Values[0]); }
double Sin(const double* Values, int) { return Checked(std::sin(Values[0])); }
double Cos(const double* Values, int) { return Checked(std::cos(Values[0])); }
double Tan(const double* Values, int) { return Checked(std::tan(Values[0])); }
double ArcSin(const double* Values, int) { return std::asin(InUnitRange(Values[0])); }
double ArcCos(const double* Values, int) { return std::acos(InUnitRange(Values[0])); }
double ArcTan(const double* Values, int) { return std::atan(Values[0]); }
double Sinh(const double* Values, int) { return Checked(std::sinh(Values[0])); }
double Cosh(const double* Values, int) { return Checked(std::cosh(Values[0])); }
double Tanh(const double* Values, int) { return std::tanh(Values[0]); }

double Sum(const double* Values, int LastIndex) { return Checked(static_cast<double>(ExtendedSum(Values, LastIndex))); }

double Min(const double* Values, int LastIndex) {
    // Starting from the first value means at least one argument must be present.
    double result = Values[0];
    for (double value : All(Values, LastIndex)) result = std::fmin(result, value);
    return result;
}

double Max(const double* Values, int LastIndex) {
    double result = Values[0];
    for (double value : All(Values, LastIndex)) result = std::fmax(result, value);
    return result;
}

// The division happens before narrowing to double, so 1E308 and 1E308 average to 1E308 where Sum
// overflows.
double Average(const double* Values, int LastIndex) {
    return Checked(static_cast<double>(ExtendedSum(Values, LastIndex) / (LastIndex + 1)));
}

// The sample standard deviation (divisor n - 1), from the deviations around the mean so that close
// values cannot cancel into a negative variance. One value has none: an invalid operation.
double StdDev(const double* Values, int LastIndex) {
    if (LastIndex < 1) throw EInvalidOp();
    const double mean = Average(Values, LastIndex);
    long double squares = 0;
    for (double value : All(Values, LastIndex)) {
        const long double deviation = value - static_cast<long double>(mean);
        squares += deviation * deviation;
    }
    // LastIndex equals n - 1. For 2,4,4,4,5,5,7,9 the mean is 5 and the squares add up to 32, so
    // the result is the root of 32 / 7, about 2.138.
    return Checked(static_cast<double>(std::sqrt(squares / LastIndex)));
}

// Both branches arrive as computed values; this merely picks one, and any nonzero condition, such
// as 0.5, picks the first.
double If(const double* Values, int) { return Values[0] != 0 ? Values[1] : Values[2]; }

double Compare(const double* Values, int) {
    if (Values[0] < Values[1]) return -1;
    return Values[0] > Values[1] ? 1 : 0;
}

double Sign(const double* Values, int) {
    if (Values[0] < 0) return -1;
    return Values[0] > 0 ? 1 : 0;
}

// The remainder keeps the sign of the dividend, -3 % 2 being -1, so oddness is tested against 0
// and not against 1.
double IsOdd(const double* Values, int) { return Truth(TruncToInt64(Values[0]) % 2 != 0); }
double IsEven(const double* Values, int) { return Truth(TruncToInt64(Values[0]) % 2 == 0); }
double IsNot(const double* Values, int) { return Truth(Values[0] == 0); }
double IsMinus(const double* Values, int) { return Truth(Values[0] < 0); }
double IsPlus(const double* Values, int) { return Truth(Values[0] > 0); }

double And(const double* Values, int LastIndex) {
    for (double value : All(Values, LastIndex))
        if (value == 0) return 0;
    return 1;
}

double Or(const double* Values, int LastIndex) {
    for (double value : All(Values, LastIndex))
        if (value != 0) return 1;
    return 0;
}

}  // namespace calcaddins
