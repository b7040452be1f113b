/*
 * Runs single operation rows and short loops to check that a row replaced by a faster form on its
 * first run still gives the right result on later runs. A typical test builds a row, executes it
 * once so that it is rewritten, changes operand cells through the symbol table, and executes it
 * again. The operation number left in the row shows which form was chosen. Forms ending in 1
 * belong to the main program and those ending in 2 to an active routine, which the tests imitate
 * by pushing an item on SubStack. The later tests cover what turns rows back and the forms that
 * run several rows in one step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/engine/tests/OperatorRowsFixture.h"

namespace {

// The helpers read the row that Row names at the moment of the call, so a test that adds its rows
// by hand must set Row before it uses them or Execute.
class FastOperations : public OperatorRowsFixture<TClassEngineStandIn> {
protected:
    // These tests are about the fast forms, whatever form the run of the suite chose.
    FastOperations() { Code.Optimization = true; }
    // The name follows the row's present operation: it is the emitted one before the first run and
    // the fast one after a rewrite.
    std::string OpName() { return GetOperName(Code.Row(Row).Op); }
    std::int32_t Arg1() { return Code.Row(Row).Arg1; }
    std::int32_t Arg2() { return Code.Row(Row).Arg2; }
    std::int32_t Res() { return Code.Row(Row).Res; }
    // Runs row N of a control row that has no handler here (a jump) through its fast form only.
    void RunRow(std::int32_t n) {
        // RunInstruction works on row N and leaves in N the row to go on with, so a test can read
        // a jump's outcome from N without the target row having to exist.
        Code.N = n;
        Code.RunInstruction();
    }
    // A routine is active: rows are rewritten to their second-level forms.
    void EnterRoutine() { Code.SubStack.Push(TVOVStackItem(Engine.Routine("f", 0))); }
};

// The row after its first run, and what its second (fast) run stores against the first.
struct RewriteCase {
    // 1 runs the row in the main program, 2 runs it with a routine on SubStack.
    int level;
    // Operation numbers are variables, so a case keeps their addresses and the number is read when
    // the case runs.
    std::int32_t* op;
    Variant left;
    Variant right;
    std::int32_t* expected;  // null: the row keeps its emitted operation
    // Handed to Build. In the table below typeINTEGER still lets 2 + 3 become FOP_PLUS_INTEGER1,
    // while typeCHAR and typeRECORD keep the row at OP_PLUS.
    std::int32_t declaredType = -1;
};

// Two operands of one type mostly lead to a typed form and mixed ones to a generic form such as
// FOP_PLUS1. Inside a routine the arithmetic on numbers takes the generic forms, so 2 + 3 gives
// FOP_PLUS2, while integer comparisons keep a typed one, FOP_LT_INTEGER2. The _EX operations share
// the fast forms but stay as emitted for mixed operands.
TEST_F(FastOperations, RowsAreRewrittenByTheTypesTheirOperandsHold) {
    const Variant none{};
    const std::vector<RewriteCase> cases = {
        {1, &OP_PLUS, Variant(2), Variant(3), &FOP_PLUS_INTEGER1},
        {1, &OP_MINUS, Variant(2), Variant(3), &FOP_MINUS_INTEGER1},
        {1, &OP_MULT, Variant(-4), Variant(3), &FOP_MULT_INTEGER1},
        {1, &OP_INT_DIV, Variant(-7), Variant(2), &FOP_DIV_INTEGER1},
        {1, &OP_DIV, Variant(7), Variant(2), nullptr},
        {1, &OP_MOD, Variant(-7), Variant(2), &FOP_MOD1},
        {1, &OP_LT, Variant(1), Variant(2), &FOP_LT_INTEGER1},
        {1, &OP_LE, Variant(2), Variant(2), &FOP_LE_INTEGER1},
        {1, &OP_GT, Variant(1), Variant(2), &FOP_GT_INTEGER1},
        {1, &OP_GE, Variant(2), Variant(2), &FOP_GE_INTEGER1},
        {1, &OP_EQ, Variant(2), Variant(2), &FOP_EQ_INTEGER1},
        {1, &OP_NE, Variant(2), Variant(2), &FOP_NE_INTEGER1},
        {1, &OP_AND, Variant(12), Variant(10), &FOP_BITWISE_AND1},
        {1, &OP_OR, Variant(12), Variant(10), &FOP_BITWISE_OR1},
        {1, &OP_XOR, Variant(12), Variant(10), &FOP_BITWISE_XOR1},
        {1, &OP_LEFT_SHIFT, Variant(1), Variant(33), &FOP_SHL1},
        {1, &OP_RIGHT_SHIFT, Variant(-8), Variant(1), &FOP_SHR1},
        {1, &OP_UNSIGNED_RIGHT_SHIFT, Variant(-8), Variant(1), &FOP_USHR1},
        {1, &OP_POWER, Variant(2), Variant(3), nullptr},
        {1, &OP_PLUS, Variant(1.5), Variant(2.25), &FOP_PLUS_DOUBLE1},
        {1, &OP_MINUS, Variant(1.5), Variant(2.25), &FOP_MINUS_DOUBLE1},
        {1, &OP_MULT, Variant(1.5), Variant(2.25), &FOP_MULT_DOUBLE1},
        {1, &OP_DIV, Variant(1.5), Variant(2.0), &FOP_DIV_DOUBLE1},
        {1, &OP_GE, Variant(1.5), Variant(NaN), &FOP_GE_DOUBLE1},
        {1, &OP_NE, Variant(NaN), Variant(NaN), &FOP_NE_DOUBLE1},
        {1, &OP_MOD, Variant(7.5), Variant(2.0), nullptr},
        {1, &OP_AND, Variant(true), Variant(false), &FOP_LOGICAL_AND1},
        {1, &OP_OR, Variant(true), Variant(false), &FOP_LOGICAL_OR1},
        {1, &OP_XOR, Variant(true), Variant(true), &FOP_LOGICAL_XOR1},
        {1, &OP_EQ, Variant(true), Variant(true), nullptr},
        {1, &OP_PLUS, Variant("a"), Variant("b"), &FOP_PLUS_STRING1},
        {1, &OP_LT, Variant("a"), Variant("b"), nullptr},
        {1, &OP_PLUS, Variant(1), Variant("2"), &FOP_PLUS1},
        {1, &OP_MINUS, Variant(1), Variant(0.5), &FOP_MINUS1},
        {1, &OP_DIV, Variant(1), Variant(0.5), &FOP_DIV1},
        {1, &OP_EQ, Variant(1), Variant("1"), &FOP_EQ1},
        {1, &OP_NE, Variant(1), Variant(1.0), &FOP_NE1},
        {1, &OP_LT, Variant(1), Variant(2.5), &FOP_LT1},
        {1, &OP_AND, Variant(1), Variant(true), nullptr},
        {1, &OP_PLUS, Variant::Null(), Variant(1), &FOP_PLUS1},
        {1, &OP_ID, Variant(1), Variant(1), &FOP_EQ_INTEGER1},
        {1, &OP_NI, Variant(1), Variant(1.0), &FOP_NE1},
        {1, &OP_PLUS_EX, Variant(1), Variant(2), &FOP_PLUS_INTEGER1},
        {1, &OP_PLUS_EX, Variant(1), Variant("2"), nullptr},
        {1, &OP_PLUS_EX, Variant("a"), Variant("b"), &FOP_PLUS_STRING1},
        {1, &OP_DIV_EX, Variant(1.0), Variant(4.0), &FOP_DIV_DOUBLE1},
        {1, &OP_LT_EX, Variant(1), Variant(2), &FOP_LT_INTEGER1},
        {1, &OP_LT_EX, Variant(1.5), Variant(2.5), nullptr},
        {1, &OP_EQ_EX, Variant(NaN), Variant(NaN), nullptr},
        {1, &OP_ID_EX, Variant(1), Variant(1.0), nullptr},
        {1, &OP_PLUS, Variant(2), Variant(3), &FOP_PLUS_INTEGER1, typeINTEGER},
        {1, &OP_PLUS, Variant(2), Variant(3), nullptr, typeCHAR},
        {1, &OP_PLUS, Variant(2), Variant(3), nullptr, typeRECORD},
        {1, &OP_NOT, Variant(5), none, &FOP_BITWISE_NOT1},
        {1, &OP_NOT, Variant(true), none, &FOP_LOGICAL_NOT1},
        {1, &OP_NOT, Variant("1"), none, nullptr},
        {1, &OP_UNARY_MINUS, Variant(5), none, &FOP_UNARY_MINUS_INTEGER1},
        {1, &OP_UNARY_MINUS, Variant(2.5), none, &FOP_UNARY_MINUS_DOUBLE1},
        {1, &OP_UNARY_MINUS_EX, Variant(5), none, &FOP_UNARY_MINUS_INTEGER1},
        {1, &OP_UNARY_PLUS, Variant(5), none, nullptr},
        {2, &OP_PLUS, Variant(2), Variant(3), &FOP_PLUS2},
        {2, &OP_MINUS, Variant(2), Variant(3), &FOP_MINUS2},
        {2, &OP_MULT, Variant(2), Variant(3), &FOP_MULT2},
        {2, &OP_INT_DIV, Variant(7), Variant(2), nullptr},
        {2, &OP_DIV, Variant(7), Variant(2), &FOP_DIV2},
        {2, &OP_MOD, Variant(7), Variant(2), &FOP_MOD2},
        {2, &OP_LT, Variant(1), Variant(2), &FOP_LT_INTEGER2},
        {2, &OP_GE, Variant(2), Variant(2), &FOP_GE_INTEGER2},
        {2, &OP_EQ, Variant(1), Variant(2), &FOP_EQ_INTEGER2},
        {2, &OP_AND, Variant(12), Variant(10), &FOP_BITWISE_AND2},
        {2, &OP_LEFT_SHIFT, Variant(1), Variant(3), &FOP_SHL2},
        {2, &OP_UNSIGNED_RIGHT_SHIFT, Variant(-8), Variant(2), &FOP_USHR2},
        {2, &OP_PLUS, Variant(1.5), Variant(2.5), &FOP_PLUS2},
        {2, &OP_GT, Variant(1.5), Variant(2.5), &FOP_GT2},
        {2, &OP_OR, Variant(false), Variant(false), &FOP_LOGICAL_OR2},
        {2, &OP_PLUS, Variant("a"), Variant("b"), &FOP_PLUS_STRING2},
        {2, &OP_PLUS, Variant(1), Variant("2"), &FOP_PLUS2},
        {2, &OP_NE, Variant("1"), Variant(1), &FOP_NE2},
        {2, &OP_NOT, Variant(5), none, &FOP_BITWISE_NOT2},
        {2, &OP_NOT, Variant(false), none, &FOP_LOGICAL_NOT2},
        {2, &OP_UNARY_MINUS, Variant(-5), none, &FOP_UNARY_MINUS_INTEGER2},
        {2, &OP_UNARY_MINUS, Variant(0.5), none, &FOP_UNARY_MINUS_DOUBLE2},
    };
    // Cases of level 1 stand before those of level 2, because the loop itself takes no routine off
    // SubStack once EnterRoutine has pushed it.
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(GetOperName(*c.op) + " level " + std::to_string(c.level) + " of " + Describe(c.left) + ", " +
                     Describe(c.right));
        Build(*c.op, c.left, c.right, Variant(), c.declaredType);
        if (c.level == 2) EnterRoutine();
        // The first run still goes through the emitted operation and rewrites the row as it does
        // so; its result is the measure for the runs that follow.
        const std::string generic = Execute();
        EXPECT_EQ(OpName(), GetOperName(c.expected ? *c.expected : *c.op));
        // SavedOp keeps the emitted operation whatever form the row takes: an OP_ID row that now
        // runs as FOP_EQ_INTEGER1 still has OP_ID here, which tells what to turn it back to.
        EXPECT_EQ(Code.Row(Row).SavedOp, *c.op);
        EXPECT_EQ(Execute(), generic);
        EXPECT_EQ(Execute(), generic);
    }
}

// The increment form needs three things together: the result is the left operand, the right
// operand is a constant holding integer 1, and no routine is active. The second half takes away
// the constant, then the main level, and gets the ordinary forms.
TEST_F(FastOperations, CounterIncreasedByTheConstantOneWraps) {
    Build(OP_PLUS, Variant(2147483646), Variant(1));
    // The kind must be set before the first run, since that run chooses the form.
    Table.SetKind(Arg2(), KindCONST);
    Code.Row(Row).Res = Arg1();
    EXPECT_EQ(Execute(), "int 2147483647");
    EXPECT_EQ(OpName(), GetOperName(FOP_INC1));
    EXPECT_EQ(Execute(), "int -2147483648");  // the generic "+" would have given a double
    EXPECT_EQ(Execute(), "int -2147483647");

    // Not a constant, or inside a routine: the ordinary forms.
    Build(OP_PLUS, Variant(1), Variant(1));
    // The result is again the left operand, but the 1 is not marked as a constant and could change
    // between runs, so the row must go on reading it.
    Code.Row(Row).Res = Arg1();
    Execute();
    EXPECT_EQ(OpName(), GetOperName(FOP_PLUS_INTEGER1));
    Build(OP_PLUS, Variant(1), Variant(1));
    Table.SetKind(Arg2(), KindCONST);
    Code.Row(Row).Res = Arg1();
    // With a routine active the same constant row becomes FOP_PLUS2 and not an increment.
    EnterRoutine();
    Execute();
    EXPECT_EQ(OpName(), GetOperName(FOP_PLUS2));
}

// A main program row made fast on integers keeps 32-bit results, while the second-level form moves
// to a double when the integer result does not fit. Both rows are made fast on small numbers
// first, because the difference shows only in the fast forms.
TEST_F(FastOperations, TypedIntegerFormsWrapWhereTheGenericOneGivesADouble) {
    Build(OP_MULT, Variant(2), Variant(3));
    Execute();
    // The operands stay integers, so the typed form remains in use: 65536 * 65536 is 4294967296,
    // whose low 32 bits are 0.
    Table.PutVariant(Arg1(), Variant(65536));
    Table.PutVariant(Arg2(), Variant(65536));
    EXPECT_EQ(Execute(), "int 0");
    Build(OP_MULT, Variant(2), Variant(3));
    EnterRoutine();
    Execute();
    Table.PutVariant(Arg1(), Variant(65536));
    Table.PutVariant(Arg2(), Variant(65536));
    EXPECT_EQ(Execute(), "double 4294967296");  // the generic second-level form
    Build(OP_MINUS, Variant(2), Variant(3));
    EnterRoutine();
    EXPECT_EQ(Execute(), "int -1");
    ASSERT_EQ(OpName(), GetOperName(FOP_MINUS2));
    // The lowest integer is written as a difference because 2147483648 does not fit an int
    // literal. Taking 1 from it gives -2147483649, outside the integer range, hence the double.
    Table.PutVariant(Arg1(), Variant(-2147483647 - 1));
    Table.PutVariant(Arg2(), Variant(1));
    EXPECT_EQ(Execute(), "double -2147483649");
    // Lowest minus lowest is 0, which fits, so the same row goes back to an integer result after
    // having given a double.
    Table.PutVariant(Arg2(), Variant(-2147483647 - 1));
    EXPECT_EQ(Execute(), "int 0");
}

// The row is fixed to the integer comparison on 1 < 2 and then meets a double, two texts and
// negative integers. A typed comparison has to notice operands of other types, or it would compare
// cells that hold no integers.
TEST_F(FastOperations, ARoutinesIntegerComparisonMeetingOtherValuesGivesTheGenericResult) {
    Build(OP_LT, Variant(1), Variant(2));
    EnterRoutine();
    EXPECT_EQ(Execute(), "bool true");
    ASSERT_EQ(OpName(), GetOperName(FOP_LT_INTEGER2));
    // Now 2.5 < 2, which is false; the right operand is still the 2 from Build.
    Table.PutVariant(Arg1(), Variant(2.5));
    EXPECT_EQ(Execute(), "bool false");
    Table.PutVariant(Arg1(), Variant("10"));
    Table.PutVariant(Arg2(), Variant("9"));
    EXPECT_EQ(Execute(), "bool true");  // texts compare as texts
    // Integers again after the texts, this time negative: -3 < -2 holds only in a signed
    // comparison that has recovered from the other types.
    Table.PutVariant(Arg1(), Variant(-3));
    Table.PutVariant(Arg2(), Variant(-2));
    EXPECT_EQ(Execute(), "bool true");
}

// The constructor turned optimization on, so the row OP_OPTIMIZATION_OFF must run ahead of the
// addition for this test to mean anything. The rows are therefore laid by hand and not by Build.
TEST_F(FastOperations, NothingIsRewrittenWithOptimizationOff) {
    Code.ResetCompileStage();
    Code.Add(OP_OPTIMIZATION_OFF, 0, 0, 0);
    // Row has to point at the addition, since Execute, Result and OpName below work on it.
    Row = Code.Add(OP_PLUS, Operand(Variant(1)), Operand(Variant(2)), Operand(Variant()));
    Code.Add(OP_HALT, 0, 0, 0);
    Code.N = 0;
    Code.Run(0);
    EXPECT_EQ(Describe(Result()), "int 3");
    EXPECT_FALSE(Code.Optimization);
    EXPECT_EQ(OpName(), "+");
    // A second run on its own, without passing the switching row again, must find the optimization
    // still off.
    EXPECT_EQ(Execute(), "int 3");
    EXPECT_EQ(OpName(), "+");
}

// An element read points its result symbol (level -1) at the element's own cell, another one at
// each read: a row reading it finds the cell through the symbol even in the main program, and a
// row storing into it keeps its emitted operation.
TEST_F(FastOperations, ARowFindsABorrowedCellThroughItsSymbol) {
    Variant first(3), second(40);
    Build(OP_PLUS, Variant(2), Variant(9));
    Table.SetLevel(Arg2(), -1);
    // The symbol's own address is kept and put back at the end, because first and second are
    // locals that vanish with the test.
    Variant* own = Table.Rec(Arg2()).Addr;
    Table.Rec(Arg2()).Addr = &first;
    // 2 + 3, read from the borrowed cell. No routine is active, yet the level -1 operand makes the
    // row take the second-level form, which goes through the symbol.
    EXPECT_EQ(Execute(), "int 5");
    ASSERT_EQ(OpName(), GetOperName(FOP_PLUS2));
    // Only the symbol's address changes, not the row. A form that had stored the address of first
    // would give 5 again; the right answer is 2 + 40.
    Table.Rec(Arg2()).Addr = &second;
    EXPECT_EQ(Execute(), "int 42");
    Table.Rec(Arg2()).Addr = own;  // the cells outside the value memory are the test's

    Build(OP_PLUS, Variant(2), Variant(3));
    // Here the result is the borrowed one, and that alone keeps the row at "+", although both
    // operands are plain integers.
    Table.SetLevel(Res(), -1);
    own = Table.Rec(Res()).Addr;
    Table.Rec(Res()).Addr = &first;
    Execute();
    EXPECT_EQ(OpName(), "+");
    Table.Rec(Res()).Addr = own;
}

TEST_F(FastOperations, AnOperandThatChangesItsTypeRunsTheGenericOperation) {
    Build(OP_PLUS, Variant(2), Variant(3));
    Execute();
    ASSERT_EQ(OpName(), GetOperName(FOP_PLUS_INTEGER1));
    // The result cell holds a text when the typed integer form stores into it, so the store must
    // free that text and not just overwrite the number.
    Table.PutVariant(Res(), Variant("a text the fast form must release"));
    EXPECT_EQ(Execute(), "int 5");
    // The left operand is no longer an integer: the typed form gives way to the generic operation,
    // which computes 1.5 + 3 and chooses a new form for a double with an integer.
    Table.PutVariant(Arg1(), Variant(1.5));
    EXPECT_EQ(Execute(), "double 4.5");
    EXPECT_EQ(OpName(), GetOperName(FOP_PLUS1));  // rewritten anew for the new types
    Table.PutVariant(Arg1(), Variant("7"));
    EXPECT_EQ(Execute(), "double 10");
    // An undefined operand fails in the fast row with the same kind of error text as any failed
    // operation, and not with a number.
    Table.PutVariant(Arg1(), Variant());
    EXPECT_EQ(Execute(), "failed: Invalid variant operation");

    Build(OP_UNSIGNED_RIGHT_SHIFT, Variant(-8), Variant(1));
    Execute();
    // The row became fast on a shift by 1. A negative count is outside what the fast shift may
    // handle, and the operation's answer for it is NaN as a double.
    Table.PutVariant(Arg2(), Variant(-1));
    EXPECT_EQ(Execute(), "double NaN");

    Build(OP_INT_DIV, Variant(7), Variant(2));
    Execute();
    Table.PutVariant(Arg2(), Variant(0));
    EXPECT_EQ(Execute(), "failed: Division by zero");
    // The lowest integer divided by -1 would be 2147483648, one more than an int can hold, so this
    // pair must be caught before dividing, just like a zero divisor.
    Table.PutVariant(Arg1(), Variant(-2147483647 - 1));
    Table.PutVariant(Arg2(), Variant(-1));
    EXPECT_EQ(Execute(), "failed: Integer overflow");

    Build(OP_PLUS, Variant(1.5), Variant(2.5));
    Execute();
    // The sum 2e308 lies beyond the largest double, about 1.8e308, and must be reported as an
    // error where plain floating point addition would give infinity.
    Table.PutVariant(Arg1(), Variant(1e308));
    Table.PutVariant(Arg2(), Variant(1e308));
    EXPECT_EQ(Execute(), "failed: Floating point overflow");
}

// The generic forms work mixed integers and doubles in doubles, as the variant arithmetic does:
// each row is made fast on its first operands, then given others, whose result (or error) must be
// what the generic operation gives for them.
TEST_F(FastOperations, GenericFormsOfMixedNumbersGiveWhatTheVariantArithmeticGives) {
    // The left and right values only choose the fast form; the later pair is what the comparison
    // is about.
    struct Case {
        std::int32_t* op;
        Variant left, right, laterLeft, laterRight;
    };
    const std::vector<Case> cases = {
        {&OP_MULT, Variant(3), Variant(0.25), Variant(7), Variant(1.5)},
        {&OP_PLUS, Variant(0.5), Variant(2), Variant(1e308), Variant(2147483647)},
        {&OP_MINUS, Variant(2), Variant(0.5), Variant(-1e308), Variant(1e308)},
        {&OP_MULT, Variant(2.0), Variant(3), Variant(1e200), Variant(1e200)},
        {&OP_DIV, Variant(1), Variant(0.5), Variant(7), Variant(2)},
        {&OP_DIV, Variant(1), Variant(0.5), Variant(1), Variant(0)},
        {&OP_DIV, Variant(1), Variant(0.5), Variant(0), Variant(0.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GetOperName(*c.op) + " of " + Describe(c.laterLeft) + ", " + Describe(c.laterRight));
        // A fresh row runs the later operands through the emitted operation first, which gives the
        // expected text, be it a value such as that of 7 * 1.5 or an error such as that of 1 / 0.
        Build(*c.op, c.laterLeft, c.laterRight);
        const std::string generic = Execute();
        Build(*c.op, c.left, c.right);
        Execute();
        // Had the row stayed as emitted, the last check would compare the generic operation with
        // itself and prove nothing.
        ASSERT_NE(OpName(), GetOperName(*c.op));
        Table.PutVariant(Arg1(), c.laterLeft);
        Table.PutVariant(Arg2(), c.laterRight);
        EXPECT_EQ(Execute(), generic);
    }
}

// The result symbol is also an operand, as in s = s + x. The form that appends to the existing
// text must take the right operand's length and bytes correctly and must not change a text that
// other values still hold.
TEST_F(FastOperations, TextConcatenationIntoItsOwnOperand) {
    Build(OP_PLUS, Variant("a"), Variant("x"));
    Code.Row(Row).Res = Arg1();
    EXPECT_EQ(Execute(), "text ax");
    EXPECT_EQ(Execute(), "text axx");
    EXPECT_EQ(OpName(), GetOperName(FOP_PLUS_STRING1));
    EXPECT_EQ(Execute(), "text axxx");
    // The text the variable holds is shared with another value from here on: that one keeps it.
    const Variant shared = Result();
    EXPECT_EQ(Execute(), "text axxxx");
    EXPECT_EQ(Describe(shared), "text axxx");
    // Joined with itself.
    Build(OP_PLUS, Variant("ab"), Variant());
    // One symbol serves as both operands and result, so the text grows while it is also the text
    // to append: "ab" becomes "abab", then "abababab".
    Code.Row(Row).Arg2 = Code.Row(Row).Res = Arg1();
    EXPECT_EQ(Execute(), "text abab");
    EXPECT_EQ(OpName(), GetOperName(FOP_PLUS_STRING1));
    EXPECT_EQ(Execute(), "text abababab");
}

// An assignment's fast form holds cell addresses at the top level and symbol ids inside a routine,
// like the other rows.
struct ActivationCase {
    std::int32_t* op;
    std::int32_t* form;
    // What the second run stores in the new activation's result cell: 40 + 7 for the addition, the
    // right operand 7 for the assignment.
    const char* stored;
    // What the first activation's result must still hold afterwards: 2 + 3, or the assigned 3.
    const char* outerStored;
};

TEST_F(FastOperations, SecondLevelRowsReadEachActivationsOwnCells) {
    for (const ActivationCase& c : {ActivationCase{&OP_PLUS, &FOP_PLUS2, "int 47", "int 5"},
                                    ActivationCase{&OP_ASSIGN, &FOP_ASSIGN, "int 7", "int 3"}}) {
        SCOPED_TRACE(GetOperName(*c.op));
        // The previous case left its routine on SubStack; each case starts from the main level
        // before EnterRoutine.
        Code.SubStack.Clear();
        Build(*c.op, Variant(2), Variant(3));
        EnterRoutine();
        Execute();
        ASSERT_EQ(OpName(), GetOperName(*c.form));
        // The first activation's cells are remembered, both to check that the second run leaves
        // its result alone and to restore the symbols.
        Variant* const outer[] = {Table.Rec(Arg1()).Addr, Table.Rec(Arg2()).Addr, Table.Rec(Res()).Addr};
        Variant left(40), right(7), result;
        // Pointing the symbols at other cells imitates a recursive call. The row is not rewritten
        // for it, so it must look up each address through the symbol when it runs.
        Table.Rec(Arg1()).Addr = &left;
        Table.Rec(Arg2()).Addr = &right;
        Table.Rec(Res()).Addr = &result;
        Execute();
        EXPECT_EQ(Describe(result), c.stored);
        EXPECT_EQ(Describe(*outer[2]), c.outerStored);
        // The cells outside the value memory are the test's.
        Table.Rec(Arg1()).Addr = outer[0];
        Table.Rec(Arg2()).Addr = outer[1];
        Table.Rec(Res()).Addr = outer[2];
    }
}

TEST_F(FastOperations, ARewrittenRowNoLongerRaisesTheChangedVariableEvent) {
    int events = 0;
    Code.OnChangedVariable = [&](std::int32_t) { ++events; };
    Build(OP_PLUS, Variant(2), Variant(3));
    // Three runs raise one event, because only the first one goes through the emitted operation;
    // the fast integer form stores without telling the watcher.
    Table.SetName(Res(), "watched");
    Execute();
    Execute();
    Execute();
    EXPECT_EQ(events, 1);
}

// A text assignment keeps its row and shares the text; a watcher of the variable hears each run.
TEST_F(FastOperations, ATextAssignmentKeepsItsRowAndTellsTheWatcherEachRun) {
    int events = 0;
    Code.OnChangedVariable = [&](std::int32_t) { ++events; };
    Build(OP_ASSIGN, Variant(), Variant("t"));
    // An assignment row names its target both as first operand and as result, so the operand laid
    // by Build is replaced by the result symbol.
    Code.Row(Row).Arg1 = Res();
    Table.SetName(Res(), "watched");
    EXPECT_EQ(Execute(), "text t");
    EXPECT_EQ(OpName(), GetOperName(OP_ASSIGN));
    EXPECT_EQ(Execute(), "text t");
    EXPECT_EQ(events, 2);
    Variant source;
    Table.GetVariant(Arg2(), source);
    EXPECT_EQ(source.VString, Result().VString);
}

// A compiler temporary is where a condition's compare stores; the generic form orders texts by
// their bytes taken unsigned, then by length, as the variant order does.
TEST_F(FastOperations, TextsComparedIntoATemporaryTakeTheGenericForms) {
    // The byte order shows in the second case: 0x82 is 130 unsigned, above the 122 of "z", so ">="
    // holds, while as a signed char it would be -126 and fail. Length decides only after equal
    // bytes: "b" > "ab" is true and "ab" <= "a" is false.
    const std::vector<RewriteCase> cases = {
        {1, &OP_LT, Variant("a"), Variant("b"), &FOP_LT1},
        {1, &OP_GE, Variant("\x82\xa0"), Variant("z"), &FOP_GE1},
        {1, &OP_EQ, Variant("a"), Variant("a"), &FOP_EQ1},
        {1, &OP_LT_EX, Variant("a"), Variant("b"), nullptr},
        {2, &OP_GT, Variant("b"), Variant("ab"), &FOP_GT2},
        {2, &OP_LE, Variant("ab"), Variant("a"), &FOP_LE2},
        {2, &OP_NE, Variant(""), Variant(""), &FOP_NE2},
    };
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(GetOperName(*c.op) + " level " + std::to_string(c.level) + " of " + Describe(c.left) + ", " +
                     Describe(c.right));
        Build(*c.op, c.left, c.right);
        // The name has to be set before the first run: with a result named like this a text
        // comparison gets a fast form, with other results it keeps its row.
        Table.SetName(Res(), "$$1");
        if (c.level == 2) EnterRoutine();
        const std::string generic = Execute();
        EXPECT_EQ(OpName(), GetOperName(c.expected ? *c.expected : *c.op));
        EXPECT_EQ(Execute(), generic);
    }
}

// The counterpart of the temporary: a comparison of texts stored in a named variable stays "<",
// and therefore all three runs raise the event.
TEST_F(FastOperations, TextsComparedIntoANamedVariableRaiseTheChangedVariableEventEachRun) {
    int events = 0;
    Code.OnChangedVariable = [&](std::int32_t) { ++events; };
    Build(OP_LT, Variant("a"), Variant("b"));
    Table.SetName(Res(), "watched");
    Execute();
    Execute();
    EXPECT_EQ(Execute(), "bool true");
    EXPECT_EQ(events, 3);
    EXPECT_EQ(OpName(), "<");
}

// First-level forms hold the addresses of cells. Growing the memory may move those cells, so the
// rows must lose their cached addresses and return to the emitted operation before they run again.
TEST_F(FastOperations, GrowingTheValueMemoryTurnsRewrittenRowsBack) {
    Build(OP_PLUS, Variant(2), Variant(3));
    Execute();
    ASSERT_EQ(OpName(), GetOperName(FOP_PLUS_INTEGER1));
    Table.ReallocateMem(Table.MemorySize() + 32000);
    EXPECT_EQ(OpName(), "+");
    EXPECT_EQ(Code.Row(Row).ResCache, 0);
    Table.PutVariant(Arg1(), Variant(10));
    // 10 + 3 from the cells at their new place; this run also rewrites the row anew, and the last
    // run uses the fresh addresses.
    EXPECT_EQ(Execute(), "int 13");
    EXPECT_EQ(OpName(), GetOperName(FOP_PLUS_INTEGER1));
    EXPECT_EQ(Execute(), "int 13");
}

// A cached call must not outlive the run it was made in, whereas an arithmetic row stays valid as
// long as the value memory stays where it is.
TEST_F(FastOperations, ResettingTheRunStageTurnsOnlyCachedCallsBack) {
    Build(OP_PLUS, Variant(2), Variant(3));
    Execute();
    const std::int32_t call = Code.Add(OP_CALL, 0, 0, 0);
    // The cached form is written into the row by hand, so no routine has to be called.
    Code.Row(call).Op = FOP_CALL;
    Code.ResetRunStage();
    EXPECT_EQ(Code.Row(call).Op, OP_CALL);
    EXPECT_EQ(OpName(), GetOperName(FOP_PLUS_INTEGER1));
}

TEST_F(FastOperations, AssignmentsAndConditionalJumps) {
    Code.ResetCompileStage();
    const std::int32_t target = Operand(Variant("old text"));
    const std::int32_t number = Operand(Variant(2.5));
    const std::int32_t text = Operand(Variant("t"));
    const std::int32_t assign = Code.Add(OP_ASSIGN, target, number, target);
    const std::int32_t textAssign = Code.Add(OP_ASSIGN, target, text, target);
    Code.N = assign;
    // SetFOP works on row N, so N is set before each call. It turns the number's assignment into
    // the fast form and leaves the text's one as it was.
    Code.SetFOP(FOP_ASSIGN, false);
    Code.N = textAssign;
    Code.SetFOP(FOP_ASSIGN, false);
    EXPECT_EQ(Code.Row(assign).Op, FOP_ASSIGN);
    EXPECT_EQ(Code.Row(textAssign).Op, OP_ASSIGN);
    RunRow(assign);
    EXPECT_EQ(Code.N, assign + 1);
    Variant v;
    Table.GetVariant(target, v);
    EXPECT_EQ(Describe(v), "double 2.5");

    const std::int32_t flag = Operand(Variant(false));
    const std::int32_t count = Operand(Variant(0));
    // Jump rows carry the target row as first operand and the condition as second. Rows 40, 50 and
    // 60 do not exist here; just N is looked at.
    const std::int32_t goFalse = Code.Add(OP_GO_FALSE, 40, flag, 0);
    const std::int32_t goTrue = Code.Add(OP_GO_TRUE, 50, flag, 0);
    const std::int32_t onNumber = Code.Add(OP_GO_FALSE, 60, count, 0);
    for (std::int32_t n : {goFalse, goTrue, onNumber}) {
        Code.N = n;
        Code.SetFOP(Code.Row(n).Op, false);
    }
    EXPECT_EQ(Code.Row(goFalse).Op, FOP_GO_FALSE1);
    EXPECT_EQ(Code.Row(goTrue).Op, FOP_GO_TRUE1);
    EXPECT_EQ(Code.Row(onNumber).Op, OP_GO_FALSE);  // a number is no condition for the fast form
    RunRow(goFalse);
    // With the flag false the first jump is taken and the second falls through to the next row;
    // after the flag turns true the two change places.
    EXPECT_EQ(Code.N, 40);
    RunRow(goTrue);
    EXPECT_EQ(Code.N, goTrue + 1);
    Table.PutVariant(flag, Variant(true));
    RunRow(goFalse);
    EXPECT_EQ(Code.N, goFalse + 1);
    RunRow(goTrue);
    EXPECT_EQ(Code.N, 50);

    EnterRoutine();
    const std::int32_t inner = Code.Add(OP_GO_TRUE, 70, flag, 0);
    Code.N = inner;
    Code.SetFOP(OP_GO_TRUE, false);
    // With a routine active the same jump takes its second-level form, and the flag, still true,
    // sends it to row 70.
    EXPECT_EQ(Code.Row(inner).Op, FOP_GO_TRUE2);
    RunRow(inner);
    EXPECT_EQ(Code.N, 70);
}

// A counting loop: the comparison into a flag, the jump out on it, the count raised by one, the
// jump back (right after the count, or after a line row). Its fast rows take the comparison and
// the jumps next to them together, a postfix count's copy together with the count, and the line
// row together with the jump after it where nothing can stop at the line.
struct LoopCase {
    int level;
    std::int32_t* compare;
    std::int32_t* exit;
    bool lineBeforeJump = false;
    bool postfix = false;
};

// Each loop counts from 0 to 5, first to its end and then, if it has a line row, twice more to a
// stop at that row. Running it with and without running updates shows that rows taken together
// still act one by one where someone listens.
TEST_F(FastOperations, ComparisonsAndTheJumpsOnThemRunLoopsToTheirEnd) {
    for (const LoopCase& c : {LoopCase{1, &OP_LT, &OP_GO_FALSE}, LoopCase{1, &OP_GE, &OP_GO_TRUE},
                              LoopCase{2, &OP_LT, &OP_GO_FALSE}, LoopCase{2, &OP_GE, &OP_GO_TRUE},
                              LoopCase{1, &OP_LT, &OP_GO_FALSE, true}, LoopCase{2, &OP_GE, &OP_GO_TRUE, true},
                              LoopCase{1, &OP_LT, &OP_GO_FALSE, false, true}, LoopCase{2, &OP_LT, &OP_GO_FALSE, true, true}}) {
        for (const bool updates : {false, true}) {
            SCOPED_TRACE(GetOperName(*c.compare) + " level " + std::to_string(c.level) + (updates ? " updates" : "") +
                         (c.lineBeforeJump ? " line" : "") + (c.postfix ? " postfix" : ""));
            Code.ResetCompileStage();
            Code.SubStack.Clear();
            if (c.level == 2) EnterRoutine();
            const std::int32_t i = Operand(Variant(0));
            const std::int32_t limit = Operand(Variant(5));
            const std::int32_t flag = Operand(Variant(false));
            const std::int32_t one = Operand(Variant(1));
            if (c.postfix) Table.SetKind(one, KindCONST);  // the count becomes the increment form
            const std::int32_t copy = Operand(Variant(-1));
            const std::int32_t top = Code.Add(*c.compare, i, limit, flag);
            // The exit leads to the HALT row. Without extras that is top + 4, after the compare,
            // exit, count and jump back; a line row and a postfix copy each move it one further,
            // so top + 6 with both.
            Code.Add(*c.exit, top + 4 + c.lineBeforeJump + c.postfix, flag, 0);
            // The copy takes the count before it is raised, so after the last pass with 4 it keeps
            // 4 while the count ends at 5.
            if (c.postfix) Code.Add(OP_ASSIGN, copy, i, copy);
            Code.Add(OP_PLUS, i, one, i);
            const std::int32_t line = c.lineBeforeJump ? Code.Add(OP_SEPARATOR, 1, 0, 0) : 0;
            Code.Add(OP_GO, top, 0, 0);
            Code.Add(OP_HALT, 0, 0, 0);
            int rows = 0;
            Code.RunningUpdateActive = updates;
            Code.OnRunningUpdate = [&rows] { ++rows; };
            Code.N = 0;
            Code.Terminated = false;
            Code.Run(0);
            Code.RunningUpdateActive = false;
            Variant count, last, copied;
            Table.GetVariant(i, count);
            Table.GetVariant(flag, last);
            Table.GetVariant(copy, copied);
            EXPECT_EQ(Describe(count), "int 5");
            EXPECT_EQ(Describe(copied), c.postfix ? "int 4" : "int -1");
            // The flag keeps the comparison that ended the loop, 5 < 5 or 5 >= 5, even when the
            // fast row jumps on it directly, because later rows may read it.
            EXPECT_EQ(Describe(last), c.exit == &OP_GO_FALSE ? "bool false" : "bool true");
            EXPECT_NE(Code.Row(top).Op, *c.compare);
            EXPECT_NE(Code.Row(top + 1).Op, *c.exit);
            // Every row but a line row raises its running update, the jumps after a comparison,
            // a count or a line too.
            if (updates) {
                // Each of the five passes runs four rows, or five with the copy; the sixth check
                // adds the compare and the exit, and HALT one more. That makes 23, or 28 with
                // postfix.
                EXPECT_EQ(rows, 5 * (4 + c.postfix) + 2 + 1);
            }
            if (line == 0) continue;
            // With the rows in their fast forms, a breakpoint on the line row and a run that steps
            // by lines both still stop there, after the first count.
            for (const bool breakpoint : {true, false}) {
                SCOPED_TRACE(breakpoint ? "breakpoint" : "stepping");
                // Only the count is set back. The rows stay rewritten from the full run, so this
                // run starts out on the fast forms.
                Table.PutVariant(i, Variant(0));
                if (breakpoint) Code.AddBreakpoint(line, "loop", 1);
                Code.RunningUpdateActive = updates;
                Code.N = 0;
                Code.Terminated = false;
                Code.Run(breakpoint ? 0 : 2);
                Code.RunningUpdateActive = false;
                Code.RemoveBreakpoint(line);
                Table.GetVariant(i, count);
                // The line row stands after the count and before the jump back, so stopping there
                // in the first pass leaves the count at 1. A form that ran the line row and its
                // jump as one would miss the stop.
                EXPECT_EQ(Code.N, line);
                EXPECT_EQ(Describe(count), "int 1");
            }
        }
    }
}

// The padding between pushes is passed with them, unless every row must raise its running update.
TEST_F(FastOperations, ARunOfPushesPushesEveryCell) {
    for (const bool updates : {false, true}) {
        SCOPED_TRACE(updates ? "updates" : "no updates");
        Code.ResetCompileStage();
        Code.Stack.Clear();
        std::vector<std::int32_t> ids;
        for (int i = 0; i < 3; ++i) {
            ids.push_back(Operand(Variant(i)));
            const std::int32_t row = Code.Add(OP_PUSH, ids.back(), 0, 0);
            // The fast form is set by hand, with the symbol id as its cached operand, so the test
            // does not depend on how pushes are rewritten.
            Code.Row(row).Op = FOP_PUSH;
            Code.Row(row).Arg1Cache = ids.back();
            if (i < 2) Code.Add(OP_NOP, 0, 0, 0);
        }
        const std::int32_t halt = Code.Add(OP_HALT, 0, 0, 0);
        Code.RunningUpdateActive = updates;
        // The rows are push, nop, push, nop, push, halt, numbered from 1. One instruction started
        // on the first push passes all five up to the halt; with updates on it does one push and
        // stops at row 2.
        RunRow(1);
        Code.RunningUpdateActive = false;
        EXPECT_EQ(Code.N, updates ? 2 : halt);
        ASSERT_EQ(Code.Stack.Count(), updates ? 1 : 3);
        // The stack gives back the addresses of the symbols' own cells, last pushed first, so the
        // loop counts down from the last id that was pushed.
        for (int i = updates ? 0 : 2; i >= 0; --i) EXPECT_EQ(Code.Stack.PopPointer(), Table.Rec(ids[static_cast<std::size_t>(i)]).Addr);
    }
}

}  // namespace
