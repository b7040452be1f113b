/*
 * Compiles small vuvEdevad programs and compares the rows they produce, written as text, with the
 * expected listing. Check handles the tests for expressions, statements and declarations: it
 * compiles each text on its own, wants no failure and compares the whole body. Two further tests
 * cover what rows cannot show: the symbol table entries of external routines, and the message and
 * line of texts that must not compile. A row reads as operation(first operand, second operand,
 * result), "$$n" is a temporary and "Ln:" a label.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "script/engine/CallConv.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/testkit/FrontEndCompile.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/vuvEdevad/VuvEdevadParser.h"

// The rows of the vuvEdevad expressions, statements and declarations, labels shown where they
// stand. Names no scope declares are resolved through the open with-scopes when the rows run
// (EVAL WITH rows).
namespace {

using Cases = std::pair<const char*, const char*>;

// CompileFrontEnd is handed this function and not a parser, so no test has to build or keep a
// parser itself.
std::unique_ptr<TVOVParser> MakeVuvEdevadParser() { return std::make_unique<TVUVEdevadParser>(); }

class VuvEdevadRows : public ::testing::Test {
protected:
    // Each case is a program text and its complete expected listing. Rows are compared as one
    // string, so an extra, missing or reordered row fails the case, and so does a changed
    // temporary or label number.
    void Check(std::initializer_list<Cases> cases) {
        for (const auto& [text, expected] : cases) {
            // Each text is compiled separately, which is why the labels of every listing start
            // again at L1 and no case sees names declared by another.
            const TFrontEndCompile compiled = CompileFrontEnd(MakeVuvEdevadParser, text);
            // EXPECT lets the remaining cases run after a mismatch, and the text printed with it
            // tells which case failed.
            EXPECT_EQ(compiled.Failure, "") << text;
            EXPECT_EQ(compiled.Body(), expected) << text;
            // DUMP_ROWS=<file> writes the rows out for review.
            if (const char* dump = std::getenv("DUMP_ROWS"))
                if (std::FILE* out = std::fopen(dump, "a")) {
                    // These are the rows actually compiled, not the expected ones, followed by the
                    // failure message if there is one. The file is opened for appending, so a
                    // second run adds to it; delete it first to get a single listing.
                    std::fprintf(out, "==== %s\n%s%s", text, compiled.Body().c_str(), compiled.Failure.c_str());
                    std::fclose(out);
                }
        }
    }
    // The message and the 1-based line of the failure compiling the text raises.
    static std::string Failure(const std::string& text) { return CompileFrontEnd(MakeVuvEdevadParser, text).FailureText(); }
};

// Shows operator order and where results go. "and" binds tighter than "or" and "xor", which are
// taken from left to right, as are div, mod, shl, shr and "/". In a + b * c - d the product goes
// to $$1, the sum a + $$1 to $$2, and the final subtraction writes straight into x, so no ":=" row
// follows. A call result or property is copied into x by a ":=" row. With (a > 0) on the left,
// "or" and "and" jump over the right side once the result is known; with a plain undeclared a both
// sides are evaluated.
TEST_F(VuvEdevadRows, Expressions) {
    // Counts in the rows are worth checking by hand. [1, 2, 3] pushes 2, its last index, for
    // CREATE ARRAY and then stores each element with two pushes, index and value. a[2, 3] := 5
    // ends in PUT PROPERTY(a, 3, 0): two indexes and the value. A constant argument is first
    // copied to a temporary, and its PUSH names the argument's position from 1 and the routine.
    // "o.Free" becomes a call of Destroy, "y as TFoo" a call of TFoo with one argument, and a "/"
    // where an operand is due starts a regular expression whose g and i set global and ignoreCase.
    Check({
        {"x := a + b * c - d;",
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, b)\n"
         "EVAL WITH(0, 0, c)\n"
         "*(b, c, $$1)\n"
         "+(a, $$1, $$2)\n"
         "EVAL WITH(0, 0, d)\n"
         "-($$2, d, x)\n"},
        {"x := not a and b or c xor d;",
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, a)\n"
         "NOT(a, 0, $$1)\n"
         "EVAL WITH(0, 0, b)\n"
         "AND($$1, b, $$2)\n"
         "EVAL WITH(0, 0, c)\n"
         "OR($$2, c, $$3)\n"
         "EVAL WITH(0, 0, d)\n"
         "XOR($$3, d, x)\n"},
        {"x := a div b mod c shl d shr e / f;",
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, b)\n"
         "DIV(a, b, $$1)\n"
         "EVAL WITH(0, 0, c)\n"
         "MOD($$1, c, $$2)\n"
         "EVAL WITH(0, 0, d)\n"
         "LEFT SHIFT($$2, d, $$3)\n"
         "EVAL WITH(0, 0, e)\n"
         "RIGHT SHIFT($$3, e, $$4)\n"
         "EVAL WITH(0, 0, f)\n"
         "/($$4, f, x)\n"},
        {"x := -a + +b;",
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, a)\n"
         "-(unary)(a, 0, $$1)\n"
         "EVAL WITH(0, 0, b)\n"
         "+(unary)(b, 0, $$2)\n"
         "+($$1, $$2, x)\n"},
        {"x := a = b; y := a <> b;",
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, b)\n"
         "=(a, b, x)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, y)\n"
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, b)\n"
         "<>(a, b, y)\n"},
        {"x := (a > 0) or f(1); y := a or f(1);",
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, a)\n"
         ">(a, 0, $$2)\n"
         "GO_TRUE(L1, $$2, 0)\n"
         "EVAL WITH(0, 0, f)\n"
         ":=($$4, 1, $$4)\n"
         "PUSH($$4, 1, f)\n"
         "CALL(f, 1, $$3)\n"
         ":=($$2, $$3, $$2)\n"
         "L1:\n"
         ":=(x, $$2, x)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, y)\n"
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, f)\n"
         ":=($$6, 1, $$6)\n"
         "PUSH($$6, 1, f)\n"
         "CALL(f, 1, $$5)\n"
         "OR(a, $$5, y)\n"},
        {"x := (a > 0) and (b < 0); y := a and b;",
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, a)\n"
         ">(a, 0, $$2)\n"
         "GO_FALSE(L1, $$2, 0)\n"
         "EVAL WITH(0, 0, b)\n"
         "<(b, 0, $$2)\n"
         "L1:\n"
         ":=(x, $$2, x)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, y)\n"
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, b)\n"
         "AND(a, b, y)\n"},
        {"x := y as TFoo; z := 3 in [1, 2, 3];",
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, y)\n"
         "PUSH(y, 0, 0)\n"
         "CALL(TFoo, 1, $$1)\n"
         ":=(x, $$1, x)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, z)\n"
         "PUSH(2, 0, 0)\n"
         "CREATE ARRAY($$2, 1, 0)\n"
         "PUSH(0, 0, 0)\n"
         "PUSH(1, 0, 0)\n"
         "PUT PROPERTY($$2, 2, 0)\n"
         "PUSH(1, 0, 0)\n"
         "PUSH(2, 0, 0)\n"
         "PUT PROPERTY($$2, 2, 0)\n"
         "PUSH(2, 0, 0)\n"
         "PUSH(3, 0, 0)\n"
         "PUT PROPERTY($$2, 2, 0)\n"
         "IN SET(3, $$2, $$3)\n"
         ":=(z, $$3, z)\n"},
        {"x := @f; y := @g(1);",
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, f)\n"
         "ASSIGN ADDRESS($$1, f, x)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, y)\n"
         "EVAL WITH(0, 0, g)\n"
         ":=($$4, 1, $$4)\n"
         "PUSH($$4, 1, g)\n"
         "CALL(g, 1, $$3)\n"
         "ASSIGN ADDRESS($$2, $$3, y)\n"},
        {"x := p^.v; y := o.m(1, 2); z := o.p;",
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, p)\n"
         "GET TERMINAL(p, 0, $$1)\n"
         "CREATE REF($$1, 0, v)\n"
         "CALL(v, 0, v)\n"
         ":=(x, v, x)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, y)\n"
         "EVAL WITH(0, 0, o)\n"
         "CREATE REF(o, 0, m)\n"
         ":=($$3, 1, $$3)\n"
         "PUSH($$3, 1, m)\n"
         ":=($$4, 2, $$4)\n"
         "PUSH($$4, 2, m)\n"
         "CALL(m, 2, $$2)\n"
         ":=(y, $$2, y)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, z)\n"
         "EVAL WITH(0, 0, o)\n"
         "CREATE REF(o, 0, p)\n"
         "CALL(p, 0, p)\n"
         ":=(z, p, z)\n"},
        {"x := TFoo.Create(1); o.Free;",
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, TFoo)\n"
         "CREATE OBJECT(TFoo, 0, $$1)\n"
         "CREATE REF($$1, 0, Create)\n"
         ":=($$3, 1, $$3)\n"
         "PUSH($$3, 1, Create)\n"
         "CALL(Create, 1, $$2)\n"
         ":=(x, $$2, x)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, o)\n"
         "CREATE REF(o, 0, Destroy)\n"
         "CALL(Destroy, 0, Destroy)\n"},
        {"x := /ab+c/gi;",
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, RegExp)\n"
         "CREATE OBJECT(RegExp, 0, $$4)\n"
         "CREATE REF($$4, 0, Create)\n"
         "CALL(Create, 0, $$4)\n"
         "CREATE REF($$4, 0, source)\n"
         "PUSH(\"ab+c\", 0, 0)\n"
         "PUT PROPERTY(source, 1, 0)\n"
         "CREATE REF($$4, 0, global)\n"
         "PUSH(\"true\", 0, 0)\n"
         "PUT PROPERTY(global, 1, 0)\n"
         "CREATE REF($$4, 0, ignoreCase)\n"
         "PUSH(\"true\", 0, 0)\n"
         "PUT PROPERTY(ignoreCase, 1, 0)\n"
         ":=(x, $$4, x)\n"},
        {"x := nil; a[2, 3] := 5; o.p := 1;",
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "DESTROY INTF(x, 0, 0)\n"
         ":=(x, undefined, x)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, a)\n"
         ":=($$2, 2, $$2)\n"
         "PUSH($$2, 1, a)\n"
         ":=($$3, 3, $$3)\n"
         "PUSH($$3, 2, a)\n"
         "PUSH(5, 0, 0)\n"
         "PUT PROPERTY(a, 3, 0)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, o)\n"
         "CREATE REF(o, 0, p)\n"
         "PUSH(1, 0, 0)\n"
         "PUT PROPERTY(p, 1, 0)\n"},
        {"x := 'a'#9'b' + \"c\";",
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "+(\"a\tb\", \"c\", x)\n"},
    });
}

// Shows where the jumps land. A case label list is joined with OR, a range such as 5..9 becomes x
// >= 5 AND x <= 9, and each matching branch leaves for the common end label. In repeat, "continue"
// goes to L3 in front of the until test, not to the start of the body. A for loop copies a
// variable limit to a temporary before the loop, so changing n inside the body does not move the
// end, and downto adds -1. "break outer" exits to L3 behind the outer loop, "continue outer" to L2
// at the outer test.
TEST_F(VuvEdevadRows, Statements) {
    // break, continue and goto use EXIT rows, while the jumps that a loop or if makes for itself
    // use GO. In a try the GO after the body skips the CATCH part, but with finally its target L4
    // stands right after the FINALLY row, so the block also runs when nothing was raised. EXIT ON
    // ERROR follows the block, before TRY_OFF. A bare "raise" gives THROW without an operand.
    // "with o, p" opens two scopes and closes both. "print 1, 2" gives a row per value, and
    // println adds one for the line end. A name alone, like f, is a call without arguments.
    Check({
        {"if a then x := 1 else x := 2;",
         "EVAL WITH(0, 0, a)\n"
         "GO_FALSE(L1, a, 0)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         ":=(x, 1, x)\n"
         "GO(L2, 0, 0)\n"
         "L1:\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         ":=(x, 2, x)\n"
         "L2:\n"},
        {"case x of 1, 3: a := 1; 5..9: a := 2; else a := 3; end;",
         "EVAL WITH(0, 0, x)\n"
         "=(x, 1, $$1)\n"
         "=(x, 3, $$2)\n"
         "OR($$1, $$2, $$1)\n"
         "GO_FALSE(L1, $$1, 0)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, a)\n"
         ":=(a, 1, a)\n"
         "GO(L2, 0, 0)\n"
         "L1:\n"
         ">=(x, 5, $$3)\n"
         "<=(x, 9, $$4)\n"
         "AND($$3, $$4, $$3)\n"
         "GO_FALSE(L3, $$3, 0)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, a)\n"
         ":=(a, 2, a)\n"
         "GO(L2, 0, 0)\n"
         "L3:\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, a)\n"
         ":=(a, 3, a)\n"
         "L2:\n"},
        {"repeat a := a + 1; if a = 2 then continue; until a > 5;",
         "L1:\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, a)\n"
         "+(a, 1, a)\n"
         "EVAL WITH(0, 0, a)\n"
         "=(a, 2, $$2)\n"
         "GO_FALSE(L2, $$2, 0)\n"
         "EXIT(L3, 0, 0)\n"
         "L3:\n"
         "L2:\n"
         "EVAL WITH(0, 0, a)\n"
         ">(a, 5, $$3)\n"
         "GO_FALSE(L1, $$3, 0)\n"
         "L4:\n"},
        {"while a < 5 do begin a := a + 1; if a = 3 then break; end;",
         "L1:\n"
         "EVAL WITH(0, 0, a)\n"
         "<(a, 5, $$1)\n"
         "GO_FALSE(L2, $$1, 0)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, a)\n"
         "+(a, 1, a)\n"
         "EVAL WITH(0, 0, a)\n"
         "=(a, 3, $$3)\n"
         "GO_FALSE(L3, $$3, 0)\n"
         "EXIT(L2, 0, 0)\n"
         "L3:\n"
         "GO(L1, 0, 0)\n"
         "L2:\n"},
        {"for i := 1 to n do a := a + i; for i := 3 downto 1 do a := i;",
         "EVAL WITH(0, 0, i)\n"
         ":=(i, 1, i)\n"
         "EVAL WITH(0, 0, n)\n"
         ":=($$2, n, $$2)\n"
         "L1:\n"
         "<=(i, $$2, $$1)\n"
         "GO_FALSE(L2, $$1, 0)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, i)\n"
         "+(a, i, a)\n"
         "L3:\n"
         "+(i, 1, i)\n"
         "GO(L1, 0, 0)\n"
         "L2:\n"
         "EVAL WITH(0, 0, i)\n"
         ":=(i, 3, i)\n"
         "L4:\n"
         ">=(i, 1, $$4)\n"
         "GO_FALSE(L5, $$4, 0)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, i)\n"
         ":=(a, i, a)\n"
         "L6:\n"
         "+(i, -1, i)\n"
         "GO(L4, 0, 0)\n"
         "L5:\n"},
        {"label outer; outer: while a do while b do begin break outer; continue outer; end;",
         "L1:\n"
         "SET LABEL(0, 0, 0)\n"
         "L2:\n"
         "EVAL WITH(0, 0, a)\n"
         "GO_FALSE(L3, a, 0)\n"
         "L4:\n"
         "EVAL WITH(0, 0, b)\n"
         "GO_FALSE(L5, b, 0)\n"
         "EXIT(L3, 0, 0)\n"
         "EXIT(L2, 0, 0)\n"
         "GO(L4, 0, 0)\n"
         "L5:\n"
         "GO(L2, 0, 0)\n"
         "L3:\n"},
        {"label l; l: x := 1; goto l; exit; halt; halt 3;",
         "L1:\n"
         "SET LABEL(0, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         ":=(x, 1, x)\n"
         "EXIT(L1, 0, 0)\n"
         "EXIT0(0, 0, 0)\n"
         "EXIT(0, 0, 0)\n"
         "HALT(0, 0, 0)\n"
         "HALT(0, 0, 0)\n"},
        {"with o, p do x := 1;",
         "EVAL WITH(0, 0, o)\n"
         "BEGIN WITH(o, 0, 0)\n"
         "EVAL WITH(0, 0, p)\n"
         "BEGIN WITH(p, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         ":=(x, 1, x)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"},
        {"try x := 1; except on E do x := E; end; try x := 1; finally y := 2; end;",
         "TRY_ON(L1, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         ":=(x, 1, x)\n"
         "GO(L2, 0, 0)\n"
         "CATCH(E, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         ":=(x, E, x)\n"
         "L2:\n"
         "L1:\n"
         "TRY_OFF(0, 0, 0)\n"
         "TRY_ON(L3, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         ":=(x, 1, x)\n"
         "GO(L4, 0, 0)\n"
         "FINALLY(0, 0, 0)\n"
         "L4:\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, y)\n"
         ":=(y, 2, y)\n"
         "EXIT ON ERROR(0, 0, 0)\n"
         "L3:\n"
         "TRY_OFF(0, 0, 0)\n"},
        {"try x := 1; except x := 2; end; try raise 'e'; except raise; end;",
         "TRY_ON(L1, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         ":=(x, 1, x)\n"
         "GO(L2, 0, 0)\n"
         "CATCH(0, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         ":=(x, 2, x)\n"
         "L2:\n"
         "L1:\n"
         "TRY_OFF(0, 0, 0)\n"
         "TRY_ON(L3, 0, 0)\n"
         "THROW(\"e\", 0, 0)\n"
         "GO(L4, 0, 0)\n"
         "CATCH(0, 0, 0)\n"
         "THROW(0, 0, 0)\n"
         "L4:\n"
         "L3:\n"
         "TRY_OFF(0, 0, 0)\n"},
        {"delete o; print 1, 2; println 3; (x as TFoo).Show; f; o.m;",
         "EVAL WITH(0, 0, o)\n"
         "RELEASE(o, 0, 0)\n"
         "PRINT(1, 0, 0)\n"
         "PRINT(2, 0, 0)\n"
         "PRINT(3, 0, 0)\n"
         "PRINT(\"\\r\\n\", 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "PUSH(x, 0, 0)\n"
         "CALL(TFoo, 1, x)\n"
         "CREATE REF(x, 0, Show)\n"
         "CALL(Show, 0, Show)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, f)\n"
         "CALL(f, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, o)\n"
         "CREATE REF(o, 0, m)\n"
         "CALL(m, 0, m)\n"},
        {"begin x := 1; end.",
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         ":=(x, 1, x)\n"},
    });
}

// Variables and constants outside routines get one group of rows each, from the NOP or type lookup
// to its own HALT, and the leading GO jumps over all the groups together. Inside a routine the
// initial value is set in the body, without a HALT. Numbers start as 0, and a variable of the
// unknown type TRec gets a new object after a class check. Declared names need no EVAL WITH row,
// so one turning up for a parameter or local means that the name was not found in its scope.
TEST_F(VuvEdevadRows, Declarations) {
    // A routine is skipped by a GO to the label after its RET, and its body stands between BEGIN
    // WITH and END WITH. Locals are destroyed just before RET, but the result is not: F := t and
    // Result := t both write to "result". The forward heading of P has no rows of its own, yet Q
    // can call P before its body is compiled. Inner is nested in the rows of Outer, jumped over by
    // GO(L2), and assigns the x of Outer directly. External routines leave no rows, hence the
    // empty listing.
    Check({
        {"var a, b: Integer; s: String = 'x'; r: Real; o: TRec;",
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(a, 0, a)\n"
         "HALT(0, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(b, 0, b)\n"
         "HALT(0, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(s, \"x\", s)\n"
         "HALT(0, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(r, 0, r)\n"
         "HALT(0, 0, 0)\n"
         "EVAL WITH(0, 0, TRec)\n"
         "CHECK_CLASS(TRec, 0, o)\n"
         "CREATE OBJECT(TRec, 0, o)\n"
         "HALT(0, 0, 0)\n"
         "L1:\n"},
        {"const Max = 10; c: Double = 1.5;",
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(Max, 10, Max)\n"
         "HALT(0, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(c, 1.5, c)\n"
         "HALT(0, 0, 0)\n"
         "L1:\n"},
        {"procedure P(a, b: Integer; var c; const d: String = 'z'; e: TThing = -1); begin c := a; end;",
         "SET_TYPE(e, #62, 0)\n"
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         ":=(c, a, c)\n"
         "END WITH(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L1:\n"},
        {"function F(n: Integer): Integer; var t: Integer; begin t := n; F := t; Result := t; end;",
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(t, 0, t)\n"
         "NOP(0, 0, 0)\n"
         ":=(t, n, t)\n"
         "NOP(0, 0, 0)\n"
         ":=(result, t, result)\n"
         "NOP(0, 0, 0)\n"
         ":=(result, t, result)\n"
         "END WITH(0, 0, 0)\n"
         "DESTROY LOCAL VAR(t, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L1:\n"},
        {"procedure P; forward; procedure Q; begin P; end; procedure P; begin Q; end;",
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "CALL(P, 0, $$5)\n"
         "END WITH(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L1:\n"
         "SKIP(0, 0, 0)\n"
         "GO(L2, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "CALL(Q, 0, $$6)\n"
         "END WITH(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L2:\n"},
        {"function Beep(f, d: Integer): Integer; stdcall; external 'kernel32.dll';\n"
         "function Box(h: Integer): Integer; external 'user32.dll' name 'MessageBoxA';",
         ""},
        {"procedure Outer; var x: Integer; procedure Inner; begin x := 1; end; begin Inner; end;",
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(x, 0, x)\n"
         "SKIP(0, 0, 0)\n"
         "GO(L2, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         ":=(x, 1, x)\n"
         "END WITH(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L2:\n"
         "NOP(0, 0, 0)\n"
         "CALL(Inner, 0, $$5)\n"
         "END WITH(0, 0, 0)\n"
         "DESTROY LOCAL VAR(x, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L1:\n"},
        {"procedure P; stdcall; overload; begin end; program Demo; var v: Integer; begin v := 1; end.",
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L1:\n"
         "USE NAMESPACE(Demo, 0, 0)\n"
         "HALT OR NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         "GO(L2, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(v, 0, v)\n"
         "HALT(0, 0, 0)\n"
         "L2:\n"
         "NOP(0, 0, 0)\n"
         ":=(v, 1, v)\n"},
    });
}

// An external routine has no rows, so its library, entry name, calling convention and result type
// can only be checked in the symbol table.
TEST_F(VuvEdevadRows, ExternalRoutinesNameTheirLibraryAndEntry) {
    // The two routines differ on purpose: Beep has a calling convention and a result but no "name"
    // part, Box has a "name" part but neither of the others.
    const TFrontEndCompile compiled =
        CompileFrontEnd(MakeVuvEdevadParser, "function Beep(f, d: Integer): Integer; stdcall; external 'kernel32.dll';\n"
                                             "procedure Box(h: Integer); external 'user32.dll' name 'MessageBoxA';");
    // ASSERT stops the test here, since the table of a failed compile would only add misleading
    // errors.
    ASSERT_EQ(compiled.Failure, "");
    // A reference into the scripter held by compiled, so it is valid only as long as compiled
    // lives.
    const TVOVSymbolTable& table = compiled.Scripter->Table;
    // The text declares "Beep" and the lookup asks for "beep", so finding it also shows that the
    // case of a name does not matter.
    const std::int32_t beep = table.LookUpID("beep", table.RootNamespaceID(), true);
    const std::int32_t box = table.LookUpID("Box", table.RootNamespaceID(), true);
    // The ids index the table below, so the test must not go on with one that was not found.
    ASSERT_GT(beep, 0);
    ASSERT_GT(box, 0);
    EXPECT_EQ(table.GetName(table.GetDllID(beep)), "kernel32.dll");
    // Without a "name" part the routine's own name is the entry name, in the spelling of the
    // declaration and not in that of the lookup.
    EXPECT_EQ(table.GetName(table.GetDllProcID(beep)), "Beep");
    EXPECT_EQ(table.Rec(beep).CallConv, ccStdCall);
    EXPECT_EQ(table.GetType(beep), typeINTEGER);
    EXPECT_EQ(table.GetName(table.GetDllID(box)), "user32.dll");
    // Here the "name" part wins over the declared name Box.
    EXPECT_EQ(table.GetName(table.GetDllProcID(box)), "MessageBoxA");
    // With no convention written, the routine gets ccRegister.
    EXPECT_EQ(table.Rec(box).CallConv, ccRegister);
    // A procedure has no result, which the table records as typeVOID.
    EXPECT_EQ(table.GetType(box), typeVOID);
}

// Each text must stop at its first error, with exactly this message and line. The cases that span
// lines show that the line of the offending token is reported, not the line where the statement or
// declaration began.
TEST_F(VuvEdevadRows, Failures) {
    // The brackets match, so depth is the only thing wrong with this text: 300 levels are more
    // than the parser accepts.
    const std::string deepBrackets = "x := " + std::string(300, '(') + "1" + std::string(300, ')') + ";";
    std::string deepBlocks;
    // The blocks are never closed. The depth error has to come first, before the parser could ask
    // for a missing "end".
    for (int i = 0; i < 300; ++i) deepBlocks += "begin ";
    std::string deepRoutines;
    // The number in each name, P0 to P299, keeps the names distinct. A heading followed by another
    // heading instead of "begin" nests the routines, each one inside the one before.
    for (int i = 0; i < 300; ++i) deepRoutines += "procedure P" + std::to_string(i) + "; ";
    // Some rules are easy to miss. The last statement of a block or case branch needs its ";" too.
    // "except" without "on" takes a single statement, so a second one gives "end expected". A
    // statement that opens with "(" must be a cast with "as". Array brackets take no ranges,
    // although case labels do. A default parameter value has to be a constant. "break nowhere"
    // stands inside a loop and fails only for its label, whereas a bare "break" outside any loop
    // is not allowed at all.
    const std::pair<std::string, std::string> cases[] = {
        {"begin x := 1 end", "; expected. @1"},
        // One relational operator: 'a = b = c' stops after 'a = b'.
        {"x := a = b = c;", "; expected. @1"},
        {"if a x := 1;", "then expected. @1"},
        {"case x 1: y := 1; end;", "of expected. @1"},
        {"case x of 1 y := 1; end;", ": expected. @1"},
        {"case x of 1: y := 1 end;", "; expected. @1"},
        {"while a x := 1;", "do expected. @1"},
        {"for i := 1 upto 3 do x := 1;", "to expected. @1"},
        {"for i = 1 to 3 do x := 1;", ":= expected. @1"},
        {"try x := 1; except y := 2; z := 3; end;", "end expected. @1"},
        {"try x := 1; end;", "except expected. @1"},
        {"(x y).z;", "as expected. @1"},
        {"halt(1);", "; expected. @1"},
        {"x := 1;\nbreak;", "Statement is not allowed here @2"},
        {"continue;", "Statement is not allowed here @1"},
        {"inherited;", "Statement is not allowed here @1"},
        {"x := inherited f;", "Statement is not allowed here @1"},
        {"while a do\n  break nowhere;", "Label not found @2"},
        {"x := a[1;", "] expected. @1"},
        {"x := (1;", ") expected. @1"},
        {"x := [1..5];", "] expected. @1"},
        {"x := ;", "Identifier expected @1"},
        {"procedure P(a: Integer = b); begin end;", "Constant expression expected @1"},
        {"procedure P;\nvar x: Integer; x: Integer;\nbegin end;", "Redeclared identifier x @2"},
        {"var x: Integer;\nvar x: String;", "Redeclared identifier x @2"},
        {"procedure P; operator @(a, b: Integer): Integer; begin end; begin end;", "Overloadable operator expected @1"},
        {"procedure P; goto x; begin end;", "begin expected. @1"},
        {"procedure TFoo.Bar; begin end;", "Undeclared identifier TFoo @1"},
        {"var c: Char;", "type Char not found @1"},
        {deepBrackets, "Nesting too deep @1"},
        {deepBlocks, "Nesting too deep @1"},
        {deepRoutines, "Nesting too deep @1"},
    };
    // The text is printed with a mismatch because many cases share the same message and line.
    for (const auto& [text, expected] : cases) EXPECT_EQ(Failure(text), expected) << text;
}

}  // namespace
