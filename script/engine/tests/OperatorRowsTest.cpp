/*
 * Runs hand-built operator rows through the run loop and compares a printed form of what they
 * stored, or of the failure they reported, with an expected text. Tables of cases go through
 * Check, while tests that look at the row afterwards call RunOnce, or Build and Execute. The
 * operators come in two families: the plain ones and those ending in _EX, which convert operands
 * by script rules and may call an operator routine of the left object. Each test gets a fixture of
 * its own, but the runs inside one test share its engine and symbol table. Build has to come
 * before any change to the row or its result symbol, because it makes both anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/engine/ClassList.h"
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/engine/tests/ClassEngineStandIn.h"
#include "script/engine/tests/FakeValueEngine.h"
#include "script/engine/tests/OperatorRowsFixture.h"

namespace {

// One row of an operator over two values and what it stored, or the failure the run reported.
struct OperatorCase {
    // Points at the operator's variable instead of holding its number; Check reads the number when
    // it runs the case.
    std::int32_t* op;
    Variant left;
    Variant right;
    // Written as Describe prints a value, with the type first, so "int 3" and "double 3" are
    // different results and a case pins the result's type as well as its number.
    const char* expected;
};

class OperatorRows : public OperatorRowsFixture<TClassEngineStandIn> {
protected:
    // The array class is registered here, before a test body runs, because Set asks the engine for
    // script arrays.
    OperatorRows() { Engine.HostClass(&TVOVArray::StaticClass(), TVOVClassKind::ckArray); }
    Variant Set(std::initializer_list<Variant> values) { return Engine.ArrayOf(values); }
    // RunOnce builds a new row with new operand and result symbols for each case, so a result left
    // by one case can't be taken for the next one's.
    void Check(const std::vector<OperatorCase>& cases) {
        for (const OperatorCase& c : cases) {
            // The cases of a table share one EXPECT line, so the operator and its operands are
            // added to the message to tell which case failed.
            SCOPED_TRACE(GetOperName(*c.op) + " of " + Describe(c.left) + ", " + Describe(c.right));
            EXPECT_EQ(RunOnce(*c.op, c.left, c.right), c.expected);
        }
    }
    // A class whose instances carry the routine ids of the operators it declares.
    TVOVClassRec* ClassWith(const std::string& name, std::initializer_list<const char*> operators) {
        // The routines are registered with two variant parameters, even for a unary operator, and
        // have no body to run. A row that calls one therefore ends in "Function not found", and
        // the tests use that failure as the sign that the operator was found.
        TVOVClassRec* c = Engine.Class(name);
        for (const char* op : operators) c->AddMethod(Engine.Routine(op, c->ClassID, {typeVARIANT, typeVARIANT}), 0);
        return c;
    }
    // Makes a new object on each call, so two instances of one class are never the same object;
    // the identity tests depend on that.
    Variant Instance(TVOVClassRec* c) { return ScriptObjectToVariant(c->CreateScriptObject("")); }
};

// Also fills the right operand of unary rows, which have no use for it.
const Variant kUndefined{};
const Variant kNull = Variant::Null();

// Here true counts as -1: true + 2 is 1 and 5 - true is 6. Integer results outside 32 bits become
// doubles, as 2147483647 + 1 shows. Integer division rounds its operands first and then cuts
// toward zero: 7.5 becomes 8 and 8 / 2 gives 4, while -7 / 2 gives -3. Two texts are joined, but a
// text beside a number must convert to a number. Null passes through plus, undefined fails. The
// lowest integer is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
TEST_F(OperatorRows, PlainArithmeticFollowsTheVariantTable) {
    Check({
        {&OP_PLUS, Variant("1"), Variant("2"), "text 12"},
        {&OP_PLUS, Variant("1"), Variant(2), "double 3"},
        {&OP_PLUS, kUndefined, Variant(1), "failed: Invalid variant operation"},
        {&OP_PLUS, kNull, Variant(1), "null"},
        {&OP_PLUS, Variant(2147483647), Variant(1), "double 2147483648"},
        {&OP_PLUS, Variant(-2147483647 - 1), Variant(-1), "double -2147483649"},
        {&OP_PLUS, Variant(true), Variant(2), "int 1"},
        {&OP_PLUS, Variant("a"), Variant(1), "failed: Could not convert variant of type (String) into type (Double)"},
        {&OP_MINUS, Variant(5), Variant(true), "int 6"},
        {&OP_MINUS, Variant(0.5), Variant(2), "double -1.5"},
        {&OP_MULT, Variant(1.5), Variant(2), "double 3"},
        {&OP_MULT, Variant(65536), Variant(65536), "double 4294967296"},
        {&OP_DIV, Variant(7), Variant(2), "double 3.5"},
        {&OP_DIV, Variant(1), Variant(0), "failed: Floating point division by zero"},
        {&OP_INT_DIV, Variant(7), Variant(2), "int 3"},
        {&OP_INT_DIV, Variant(-7), Variant(2), "int -3"},
        {&OP_INT_DIV, Variant(7.5), Variant(2), "int 4"},
        {&OP_INT_DIV, Variant(1), Variant(0), "failed: Division by zero"},
        {&OP_MOD, Variant(-7), Variant(2), "int -1"},
        {&OP_MOD, Variant(7), Variant(0), "failed: Division by zero"},
        {&OP_POWER, Variant(2), Variant(10), "double 1024"},
        {&OP_POWER, Variant(5), Variant(0), "double 1"},
        {&OP_POWER, Variant(-8), Variant(1.0 / 3), "failed: Invalid floating point operation"},
        {&OP_AND, Variant(12), Variant(10), "int 8"},
        {&OP_OR, Variant(12), Variant(10), "int 14"},
        {&OP_XOR, Variant(12), Variant(10), "int 6"},
        {&OP_AND, Variant(true), Variant(false), "bool false"},
        {&OP_OR, Variant(true), Variant(false), "bool true"},
        {&OP_XOR, Variant(true), Variant(true), "bool false"},
        {&OP_AND, kUndefined, Variant(1), "failed: Invalid variant operation"},
    });
}

// OP_RIGHT_SHIFT is expected to fill with zeros: -8 is FFFFFFF8 in hex, and one step right gives
// 7FFFFFFC, or 2147483644. OP_UNSIGNED_RIGHT_SHIFT is expected to keep the sign, so -8 becomes -4.
// Counts wrap at 32, so 33 shifts by one, and 1 shifted left by 31 lands on the sign bit. A
// negative count gives NaN in the sign-keeping shift. Texts and booleans are converted first, with
// true as 1 in the _EX row: "3" shifted by true is 6.
TEST_F(OperatorRows, ShiftsZeroFillOrSignFillByTheirNames) {
    Check({
        {&OP_RIGHT_SHIFT, Variant(-8), Variant(1), "int 2147483644"},
        {&OP_RIGHT_SHIFT, Variant(8), Variant(33), "int 4"},
        {&OP_RIGHT_SHIFT, Variant("16"), Variant(2), "int 4"},
        {&OP_RIGHT_SHIFT_EX, Variant(-8), Variant(1), "int 2147483644"},
        {&OP_LEFT_SHIFT, Variant(1), Variant(33), "int 2"},
        {&OP_LEFT_SHIFT, Variant(1), Variant(31), "int -2147483648"},
        {&OP_LEFT_SHIFT_EX, Variant("3"), Variant(true), "int 6"},
        {&OP_UNSIGNED_RIGHT_SHIFT, Variant(-8), Variant(1), "int -4"},
        {&OP_UNSIGNED_RIGHT_SHIFT, Variant(8), Variant(1), "int 4"},
        {&OP_UNSIGNED_RIGHT_SHIFT, Variant(-8), Variant(-1), "double NaN"},
        {&OP_UNSIGNED_RIGHT_SHIFT_EX, Variant("-8"), Variant(2), "int -2"},
    });
}

// NOT is logical for a boolean and bitwise for an integer, so 0 becomes -1. Negating true shows
// the two number rules side by side: the plain row takes true as -1 and gives 1, the script row
// takes it as 1 and gives -1. The lowest integer has no positive partner in 32 bits, so its
// negation is a double. Undefined fails in the plain row but becomes NaN in the script row; once
// negated it is no longer the NaN value and prints as a number.
TEST_F(OperatorRows, UnaryRows) {
    Check({
        {&OP_NOT, Variant(true), kUndefined, "bool false"},
        {&OP_NOT, Variant(0), kUndefined, "int -1"},
        {&OP_NOT, kNull, kUndefined, "null"},
        {&OP_NOT, kUndefined, kUndefined, "failed: Invalid variant operation"},
        {&OP_UNARY_MINUS, Variant(5), kUndefined, "int -5"},
        {&OP_UNARY_MINUS, Variant(true), kUndefined, "int 1"},
        {&OP_UNARY_MINUS, Variant("2.5"), kUndefined, "double -2.5"},
        {&OP_UNARY_MINUS, Variant(-2147483647 - 1), kUndefined, "double 2147483648"},
        {&OP_UNARY_MINUS, kUndefined, kUndefined, "failed: Invalid variant operation"},
        {&OP_UNARY_MINUS_EX, Variant("3"), kUndefined, "double -3"},
        {&OP_UNARY_MINUS_EX, Variant(true), kUndefined, "int -1"},
        {&OP_UNARY_MINUS_EX, kUndefined, kUndefined, "double -1.71E308"},  // NaN is a plain double
        {&OP_UNARY_PLUS, Variant("x"), kUndefined, "text x"},
    });
}

// Under script rules plus joins as soon as one side is text, while minus, times, division and
// remainder turn texts into numbers. True counts as 1, null as 0 and undefined as NaN. Dividing by
// zero gives NaN where the plain row fails, and the zero may be an integer, a double or false.
TEST_F(OperatorRows, ScriptRuleArithmetic) {
    Check({
        {&OP_PLUS_EX, Variant(1), Variant("2"), "text 12"},
        {&OP_PLUS_EX, Variant(1.5), Variant("x"), "text 1.5x"},
        {&OP_PLUS_EX, Variant(true), Variant("!"), "text true!"},
        {&OP_PLUS_EX, Variant(1), Variant(true), "int 2"},
        {&OP_PLUS_EX, kUndefined, Variant(1), "double NaN"},
        {&OP_PLUS_EX, kNull, Variant(1), "int 1"},
        {&OP_MINUS_EX, Variant("5"), Variant("2"), "double 3"},
        {&OP_MINUS_EX, Variant(false), kNull, "int 0"},
        {&OP_MULT_EX, Variant("3"), Variant("4"), "double 12"},
        {&OP_MOD_EX, Variant("7"), Variant(4), "int 3"},
        {&OP_DIV_EX, Variant(1), Variant(0), "double NaN"},
        {&OP_DIV_EX, Variant(0), Variant(0.0), "double NaN"},
        {&OP_DIV_EX, Variant(1), Variant(false), "double NaN"},
        {&OP_DIV_EX, Variant(7), Variant("2"), "double 3.5"},
    });
}

// Plus is the union, minus the difference and times the common members: for [1,2] and [2,3] that
// is [1,2,3], [1] and [2].
TEST_F(OperatorRows, ScriptArraysAreSetsForPlusMinusAndTimes) {
    const Variant a = Set({Variant(1), Variant(2)});
    const Variant b = Set({Variant(2), Variant(3)});
    EXPECT_EQ(RunOnce(OP_PLUS, a, b), "object [1,2,3]");
    EXPECT_EQ(RunOnce(OP_MINUS, a, b), "object [1]");
    EXPECT_EQ(RunOnce(OP_MULT, a, b), "object [2]");
    // Script rules: the numbers of the arrays, NaN each; their sum leaves the doubles.
    EXPECT_EQ(RunOnce(OP_PLUS_EX, a, b), "failed: Floating point overflow");
    // A failed run must leave the row's operator as it was built.
    EXPECT_EQ(Code.Row(Row).Op, OP_PLUS_EX);
}

// Texts are ordered by character code, so "B" (66) comes before "a" (97), and a text comes before
// a longer one that starts with it. Null sorts below 0. Two booleans are ordered false before
// true, although true counts as -1 in plain arithmetic. Undefined fails in an ordering but may be
// tested for equality. NaN equals itself here, and 1 is not equal to "1".
TEST_F(OperatorRows, PlainComparisons) {
    Check({
        {&OP_LT, Variant("ab"), Variant("b"), "bool true"},
        {&OP_LT, Variant("a"), Variant("ab"), "bool true"},
        {&OP_LT, Variant("B"), Variant("a"), "bool true"},
        {&OP_LT, kNull, Variant(0), "bool true"},
        {&OP_LT, kUndefined, Variant(1), "failed: Invalid variant operation"},
        {&OP_GT, Variant(2), Variant(1.5), "bool true"},
        {&OP_LE, Variant(2), Variant("2"), "bool true"},
        {&OP_GE, Variant(false), Variant(true), "bool false"},
        {&OP_GT, Variant(POSITIVE_INFINITY), Variant(1e300), "bool true"},
        {&OP_LT, Variant(NaN), Variant(1), "bool false"},
        {&OP_EQ, Variant(1), Variant(1.0), "bool true"},
        {&OP_EQ, Variant(1), Variant("1"), "bool false"},
        {&OP_EQ, kUndefined, Variant(1), "bool false"},
        {&OP_EQ, kUndefined, kUndefined, "bool true"},
        {&OP_EQ, Variant(NaN), Variant(NaN), "bool true"},
        {&OP_NE, Variant(1), Variant(2), "bool true"},
        {&OP_ID, Variant(1), Variant(1.0), "bool true"},
        {&OP_NI, Variant("a"), Variant("a"), "bool false"},
    });
}

// An ordering with NaN or undefined is false whichever way it is asked, and neither NaN nor
// infinity equals itself. Two texts compare as text, so "10" is below "9"; with a number on one
// side both compare as numbers, and 10 is not below 9. Identity also compares the stored type: the
// integer 1 and the double 1.0 differ here, while the plain OP_ID takes them as the same.
TEST_F(OperatorRows, ScriptRuleComparisons) {
    Check({
        {&OP_LT_EX, Variant(NaN), Variant(1), "bool false"},
        {&OP_GT_EX, Variant(NaN), Variant(1), "bool false"},
        {&OP_LE_EX, Variant(NaN), Variant(1), "bool false"},
        {&OP_GE_EX, Variant(NaN), Variant(1), "bool false"},
        {&OP_LE_EX, Variant(2), Variant(2), "bool true"},
        {&OP_GE_EX, Variant("b"), Variant("a"), "bool true"},
        {&OP_LT_EX, Variant("10"), Variant("9"), "bool true"},
        {&OP_LT_EX, Variant("10"), Variant(9), "bool false"},
        {&OP_GT_EX, Variant(POSITIVE_INFINITY), Variant(1), "bool true"},
        {&OP_LT_EX, kUndefined, Variant(1), "bool false"},
        {&OP_EQ_EX, Variant(1), Variant("1"), "bool true"},
        {&OP_EQ_EX, kUndefined, kNull, "bool true"},
        {&OP_EQ_EX, Variant(NaN), Variant(NaN), "bool false"},
        {&OP_EQ_EX, Variant(POSITIVE_INFINITY), Variant(POSITIVE_INFINITY), "bool false"},
        {&OP_NE_EX, Variant(1), Variant("2"), "bool true"},
        {&OP_ID_EX, Variant(1), Variant("1"), "bool false"},
        {&OP_ID_EX, Variant(1), Variant(1.0), "bool false"},
        {&OP_ID_EX, Variant("a"), Variant("a"), "bool true"},
        {&OP_NI_EX, Variant(1), Variant(1.0), "bool true"},
    });
}

TEST_F(OperatorRows, SetsCompareByInclusionAndObjectsByIdentity) {
    const Variant one = Set({Variant(1)});
    const Variant oneTwo = Set({Variant(1), Variant(2)});
    const Variant twoOne = Set({Variant(2), Variant(1)});
    // LT and GT ask for a proper subset. [1,2] and [2,1] have the same members, so LE holds
    // between them and LT does not; the order of the elements plays no part.
    EXPECT_EQ(RunOnce(OP_LT, one, oneTwo), "bool true");
    EXPECT_EQ(RunOnce(OP_LE, oneTwo, twoOne), "bool true");
    EXPECT_EQ(RunOnce(OP_LT, oneTwo, twoOne), "bool false");
    EXPECT_EQ(RunOnce(OP_GT, oneTwo, one), "bool true");
    EXPECT_EQ(RunOnce(OP_GE, one, oneTwo), "bool false");
    EXPECT_EQ(RunOnce(OP_EQ, oneTwo, twoOne), "bool false");  // arrays element by element
    // Declaring both operands as typeSET switches equality from comparing elements in order to
    // comparing members.
    EXPECT_EQ(RunOnce(OP_EQ, oneTwo, twoOne, typeSET), "bool true");
    EXPECT_EQ(RunOnce(OP_ID, oneTwo, twoOne, typeSET), "bool false");  // identity ignores declarations

    TVOVClassRec* c = Engine.Class("T");
    const Variant x = Instance(c);
    // The second object has the same class and no content of its own, yet is not equal: only the
    // same object is.
    EXPECT_EQ(RunOnce(OP_EQ, x, Instance(c)), "bool false");
    EXPECT_EQ(RunOnce(OP_EQ, x, x), "bool true");
    EXPECT_EQ(RunOnce(OP_NE_EX, x, x), "bool false");
}

TEST_F(OperatorRows, ScriptRuleRowsOfTwoObjectsLookForTheLeftObjectsOperator) {
    TVOVClassRec* withOps = ClassWith("TVec", {"op_Addition", "op_GreaterThan", "op_Negation"});
    TVOVClassRec* equalOnly = ClassWith("TEq", {"op_Equality"});
    TVOVClassRec* plain = Engine.Class("TPlain");
    Engine.Classes.CreateClassObjects(0);
    const Variant a = Instance(withOps);
    const Variant b = Instance(withOps);
    // A row that finds an operator is expected to keep the id of this member in AltID.
    const std::int32_t addition = withOps->MemberList.GetMemberID("op_Addition", false);

    // Found: the row becomes a call of the routine; these routines have no function value.
    EXPECT_EQ(RunOnce(OP_PLUS_EX, a, b), "failed: Function not found");
    EXPECT_EQ(Code.Row(Row).AltID, addition);
    // The call failed before a result was stored.
    EXPECT_EQ(Result().VType, varEmpty);
    EXPECT_EQ(RunOnce(OP_GT_EX, a, b), "failed: Function not found");
    EXPECT_EQ(Code.Row(Row).AltID, withOps->MemberList.GetMemberID("op_GreaterThan", false));
    // The right operand is undefined here, so a unary row needs an object only on the left to
    // start the search.
    EXPECT_EQ(RunOnce(OP_UNARY_MINUS_EX, a, kUndefined), "failed: Function not found");

    // Plain "+" never searches; an operand that is no object, or a left object without the
    // operator, gives the built-in result and leaves AltID alone.
    EXPECT_EQ(RunOnce(OP_PLUS, a, b), "failed: Invalid variant operation");
    // The left object does declare op_Addition; the number on the right is what prevents the
    // search. The object then converts to NaN.
    EXPECT_EQ(RunOnce(OP_PLUS_EX, a, Variant(1)), "double NaN");
    EXPECT_EQ(Code.Row(Row).AltID, 0);
    // Only the right object's class declares op_Equality, and that is not enough.
    EXPECT_EQ(RunOnce(OP_EQ_EX, Instance(plain), Instance(equalOnly)), "bool false");
    EXPECT_EQ(Code.Row(Row).AltID, 0);
    EXPECT_EQ(RunOnce(OP_MULT_EX, a, b), "failed: Floating point overflow");  // NaN times NaN
    EXPECT_EQ(Code.Row(Row).AltID, 0);

    // Once found, the row keeps calling the routine whatever its operands; identity rows never do.
    for (std::int32_t* op : {&OP_PLUS, &OP_PLUS_EX, &OP_LT, &OP_EQ, &OP_UNARY_MINUS, &OP_MOD}) {
        SCOPED_TRACE(GetOperName(*op));
        Build(*op, Variant(1), Variant(2));
        // Set by hand after Build, as if an earlier run had found the operator. The operands are
        // plain integers, so a call can come only from this id.
        Code.Row(Row).AltID = addition;
        EXPECT_EQ(Execute(), "failed: Function not found");
    }
    for (std::int32_t* op : {&OP_ID, &OP_NI_EX, &OP_AND, &OP_INT_DIV, &OP_POWER}) {
        SCOPED_TRACE(GetOperName(*op));
        Build(*op, Variant(1), Variant(2));
        Code.Row(Row).AltID = addition;
        // The position is 0 only when the text starts with "failed". These operators succeed on 1
        // and 2, so a failure here would mean that the row used AltID.
        EXPECT_NE(Execute().rfind("failed", 0), 0u);
    }
}

TEST_F(OperatorRows, ChangedVariableEventForNamedResultsOnly) {
    std::vector<std::int32_t> changed;
    Code.OnChangedVariable = [&](std::int32_t id) { changed.push_back(id); };
    Build(OP_PLUS, Variant(1), Variant(2));
    // The result symbol exists only once Build has made it, so the name is given afterwards.
    Table.SetName(Code.Row(Row).Res, "total");
    Code.Optimization = false;
    Execute();
    // Stores 3 over 3 and is still reported: the event follows the store and does not ask whether
    // the value differs.
    Execute();
    // A name that starts with "$" is not reported, so the third run adds nothing to the list.
    Table.SetName(Code.Row(Row).Res, "$t1");
    Execute();
    EXPECT_EQ(changed, (std::vector<std::int32_t>{Code.Row(Row).Res, Code.Row(Row).Res}));
    Build(OP_PLUS, kUndefined, Variant(2));
    Table.SetName(Code.Row(Row).Res, "failed");
    Execute();
    EXPECT_EQ(changed.size(), 2u);  // a failed row stored nothing
}

// Date objects of a value engine without script classes.
class DateRows : public OperatorRowsFixture<TFakeValueEngine> {
protected:
    Variant Date(double ms) { return ScriptObjectToVariant(Engine.Make(TVOVObjectKind::Date, Variant(ms))); }
    // Works only for an object whose default value is a double, as the dates made above are; the
    // type is not checked.
    double TimeOf(const Variant& v) { return VariantToScriptObject(v)->DefaultValue().VDouble; }
};

// The third value given to Build lies in the result symbol before the run. When it is a date, the
// row writes 1000 + 500 into that very object, and the operand keeps its 1000.
TEST_F(DateRows, DateArithmeticUpdatesTheResultsDateInPlace) {
    const Variant start = Date(1000.0);
    const Variant held = Date(5.0);
    Build(OP_PLUS_EX, start, Variant(500), held);
    EXPECT_EQ(Execute(), "object 1500");
    EXPECT_EQ(VariantToScriptObject(Result()), VariantToScriptObject(held));
    EXPECT_EQ(TimeOf(start), 1000.0);

    // With no date in the result symbol a new one is made, and it must not be the operand's
    // object.
    Build(OP_PLUS_EX, Variant(250), start);
    EXPECT_EQ(Execute(), "object 1250");
    EXPECT_TRUE(IsDateObject(Result()));
    EXPECT_NE(VariantToScriptObject(Result()), VariantToScriptObject(start));

    // Two dates give a plain number, 1000 + 20, while a date and a number give a date again.
    EXPECT_EQ(RunOnce(OP_PLUS_EX, start, Date(20.0)), "double 1020");
    EXPECT_EQ(RunOnce(OP_MINUS_EX, start, Date(20.0)), "double 980");
    EXPECT_EQ(RunOnce(OP_MINUS_EX, start, Variant(1)), "object 999");
    EXPECT_EQ(RunOnce(OP_MINUS_EX, Variant(3000), start), "object 2000");
    EXPECT_EQ(RunOnce(OP_PLUS_EX, Variant("x"), start), "text x1000");  // a text first makes it text
}

}  // namespace
