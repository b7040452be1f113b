#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/VariantConvert.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/FastFormsSwitch.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/tests/RoutineRowsFixture.h"

namespace {

class CallRows : public RoutineRowsFixture {
protected:
    // fact(n): n <= 1 gives 1, else n * fact(n - 1); every level keeps its own temporaries. A
    // scoped body opens the root's scope where a plain one starts a line, and closes it again.
    std::int32_t Factorial(bool scoped = false) {
        const std::int32_t fact = Routine("fact", 1);
        const std::int32_t n = Param(fact, 1);
        const std::int32_t small = Local(fact, "$small");
        const std::int32_t less = Local(fact, "$less");
        const std::int32_t inner = Local(fact, "$inner");
        const std::int32_t one = Const(Variant(1));
        Body(fact);
        if (scoped) Add(OP_BEGIN_WITH, Engine.Root());
        else Add(OP_SEPARATOR);
        Add(OP_LE, n, one, small);
        const std::int32_t jump = Add(OP_GO_FALSE, 0, small);
        Add(OP_ASSIGN, Result(fact), one, Result(fact));
        Add(OP_EXIT, 0);
        Code.Row(jump).Arg1 = Add(OP_MINUS, n, one, less);
        Call(fact, {less}, inner);
        Add(OP_MULT, n, inner, Result(fact));
        if (scoped) Add(OP_END_WITH);
        Add(OP_RET);
        return fact;
    }
};

TEST_F(CallRows, RecursionKeepsEachLevelsLocalsAndReturnsIntoTheCallersResult) {
    const std::int32_t x = Var("x", Variant(5));
    const std::int32_t r = Var("r");
    const std::int32_t call = Call(0, {x}, r);
    Add(OP_HALT);
    Code.Row(call).Arg1 = Code.Row(call - 1).Res = Factorial();
    Prepare();
    EXPECT_EQ(Table.GetByRef(Param(Code.Row(call).Arg1, 1)), 2);  // never assigned: aliases the argument

    for (const bool optimization : {true, false}) {
        SCOPED_TRACE(optimization ? "optimization on" : "optimization off");
        Code.ResetRunStage();
        Code.Optimization = optimization;
        const std::int32_t memory = Table.MemBoundVar();
        for (int run = 0; run < 2; ++run) {
            ASSERT_EQ(Execute(), "");
            EXPECT_EQ(VarToInteger(Value(r)), 120);
            EXPECT_EQ(VarToInteger(Value(x)), 5);
        }
        EXPECT_EQ(Code.Row(call).Op, optimization ? FOP_CALL : OP_CALL);
        EXPECT_EQ(Table.MemBoundVar(), memory);
        EXPECT_EQ(Table.OpenFrameCells(), 0);
        EXPECT_EQ(Code.Stack.Count(), 0);
        EXPECT_EQ(Code.SubStack.Count(), 1);
        EXPECT_EQ(Code.RefParamStack.Count(), 0);
        EXPECT_EQ(Code.DebugInfo.Count(), 0);
    }
}

TEST_F(CallRows, EndlessRecursionEndsInTheEngineFailure) {
    const std::int32_t f = Routine("f", 1);
    const std::int32_t local = Local(f, "$t");
    const std::int32_t r = Var("r");
    Call(f, {r}, r);
    Add(OP_HALT);
    Body(f);
    Add(OP_ASSIGN, local, Param(f, 1), local);
    Call(f, {local}, local);
    Add(OP_RET);
    Prepare();
    EXPECT_EQ(Execute(), "Stack overflow");
    EXPECT_TRUE(Code.Terminated);
}

TEST_F(CallRows, ByReferenceParametersAliasTheCallersCell) {
    const std::int32_t inc = Routine("inc", 1);
    const std::int32_t a = Param(inc, 1);
    Table.SetByRef(a, 1);
    const std::int32_t x = Var("x", Variant(1));
    Call(inc, {x}, 0);
    Call(inc, {x}, 0);
    Add(OP_HALT);
    Body(inc);
    Add(OP_PLUS, a, Const(Variant(1)), a);
    Add(OP_RET);
    Prepare();
    Variant* own = Table.GetAddr(a);
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(VarToInteger(Value(x)), 3);
    EXPECT_EQ(Table.GetAddr(a), own);

    // A constant cannot be taken by reference.
    Code.ResetCompileStage();
    Call(inc, {Const(Variant(7))}, 0);
    Add(OP_HALT);
    Body(inc);
    Add(OP_RET);
    Prepare();
    EXPECT_EQ(Execute(), "Incorrect usage of reference parameter inc.p1 of method inc");
}

// f(a, b = 10) gives a + b; its one local follows the parameters.
TEST_F(CallRows, ArgumentCountsDefaultsAndSurplusArguments) {
    const std::int32_t f = Routine("f", 2);
    const std::int32_t extra = Local(f, "extra");
    Defaults.AddParameter(f, Param(f, 2), Variant(10));
    const std::int32_t one = Var("one", Variant(1));
    const std::int32_t r = Var("r");
    const std::int32_t seen = Var("seen");
    struct Case {
        bool declareOn;
        std::vector<std::int32_t> args;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {true, {one}, "int 11"},
        {true, {one, one}, "int 2"},
        {true, {}, "failed: Not enough parameters"},
        {true, {one, one, one}, "failed: Too many parameters"},
        {false, {}, "failed: Invalid variant operation"},  // a empty: the frame left it so
        {false, {one, one, one}, "int 2, extra 1"},
        {false, {one, one, one, one, one, one}, "int 2, extra 1"},  // past the routine's symbols: dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Code.ResetCompileStage();
        Table.PutVariant(r, Variant());
        Table.PutVariant(seen, Variant());
        Add(c.declareOn ? OP_DECLARE_ON : OP_DECLARE_OFF);
        std::int32_t k = 0;
        for (std::int32_t arg : c.args) Add(OP_PUSH, arg, ++k, f);
        Add(OP_CALL, f, k, r);
        Add(OP_HALT);
        Body(f);
        Add(OP_PLUS, Param(f, 1), Param(f, 2), Result(f));
        Add(OP_ASSIGN, seen, extra, seen);  // what a surplus argument bound
        Add(OP_RET);
        Prepare();
        const std::string error = Execute();
        std::string got = error.empty() ? "int " + std::to_string(VarToInteger(Value(r))) : "failed: " + error;
        if (error.empty() && c.args.size() > 2) got += ", extra " + std::to_string(VarToInteger(Value(seen)));
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(CallRows, ConstructorsReturnThisUnlessReturnGaveAValue) {
    const std::int32_t make = Routine("make", 0);
    Table.SetTypeSub(make, tsConstructor);
    const std::int32_t r = Var("r");
    const std::int32_t given = Var("given", Variant(7));
    for (const bool returnsValue : {false, true}) {
        Code.ResetCompileStage();
        Call(make, {}, r);
        Add(OP_HALT);
        Body(make);
        if (returnsValue) {
            Add(OP_ASSIGN, Result(make), given, Result(make));
            Add(OP_RETURN, 0);
        }
        Add(OP_RET);
        Prepare();
        Table.PutVariant(Engine.Root(), Variant("the namespace"));
        ASSERT_EQ(Execute(), "");
        EXPECT_EQ(VarToText(Value(r)), returnsValue ? "7" : "the namespace");
    }
}

// A routine whose result and this are chained (a function whose result is a variable of its body)
// gives its frame back without touching the object it ran on.
TEST_F(CallRows, ChainedResultAndThisLeaveTheCallersCellsAlone) {
    const std::int32_t f = Routine("f", 0);
    const std::int32_t r = Var("r");
    Call(f, {}, r);
    Add(OP_HALT);
    Body(f);
    Add(OP_ASSIGN, Result(f), TVOVSymbolTable::GetThisID(f), Result(f));
    Add(OP_RET);
    Table.LinkVariables(Code, f, true);
    EXPECT_EQ(Table.Rec(f).Next, Result(f));
    Table.AllocateSubroutines();
    SetupSubs(Engine, 1);
    Table.PutVariant(Engine.Root(), Variant("the namespace"));
    Variant* own = Table.GetAddr(TVOVSymbolTable::GetThisID(f));
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(VarToText(Value(r)), "the namespace");
    EXPECT_EQ(VarToText(Value(Engine.Root())), "the namespace");
    EXPECT_EQ(Table.GetAddr(TVOVSymbolTable::GetThisID(f)), own);
}

// A routine's chain that steps back (a damaged stored module) is refused instead of taking cells
// round the loop for ever.
TEST_F(CallRows, AChainThatStepsBackIsRefusedAtLink) {
    const std::int32_t f = Routine("f", 0);
    Body(f);
    Add(OP_RET);
    Table.LinkVariables(Code, f, true);
    ASSERT_EQ(Table.Rec(f).Next, Result(f));
    Table.Rec(Result(f)).Next = Result(f);
    try {
        Table.AllocateSubroutines();
        FAIL() << "a looping chain was allocated";
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_EQ(e.Message(), "Corrupt compiled module");
    }
}

TEST_F(CallRows, ParameterCountAndParametersOfTheRoutine) {
    const std::int32_t f = Routine("f", 1);
    const std::int32_t count = Local(f, "count");
    const std::int32_t index = Local(f, "index");
    const std::int32_t got = Var("got");
    const std::int32_t past = Var("past");
    const std::int32_t five = Var("five", Variant(5));
    Call(f, {five}, 0);
    Add(OP_HALT);
    Body(f);
    Add(OP_GET_PARAM_COUNT, count);
    Add(OP_ASSIGN, index, Const(Variant(0)), index);
    Add(OP_GET_PARAM, f, index, got);
    Add(OP_ASSIGN, index, Const(Variant(40)), index);
    Add(OP_GET_PARAM, f, index, past);
    Add(OP_RET);
    Prepare();
    Table.PutVariant(past, Variant(1));
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(VarToInteger(Value(got)), 5);
    EXPECT_EQ(Value(past).VType, varEmpty);
    EXPECT_EQ(Code.ParamCount, 1);
}

// Where EXIT stops, row by row from the EXIT (row 1 here), and the with scopes it closes on the
// way, on a first exit and again on later ones; then what EXIT0 does.
TEST_F(CallRows, ExitLeavesTheRoutineAtItsEndOrAtAFinally) {
    struct Case {
        std::vector<std::int32_t*> rows;  // after the EXIT row
        std::int32_t stop;
        int closed = 0;  // with scopes, of the three open
    };
    const std::vector<Case> cases = {
        {{&OP_NOP, &OP_RET}, 3},
        {{&OP_NOP, &OP_SEPARATOR, &OP_NOP, &OP_RET}, 3},                      // the last line's SEPARATOR
        {{&OP_SEPARATOR, &OP_NOP, &OP_SEPARATOR, &OP_RET}, 4},
        {{&OP_NOP, &OP_FINALLY, &OP_TRY_OFF, &OP_RET}, 3},                   // the finally part runs
        {{&OP_TRY_ON, &OP_FINALLY, &OP_TRY_OFF, &OP_FINALLY, &OP_RET}, 5},    // a nested one does not stop it
        {{&OP_NOP, &OP_HALT}, 3},
        {{&OP_NOP}, 3},                                                       // never past the rows
        {{&OP_END_WITH, &OP_NOP, &OP_END_WITH, &OP_RET}, 5, 2},
        {{&OP_END_WITH, &OP_SEPARATOR, &OP_SKIP, &OP_END_WITH, &OP_RET}, 6, 2},
        {{&OP_END_WITH, &OP_END_WITH, &OP_SEPARATOR, &OP_END_WITH, &OP_RET}, 4, 2},  // the closing line
        {{&OP_BEGIN_WITH, &OP_END_WITH, &OP_END_WITH, &OP_RET}, 5, 1},
        {{&OP_END_WITH, &OP_TRY_OFF, &OP_END_WITH, &OP_RET}, 5, 2},
    };
    for (const Case& c : cases) {
        Code.ResetCompileStage();
        const std::int32_t exit = Add(OP_EXIT, 0);
        for (std::int32_t* op : c.rows) Add(*op);
        for (int turn = 0; turn < 3; ++turn) {
            SCOPED_TRACE("case with stop " + std::to_string(c.stop) + ", exit " + std::to_string(turn + 1));
            Code.WithStack.Clear();
            for (int i = 0; i < 3; ++i) Code.WithStack.Push(TVOVStackItem(7));
            Code.N = exit;
            Code.RunInstruction();
            EXPECT_EQ(Code.N, c.stop);
            EXPECT_EQ(Code.WithStack.Count(), 3 - c.closed);
        }
    }
    Code.WithStack.Clear();

    Code.ResetCompileStage();
    Add(OP_EXIT0);
    Add(OP_NOP);
    Add(OP_HALT);
    Code.N = 1;
    Code.SubStack.Push(TVOVStackItem(5));
    Code.RunInstruction();
    EXPECT_EQ(Code.N, 2);
    EXPECT_FALSE(Code.Terminated);
    Code.SubStack.Pop();
    Code.N = 1;
    Code.RunInstruction();
    EXPECT_EQ(Code.N, 3);
    EXPECT_TRUE(Code.Terminated);
}

TEST_F(CallRows, BackwardJumpsUnwindTheWithStackToTheLabelsHeight) {
    Add(OP_SEPARATOR);
    const std::int32_t label = Add(OP_SET_LABEL);
    Add(OP_NOP);
    const std::int32_t back = Add(OP_EXIT, 1);
    Add(OP_EXIT, 5);  // its own row: stays
    Code.WithStack.Push(TVOVStackItem(1));
    Code.N = label;
    Code.RunInstruction();
    EXPECT_EQ(Code.Row(label).Res, 1);
    for (int i = 0; i < 3; ++i) Code.WithStack.Push(TVOVStackItem(2));
    Code.N = back;
    Code.RunInstruction();
    EXPECT_EQ(Code.N, 1);
    EXPECT_EQ(Code.WithStack.Count(), 1);
    Code.N = back + 1;
    Code.RunInstruction();
    EXPECT_EQ(Code.N, back + 1);
}

// An operator row whose AltID names a routine borrows rows at the end of the code for the call
// and gives them back.
TEST_F(CallRows, OperatorRoutineCallLeavesTheRowsAsTheyWere) {
    const std::int32_t plus = Routine("op_Addition", 2);
    const std::int32_t a = Var("a", Variant(20));
    const std::int32_t b = Var("b", Variant(22));
    const std::int32_t sum = Var("sum");
    const std::int32_t row = Add(OP_PLUS_EX, a, b, sum);
    Code.Row(row).AltID = plus;
    Add(OP_HALT);
    Body(plus);
    Add(OP_MINUS, Param(plus, 1), Param(plus, 2), Result(plus));  // visibly not the built-in "+"
    Add(OP_RET);
    Prepare();
    const std::int32_t card = Code.Card;
    ASSERT_EQ(Execute(), "");
    EXPECT_EQ(VarToInteger(Value(sum)), -2);
    EXPECT_EQ(Code.Card, card);
    EXPECT_EQ(Code.Row(card + 1).Op, 0);
    EXPECT_EQ(Code.Optimization, FastFormsByDefault());  // as the run started
    EXPECT_EQ(Code.Stack.Count(), 0);
}

// A call opens its routine's scope and an exit returns in the turn of the row before when no
// event is raised per row; with the running update on, every row raises its own, and a row run
// alone (RunInstruction) is that row only.
TEST_F(CallRows, CallsAndReturnsRaiseTheRunningUpdateOfEveryRow) {
    const std::int32_t x = Var("x", Variant(4));
    const std::int32_t r = Var("r");
    const std::int32_t call = Call(0, {x}, r);
    Add(OP_HALT);
    const std::int32_t fact = Factorial(true);
    const std::int32_t entry = VarToInteger(Value(fact));
    Code.Row(call).Arg1 = Code.Row(call - 1).Res = fact;
    Prepare();

    for (const bool optimization : {true, false}) {
        SCOPED_TRACE(optimization ? "optimization on" : "optimization off");
        Code.ResetRunStage();
        Code.Optimization = optimization;
        for (const bool updates : {false, true, false}) {
            SCOPED_TRACE(updates ? "updates" : "no updates");
            int rows = 0;
            Code.RunningUpdateActive = updates;
            Code.OnRunningUpdate = [&rows] { ++rows; };
            ASSERT_EQ(Execute(), "");
            Code.RunningUpdateActive = false;
            EXPECT_EQ(VarToInteger(Value(r)), 24);
            // Three calling levels of nine rows, the last of six, the main program's three.
            if (updates) {
                EXPECT_EQ(rows, 3 * 9 + 6 + 3);
            }
            EXPECT_EQ(Code.WithStack.Count(), 0);
            EXPECT_EQ(Code.Stack.Count(), 0);
            EXPECT_EQ(Code.SubStack.Count(), 1);
            EXPECT_EQ(Code.RefParamStack.Count(), 0);
            EXPECT_EQ(Table.OpenFrameCells(), 0);
        }

        EXPECT_EQ(Code.Row(call).Op, optimization ? FOP_CALL : OP_CALL);
        Code.Stack.Push(Table.Rec(x).Addr);
        Code.N = call;
        Code.RunInstruction();
        EXPECT_EQ(Code.N, entry);
        EXPECT_EQ(Code.WithStack.Count(), 0);
        --Code.N;  // the run goes on from the routine's first row
        Code.Terminated = false;
        Code.Run(0);
        EXPECT_EQ(VarToInteger(Value(r)), 24);
        EXPECT_EQ(Code.WithStack.Count(), 0);
        EXPECT_EQ(Table.OpenFrameCells(), 0);
    }
}

// The single calls that accessors and evaluations run to completion from outside the rows.
TEST_F(CallRows, NestedRunsOfOneRoutine) {
    const std::int32_t twice = Routine("twice", 1);
    const std::int32_t store = Routine("store", 1);
    const std::int32_t stored = Var("stored");
    Add(OP_HALT);
    Body(twice);
    Add(OP_PLUS, Param(twice, 1), Param(twice, 1), Result(twice));
    Add(OP_RET);
    Body(store);
    Add(OP_ASSIGN, stored, Param(store, 1), stored);
    Add(OP_RET);
    Prepare();
    const std::int32_t card = Code.Card;
    const std::int32_t symbols = Table.Card();

    Variant argument(21);
    Code.Stack.Push(&argument);
    Code.N = 7;
    const std::int32_t result = Code.EvalGetFunction(twice, 1);
    EXPECT_EQ(VarToInteger(Value(result)), 42);
    Code.EvalSetProcedure(store, 1, Variant("kept"));
    EXPECT_EQ(VarToText(Value(stored)), "kept");
    EXPECT_EQ(Code.N, 7);
    EXPECT_EQ(Code.Card, card);
    EXPECT_EQ(Table.Card(), symbols);
    EXPECT_EQ(Code.Stack.Count(), 0);
    EXPECT_EQ(Code.Optimization, FastFormsByDefault());  // as the run started

    // An accessor runs on its object: the routine's this is the given cell.
    const std::int32_t who = Routine("who", 0);
    Body(who);
    Add(OP_ASSIGN, Result(who), TVOVSymbolTable::GetThisID(who), Result(who));
    Add(OP_RET);
    Prepare();
    Variant self("the object");
    EXPECT_EQ(VarToText(Value(Code.EvalGetFunction(who, 0, &self))), "the object");
    Code.EvalSetProcedure(store, 1, Variant("set"), &self);
    EXPECT_EQ(VarToText(Value(stored)), "set");
    EXPECT_EQ(Code.Stack.Count(), 0);
}

}  // namespace
