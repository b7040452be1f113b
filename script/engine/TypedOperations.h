#pragma once
#include <cmath>
#include <cstdint>

#include "script/engine/EngineBits.h"

// The integer and double work of the operator rows on native values, as their typed forms do it.
// A function that answers false leaves the row to its handler, which raises the error or stores a
// value of another type: a zero divisor, the one quotient that does not fit 32 bits, a negative
// count of the sign-filling shift, an exact result beyond 32 bits, a double outside the finite
// range. Every form of the rows that works on native values uses these, so none can disagree.
namespace TypedOperations {

inline std::int32_t Wrap(std::uint32_t x) { return static_cast<std::int32_t>(x); }

// The typed integer forms wrap at 32 bits.
inline std::int32_t Sum(std::int32_t a, std::int32_t b) { return Wrap(std::uint32_t(a) + std::uint32_t(b)); }
inline std::int32_t Difference(std::int32_t a, std::int32_t b) { return Wrap(std::uint32_t(a) - std::uint32_t(b)); }
inline std::int32_t Product(std::int32_t a, std::int32_t b) { return Wrap(std::uint32_t(a) * std::uint32_t(b)); }
inline std::int32_t Negation(std::int32_t a) { return Wrap(0u - std::uint32_t(a)); }
inline std::int32_t Successor(std::int32_t a) { return Wrap(std::uint32_t(a) + 1u); }

inline bool Quotient(std::int32_t a, std::int32_t b, std::int32_t& result) {
    if (b == 0 || (b == -1 && a == INT32_MIN)) return false;
    result = b == -1 ? -a : a / b;
    return true;
}

// The remainder takes the dividend's sign; by -1 it is 0 (the native one traps for INT32_MIN).
inline bool Remainder(std::int32_t a, std::int32_t b, std::int32_t& result) {
    if (b == 0) return false;
    result = b == -1 ? 0 : a % b;
    return true;
}

// Shift counts are taken modulo 32.
inline std::int32_t ShiftLeft(std::int32_t a, std::int32_t b) { return Wrap(std::uint32_t(a) << (b & 31)); }
inline std::int32_t ShiftRight(std::int32_t a, std::int32_t b) { return Wrap(std::uint32_t(a) >> (b & 31)); }

// A negative count gives NaN for a negative value: the handler stores that double.
inline bool SignFillShift(std::int32_t a, std::int32_t b, std::int32_t& result) {
    if (b < 0) return false;
    result = _Shr(a, b).VInteger;
    return true;
}

// The generic rows add, subtract and multiply two integers exactly: a result beyond 32 bits
// becomes a double there.
inline bool FitsInteger(std::int64_t x) { return x == std::int32_t(x); }
inline std::int64_t ExactSum(std::int32_t a, std::int32_t b) { return std::int64_t(a) + b; }
inline std::int64_t ExactDifference(std::int32_t a, std::int32_t b) { return std::int64_t(a) - b; }
inline std::int64_t ExactProduct(std::int32_t a, std::int32_t b) { return std::int64_t(a) * b; }

// A double result outside the finite range is the handler's, which reports the overflow.
inline bool IsFinite(double x) { return std::isfinite(x); }
// The result is written only when it is given: the caller may pass the cell of an operand.
inline bool RealQuotient(double a, double b, double& result) {
    if (b == 0 || !IsFinite(a / b)) return false;
    result = a / b;
    return true;
}

// Doubles compare by the sign of their difference, as the variant comparison does: a value that is
// no number is neither below nor above another, so it "equals" it and "<=" and ">=" hold. Only
// the unordered case differs from the processor's comparison, and these cost what it costs.
inline bool RealLess(double a, double b) { return a < b; }
inline bool RealGreater(double a, double b) { return a > b; }
inline bool RealNotGreater(double a, double b) { return !(a > b); }
inline bool RealNotLess(double a, double b) { return !(a < b); }
inline bool RealDiffers(double a, double b) { return std::islessgreater(a, b); }
inline bool RealSame(double a, double b) { return !std::islessgreater(a, b); }

}  // namespace TypedOperations
