/*
 * Compiles short dezA texts and compares the rows they produce, dumped as text, with the rows
 * written out here. Each text passes through Rows, which builds a new scripter and parser, and
 * Check reports every pair that differs. An expected text therefore fixes the row order, the
 * operands, the temporaries' numbers and the argument masks all at once, so a change in how the
 * parser takes temporaries alters many cases even where the meaning stays the same. No test runs
 * the rows.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/testkit/RowDump.h"
#include "script/lang/tests/DezADriver.h"
#include "script/lang/tests/TestLanguage.h"

// The rows of every dezA expression form, one table per precedence level and construct. Names
// of the page that no scope declares are resolved through the open with-scopes when the rows
// run, hence the EVAL WITH rows; each assignment expression starts with the NOP row that marks
// where its left side begins.
namespace {

using Cases = std::pair<const char*, const char*>;

class DezAExpressions : public ::testing::Test {
protected:
    // The scripter and parser are local, so temporaries and labels start afresh for each text and
    // no case depends on the one before it.
    static std::string Rows(const std::string& text) {
        TRecordingScripter scripter;
        TDezADriver parser;
        // Format has to be in the symbol table before the text is compiled, because the rows of
        // string items call it by name.
        AddFormatRoutine(scripter);
        CompileTestText(parser, scripter, text);
        return DumpRowsWithMasks(scripter.Rows, scripter.Table, 1);
    }
    static void Check(std::initializer_list<Cases> cases) {
        // EXPECT_EQ does not stop the loop, so one run shows every failing case, each with its
        // source text.
        for (const auto& [text, expected] : cases) EXPECT_EQ(Rows(text), expected) << text;
    }
};

// In "a = b + c" the sum is written straight into a, with neither a temporary nor a := row, while
// "a = b" keeps its := row. The chain stores b first and then copies b into a. A compound form
// uses its target as both left operand and result; in "x -= y * 2" the product needs $$1 first. A
// literal right side leaves no NOP of its own before the operator row, so "x += 1" shows one NOP
// and "x &= y" two.
TEST_F(DezAExpressions, Assignment) {
    // Plain targets take the value; the folding of Gen merges a temporary's row; assignments chain right
    // to left.
    Check({
        {"a = b + c;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, b)\n"
        "EVAL WITH(0, 0, c)\n"
        "+(b, c, a)\n"},
        {"a = b;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, b)\n"
        ":=(a, b, a)\n"},
        {"a = b = c;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, b)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, c)\n"
        ":=(b, c, b)\n"
        ":=(a, b, a)\n"},
        {"x += 1;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "+(x, 1, x)\n"},
        {"x &= y;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, y)\n"
        "AND(x, y, x)\n"},
        {"x -= y * 2;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, y)\n"
        "*(y, 2, $$1)\n"
        "-(x, $$1, x)\n"},
        {"x <<= 1;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "LEFT SHIFT(x, 1, x)\n"},
        {"x >>>= y;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, y)\n"
        "UNSIGNED RIGHT SHIFT(x, y, x)\n"}
    });
}

// The count in PUT PROPERTY covers the indexes and the value, which is pushed last: 1 for "o.p =
// 1", 2 for "a[i] = 1" and 3 for "a[i, j] = v". Index pushes carry their position and the array
// they belong to, the value push carries zeros. With "&" the two targets differ: an element is
// fetched by GET ITEM and the address assigned to that item, while a member gets the address
// through a temporary and an ordinary PUT PROPERTY.
TEST_F(DezAExpressions, StoresToPropertiesAndElements) {
    // A left side that ended in a call row stores through PUT PROPERTY; the "&" form reads the element's
    // item.
    Check({
        {"o.p = 1;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, o)\n"
        "CREATE REF(o, 0, p)\n"
        "NOP(0, 0, 0)\n"
        "PUSH(1, 0, 0)\n"
        "PUT PROPERTY(p, 1, 0)\n"},
        {"a[i] = 1;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, i)\n"
        "PUSH(i, 1, a)\n"
        "NOP(0, 0, 0)\n"
        "PUSH(1, 0, 0)\n"
        "PUT PROPERTY(a, 2, 0)\n"},
        {"a[i, j] = v;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, i)\n"
        "PUSH(i, 1, a)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, j)\n"
        "PUSH(j, 2, a)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, v)\n"
        "PUSH(v, 0, 0)\n"
        "PUT PROPERTY(a, 3, 0)\n"},
        {"a[i] = &x;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, i)\n"
        "PUSH(i, 1, a)\n"
        "GET ITEM(a, 1, $$1) mask 2\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "ASSIGN ADDRESS($$2, x, $$1)\n"},
        {"o.p = &x;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, o)\n"
        "CREATE REF(o, 0, p)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "ASSIGN ADDRESS($$1, x, $$1)\n"
        "PUSH($$1, 0, 0)\n"
        "PUT PROPERTY(p, 1, 0)\n"}
    });
}

// Reading a member leaves its value in the same entry that held the reference, as CALL(p, 0, p)
// shows, so the reference must be made again before the store. In "x.y.z |= 1" it is made from y,
// which was already read, and not from x. For "a[i++] *= 2" the old index is in $$2 and serves
// both the read and the store: with i = 3, element 3 is doubled and i ends as 4. A second run of
// the index rows would advance i twice.
TEST_F(DezAExpressions, CompoundStoresEvaluateObjectAndIndexOnce) {
    // The object and the index expressions run once: a named index is kept, the member reference is made
    // again from the object already read.
    Check({
        {"o.p += 1;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, o)\n"
        "CREATE REF(o, 0, p)\n"
        "CALL(p, 0, p)\n"
        "+(p, 1, $$1)\n"
        "CREATE REF(o, 0, p)\n"
        "PUSH($$1, 0, 0)\n"
        "PUT PROPERTY(p, 1, 0)\n"},
        {"a[i] += 1;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, i)\n"
        "PUSH(i, 1, a)\n"
        "CALL(a, 1, $$1) mask 2\n"
        ":=($$2, i, $$2)\n"
        "+($$1, 1, $$3)\n"
        "PUSH($$2, 1, a)\n"
        "PUSH($$3, 0, 0)\n"
        "PUT PROPERTY(a, 2, 0)\n"},
        {"a[i++] *= 2;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, i)\n"
        ":=($$2, i, $$2)\n"
        "+(i, 1, i)\n"
        "PUSH($$2, 1, a)\n"
        "CALL(a, 1, $$1) mask 2\n"
        "*($$1, 2, $$4)\n"
        "PUSH($$2, 1, a)\n"
        "PUSH($$4, 0, 0)\n"
        "PUT PROPERTY(a, 2, 0)\n"},
        // An index that is itself a call with arguments, and an element of the same array: each
        // is taken from the rows once, its own pushes passed over.
        {"a[f(i, 2)] += 1;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, f)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, i)\n"
        "PUSH(i, 1, f)\n"
        "NOP(0, 0, 0)\n"
        ":=($$3, 2, $$3)\n"
        "PUSH($$3, 2, f)\n"
        "CALL(f, 2, $$2) mask 2\n"
        "PUSH($$2, 1, a)\n"
        "CALL(a, 1, $$1) mask 2\n"
        "+($$1, 1, $$4)\n"
        "PUSH($$2, 1, a)\n"
        "PUSH($$4, 0, 0)\n"
        "PUT PROPERTY(a, 2, 0)\n"},
        {"a[a[0], g(1)] -= 1;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "NOP(0, 0, 0)\n"
        ":=($$3, 0, $$3)\n"
        "PUSH($$3, 1, a)\n"
        "CALL(a, 1, $$2)\n"
        "PUSH($$2, 1, a)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, g)\n"
        "NOP(0, 0, 0)\n"
        ":=($$5, 1, $$5)\n"
        "PUSH($$5, 1, g)\n"
        "CALL(g, 1, $$4)\n"
        "PUSH($$4, 2, a)\n"
        "CALL(a, 2, $$1) mask 6\n"
        "-($$1, 1, $$6)\n"
        "PUSH($$2, 1, a)\n"
        "PUSH($$4, 2, a)\n"
        "PUSH($$6, 0, 0)\n"
        "PUT PROPERTY(a, 3, 0)\n"},
        {"f().p -= 1;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, f)\n"
        "CALL(f, 0, $$1)\n"
        "CREATE REF($$1, 0, p)\n"
        "CALL(p, 0, p)\n"
        "-(p, 1, $$2)\n"
        "CREATE REF($$1, 0, p)\n"
        "PUSH($$2, 0, 0)\n"
        "PUT PROPERTY(p, 1, 0)\n"},
        {"x.y.z |= 1;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "CREATE REF(x, 0, y)\n"
        "CALL(y, 0, y)\n"
        "CREATE REF(y, 0, z)\n"
        "CALL(z, 0, z)\n"
        "OR(z, 1, $$1)\n"
        "CREATE REF(y, 0, z)\n"
        "PUSH($$1, 0, 0)\n"
        "PUT PROPERTY(z, 1, 0)\n"}
    });
}

// Both branches write the same temporary, so the code after them finds the value in one place.
// GO_FALSE skips the first branch and GO skips the second. The dump names the labels only in the
// jumps, so these texts do not show where a label lands.
TEST_F(DezAExpressions, Conditional) {
    // In "x = a ? 1 : 2" the copy from $$1 to x stays a row of its own: two rows write $$1, and
    // turning only the last one towards x would lose the value of the first branch. The nested
    // case groups to the right, with its inner result in $$2 copied to $$1 at the end.
    Check({
        {"a ? b : c;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "GO_FALSE(L1, a, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, b)\n"
        ":=($$1, b, $$1)\n"
        "GO(L2, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, c)\n"
        ":=($$1, c, $$1)\n"},
        {"x = a ? 1 : 2;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "GO_FALSE(L1, a, 0)\n"
        "NOP(0, 0, 0)\n"
        ":=($$1, 1, $$1)\n"
        "GO(L2, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        ":=($$1, 2, $$1)\n"
        ":=(x, $$1, x)\n"},
        {"a ? b : c ? d : e;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "GO_FALSE(L1, a, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, b)\n"
        ":=($$1, b, $$1)\n"
        "GO(L2, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, c)\n"
        "GO_FALSE(L3, c, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, d)\n"
        ":=($$2, d, $$2)\n"
        "GO(L4, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, e)\n"
        ":=($$2, e, $$2)\n"
        ":=($$1, $$2, $$1)\n"}
    });
}

// The left value is copied to the result before the jump, so when it decides, it is the result
// itself; no row turns it into a boolean. Otherwise the right value overwrites it. In "a || b &&
// c" the && part has its own $$2 and lies wholly behind the GO_TRUE. "a && b && c" groups to the
// left: $$1 is copied to $$2, which is then tested in turn.
TEST_F(DezAExpressions, LogicalOperators) {
    // Short-circuit: the right operand's rows are skipped when the left decides.
    Check({
        {"a && b;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        ":=($$1, a, $$1)\n"
        "GO_FALSE(L1, $$1, 0)\n"
        "EVAL WITH(0, 0, b)\n"
        ":=($$1, b, $$1)\n"},
        {"a || b;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        ":=($$1, a, $$1)\n"
        "GO_TRUE(L1, $$1, 0)\n"
        "EVAL WITH(0, 0, b)\n"
        ":=($$1, b, $$1)\n"},
        {"a || b && c;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        ":=($$1, a, $$1)\n"
        "GO_TRUE(L1, $$1, 0)\n"
        "EVAL WITH(0, 0, b)\n"
        ":=($$2, b, $$2)\n"
        "GO_FALSE(L2, $$2, 0)\n"
        "EVAL WITH(0, 0, c)\n"
        ":=($$2, c, $$2)\n"
        ":=($$1, $$2, $$1)\n"},
        {"a && b && c;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        ":=($$1, a, $$1)\n"
        "GO_FALSE(L1, $$1, 0)\n"
        "EVAL WITH(0, 0, b)\n"
        ":=($$1, b, $$1)\n"
        ":=($$2, $$1, $$2)\n"
        "GO_FALSE(L2, $$2, 0)\n"
        "EVAL WITH(0, 0, c)\n"
        ":=($$2, c, $$2)\n"}
    });
}

// Only the conversions run right to left; the operands are still resolved left to right and keep
// their sides in the operator row. In "a | b | c" the second OR converts c alone, since $$1
// already holds the result of this level. A result from another level is converted again: in "a |
// b ^ c & d" the AND result $$3 becomes $$6 before the XOR. The compound forms, such as "x &= y"
// in Assignment, have no conversion rows.
TEST_F(DezAExpressions, BitwiseLevels) {
    // Both operands become integers, the right one first; one temporary per level.
    Check({
        {"a^b;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        "TO INTEGER(b, 0, $$2)\n"
        "TO INTEGER(a, 0, $$3)\n"
        "XOR($$3, $$2, $$1)\n"},
        {"a | b | c;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        "TO INTEGER(b, 0, $$2)\n"
        "TO INTEGER(a, 0, $$3)\n"
        "OR($$3, $$2, $$1)\n"
        "EVAL WITH(0, 0, c)\n"
        "TO INTEGER(c, 0, $$4)\n"
        "OR($$1, $$4, $$1)\n"},
        {"a & b;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        "TO INTEGER(b, 0, $$2)\n"
        "TO INTEGER(a, 0, $$3)\n"
        "AND($$3, $$2, $$1)\n"},
        {"a | b ^ c & d;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        "EVAL WITH(0, 0, c)\n"
        "EVAL WITH(0, 0, d)\n"
        "TO INTEGER(d, 0, $$4)\n"
        "TO INTEGER(c, 0, $$5)\n"
        "AND($$5, $$4, $$3)\n"
        "TO INTEGER($$3, 0, $$6)\n"
        "TO INTEGER(b, 0, $$7)\n"
        "XOR($$7, $$6, $$2)\n"
        "TO INTEGER($$2, 0, $$8)\n"
        "TO INTEGER(a, 0, $$9)\n"
        "OR($$9, $$8, $$1)\n"}
    });
}

// The script's == and != appear in the dump as = and <>. Operators of one level share a temporary,
// while "a > b == c" crosses two levels, so the comparison stays in $$1 and the equality goes to
// $$2.
TEST_F(DezAExpressions, EqualityAndRelational) {
    // A chain is no range test: "a >= b <= c" compares the result of a >= b with c, never b with
    // c.
    Check({
        {"a == b != c;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        "=(a, b, $$1)\n"
        "EVAL WITH(0, 0, c)\n"
        "<>($$1, c, $$1)\n"},
        {"a in b;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        "IN(a, b, $$1)\n"},
        {"a instanceof b;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        "INSTANCEOF(a, b, $$1)\n"},
        {"a < b;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        "<(a, b, $$1)\n"},
        {"a >= b <= c;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        ">=(a, b, $$1)\n"
        "EVAL WITH(0, 0, c)\n"
        "<=($$1, c, $$1)\n"},
        {"a > b == c;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        ">(a, b, $$1)\n"
        "EVAL WITH(0, 0, c)\n"
        "=($$1, c, $$2)\n"}
    });
}

// A tighter level runs first and holds its own temporary, whose number need not follow the row
// order: in "a * b + c * d" the sum goes to $$2 although the second product is in $$3. With a = 2,
// b = 3, c = 4 and d = 5, "a + b * c - d" puts 12 in $$2, then 14 and finally 9 in $$1.
TEST_F(DezAExpressions, ShiftAdditiveMultiplicative) {
    // One temporary per level, reused by each operator of the level.
    Check({
        {"a << 2;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "LEFT SHIFT(a, 2, $$1)\n"},
        {"a >> b >>> c;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        "RIGHT SHIFT(a, b, $$1)\n"
        "EVAL WITH(0, 0, c)\n"
        "UNSIGNED RIGHT SHIFT($$1, c, $$1)\n"},
        {"a + b + c;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        "+(a, b, $$1)\n"
        "EVAL WITH(0, 0, c)\n"
        "+($$1, c, $$1)\n"},
        {"a - b;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        "-(a, b, $$1)\n"},
        {"a * b + c * d;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        "*(a, b, $$1)\n"
        "EVAL WITH(0, 0, c)\n"
        "EVAL WITH(0, 0, d)\n"
        "*(c, d, $$3)\n"
        "+($$1, $$3, $$2)\n"},
        {"a / b % c;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        "/(a, b, $$1)\n"
        "EVAL WITH(0, 0, c)\n"
        "MOD($$1, c, $$1)\n"},
        {"a + b * c - d;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        "EVAL WITH(0, 0, c)\n"
        "*(b, c, $$2)\n"
        "+(a, $$2, $$1)\n"
        "EVAL WITH(0, 0, d)\n"
        "-($$1, d, $$1)\n"}
    });
}

// A statement that begins with one of these operators has no leading NOP. The prefix ++ and --
// change the variable in place and need no temporary, because the new value is also the result.
TEST_F(DezAExpressions, Unary) {
    // The ~ and ! forms end in the same NOT row, so only the conversion before it tells them
    // apart. The space in "- -a" matters, since "--" is the decrement. In "!a && b" the NOT writes
    // straight into $$2, the result of the &&, which saves the copy row seen in LogicalOperators.
    Check({
        {"++a;",
        "EVAL WITH(0, 0, a)\n"
        "+(a, 1, a)\n"},
        {"--a;",
        "EVAL WITH(0, 0, a)\n"
        "-(a, 1, a)\n"},
        {"delete a;",
        "EVAL WITH(0, 0, a)\n"
        "DESTROY HOST(a, 0, 0)\n"
        "DESTROY OBJECT(a, 0, 0)\n"},
        {"-a;",
        "EVAL WITH(0, 0, a)\n"
        "-(unary)(a, 0, $$1)\n"},
        {"+a;",
        "EVAL WITH(0, 0, a)\n"
        "+(unary)(a, 0, $$1)\n"},
        {"~a;",
        "EVAL WITH(0, 0, a)\n"
        "TO INTEGER(a, 0, $$1)\n"
        "NOT($$1, 0, $$1)\n"},
        {"!a;",
        "EVAL WITH(0, 0, a)\n"
        "TO BOOLEAN(a, 0, $$1)\n"
        "NOT($$1, 0, $$1)\n"},
        {"- -a;",
        "EVAL WITH(0, 0, a)\n"
        "-(unary)(a, 0, $$1)\n"
        "-(unary)($$1, 0, $$2)\n"},
        {"!a && b;",
        "EVAL WITH(0, 0, a)\n"
        "TO BOOLEAN(a, 0, $$1)\n"
        "NOT($$1, 0, $$2)\n"
        "GO_FALSE(L1, $$2, 0)\n"
        "EVAL WITH(0, 0, b)\n"
        ":=($$2, b, $$2)\n"}
    });
}

// The copy must come before the arithmetic row, which overwrites the variable. With a = 5, "x =
// a++ + 1" keeps 5 in $$1, sets a to 6 and then x to 5 + 1 = 6.
TEST_F(DezAExpressions, Postfix) {
    // The old value is kept; the folding merges the store into the arithmetic row.
    Check({
        {"a++;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        ":=($$1, a, $$1)\n"
        "+(a, 1, a)\n"},
        {"a--;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        ":=($$1, a, $$1)\n"
        "-(a, 1, a)\n"},
        {"x = a++ + 1;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        ":=($$1, a, $$1)\n"
        "+(a, 1, a)\n"
        "+($$1, 1, x)\n"}
    });
}

// Without brackets the object is only created; brackets, even empty ones, add a reference to the
// constructor and a CALL CONSTRUCTOR row. A member access after the brackets reads from the result
// of that call, $$3, and not from the created object in $$1.
TEST_F(DezAExpressions, New) {
    // Temporaries may have gaps in the dump: "new C(1)" shows $$1, $$3 and $$4 but no $$2.
    Check({
        {"new C;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, C)\n"
        "CREATE OBJECT(C, 0, $$1)\n"},
        {"new C(1);",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, C)\n"
        "CREATE OBJECT(C, 0, $$1)\n"
        "CREATE REF($$1, 2, C)\n"
        "NOP(0, 0, 0)\n"
        ":=($$4, 1, $$4)\n"
        "PUSH($$4, 1, C)\n"
        "CALL CONSTRUCTOR(C, 1, $$3)\n"},
        {"new N.C();",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, N)\n"
        "CREATE REF(N, 0, C)\n"
        "CREATE OBJECT(C, 0, $$1)\n"
        "CREATE REF($$1, 2, C)\n"
        "CALL CONSTRUCTOR(C, 0, $$3)\n"},
        {"x = new C(a, 2).p;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, C)\n"
        "CREATE OBJECT(C, 0, $$1)\n"
        "CREATE REF($$1, 2, C)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "PUSH(a, 1, C)\n"
        "NOP(0, 0, 0)\n"
        ":=($$4, 2, $$4)\n"
        "PUSH($$4, 2, C)\n"
        "CALL CONSTRUCTOR(C, 2, $$3) mask 2\n"
        "CREATE REF($$3, 0, p)\n"
        "CALL(p, 0, p)\n"
        ":=(x, p, x)\n"}
    });
}

// Calls and element reads share one form: arguments or indexes are pushed with their position and
// their callee, then a CALL gives their count. A member without arguments is read by a CALL with
// count 0 into its own entry. If arguments follow, as in "o.m(1)" or "o.a[i]", that read is left
// out and the reference itself is called.
TEST_F(DezAExpressions, MemberLoop) {
    // A literal argument is copied to a temporary before its push. The mask has bit n set where
    // argument n is not a literal: "f(1, x)" has x in position 2, so the mask is 1 << 2 = 4, and a
    // call with literals only shows no mask.
    Check({
        {"f();",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, f)\n"
        "CALL(f, 0, $$1)\n"},
        {"f(1, x);",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, f)\n"
        "NOP(0, 0, 0)\n"
        ":=($$2, 1, $$2)\n"
        "PUSH($$2, 1, f)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "PUSH(x, 2, f)\n"
        "CALL(f, 2, $$1) mask 4\n"},
        {"o.p;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, o)\n"
        "CREATE REF(o, 0, p)\n"
        "CALL(p, 0, p)\n"},
        {"o.m(1);",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, o)\n"
        "CREATE REF(o, 0, m)\n"
        "NOP(0, 0, 0)\n"
        ":=($$2, 1, $$2)\n"
        "PUSH($$2, 1, m)\n"
        "CALL(m, 1, $$1)\n"},
        // A destructor's name is one member name.
        {"o.~T();",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, o)\n"
        "CREATE REF(o, 0, ~T)\n"
        "CALL(~T, 0, $$1)\n"},
        {"o.print;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, o)\n"
        "CREATE REF(o, 0, print)\n"
        "CALL(print, 0, print)\n"},
        {"a[1][2];",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "NOP(0, 0, 0)\n"
        ":=($$2, 1, $$2)\n"
        "PUSH($$2, 1, a)\n"
        "CALL(a, 1, $$1)\n"
        "NOP(0, 0, 0)\n"
        ":=($$4, 2, $$4)\n"
        "PUSH($$4, 1, $$1)\n"
        "CALL($$1, 1, $$3)\n"},
        {"f()(1);",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, f)\n"
        "CALL(f, 0, $$1)\n"
        "NOP(0, 0, 0)\n"
        ":=($$3, 1, $$3)\n"
        "PUSH($$3, 1, $$1)\n"
        "CALL($$1, 1, $$2)\n"},
        {"o.a[i].b;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, o)\n"
        "CREATE REF(o, 0, a)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, i)\n"
        "PUSH(i, 1, a)\n"
        "CALL(a, 1, $$1) mask 2\n"
        "CREATE REF($$1, 0, b)\n"
        "CALL(b, 0, b)\n"}
    });
}

// The cast binds tighter than +, so "(int) 1 + 2" converts 1 and then adds 2, whereas "(f) -x"
// with an undeclared f is a subtraction. An array literal pushes its highest index, the element
// count less one: -1 for "[]" and 1 for "[a, 1]"; each element is then stored with its index and
// value, hence the count 2. "&o.p" takes the address of the reference without reading the member,
// while "*o.p" reads it first.
TEST_F(DezAExpressions, Primary) {
    // A parenthesised expression takes no member access or call after it; a bracketed type or routine
    // before a unary expression is a cast.
    Check({
        {"(a);", "NOP(0, 0, 0)\nEVAL WITH(0, 0, a)\n"},
        {"(a + b) * c;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "EVAL WITH(0, 0, b)\n"
        "+(a, b, $$1)\n"
        "EVAL WITH(0, 0, c)\n"
        "*($$1, c, $$2)\n"},
        {"(int) x;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "PUSH(x, 0, 0)\n"
        "CALL(INTEGER, 1, $$1)\n"},
        {"(int) 1 + 2;",
        "NOP(0, 0, 0)\n"
        "PUSH(1, 0, 0)\n"
        "CALL(INTEGER, 1, $$1)\n"
        "+($$1, 2, $$2)\n"},
        {"(f) -x;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, f)\n"
        "EVAL WITH(0, 0, x)\n"
        "-(f, x, $$1)\n"},
        {"[];",
        "NOP(0, 0, 0)\n"
        "PUSH(-1, 0, 0)\n"
        "CREATE ARRAY($$1, 1, 0)\n"},
        {"[a, 1];",
        "NOP(0, 0, 0)\n"
        "PUSH(1, 0, 0)\n"
        "CREATE ARRAY($$1, 1, 0)\n"
        "PUSH(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "PUSH(a, 0, 0)\n"
        "PUT PROPERTY($$1, 2, 0)\n"
        "PUSH(1, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "PUSH(1, 0, 0)\n"
        "PUT PROPERTY($$1, 2, 0)\n"},
        {"&x;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "ASSIGN ADDRESS($$1, x, $$1)\n"},
        {"&o.p;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, o)\n"
        "CREATE REF(o, 0, p)\n"
        "ASSIGN ADDRESS($$1, p, $$1)\n"},
        {"&a[1];",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "NOP(0, 0, 0)\n"
        ":=($$3, 1, $$3)\n"
        "PUSH($$3, 1, a)\n"
        "CALL(a, 1, $$2)\n"
        "ASSIGN ADDRESS($$1, $$2, $$1)\n"},
        {"&f();",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, f)\n"
        "CALL(f, 0, $$2)\n"
        "ASSIGN ADDRESS($$1, $$2, $$1)\n"},
        {"*p;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, p)\n"
        "GET TERMINAL(p, 0, $$1)\n"},
        {"*o.p;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, o)\n"
        "CREATE REF(o, 0, p)\n"
        "CALL(p, 0, p)\n"
        "GET TERMINAL(p, 0, $$1)\n"},
        {"true; false; null;",
        "NOP(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"},
        {"x = int;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "NOP(0, 0, 0)\n"
        ":=(x, INTEGER, x)\n"}
    });
}

// An item is a format specifier, "=" and an expression. The expression leaves the text and becomes
// an array element, so "v=\%d=n" is passed to Format as "v=%d" with [n]. A literal without items
// or a with list needs no call.
TEST_F(DezAExpressions, StringLiterals) {
    // For items the array is built before the format string is pushed; for a with list the string
    // is pushed first, so its array rows run between the two arguments of Format. When both occur,
    // the first result $$2 becomes the format string of the second call.
    Check({
        {"\"v=\\%d=n\";",
        "NOP(0, 0, 0)\n"
        "PUSH(0, 0, 0)\n"
        "CREATE ARRAY($$1, 1, 0)\n"
        "PUSH(0, 0, 0)\n"
        "EVAL WITH(0, 0, n)\n"
        "PUSH(n, 0, 0)\n"
        "PUT PROPERTY($$1, 2, 0)\n"
        "PUSH(\"v=%d\", 0, 0)\n"
        "PUSH($$1, 0, 0)\n"
        "CALL(Format, 2, $$2)\n"
        "DESTROY OBJECT($$1, 0, 0)\n"},
        {"\"\\%s=a and \\%5.2f=b\";",
        "NOP(0, 0, 0)\n"
        "PUSH(1, 0, 0)\n"
        "CREATE ARRAY($$1, 1, 0)\n"
        "PUSH(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "PUSH(a, 0, 0)\n"
        "PUT PROPERTY($$1, 2, 0)\n"
        "PUSH(1, 0, 0)\n"
        "EVAL WITH(0, 0, b)\n"
        "PUSH(b, 0, 0)\n"
        "PUT PROPERTY($$1, 2, 0)\n"
        "PUSH(\"%s and %5.2f\", 0, 0)\n"
        "PUSH($$1, 0, 0)\n"
        "CALL(Format, 2, $$2)\n"
        "DESTROY OBJECT($$1, 0, 0)\n"},
        {"'x' with [1];",
        "NOP(0, 0, 0)\n"
        "PUSH(\"x\", 0, 0)\n"
        "PUSH(0, 0, 0)\n"
        "CREATE ARRAY($$1, 1, 0)\n"
        "PUSH(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "PUSH(1, 0, 0)\n"
        "PUT PROPERTY($$1, 2, 0)\n"
        "PUSH($$1, 0, 0)\n"
        "CALL(Format, 2, $$2)\n"},
        {"\"\\%d=n\" with [2];",
        "NOP(0, 0, 0)\n"
        "PUSH(0, 0, 0)\n"
        "CREATE ARRAY($$1, 1, 0)\n"
        "PUSH(0, 0, 0)\n"
        "EVAL WITH(0, 0, n)\n"
        "PUSH(n, 0, 0)\n"
        "PUT PROPERTY($$1, 2, 0)\n"
        "PUSH(\"%d\", 0, 0)\n"
        "PUSH($$1, 0, 0)\n"
        "CALL(Format, 2, $$2)\n"
        "DESTROY OBJECT($$1, 0, 0)\n"
        "PUSH($$2, 0, 0)\n"
        "PUSH(0, 0, 0)\n"
        "CREATE ARRAY($$4, 1, 0)\n"
        "PUSH(0, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "PUSH(2, 0, 0)\n"
        "PUT PROPERTY($$4, 2, 0)\n"
        "PUSH($$4, 0, 0)\n"
        "CALL(Format, 2, $$5)\n"},
        {"'plain';",
        "NOP(0, 0, 0)\n"}
    });
}

// A slash where an operand is expected starts a regular expression; after an operand it divides,
// as in "a / b % c". The RegExp object stays in $$4 throughout, so the literal can go on as an
// operand, as "/x/ in o" shows.
TEST_F(DezAExpressions, RegularExpressions) {
    // Each known flag adds one property store, in the order written. Case does not matter, and an
    // unknown letter such as q adds no row.
    Check({
        {"/ab+c/gi;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, RegExp)\n"
        "CREATE OBJECT(RegExp, 0, $$4)\n"
        "CREATE REF($$4, 0, RegExp)\n"
        "CALL(RegExp, 0, $$4)\n"
        "CREATE REF($$4, 0, source)\n"
        "PUSH(\"ab+c\", 0, 0)\n"
        "PUT PROPERTY(source, 1, 0)\n"
        "CREATE REF($$4, 0, global)\n"
        "PUSH(\"true\", 0, 0)\n"
        "PUT PROPERTY(global, 1, 0)\n"
        "CREATE REF($$4, 0, ignoreCase)\n"
        "PUSH(\"true\", 0, 0)\n"
        "PUT PROPERTY(ignoreCase, 1, 0)\n"},
        {"/x/ in o;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, RegExp)\n"
        "CREATE OBJECT(RegExp, 0, $$4)\n"
        "CREATE REF($$4, 0, RegExp)\n"
        "CALL(RegExp, 0, $$4)\n"
        "CREATE REF($$4, 0, source)\n"
        "PUSH(\"x\", 0, 0)\n"
        "PUT PROPERTY(source, 1, 0)\n"
        "EVAL WITH(0, 0, o)\n"
        "IN($$4, o, $$5)\n"},
        {"/a b/m;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, RegExp)\n"
        "CREATE OBJECT(RegExp, 0, $$4)\n"
        "CREATE REF($$4, 0, RegExp)\n"
        "CALL(RegExp, 0, $$4)\n"
        "CREATE REF($$4, 0, source)\n"
        "PUSH(\"a b\", 0, 0)\n"
        "PUT PROPERTY(source, 1, 0)\n"
        "CREATE REF($$4, 0, multiline)\n"
        "PUSH(\"true\", 0, 0)\n"
        "PUT PROPERTY(multiline, 1, 0)\n"},
        {"/x/Gq;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, RegExp)\n"
        "CREATE OBJECT(RegExp, 0, $$4)\n"
        "CREATE REF($$4, 0, RegExp)\n"
        "CALL(RegExp, 0, $$4)\n"
        "CREATE REF($$4, 0, source)\n"
        "PUSH(\"x\", 0, 0)\n"
        "PUT PROPERTY(source, 1, 0)\n"
        "CREATE REF($$4, 0, global)\n"
        "PUSH(\"true\", 0, 0)\n"
        "PUT PROPERTY(global, 1, 0)\n"}
    });
}

// Every item is printed right after its own rows, before the next item is evaluated, and nothing
// is printed between items. The println form only adds a line end after the last one.
TEST_F(DezAExpressions, PrintLists) {
    Check({
        {"print a, b;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "PRINT(a, 0, 0)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, b)\n"
        "PRINT(b, 0, 0)\n"},
        {"println a;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "PRINT(a, 0, 0)\n"
        "PRINT(\"\\r\\n\", 0, 0)\n"},
        {"println 'x', 1 + 2;",
        "NOP(0, 0, 0)\n"
        "PRINT(\"x\", 0, 0)\n"
        "+(1, 2, $$1)\n"
        "PRINT($$1, 0, 0)\n"
        "PRINT(\"\\r\\n\", 0, 0)\n"}
    });
}

// The value is saved in $$3 before the rows of the right side run a second time. That copy leaves
// out the final CALL and pushes undefined instead, so PUT PROPERTY counts one argument and one
// value, 2 in all. A right side without a call, such as y, has no copy. DESTROY OBJECT must come
// before the last store, because afterwards x would already name the new value.
TEST_F(DezAExpressions, ReducedAssignment) {
    // The copy of the right side starts at its own first row.
    Check({
        {"reduced x = f(1);",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "EVAL WITH(0, 0, f)\n"
        "NOP(0, 0, 0)\n"
        ":=($$2, 1, $$2)\n"
        "PUSH($$2, 1, f)\n"
        "CALL(f, 1, $$1)\n"
        ":=($$3, $$1, $$3)\n"
        "EVAL WITH(0, 0, f)\n"
        "NOP(0, 0, 0)\n"
        ":=($$2, 1, $$2)\n"
        "PUSH($$2, 1, f)\n"
        "PUSH(undefined, 0, 0)\n"
        "PUT PROPERTY(x, 2, 0)\n"
        "DESTROY OBJECT(x, 0, 0)\n"
        ":=(x, $$3, x)\n"},
        {"reduced x = y;",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "EVAL WITH(0, 0, y)\n"
        "DESTROY OBJECT(x, 0, 0)\n"
        ":=(x, y, x)\n"},
        {"reduced x = o.m(a);",
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, x)\n"
        "EVAL WITH(0, 0, o)\n"
        "CREATE REF(o, 0, m)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "PUSH(a, 1, m)\n"
        "CALL(m, 1, $$1) mask 2\n"
        ":=($$2, $$1, $$2)\n"
        "EVAL WITH(0, 0, o)\n"
        "CREATE REF(o, 0, m)\n"
        "NOP(0, 0, 0)\n"
        "EVAL WITH(0, 0, a)\n"
        "PUSH(a, 1, m)\n"
        "PUSH(undefined, 0, 0)\n"
        "PUT PROPERTY(x, 2, 0)\n"
        "DESTROY OBJECT(x, 0, 0)\n"
        ":=(x, $$2, x)\n"}
    });
}

}  // namespace
