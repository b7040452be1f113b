/*
 * Computes on plain doubles and 64-bit integers and turns a result that has no usable value into
 * an exception.
 */
#include "textlib/calculator/CalcMath.h"

#include <cmath>

#include "framework/core/MathErrors.h"

namespace calcmath {

double Checked(double result) {
    if (std::isnan(result)) throw EInvalidOp();
    if (std::isinf(result)) throw EOverflow();
    return result;
}

double Add(double a, double b) { return Checked(a + b); }
double Subtract(double a, double b) { return Checked(a - b); }
double Multiply(double a, double b) { return Checked(a * b); }

double Divide(double a, double b) {
    // Tested before dividing, because Checked would report the infinity of 1/0 as EOverflow.
    if (b == 0) {
        if (a == 0) throw EInvalidOp();  // 0/0 has no value
        throw EZeroDivide();
    }
    return Checked(a / b);
}

double Power(double base, double exponent) {
    // Comes first, so 0 to the power 0 gives 1.
    if (exponent == 0) return 1;
    if (base == 0) {
        if (exponent < 0) throw EZeroDivide();
        return 0;
    }
    if (base < 0 && exponent != std::trunc(exponent)) throw EInvalidOp();
    return Checked(std::pow(base, exponent));
}

std::int64_t TruncToInt64(double value) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63, exact as a double
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(value >= -kLimit && value < kLimit)) throw EInvalidOp();
    return static_cast<std::int64_t>(value);
}

std::int64_t IntDiv(std::int64_t a, std::int64_t b) {
    if (b == 0) throw EDivByZero();
    if (b == -1) {
        // Negating INT64_MIN would give 2^63, one more than the type holds.
        if (a == INT64_MIN) throw EIntOverflow();
        return -a;
    }
    return a / b;
}

std::int64_t IntMod(std::int64_t a, std::int64_t b) {
    if (b == 0) throw EDivByZero();
    // Answered without dividing, because INT64_MIN % -1 overflows.
    if (b == -1) return 0;
    return a % b;
}

}  // namespace calcmath
