// Whole zodOvavo programs through the script component, each run twice in one component with fast
// forms on and off, compared byte for byte with what they must print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/lang/testkit/LanguageHost.h"
#include "script/lang/testkit/LibraryStandIn.h"

namespace {

const TLanguageProgram Programs[] = {
    {"ForStepsNegativeZeroAndChanging",
     "Dim i, s, st\ns = \"\"\nFor i = 10 To 1 Step -2\n  s = s & i & \" \"\nNext\nprint s\n"
     "For i = 1 To 10 Step 0\n  print \"never\"\nNext\nprint i\n"
     "st = 1 : s = \"\"\nFor i = 1 To 20 Step st\n  s = s & i & \" \"\n  st = st * 2\nNext\nprint s\n",
     "10 8 6 4 2 \n1\n1 3 7 15 \n"},
    {"OneNextClosesSeveralLoops",
     "Dim i, j, k, t\nt = 0\nFor k = 1 To 3\n  For i = 1 To 3\n    For j = 1 To 3\n      t = t + 1\n    Next j, i\n"
     "  If k = 2 Then\n    Exit For\n  End If\nNext k\nprint t\nprint k\n",
     "18\n2\n"},
    {"TheLimitIsReadOnce",
     "Dim i, n = 3, count = 0\nFor i = 1 To n\n  n = 10\n  count += 1\nNext\nprint count\n", "3\n"},
    {"DoLoopsInTheirFourForms",
     "Dim n = 0\nDo While n < 3\n  n = n + 1\nLoop\nprint n\nDo Until n = 0\n  n = n - 1\nLoop\nprint n\n"
     "Do\n  n = n + 2\nLoop While n < 5\nprint n\nDo\n  n = n - 1\n  If n = 4 Then\n    Exit Do\n  End If\n"
     "Loop Until n < 0\nprint n\n",
     "3\n0\n6\n4\n"},
    {"SelectCaseElseIfAndExit",
     "Function Kind(x)\n  Select Case x\n    Case 1\n      Kind = \"one\"\n    Case \"two\"\n      Kind = \"2\"\n"
     "    Case Else\n      Kind = \"many\"\n  End Select\nEnd Function\n"
     "Function Sign(x)\n  If x < 0 Then\n    Return -1\n  ElseIf x = 0 Then\n    Return 0\n  Else\n    Return 1\n"
     "  End If\nEnd Function\n"
     "Sub Early(x)\n  If x Then\n    Exit Sub\n  End If\n  print \"late\"\nEnd Sub\n"
     "print Kind(1) & Kind(\"two\") & Kind(5)\nprint Sign(-5) & Sign(0) & Sign(3)\nEarly(True)\nEarly(False)\n",
     "one2many\n-101\nlate\n"},
    {"Concatenation",
     "Dim n As Integer = 7\nprint \"total: \" & n\nprint \"4\" & 2\nprint 1 + 2 & 3\nDim s = \"a\"\ns &= 5\nprint s\n",
     "total: 7\n42\n33\na5\n"},
    {"FormatItems", "Dim n = 7, s = \"ab\"\nprint \"n=\\%d=n s=\\%s=s|\\n\"", "n=7 s=ab|\n\n"},
    {"AnArrayArgumentTheFunctionReturnedLivesOn",
     "Function Id(a)\n  Return a\nEnd Function\nFunction Count(a)\n  Return a.length\nEnd Function\n"
     "Function Pair()\n  Return Id([7, 8])\nEnd Function\n"
     "Dim e = Id([1, 2, 3])\nprint e(2)\nprint Count([4, 5])\nDim p = Pair()\nprint p(1)\n",
     "3\n2\n8\n"},
    {"TopLevelStatementsWithDim", "Dim n = 1\nn = 2\nDim m = n * 10\nprint m\n", "20\n"},
    {"BooleanOperators",
     "Dim t = True, f = False\nprint t And f\nprint t Or f\nprint t Xor t\nprint f Imp f\nprint Not t = f\n",
     "false\ntrue\nfalse\ntrue\ntrue\n"},
    {"ClassesWithNewInheritsAndMyBase",
     "Class Animal\n  Dim Name As String\n  Sub New(n)\n    Name = n\n  End Sub\n  Function Speak()\n"
     "    Return Name & \" makes a sound\"\n  End Function\nEnd Class\n"
     "Class Dog\n  Inherits Animal\n  Sub New(n)\n    MyBase.New(n)\n  End Sub\n  Function Speak()\n"
     "    Return MyBase.Speak() & \": woof\"\n  End Function\nEnd Class\n"
     "Dim d\nd = New Dog(\"Rex\")\nprint d.Speak()\nprint d.Name\n",
     "Rex makes a sound: woof\nRex\n"},
    {"Properties",
     "Class Counter\n  Dim FCount As Integer\n  Property Count As Integer\n    Get\n      Return FCount\n    End Get\n"
     "    Set\n      FCount = Value\n    End Set\n  End Property\n  Property Twice(i)\n    Get\n      Return FCount * i\n"
     "    End Get\n  End Property\nEnd Class\n"
     "Dim c\nc = New Counter\nc.Count = 5\nc.Count += 2\nprint c.Count\nprint c.Twice(3)\n",
     "7\n21\n"},
    {"Structure",
     "Structure Point\n  Dim X As Integer\n  Dim Y As Integer\nEnd Structure\nDim p As Point\np.X = 3\np.Y = 4\n"
     "print p.X * p.Y\n",
     "12\n"},
    {"Enumerations", "Enum Color\n  Red\n  Green = 5\n  Blue\nEnd Enum\nprint Color.Red\nprint Color.Green\nprint Color.Blue\n",
     "0\n5\n6\n"},
    {"Namespaces",
     "Namespace Geometry\n  Function Area(w, h)\n    Return w * h\n  End Function\nEnd Namespace\n"
     "print Geometry.Area(3, 4)\n",
     "12\n"},
    {"BoundedArrays",
     "Dim a(4), i\nFor i = 0 To 4\n  a(i) = i * i\nNext\nprint a(3)\na(2) += 10\nprint a(2)\n"
     "Dim m(2, 2) As Integer[,]\nm(1, 2) = 5\nprint m(1, 2)\n",
     "9\n14\n5\n"},
    {"TryCatchFinallyWithRethrow",
     "Sub Risky(x)\n  Try\n    If x > 1 Then\n      Throw \"too big\"\n    End If\n    print \"ok \" & x\n"
     "  Catch e\n    print \"caught \" & e\n    Throw\n  Finally\n    print \"finally \" & x\n  End Try\nEnd Sub\n"
     "Try\n  Risky(1)\n  Risky(2)\nCatch outer\n  print \"outer \" & outer\nEnd Try\n",
     "ok 1\nfinally 1\ncaught too big\nfinally 2\nouter too big\n"},
    {"DefaultParameterValues",
     "Function D(a, b = -1, c = 2.5, s = \"x\")\n  Return a + b + c & s\nEnd Function\nprint D(5)\n"
     "print D(5, 2, 0, \"y\")\n",
     "6.5x\n7y\n"},
    {"Recursion", "Function Fib(n)\n  If n < 2 Then\n    Return n\n  End If\n  Return Fib(n - 1) + Fib(n - 2)\nEnd Function\n"
                  "print Fib(15)\n",
     "610\n"},
    // A text printed with its line break is followed by an empty one, as in every language's pages.
    {"TemplatePage", "<p>a</p><% Dim x = 3 %><b><%= x * 2 %></b>\n<% If x = 3 Then %>yes<% End If %>",
     "<p>a</p>\n<b>\n6\n</b>\r\n\nyes\n\r\n\n"},
};

// The framework makes a new fixture object for each row, so every program starts with a unit scope
// of its own, while the two runs inside one test share it.
class ZodOvavoProgramsTest : public ::testing::TestWithParam<TLanguageProgram> {
protected:
    TScriptUnitScope Unit;
};

// Two loop rows show how the expected texts come about. With a changing step, i is 1, 3, 7 and 15
// while st doubles to 2, 4, 8 and 16; the next value, 31, passes 20, so the step is read again on
// each round. The limit is not: n becomes 10 inside the loop, yet the count stays 3. A step of 0
// runs no round at all and leaves i at its start, 1.
TEST_P(ZodOvavoProgramsTest, PrintsWhatItMust) {
    const TLanguageProgram& program = GetParam();
    // Both checks use EXPECT, so one failing mode does not hide the result of the other.
    EXPECT_EQ(RunLanguageProgram("zodOvavo", program, true), program.Printed) << "fast forms on";
    EXPECT_EQ(RunLanguageProgram("zodOvavo", program, false), program.Printed) << "fast forms off";
}

// TProgramName supplies the test names, and GoogleTest accepts only letters, digits and
// underscores there and no duplicates, so a new row needs a unique name without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Programs, ZodOvavoProgramsTest, ::testing::ValuesIn(Programs),
                         TProgramName());

// Covers the call forms the language allows: as a value inside an expression, as a statement with
// bare arguments, and as a statement with empty parentheses.
TEST(ZodOvavoLibraryCalls, RoutinesOfTheNamespaceWithAndWithoutParentheses) {
    TScriptUnitScope unit;
    // Declared after the unit scope, so it is destroyed first, while the scope still stands. The
    // routines have to be added before the program runs, since its source calls them by name.
    TLibraryStandIn library("zodOvavoNamespace");
    // Names the real library does not have, which registers into the same namespace.
    library.AddRoutine("AskUser", -1, Variant(6));
    // Registered with a count of 1 and called with one argument, as is Shout; AskUser, registered
    // with -1, is called with two, one and no arguments.
    library.AddRoutine("Measure", 1, Variant(3));
    library.AddRoutine("Shout", 1, Variant("ABC"));
    // Name and expected text stay empty because this program is not a row of the table: no test is
    // named after it, and its output is compared with a literal below.
    const TLanguageProgram program{
        "", "Dim r\nr = AskUser(\"Save?\", 4)\nprint r\nAskUser \"hello\"\nAskUser()\nprint Measure(\"abc\") + 1\n"
            "print Shout(\"abc\")\nShout \"x\"",
        "", {}};
    EXPECT_EQ(RunLanguageProgram("zodOvavo", program, false), "6\n4\nABC\n");
    // The program makes six calls and is run twice in one component, so the list holds the same
    // six entries twice, in source order, although the returned text is that of a single run.
    // AskUser "hello" is recorded just as a call with parentheses would be. Adding a call to the
    // source means adding its entry in both halves.
    EXPECT_EQ(library.Calls, (std::vector<std::string>{"AskUser(Save?, 4)", "AskUser(hello)", "AskUser()", "Measure(abc)",
                                                       "Shout(abc)", "Shout(x)", "AskUser(Save?, 4)", "AskUser(hello)",
                                                       "AskUser()", "Measure(abc)", "Shout(abc)", "Shout(x)"}));
}

}  // namespace
