#pragma once
#include <cstdint>

#include "framework/core/DateTime.h"
#include "framework/core/Variant.h"

// Milliseconds since 1970-01-01 00:00 of a date value (days since 1899-12-30), without any time
// zone shift.
std::int64_t DelphiDateTimeToEcmaTime(TDateTime dt);
// The inverse, for a number of milliseconds held in a value.
TDateTime EcmaTimeToDelphiDateTime(const Variant& v);
// The local time zone's offset from UTC in hours (9 in Japan).
double GetGMTDifference();
