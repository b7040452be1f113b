// Dates of vezAderAzarir scripts: the constructor's forms, the getters and setters in local time
// and in UTC under pinned zones, the refused fields, and the text of a date.
#include "script/lib/javascript/tests/LibraryPrograms.h"

#include <cstdlib>
#include <string>

#include "framework/core/DateTime.h"
#include "script/engine/EngineDates.h"
#include "script/lib/javascript/tests/PinnedDateZone.h"

namespace {

using VezAderAzarirDate = LibraryPrograms;

// Days since 1899-12-30: 2024-01-31 is day 45322, a Wednesday.
TEST_F(VezAderAzarirDate, BuildsFromADayCountOrTheThreeFields) {
    const TPinnedDateZone zone(540);
    Expect({
        {"var d = new Date(2024, 0, 31);\nprint d.getFullYear(), d.getYear(), d.getMonth(), d.getDate(), d.getDay(), d.getHours();",
         "2024\n2024\n0\n31\n3\n0\n"},
        {"var d = new Date(45322.75);\nprint d.getDate(), d.getHours(), d.getMinutes(), d.valueOf() == d.getTime();",
         "31\n18\n0\ntrue\n"},
        // A day count given as text is read as a number.
        {"print new Date(\"45322\").getDate();", "31\n"},
        // The time value counts local milliseconds from 1970, whatever the zone.
        {"print new Date(1970, 0, 1).getTime(), new Date(1970, 0, 2).valueOf(), new Date(1969, 11, 31).getTime();",
         "0\n86400000\n-86400000\n"},
        {"new Date(\"soon\");", "error@1: Could not convert variant of type (String) into type (Double)\n"},
        {"new Date(2024, 12, 1);", "error@1: Invalid argument to date encode\n"},
        // A day count or time value beyond any date is refused, not wrapped round.
        {"new Date(1e300);", "error@1: Invalid date value\n"},
        {"var d = new Date(2024, 0, 31);\nd.setTime(NaN);\nprint isNaN(d.getTime());\nprint d.getDate();",
         "true\nerror@4: Invalid date value\n"},
    });
}

TEST_F(VezAderAzarirDate, TakesTheCurrentTimeForOtherArgumentCounts) {
    for (const char* arguments : {"", "2024, 0", "2024, 0, 31, 10", "1, 2, 3, 4, 5"}) {
        const double before = static_cast<double>(DelphiDateTimeToEcmaTime(Now()));
        const std::string printed = Run("print new Date(" + std::string(arguments) + ").getTime();");
        const double after = static_cast<double>(DelphiDateTimeToEcmaTime(Now()));
        const double time = std::strtod(printed.c_str(), nullptr);
        EXPECT_LE(before, time) << arguments << ": " << printed;
        EXPECT_LE(time, after) << arguments << ": " << printed;
    }
}

// 2024-01-01 03:30:15.250 local time, a Monday, seen from UTC in each zone.
TEST_F(VezAderAzarirDate, ReadsTheUTCViewTheZonesOffsetBehind) {
    const char* const script =
        "var d = new Date(2024, 0, 1); d.setHours(3); d.setMinutes(30, 15, 250);\n"
        "print d.getFullYear(), d.getMonth(), d.getDate(), d.getDay(), d.getHours(), d.getMinutes(), d.getSeconds(),\n"
        "  d.getMilliseconds();\n"
        "print d.getUTCFullYear(), d.getUTCMonth(), d.getUTCDate(), d.getUTCDay(), d.getUTCHours(), d.getUTCMinutes(),\n"
        "  d.getUTCSeconds(), d.getUTCMilliseconds(), d.getTimezoneOffset();";
    const std::string local = "2024\n0\n1\n1\n3\n30\n15\n250\n";
    const struct {
        int MinutesAhead;
        const char* UTC;
    } zones[] = {
        {0, "2024\n0\n1\n1\n3\n30\n15\n250\n0\n"},
        // Back over the day, the month and the year to a Sunday.
        {540, "2023\n11\n31\n0\n18\n30\n15\n250\n-540\n"},
        // The half hour counts as getTimezoneOffset reports it.
        {330, "2023\n11\n31\n0\n22\n0\n15\n250\n-330\n"},
        {-300, "2024\n0\n1\n1\n8\n30\n15\n250\n300\n"},
    };
    for (const auto& z : zones) {
        const TPinnedDateZone zone(z.MinutesAhead);
        EXPECT_EQ(Run(script), local + z.UTC) << z.MinutesAhead;
    }
}

// Each row starts from 2024-01-31 00:00 local time.
TEST_F(VezAderAzarirDate, SettersReplaceOnlyTheFieldsTheyAreGiven) {
    const TPinnedDateZone zone(540);
    const std::string start = "var d = new Date(2024, 0, 31); d.setHours(13);\n";
    const struct {
        const char* Call;
        const char* Printed;
    } cases[] = {
        {"d.setMilliseconds(250)", "2024/01/31 13:00:00 250"},
        {"d.setSeconds(5)", "2024/01/31 13:00:05 0"},
        {"d.setSeconds(5, 7)", "2024/01/31 13:00:05 7"},
        {"d.setMinutes(4)", "2024/01/31 13:04:00 0"},
        {"d.setMinutes(4, 5, 6)", "2024/01/31 13:04:05 6"},
        // Only the hours are read.
        {"d.setHours(10, 20, 30)", "2024/01/31 10:00:00 0"},
        {"d.setDate(15)", "2024/01/15 13:00:00 0"},
        {"d.setMonth(1, 29)", "2024/02/29 13:00:00 0"},
        {"d.setFullYear(2023)", "2023/01/31 13:00:00 0"},
        {"d.setFullYear(2023, 5, 30)", "2023/06/30 13:00:00 0"},
        {"d.setTime(86400000 + 1500)", "1970/01/02 0:00:01 500"},
        {"d.setTime(-1)", "1969/12/31 23:59:59 999"},
        // In UTC the date is 2024-01-31 04:00, nine hours behind.
        {"d.setUTCMilliseconds(9)", "2024/01/31 13:00:00 9"},
        {"d.setUTCSeconds(8, 1)", "2024/01/31 13:00:08 1"},
        {"d.setUTCMinutes(59, 58, 57)", "2024/01/31 13:59:58 57"},
        {"d.setUTCHours(1)", "2024/01/31 10:00:00 0"},
        {"d.setUTCHours(20)", "2024/02/01 5:00:00 0"},
        {"d.setUTCDate(5)", "2024/01/05 13:00:00 0"},
        {"d.setUTCMonth(1, 29)", "2024/02/29 13:00:00 0"},
        {"d.setUTCFullYear(2020, 11, 31)", "2020/12/31 13:00:00 0"},
    };
    for (const auto& c : cases) {
        const std::string printed = Run(start + "print " + c.Call + " == null;\nprint d.toString() + \" \" + d.getMilliseconds();");
        EXPECT_EQ(printed, "true\n" + std::string(c.Printed) + "\n") << c.Call;
    }
}

TEST_F(VezAderAzarirDate, SetTimeWithoutAnArgumentTakesNow) {
    const double before = static_cast<double>(DelphiDateTimeToEcmaTime(Now()));
    const std::string printed = Run("var d = new Date(2000, 0, 1); d.setTime(); print d.getTime();");
    const double time = std::strtod(printed.c_str(), nullptr);
    EXPECT_LE(before, time) << printed;
    EXPECT_LE(time, static_cast<double>(DelphiDateTimeToEcmaTime(Now()))) << printed;
}

TEST_F(VezAderAzarirDate, KeepsItsValueWhenTheEncodersRefuseAField) {
    const TPinnedDateZone zone(540);
    const struct {
        const char* Call;
        const char* Error;
    } cases[] = {
        {"d.setDate(31);", "Invalid argument to date encode"},
        {"d.setMonth(12);", "Invalid argument to date encode"},
        {"d.setMonth(1);", "Invalid argument to date encode"},
        {"d.setFullYear(0);", "Invalid argument to date encode"},
        {"d.setUTCDate(31);", "Invalid argument to date encode"},
        {"d.setHours(24);", "Invalid argument to time encode"},
        {"d.setMinutes(60);", "Invalid argument to time encode"},
        {"d.setUTCSeconds(0, 1000);", "Invalid argument to time encode"},
        {"d.setMilliseconds(-1);", "Invalid argument to time encode"},
    };
    for (const auto& c : cases) {
        const std::string printed =
            Run("var d = new Date(2024, 3, 30); d.setHours(12);\ntry { " + std::string(c.Call) +
                " } catch (e) { print e.Description; }\nprint d;");
        EXPECT_EQ(printed, std::string(c.Error) + "\n2024/04/30 12:00:00\n") << c.Call;
    }
}

TEST_F(VezAderAzarirDate, PrintsInTheShortDateAndLongTimeFormat) {
    const TPinnedDateZone zone(540);
    Expect({
        {"var d = new Date(45322.75);\nprint d, d.toString(), d.toGMTString(), \"at \" + d;",
         "2024/01/31 18:00:00\n2024/01/31 18:00:00\n2024/01/31 9:00:00\nat 2024/01/31 18:00:00\n"},
        // Midnight shows the date alone.
        {"var d = new Date(2024, 0, 31);\nprint d.toString(), d.toGMTString();", "2024/01/31\n2024/01/30 15:00:00\n"},
    });
}

#ifndef _WIN32
// The system's zone is read through TZ; daylight saving is left out whatever the season, and one
// of the two zones keeps it at any time of the year.
TEST_F(VezAderAzarirDate, TheSystemZoneLeavesDaylightSavingOut) {
    const char* const saved = std::getenv("TZ");
    const std::string previous = saved ? saved : "";
    const struct {
        const char* Zone;
        const char* Printed;
    } zones[] = {
        {"EST5EDT,M3.2.0,M11.1.0", "300\n2024\n0\n31\n5\n"},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", "-600\n2024\n0\n30\n14\n"},
        {"UTC0", "0\n2024\n0\n31\n0\n"},
    };
    for (const auto& z : zones) {
        ::setenv("TZ", z.Zone, 1);
        EXPECT_EQ(Run("var d = new Date(2024, 0, 31);\n"
                      "print d.getTimezoneOffset(), d.getUTCFullYear(), d.getUTCMonth(), d.getUTCDate(), d.getUTCHours();"),
                  z.Printed)
            << z.Zone;
    }
    if (saved) ::setenv("TZ", previous.c_str(), 1);
    else ::unsetenv("TZ");
}
#endif

}  // namespace
