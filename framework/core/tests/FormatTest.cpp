/*
 * Checks the Format routine with its typed arguments, its variants that write into caller buffers,
 * and the conversions between numbers and text. Specifiers that do not fit and unreadable text
 * must raise EConvertError, unless a default is passed in. No PinnedFormats is used here, so the
 * expected separators and money layout are those in force when the tests run, and a test that
 * changes one has to restore it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "framework/core/Conversions.h"
#include "framework/core/ConvertError.h"
#include "framework/core/Format.h"
#include "framework/core/NullTerminated.h"

namespace {

// Args does not own its elements. They live as long as the table that is initialised in place with
// them, so a FormatCase copied out of its table must not outlive it.
struct FormatCase {
    const char* Format;
    std::initializer_list<TVarRec> Args;
    const char* Expected;
};

// An explicit index also moves the running position: in "%1:s %0:s %s" the last specifier follows
// index 0 and takes argument 1, giving "b a b". A star uses up an argument of its own, and a
// negative width taken that way counts as no width.
TEST(Format, WritesEachSpecifier) {
    // Precision depends on the letter: minimum digits for d and x, a byte limit for s, decimals
    // for f and significant digits for e, so "%.3e" writes -12345 as -1.23E+004. The argument's
    // own size sets the hexadecimal width of -1: eight digits for 32 bits, sixteen for 64. 1.005
    // gives 1.00 because the nearest double lies just below it.
    const FormatCase cases[] = {
        {"%d", {42}, "42"},
        {"%d", {-42}, "-42"},
        {"%.5d", {-42}, "-00042"},
        {"[%5d]", {42}, "[   42]"},
        {"[%-5d]", {42}, "[42   ]"},
        {"%d", {std::int64_t(-9000000000)}, "-9000000000"},
        {"%u", {-1}, "4294967295"},
        {"%x", {255}, "FF"},
        {"%.4x", {255}, "00FF"},
        {"%x", {-1}, "FFFFFFFF"},
        {"%x", {std::int64_t(-1)}, "FFFFFFFFFFFFFFFF"},
        {"%s and %s", {"one", std::string("two")}, "one and two"},
        {"%.2s", {"abc"}, "ab"},
        // "表示": precision 3 must not split the second character.
        {"%.3s", {"\x95\x5c\x8e\xa6"}, "\x95\x5c"},
        {"%s", {'c'}, "c"},
        {"%f", {1.005}, "1.00"},
        {"%.3f", {-2.5}, "-2.500"},
        {"%.0f", {2.5}, "2"},
        {"%e", {1.5}, "1.50000000000000E+000"},
        {"%.3e", {-12345.0}, "-1.23E+004"},
        {"%g", {0.5}, "0.5"},
        {"%g", {1e20}, "1E020"},
        {"%n", {1234567.891}, "1,234,567.89"},
        {"%m", {-1234.0}, "-\\1,234"},
        {"%p", {reinterpret_cast<const void*>(std::uintptr_t(0xABC))}, "0000000000000ABC"},
        {"%1:s %0:s %s", {"a", "b"}, "b a b"},
        {"%*d|%-*d|", {4, 7, 3, 8}, "   7|8  |"},
        {"%*d", {-5, 7}, "7"},
        {"%.*f", {1, 3.14159}, "3.1"},
        {"100%%", {}, "100%"},
        {"%D %S", {1, "x"}, "1 x"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(Format(c.Format, c.Args), c.Expected) << c.Format;
}

TEST(Format, TakesArgumentsGatheredAtRunTime) {
    std::vector<TVarRec> args;
    args.emplace_back(std::int64_t(7));
    args.emplace_back("x");
    EXPECT_EQ(Format("%d%s", args), "7x");
}

TEST(Format, RejectsSpecifiersThatDoNotFitTheArguments) {
    // Integers are not converted for %f, and indexes count from 0, so "%2:d" is past the end of
    // two arguments. Huge widths and precisions raise an error instead of building a huge text.
    // Expected is not read here.
    const FormatCase cases[] = {
        {"%d", {"text"}, ""}, {"%s", {1}, ""},   {"%f", {1}, ""},     {"%d", {}, ""},
        {"%p", {1}, ""},      {"%q", {1}, ""},   {"abc %", {1}, ""},  {"%2:d", {1, 2}, ""},
        {"%*d", {2000000000, 1}, ""}, {"%.9999999d", {1}, ""}, {"%*d", {"x", 1}, ""},
    };
    for (const FormatCase& c : cases) EXPECT_THROW(Format(c.Format, c.Args), EConvertError) << c.Format;
}

TEST(Format, IntoBuffersStaysWithinTheirLengths) {
    const std::vector<TVarRec> args{TVarRec(42), TVarRec("xyz")};
    char buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    EXPECT_STREQ(StrFmt(buffer, "%d|%s", args), "42|xyz");
    std::fill(std::begin(buffer), std::end(buffer), '#');
    // The limit leaves out the null: four characters fill buffer[0] to buffer[3], the null goes to
    // buffer[4], and buffer[5] must still hold its filler.
    EXPECT_STREQ(StrLFmt(buffer, 4, "%d|%s", args), "42|x");
    EXPECT_EQ(buffer[5], '#');
    // The format needs no null: only its first three bytes count.
    std::fill(std::begin(buffer), std::end(buffer), '#');
    // FormatBuf returns the number of characters and adds no null, so the '#' after "42|"
    // survives.
    EXPECT_EQ(FormatBuf(buffer, 16, "%d|%s", 3, args), 3u);
    EXPECT_EQ(std::string(buffer, 4), "42|#");
    // Only "42" fits. The '|' checked next is left from the call before, which shows that nothing
    // was written beyond the limit.
    EXPECT_EQ(FormatBuf(buffer, 2, "%d|%s", 5, args), 2u);
    EXPECT_EQ(std::string(buffer, 3), "42|");
}

TEST(Conversions, IntegersFromText) {
    // Hexadecimal text may use all 32 bits and wraps, so $FFFFFFFF is -1, while decimal 2147483648
    // is out of range. Blanks are accepted in front but not behind.
    struct Case {
        const char* Text;
        bool Valid;
        std::int32_t Value;
    } cases[] = {
        {"0", true, 0},           {"  -17", true, -17},         {"+5", true, 5},
        {"$FF", true, 255},       {"0x1f", true, 31},           {"$FFFFFFFF", true, -1},
        {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN}, {"2147483648", false, 0},
        {"", false, 0},           {"12a", false, 0},            {"1 ", false, 0},
        {"-", false, 0},          {"$", false, 0},              {"1.5", false, 0},
    };
    for (const Case& c : cases) {
        // The default 99 is not among the valid values of the table, so a fallback cannot pass for
        // a parsed number.
        EXPECT_EQ(StrToIntDef(c.Text, 99), c.Valid ? c.Value : 99) << c.Text;
        if (c.Valid) EXPECT_EQ(StrToInt(c.Text), c.Value) << c.Text;
        else EXPECT_THROW(StrToInt(c.Text), EConvertError) << c.Text;
    }
    EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
    EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
}

TEST(Conversions, IntegersToText) {
    EXPECT_EQ(IntToStr(-123), "-123");
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
    // The second argument is a minimum: a negative 32-bit number keeps its eight digits although
    // two were asked for. The casts choose between the 32-bit and 64-bit overloads.
    EXPECT_EQ(IntToHex(std::int32_t(-2), 2), "FFFFFFFE");
    EXPECT_EQ(IntToHex(std::int32_t(10), 4), "000A");
    EXPECT_EQ(IntToHex(std::int64_t(0x1234), 1), "1234");
}

TEST(Conversions, FloatsAsTextWithTheDecimalSeparator) {
    // Fifteen significant digits are written, which hides the binary error in 0.1 + 0.2. Fifteen
    // integer digits still appear in full; 1e15 and 0.00001 switch to an exponent.
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {0, "0"},          {1, "1"},           {-2.5, "-2.5"},         {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},    {1.5e20, "1.5E20"}, {0.0001, "0.0001"},     {0.00001, "1E-5"},
        {-1.25e-7, "-1.25E-7"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.Value), c.Text) << c.Text;

    // A failed EXPECT lets the test run on to the restoring line. An ASSERT in between would leave
    // early and pass the comma on to later tests.
    const char saved = DecimalSeparator;
    DecimalSeparator = ',';
    EXPECT_EQ(FloatToStr(2.5), "2,5");
    EXPECT_DOUBLE_EQ(StrToFloat("2,5"), 2.5);
    EXPECT_THROW(StrToFloat("2.5"), EConvertError);
    DecimalSeparator = saved;
}

TEST(Conversions, FloatsFromText) {
    EXPECT_DOUBLE_EQ(StrToFloat(" -1.5e3 "), -1500);
    EXPECT_DOUBLE_EQ(StrToFloat(".5"), 0.5);
    EXPECT_DOUBLE_EQ(StrToFloat("7."), 7);
    // An overflowing exponent is an error rather than infinity, and forms that the C library's
    // strtod accepts, such as "0x10" and "nan", are refused.
    for (const char* bad : {"", "e5", "1e", "1.5x", "--1", "1e400", "0x10", "nan"})
        EXPECT_THROW(StrToFloat(bad), EConvertError) << bad;
}

}  // namespace
