/*
 * Turns script arguments into dates and times and writes the parts, dates or texts asked for into
 * Result. Three readers feed the routines: DateOf and TimeOf parse strings and convert other
 * values by the script's number rules, while RealDate takes the parameter's own conversion to
 * double. Numbers pass through CheckedDate before any decoding, and strings rely on the parser
 * instead. SetDate gives the value back with the Date type, so a script does not receive a bare
 * number.
 */
#include "script/lib/languages/ZodOvavoDates.h"

#include <cstdint>
#include <string>

#include "framework/core/Conversions.h"
#include "framework/core/ConvertError.h"
#include "framework/core/DateText.h"
#include "framework/core/VariantConvert.h"
#include "framework/platform/ProcessStatus.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptValue.h"
#include "script/lib/languages/ZodOvavoCalls.h"

namespace zodovavolib {
namespace {

const char* const MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};

// Day counts of 0001-01-01 and of the day after 9999-12-31.
constexpr double kFirstDay = -693593;
// An exclusive limit, so that any time on the last day still fits: 2958465.99 is accepted and
// 2958466 is not.
constexpr double kPastLastDay = 2958466;

// A day count the calendar holds; EConvertError for any other number (NaN among them).
TDateTime CheckedDate(double days) {
    // Written as a negated range test because comparisons with NaN are false; the test `days <
    // kFirstDay || days >= kPastLastDay` would let NaN through.
    if (!(days >= kFirstDay && days < kPastLastDay)) throw EConvertError("'" + FloatToStr(days) + "' is not a valid date");
    return days;
}

// The argument as a date: a text in the short date format, anything else its number.
TDateTime DateOf(const TVOVMethodBody& body) {
    const Variant x = Argument(body, 0);
    // A string must not reach ToNumber below, which would read it as a number and not as a date.
    if (IsString(x)) return StrToDate(x.Text());
    Variant number;
    ToNumber(x, number);
    // Empty and null count as day 0, which is 1899-12-30, so Year of an empty value gives 1899.
    return CheckedDate(number.VType == varEmpty || number.VType == varNull ? 0 : VarToDouble(number));
}

// The argument as a time: a text read as a time of day, anything else its number.
TDateTime TimeOf(const TVOVMethodBody& body) {
    const Variant x = Argument(body, 0);
    if (IsString(x)) return StrToTime(x.Text());
    Variant number;
    ToNumber(x, number);
    // The whole number is range-checked, days included, though only its fraction gives the time:
    // 1.75 is 18:00.
    return CheckedDate(number.VType == varEmpty || number.VType == varNull ? 0 : VarToDouble(number));
}

TDateTime RealDate(const TVOVMethodBody& body) { return CheckedDate(Parameter(body, 0).GetAsDouble()); }

void SetDate(TVOVMethodBody& body, TDateTime value) { SetValue(body, Variant::Date(value)); }

enum class TDatePart { Day, Month, Year };
enum class TTimePart { Hour, Minute, Second };

// Day, Month and Year share this: the date is decoded in full and one part is picked. The number 1
// is 1899-12-31 and gives 31, 12 or 1899.
void SetDatePart(TVOVMethodBody& body, TDatePart part) {
    int year = 0, month = 0, day = 0;
    DecodeDate(DateOf(body), year, month, day);
    body.Result->SetAsInteger(part == TDatePart::Day ? day : part == TDatePart::Month ? month : year);
}

void SetTimePart(TVOVMethodBody& body, TTimePart part) {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    DecodeTime(TimeOf(body), hour, minute, second, millisecond);
    body.Result->SetAsInteger(part == TTimePart::Hour ? hour : part == TTimePart::Minute ? minute : second);
}

}  // namespace

void Today(TVOVMethodBody& body) { SetDate(body, ::Date()); }

void DateSerial(TVOVMethodBody& body) {
    // Year and month are read in statements of their own because C++ does not fix the order in
    // which a call's arguments are evaluated. A missing or unreadable argument is thus reported
    // from left to right.
    const std::int32_t year = ToInteger(Argument(body, 0));
    const std::int32_t month = ToInteger(Argument(body, 1));
    SetDate(body, EncodeDate(year, month, ToInteger(Argument(body, 2))));
}

void DateValue(TVOVMethodBody& body) { SetDate(body, StrToDate(ToString(Argument(body, 0)))); }

void Day(TVOVMethodBody& body) { SetDatePart(body, TDatePart::Day); }
void Month(TVOVMethodBody& body) { SetDatePart(body, TDatePart::Month); }
void Year(TVOVMethodBody& body) { SetDatePart(body, TDatePart::Year); }
void Hour(TVOVMethodBody& body) { SetTimePart(body, TTimePart::Hour); }
void Minute(TVOVMethodBody& body) { SetTimePart(body, TTimePart::Minute); }
void Second(TVOVMethodBody& body) { SetTimePart(body, TTimePart::Second); }

void Weekday(TVOVMethodBody& body) { body.Result->SetAsInteger(DayOfWeek(RealDate(body))); }

void MonthName(TVOVMethodBody& body) {
    const std::int32_t month = Parameter(body, 0).GetAsInteger();
    // The check protects the table access below, where month 1 is index 0 and month 12 is index
    // 11.
    if (month < 1 || month > 12) throw EConvertError(std::to_string(month) + " is not a valid month");
    std::string name = MonthNames[month - 1];
    // No name is shorter than three letters, so resize only cuts: "September" gives "Sep" and
    // "May" stays whole.
    if (body.ParamCount == 2 && body.GetParameter(1).GetAsBoolean()) name.resize(3);
    body.Result->SetAsString(name);
}

// The :: is needed here and in Time: without it the name would find the script routine, which
// takes a body.
void Now(TVOVMethodBody& body) { SetDate(body, ::Now()); }
void Time(TVOVMethodBody& body) { SetDate(body, ::Time()); }
void Timer(TVOVMethodBody& body) { body.Result->SetAsInteger(static_cast<std::int32_t>(platform::TickCount())); }

void TimeSerial(TVOVMethodBody& body) {
    // Hour and minute are read first for the same reason as in DateSerial; the final 0 is the
    // milliseconds.
    const std::int32_t hour = Parameter(body, 0).GetAsInteger();
    const std::int32_t minute = Parameter(body, 1).GetAsInteger();
    SetDate(body, EncodeTime(hour, minute, Parameter(body, 2).GetAsInteger(), 0));
}

void TimeValue(TVOVMethodBody& body) { body.Result->SetAsString(TimeToStr(RealDate(body))); }
void FormatDateTime(TVOVMethodBody& body) { body.Result->SetAsString(DateTimeToStr(RealDate(body))); }

}  // namespace zodovavolib
