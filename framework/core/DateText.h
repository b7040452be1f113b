#pragma once
#include <string>
#include <string_view>

#include "framework/core/DateTime.h"

// Dates and times as the user writes them: in ShortDateFormat and LongTimeFormat.

std::string DateToStr(TDateTime date);
std::string TimeToStr(TDateTime time);
// The date, followed by the time when the time of day is not midnight.
std::string DateTimeToStr(TDateTime dateTime);

// Two or three numbers in the order of ShortDateFormat (year, month and day, or with two numbers
// month and day of the current year), separated by the separator ShortDateFormat uses; a year
// of one or two digits lies in the current century. EConvertError for anything else, or a date
// that does not exist.
TDateTime StrToDate(std::string_view text);
bool TryStrToDate(std::string_view text, TDateTime& date);
// Hours with optional minutes, seconds and milliseconds ("10", "10:20", "10:20:30.5"), and an
// optional "AM" or "PM" after them; EConvertError for anything else, or a time that does not exist.
TDateTime StrToTime(std::string_view text);
bool TryStrToTime(std::string_view text, TDateTime& time);
