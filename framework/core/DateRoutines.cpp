/*
 * Shifts dates by months, swaps the date or time part of a value, and converts between TDateTime,
 * time stamps, calendar records and packed file dates. Most of it splits a value with DecodeDate
 * and DecodeTime, or with trunc and TimeFraction, and puts it together again. Where a day may lie
 * before day 0, the time is subtracted instead of added, because the fraction counts away from
 * zero there.
 */
#include "framework/core/DateRoutines.h"

#include <cmath>

namespace {

int DaysInMonth(int year, int month) {
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

// The time of day as a fraction, counted forward from midnight also before day 0.
double TimeFraction(TDateTime value) { return std::fabs(value - std::trunc(value)); }

}  // namespace

// Counts months from year 0, so that crossing a year needs no special case. 31 January 2023 plus 1
// gives 2023 * 12 + 0 + 1 = 24277, which is year 2023 and month 2; day 31 is then cut to 28.
TDateTime IncMonth(TDateTime date, int months) {
    int year, month, day;
    DecodeDate(date, year, month, day);
    long long total = static_cast<long long>(year) * 12 + (month - 1) + months;
    year = static_cast<int>(total / 12);
    month = static_cast<int>(total % 12) + 1;
    if (day > DaysInMonth(year, month)) day = DaysInMonth(year, month);
    const TDateTime result = EncodeDate(year, month, day);
    const double time = TimeFraction(date);
    // 06:00 on day -1 is -1.25; adding the time would give -0.75, which is 18:00 on day 0.
    return result < 0 ? result - time : result + time;
}

void ReplaceTime(TDateTime& target, TDateTime value) {
    const double day = std::trunc(target);
    const double time = TimeFraction(value);
    target = day < 0 ? day - time : day + time;
}

void ReplaceDate(TDateTime& target, TDateTime value) {
    const double day = std::trunc(value);
    const double time = TimeFraction(target);
    target = day < 0 ? day - time : day + time;
}

TTimeStamp MSecsToTimeStamp(double milliseconds) {
    TTimeStamp stamp;
    stamp.Date = static_cast<int>(std::trunc(milliseconds / kMSecsPerDay));
    // What is left after the whole days: 90,000,000 ms give Date 1 and Time 3,600,000.
    stamp.Time = static_cast<int>(milliseconds - static_cast<double>(stamp.Date) * kMSecsPerDay);
    return stamp;
}

double TimeStampToMSecs(const TTimeStamp& stamp) {
    return static_cast<double>(stamp.Date) * kMSecsPerDay + stamp.Time;
}

void DateTimeToSystemTime(TDateTime dateTime, TSystemTime& systemTime) {
    int year, month, day, hour, minute, second, millisecond;
    DecodeDate(dateTime, year, month, day);
    DecodeTime(dateTime, hour, minute, second, millisecond);
    systemTime.wYear = static_cast<std::uint16_t>(year);
    systemTime.wMonth = static_cast<std::uint16_t>(month);
    // DayOfWeek counts from 1 for Sunday, the record from 0.
    systemTime.wDayOfWeek = static_cast<std::uint16_t>(DayOfWeek(dateTime) - 1);
    systemTime.wDay = static_cast<std::uint16_t>(day);
    systemTime.wHour = static_cast<std::uint16_t>(hour);
    systemTime.wMinute = static_cast<std::uint16_t>(minute);
    systemTime.wSecond = static_cast<std::uint16_t>(second);
    systemTime.wMilliseconds = static_cast<std::uint16_t>(millisecond);
}

// wDayOfWeek is not read. Fields that form no real date or time raise EConvertError from the
// encoders.
TDateTime SystemTimeToDateTime(const TSystemTime& systemTime) {
    const TDateTime date = EncodeDate(systemTime.wYear, systemTime.wMonth, systemTime.wDay);
    const TDateTime time = EncodeTime(systemTime.wHour, systemTime.wMinute, systemTime.wSecond, systemTime.wMilliseconds);
    return date < 0 ? date - time : date + time;
}

TDateTime FileDateToDateTime(int fileDate) {
    // Unsigned, so that the shift brings in no sign bits for years from 2044 on, which set the top
    // bit.
    const unsigned bits = static_cast<unsigned>(fileDate);
    const unsigned date = bits >> 16, time = bits & 0xFFFF;
    // The date word 0x5A67 holds 45, 3 and 7, which is 2025-03-07. A month or day of 0 raises
    // EConvertError, so a fileDate of 0 does not convert.
    return EncodeDate(static_cast<int>((date >> 9) + 1980), static_cast<int>((date >> 5) & 15), static_cast<int>(date & 31)) +
           EncodeTime(static_cast<int>(time >> 11), static_cast<int>((time >> 5) & 63), static_cast<int>((time & 31) * 2), 0);
}

int DateTimeToFileDate(TDateTime dateTime) {
    int year, month, day, hour, minute, second, millisecond;
    DecodeDate(dateTime, year, month, day);
    // Seven bits hold the year, 0 to 127 from 1980; a date outside that range gives 0.
    if (year < 1980 || year > 2107) return 0;
    DecodeTime(dateTime, hour, minute, second, millisecond);
    const unsigned date = static_cast<unsigned>(((year - 1980) << 9) | (month << 5) | day);
    // Seconds are halved to fit five bits, so 31 is stored as 15 and reads back as 30.
    const unsigned time = static_cast<unsigned>((hour << 11) | (minute << 5) | (second >> 1));
    return static_cast<int>((date << 16) | time);
}
