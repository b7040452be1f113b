// Numbers written into and read back from the expression text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "textlib/calculator/CalcNumbers.h"
#include "framework/core/Conversions.h"
#include "framework/core/MathErrors.h"

namespace {

TEST(CalcFloatToStr, WritesFifteenSignificantDigitsInTheShorterForm) {
    const struct {
        double Value;
        const char* Text;
    } kCases[] = {
        {0, "0"},
        {-0.0, "0"},
        {7, "7"},
        {-2.5, "-2.5"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1.5E-7"},
        {-1e-6, "-1E-6"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {123456789012345678.0, "1.23456789012346E17"},
        {9999999999999999.0, "1E16"},
        {1e300, "1E300"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {3.141592653589793, "3.14159265358979"},
    };
    for (const auto& c : kCases) EXPECT_EQ(CalcFloatToStr(c.Value), c.Text) << c.Value;
}

TEST(CalcFloatToStr, KeepsThePointWhateverTheUserDecimalSeparator) {
    const char saved = DecimalSeparator;
    DecimalSeparator = ',';
    const std::string text = CalcFloatToStr(-2.5e-7);
    const std::string plain = CalcFloatToStr(1234.5);
    // The separator is a global, so it is put back before the checks and later tests see the
    // original value.
    DecimalSeparator = saved;
    EXPECT_EQ(text, "-2.5E-7");
    EXPECT_EQ(plain, "1234.5");
}

// Hexadecimal is read as a signed 32-bit number: $7FFFFFFF is the largest value, $80000000 wraps
// to -2147483648 and $FFFFFFFE is -2.
TEST(ParseCalcValue, ReadsDecimalAndSignExtendedHexadecimal) {
    const struct {
        const char* Text;
        double Value;
    } kCases[] = {
        {"17", 17},       {"-2.5", -2.5},         {"+4", 4},        {".5", 0.5},       {"5.", 5},
        {"1E-6", 1e-6},   {"1.5e+3", 1500},       {"1E-400", 0},     {"$10", 16},
        {"$ff", 255},     {"$7FFFFFFF", 2147483647}, {"$80000000", -2147483648.0}, {"$FFFFFFFE", -2},
        {"$FFFFFFFF", -1}, {"$0000000010", 16}, {" 3 ", 3},
    };
    for (const auto& c : kCases) {
        // No case expects 99, so a parser that returned true without storing a value would be
        // noticed, even for 1E-400, which reads as 0.
        double value = 99;
        EXPECT_TRUE(ParseCalcValue(c.Text, value)) << c.Text;
        EXPECT_EQ(value, c.Value) << c.Text;
    }
    double value = 0;
    // A well-formed number that is too large raises an error instead of returning false, unlike
    // one that is too small.
    EXPECT_THROW(ParseCalcValue("1E400000", value), EOverflow);
    EXPECT_THROW(ParseCalcValue("2e308", value), EOverflow);
}

// Leading zeros do not count towards the 32-bit limit, but $100000000 needs 33 bits and is
// refused. Blanks are accepted around a decimal number, yet not in front of the dollar sign.
TEST(ParseCalcValue, RefusesWhatIsNoNumber) {
    for (const char* text : {"", "$", "$1.5", "$100000000", "$-1", "-$1", "x", "1E", "1E-", "1.2.3", ".", "1 2",
                             "--2", "0x10", "inf", "nan", " $1"}) {
        double value = 0;
        EXPECT_FALSE(ParseCalcValue(text, value)) << text;
    }
}

TEST(CalcFloatToStr, WrittenValuesReadBackToTheSameFifteenDigits) {
    for (double value : {1e-6, -1.5e-300, 1.23456789012345e17, 6.02214076e23, 1.0 / 7, -123.456, 1e308}) {
        double back = 0;
        ASSERT_TRUE(ParseCalcValue(CalcFloatToStr(value), back)) << value;
        // Fifteen digits do not identify every double, 1/7 for example, so the texts must match
        // exactly while the values need to agree only within a relative 1e-14.
        EXPECT_EQ(CalcFloatToStr(back), CalcFloatToStr(value));
        EXPECT_NEAR(back, value, std::fabs(value) * 1e-14);
    }
}

TEST(TextToInt, ReadsWholeNumbersThatFitIn32Bits) {
    std::int32_t value = 0;
    EXPECT_TRUE(TextToInt("2147483647", value));
    EXPECT_EQ(value, 2147483647);
    EXPECT_TRUE(TextToInt("-2147483648", value));
    EXPECT_EQ(value, INT32_MIN);
    EXPECT_TRUE(TextToInt("$10", value));
    EXPECT_EQ(value, 16);
    for (const char* text : {"2147483648", "1.5", "1E3", "", "-", "abc"}) EXPECT_FALSE(TextToInt(text, value)) << text;
    // Text that cannot be read yields the given default.
    EXPECT_EQ(StrToIntDef("x", 7), 7);
}

}  // namespace
