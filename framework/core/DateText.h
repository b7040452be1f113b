#pragma once
#include <string>
#include <string_view>

#include "framework/core/DateTime.h"
#include "framework/core/FormatSettings.h"

// Dates and times as text in the format variables (ShortDateFormat, LongTimeFormat, the
// separators, the morning and afternoon texts).
std::string DateToStr(TDateTime date);          // ShortDateFormat
std::string TimeToStr(TDateTime time);          // LongTimeFormat
std::string DateTimeToStr(TDateTime dateTime);  // the date, and the time unless it is midnight
void DateTimeToString(std::string& result, std::string_view format, TDateTime dateTime);

// Reads numbers between DateSeparator in the order of ShortDateFormat's day, month and year; two
// numbers are a date of this year, a year of one or two digits is taken within
// TwoDigitYearCenturyWindow. Times are hours[:minutes[:seconds[.milliseconds]]] with
// TimeSeparator, and a morning or afternoon text (TimeAMString, TimePMString, "AM", "PM") before
// or after. Anything else raises EConvertError naming the text.
TDateTime StrToDate(std::string_view text);
TDateTime StrToTime(std::string_view text);
TDateTime StrToDateTime(std::string_view text);
// The same readings without raising: false for a text that is no date or time.
bool TryStrToDate(std::string_view text, TDateTime& date);
bool TryStrToTime(std::string_view text, TDateTime& time);
