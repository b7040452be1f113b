#include "script/engine/EngineDates.h"

#include <cmath>

#include "framework/core/ConvertError.h"
#include "framework/core/VariantConvert.h"
#include "framework/platform/Locale.h"

std::int64_t DelphiDateTimeToEcmaTime(TDateTime dt) {
    // About 270,000 years either way, as the inverse takes: beyond, the count would not fit.
    if (!(std::fabs(dt) < 1e8)) throw EConvertError("Invalid date value");
    // The day and the time of day as the date value means them: before 1899-12-30 the fraction
    // still counts forward from midnight, so the day is not the value's floor.
    const TTimeStamp stamp = DateTimeToTimeStamp(dt);
    const std::int64_t days = std::int64_t(stamp.Date) - DateTimeToTimeStamp(EncodeDate(1970, 1, 1)).Date;
    return days * kMSecsPerDay + stamp.Time;
}

TDateTime EcmaTimeToDelphiDateTime(const Variant& v) {
    const double time = std::floor(VarToDouble(v));
    // About 270,000 years either way: beyond, no date value exists.
    if (!(std::fabs(time) < 8.64e15)) throw EConvertError("Invalid date value");
    const std::int64_t m = static_cast<std::int64_t>(time);
    // A time before 1970 lies on an earlier day at a time of day counted forward from midnight.
    std::int64_t days = m / kMSecsPerDay;
    std::int64_t milliseconds = m % kMSecsPerDay;
    if (milliseconds < 0) {
        milliseconds += kMSecsPerDay;
        --days;
    }
    TTimeStamp stamp = DateTimeToTimeStamp(EncodeDate(1970, 1, 1));
    stamp.Time = static_cast<int>(milliseconds);
    stamp.Date += static_cast<int>(days);
    return TimeStampToDateTime(stamp);
}

double GetGMTDifference() {
    const int bias = platform::LocalTimeBiasMinutes();
    return bias == 0 ? 0.0 : -bias / 60.0;
}
