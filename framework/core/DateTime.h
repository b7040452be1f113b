#pragma once
#include <string>
#include <string_view>

// A moment as days since 1899-12-30 (day 0); the fraction is the time of day. Before day 0 the
// fraction still counts forward from midnight: -1.25 is 1899-12-29 06:00.
using TDateTime = double;

// Days since 0001-01-01 (which is day 1) and milliseconds since midnight.
struct TTimeStamp {
    int Time = 0;
    int Date = 0;
};

constexpr int kMSecsPerDay = 24 * 60 * 60 * 1000;
// The time-stamp day of 1899-12-30.
constexpr int kDateDelta = 693594;

// Raise EConvertError for a date or time that does not exist.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& time);
void DecodeDate(TDateTime date, int& year, int& month, int& day);
void DecodeTime(TDateTime time, int& hour, int& minute, int& second, int& millisecond);
bool IsLeapYear(int year);

TDateTime Now();
TDateTime Date();
TDateTime Time();
// 1 for Sunday to 7 for Saturday.
int DayOfWeek(TDateTime date);

TTimeStamp DateTimeToTimeStamp(TDateTime dateTime);
// Raises EConvertError for a negative time or a date before 0001-01-01.
TDateTime TimeStampToDateTime(const TTimeStamp& stamp);

// Letters (any case): d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes after h or hh),
// yy yyyy, h hh, n nn, s ss, z zzz, c, t, tt, am/pm, a/p, ampm; "/" and ":" are the date and
// time separators; text in single or double quotes is copied; other characters stay as they are.
std::string FormatDateTime(std::string_view format, TDateTime dateTime);
