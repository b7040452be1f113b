#pragma once
#include "framework/core/Variant.h"

// Variant arithmetic. Each operand falls into a base class by its type code; the pair of classes
// decides how an operation is done (see VariantOps.cpp). Failures: EVariantInvalidOpError for an
// operand of no class (empty, interfaces, errors, script values), EVariantTypeCastError for a text
// that is no number, EDivByZero / EZeroDivide for a zero divisor, EInvalidOp for 0/0 and invalid
// powers, EOverflow for a floating-point or currency result out of range.
enum class TVarOp { Add, Subtract, Multiply, Divide, IntDivide, Modulus, ShiftLeft, ShiftRight, And, Or, Xor };

enum class TVarBaseClass { Invalid, Null, Integer, Real, Currency, String, Boolean, Date };

TVarBaseClass VarBaseClass(TVarType type);

Variant VarBinaryOp(const Variant& left, TVarOp op, const Variant& right);
Variant VarNeg(const Variant& value);
Variant VarNot(const Variant& value);

// -1, 0 or 1. Null is below every other value and equal to null; texts compare as unsigned bytes;
// false is below true; 64-bit integers (code 20) compare with every number.
int VarCompare(const Variant& left, const Variant& right);
// Equality never fails for operands of no class: they are equal when they have one type code and
// one payload (two empty values are equal); otherwise as VarCompare.
bool VarEquals(const Variant& left, const Variant& right);

// 1 for an exponent of 0, 0 for a base of 0 and a positive exponent, the repeated product for a
// whole exponent, exp(exponent * ln(base)) otherwise; EInvalidOp for a negative base with a
// fractional exponent.
double Power(double base, double exponent);
