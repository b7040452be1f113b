// The rows of every vezAderAzarir construct, reviewed against the language's rules, after the
// rows every program starts with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "script/lang/testkit/FrontEndCompile.h"
#include "script/lang/tests/VezAderAzarirFixture.h"

namespace {

using Cases = std::pair<const char*, const char*>;

// Runs a table of pairs, each a program text and the exact rows it must give after the shared
// leading rows. Names such as $$3 and L1 are part of the compared text, so a parser change that
// makes one more temporary or label, or makes them in another order, alters the expected rows even
// when the program would run the same. In these tables temporaries begin at $$3 or later because
// the leading rows already use $$2 for the shared prototype.
void Check(std::initializer_list<Cases> cases) {
    // Each pair is compiled from scratch, so no case sees names, temporaries or labels of an
    // earlier one and the order of cases in a table does not matter. The text is streamed into
    // both checks, since the line number of a failure is the same for all cases.
    for (const auto& [text, expected] : cases) {
        // The Array record is given to every case, although only functions that mention arguments
        // read it. Its ID of -7 is visible in the results: the Functions cases expect CREATE
        // OBJECT(#-7, 0, arguments), so changing the ID in the fixture means changing those rows
        // too.
        const TFrontEndCompile compiled = CompileFrontEnd(MakeVezAderAzarirParser, text, WithArrayClass);
        // EXPECT, not ASSERT, so that one text that fails to compile is reported with its message
        // and the remaining cases of the table still run. The row comparison below then runs for
        // the failed text as well and may report it a second time.
        EXPECT_EQ(compiled.FailureText(), "no failure") << text;
        // The comparison covers the whole remaining text, including the line break after the last
        // row, so a surplus or missing row at the end fails too. When the leading rows are absent,
        // the text starts with "global objects missing:", which matches no expected rows, and the
        // mismatch prints the full body.
        EXPECT_EQ(AfterGlobalObjects(compiled.Body()), expected) << text;
        // Only the presence of the variable counts: getenv gives a non-null pointer for
        // DUMP_ROWS=0 as well. The dump is the full body, so its first five rows are the global
        // objects, which the expected texts of the tables leave out.
        if (std::getenv("DUMP_ROWS")) std::printf("==== %s\n%s", text, compiled.Body().c_str());
    }
}

// Temporaries are numbered from the outer level inwards, not in row order: in a + b * c the sum
// owns $$3 and the product $$4, though the product's row comes first. In a - b - c both rows write
// $$3 and the second reads it as its left operand, which makes it (a - b) - c. The two sides of &&
// share $$4, so when !a is false the jump to L1 skips b and leaves that false value as the result;
// || does the same with $$6 and GO_TRUE. Both branches of ?: store to $$7, so one SAVE RESULT
// serves either path.
TEST(VezAderAzarirRows, Expressions) {
    // The levels in their order, one temporary per level, "(ex)" twins always; in and
    // instanceof at the equality level; x++ keeps the old value, ++x is x; unary plus makes a
    // number by negating twice; a missing ";" is inserted, also between two statements on one line.
    Check({
        {"a + b * c;",
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, b)\n"
         "EVAL WITH(0, 0, c)\n"
         "*(ex)(b, c, $$4)\n"
         "+(ex)(a, $$4, $$3)\n"
         "SAVE RESULT($$3, 0, 0)\n"},
        {"a - b - c;",
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, b)\n"
         "-(ex)(a, b, $$3)\n"
         "EVAL WITH(0, 0, c)\n"
         "-(ex)($$3, c, $$3)\n"
         "SAVE RESULT($$3, 0, 0)\n"},
        {"a ^ b;",
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, b)\n"
         "TO INTEGER(b, 0, $$4)\n"
         "TO INTEGER(a, 0, $$5)\n"
         "XOR($$5, $$4, $$3)\n"
         "SAVE RESULT($$3, 0, 0)\n"},
        {"a === b !== c;",
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, b)\n"
         "===(ex)(a, b, $$3)\n"
         "EVAL WITH(0, 0, c)\n"
         "!==(ex)($$3, c, $$3)\n"
         "SAVE RESULT($$3, 0, 0)\n"},
        {"a < b in c;",
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, b)\n"
         "<(ex)(a, b, $$3)\n"
         "EVAL WITH(0, 0, c)\n"
         "IN($$3, c, $$4)\n"
         "SAVE RESULT($$4, 0, 0)\n"},
        {"a instanceof C;",
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, C)\n"
         "INSTANCEOF(a, C, $$3)\n"
         "SAVE RESULT($$3, 0, 0)\n"},
        {"x++;",
         "EVAL WITH(0, 0, x)\n"
         ":=($$3, x, $$3)\n"
         "+(ex)(x, 1, x)\n"
         "SAVE RESULT($$3, 0, 0)\n"},
        {"++x;",
         "EVAL WITH(0, 0, x)\n"
         "+(ex)(x, 1, x)\n"
         "SAVE RESULT(x, 0, 0)\n"},
        {"+x;",
         "EVAL WITH(0, 0, x)\n"
         "-(unary ex)(x, 0, $$3)\n"
         "-(unary ex)($$3, 0, $$3)\n"
         "SAVE RESULT($$3, 0, 0)\n"},
        {"-x;",
         "EVAL WITH(0, 0, x)\n"
         "-(unary ex)(x, 0, $$3)\n"
         "SAVE RESULT($$3, 0, 0)\n"},
        {"typeof a;",
         "EVAL WITH(0, 0, a)\n"
         "TYPEOF(a, 0, $$3)\n"
         "SAVE RESULT($$3, 0, 0)\n"},
        {"delete o.p;",
         "EVAL WITH(0, 0, o)\n"
         "CREATE REF(o, 0, p)\n"
         "DESTROY OBJECT(p, 0, 0)\n"
         "SAVE RESULT(p, 0, 0)\n"},
        {"!a && ~b || c ? 1 : 2;",
         "EVAL WITH(0, 0, a)\n"
         "TO BOOLEAN(a, 0, $$3)\n"
         "NOT($$3, 0, $$4)\n"
         "GO_FALSE(EX)(L1, $$4, 0)\n"
         "EVAL WITH(0, 0, b)\n"
         "TO INTEGER(b, 0, $$5)\n"
         "NOT($$5, 0, $$4)\n"
         "L1:\n"
         ":=($$6, $$4, $$6)\n"
         "GO_TRUE(EX)(L2, $$6, 0)\n"
         "EVAL WITH(0, 0, c)\n"
         ":=($$6, c, $$6)\n"
         "L2:\n"
         "GO_FALSE(EX)(L3, $$6, 0)\n"
         ":=($$7, 1, $$7)\n"
         "GO(L4, 0, 0)\n"
         "L3:\n"
         ":=($$7, 2, $$7)\n"
         "L4:\n"
         "SAVE RESULT($$7, 0, 0)\n"},
        {"x = null;",
         "EVAL WITH(0, 0, x)\n"
         ":=(x, undefined, x)\n"
         "SAVE RESULT(x, 0, 0)\n"},
        {"x = 1 y = 2",
         "EVAL WITH(0, 0, x)\n"
         ":=(x, 1, x)\n"
         "SAVE RESULT(x, 0, 0)\n"
         "EVAL WITH(0, 0, y)\n"
         ":=(y, 2, y)\n"
         "SAVE RESULT(y, 0, 0)\n"},
        {"a = b = c;",
         "EVAL WITH(0, 0, a)\n"
         "EVAL WITH(0, 0, b)\n"
         "EVAL WITH(0, 0, c)\n"
         ":=(b, c, b)\n"
         ":=(a, b, a)\n"
         "SAVE RESULT(a, 0, 0)\n"},
    });
}

// The second operand of CALL and PUT PROPERTY is the number of values pushed for it: index and
// value make 2, while the pattern text stored to source makes 1. Reading an element is also a
// CALL, so o.p.q(1)[2] ends in a second CALL with one pushed value. An array literal first pushes
// its highest index, 2 for three elements and -1 for none, then stores the pairs 0/1, 1/2 and 2/3.
// In o[i] += 1 the index is copied to $$4 after the read, because the store has to push it again,
// followed by the sum in $$5.
TEST(VezAderAzarirRows, Members) {
    // A member is its reference, read by no row: stores go to it; an element store goes through
    // PUT PROPERTY; a compound store to an element evaluates the object and the index once; new
    // calls the constructor before "(", ";" or a line break only; literals; a call statement
    // drops its result, an assignment of a call keeps it.
    Check({
        {"o.p = 5;",
         "EVAL WITH(0, 0, o)\n"
         "CREATE REF(o, 0, p)\n"
         ":=(p, 5, p)\n"
         "SAVE RESULT(p, 0, 0)\n"},
        {"o[i] = 5;",
         "EVAL WITH(0, 0, o)\n"
         "EVAL WITH(0, 0, i)\n"
         "PUSH(i, 0, 0)\n"
         "PUSH(5, 0, 0)\n"
         "PUT PROPERTY(o, 2, 0)\n"
         "SAVE RESULT(5, 0, 0)\n"},
        {"o[i] += 1;",
         "EVAL WITH(0, 0, o)\n"
         "EVAL WITH(0, 0, i)\n"
         "PUSH(i, 0, 0)\n"
         "CALL(o, 1, $$3)\n"
         ":=($$4, i, $$4)\n"
         "+(ex)($$3, 1, $$5)\n"
         "PUSH($$4, 0, 0)\n"
         "PUSH($$5, 0, 0)\n"
         "PUT PROPERTY(o, 2, 0)\n"
         "SAVE RESULT($$5, 0, 0)\n"},
        {"o.p.q(1)[2];",
         "EVAL WITH(0, 0, o)\n"
         "CREATE REF(o, 0, p)\n"
         "CREATE REF(p, 0, q)\n"
         "PUSH(1, 0, 0)\n"
         "CALL(q, 1, $$3)\n"
         "PUSH(2, 0, 0)\n"
         "CALL($$3, 1, 0)\n"},
        {"(a).b(c)++;",
         "EVAL WITH(0, 0, a)\n"
         "CREATE REF(a, 0, b)\n"
         "EVAL WITH(0, 0, c)\n"
         "PUSH(c, 0, 0)\n"
         "CALL(b, 1, $$3)\n"
         ":=($$4, $$3, $$4)\n"
         "+(ex)($$3, 1, $$3)\n"
         "SAVE RESULT($$4, 0, 0)\n"},
        {"f(1);",
         "EVAL WITH(0, 0, f)\n"
         "PUSH(1, 0, 0)\n"
         "CALL(f, 1, 0)\n"},
        {"x = f(1);",
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, f)\n"
         "PUSH(1, 0, 0)\n"
         "CALL(f, 1, $$3)\n"
         ":=(x, $$3, x)\n"
         "SAVE RESULT(x, 0, 0)\n"},
        {"x = new C\n",
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, C)\n"
         "CREATE OBJECT(C, 0, $$3)\n"
         "CREATE REF($$3, 2, C)\n"
         "CALL(C, 0, $$5)\n"
         ":=(x, $$5, x)\n"
         "SAVE RESULT(x, 0, 0)\n"},
        {"x = new C + 1;",
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, C)\n"
         "CREATE OBJECT(C, 0, $$3)\n"
         "+(ex)($$3, 1, x)\n"
         "SAVE RESULT(x, 0, 0)\n"},
        {"x = new C;",
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, C)\n"
         "CREATE OBJECT(C, 0, $$3)\n"
         "CREATE REF($$3, 2, C)\n"
         "CALL(C, 0, $$5)\n"
         ":=(x, $$5, x)\n"
         "SAVE RESULT(x, 0, 0)\n"},
        {"new N.C(1, 2);",
         "EVAL WITH(0, 0, N)\n"
         "CREATE REF(N, 0, C)\n"
         "CREATE OBJECT(C, 0, $$3)\n"
         "CREATE REF($$3, 2, C)\n"
         "PUSH(1, 0, 0)\n"
         "PUSH(2, 0, 0)\n"
         "CALL(C, 2, 0)\n"},
        {"x = [];",
         "EVAL WITH(0, 0, x)\n"
         "PUSH(-1, 0, 0)\n"
         "CREATE ARRAY($$3, 1, 0)\n"
         ":=(x, $$3, x)\n"
         "SAVE RESULT(x, 0, 0)\n"},
        {"x = [1, 2, 3];",
         "EVAL WITH(0, 0, x)\n"
         "PUSH(2, 0, 0)\n"
         "CREATE ARRAY($$3, 1, 0)\n"
         "PUSH(0, 0, 0)\n"
         "PUSH(1, 0, 0)\n"
         "PUT PROPERTY($$3, 2, 0)\n"
         "PUSH(1, 0, 0)\n"
         "PUSH(2, 0, 0)\n"
         "PUT PROPERTY($$3, 2, 0)\n"
         "PUSH(2, 0, 0)\n"
         "PUSH(3, 0, 0)\n"
         "PUT PROPERTY($$3, 2, 0)\n"
         ":=(x, $$3, x)\n"
         "SAVE RESULT(x, 0, 0)\n"},
        {"x = {a: 1, 2: b};",
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, Object)\n"
         "CREATE OBJECT(Object, 0, $$3)\n"
         "CREATE REF($$3, 0, Object)\n"
         "CALL(Object, 0, $$3)\n"
         "PUSH(\"a\", 0, 0)\n"
         "PUSH(1, 0, 0)\n"
         "PUT PROPERTY($$3, 2, 0)\n"
         "PUSH(2, 0, 0)\n"
         "EVAL WITH(0, 0, b)\n"
         "PUSH(b, 0, 0)\n"
         "PUT PROPERTY($$3, 2, 0)\n"
         ":=(x, $$3, x)\n"
         "SAVE RESULT(x, 0, 0)\n"},
        {"x = &a;",
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, a)\n"
         "ASSIGN ADDRESS($$3, a, x)\n"
         "SAVE RESULT(x, 0, 0)\n"},
        {"x = /ab+c/;",
         "EVAL WITH(0, 0, x)\n"
         "EVAL WITH(0, 0, RegExp)\n"
         "CREATE OBJECT(RegExp, 0, $$6)\n"
         "CREATE REF($$6, 0, RegExp)\n"
         "CALL(RegExp, 0, $$6)\n"
         "CREATE REF($$6, 0, source)\n"
         "PUSH(\"ab+c\", 0, 0)\n"
         "PUT PROPERTY(source, 1, 0)\n"
         ":=(x, $$6, x)\n"
         "SAVE RESULT(x, 0, 0)\n"},
    });
}

// Rows follow the order of the text, so the step of a for stands before its body and jumps join
// them: L1 tests, L3 is the body, L4 the step, L2 the end. With i = 2 the test passes, the body
// prints 2, L4 makes it 3, and the next test leaves for L2. The do loop has only a jump on false,
// so its condition is negated: for x = 4, x++ gives 5, x < 5 is false, NOT makes it true and the
// loop ends. break outer exits to L3, the end of the outer loop, not to L5.
TEST(VezAderAzarirRows, Statements) {
    // Statement rows: a top-level for opens a scope of its own; for-in pushes its loop and starts
    // its index at 0; switch groups test their own clauses; try with finally alone; continue in
    // do goes to the test; a label names its loop.
    Check({
        {"if (a) x = 1; else x = 2;",
         "EVAL WITH(0, 0, a)\n"
         "GO_FALSE(EX)(L1, a, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         ":=(x, 1, x)\n"
         "SAVE RESULT(x, 0, 0)\n"
         "GO(L2, 0, 0)\n"
         "L1:\n"
         ":=(x, 2, x)\n"
         "SAVE RESULT(x, 0, 0)\n"
         "L2:\n"},
        {"for (var i = 0; i < 3; i++) print i;",
         ":=(i, 0, i)\n"
         "BEGIN WITH($$3, 0, 0)\n"
         "L1:\n"
         "<(ex)(i, 3, $$4)\n"
         "GO_FALSE(EX)(L2, $$4, 0)\n"
         "GO(L3, 0, 0)\n"
         "L4:\n"
         ":=($$5, i, $$5)\n"
         "+(ex)(i, 1, i)\n"
         "GO(L1, 0, 0)\n"
         "L3:\n"
         "PRINT(i, 0, 0)\n"
         "GO(L4, 0, 0)\n"
         "L2:\n"
         "END WITH(0, 0, 0)\n"},
        {"for (;;) break;",
         "L1:\n"
         "GO_FALSE(EX)(L2, True, 0)\n"
         "GO(L3, 0, 0)\n"
         "L4:\n"
         "GO(L1, 0, 0)\n"
         "L3:\n"
         "EXIT(L2, 0, 0)\n"
         "GO(L4, 0, 0)\n"
         "L2:\n"},
        {"for (k in o) { if (k) break; }",
         "OPTIM OFF(0, 0, 0)\n"
         ":=($$53, 0, $$53)\n"
         "L1:\n"
         "EVAL WITH(0, 0, o)\n"
         "GET NEXT PROP(k, o, $$53)\n"
         "GO_FALSE(EX)(L2, $$53, 0)\n"
         "EVAL WITH(0, 0, k)\n"
         "GO_FALSE(EX)(L3, k, 0)\n"
         "EXIT(L2, 0, 0)\n"
         "L3:\n"
         "GO(L1, 0, 0)\n"
         "L2:\n"
         "OPTIM ON(0, 0, 0)\n"},
        {"for (var k in o) continue;",
         "BEGIN WITH($$3, 0, 0)\n"
         "OPTIM OFF(0, 0, 0)\n"
         ":=($$54, 0, $$54)\n"
         "L1:\n"
         "EVAL WITH(0, 0, o)\n"
         "GET NEXT PROP(k, o, $$54)\n"
         "GO_FALSE(EX)(L2, $$54, 0)\n"
         "EXIT(L1, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "L2:\n"
         "END WITH(0, 0, 0)\n"
         "OPTIM ON(0, 0, 0)\n"},
        {"switch (x) { case 1: a(); case 2: case 3: b(); break; default: c(); }",
         "EVAL WITH(0, 0, x)\n"
         ":=($$51, False, $$51)\n"
         "=(ex)(x, 1, $$4)\n"
         "OR($$51, $$4, $$51)\n"
         "GO_FALSE(EX)(L1, $$51, 0)\n"
         "EVAL WITH(0, 0, a)\n"
         "CALL(a, 0, 0)\n"
         "L1:\n"
         ":=($$57, False, $$57)\n"
         "=(ex)(x, 2, $$7)\n"
         "OR($$57, $$7, $$57)\n"
         "=(ex)(x, 3, $$8)\n"
         "OR($$57, $$8, $$57)\n"
         "GO_FALSE(EX)(L2, $$57, 0)\n"
         "EVAL WITH(0, 0, b)\n"
         "CALL(b, 0, 0)\n"
         "EXIT(L3, 0, 0)\n"
         "L2:\n"
         ":=($$65, False, $$65)\n"
         "OR($$65, True, $$65)\n"
         "GO_FALSE(EX)(L4, $$65, 0)\n"
         "EVAL WITH(0, 0, c)\n"
         "CALL(c, 0, 0)\n"
         "L3:\n"
         "L4:\n"},
        {"try { f(); } catch (e) { throw; } finally { g(); }",
         "TRY_ON(L1, 0, 0)\n"
         "EVAL WITH(0, 0, f)\n"
         "CALL(f, 0, 0)\n"
         "GO(L2, 0, 0)\n"
         "CATCH(e, 0, 0)\n"
         "THROW(0, 0, 0)\n"
         "DISCARD ERROR(0, 0, 0)\n"
         "L2:\n"
         "FINALLY(0, 0, 0)\n"
         "EVAL WITH(0, 0, g)\n"
         "CALL(g, 0, 0)\n"
         "EXIT ON ERROR(0, 0, 0)\n"
         "L1:\n"
         "TRY_OFF(0, 0, 0)\n"},
        {"try { f(); } finally { g(); }",
         "TRY_ON(L1, 0, 0)\n"
         "EVAL WITH(0, 0, f)\n"
         "CALL(f, 0, 0)\n"
         "GO(L2, 0, 0)\n"
         "L2:\n"
         "FINALLY(0, 0, 0)\n"
         "EVAL WITH(0, 0, g)\n"
         "CALL(g, 0, 0)\n"
         "EXIT ON ERROR(0, 0, 0)\n"
         "L1:\n"
         "TRY_OFF(0, 0, 0)\n"},
        {"with (o) p = 1;",
         "EVAL WITH(0, 0, o)\n"
         "BEGIN WITH(o, 0, 0)\n"
         "EVAL WITH(0, 0, p)\n"
         ":=(p, 1, p)\n"
         "SAVE RESULT(p, 0, 0)\n"
         "END WITH(0, 0, 0)\n"},
        {"with (f()) p = 1;",
         "EVAL WITH(0, 0, f)\n"
         "CALL(f, 0, $$3)\n"
         ":=($$4, $$3, $$4)\n"
         "BEGIN WITH($$4, 0, 0)\n"
         "EVAL WITH(0, 0, p)\n"
         ":=(p, 1, p)\n"
         "SAVE RESULT(p, 0, 0)\n"
         "END WITH(0, 0, 0)\n"},
        {"throw 5;",
         "THROW(5, 0, 0)\n"},
        {"namespace N { var v = 1; }",
         "USE NAMESPACE(N, 0, 0)\n"
         "HALT OR NOP(0, 0, 0)\n"
         ":=(v, 1, v)\n"
         "END OF NAMESPACE(N, 0, 0)\n"},
        {"var a = 1, b, c = null;",
         ":=(a, 1, a)\n"
         "DESTROY INTF(c, 0, 0)\n"
         ":=(c, undefined, c)\n"},
        {"var a[3];",
         "PUSH(3, 0, 0)\n"
         "CREATE ARRAY(a, 1, 0)\n"},
        {"do { x++; continue; } while (x < 5);",
         "L1:\n"
         "EVAL WITH(0, 0, x)\n"
         ":=($$3, x, $$3)\n"
         "+(ex)(x, 1, x)\n"
         "SAVE RESULT($$3, 0, 0)\n"
         "EXIT(L2, 0, 0)\n"
         "L2:\n"
         "EVAL WITH(0, 0, x)\n"
         "<(ex)(x, 5, $$5)\n"
         "NOT($$5, 0, $$6)\n"
         "GO_FALSE(EX)(L1, $$6, 0)\n"
         "L3:\n"},
        {"outer: while (a) { while (b) break outer; }",
         "L1:\n"
         "SET LABEL(0, 0, 0)\n"
         "L2:\n"
         "EVAL WITH(0, 0, a)\n"
         "GO_FALSE(EX)(L3, a, 0)\n"
         "L4:\n"
         "EVAL WITH(0, 0, b)\n"
         "GO_FALSE(EX)(L5, b, 0)\n"
         "EXIT(L3, 0, 0)\n"
         "GO(L4, 0, 0)\n"
         "L5:\n"
         "GO(L2, 0, 0)\n"
         "L3:\n"},
        {"return;",
         "RETURN(0, 0, 0)\n"},
        {"println 1, 2;",
         "PRINT(1, 0, 0)\n"
         "PRINT(2, 0, 0)\n"
         "PRINT(\"\\r\\n\", 0, 0)\n"},
    });
}

// Compiles one text in both modes and compares only the last rows. The difference lies in the call
// row itself as well as after it: a discarded result has 0 as the third operand, while a saved one
// needs a temporary there for SAVE RESULT to read.
TEST(VezAderAzarirRows, EvaluatedTextSavesTheValueOfACall) {
    // A program discards the value of a call statement; evaluated text saves it, as its value.
    for (const bool evaluating : {false, true}) {
        // A new compile for each mode gives each a symbol table of its own, so the temporary of
        // the evaluated call is $$3 and does not depend on which mode ran first. The lambda takes
        // evaluating by value, so it holds no reference to the loop variable.
        const TFrontEndCompile compiled =
            CompileFrontEnd(MakeVezAderAzarirParser, "f(1);", [evaluating](TVOVParser& parser, TRecordingScripter& scripter) {
                // This lambda takes the place of the plain WithArrayClass that Check passes as
                // setup, so it has to call it itself to give the same class records as in the
                // tables. The text f(1); mentions no arguments and would compile without the
                // record.
                WithArrayClass(parser, scripter);
                // The flag is the only input that differs between the two passes, so any
                // difference in the rows comes from it. It affects more than call statements: a
                // function compiled with it set takes the shared $$2 as its prototype instead of
                // creating a Function object.
                scripter.Evaluating = evaluating;
            });
        // The test goes on after a failure here, so the tail check below still prints the rows
        // that were made. Neither message names the mode; the expected tail does, since only the
        // evaluated one contains SAVE RESULT.
        EXPECT_EQ(compiled.FailureText(), "no failure");
        // The whole body is kept, global-object rows included, because the check below looks only
        // at the end of it. AfterGlobalObjects is therefore not needed, and missing leading rows
        // would go unnoticed in this test.
        const std::string rows = compiled.Body();
        // The 1 in both texts is the count of pushed arguments and stays the same in the two
        // modes. The evaluated form is two rows long, so SAVE RESULT must follow the call directly
        // and be the last row of the program.
        const std::string call = evaluating ? "CALL(f, 1, $$3)\nSAVE RESULT($$3, 0, 0)\n" : "CALL(f, 1, 0)\n";
        // Takes as many characters from the end of the rows as the expected text has: for the 14
        // characters of the discarding call and a body of 100, it starts at 86. The min covers a
        // body shorter than that, such as an empty one after a failed compile: the sizes are
        // unsigned, so a plain subtraction would wrap around and substr would throw instead of the
        // comparison failing.
        EXPECT_EQ(rows.substr(rows.size() - std::min(rows.size(), call.size())), call) << rows;
    }
}

// A function's rows stand where its text stands, so GO(L1) jumps over them and the prototype rows
// follow at L1; a literal inside C nests the same way with L2. The closing RET is there even after
// a return. Rows show names, not symbols, so :=(x, x, x) in C stores the parameter x to the member
// x. The arguments loop counts $$20 up to the count in $$19: two values passed give stores at 0
// and 1, and at 2 it leaves for L3. The default b = 2 makes no row; the parser tests look for
// defaults in the scripter's Defaults.
TEST(VezAderAzarirRows, Functions) {
    // Every function is a class deriving from Function with a static prototype whose constructor
    // is the class; a literal is named after its target, and one assigned to C.prototype.n or made
    // inside C's body is a method of C; arguments is filled when the body mentions the name, also
    // inside a string.
    Check({
        {"function f(a, b = 2) { return a + b; }",
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "DECLARE OFF(0, 0, 0)\n"
         "+(ex)(a, b, $$8)\n"
         ":=(RES)($$6, $$8, $$6)\n"
         "RETURN(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L1:\n"
         "SAVE RESULT(f, 0, 0)\n"
         "EVAL WITH(0, 0, Function)\n"
         "CREATE OBJECT(Function, 0, $$10)\n"
         "CREATE REF($$10, 0, Function)\n"
         "CALL(Function, 0, Function)\n"
         ":=(prototype, Function, prototype)\n"
         "CREATE REF(prototype, 0, constructor)\n"
         ":=(constructor, f, constructor)\n"},
        {"g = function () { return 1; };",
         "EVAL WITH(0, 0, g)\n"
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "DECLARE OFF(0, 0, 0)\n"
         ":=(RES)($$7, 1, $$7)\n"
         "RETURN(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L1:\n"
         "SAVE RESULT(g, 0, 0)\n"
         "EVAL WITH(0, 0, Function)\n"
         "CREATE OBJECT(Function, 0, $$10)\n"
         "CREATE REF($$10, 0, Function)\n"
         "CALL(Function, 0, Function)\n"
         ":=(prototype, Function, prototype)\n"
         "CREATE REF(prototype, 0, constructor)\n"
         ":=(constructor, g, constructor)\n"
         ":=(g, g, g)\n"
         "SAVE RESULT(g, 0, 0)\n"},
        {"function C(x) { this.x = x; this.m = function () { return this.x; }; }\nC.prototype.n = function (y) { return this.x + y; };",
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "DECLARE OFF(0, 0, 0)\n"
         "CREATE REF(this, 2, x)\n"
         ":=(x, x, x)\n"
         "SAVE RESULT(x, 0, 0)\n"
         "CREATE REF(this, 2, m)\n"
         "SKIP(0, 0, 0)\n"
         "GO(L2, 0, 0)\n"
         "DECLARE OFF(0, 0, 0)\n"
         "CREATE REF(this, 2, x)\n"
         ":=(RES)($$12, x, $$12)\n"
         "RETURN(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L2:\n"
         "SAVE RESULT(m, 0, 0)\n"
         "EVAL WITH(0, 0, Function)\n"
         "CREATE OBJECT(Function, 0, $$15)\n"
         "CREATE REF($$15, 0, Function)\n"
         "CALL(Function, 0, Function)\n"
         ":=(prototype, Function, prototype)\n"
         "CREATE REF(prototype, 0, constructor)\n"
         ":=(constructor, m, constructor)\n"
         ":=(m, m, m)\n"
         "SAVE RESULT(m, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L1:\n"
         "SAVE RESULT(C, 0, 0)\n"
         "EVAL WITH(0, 0, Function)\n"
         "CREATE OBJECT(Function, 0, $$17)\n"
         "CREATE REF($$17, 0, Function)\n"
         "CALL(Function, 0, Function)\n"
         ":=(prototype, Function, prototype)\n"
         "CREATE REF(prototype, 0, constructor)\n"
         ":=(constructor, C, constructor)\n"
         "EVAL WITH(0, 0, C)\n"
         "CREATE REF(C, 0, prototype)\n"
         "CREATE REF(prototype, 0, n)\n"
         "SKIP(0, 0, 0)\n"
         "GO(L3, 0, 0)\n"
         "DECLARE OFF(0, 0, 0)\n"
         "CREATE REF(this, 2, x)\n"
         "+(ex)(x, y, $$24)\n"
         ":=(RES)($$22, $$24, $$22)\n"
         "RETURN(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L3:\n"
         "SAVE RESULT(n, 0, 0)\n"
         "EVAL WITH(0, 0, Function)\n"
         "CREATE OBJECT(Function, 0, $$26)\n"
         "CREATE REF($$26, 0, Function)\n"
         "CALL(Function, 0, Function)\n"
         ":=(prototype, Function, prototype)\n"
         "CREATE REF(prototype, 0, constructor)\n"
         ":=(constructor, n, constructor)\n"
         ":=(n, n, n)\n"
         "SAVE RESULT(n, 0, 0)\n"},
        {"function h() { return arguments.length; }",
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "GET PARAM COUNT($$19, 0, 0)\n"
         "CREATE OBJECT(#-7, 0, arguments)\n"
         "CREATE REF(arguments, 0, Array)\n"
         "CALL(Array, 0, arguments)\n"
         ":=($$20, 0, $$20)\n"
         "L2:\n"
         "<(ex)($$20, $$19, $$21)\n"
         "GO_FALSE(EX)(L3, $$21, 0)\n"
         "GET PARAM(h, $$20, $$22)\n"
         "PUSH($$20, 0, 0)\n"
         "PUSH($$22, 0, 0)\n"
         "PUT PROPERTY(arguments, 2, 0)\n"
         "+(ex)($$20, 1, $$20)\n"
         "GO(L2, 0, 0)\n"
         "L3:\n"
         "DECLARE OFF(0, 0, 0)\n"
         "EVAL WITH(0, 0, arguments)\n"
         "CREATE REF(arguments, 0, length)\n"
         ":=(RES)($$6, length, $$6)\n"
         "RETURN(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L1:\n"
         "SAVE RESULT(h, 0, 0)\n"
         "EVAL WITH(0, 0, Function)\n"
         "CREATE OBJECT(Function, 0, $$25)\n"
         "CREATE REF($$25, 0, Function)\n"
         "CALL(Function, 0, Function)\n"
         ":=(prototype, Function, prototype)\n"
         "CREATE REF(prototype, 0, constructor)\n"
         ":=(constructor, h, constructor)\n"},
        {"function h(a) { return \"arguments\"; }",
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "GET PARAM COUNT($$18, 0, 0)\n"
         "CREATE OBJECT(#-7, 0, arguments)\n"
         "CREATE REF(arguments, 0, Array)\n"
         "CALL(Array, 0, arguments)\n"
         ":=($$19, 0, $$19)\n"
         "L2:\n"
         "<(ex)($$19, $$18, $$20)\n"
         "GO_FALSE(EX)(L3, $$20, 0)\n"
         "GET PARAM(h, $$19, $$21)\n"
         "PUSH($$19, 0, 0)\n"
         "PUSH($$21, 0, 0)\n"
         "PUT PROPERTY(arguments, 2, 0)\n"
         "+(ex)($$19, 1, $$19)\n"
         "GO(L2, 0, 0)\n"
         "L3:\n"
         "DECLARE OFF(0, 0, 0)\n"
         ":=(RES)($$6, \"arguments\", $$6)\n"
         "RETURN(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L1:\n"
         "SAVE RESULT(h, 0, 0)\n"
         "EVAL WITH(0, 0, Function)\n"
         "CREATE OBJECT(Function, 0, $$24)\n"
         "CREATE REF($$24, 0, Function)\n"
         "CALL(Function, 0, Function)\n"
         ":=(prototype, Function, prototype)\n"
         "CREATE REF(prototype, 0, constructor)\n"
         ":=(constructor, h, constructor)\n"},
        {"x = function () { var y = 1; z = 2; return y; };",
         "EVAL WITH(0, 0, x)\n"
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "DECLARE OFF(0, 0, 0)\n"
         ":=(y, 1, y)\n"
         "EVAL WITH(0, 0, z)\n"
         ":=(z, 2, z)\n"
         "SAVE RESULT(z, 0, 0)\n"
         ":=(RES)($$7, y, $$7)\n"
         "RETURN(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L1:\n"
         "SAVE RESULT(x, 0, 0)\n"
         "EVAL WITH(0, 0, Function)\n"
         "CREATE OBJECT(Function, 0, $$10)\n"
         "CREATE REF($$10, 0, Function)\n"
         "CALL(Function, 0, Function)\n"
         ":=(prototype, Function, prototype)\n"
         "CREATE REF(prototype, 0, constructor)\n"
         ":=(constructor, x, constructor)\n"
         ":=(x, x, x)\n"
         "SAVE RESULT(x, 0, 0)\n"},
        {"function r() { return; }",
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "DECLARE OFF(0, 0, 0)\n"
         "RETURN(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L1:\n"
         "SAVE RESULT(r, 0, 0)\n"
         "EVAL WITH(0, 0, Function)\n"
         "CREATE OBJECT(Function, 0, $$9)\n"
         "CREATE REF($$9, 0, Function)\n"
         "CALL(Function, 0, Function)\n"
         ":=(prototype, Function, prototype)\n"
         "CREATE REF(prototype, 0, constructor)\n"
         ":=(constructor, r, constructor)\n"},
    });
}

}  // namespace
