#pragma once
#include <cstdint>

#include "framework/core/DateTime.h"

// The system's calendar time: year, month, day of the week (0 Sunday), day and the time of day.
struct TSystemTime {
    std::uint16_t wYear = 0;
    std::uint16_t wMonth = 0;
    std::uint16_t wDayOfWeek = 0;
    std::uint16_t wDay = 0;
    std::uint16_t wHour = 0;
    std::uint16_t wMinute = 0;
    std::uint16_t wSecond = 0;
    std::uint16_t wMilliseconds = 0;
};

// The same day `months` later (or earlier), the day cut to the length of the month reached; the
// time of day stays.
TDateTime IncMonth(TDateTime date, int months = 1);
// `target` with its time (date) part taken from `value`.
void ReplaceTime(TDateTime& target, TDateTime value);
void ReplaceDate(TDateTime& target, TDateTime value);

TTimeStamp MSecsToTimeStamp(double milliseconds);
double TimeStampToMSecs(const TTimeStamp& stamp);

void DateTimeToSystemTime(TDateTime dateTime, TSystemTime& systemTime);
TDateTime SystemTimeToDateTime(const TSystemTime& systemTime);

// DOS file dates: the date in the high word (years from 1980, month, day), the time in the low
// word (hours, minutes, seconds in twos).
TDateTime FileDateToDateTime(int fileDate);
int DateTimeToFileDate(TDateTime dateTime);
