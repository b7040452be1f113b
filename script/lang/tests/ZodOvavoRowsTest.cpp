// The rows of zodOvavo expressions, statements and declarations. Names that no scope declares are
// resolved through the open with-scopes when the rows run (EVAL WITH rows).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/lang/testkit/FrontEndCompile.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/testkit/RowDump.h"
#include "script/lang/zodOvavo/ZodOvavoParser.h"

namespace {

using Cases = std::pair<const char*, const char*>;

// A new parser for each compile, so no parser state passes from one text to the next.
std::unique_ptr<TVOVParser> MakeParser() { return std::make_unique<TZODOvavoParser>(); }

// Holds no data; it only gives the tests two ways to look at a compile: Check compares the
// filtered listing of many texts, AllRows returns the unfiltered rows of one.
class ZodOvavoRows : public ::testing::Test {
protected:
    // Each text's rows after the mode rows, labels shown where they stand.
    void Check(std::initializer_list<Cases> cases) {
        for (const auto& [text, expected] : cases) {
            // Labels and temporaries are numbered from 1 again for each text, so the expected rows
            // of one case do not depend on its neighbours.
            const TFrontEndCompile compiled = CompileFrontEnd(MakeParser, text);
            EXPECT_EQ(compiled.Failure, "") << text;
            EXPECT_EQ(compiled.Body(), expected) << text;
            // Only the presence of DUMP_ROWS counts here, not its value, and the rows go to
            // standard output.
            if (std::getenv("DUMP_ROWS")) std::printf("==== %s\n%s", text, compiled.Body().c_str());
        }
    }
    // All rows, separators included.
    static std::string AllRows(const std::string& text) {
        const TFrontEndCompile compiled = CompileFrontEnd(MakeParser, text);
        const TVOVCode& rows = compiled.Scripter->Rows;
        // The failure text is put in front of the rows, so a failed compile breaks the caller's
        // comparison without a check of its own; on success it is empty and adds nothing. Row
        // numbers start at 1, so Card is the last row.
        return compiled.Failure + DumpRows(rows, compiled.Scripter->Table, 1, rows.Card);
    }
};

// The order of the rows shows how tightly each operator binds. "a & b + c" adds b and c first,
// then turns both sides into strings. "-2 ^ 2" takes the power before the sign, giving -4, and "2
// ^ 3 ^ 2" groups from the left, giving 64 and not 512. "Not a = b" negates the whole comparison,
// and "a < b < c" compares the result of the first test with c.
TEST_F(ZodOvavoRows, OperatorLevels) {
    // And and Or jump past the right operand once the left one decides: a false a skips b, and a
    // true result skips c. Xor needs both sides, so it converts both to boolean; Imp is built as
    // Not a Or b and evaluates b in every case. Arithmetic and comparison results go straight into
    // x where that is the last step, but power, In and the And/Or jumps leave theirs in a
    // temporary that a final := row copies.
    Check({
        {"x = a & b + c",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nEVAL WITH(0, 0, a)\nTO STRING(a, 0, $$1)\n"
             "EVAL WITH(0, 0, b)\nEVAL WITH(0, 0, c)\n+(b, c, $$3)\nTO STRING($$3, 0, $$4)\n"
             "+($$1, $$4, x)\n"},
        {"x = a + b Mod c * d",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nEVAL WITH(0, 0, a)\nEVAL WITH(0, 0, b)\n"
             "EVAL WITH(0, 0, c)\nEVAL WITH(0, 0, d)\n*(c, d, $$3)\nMOD(b, $$3, $$2)\n+(a, $$2, x)\n"},
        {"x = -2 ^ 2",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nPOWER(2, 2, $$1)\n-(unary)($$1, 0, x)\n"},
        {"x = 2 ^ 3 ^ 2",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nPOWER(2, 3, $$1)\nPOWER($$1, 2, $$1)\n:=(x, $$1, x)\n"},
        {"x = Not a = b",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nEVAL WITH(0, 0, a)\nEVAL WITH(0, 0, b)\n=(a, b, $$2)\n"
             "TO BOOLEAN($$2, 0, $$3)\nNOT($$3, 0, x)\n"},
        {"x = a Imp b",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nEVAL WITH(0, 0, a)\nTO BOOLEAN(a, 0, $$2)\n"
             "NOT($$2, 0, $$1)\nEVAL WITH(0, 0, b)\nTO BOOLEAN(b, 0, $$4)\nOR($$1, $$4, x)\n"},
        {"x = a Xor b Xor c",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nEVAL WITH(0, 0, a)\nEVAL WITH(0, 0, b)\n"
             "TO BOOLEAN(b, 0, $$2)\nTO BOOLEAN(a, 0, $$3)\nXOR($$3, $$2, $$1)\nEVAL WITH(0, 0, c)\n"
             "TO BOOLEAN(c, 0, $$4)\nXOR($$1, $$4, x)\n"},
        {"x = a And b Or c",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nEVAL WITH(0, 0, a)\n:=($$1, a, $$1)\n"
             "GO_FALSE(L1, $$1, 0)\nEVAL WITH(0, 0, b)\n:=($$1, b, $$1)\nL1:\n:=($$2, $$1, $$2)\n"
             "GO_TRUE(L2, $$2, 0)\nEVAL WITH(0, 0, c)\n:=($$2, c, $$2)\nL2:\n:=(x, $$2, x)\n"},
        {"x = a < b < c",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nEVAL WITH(0, 0, a)\nEVAL WITH(0, 0, b)\n<(a, b, $$1)\n"
             "EVAL WITH(0, 0, c)\n<($$1, c, x)\n"},
        {"x = a \\ b / c - d In e",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nEVAL WITH(0, 0, a)\nEVAL WITH(0, 0, b)\nDIV(a, b, $$1)\n"
             "EVAL WITH(0, 0, c)\n/($$1, c, $$1)\nEVAL WITH(0, 0, d)\n-($$1, d, $$2)\n"
             "EVAL WITH(0, 0, e)\nIN SET($$2, e, $$3)\n:=(x, $$3, x)\n"},
        {"x = NULL : y = null",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\n:=(x, undefined, x)\nNOP(0, 0, 0)\nEVAL WITH(0, 0, y)\n"
             ":=(y, undefined, y)\n"},
    });
}

// A member named without parentheses is still called, with no arguments, as Print and .Name show;
// Print after a dot is an ordinary member name, not the print statement. "a(1, 2)" gives a CALL
// just as a function would, since the text alone cannot tell an index from an argument list.
TEST_F(ZodOvavoRows, MembersCallsAndObjects) {
    // Literal arguments are first copied into temporaries, and the temporary is what gets pushed
    // with its position. "New TFoo(1, 2)" creates the object and then calls its New, whereas "New
    // N.TFoo" without arguments creates it and makes no such call. An array literal creates the
    // array with its last index, 1 for two items, and then stores each item by pushing index and
    // value before PUT PROPERTY.
    Check({
        {"x = New TFoo(1, 2)",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nEVAL WITH(0, 0, TFoo)\nCREATE OBJECT(TFoo, 0, $$1)\n"
             "CREATE REF($$1, 2, New)\n:=($$4, 1, $$4)\nPUSH($$4, 1, New)\n:=($$5, 2, $$5)\n"
             "PUSH($$5, 2, New)\nCALL(New, 2, $$3)\n:=(x, $$3, x)\n"},
        {"x = New N.TFoo",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nEVAL WITH(0, 0, N)\nCREATE REF(N, 0, TFoo)\n"
             "CREATE OBJECT(TFoo, 0, $$1)\n:=(x, $$1, x)\n"},
        {"x = o.Print.Item(2)",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nEVAL WITH(0, 0, o)\nCREATE REF(o, 0, Print)\n"
             "CALL(Print, 0, Print)\nCREATE REF(Print, 0, Item)\n:=($$3, 2, $$3)\nPUSH($$3, 1, Item)\n"
             "CALL(Item, 1, $$2)\n:=(x, $$2, x)\n"},
        {"x = f() + a(1, 2)",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nEVAL WITH(0, 0, f)\nCALL(f, 0, $$1)\n"
             "EVAL WITH(0, 0, a)\n:=($$4, 1, $$4)\nPUSH($$4, 1, a)\n:=($$5, 2, $$5)\nPUSH($$5, 2, a)\n"
             "CALL(a, 2, $$3)\n+($$1, $$3, x)\n"},
        {"x = AddressOf f",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nEVAL WITH(0, 0, f)\nASSIGN ADDRESS($$1, f, x)\n"},
        {"x = TerminalOf p",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nEVAL WITH(0, 0, p)\nGET TERMINAL(p, 0, $$1)\n"
             ":=(x, $$1, x)\n"},
        {"x = [1, \"a\"]",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\nPUSH(1, 0, 0)\nCREATE ARRAY($$1, 1, 0)\nPUSH(0, 0, 0)\n"
             "PUSH(1, 0, 0)\nPUT PROPERTY($$1, 2, 0)\nPUSH(1, 0, 0)\nPUSH(\"a\", 0, 0)\n"
             "PUT PROPERTY($$1, 2, 0)\n:=(x, $$1, x)\n"},
        {"With o\n  x = .Name\nEnd With",
             "EVAL WITH(0, 0, o)\nBEGIN WITH(o, 0, 0)\nNOP(0, 0, 0)\nEVAL WITH(0, 0, x)\n"
             "CREATE REF(o, 0, Name)\nCALL(Name, 0, Name)\n:=(x, Name, x)\nEND WITH(0, 0, 0)\n"},
    });
}

// With "Step s" the direction is unknown until the loop runs, so each round tests s > 0 first: for
// s = 2 it checks i <= 10, for s = -2 it goes to L2 and checks i >= 10. Without a Step the single
// <= test is enough. "Next j, i" closes both loops, the inner one first, and Exit For leaves only
// the inner one, through L4.
TEST_F(ZodOvavoRows, Statements) {
    // In "a(f(1)) += 1" f is called once and its result $$4 serves as the index for both the read
    // and the write, so side effects of f happen once. "Do Until x" and "Loop While x" both test
    // Not x with a jump on false: the first jump leaves the loop, the second goes back to its
    // start. A Throw without a value carries 0 as its operand, and assigning to the function's own
    // name sets result.
    Check({
        {"Dim i, s\nFor i = 1 To 10 Step s\nNext",
             ":=(i, 1, i)\nL1:\n>(s, 0, $$2)\nGO_FALSE(EX)(L2, $$2, 0)\n<=(i, 10, $$1)\nGO(L3, 0, 0)\n"
             "L2:\n>=(i, 10, $$1)\nL3:\nGO_FALSE(EX)(L4, $$1, 0)\nL5:\n+(i, s, i)\nGO(L1, 0, 0)\nL4:\n"},
        {"Dim i, j\nFor i = 1 To 2\n  For j = i To 3\n    Exit For\n  Next j, i",
             ":=(i, 1, i)\nL1:\n<=(i, 2, $$1)\nGO_FALSE(EX)(L2, $$1, 0)\n:=(j, i, j)\nL3:\n"
             "<=(j, 3, $$2)\nGO_FALSE(EX)(L4, $$2, 0)\nEXIT(L4, 0, 0)\nL5:\n+(j, 1, j)\nGO(L3, 0, 0)\n"
             "L6:\nL4:\n+(i, 1, i)\nGO(L1, 0, 0)\nL2:\n"},
        {"Dim x\nSelect Case x\n  Case 1\n    x = 2\n  Case Else\n    x = 3\nEnd Select",
             "=(x, 1, $$1)\nGO_FALSE(EX)(L1, $$1, 0)\nNOP(0, 0, 0)\n:=(x, 2, x)\nGO(L2, 0, 0)\nL1:\n"
             "NOP(0, 0, 0)\n:=(x, 3, x)\nGO(L2, 0, 0)\nL2:\nL3:\n"},
        {"Dim x\nDo Until x\n  Exit Do\nLoop\nDo\nLoop While x",
             "L1:\nNOT(x, 0, $$1)\nGO_FALSE(EX)(L2, $$1, 0)\nEXIT(L2, 0, 0)\nGO(L1, 0, 0)\nL2:\nL3:\n"
             "NOT(x, 0, $$2)\nGO_FALSE(EX)(L3, $$2, 0)\nL4:\n"},
        {"Dim x\nWhile x\n  x = x - 1\nEnd While",
             "L1:\nGO_FALSE(EX)(L2, x, 0)\n-(x, 1, x)\nGO(L1, 0, 0)\nL2:\n"},
        {"Try\n  Throw 1\nCatch e\n  Throw\nFinally\n  print e\nEnd Try",
             "TRY_ON(L1, 0, 0)\nTHROW(1, 0, 0)\nGO(L2, 0, 0)\nCATCH(e, 0, 0)\nTHROW(0, 0, 0)\n"
             "DISCARD ERROR(0, 0, 0)\nL2:\nFINALLY(0, 0, 0)\nPRINT(e, 0, 0)\nEXIT ON ERROR(0, 0, 0)\n"
             "L1:\nTRY_OFF(0, 0, 0)\n"},
        {"Dim a\na(2) = 5\na(f(1)) += 1\nx += 1",
             "NOP(0, 0, 0)\n:=($$2, 2, $$2)\nPUSH($$2, 1, a)\nPUSH(5, 0, 0)\nPUT PROPERTY(a, 2, 0)\n"
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, f)\n:=($$5, 1, $$5)\nPUSH($$5, 1, f)\nCALL(f, 1, $$4)\n"
             "PUSH($$4, 1, a)\nCALL(a, 1, $$3) mask 2\n+($$3, 1, $$6)\nPUSH($$4, 1, a)\n"
             "PUSH($$6, 0, 0)\nPUT PROPERTY(a, 2, 0)\nNOP(0, 0, 0)\nEVAL WITH(0, 0, x)\n+(x, 1, x)\n"},
        {"Show 1, 2\nShow(3)\ndelete o\nprintln 4",
             "NOP(0, 0, 0)\nEVAL WITH(0, 0, Show)\n:=($$1, 1, $$1)\nPUSH($$1, 1, Show)\n"
             ":=($$2, 2, $$2)\nPUSH($$2, 2, Show)\nCALL(Show, 2, 0)\nNOP(0, 0, 0)\n"
             "EVAL WITH(0, 0, Show)\n:=($$4, 3, $$4)\nPUSH($$4, 1, Show)\nCALL(Show, 1, $$3)\n"
             "EVAL WITH(0, 0, o)\nRELEASE(o, 0, 0)\nPRINT(4, 0, 0)\nPRINT(\"\\r\\n\", 0, 0)\n"},
        {"Function F(n)\n  F = n\n  Return\nEnd Function",
             "SKIP(0, 0, 0)\nGO(L1, 0, 0)\nBEGIN WITH(NonameNamespace, 0, 0)\nNOP(0, 0, 0)\n"
             ":=(result, n, result)\nEXIT(0, 0, 0)\nEND WITH(0, 0, 0)\nRET(0, 0, 0)\nL1:\n"},
    });
}

// At the top level a typed variable is set twice in the rows: once in the normal flow and once in
// a block that ends in HALT and is jumped over. Class fields and namespace variables get only the
// second form. An untyped variable without a value, like a or g, produces no value rows, while "o
// As TFoo" creates an object even though New is not written.
TEST_F(ZodOvavoRows, Declarations) {
    // Array sizes are passed as written, 3 for a(3). Parameters add no rows, the default value of
    // c included, but a typed local is destroyed after the scope closes and before RET. The
    // property accessors open only the Me scope and have no jump of their own, since the class's
    // jump to L1 already passes over them; the Operator bodies have both. In the enum A gets 0, B
    // gets 5 and C follows with 6.
    Check({
        {"Dim a, b As Integer, s As String, o As TFoo",
             "NOP(0, 0, 0)\nSKIP(0, 0, 0)\n:=(b, 0, b)\nSKIP(0, 0, 0)\nGO(L1, 0, 0)\nNOP(0, 0, 0)\n"
             "SKIP(0, 0, 0)\n:=(b, 0, b)\nHALT(0, 0, 0)\nL1:\nNOP(0, 0, 0)\nSKIP(0, 0, 0)\n"
             ":=(s, \"\", s)\nSKIP(0, 0, 0)\nGO(L2, 0, 0)\nNOP(0, 0, 0)\nSKIP(0, 0, 0)\n:=(s, \"\", s)\n"
             "HALT(0, 0, 0)\nL2:\nEVAL WITH(0, 0, TFoo)\nCHECK_CLASS(TFoo, 0, o)\n"
             "CREATE OBJECT(TFoo, 0, o)\nHALT OR NOP(0, 0, 0)\n"},
        {"Dim a(3), m(2, 2) As Integer[,]",
             "VBARRAYS OFF(0, 0, 0)\n:=($$1, 3, $$1)\nPUSH($$1, 1, 0)\nCREATE ARRAY(a, 1, 0)\n"
             "HALT OR NOP(0, 0, 0)\nVBARRAYS OFF(0, 0, 0)\n:=($$2, 2, $$2)\nPUSH($$2, 1, 0)\n"
             ":=($$3, 2, $$3)\nPUSH($$3, 2, 0)\nCREATE ARRAY(m, 2, INTEGER)\nHALT OR NOP(0, 0, 0)\n"},
        {"Sub S(ByVal a, ByRef b As Integer, c = -1)\n  Dim x As Double\nEnd Sub",
             "SKIP(0, 0, 0)\nGO(L1, 0, 0)\nBEGIN WITH(NonameNamespace, 0, 0)\nNOP(0, 0, 0)\n"
             "SKIP(0, 0, 0)\n:=(x, 0, x)\nEND WITH(0, 0, 0)\nDESTROY LOCAL VAR(x, 0, 0)\nRET(0, 0, 0)\n"
             "L1:\n"},
        {"Declare Function Tick Lib \"kernel32\" Alias \"GetTickCount\" () As Long",
             "SKIP(0, 0, 0)\nGO(L1, 0, 0)\nL1:\n"},
        {"Class C\n  Inherits B\n  Dim f As Integer = 2\n  Private g\n  Sub New()\n    f = 3\n  End Sub\nEnd Class",
             "SKIP(0, 0, 0)\nGO(L1, 0, 0)\nNOP(0, 0, 0)\nSKIP(0, 0, 0)\n:=(f, 2, f)\nHALT(0, 0, 0)\n"
             "SKIP(0, 0, 0)\nGO(L2, 0, 0)\nBEGIN WITH(NonameNamespace, 0, 0)\nBEGIN WITH(C, 0, 0)\n"
             "BEGIN WITH(Me, 0, 0)\nNOP(0, 0, 0)\nEVAL WITH(0, 0, f)\n:=(f, 3, f)\nEND WITH(0, 0, 0)\n"
             "END WITH(0, 0, 0)\nEND WITH(0, 0, 0)\nRET(0, 0, 0)\nL2:\nL1:\n"},
        {"Class C\n  Property P(i)\n    Get\n      Return i\n    End Get\n    Set(v)\n    End Set\n  End Property\nEnd Class",
             "SKIP(0, 0, 0)\nGO(L1, 0, 0)\nBEGIN WITH(Me, 0, 0)\n:=(RES)(result, i, result)\n"
             "EXIT(0, 0, 0)\nEND WITH(0, 0, 0)\nRET(0, 0, 0)\nBEGIN WITH(Me, 0, 0)\nEND WITH(0, 0, 0)\n"
             "RET(0, 0, 0)\nL1:\n"},
        {"Enum E : A : B = 5 : C : End Enum",
             "SKIP(0, 0, 0)\nGO(L1, 0, 0)\nNOP(0, 0, 0)\n:=($$1, 0, $$1)\n:=(A, $$1, A)\n"
             "+($$1, 1, $$1)\nHALT(0, 0, 0)\nNOP(0, 0, 0)\n:=($$1, 5, $$1)\n:=(B, $$1, B)\n"
             "+($$1, 1, $$1)\nHALT(0, 0, 0)\nNOP(0, 0, 0)\n:=(C, $$1, C)\n+($$1, 1, $$1)\n"
             "HALT(0, 0, 0)\nL1:\n"},
        {"Namespace N\n  Dim v = 1\nEnd Namespace",
             "USE NAMESPACE(N, 0, 0)\nHALT OR NOP(0, 0, 0)\nSKIP(0, 0, 0)\nGO(L1, 0, 0)\nNOP(0, 0, 0)\n"
             "SKIP(0, 0, 0)\n:=(v, 1, v)\nHALT(0, 0, 0)\nL1:\nEND OF NAMESPACE(N, 0, 0)\n"},
        {"Class C\n  Operator +(a, b)\n    Return a\n  End Operator\n  Operator =(a, b)\n  End Operator\nEnd Class",
             "SKIP(0, 0, 0)\nGO(L1, 0, 0)\nSKIP(0, 0, 0)\nGO(L2, 0, 0)\n"
             "BEGIN WITH(NonameNamespace, 0, 0)\nBEGIN WITH(C, 0, 0)\nBEGIN WITH(Me, 0, 0)\n"
             ":=(RES)(result, a, result)\nEXIT(0, 0, 0)\nEND WITH(0, 0, 0)\nEND WITH(0, 0, 0)\n"
             "END WITH(0, 0, 0)\nRET(0, 0, 0)\nL2:\nSKIP(0, 0, 0)\nGO(L3, 0, 0)\n"
             "BEGIN WITH(NonameNamespace, 0, 0)\nBEGIN WITH(C, 0, 0)\nBEGIN WITH(Me, 0, 0)\n"
             "END WITH(0, 0, 0)\nEND WITH(0, 0, 0)\nEND WITH(0, 0, 0)\nRET(0, 0, 0)\nL3:\nL1:\n"},
    });
}

// A blank line has a separator too, whereas two statements joined by a colon share one. In the If
// block GO(L2) comes after separator 5, because the branch is closed only when End If is reached.
// On a page, the text before the first island is printed ahead of the four mode rows, and the text
// after the last one is printed even when empty. Unlike the Check listings, these have no label
// lines, so jump targets appear only as operands.
TEST_F(ZodOvavoRows, SeparatorsFollowTheStatementTheyEnd) {
    // A line end's row comes when the statement it ends is matched: every statement's rows stand
    // after the separator of its own line.
    EXPECT_EQ(AllRows("x = 1\n\ny = 2 : z = 3\nIf x Then\n  y = 4\nEnd If\n"),
              "DECLARE OFF(0, 0, 0)\nVBARRAYS OFF(0, 0, 0)\nUPCASE ON(0, 0, 0)\nJS OPERS OFF(0, 0, 0)\n"
              "NOP(0, 0, 0)\nEVAL WITH(0, 0, x)\n:=(x, 1, x)\nSEPARATOR(0, 1, NonameNamespace)\n"
              "SEPARATOR(0, 2, NonameNamespace)\nNOP(0, 0, 0)\nEVAL WITH(0, 0, y)\n:=(y, 2, y)\nNOP(0, 0, 0)\n"
              "EVAL WITH(0, 0, z)\n:=(z, 3, z)\nSEPARATOR(0, 3, NonameNamespace)\nEVAL WITH(0, 0, x)\n"
              "GO_FALSE(EX)(L1, x, 0)\nSEPARATOR(0, 4, NonameNamespace)\nNOP(0, 0, 0)\nEVAL WITH(0, 0, y)\n"
              ":=(y, 4, y)\nSEPARATOR(0, 5, NonameNamespace)\nGO(L2, 0, 0)\nSEPARATOR(0, 6, NonameNamespace)\n");
    // A page: the islands' statements end at their closing tags; "<%=" prints.
    EXPECT_EQ(AllRows("<p>a</p><% Dim x = 3 %><b><%= x * 2 %></b>\n<% If x = 3 Then %>yes<% End If %>"),
              "PRINT HTML(\"<p>a</p>\", 0, 1)\nDECLARE OFF(0, 0, 0)\nVBARRAYS OFF(0, 0, 0)\nUPCASE ON(0, 0, 0)\n"
              "JS OPERS OFF(0, 0, 0)\nNOP(0, 0, 0)\nSKIP(0, 0, 0)\n:=(x, 3, x)\nSKIP(0, 0, 0)\nGO(L1, 0, 0)\n"
              "NOP(0, 0, 0)\nSKIP(0, 0, 0)\n:=(x, 3, x)\nHALT(0, 0, 0)\nPRINT HTML(\"<b>\", 0, 15)\n"
              "*(x, 2, $$1)\nPRINT($$1, 0, 0)\nSEPARATOR(0, 1, 0)\nPRINT HTML(\"</b>\n\", 0, 19)\n=(x, 3, $$2)\n"
              "GO_FALSE(EX)(L2, $$2, 0)\nPRINT HTML(\"yes\", 0, 22)\nGO(L3, 0, 0)\nPRINT HTML(\"\", 0, 24)\n");
}

}  // namespace
