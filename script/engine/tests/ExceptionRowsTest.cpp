// The search for the handler of a script error on hand-made rows: where it ends when nothing
// catches the error, and how it leaves a user operator routine that runs on borrowed rows.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/VariantConvert.h"
#include "script/engine/FastFormsSwitch.h"
#include "script/engine/tests/RoutineRowsFixture.h"

namespace {

class ExceptionRows : public RoutineRowsFixture {
protected:
    // The engine records every error as its pending error, as the script engine does.
    ExceptionRows() {
        Code.OnError = [this](const std::string& message) {
            Error = message;
            *Code.PendingError = Variant(message);
        };
    }
    // An operator row "a + b" bound to the routine op_Addition, which throws its left operand.
    std::int32_t ThrowingOperatorRow() {
        Plus = Routine("op_Addition", 2);
        const std::int32_t row = Add(OP_PLUS_EX, Var("a", Variant("from the operator")), Var("b", Variant(1)), Var("sum"));
        Code.Row(row).AltID = Plus;
        return row;
    }
    void ThrowingOperatorBody() {
        Body(Plus);
        Add(OP_THROW, Param(Plus, 1));
        Add(OP_ASSIGN, Result(Plus), Param(Plus, 2), Result(Plus));
        Add(OP_RET);
    }
    // Marks that a row ran.
    std::int32_t Mark(std::int32_t variable) { return Add(OP_ASSIGN, variable, Const(Variant(1)), variable); }
    bool Ran(std::int32_t variable) { return !IsUndefined(Value(variable)); }

    std::int32_t Plus = 0;
};

// Without a try block the run ends on the last row with the error, whether it was raised on the
// main rows, inside a user operator routine, or the rows end without a HALT.
TEST_F(ExceptionRows, AnErrorNothingCatchesEndsTheRunOnTheLastRow) {
    enum Raise { Thrown, InOperator, PastTheLastRow };
    for (Raise raise : {Thrown, InOperator, PastTheLastRow}) {
        SCOPED_TRACE(static_cast<int>(raise));
        Code.ResetCompileStage();
        const std::int32_t after = Var("after");
        if (raise == PastTheLastRow) Add(OP_TRY_ON, 4);  // the block's end lies past the rows
        if (raise == InOperator)
            ThrowingOperatorRow();
        else
            Add(OP_THROW, Var("value", Variant("thrown")));
        Mark(after);
        if (raise != PastTheLastRow) Add(OP_HALT);
        const std::int32_t card = Code.Card;
        if (raise == InOperator) ThrowingOperatorBody();
        Prepare();
        const std::string error = Execute();
        EXPECT_EQ(error, raise == InOperator ? "from the operator" : "thrown");
        EXPECT_FALSE(Ran(after));
        EXPECT_TRUE(Code.Terminated);
        EXPECT_TRUE(Code.IsError());
        EXPECT_LE(Code.N, Code.Card);
        if (raise != InOperator) {
            EXPECT_EQ(Code.N, card);
        }
    }
}

// The search returns from the operator routine through its RET and RET OPERATOR into the rows
// of the caller, whose catch takes the value; the borrowed rows are given back.
TEST_F(ExceptionRows, AnErrorInAUserOperatorReachesTheCallersCatch) {
    const std::int32_t caught = Var("caught");
    const std::int32_t skipped = Var("skipped");
    const std::int32_t after = Var("after");
    Add(OP_TRY_ON, 7);
    ThrowingOperatorRow();
    Mark(skipped);
    Add(OP_GO, 7);
    Add(OP_CATCH, caught);
    Add(OP_DISCARD_ERROR);
    Add(OP_TRY_OFF);
    Mark(after);
    Add(OP_HALT);
    const std::int32_t card = Code.Card;
    ThrowingOperatorBody();
    const std::int32_t withBody = Code.Card;
    Prepare();
    const int routines = Code.SubStack.Count();
    EXPECT_EQ(Execute(), "from the operator");  // recorded, then caught
    EXPECT_EQ(VarToText(Value(caught)), "from the operator");
    EXPECT_FALSE(Ran(skipped));
    EXPECT_TRUE(Ran(after));
    EXPECT_FALSE(Code.IsError());
    EXPECT_EQ(Code.Card, withBody);
    EXPECT_EQ(Code.Row(withBody + 1).Op, 0);
    EXPECT_EQ(Code.Optimization, FastFormsByDefault());  // as the run started
    EXPECT_EQ(Code.Stack.Count(), 0);
    EXPECT_EQ(Code.SubStack.Count(), routines);
    EXPECT_GT(withBody, card);
}

}  // namespace
