// zodOvavo programs through the script component: the cross-language table.
#include <gtest/gtest.h>

#include "script/lang/testkit/Algorithms.h"
#include "script/lang/testkit/LanguageHost.h"

namespace {

// Runs a set of classic algorithms written in zodOvavo through the script component and checks
// what they print. The map holds only source texts keyed by algorithm name; AlgorithmPrograms
// takes it and yields the TLanguageProgram rows, whose Printed field is the expected output. Each
// row becomes one parameterized test, which runs the program with fast forms on and then off and
// wants the same text both times.
const std::map<std::string, const char*>& ZodOvavoTexts() {
    // Built on the first call and kept, so the returned reference stays valid. As a check on a row
    // by hand, Gcd(1071, 462) leaves remainders 147, 21 and 0 and so prints 21.
    static const std::map<std::string, const char*> texts = {
        {"Gcd",
         "Function Gcd(a, b)\n  Dim t\n  While b <> 0\n    t = a Mod b\n    a = b\n    b = t\n  End While\n"
         "  Return a\nEnd Function\nprint Gcd(1071, 462)\nprint Gcd(17, 5)\n"},
        {"PrimesBelowFifty",
         "Dim count As Integer, n As Integer, d As Integer, prime As Integer\n"
         "For n = 2 To 49\n  prime = 1\n  For d = 2 To n\n    If d * d > n Then\n      Exit For\n    End If\n"
         "    If n Mod d = 0 Then\n      prime = 0\n      Exit For\n    End If\n  Next\n"
         "  If prime = 1 Then\n    count += 1\n  End If\nNext\nprint count\n"},
        {"Fibonacci",
         "Dim a = 0, b = 1, t, i\nFor i = 0 To 29\n  t = a + b : a = b : b = t\nNext i\nprint a\n"},
        {"CollatzSteps",
         "Dim n = 27, steps = 0\nDo While n <> 1\n  If n Mod 2 = 0 Then\n    n = n \\ 2\n  Else\n    n = 3 * n + 1\n"
         "  End If\n  steps = steps + 1\nLoop\nprint steps\n"},
        {"DigitSumAndReversal",
         "Dim n = 987654321, sum = 0, reversed = 0, digit\nDo\n  digit = n Mod 10\n  sum = sum + digit\n"
         "  reversed = reversed * 10 + digit\n  n = (n - digit) / 10\nLoop While n > 0\nprint sum\nprint reversed\n"},
        {"RecursiveFactorial",
         "Function Fact(k)\n  If k <= 1 Then\n    Fact = 1\n  Else\n    Fact = k * Fact(k - 1)\n  End If\n"
         "End Function\nprint Fact(12)\n"},
        {"PowerModulo", "Dim r = 1, i\nFor i = 0 To 99\n  r = r * 2 Mod 997\nNext\nprint r\n"},
        {"NestedTriangles",
         "Dim total = 0, i, j\nFor i = 1 To 10\n  For j = 1 To i\n    total += j\nNext j, i\nprint total\n"},
    };
    return texts;
}

class ZodOvavoAlgorithmsTest : public ::testing::TestWithParam<TLanguageProgram> {
protected:
    TScriptUnitScope Unit;
};

TEST_P(ZodOvavoAlgorithmsTest, PrintsWhatDezAPrints) {
    const TLanguageProgram& program = GetParam();
    // EXPECT rather than ASSERT, so a mismatch here still lets the second mode run; the trailing
    // text says which mode differed.
    EXPECT_EQ(RunLanguageProgram("zodOvavo", program, true), program.Printed) << "fast forms on";
    EXPECT_EQ(RunLanguageProgram("zodOvavo", program, false), program.Printed) << "fast forms off";
}

INSTANTIATE_TEST_SUITE_P(Table, ZodOvavoAlgorithmsTest, ::testing::ValuesIn(AlgorithmPrograms(ZodOvavoTexts())),
                         TProgramName());

}  // namespace
