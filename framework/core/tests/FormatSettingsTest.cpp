/*
 * Checks that the number, money, date and time conversions follow the global format variables,
 * when writing and when reading back, and that GetFormatSettings fills those variables from the
 * locale. Each test creates a PinnedFormats before it overwrites the variables it is about.
 */
#include <gtest/gtest.h>

#include "framework/core/Conversions.h"
#include "framework/core/ConvertError.h"
#include "framework/core/DateText.h"
#include "framework/core/FloatText.h"
#include "framework/core/Format.h"
#include "framework/core/FormatSettings.h"
#include "framework/core/tests/PinnedFormats.h"

namespace {

constexpr int LOCALE_SDECIMAL = 0x0E, LOCALE_SDATE = 0x1D, LOCALE_SABBREVLANGNAME = 0x03;

// In a time, the figure after the separator counts milliseconds: "1:02:03,5" is 5 ms past the
// third second, not half a second.
TEST(FormatSettings, ACommaDecimalSeparatorIsWrittenAndRead) {
    PinnedFormats pinned;
    DecimalSeparator = ',';
    ThousandSeparator = '.';
    EXPECT_EQ(FloatToStr(1.5), "1,5");
    EXPECT_EQ(Format("%.2f|%n", {2.25, 1234.5}), "2,25|1.234,50");
    EXPECT_DOUBLE_EQ(StrToFloat("2,25"), 2.25);
    // The point is the thousand separator here, yet StrToFloat does not skip it but refuses the
    // text.
    EXPECT_THROW(StrToFloat("2.25"), EConvertError);
    // Seconds and milliseconds of a time are parted by the decimal separator.
    EXPECT_DOUBLE_EQ(StrToTime("1:02:03,5"), EncodeTime(1, 2, 3, 5));
}

TEST(FormatSettings, MoneyFollowsTheCurrencyOrders) {
    PinnedFormats pinned;
    CurrencyString = "EUR";
    CurrencyDecimals = 2;
    // The sign of the value picks which of the two orders counts, so Negative has no effect in the
    // rows with a positive value.
    const struct {
        int Positive, Negative;
        double Value;
        const char* Text;
    } cases[] = {
        {0, 1, 1234.5, "EUR1,234.50"}, {1, 1, 1.0, "1.00EUR"},     {2, 1, 1.0, "EUR 1.00"},
        {3, 1, 1.0, "1.00 EUR"},       {0, 0, -1.0, "(EUR1.00)"},  {0, 1, -1.0, "-EUR1.00"},
        {0, 5, -1.0, "-1.00EUR"},      {0, 8, -1.0, "-1.00 EUR"},  {0, 15, -1.0, "(1.00 EUR)"},
    };
    for (const auto& c : cases) {
        CurrencyFormat = static_cast<std::uint8_t>(c.Positive);
        NegCurrFormat = static_cast<std::uint8_t>(c.Negative);
        EXPECT_EQ(Format("%m", {c.Value}), c.Text) << c.Positive << "/" << c.Negative;
    }
}

TEST(FormatSettings, DatesAndTimesFollowTheFormatVariables) {
    PinnedFormats pinned;
    const TDateTime moment = EncodeDate(2026, 3, 7) + EncodeTime(14, 5, 9, 0);
    EXPECT_EQ(DateTimeToStr(moment), "2026/03/07 14:05:09");
    // An unquoted '/' or ':' in a format stands for DateSeparator or TimeSeparator; a quoted one,
    // as in the FormatDateTime call below, is written as it is.
    DateSeparator = '-';
    TimeSeparator = '.';
    ShortDateFormat = "dd/mm/yyyy";
    // The ampm part turns hh into a twelve-hour clock, so 14 is written as 02.
    LongTimeFormat = "hh:nn:ss ampm";
    TimePMString = "PM";
    EXPECT_EQ(DateToStr(moment), "07-03-2026");
    EXPECT_EQ(TimeToStr(moment), "02.05.09 PM");
    EXPECT_EQ(FormatDateTime("'/' yyyy/mm", moment), "/ 2026-03");
    // The reader takes the order of the fields from ShortDateFormat, so 7-3 is the 7th of March.
    EXPECT_DOUBLE_EQ(StrToDate("7-3-2026"), EncodeDate(2026, 3, 7));
    EXPECT_DOUBLE_EQ(StrToTime("2.05 PM"), EncodeTime(14, 5, 0, 0));
}

TEST(FormatSettings, GetFormatSettingsReadsTheUsersLocale) {
    PinnedFormats pinned;
    // Neither placeholder is a likely separator, so a GetFormatSettings that left the variables
    // alone would show up.
    DateSeparator = '?';
    DecimalSeparator = '?';
    GetFormatSettings();
    EXPECT_EQ(DateSeparator, GetLocaleChar(0x0400, LOCALE_SDATE, '/'));
    EXPECT_EQ(DecimalSeparator, GetLocaleChar(0x0400, LOCALE_SDECIMAL, '.'));
    EXPECT_NE(ShortDateFormat.find_first_of("yY"), std::string::npos);
    EXPECT_FALSE(LongTimeFormat.empty());
    // The Japanese locale is the program's own: it is there on every platform.
    EXPECT_EQ(GetLocaleStr(0x0411, LOCALE_SABBREVLANGNAME, "?"), "JPN");
    EXPECT_EQ(GetLocaleStr(0x0411, 0x7FFF, "none"), "none");
    EXPECT_GE(Win32MajorVersion, 1);
}

}  // namespace
