// The global functions of vezAderAzarir scripts: parseInt, parseFloat, isNaN, alert and NaN.
#include "framework/core/Conversions.h"
#include "script/lib/javascript/tests/LibraryPrograms.h"

namespace {

using VezAderAzarirGlobals = LibraryPrograms;

// The longest decimal number at the start of the text is read first, exponent included, and only
// then cut toward zero: "2.5e3x" reads as 2.5e3 and gives 2500, "-3.9" gives -3, and "1e" gives 1
// because its exponent has no digits.
TEST_F(VezAderAzarirGlobals, ParseIntReadsThroughADecimalNumber) {
    Expect({
        {"print parseInt(\"42abc\"), parseInt(\"-3.9\"), parseInt(\"  17\"), parseInt(\"2.5e3x\"), parseInt(\"1e\");",
         "42\n-3\n17\n2500\n1\n"},
        // No number at the start, the text NaN, and a radix, which is ignored.
        {"print isNaN(parseInt(\"abc\")), isNaN(parseInt(\"NaN\")), isNaN(parseInt(\"ff\", 16)), isNaN(parseInt(\"\"));",
         "true\ntrue\ntrue\ntrue\n"},
        {"print parseInt(7.99), isNaN(parseInt(true));", "7\ntrue\n"},
        {"print parseInt() == null, parseFloat() == null, isNaN() == null;", "true\ntrue\ntrue\n"},
    });
}

TEST_F(VezAderAzarirGlobals, ParseIntFailsBeyondThirtyTwoBits) {
    const std::string printed = Run("print parseInt(\"2147483647\");\nprint parseInt(\"3000000000\");");
    EXPECT_EQ(printed.substr(0, 11), "2147483647\n");
    EXPECT_NE(printed.find("error@2: "), std::string::npos) << printed;
    EXPECT_NE(printed.find("not a valid integer value"), std::string::npos) << printed;
}

TEST_F(VezAderAzarirGlobals, ParseFloatReadsTheWholeText) {
    Expect({
        {"print parseFloat(\"2.5\"), parseFloat(\" -1e2 \"), isNaN(parseFloat(\"NaN\"));", "2.5\n-100\ntrue\n"},
    });
    // Spaces around the number are accepted, but unlike with parseInt a trailing "x" raises an
    // error instead of being dropped.
    const std::string printed = Run("print parseFloat(\"2.5x\");");
    EXPECT_NE(printed.find("error@1: "), std::string::npos) << printed;
    EXPECT_NE(printed.find("not a valid floating point value"), std::string::npos) << printed;
}

TEST_F(VezAderAzarirGlobals, ParseFloatTakesTheLocalesSeparator) {
    const char saved = DecimalSeparator;
    DecimalSeparator = ',';
    const std::string printed = Run("print parseFloat(\"2,5\") * 2;");
    // DecimalSeparator is shared by the whole process, so it is put back before the check and a
    // failed expectation cannot leave the comma to later tests.
    DecimalSeparator = saved;
    EXPECT_EQ(printed, "5\n");
}

TEST_F(VezAderAzarirGlobals, IsNaNComparesWithTheSentinel) {
    Expect({
        {"print isNaN(\"abc\"), isNaN(\"12\"), isNaN(NaN), isNaN(1, 2), isNaN(new Object());",
         "true\nfalse\ntrue\nfalse\ntrue\n"},
    });
}

TEST_F(VezAderAzarirGlobals, AlertShowsOneWarningBox) {
    EXPECT_EQ(Run("alert(\"hi\"); alert(1.5); print \"after\";"), "after\n");
    // One entry for each alert, in call order; the number 1.5 arrives as text.
    EXPECT_EQ(Unit.Shown, (std::vector<std::string>{"ZOVOrovuz|hi", "ZOVOrovuz|1.5"}));
}

TEST_F(VezAderAzarirGlobals, FixedArgumentCountsAreChecked) {
    Expect({
        {"alert(1, 2);", "error@1: Too many parameters\n"},
        {"eval();", "error@1: Not enough parameters\n"},
        {"eval(\"1\", \"2\");", "error@1: Too many parameters\n"},
    });
    // The argument count is checked before the routine runs, so the rejected alert(1, 2) has shown
    // no box.
    EXPECT_TRUE(Unit.Shown.empty());
}

}  // namespace
