#pragma once
#include "framework/base/Exception.h"

// The failures of variant arithmetic and conversion. Division by zero and the floating-point
// faults use the standard arithmetic classes of MathErrors.h.
class EVariantError : public Exception {
public:
    using Exception::Exception;
};

// An operation that the operands' kinds do not allow (an empty value in arithmetic, ...).
class EVariantInvalidOpError : public EVariantError {
public:
    EVariantInvalidOpError() : EVariantError("Invalid variant operation") {}
    using EVariantError::EVariantError;
};

// A value that does not convert to the kind asked for ("abc" to a number).
class EVariantTypeCastError : public EVariantError {
public:
    using EVariantError::EVariantError;
};

// A value outside the range of the kind asked for.
class EVariantOverflowError : public EVariantError {
public:
    using EVariantError::EVariantError;
};

// An index outside a variant array's bounds, or the wrong number of indexes.
class EVariantBadIndexError : public EVariantError {
public:
    EVariantBadIndexError() : EVariantError("Variant array index out of bounds") {}
    using EVariantError::EVariantError;
};
