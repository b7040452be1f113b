// zodOvavo modules that fail to compile: each failure's exact text on its 1-based line, as the
// component reports it.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "script/lang/testkit/LanguageHost.h"

namespace {

// Compiles a table of faulty zodOvavo modules, each in a host of its own, and compares the whole
// printed report with the expected line number and message. Nested builds the texts that are too
// deep to write out: it repeats the opening part, adds the inner text once and repeats the closing
// part as often, so "(", "1", ")" at depth 2 gives "((1))". The test then walks all the cases in
// one loop, under a single unit scope.
std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(ZodOvavoErrors, EachFailureNamesItsLine) {
    // Declared before the loop, so it outlives every host made inside it.
    TScriptUnitScope unit;
    // The source is a std::string because some cases are put together with Nested; the expected
    // report is a plain literal, compared by content.
    const std::pair<std::string, const char*> cases[] = {
        {"Dim x\nx = 1;", "error@2: Illegal character\n"},
        {"Dim x\nDim o As TUnknown", "error@2: Undeclared identifier TUnknown\n"},
        {"Dim x\nx = 1\ny = 2", "error@3: Property \"y\" not found\n"},
        {"Dim x As File", "error@1: type File not found\n"},
        {"Class C\n  Operator Foo(a, b)\n  End Operator\nEnd Class", "error@2: Overloadable operator expected\n"},
        {"Dim x As Integer, y\ny = x(1)", "error@2: Cannot apply [] to a scalar variable\n"},
        {"Dim a(10) As Integer", "error@1: Rank mismatch\n"},
        {"Dim a(3, 4) As Integer[,], y\n\ny = a(1)", "error@3: Rank mismatch\n"},
        {"Dim y\ny = MyBase.Foo", "error@2: Statement is not allowed here\n"},
        {"Dim i\nExit For", "error@2: Statement is not allowed here\n"},
        {"Dim i\nFor i = 1 To 2\n  Exit Do\nNext", "error@3: Statement is not allowed here\n"},
        {"Exit Sub", "error@1: Statement is not allowed here\n"},
        {"Dim a, b, x\nx = a And Not b", "error@2: Identifier expected\n"},
        {"Dim x\nSelect Case x\n  Case 1, 2\nEnd Select", "error@3: Identifier expected\n"},
        {"Dim x\nTry\n  x = 1\nEnd Try", "error@4: Identifier expected\n"},
        {"Dim x\nIf x\n  x = 1\nEnd If", "error@2: then expected.\n"},
        {"Dim i\nFor i = 1 2\nNext", "error@2: to expected.\n"},
        {"Dim x\nDo\n  x = 1\nLoop", "error@4: until expected.\n"},
        {"Dim x, y\nx = 1 y = 2", "error@2: : expected.\n"},
        {"Dim x\nIf x Then\nEnd While", "error@3: if expected.\n"},
        {"Dim x\nSelect Case x\nEnd If", "error@3: select expected.\n"},
        {"Dim x\nWhile x\nEnd If", "error@3: while expected.\n"},
        {"Dim x\nTry\nFinally\nEnd If", "error@4: try expected.\n"},
        {"Dim x\nWith x\nEnd If", "error@3: with expected.\n"},
        {"Declare Foo Lib \"k\"", "error@1: sub expected.\n"},
        {"Class C\n  Property P\n  End Property\nEnd Class", "error@3: get expected.\n"},
        {"Class C\n  Property P\n    Get\n    End Get\n    Get\n    End Get\n  End Property\nEnd Class",
         "error@5: end expected.\n"},
        {"Class C\n  Property P\n    Get\n    End Get\n  End Sub\nEnd Class", "error@5: property expected.\n"},
        {"Enum E\n  A\nEnd Class", "error@3: enum expected.\n"},
        {"Class C\nEnd Structure", "error@2: class expected.\n"},
        {"Structure S\nEnd Class", "error@2: structure expected.\n"},
        {"Namespace N\nEnd Class", "error@2: namespace expected.\n"},
        {"Class C\n  Public x As Integer\nEnd Class", "error@2: : expected.\n"},
        {"Exit Loop", "error@1: do expected.\n"},
        // The end of the text stands after its last line end.
        {"Dim i\nFor i = 1 To 2\n  i = i", "error@4: next expected.\n"},
        {"Dim i, j\nFor i = 1 To 2\n  For j = 1 To 2\n  Next i, j", "error@4: Incorrect identifier i in For-Next loop\n"},
        {"Sub S\n  Dim x\n  Dim X\nEnd Sub", "error@3: Redeclared identifier X\n"},
        {"Dim x\nFunction D(a, b = x)\nEnd Function", "error@2: Constant expression expected\n"},
        {"Dim x\nx = " + Nested("(", "1", ")", 300), "error@2: Nesting too deep\n"},
        {"Dim x\n" + Nested("If x Then\n", "x = 1\n", "End If\n", 300), "error@257: Nesting too deep\n"},
        {"Dim i\n" + Nested("For i = 1 To 2\n", "", "Next\n", 300), "error@257: Nesting too deep\n"},
    };
    for (const auto& [text, expected] : cases) {
        // A new host for each case keeps one failed compilation from colouring the next.
        TLanguageHost host("zodOvavo", text);
        // The comparison is of the full output, so a second message or a missing line end fails
        // the case too. Only the first 80 characters of the source are shown on a mismatch, which
        // keeps the 300-deep texts from flooding the log; shorter texts appear whole.
        EXPECT_EQ(host.RunPrinted(), expected) << text.substr(0, 80);
    }
}

}  // namespace
