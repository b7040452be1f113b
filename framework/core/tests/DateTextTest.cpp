/*
 * Checks the conversions between date-time values and text, system times and file dates. A value
 * is a count of days whose whole part is the date and whose fraction is the time of day, so dates
 * and times are added to build the expected results. Reading and writing text depends on global
 * format variables, so the text tests pin these first and then change the ones they need. Bad
 * input is expected to raise a conversion error or, in the Try forms, to return false.
 */
#include <gtest/gtest.h>

#include "framework/core/ConvertError.h"
#include "framework/core/DateRoutines.h"
#include "framework/core/DateText.h"
#include "framework/core/tests/PinnedFormats.h"

namespace {

TEST(DateText, ReadsDatesAndTimesInTheFormatVariables) {
    PinnedFormats pinned;
    int thisYear, month, day;
    // The current year is needed because a date without a year takes this year, and a two-digit
    // year here takes this century.
    DecodeDate(Date(), thisYear, month, day);
    const struct {
        const char* Text;
        TDateTime Value;
    } cases[] = {
        {"2026/3/7", EncodeDate(2026, 3, 7)},
        {" 2026/03/07 ", EncodeDate(2026, 3, 7)},
        {"3/7", EncodeDate(thisYear, 3, 7)},
        {"26/3/7", EncodeDate(thisYear / 100 * 100 + 26, 3, 7)},
        {"2026/3/7 14:05", EncodeDate(2026, 3, 7) + EncodeTime(14, 5, 0, 0)},
        {"2026/3/7 \x8c\xdf\x8c\xe3 2:05:09", EncodeDate(2026, 3, 7) + EncodeTime(14, 5, 9, 0)},  // 午後
        {"12:30 AM", EncodeTime(0, 30, 0, 0)},
        {"1:02:03.250", EncodeTime(1, 2, 3, 250)},
    };
    // A 12-hour mark changes the hour: 12:30 AM is 0:30, and 2:05:09 with the afternoon mark is
    // 14:05:09.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(StrToDateTime(c.Text), c.Value) << c.Text;
    EXPECT_DOUBLE_EQ(StrToDate("2000/2/29"), EncodeDate(2000, 2, 29));
    EXPECT_DOUBLE_EQ(StrToTime("23:59:59"), EncodeTime(23, 59, 59, 0));
    // Each entry carries the function to call, so one loop covers all three readers. The message
    // quotes the text as it was given and names the kind of value expected.
    const struct {
        TDateTime (*Read)(std::string_view);
        const char* Text;
        const char* Message;
    } errors[] = {
        {StrToDate, "2026/2/30", "'2026/2/30' is not a valid date"},
        {StrToDate, "2026", "'2026' is not a valid date"},
        {StrToDate, "2026/3/7 x", "'2026/3/7 x' is not a valid date"},
        {StrToTime, "25:00", "'25:00' is not a valid time"},
        {StrToTime, "13:00 PM", "'13:00 PM' is not a valid time"},
        {StrToDateTime, "", "'' is not a valid date and time"},
    };
    for (const auto& e : errors) {
        try {
            e.Read(e.Text);
            // Unlike FAIL, this records the failure without leaving the test, so the remaining
            // texts are still tried.
            ADD_FAILURE() << e.Text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), e.Message);
        }
    }
}

TEST(DateText, TwoDigitYearsFallWithinTheWindow) {
    PinnedFormats pinned;
    ShortDateFormat = "d/m/yy";
    int thisYear, month, day;
    DecodeDate(Date(), thisYear, month, day);
    TwoDigitYearCenturyWindow = 50;
    // The window starts 50 years back, and a two-digit year becomes the first matching year from
    // there on. In 2026 the start is 1976, so 99 gives 1999, while 0 and 49 fall before it as 1900
    // and 1949 and move on to 2000 and 2049.
    const int threshold = thisYear - 50;
    for (int yy : {0, 49, 99}) {
        int expected = threshold / 100 * 100 + yy;
        if (expected < threshold) expected += 100;
        int y, m, d;
        DecodeDate(StrToDate("1/2/" + std::to_string(yy)), y, m, d);
        EXPECT_EQ(y, expected) << yy;
        // The format puts the day first, so "1/2" is 1 February, or 201 in this packing.
        EXPECT_EQ(m * 100 + d, 201) << yy;
    }
}

TEST(DateRoutines, MonthsStampsAndSystemTimes) {
    const TDateTime jan31 = EncodeDate(2024, 1, 31) + 0.25;
    // A day the target month lacks becomes that month's last day, so 31 January goes to 29
    // February in 2024 and to 28 February in 2025. The time of day is kept.
    EXPECT_DOUBLE_EQ(IncMonth(jan31, 1), EncodeDate(2024, 2, 29) + 0.25);
    EXPECT_DOUBLE_EQ(IncMonth(jan31, -2), EncodeDate(2023, 11, 30) + 0.25);
    EXPECT_DOUBLE_EQ(IncMonth(jan31, 13), EncodeDate(2025, 2, 28) + 0.25);
    TDateTime target = EncodeDate(2024, 1, 31) + 0.5;
    // Only the fraction of the second argument counts here, and only its whole part in ReplaceDate
    // below, so the target ends as 5 + 0.75.
    ReplaceTime(target, 10.75);
    EXPECT_DOUBLE_EQ(target, EncodeDate(2024, 1, 31) + 0.75);
    ReplaceDate(target, 5.25);
    EXPECT_DOUBLE_EQ(target, 5.75);
    const TTimeStamp stamp = MSecsToTimeStamp(TimeStampToMSecs(DateTimeToTimeStamp(jan31)));
    EXPECT_EQ(stamp.Date, DateTimeToTimeStamp(jan31).Date);
    // A quarter of a day is 6 hours, or 21,600,000 milliseconds since midnight.
    EXPECT_EQ(stamp.Time, 6 * 3600 * 1000);
    TSystemTime system;
    DateTimeToSystemTime(EncodeDate(2026, 3, 7) + EncodeTime(14, 5, 9, 42), system);
    EXPECT_EQ(system.wYear * 10000 + system.wMonth * 100 + system.wDay, 20260307);
    // Days of the week count from Sunday as 0.
    EXPECT_EQ(system.wDayOfWeek, 6);  // Saturday
    EXPECT_EQ(system.wMilliseconds, 42);
    EXPECT_DOUBLE_EQ(SystemTimeToDateTime(system), EncodeDate(2026, 3, 7) + EncodeTime(14, 5, 9, 42));
    system.wMonth = 13;
    EXPECT_THROW(SystemTimeToDateTime(system), EConvertError);
}

TEST(DateRoutines, FileDatesBothWays) {
    // File dates store seconds in steps of two, so the even 8 survives the round trip exactly.
    const TDateTime moment = EncodeDate(2026, 3, 7) + EncodeTime(14, 5, 8, 0);
    const int fileDate = DateTimeToFileDate(moment);
    // The upper 16 bits hold the years since 1980, the month and the day: 46 * 512 + 3 * 32 + 7 =
    // 23655.
    EXPECT_EQ(static_cast<unsigned>(fileDate) >> 16, ((2026u - 1980) << 9) | (3 << 5) | 7);
    EXPECT_DOUBLE_EQ(FileDateToDateTime(fileDate), moment);
    // Years before 1980 cannot be stored and give 0, which is refused when read back because its
    // month and day are zero.
    EXPECT_EQ(DateTimeToFileDate(EncodeDate(1979, 12, 31)), 0);
    EXPECT_THROW(FileDateToDateTime(0), EConvertError);
}

class DateTextInFormats : public ::testing::Test {
protected:
    // The parsers read DateSeparator between the numbers, so a format and its separator go together.
    static void Pin(const char* date, const char* time, char separator = '/') {
        ShortDateFormat = date;
        LongTimeFormat = time;
        DateSeparator = separator;
    }
    // Built before the test body runs, so the changes a test makes through Pin come on top of the
    // pinned formats.
    PinnedFormats FPinned;
};

TEST_F(DateTextInFormats, WritesInTheFormats) {
    // Day 45351 is 29 February 2024, and .75 of a day is 18:00.
    EXPECT_EQ(DateToStr(45351.75), "2024/02/29");
    EXPECT_EQ(TimeToStr(45351.75), "18:00:00");
    EXPECT_EQ(DateTimeToStr(45351.75), "2024/02/29 18:00:00");
    // With no time of day, only the date is written.
    EXPECT_EQ(DateTimeToStr(45351), "2024/02/29");
    Pin("d/m/yy", "hh:mm:ss AMPM");
    EXPECT_EQ(DateTimeToStr(45351.75), "29/2/24 06:00:00 \x8c\xdf\x8c\xe3");
}

TEST_F(DateTextInFormats, ReadsDatesInTheOrderOfTheFormat) {
    struct Case {
        const char* Format;
        char Separator;
        const char* Text;
        double Days;
    };
    const Case cases[] = {
        {"yyyy/mm/dd", '/', "2024/02/29", 45351}, {"yyyy/mm/dd", '/', " 2024/2/29 ", 45351},
        {"yyyy/mm/dd", '/', "1899/12/30", 0},     {"dd.mm.yyyy", '.', "29.02.2024", 45351},
        {"m/d/yyyy", '/', "2/29/2024", 45351},    {"yyyy-mm-dd", '-', "2000-01-01", 36526},
        {"dd.mm.yy", '.', "29.02.24", 45351},
    };
    for (const Case& c : cases) {
        Pin(c.Format, "h:mm:ss", c.Separator);
        // Whole days are exact in a double, so plain equality is enough. Day 0 is 30 December
        // 1899.
        EXPECT_EQ(StrToDate(c.Text), c.Days) << c.Format << " " << c.Text;
    }
    Pin("yyyy/mm/dd", "h:mm:ss");
    int year = 0, month = 0, day = 0;
    DecodeDate(StrToDate("3/5"), year, month, day);  // month and day of this year
    EXPECT_EQ(month * 100 + day, 305);
    int thisYear = 0;
    DecodeDate(Date(), thisYear, month, day);
    EXPECT_EQ(year, thisYear);
}

TEST_F(DateTextInFormats, RefusesWhatIsNoDate) {
    // The texts fail for different reasons: missing parts, a day or month that does not exist, the
    // wrong separator, a time after the date, a part that is no number, and one part too many.
    for (const char* text : {"", "2024", "2024/02/30", "2024/13/01", "2024-02-01", "2024/02/01 10:00", "x/1/2", "1/2/3/4"}) {
        TDateTime date = 7;
        EXPECT_FALSE(TryStrToDate(text, date)) << text;
        EXPECT_THROW(StrToDate(text), EConvertError) << text;
    }
}

TEST_F(DateTextInFormats, ReadsTimes) {
    struct Case {
        const char* Text;
        int Milliseconds;
    };
    const Case cases[] = {
        {"10", 36000000},        {"10:20", 37200000},   {"10:20:30", 37230000}, {" 0:00:01.5 ", 1005},
        {"3:00 PM", 54000000},   {"12:00 am", 0},       {"12:30 PM", 45000000},
    };
    // The digits after the point are read as a number of milliseconds, so "1.5" is 1 second and 5
    // milliseconds, or 1005. The tolerance absorbs rounding in the fraction of a day.
    for (const Case& c : cases) EXPECT_NEAR(StrToTime(c.Text) * kMSecsPerDay, c.Milliseconds, 0.01) << c.Text;
    // With AM or PM the hour must lie between 1 and 12, which rules out both 13 PM and 0 AM; a
    // colon must be followed by a number.
    for (const char* text : {"", "24:00", "1:60", "1:2:3:4", "13:00 PM", "0:00 AM", "noon", "1:"}) {
        TDateTime time = 0;
        EXPECT_FALSE(TryStrToTime(text, time)) << text;
        EXPECT_THROW(StrToTime(text), EConvertError) << text;
    }
}

}  // namespace
