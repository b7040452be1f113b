/*
 * Compiles small dezA programs and compares the rows they produce with expected listings, then
 * looks at what compiling leaves in the symbol table, the classes and the event list. Check
 * compiles each text through CompileFrontEnd with a parser maker and compares the rows after the
 * mode rows; Rows and Body use the fixture's parser with a new scripter each time. In the
 * listings, labels are numbered in the order in which they are first mentioned, and names starting
 * with $$ are temporaries. GO_FALSE jumps when its second operand is false.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "framework/core/VariantConvert.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Code.h"
#include "script/engine/NameList.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/dezA/DezAParser.h"
#include "script/lang/testkit/FrontEndCompile.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/testkit/RowDump.h"
#include "script/lang/tests/TestLanguage.h"

// The rows of every dezA statement form, labels shown where they stand. Names that no scope
// declares are resolved through the open with-scopes when the rows run (EVAL WITH rows).
namespace {

using Cases = std::pair<const char*, const char*>;

// The mode rows every non-empty program starts with.
const std::string kModes = "DECLARE OFF(0, 0, 0)\nVBARRAYS OFF(0, 0, 0)\nUPCASE OFF(0, 0, 0)\nJS OPERS OFF(0, 0, 0)\n";

// dezA parsers as the engine makes them.
std::unique_ptr<TVOVParser> MakeDezAParser() { return std::make_unique<TVOVCParser>(); }

// Two ways to compile live side by side. Check and Failure go through MakeDezAParser, while Rows,
// Body and the tests that need a scripter afterwards share Parser, whose switches keep their
// values from one call to the next.
class DezAStatements : public ::testing::Test {
protected:
    std::string Rows(const std::string& text) {
        // A new scripter per call makes row numbers and temporaries start afresh, so the result
        // does not depend on earlier calls.
        TRecordingScripter scripter;
        CompileTestText(Parser, scripter, text);
        return DumpRowsWithLabels(scripter.Rows, scripter.Table, 1);
    }
    // The rows after the mode rows.
    std::string Body(const std::string& text) {
        // The four mode rows are cut off only when they stand at the very start. Otherwise the
        // whole dump comes back under "modes missing:", which cannot equal an expected body.
        const std::string rows = Rows(text);
        return rows.compare(0, kModes.size(), kModes) == 0 ? rows.substr(kModes.size()) : "modes missing:\n" + rows;
    }
    void Check(std::initializer_list<Cases> cases) {
        for (const auto& [text, expected] : cases) {
            const TFrontEndCompile compiled = CompileFrontEnd(MakeDezAParser, text);
            // The failure text is compared first, so a text that does not compile shows its
            // message beside the missing rows.
            EXPECT_EQ(compiled.Failure, "") << text;
            EXPECT_EQ(compiled.Body(), expected) << text;
            // Setting DUMP_ROWS to any value prints the rows actually produced for each case,
            // which helps when an expected listing has to be rewritten.
            if (std::getenv("DUMP_ROWS")) std::printf("==== %s\n%s", text, compiled.Body().c_str());
        }
    }
    // The message and the 1-based line of the failure compiling the text raises.
    std::string Failure(const std::string& text) { return CompileFrontEnd(MakeDezAParser, text).FailureText(); }

    TVOVCParser Parser;
};

TEST_F(DezAStatements, ProgramFrame) {
    // Nothing at all for an empty text; the switches of the language as mode rows; a "." where a
    // statement begins ends the module.
    EXPECT_EQ(Rows(""), "");
    Parser.DeclareVariables = true;
    Parser.VBArrays = true;
    Parser.JavaScriptOperators = true;
    // Each switch turns its own mode row to ON. UPCASE stays OFF, as none of the three concerns
    // it.
    EXPECT_EQ(Rows(";"), "DECLARE ON(0, 0, 0)\nVBARRAYS ON(0, 0, 0)\nUPCASE OFF(0, 0, 0)\nJS OPERS ON(0, 0, 0)\n");
    // Put back because Body compares with kModes, in which all modes are OFF, and the parser keeps
    // its switches.
    Parser.DeclareVariables = Parser.VBArrays = Parser.JavaScriptOperators = false;
    // Nothing after the "." is compiled: the second print gives no row, and the broken call after
    // it raises no failure.
    EXPECT_EQ(Body("print 1; . print 2; garbage ("), "NOP(0, 0, 0)\nPRINT(1, 0, 0)\n");
}

// An if without else needs one label, the place after its branch. With else, the first branch ends
// in a GO over the second one, so only one of them runs.
TEST_F(DezAStatements, Conditionals) {
    // In the else-if case the inner if is simply the statement of the outer else. Its end label L3
    // and the outer end label L2 therefore fall on the same place. A block in braces adds no rows
    // of its own.
    Check({
        {"if (a) print 1;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "GO_FALSE(L1, a, 0)\n"
        "NOP(0, 0, 0)\n"
        "PRINT(1, 0, 0)\n"
        "L1:\n"},
        {"if (a) print 1; else print 2;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "GO_FALSE(L1, a, 0)\n"
        "NOP(0, 0, 0)\n"
        "PRINT(1, 0, 0)\n"
        "GO(L2, 0, 0)\n"
        "L1:\n"
        "NOP(0, 0, 0)\n"
        "PRINT(2, 0, 0)\n"
        "L2:\n"},
        {"if (a) { print 1; print 2; } else if (b) print 3;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "GO_FALSE(L1, a, 0)\n"
        "NOP(0, 0, 0)\n"
        "PRINT(1, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "PRINT(2, 0, 0)\n"
        "GO(L2, 0, 0)\n"
        "L1:\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, b)\n"
        "GO_FALSE(L3, b, 0)\n"
        "NOP(0, 0, 0)\n"
        "PRINT(3, 0, 0)\n"
        "L2:\n"
        "L3:\n"},
    });
}

// A for loop keeps source order: test at L1, step at L4, body at L3. The test jumps over the step
// into the body, the body ends by going to the step, and the step goes back to the test. For i =
// 0; i < 3 the order is thus test, body, step, test, and the loop leaves for L2 once i is 3. The
// step i++ first copies the old i into a temporary and then adds 1.
TEST_F(DezAStatements, Loops) {
    // Jumps out of a body are EXIT rows: break goes to the end label, and continue goes to the
    // test of a while, the step of a for, or the condition of a do. The do loop inverts its
    // condition so that GO_FALSE can jump back while it holds. A missing for condition compiles as
    // the constant True. A variable declared in the loop head lives in a scope opened before L1,
    // and END WITH stands after the end label, so a break closes the scope too.
    Check({
        {"while (a) print 1;",
        "L1:\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "GO_FALSE(L2, a, 0)\n"
        "NOP(0, 0, 0)\n"
        "PRINT(1, 0, 0)\n"
        "GO(L1, 0, 0)\n"
        "L2:\n"},
        {"do print 1; while (a);",
        "L1:\n"
        "NOP(0, 0, 0)\n"
        "PRINT(1, 0, 0)\n"
        "L2:\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "NOT(a, 0, $$1)\n"
        "GO_FALSE(L1, $$1, 0)\n"
        "L3:\n"},
        {"for (i = 0; i < 3; i++) print i;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, i)\n"
        "NOP(0, 0, 0)\n"
        ":=(i, 0, i)\n"
        "L1:\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, i)\n"
        "<(i, 3, $$1)\n"
        "GO_FALSE(L2, $$1, 0)\n"
        "GO(L3, 0, 0)\n"
        "L4:\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, i)\n"
        ":=($$2, i, $$2)\n"
        "+(i, 1, i)\n"
        "GO(L1, 0, 0)\n"
        "L3:\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, i)\n"
        "PRINT(i, 0, 0)\n"
        "GO(L4, 0, 0)\n"
        "L2:\n"},
        {"for (;;) break;",
        "L1:\n"
        "GO_FALSE(L2, True, 0)\n"
        "GO(L3, 0, 0)\n"
        "L4:\n"
        "GO(L1, 0, 0)\n"
        "L3:\n"
        "EXIT(L2, 0, 0)\n"
        "GO(L4, 0, 0)\n"
        "L2:\n"},
        {"for (var i = 0; i < 3; i++) print i;",
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        ":=(i, 0, i)\n"
        "BEGIN WITH($$1, 0, 0)\n"
        "L1:\n"
        "<(i, 3, $$2)\n"
        "GO_FALSE(L2, $$2, 0)\n"
        "GO(L3, 0, 0)\n"
        "L4:\n"
        "NOP(0, 0, 0)\n"
        ":=($$3, i, $$3)\n"
        "+(i, 1, i)\n"
        "GO(L1, 0, 0)\n"
        "L3:\n"
        "NOP(0, 0, 0)\n"
        "PRINT(i, 0, 0)\n"
        "GO(L4, 0, 0)\n"
        "L2:\n"
        "END WITH(0, 0, 0)\n"},
        {"for (int i = 0; i < 3; i++) continue;",
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        ":=(i, 0, i)\n"
        "BEGIN WITH($$1, 0, 0)\n"
        "L1:\n"
        "<(i, 3, $$2)\n"
        "GO_FALSE(L2, $$2, 0)\n"
        "GO(L3, 0, 0)\n"
        "L4:\n"
        "NOP(0, 0, 0)\n"
        ":=($$3, i, $$3)\n"
        "+(i, 1, i)\n"
        "GO(L1, 0, 0)\n"
        "L3:\n"
        "EXIT(L4, 0, 0)\n"
        "GO(L4, 0, 0)\n"
        "L2:\n"
        "END WITH(0, 0, 0)\n"},
        {"while (a) { if (b) continue; break; }",
        "L1:\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "GO_FALSE(L2, a, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, b)\n"
        "GO_FALSE(L3, b, 0)\n"
        "EXIT(L1, 0, 0)\n"
        "L3:\n"
        "EXIT(L2, 0, 0)\n"
        "GO(L1, 0, 0)\n"
        "L2:\n"},
        {"do continue; while (a);",
        "L1:\n"
        "EXIT(L2, 0, 0)\n"
        "L2:\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "NOT(a, 0, $$1)\n"
        "GO_FALSE(L1, $$1, 0)\n"
        "L3:\n"},
    });
}

// A labelled loop has the label's own position, marked by SET LABEL, and the loop's usual labels
// besides. A goto aims at the first, while break and continue with a name use those of the loop
// that carries it: break outer exits to L3, the end of the outer while, and continue outer exits
// to L5, the step of the outer for. That step exists even in for (;;), where it holds nothing but
// the jump back.
TEST_F(DezAStatements, LabelledLoops) {
    // A label names only the loop right after it; break L leaves that loop from inside another.
    Check({
        {"outer: while (a) while (b) break outer;",
        "L1:\n"
        "SET LABEL(0, 0, 0)\n"
        "L2:\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "GO_FALSE(L3, a, 0)\n"
        "L4:\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, b)\n"
        "GO_FALSE(L5, b, 0)\n"
        "EXIT(L3, 0, 0)\n"
        "GO(L4, 0, 0)\n"
        "L5:\n"
        "GO(L2, 0, 0)\n"
        "L3:\n"},
        {"outer: for (;;) { while (b) continue outer; }",
        "L1:\n"
        "SET LABEL(0, 0, 0)\n"
        "L2:\n"
        "GO_FALSE(L3, True, 0)\n"
        "GO(L4, 0, 0)\n"
        "L5:\n"
        "GO(L2, 0, 0)\n"
        "L4:\n"
        "L6:\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, b)\n"
        "GO_FALSE(L7, b, 0)\n"
        "EXIT(L5, 0, 0)\n"
        "GO(L6, 0, 0)\n"
        "L7:\n"
        "GO(L5, 0, 0)\n"
        "L3:\n"},
        {"L: x = 1; goto L;",
        "L1:\n"
        "SET LABEL(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "NOP(0, 0, 0)\n"
        ":=(x, 1, x)\n"
        "EXIT(L1, 0, 0)\n"},
    });
}

// A switch has no jump table. Each group clears a flag, ORs in one comparison per case label, and
// skips its body when the flag is still false. With x = 2 the first flag stays False and control
// goes to L1; there x = 2 sets the second flag and 2 is printed. As that body has no break,
// control runs on into the default group, whose flag is always true, and 3 is printed as well.
// With x = 1 the break exits to L2 and nothing else is tested.
TEST_F(DezAStatements, Switch) {
    // Each group tests its own labels when control reaches it; default counts as true. False and
    // true are constants, which a routine's frame leaves alone.
    Check({
        {"switch (x) { case 1: print 1; break; case 2: case 3: print 2; default: print 3; }",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        ":=($$49, False, $$49)\n"
        "=(x, 1, $$2)\n"
        "OR($$49, $$2, $$49)\n"
        "GO_FALSE(L1, $$49, 0)\n"
        "NOP(0, 0, 0)\n"
        "PRINT(1, 0, 0)\n"
        "EXIT(L2, 0, 0)\n"
        "L1:\n"
        ":=($$53, False, $$53)\n"
        "=(x, 2, $$4)\n"
        "OR($$53, $$4, $$53)\n"
        "=(x, 3, $$5)\n"
        "OR($$53, $$5, $$53)\n"
        "GO_FALSE(L3, $$53, 0)\n"
        "NOP(0, 0, 0)\n"
        "PRINT(2, 0, 0)\n"
        "L3:\n"
        ":=($$59, False, $$59)\n"
        "OR($$59, True, $$59)\n"
        "GO_FALSE(L4, $$59, 0)\n"
        "NOP(0, 0, 0)\n"
        "PRINT(3, 0, 0)\n"
        "L2:\n"
        "L4:\n"},
        {"switch (x) { }",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "L1:\n"},
        {"while (a) switch (x) { case 1: continue; }",
        "L1:\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "GO_FALSE(L2, a, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        ":=($$52, False, $$52)\n"
        "=(x, 1, $$2)\n"
        "OR($$52, $$2, $$52)\n"
        "GO_FALSE(L3, $$52, 0)\n"
        "EXIT(L1, 0, 0)\n"
        "L4:\n"
        "L3:\n"
        "GO(L1, 0, 0)\n"
        "L2:\n"},
    });
}

// A plain return is EXIT without a label, and a bare throw is THROW without an operand. with opens
// a named object directly, but the result of a call is first copied to a temporary, and that
// temporary is opened. Inside a handler the catch variable is a declared symbol, so print e needs
// no EVAL WITH row.
TEST_F(DezAStatements, ReturnThrowTryWith) {
    // A try body that ends normally jumps over the handler to L2. Without finally, L2 stands right
    // before TRY_OFF. With finally it stands at the FINALLY row, so the finally statements are
    // reached both from the body and by running on from the handler, and EXIT ON ERROR follows
    // them. DISCARD ERROR closes the handler; the rethrow stands before it, so the error is not
    // yet discarded when THROW runs.
    Check({
        {"return;",
        "EXIT(0, 0, 0)\n"},
        {"throw e;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, e)\n"
        "THROW(e, 0, 0)\n"},
        {"throw;",
        "THROW(0, 0, 0)\n"},
        {"try { f(); } catch (e) { print e; }",
        "TRY_ON(L1, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, f)\n"
        "CALL(f, 0, $$1)\n"
        "GO(L2, 0, 0)\n"
        "CATCH(e, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "PRINT(e, 0, 0)\n"
        "DISCARD ERROR(0, 0, 0)\n"
        "L1:\n"
        "L2:\n"
        "TRY_OFF(0, 0, 0)\n"},
        {"try { f(); } catch (e) { throw; } finally { print 1; }",
        "TRY_ON(L1, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, f)\n"
        "CALL(f, 0, $$1)\n"
        "GO(L2, 0, 0)\n"
        "CATCH(e, 0, 0)\n"
        "THROW(0, 0, 0)\n"
        "DISCARD ERROR(0, 0, 0)\n"
        "L2:\n"
        "FINALLY(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "PRINT(1, 0, 0)\n"
        "EXIT ON ERROR(0, 0, 0)\n"
        "L1:\n"
        "TRY_OFF(0, 0, 0)\n"},
        {"with (o) print p;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, o)\n"
        "BEGIN WITH(o, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, p)\n"
        "PRINT(p, 0, 0)\n"
        "END WITH(0, 0, 0)\n"},
        {"with (f()) print p;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, f)\n"
        "CALL(f, 0, $$1)\n"
        ":=($$2, $$1, $$2)\n"
        "BEGIN WITH($$2, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, p)\n"
        "PRINT(p, 0, 0)\n"
        "END WITH(0, 0, 0)\n"},
    });
}

// A constant initialiser appears twice: once in place, and once behind a GO as a separate piece
// ending in HALT. Running the first case gives n = 1, jumps over the copy to L1, sets n = 2 and
// then computes m = 20 straight into m. A variable without an initialiser gets the zero value of
// its type, 0, False or "", and is treated like a constant one; variant, var and float variables
// without one give no rows. An array literal pushes its highest index, 1 for [1, 2], before CREATE
// ARRAY, then stores element by element.
TEST_F(DezAStatements, TopLevelVariables) {
    // Top-level initialisers run where the declaration stands; the variables are static fields of
    // the root namespace. One that starts with a constant also gets it through static
    // initialisation, before the program starts. The others end in HALT OR NOP, so that the
    // same rows can start them through static initialisation where another program uses the
    // compiled module.
    Check({
        {"int n = 1; n = 2; int m = n * 10;",
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        ":=(n, 1, n)\n"
        "SKIP(0, 0, 0)\n"
        "GO(L1, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        ":=(n, 1, n)\n"
        "HALT(0, 0, 0)\n"
        "L1:\n"
        "NOP(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        ":=(n, 2, n)\n"
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        "*(n, 10, m)\n"
        "HALT OR NOP(0, 0, 0)\n"},
        {"int a; bool b; variant v;",
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        ":=(a, 0, a)\n"
        "SKIP(0, 0, 0)\n"
        "GO(L1, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        ":=(a, 0, a)\n"
        "HALT(0, 0, 0)\n"
        "L1:\n"
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        ":=(b, False, b)\n"
        "SKIP(0, 0, 0)\n"
        "GO(L2, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        ":=(b, False, b)\n"
        "HALT(0, 0, 0)\n"
        "L2:\n"},
        {"double d; string s; float f;",
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        ":=(d, 0, d)\n"
        "SKIP(0, 0, 0)\n"
        "GO(L1, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        ":=(d, 0, d)\n"
        "HALT(0, 0, 0)\n"
        "L1:\n"
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        ":=(s, \"\", s)\n"
        "SKIP(0, 0, 0)\n"
        "GO(L2, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        ":=(s, \"\", s)\n"
        "HALT(0, 0, 0)\n"
        "L2:\n"},
        {"var x, y = null;",
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "DESTROY INTF(y, 0, 0)\n"
        ":=(y, undefined, y)\n"
        "HALT OR NOP(0, 0, 0)\n"},
        {"int[] a = [1, 2]; var b[3];",
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "PUSH(1, 0, 0)\n"
        "CREATE ARRAY($$1, 1, 0)\n"
        "PUSH(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "PUSH(1, 0, 0)\n"
        "PUT PROPERTY($$1, 2, 0)\n"
        "PUSH(1, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "PUSH(2, 0, 0)\n"
        "PUT PROPERTY($$1, 2, 0)\n"
        ":=(a, $$1, a)\n"
        "HALT OR NOP(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        ":=($$2, 3, $$2)\n"
        "PUSH($$2, 1, 0)\n"
        "CREATE ARRAY(b, 1, VARIANT)\n"
        "HALT OR NOP(0, 0, 0)\n"},
    });
}

// The statements of a module after the first run only when asked for by name, so its globals
// start through static initialisation, as members of a namespace do; the first module's constant
// initialisers are static initialisation code too, besides running where they stand.
TEST_F(DezAStatements, GlobalsStartThroughStaticInitialisation) {
    // Pairs a module index with the rows the same source must give when compiled as that module.
    struct TModuleCase {
        int ModuleIndex;
        const char* Rows;
    };
    // Module 1 has one jump over all its initialisers, so running it from the top assigns nothing.
    // Module 0 assigns each global in place and then jumps over that global's own static copy. In
    // both, a piece ends in HALT, so starting one global does not run on into the next.
    const TModuleCase cases[] = {
        {1,
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         ":=(offset, 10, offset)\n"
         "HALT(0, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(count, 0, count)\n"
         "HALT(0, 0, 0)\n"
         "L1:\n"},
        {0,
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         ":=(offset, 10, offset)\n"
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(offset, 10, offset)\n"
         "HALT(0, 0, 0)\n"
         "L1:\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(count, 0, count)\n"
         "SKIP(0, 0, 0)\n"
         "GO(L2, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(count, 0, count)\n"
         "HALT(0, 0, 0)\n"
         "L2:\n"},
    };
    for (const TModuleCase& c : cases) {
        SCOPED_TRACE(c.ModuleIndex);
        // Scripter and parser are new for each module index, so the second case does not see the
        // globals of the first.
        TRecordingScripter scripter;
        TVOVCParser parser;
        CompileTestText(parser, scripter, "int offset = 10, count;", c.ModuleIndex);
        const std::string rows = DumpRowsWithLabels(scripter.Rows, scripter.Table, 1);
        // Cuts the mode rows off by length alone; substr throws if the dump is shorter than they
        // are.
        EXPECT_EQ(rows.substr(kModes.size()), c.Rows);
        const std::int32_t root = scripter.Table.RootNamespaceID();
        const TRecordingScripter::ClassRecord* record = scripter.FindClass(root);
        // A fatal check, because record is dereferenced below.
        ASSERT_NE(record, nullptr);
        // Each static piece starts at its NOP row and ends with the global's assignment and a HALT.
        for (const char* name : {"offset", "count"}) {
            const std::int32_t id = scripter.Table.LookUpID(name, root, false);
            // Fatal as well: at() on the next line throws when the global has no start row
            // recorded.
            ASSERT_EQ(record->InitPos.count(id), 1u) << name;
            const std::int32_t start = record->InitPos.at(id);
            EXPECT_EQ(scripter.Rows.Row(start).Op, OP_NOP) << name;
            // The search is bounded by Card, so a piece without a HALT stops at the last row and
            // fails the check below instead of reading past the rows.
            std::int32_t end = start;
            while (end < scripter.Rows.Card && scripter.Rows.Row(end).Op != OP_HALT) ++end;
            EXPECT_EQ(scripter.Rows.Row(end).Op, OP_HALT) << name;
            // The row just before the HALT has to be the assignment to this very global, which
            // shows that each start row leads to its own piece.
            EXPECT_EQ(scripter.Rows.Row(end - 1).Arg1, id) << name;
            // A global has to be a member of the root namespace's class besides having a start row
            // there.
            EXPECT_NE(record->Members.count(id), 0u) << name;
        }
    }
}

// The fence is a GO to the label after RET. Inside it the body opens the root namespace, and
// parameters and locals are used directly, without EVAL WITH. A return with a value stores it in
// result and then exits. A local is set to its zero value each time the body runs, has no static
// copy as a global has, and is destroyed after the scope closes and before RET. Parameter defaults
// and the calling convention leave no rows. An extern routine has no body, so its fence is empty.
TEST_F(DezAStatements, Functions) {
    // A routine's body is fenced so that the main code jumps over it.
    Check({
        {"int f(int a, b) { return a + b; }",
        "SKIP(0, 0, 0)\n"
        "GO(L1, 0, 0)\n"
        "BEGIN WITH(NonameNamespace, 0, 0)\n"
        "+(a, b, $$1)\n"
        ":=(RES)(result, $$1, result)\n"
        "EXIT(0, 0, 0)\n"
        "END WITH(0, 0, 0)\n"
        "RET(0, 0, 0)\n"
        "L1:\n"},
        {"function g(x = -2, string s = \"z\", y = null) { }",
        "SKIP(0, 0, 0)\n"
        "GO(L1, 0, 0)\n"
        "BEGIN WITH(NonameNamespace, 0, 0)\n"
        "END WITH(0, 0, 0)\n"
        "RET(0, 0, 0)\n"
        "L1:\n"},
        {"function h() { int n; print n; } h();",
        "SKIP(0, 0, 0)\n"
        "GO(L1, 0, 0)\n"
        "BEGIN WITH(NonameNamespace, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        ":=(n, 0, n)\n"
        "NOP(0, 0, 0)\n"
        "PRINT(n, 0, 0)\n"
        "END WITH(0, 0, 0)\n"
        "DESTROY LOCAL VAR(n, 0, 0)\n"
        "RET(0, 0, 0)\n"
        "L1:\n"
        "NOP(0, 0, 0)\n"
        "CALL(h, 0, $$1)\n"},
        {"function stdcall k(ref a) { }",
        "SKIP(0, 0, 0)\n"
        "GO(L1, 0, 0)\n"
        "BEGIN WITH(NonameNamespace, 0, 0)\n"
        "END WITH(0, 0, 0)\n"
        "RET(0, 0, 0)\n"
        "L1:\n"},
        {"extern \"user32.dll\" int MessageBeep(int kind);",
        "SKIP(0, 0, 0)\n"
        "GO(L1, 0, 0)\n"
        "L1:\n"},
    });
}

// A method opens its scopes from the outside in, root namespace, class, then this, and closes all
// three before RET. Property accessors open just this and have no fence of their own, as the one
// around the class already covers them. A member named in a method is still looked up when the row
// runs, so n appears with EVAL WITH, while the parameter x does not.
TEST_F(DezAStatements, Types) {
    // Class and enumeration bodies are fenced; member initialisers are static initialisation code
    // ending in HALT; a class-typed variable gets its object at once, checked before it is made.
    Check({
        {"class K : B { int n = 1; K o; function K(x) : base(x) { n = x; } void ~K() { } }",
        "SKIP(0, 0, 0)\n"
        "GO(L1, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        ":=(n, 1, n)\n"
        "HALT(0, 0, 0)\n"
        "EVAL WITH(0, 0, K)\n"
        "CHECK_CLASS(K, 0, o)\n"
        "CREATE OBJECT(K, 0, o)\n"
        "HALT(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        "GO(L2, 0, 0)\n"
        "BEGIN WITH(NonameNamespace, 0, 0)\n"
        "BEGIN WITH(K, 0, 0)\n"
        "BEGIN WITH(this, 0, 0)\n"
        "GET ANCESTOR NAME(K, 0, $$1)\n"
        "CREATE REF(this, 1, $$1)\n"
        "NOP(0, 0, 0)\n"
        "PUSH(x, 1, $$1)\n"
        "CALL($$1, 1, 0) mask 2\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, n)\n"
        "NOP(0, 0, 0)\n"
        ":=(n, x, n)\n"
        "END WITH(0, 0, 0)\n"
        "END WITH(0, 0, 0)\n"
        "END WITH(0, 0, 0)\n"
        "RET(0, 0, 0)\n"
        "L2:\n"
        "SKIP(0, 0, 0)\n"
        "GO(L3, 0, 0)\n"
        "BEGIN WITH(NonameNamespace, 0, 0)\n"
        "BEGIN WITH(K, 0, 0)\n"
        "BEGIN WITH(this, 0, 0)\n"
        "END WITH(0, 0, 0)\n"
        "END WITH(0, 0, 0)\n"
        "END WITH(0, 0, 0)\n"
        "RET(0, 0, 0)\n"
        "L1:\n"
        "L3:\n"},
        {"structure P { double x, y; }",
        "SKIP(0, 0, 0)\n"
        "GO(L1, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        ":=(x, 0, x)\n"
        "HALT(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        ":=(y, 0, y)\n"
        "HALT(0, 0, 0)\n"
        "L1:\n"},
        {"enum Color { Red, Green = 5, Blue }",
        "SKIP(0, 0, 0)\n"
        "GO(L1, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        ":=($$1, 0, $$1)\n"
        ":=(Red, $$1, Red)\n"
        "+($$1, 1, $$1)\n"
        "HALT(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        ":=($$1, 5, $$1)\n"
        ":=(Green, $$1, Green)\n"
        "+($$1, 1, $$1)\n"
        "HALT(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        ":=(Blue, $$1, Blue)\n"
        "+($$1, 1, $$1)\n"
        "HALT(0, 0, 0)\n"
        "L1:\n"},
        {"namespace N { int v; function f() { } }",
        "USE NAMESPACE(N, 0, 0)\n"
        "HALT OR NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        "GO(L1, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        ":=(v, 0, v)\n"
        "HALT(0, 0, 0)\n"
        "L1:\n"
        "SKIP(0, 0, 0)\n"
        "GO(L2, 0, 0)\n"
        "BEGIN WITH(NonameNamespace, 0, 0)\n"
        "BEGIN WITH(N, 0, 0)\n"
        "END WITH(0, 0, 0)\n"
        "END WITH(0, 0, 0)\n"
        "RET(0, 0, 0)\n"
        "L2:\n"
        "END OF NAMESPACE(N, 0, 0)\n"},
        {"class K { } K o; K p = (1, 2);",
        "SKIP(0, 0, 0)\n"
        "GO(L1, 0, 0)\n"
        "L1:\n"
        "EVAL WITH(0, 0, K)\n"
        "CHECK_CLASS(K, 0, o)\n"
        "CREATE OBJECT(K, 0, o)\n"
        "HALT OR NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, K)\n"
        "CHECK_CLASS(K, 0, p)\n"
        "CREATE OBJECT(K, 0, p)\n"
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        "GET FIELD(p, 0, $$1)\n"
        "NOP(0, 0, 0)\n"
        ":=($$1, 1, $$1)\n"
        "GET FIELD(p, 1, $$2)\n"
        "NOP(0, 0, 0)\n"
        ":=($$2, 2, $$2)\n"
        "HALT OR NOP(0, 0, 0)\n"},
        {"class L { int n; property int Count { get { return n; } set { n = value; } } }",
        "SKIP(0, 0, 0)\n"
        "GO(L1, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "SKIP(0, 0, 0)\n"
        ":=(n, 0, n)\n"
        "HALT(0, 0, 0)\n"
        "BEGIN WITH(this, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, n)\n"
        ":=(RES)(result, n, result)\n"
        "EXIT(0, 0, 0)\n"
        "END WITH(0, 0, 0)\n"
        "RET(0, 0, 0)\n"
        "BEGIN WITH(this, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, n)\n"
        "NOP(0, 0, 0)\n"
        ":=(n, value, n)\n"
        "END WITH(0, 0, 0)\n"
        "RET(0, 0, 0)\n"
        "L1:\n"},
    });
}

TEST_F(DezAStatements, MembersOfTypes) {
    TRecordingScripter scripter;
    // The source has two lines but a single scripter, so the events of class and enumeration stand
    // in one list. The enumerators A and B are recorded as static fields of E.
    CompileTestText(Parser, scripter,
                    "class K { int n; static string s = \"a\"; function K() { } function m() { } }\n"
                    "enum E { A, B = 3 }");
    // Each event ends in a line break, which lets one search text span several events and so check
    // that they follow each other directly.
    std::string events;
    for (const std::string& event : scripter.Events) events += event + "\n";
    for (const char* expected : {"AddField n to K\n", "AddField s to K static\n", "AddMethod K to K\n",
                                 "AddMethod m to K\n", "AddField A to E static\n", "AddField B to E static\n"})
        EXPECT_NE(events.find(expected), std::string::npos) << expected << events;
    // A second scripter keeps the events of the property apart from those of K and E, while the
    // parser is used again.
    TRecordingScripter properties;
    CompileTestText(Parser, properties, "class L { property this[int i] { get { return i; } } }");
    events.clear();
    for (const std::string& event : properties.Events) events += event + "\n";
    // An indexed property named this becomes the default property of its class, and its getter is
    // a method called this_get, recorded right after the property.
    EXPECT_NE(events.find("AddProperty this to L default\nReadID this this_get\nAddMethod this_get to L\n"),
              std::string::npos) << events;
    TRecordingScripter::ClassRecord* klass = scripter.FindClass(scripter.Table.LookUpID("K", scripter.Table.RootNamespaceID(), false));
    // Stops the test before the pointer is used if the class was not recorded.
    ASSERT_NE(klass, nullptr);
    EXPECT_EQ(klass->InitPos.size(), 2u);  // n's default and s's initialiser
    const TVOVSymbolTable& table = scripter.Table;
    // Class and constructor are both called K. The inner search finds the class in the root
    // namespace, the outer one searches with the class as level and so finds the routine.
    const std::int32_t constructor = table.LookUpID("K", table.LookUpID("K", table.RootNamespaceID(), false), false);
    ASSERT_NE(constructor, 0);
    EXPECT_EQ(table.Rec(constructor).Kind, KindSUB);
    // Even a constructor keeps the usual layout, with this two places after the routine.
    EXPECT_EQ(table.GetName(constructor + 2), "this");
}

TEST_F(DezAStatements, ModuleListsTheNamespacesItDeclares) {
    TRecordingScripter scripter;
    // B is nested in A and still listed for the module, in order of declaration, while class C is
    // left out.
    CompileTestText(Parser, scripter, "namespace A { namespace B { } } class C { } namespace D { }");
    const TVOVSymbolTable& table = scripter.Table;
    std::string names;
    for (const std::int32_t id : scripter.ModuleNamespaces[0]) names += table.GetName(id) + " ";
    EXPECT_EQ(names, "A B D ");
    // A single entry shows that no module other than 0 was given namespaces.
    EXPECT_EQ(scripter.ModuleNamespaces.size(), 1u);
}

TEST_F(DezAStatements, AccessorsAndDestructorInFunctionForm) {
    // "get N" and "set N" share one property member; the destructor is recorded in the class.
    TRecordingScripter scripter;
    CompileTestText(Parser, scripter,
                    "class K { function get N(i) { return i; } function set N(i, v) { } void ~K() { } }");
    std::string events;
    for (const std::string& event : scripter.Events) events += event + "\n";
    // The order matters here: the property comes first, then its reader, then the getter as a
    // method. The getter has the one parameter i, giving IndexCount 1.
    EXPECT_NE(events.find("AddProperty N to K\nReadID N N_get\nAddMethod N_get to K\nIndexCount N 1\n"),
              std::string::npos) << events;
    // The setter reports 2, one for each of its parameters i and v.
    EXPECT_NE(events.find("WriteID N N_set\nAddMethod N_set to K\nIndexCount N 2\n"), std::string::npos) << events;
    EXPECT_NE(events.find("Destructor of K ~K\n"), std::string::npos) << events;
    // First and last occurrence are the same, so AddProperty was recorded exactly once, by the
    // getter; the setter joined the property that was already there.
    EXPECT_EQ(events.find("AddProperty"), events.rfind("AddProperty")) << events;
    const TVOVSymbolTable& table = scripter.Table;
    const std::int32_t klass = table.LookUpID("K", table.RootNamespaceID(), false);
    const TVOVMemberInfo property = scripter.FindMember(klass, "N", false, false);
    // Fatal, because property.ID is read on the next line.
    ASSERT_TRUE(property.Found);
    EXPECT_EQ(table.GetKind(property.ID), KindPROP);
    const std::int32_t getter = table.LookUpID("N_get", klass, false);
    ASSERT_NE(getter, 0);
    EXPECT_EQ(table.GetKind(getter), KindSUB);
    // The accessor follows the layout of any routine: the result at + 1, this at + 2, and the
    // first parameter i at + 3.
    EXPECT_EQ(table.GetName(getter + 1), "result");
    EXPECT_EQ(table.GetName(getter + 3), "i");
}

TEST_F(DezAStatements, RoutineSymbols) {
    // S, S + 1 the result, S + 2 this, then the parameters; a default's symbols are gone again.
    TRecordingScripter scripter;
    // The three parameters cover a known type, no type but a default, and a type name that nothing
    // declares. They have to lie side by side at f + 3, f + 4 and f + 5, so the literal in -1 must
    // not leave a symbol between b and c.
    CompileTestText(Parser, scripter, "int f(int a, b = -1, Undeclared c) { }");
    TVOVSymbolTable& table = scripter.Table;
    const std::int32_t f = table.LookUpID("f", table.RootNamespaceID(), false);
    ASSERT_NE(f, 0);
    EXPECT_EQ(table.GetKind(f), KindSUB);
    EXPECT_EQ(table.GetCount(f), 3);
    EXPECT_EQ(table.GetType(f), typeINTEGER);
    EXPECT_EQ(table.GetName(f + 1), "result");
    EXPECT_EQ(table.GetName(f + 3), "a");
    EXPECT_EQ(table.GetType(f + 3), typeINTEGER);
    // A typed parameter declared without brackets carries rank -1 and not 0.
    EXPECT_EQ(table.GetRank(f + 3), -1);
    EXPECT_EQ(table.GetName(f + 4), "b");
    EXPECT_EQ(table.GetType(f + 4), typeVARIANT);
    EXPECT_EQ(table.GetName(f + 5), "c");
    EXPECT_EQ(table.GetType(f + 5), typeVARIANT);
    // An unknown type name does not stop the compile. The parameter becomes a variant, the name is
    // kept through TypeNameIndex, and, as the next check shows, no symbol is made for it.
    EXPECT_EQ(table.NameList().Get(table.Rec(f + 5).TypeNameIndex), "Undeclared");
    EXPECT_EQ(table.LookUpID("Undeclared", table.RootNamespaceID(), false), 0);
    ASSERT_EQ(scripter.Defaults.Count(), 1);
    // Only b has a default, and its record points to the parameter's symbol. The sign is part of
    // the stored value.
    EXPECT_EQ(scripter.Defaults.GetRecord(0).ParamID, f + 4);
    EXPECT_EQ(VarToText(scripter.Defaults.GetRecord(0).Value), "-1");

    TRecordingScripter external;
    CompileTestText(Parser, external, "extern \"lib.dll\" function stdcall Beep(kind);");
    const std::int32_t beep = external.Table.LookUpID("Beep", external.Table.RootNamespaceID(), false);
    ASSERT_NE(beep, 0);
    // For an extern routine the library name and the routine's name follow the last parameter.
    // Beep has one, kind at + 3, so they are found at + 4 and + 5; with another parameter both
    // would move up by one.
    EXPECT_EQ(external.Table.GetName(beep + 4), "lib.dll");
    EXPECT_EQ(external.Table.GetName(beep + 5), "Beep");
    EXPECT_EQ(VarToText(*external.Table.Rec(beep).Addr), "0");
}

TEST_F(DezAStatements, CatchVariablesAndLoopVariablesBelongToClasses) {
    // A catch variable is a static field of the current class; a top-level loop variable lives
    // in a class of its own, which the loop opens as a with-scope.
    TRecordingScripter scripter;
    CompileTestText(Parser, scripter, "try { } catch (e) { } for (int i = 0; ; ) break; int n;");
    // The lambda is called at once, so the joined text can be const.
    const std::string events = [&] {
        std::string text;
        for (const std::string& event : scripter.Events) text += event + "\n";
        return text;
    }();
    EXPECT_NE(events.find("AddField e to " + scripter.Table.GetName(scripter.Table.RootNamespaceID()) + " static\n"),
              std::string::npos) << events;
    // The class made for the loop has a temporary's name, so the check stops at $$ and does not
    // depend on its number.
    EXPECT_NE(events.find("AddField i to $$"), std::string::npos) << events;
    // The owner of n is left open; the check shows that a declaration after the loop is still
    // recorded as a field.
    EXPECT_NE(events.find("AddField n to "), std::string::npos) << events;
}

TEST_F(DezAStatements, Errors) {
    // The message and the line of the token the parser stood at.
    const std::string deep(300, '{');
    // Cases holds bare pointers, so the string behind deep.c_str() has to live until the loop
    // ends. Continue needs a loop around it: a switch does not serve, not even a labelled one.
    // Redeclaration inside a routine ignores case, so A clashes with a. A parameter default is a
    // single constant with an optional sign, and the sign needs a number: -y and -"s" are refused,
    // while 1 + 2 ends after the 1, where ")" is expected. A try needs its catch even when finally
    // is there.
    for (const auto& [text, expected] : std::initializer_list<Cases>{
             {"break;", "Statement is not allowed here @1"},
             {"x = 1;\ncontinue;", "Statement is not allowed here @2"},
             {"switch (x) {\ncase 1: continue; }", "Statement is not allowed here @2"},
             {"outer: switch (x) { case 1: while (a) continue outer; }", "Statement is not allowed here @1"},
             {"while (a)\n  break nowhere;", "Label not found @2"},
             {"while (a) break 1;", "Identifier expected @1"},
             {"L: ;\nL: ;", "Label already defined @2"},
             {"try { } finally { }", "catch expected. @1"},
             {"try { } catch e { }", "( expected. @1"},
             {"if a) x;", "( expected. @1"},
             {"if (a;", ") expected. @1"},
             // A name followed by a word is neither an assignment nor an operand.
             {"if (a x;", "= expected. @1"},
             {"x = 1\n}", "; expected. @2"},
             {"do x; until (a);", "while expected. @1"},
             {"switch (x) case", "{ expected. @1"},
             {"{ x;", "} expected. @1"},
             {"int a;\nint a;", "Redeclared identifier a @2"},
             {"int[,] a[3];", "Rank mismatch @1"},
             {"var 1;", "Identifier expected @1"},
             {"function f(x = y) { }", "Constant expression expected @1"},
             {"function f(x = -y) { }", "Constant expression expected @1"},
             {"function f(x = -\"s\") { }", "Constant expression expected @1"},
             {"function f(x = 1 + 2) { }", ") expected. @1"},
             {"function f() {\n  int a;\n  int A;\n}", "Redeclared identifier A @3"},
             {"function f(a { }", ") expected. @1"},
             {"function f) { }", "( expected. @1"},
             {"function f() x", "{ expected. @1"},
             {"extern \"lib\" x y z;", "function expected. @1"},
             {"class K {\n  K(x) { }\n}", "function expected. @2"},
             {"class K { int n; int n; }", "Redeclared identifier n @1"},
             {"class K { property int P { get { } get { } } }", "} expected. @1"},
             {"class K { property int P { } }", "get expected. @1"},
             {"enum E { A B }", "} expected. @1"},
             {"class K { function ~L() { } }", "K expected. @1"},
             {"class K { function operator ?() { } }", "Overloadable operator expected @1"},
             {deep.c_str(), "Nesting too deep @1"},
         })
        EXPECT_EQ(Failure(text), expected) << text;
}

}  // namespace
