#pragma once

class TVOVMethodBody;

// The date and time routines of the zodOvavo run-time library. Dates are day counts since
// 1899-12-30 with the time of day as the fraction, given back with the Date type; texts are read
// and written in the user's short date and long time formats.
namespace zodovavolib {

// Date, DateAdd, DateDiff and DatePart: today, whatever their one argument.
void Today(TVOVMethodBody& body);
void DateSerial(TVOVMethodBody& body);
void DateValue(TVOVMethodBody& body);
void Day(TVOVMethodBody& body);
void Month(TVOVMethodBody& body);
void Year(TVOVMethodBody& body);
void Hour(TVOVMethodBody& body);
void Minute(TVOVMethodBody& body);
void Second(TVOVMethodBody& body);
// 1 for Sunday to 7 for Saturday.
void Weekday(TVOVMethodBody& body);
// The English name of the month, or its first three letters.
void MonthName(TVOVMethodBody& body);
void Now(TVOVMethodBody& body);
void Time(TVOVMethodBody& body);
// Milliseconds since the system started.
void Timer(TVOVMethodBody& body);
void TimeSerial(TVOVMethodBody& body);
// The text of the time of day (a text, not a time).
void TimeValue(TVOVMethodBody& body);
// The text of the date, with the time when it is not midnight.
void FormatDateTime(TVOVMethodBody& body);

}  // namespace zodovavolib
