// Dates and times read and written in the user's formats.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/ConvertError.h"
#include "framework/core/DateText.h"

namespace {

class DateText : public ::testing::Test {
protected:
    DateText() { Pin("yyyy/mm/dd", "h:mm:ss"); }
    ~DateText() override { Pin("yyyy/mm/dd", "h:mm:ss"); }
    static void Pin(const char* date, const char* time) {
        ShortDateFormat = date;
        LongTimeFormat = time;
    }
};

TEST_F(DateText, WritesInTheFormats) {
    EXPECT_EQ(DateToStr(45351.75), "2024/02/29");
    EXPECT_EQ(TimeToStr(45351.75), "18:00:00");
    EXPECT_EQ(DateTimeToStr(45351.75), "2024/02/29 18:00:00");
    EXPECT_EQ(DateTimeToStr(45351), "2024/02/29");
    Pin("d/m/yy", "hh:mm:ss AMPM");
    EXPECT_EQ(DateTimeToStr(45351.75), "29/2/24 06:00:00 \x8c\xdf\x8c\xe3");
}

TEST_F(DateText, ReadsDatesInTheOrderOfTheFormat) {
    struct Case {
        const char* Format;
        const char* Text;
        double Days;
    };
    const Case cases[] = {
        {"yyyy/mm/dd", "2024/02/29", 45351}, {"yyyy/mm/dd", " 2024/2/29 ", 45351}, {"yyyy/mm/dd", "1899/12/30", 0},
        {"dd.mm.yyyy", "29.02.2024", 45351}, {"m/d/yyyy", "2/29/2024", 45351},   {"yyyy-mm-dd", "2000-01-01", 36526},
        {"dd.mm.yy", "29.02.24", 45351},
    };
    for (const Case& c : cases) {
        Pin(c.Format, "h:mm:ss");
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

TEST_F(DateText, RefusesWhatIsNoDate) {
    for (const char* text : {"", "2024", "2024/02/30", "2024/13/01", "2024-02-01", "2024/02/01 10:00", "x/1/2", "1/2/3/4"}) {
        TDateTime date = 7;
        EXPECT_FALSE(TryStrToDate(text, date)) << text;
        EXPECT_THROW(StrToDate(text), EConvertError) << text;
    }
}

TEST_F(DateText, ReadsTimes) {
    struct Case {
        const char* Text;
        int Milliseconds;
    };
    const Case cases[] = {
        {"10", 36000000},        {"10:20", 37200000},   {"10:20:30", 37230000}, {" 0:00:01.5 ", 1005},
        {"3:00 PM", 54000000},   {"12:00 am", 0},       {"12:30 PM", 45000000},
    };
    for (const Case& c : cases) EXPECT_NEAR(StrToTime(c.Text) * kMSecsPerDay, c.Milliseconds, 0.01) << c.Text;
    for (const char* text : {"", "24:00", "1:60", "1:2:3:4", "13:00 PM", "0:00 AM", "noon", "1:"}) {
        TDateTime time = 0;
        EXPECT_FALSE(TryStrToTime(text, time)) << text;
        EXPECT_THROW(StrToTime(text), EConvertError) << text;
    }
}

}  // namespace
