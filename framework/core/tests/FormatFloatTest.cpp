/*
 * Turns doubles into text by picture strings, into caller buffers and into records of decimal
 * digits, reads text back, and compares the results with fixed expectations. The expected texts
 * depend on the global separators, so each test first creates a PinnedFormats; the first test then
 * reassigns two of those globals and does not put them back itself. Nearly all picture and digit
 * cases are table rows, so a new case is a new row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/core/FormatFloat.h"
#include "framework/core/tests/PinnedFormats.h"

namespace {

TEST(FormatFloat, PicturesOfDigitsSeparatorsSectionsAndExponents) {
    PinnedFormats pinned;
    // Semicolons split a picture into sections for positive, negative and zero values. "0;(0)"
    // writes -5 as (5) without a minus, while an empty negative section, as in "0.0;;'zero'",
    // falls back to the first one and keeps the sign. In "##0.0E+0" the three integer places set
    // the exponent: 12345 is 123.45E+2 and rounds to 123.5E+2.
    const struct {
        const char* Format;
        double Value;
        const char* Text;
    } cases[] = {
        {"0.00", 1234.567, "1234.57"},
        {"0.00", 2.125, "2.13"},  // an exact tie rounds away from zero
        {"0", 0.5, "1"},
        {"0.0", 9.96, "10.0"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0", 999.0, "999"},
        {"#,##0", -1234.0, "-1,234"},
        {"0.##", 1.5, "1.5"},
        {"0.##", 1.0, "1"},
        {"000", 7.0, "007"},
        {"#", 0.0, ""},
        {"0", 0.4, "0"},
        {".00", 12.5, "12.50"},
        {"0.00E+00", 12345.0, "1.23E+04"},
        {"0.0e-0", 0.00012, "1.2e-4"},
        {"##0.0E+0", 12345.0, "123.5E+2"},
        {"'$'#,##0.00", 5.0, "$5.00"},
        {"\"x\"0", 3.0, "x3"},
        {"0;(0)", -5.0, "(5)"},
        {"0;(0);'zero'", 0.0, "zero"},
        {"0.0;;'zero'", -2.5, "-2.5"},
        {"0.0", -0.01, "0.0"},  // no sign on a value written as zero
        {"", 2.5, "2.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.Format, c.Value), c.Text) << c.Format << " " << c.Value;
    // The picture keeps '.' and ',' as its own symbols whatever these variables hold; only the
    // written text changes.
    DecimalSeparator = ',';
    ThousandSeparator = '.';
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
    EXPECT_EQ(FormatCurr("0.0000", 1.23456), "1,2346");
}

TEST(FormatFloat, BuffersDecimalsAndTextToFloat) {
    PinnedFormats pinned;
    char buffer[64];
    // The returned length delimits the text, so the comparison does not rely on a terminating
    // null.
    const int length = FloatToText(buffer, 1234.5, TFloatValue::fvExtended, FloatFormat::Number, 15, 1);
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(length)), "1,234.5");
    const int formatted = FloatToTextFmt(buffer, -1.5, TFloatValue::fvExtended, "0.00");
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(formatted)), "-1.50");

    double value = 7;
    EXPECT_TRUE(TextToFloat(" 2.5 ", value, TFloatValue::fvExtended));
    EXPECT_EQ(value, 2.5);
    // Currency keeps four decimals, so 1.23456 is stored as 1.2346. The two failing calls below
    // must leave that value untouched.
    EXPECT_TRUE(TextToFloat("1.23456", value, TFloatValue::fvCurrency));
    EXPECT_EQ(value, 1.2346);
    EXPECT_FALSE(TextToFloat("x", value, TFloatValue::fvExtended));
    EXPECT_FALSE(TextToFloat("1e300", value, TFloatValue::fvCurrency));
    EXPECT_EQ(value, 1.2346);

    // The value equals 0.Digits times ten to the Exponent: 123.456 is 0.123456 with exponent 3,
    // and -0.00125 cut to two digits is 0.13 with exponent -2. Zero and infinity have no digits;
    // infinity is told by its exponent.
    const struct {
        double Value;
        TFloatValue Type;
        int Precision, Decimals;
        int Exponent;
        bool Negative;
        const char* Digits;
    } decimals[] = {
        {123.456, TFloatValue::fvExtended, 15, 0, 3, false, "123456"},
        {-0.00125, TFloatValue::fvExtended, 2, 0, -2, true, "13"},
        {0.0, TFloatValue::fvExtended, 15, 0, 0, false, ""},
        {12.3456, TFloatValue::fvCurrency, 19, 2, 2, false, "1235"},
        {std::numeric_limits<double>::infinity(), TFloatValue::fvExtended, 15, 0, 0x7FFF, false, ""},
    };
    for (const auto& d : decimals) {
        TFloatRec rec;
        FloatToDecimal(rec, d.Value, d.Type, d.Precision, d.Decimals);
        EXPECT_EQ(rec.Exponent, d.Exponent) << d.Value;
        EXPECT_EQ(rec.Negative, d.Negative) << d.Value;
        EXPECT_STREQ(rec.Digits, d.Digits) << d.Value;
    }
    TFloatRec nan;
    FloatToDecimal(nan, std::nan(""), TFloatValue::fvExtended, 15, 0);
    // The cast compares the 16-bit pattern, so a signed field that reads as -32768 matches as
    // well.
    EXPECT_EQ(static_cast<std::uint16_t>(nan.Exponent), 0x8000);
}

}  // namespace
