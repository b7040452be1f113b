#pragma once

// The local clock.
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

}  // namespace platform
