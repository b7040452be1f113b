#include "script/engine/EngineDates.h"

#include <cmath>

#include "framework/core/ConvertError.h"
#include "framework/core/VariantConvert.h"
#include "framework/platform/Locale.h"

std::int64_t DelphiDateTimeToEcmaTime(TDateTime dt) {
    const TDateTime d70 = EncodeDate(1970, 1, 1);
    const std::int64_t days = static_cast<std::int64_t>(std::floor(dt)) - static_cast<std::int64_t>(std::floor(d70));
    return days * kMSecsPerDay + DateTimeToTimeStamp(dt).Time;
}

TDateTime EcmaTimeToDelphiDateTime(const Variant& v) {
    const double time = std::floor(VarToDouble(v));
    // About 270,000 years either way: beyond, no date value exists.
    if (!(std::fabs(time) < 8.64e15)) throw EConvertError("Invalid date value");
    const std::int64_t m = static_cast<std::int64_t>(time);
    TTimeStamp stamp = DateTimeToTimeStamp(EncodeDate(1970, 1, 1));
    stamp.Time = static_cast<int>(m % kMSecsPerDay);
    stamp.Date += static_cast<int>(m / kMSecsPerDay);
    return TimeStampToDateTime(stamp);
}

double GetGMTDifference() {
    const int bias = platform::LocalTimeBiasMinutes();
    return bias == 0 ? 0.0 : -bias / 60.0;
}
