// The mathematics of the dezA run-time library: its constants, its results, the conversion of
// its arguments to reals and its failures.
#include <gtest/gtest.h>

#include "framework/core/Conversions.h"
#include "script/lib/languages/tests/DezAScripts.h"

namespace {

class DezAMath : public DezAScripts {
protected:
    ~DezAMath() override { DecimalSeparator = '.'; }
};

TEST_F(DezAMath, ConstantsAreADoubleAndTheEmptyValue) {
    const TDezACase cases[] = {
        {"print PI;", "3.14159265358979\n"},
        {"print PI == 3.141592653589793;", "true\n"},
        // NULL is the empty value (type 0), not the null value (type 1).
        {"print VarTypeOf(NULL), VarTypeOf(NullValue), VarTypeOf(PI);", "0\n1\n5\n"},
    };
    Expect(cases);
}

TEST_F(DezAMath, EachRoutineGivesItsValue) {
    const TDezACase cases[] = {
        {"print sqrt(9), sqrt(2), sqrt(0.25);", "3\n1.4142135623731\n0.5\n"},
        {"print log(1), log(exp(2)), exp(0), exp(1);", "0\n2\n1\n2.71828182845905\n"},
        {"print tanh(0), tanh(1), cosh(0), cosh(1), sinh(0), sinh(1);",
         "0\n0.761594155955765\n1\n1.54308063481524\n0\n1.1752011936438\n"},
        {"print atan(1) * 4, acos(-1), acos(1), asin(1), asin(-0.5);",
         "3.14159265358979\n3.14159265358979\n0\n1.5707963267949\n-0.523598775598299\n"},
        // The first argument is y, the second x.
        {"print atan2(1, 0), atan2(0, -1), atan2(-1, -1), atan2(0, 1);",
         "1.5707963267949\n3.14159265358979\n-2.35619449019234\n0\n"},
        {"print tan(0), tan(PI / 4), cos(0), cos(PI), sin(0), sin(PI / 2), sin(-PI / 6);",
         "0\n1\n1\n-1\n0\n1\n-0.5\n"},
    };
    Expect(cases);
}

TEST_F(DezAMath, ArgumentsAreReadAsReals) {
    const TDezACase cases[] = {
        {"print sqrt(NULL), cos(NULL);", "0\n1\n"},
        {"print sqrt(\"6.25\"), sqrt(\" 16 \"), atan2(\"0\", \"-1\");", "2.5\n4\n3.14159265358979\n"},
        // A Boolean reads as 0 or -1.
        {"print exp(false);", "1\n"},
        {"print sqrt(true);", "error@1: Invalid floating point operation\n"},
        {"print sqrt(4);\nprint sqrt(NullValue);",
         "2\nerror@2: Could not convert variant of type (Null) into type (Double)\n"},
        {"print sqrt(\"x\");", "error@1: Could not convert variant of type (String) into type (Double)\n"},
        {"print cos(\"\");", "error@1: Could not convert variant of type (String) into type (Double)\n"},
    };
    Expect(cases);
}

TEST_F(DezAMath, TextIsReadWithTheUsersDecimalSeparator) {
    DecimalSeparator = ',';
    EXPECT_EQ(Run("print sqrt(\"6,25\");"), "2,5\n");
    EXPECT_EQ(Run("print sqrt(\"6.25\");"),
              "error@1: Could not convert variant of type (String) into type (Double)\n");
}

TEST_F(DezAMath, ValuesWithoutADoubleResultFail) {
    const TDezACase cases[] = {
        {"print sqrt(-1);", "error@1: Invalid floating point operation\n"},
        {"print acos(2);", "error@1: Invalid floating point operation\n"},
        {"print asin(-1.5);", "error@1: Invalid floating point operation\n"},
        {"print log(-1);", "error@1: Invalid floating point operation\n"},
        {"print log(0);", "error@1: Floating point division by zero\n"},
        {"print exp(710);", "error@1: Floating point overflow\n"},
        {"print cosh(1000), 1;", "error@1: Floating point overflow\n"},
        // A failure is an ordinary script exception.
        {"try { exp(1e6); } catch (e) { print \"caught \" + e.Message; }", "caught Floating point overflow\n"},
    };
    Expect(cases);
}

TEST_F(DezAMath, OtherArgumentCountsAreRefused) {
    const TDezACase cases[] = {
        {"print sqrt();", "error@1: Not enough parameters\n"},
        {"print sqrt(1, 2);", "error@1: Too many parameters\n"},
        {"print atan2(1);", "error@1: Not enough parameters\n"},
        {"print atan2(1, 2, 3);", "error@1: Too many parameters\n"},
        {"print sin(1, 2);", "error@1: Too many parameters\n"},
    };
    Expect(cases);
}

}  // namespace
