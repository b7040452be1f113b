#pragma once
#include <string>

// The local clock and the local number format.
namespace platform {

struct LocalTime {
    int Year = 0;
    int Month = 0;  // 1..12
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Milliseconds = 0;
};

LocalTime CurrentLocalTime();

// The local time zone's standard bias in minutes: UTC = local standard time + bias (-540 in
// Japan). Daylight saving is not applied, whatever the season.
int LocalTimeBiasMinutes();

// The user's decimal separator ("." where the locale gives nothing usable).
char LocaleDecimalSeparator();
// The user's short date format in the letters FormatDateTime reads ("yyyy/mm/dd" in Japan), and
// the long time format made from the user's hour settings ("h:mm:ss", with " AMPM" for a 12-hour
// clock).
std::string LocaleShortDateFormat();
std::string LocaleLongTimeFormat();

}  // namespace platform
