// Dates and times of the zodOvavo library: day counts since 1899-12-30 with the Date type, texts
// in the user's short date and long time formats.
#include "framework/core/DateTime.h"
#include "script/lib/languages/tests/ZodOvavoScripts.h"

namespace {

using ZodOvavoDates = ZodOvavoScripts;

// Day 0 is 1899-12-30, so the day before is -1 and Day(1.75) is 31, the fraction being the time of
// day: 0.75 * 24 gives hour 18. Weekday counts from Sunday as 1, so a Thursday gives 5.
// TimeSerial(10, 20, 30) is 37230 of 86400 seconds. TimeValue gives a text, type 8, not a date.
// FormatDateTime leaves out the time for a whole day.
TEST_F(ZodOvavoDates, DatesAreDayCountsWithTheDateType) {
    const TZodOvavoCase cases[] = {
        {"Dim d = DateSerial(2024, 2, 29)\nprint VarType(d)\nprint Int(d)\nprint Day(d) & \" \" & Month(d) & \" \" & Year(d)\n"
         "print Weekday(d)\n",
         "7\n45351\n29 2 2024\n5\n"},
        {"print Int(DateSerial(1899, 12, 30))\nprint Int(DateSerial(1899, 12, 29))\nprint Year(0)\nprint Day(1.75)\n",
         "0\n-1\n1899\n31\n"},
        {"Dim t = TimeSerial(10, 20, 30)\nprint VarType(t)\nprint Hour(t) & \":\" & Minute(t) & \":\" & Second(t)\n"
         "print Round(CDbl(t) * 86400)\n",
         "7\n10:20:30\n37230\n"},
        {"print Hour(0.75)\nprint Minute(\"10:45\")\nprint Second(\"1:02:03\")\nprint Hour(\"3:00 PM\")\n",
         "18\n45\n3\n15\n"},
        {"print Day(\"2024/03/05\") & \" \" & Month(\"2024/03/05\") & \" \" & Year(\"2024/03/05\")\n"
         "print Int(DateValue(\"2000/01/01\"))\nprint VarType(DateValue(\"2000/1/1\"))\n",
         "5 3 2024\n36526\n7\n"},
        {"print MonthName(2, True)\nprint MonthName(2, False)\nprint MonthName(12)\nprint MonthName(1, True, 3)\n",
         "Feb\nFebruary\nDecember\nJanuary\n"},
        {"print TimeValue(0.5)\nprint VarType(TimeValue(0.5))\nprint TimeValue(\"0.25\")\n", "12:00:00\n8\n6:00:00\n"},
        {"print FormatDateTime(45351)\nprint FormatDateTime(45351.5, 2)\nprint FormatDateTime(DateSerial(2001, 2, 3))\n",
         "2024/02/29\n2024/02/29 12:00:00\n2001/02/03\n"},
    };
    Expect(cases);
}

TEST_F(ZodOvavoDates, TodayAndNowComeFromTheClock) {
    // The clock is read before and after the run, because midnight may pass in between; the
    // script's day may then match either reading.
    const double before = Date();
    const std::string printed = Run(
        "Dim n = Now(), t = Time(), d = Date(1)\nprint Int(d)\nprint VarType(n) & VarType(t) & VarType(d)\n"
        "print Int(DateAdd(0)) = Int(d) And Int(DateDiff(\"x\")) = Int(d) And Int(DatePart(2)) = Int(d)\n"
        "print Int(n) >= Int(d) And Int(n) <= Int(d) + 1\nprint Int(t) = 0 And Hour(d) + Minute(d) + Second(d) = 0\n"
        "print Timer() <> 0\nprint VarType(Timer())\n");
    const double after = Date();
    const std::string today = printed.substr(0, printed.find('\n'));
    EXPECT_TRUE(today == std::to_string(static_cast<int>(before)) || today == std::to_string(static_cast<int>(after)))
        << printed;
    // "777" is the Date type of Now, Time and Date joined together. The first "true" shows that
    // DateAdd, DateDiff and DatePart, as called here, all give today's date; the closing 3 is the
    // integer type of Timer.
    EXPECT_EQ(printed.substr(printed.find('\n') + 1), "777\ntrue\ntrue\ntrue\ntrue\n3\n");
}

TEST_F(ZodOvavoDates, TextsFollowTheUsersFormats) {
    // These settings are shared with the running script, which uses them both to write and to read
    // dates, so they must be set before Run. With the day first, "05.03.2024" has month 3.
    ShortDateFormat = "dd.mm.yyyy";
    DateSeparator = '.';
    LongTimeFormat = "hh:mm:ss AMPM";
    // On the 12-hour clock both 0.75 and 0.25 show 06:00:00, so only the marker text after the
    // time tells evening from morning.
    EXPECT_EQ(Run("print FormatDateTime(45351.75)\nprint Int(DateValue(\"29.02.2024\"))\nprint Month(\"05.03.2024\")\n"
                  "print TimeValue(0.25)\n"),
              "29.02.2024 06:00:00 \x8c\xdf\x8c\xe3\n45351\n3\n06:00:00 \x8c\xdf\x91\x4f\n");
}

// Parts are checked and not carried over: 29 February 2023, hour 24 and minute 60 fail instead of
// moving to the next month, day or hour. Month names exist for 1 to 12 only. An unset variable is
// not read as day 0 but fails as a date. The last cases check argument counts: Date needs one
// argument and Now takes none.
TEST_F(ZodOvavoDates, InvalidDatesAndTimesFail) {
    const TZodOvavoCase cases[] = {
        {"print DateSerial(2023, 2, 29)\n", "error@1: Invalid argument to date encode\n"},
        {"print TimeSerial(24, 0, 0)\n", "error@1: Invalid argument to time encode\n"},
        {"print TimeSerial(1, 60, 0)\n", "error@1: Invalid argument to time encode\n"},
        {"print DateValue(\"2024/13/01\")\n", "error@1: '2024/13/01' is not a valid date\n"},
        {"print Day(\"soon\")\n", "error@1: 'soon' is not a valid date\n"},
        {"print Hour(\"25:00\")\n", "error@1: '25:00' is not a valid time\n"},
        {"print MonthName(13)\n", "error@1: 13 is not a valid month\n"},
        {"print MonthName(0, True)\n", "error@1: 0 is not a valid month\n"},
        {"Dim e\nprint Year(e)\n", "error@2: '1.71E308' is not a valid date\n"},
        {"print Date()\n", "error@1: Not enough parameters\n"},
        {"print Now(1)\n", "error@1: Too many parameters\n"},
        {"print MonthName()\n", "error@1: Not enough parameters\n"},
    };
    Expect(cases);
}

}  // namespace
