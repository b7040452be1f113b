#pragma once
#include <cstdint>
#include <string>

#include "framework/core/Variant.h"

// The conversions of a variant to one kind. Texts are read and written with DecimalSeparator (the
// user's separator). Failures: EVariantTypeCastError when the value has no form of that kind
// (null, an interface, a text that is no number), EVariantOverflowError when it is out of range.

// Doubles, currency and dates are rounded to nearest, halves to the even neighbour.
std::int32_t VarToInteger(const Variant& value);
std::int64_t VarToInt64(const Variant& value);
double VarToDouble(const Variant& value);
// True is any number other than 0 and the texts "true" (any case) or a number other than 0.
bool VarToBoolean(const Variant& value);
// Empty and null give the empty text; Booleans "True" and "False".
std::string VarToText(const Variant& value);
std::u16string VarToOleText(const Variant& value);
// The value times 10000.
std::int64_t VarToCurrency(const Variant& value);
// Days since 1899-12-30; a text is read as a number or as "yyyy/mm/dd [hh:nn[:ss]]" ("-" also
// separates the date).
double VarToDate(const Variant& value);

// A double rounded to nearest, halves to even, as a 32-bit integer; EVariantOverflowError when it
// does not fit.
std::int32_t RoundToInt32(double value);
