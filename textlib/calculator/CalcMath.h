#pragma once
#include <cstdint>

// Arithmetic that raises the framework's maths errors instead of producing infinities or NaNs:
// an invalid operation raises EInvalidOp, a result beyond a double EOverflow, a
// division of a non-zero value by zero EZeroDivide. Integer operations work on values
// truncated toward zero into 64 bits and raise EDivByZero for a zero divisor.
namespace calcmath {

double Checked(double result);
double Add(double a, double b);
double Subtract(double a, double b);
double Multiply(double a, double b);
double Divide(double a, double b);
double Power(double base, double exponent);

// Truncates toward zero; a value outside the 64-bit range raises EInvalidOp.
std::int64_t TruncToInt64(double value);
std::int64_t IntDiv(std::int64_t a, std::int64_t b);
std::int64_t IntMod(std::int64_t a, std::int64_t b);

}  // namespace calcmath
