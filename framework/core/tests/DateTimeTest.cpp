/*
 * Checks dates held as a double, where the whole part counts days from 1899-12-30 and the fraction
 * is the time of day. The cases go from encoding and decoding dates and times, through time stamps
 * that hold day and milliseconds apart, to formatted text and the live clock. Negative values come
 * up repeatedly, because there the fraction does not run the way plain arithmetic suggests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/ConvertError.h"
#include "framework/core/DateTime.h"

namespace {

TEST(DateTime, DatesAsDayNumbers) {
    const struct {
        int Year, Month, Day;
        double Value;
        // Monday is 2 and Saturday is 7: day 0 was a Saturday and 1900-01-01 a Monday.
        int DayOfWeek;
    } cases[] = {
        {1899, 12, 30, 0, 7},        {1900, 1, 1, 2, 2},      {1970, 1, 1, 25569, 5},
        {2000, 2, 29, 36585, 3},     {2026, 12, 12, 46368, 7}, {1, 1, 1, -693593, 2},
        {9999, 12, 31, 2958465, 6},  {1899, 12, 29, -1, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeDate(c.Year, c.Month, c.Day), c.Value) << c.Year << "-" << c.Month << "-" << c.Day;
        int y, m, d;
        // A time of day must not change the date. Below zero the fraction is taken away, so -1.75
        // is still 1899-12-29, the day of -1.
        DecodeDate(c.Value < 0 ? c.Value - 0.75 : c.Value + 0.75, y, m, d);
        EXPECT_EQ(y * 10000 + m * 100 + d, c.Year * 10000 + c.Month * 100 + c.Day) << c.Value;
        EXPECT_EQ(DayOfWeek(c.Value), c.DayOfWeek) << c.Value;
    }
    for (const auto& bad : {std::array{2001, 2, 29}, std::array{2000, 13, 1}, std::array{0, 1, 1}, std::array{2000, 4, 31}})
        EXPECT_THROW(EncodeDate(bad[0], bad[1], bad[2]), EConvertError);
}

TEST(DateTime, TimesOfDay) {
    EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    int h, n, s, ms;
    DecodeTime(EncodeTime(23, 59, 58, 999), h, n, s, ms);
    // Packs the four parts into one number, so a millisecond lost to rounding in any of them shows
    // up.
    EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + ms, 235958999);
    // Before day 0 the fraction still counts forward from midnight.
    DecodeTime(-1.25, h, n, s, ms);
    EXPECT_EQ(h, 6);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
}

TEST(DateTime, TimeStamps) {
    // The stamp counts 0001-01-01 as day 1, so its date is the day number plus 693594: 25569
    // becomes 719163.
    const TTimeStamp noon = DateTimeToTimeStamp(25569.5);
    EXPECT_EQ(noon.Date, 719163);
    EXPECT_EQ(noon.Time, 43200000);
    EXPECT_DOUBLE_EQ(TimeStampToDateTime(noon), 25569.5);
    // The whole part -1 gives the day and the size of the fraction the time: 0.25 of 86400000 ms
    // is 21600000.
    const TTimeStamp before = DateTimeToTimeStamp(-1.25);
    EXPECT_EQ(before.Date, kDateDelta - 1);
    EXPECT_EQ(before.Time, 21600000);
    EXPECT_DOUBLE_EQ(TimeStampToDateTime(before), -1.25);
    EXPECT_THROW(TimeStampToDateTime(TTimeStamp{-1, 5}), EConvertError);
    // Date 0 would fall before 0001-01-01, the first day that can be encoded.
    EXPECT_THROW(TimeStampToDateTime(TTimeStamp{0, 0}), EConvertError);
}

TEST(DateTime, Formatting) {
    const TDateTime moment = EncodeDate(2026, 3, 7) + EncodeTime(14, 5, 9, 42);
    const struct {
        const char* Format;
        // Japanese text is in Shift-JIS bytes. Literals are split where the next character is a
        // hex digit and would otherwise join the escape.
        const char* Text;
    } cases[] = {
        {"hh:nn:ss  yyyy/mm/dd", "14:05:09  2026/03/07"},
        {"h:m:s d/m/yy", "14:5:9 7/3/26"},
        {"hh:mm", "14:05"},  // m after h is minutes
        {"z zzz", "42 042"},
        {"c", "2026/03/07 14:05:09"},
        {"ddddd", "2026/03/07"},
        {"dddddd", "2026\x94\x4e" "3\x8c\x8e" "7\x93\xfa"},           // 2026年3月7日
        {"ddd dddd", "\x93\x79 \x93\x79\x97\x6a\x93\xfa"},             // 土 土曜日
        {"mmmm", "3\x8c\x8e"},                                         // 3月
        {"h am/pm", "2 pm"},
        {"h A/P", "2 P"},
        {"ampm h", "\x8c\xdf\x8c\xe3 2"},                              // 午後 2
        {"'yyyy' \"dd\" yyyy", "yyyy dd 2026"},
        {"t|tt", "14:05|14:05:09"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.Format, moment), c.Text) << c.Format;
    // "c" leaves out a time of midnight (milliseconds do not count) and stands for an empty format.
    EXPECT_EQ(FormatDateTime("c", EncodeDate(2026, 3, 7) + EncodeTime(0, 0, 0, 500)), "2026/03/07");
    EXPECT_EQ(FormatDateTime("", EncodeDate(2026, 3, 7) + 0.5), "2026/03/07 12:00:00");
}

TEST(DateTime, ClockAgreesWithItself) {
    const TDateTime now = Now();
    EXPECT_GT(now, EncodeDate(2020, 1, 1));
    // The clock is read again after Now, so the sum may differ by up to an hour.
    EXPECT_NEAR(Date() + Time(), now, 1.0 / 24);
    EXPECT_EQ(Date(), std::floor(Date()));
}

}  // namespace
