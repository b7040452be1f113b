// Calls that borrow rows at the end of the code: user operator routines, and the single calls that
// other parts of the engine run to completion (property accessors, evaluations).
#include "framework/base/Exception.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/PassedOnError.h"
#include "script/engine/SymbolTable.h"

// A fresh row: a row given back earlier may still hold caches and a reference mask.
std::int32_t TVOVCode::AppendRow(std::int32_t op, std::int32_t arg1, std::int32_t arg2, std::int32_t res) {
    CheckLength();
    ++Card;
    Row(Card) = TVOVCodeRec();
    GenAt(Card, op, arg1, arg2, res);
    return Card;
}

// The operator row becomes a call of routine AltID: push the operands, call, and give the rows
// back at RET OPERATOR. Optimization stays off meanwhile, so the borrowed rows are never rewritten.
void TVOVCode::CallOperator(bool unary) {
    const TVOVCodeRec row = CurrentRow();
    Stack.Push(N + 1);
    Stack.Push(Optimization ? 1 : 0);
    Optimization = false;
    const std::int32_t first = AppendRow(OP_PUSH, row.Arg1, 1, row.AltID);
    if (!unary) AppendRow(OP_PUSH, row.Arg2, 2, row.AltID);
    AppendRow(OP_CALL, row.AltID, unary ? 1 : 2, row.Res);
    AppendRow(OP_RET_OPERATOR, 0, 0, 0);
    N = first;
}

void TVOVCode::OperRetOperator() {
    const std::int32_t count = Row(N - 1).Arg2;
    const std::int32_t borrowed = count + 2;
    Optimization = Stack.Pop() != 0;
    const auto back = static_cast<std::int32_t>(Stack.Pop());
    for (std::int32_t i = 0; i < borrowed; ++i) Row(Card - i) = TVOVCodeRec();
    Card -= borrowed;
    RowsRewritten();
    N = back;
}

std::int32_t TVOVCode::OpenCall(std::int32_t subID, std::int32_t paramCount, Variant* self, std::int32_t refMask) {
    SaveState();
    const std::int32_t from = Card;
    AppendRow(OP_CALL, subID, paramCount, TVOVSymbolTable::GetResultID(subID));
    Row(Card).RefMask = refMask;
    RowsRewritten();
    AppendRow(OP_HALT, 0, 0, 0);
    Optimization = false;
    EnterBorrowed(from, self);
    return from + 2;
}

void TVOVCode::CloseCall(std::int32_t haltRow) { GiveBack(haltRow - 2); }

std::int32_t TVOVCode::EvalGetFunction(std::int32_t subID, std::int32_t paramCount, Variant* self) {
    const int errors = FErrorsRecorded;
    const std::int32_t haltRow = OpenCall(subID, paramCount, self, -1);
    try {
        Run(0, 0);
    } catch (...) {
        CloseCall(haltRow);
        throw;
    }
    CloseCall(haltRow);
    PassOnNestedError(errors);
    return TVOVSymbolTable::GetResultID(subID);
}

void TVOVCode::RunEvaluation(std::int32_t from) {
    const int errors = FErrorsRecorded;
    N = from;
    Optimization = false;
    Terminated = false;
    const bool evaluating = FEvaluating;
    const int depth = SubStack.Count();
    FEvaluating = true;
    try {
        Run(0, 0);
    } catch (...) {
        CloseCallsAbove(depth);
        FEvaluating = evaluating;
        throw;
    }
    CloseCallsAbove(depth);
    FEvaluating = evaluating;
    PassOnNestedError(errors);
}

// An error nothing caught ends the run where it was raised, inside the routines the evaluation
// called; their frames would stay over those of the paused program, which resumes after the
// evaluation's rows are taken back. They return as the error search returns from them.
void TVOVCode::CloseCallsAbove(int depth) {
    while (SubStack.Count() > depth) {
        if (!FFrameMarks.empty()) CutStackTo(FFrameMarks.back().StackHeight);
        OperRet();
    }
}

void TVOVCode::PassOnNestedError(int errorsBefore) {
    if (RunDepth == 0 || FErrorsRecorded == errorsBefore || !IsError()) return;
    RaiseLastErrorAgain();
}

void TVOVCode::PassOnNestedRunError(std::int32_t callingRow) {
    const std::int32_t failingRow = N;
    N = callingRow;
    if (!FLastErrorFatal) {
        if (!IsError()) return;
        if (RunDepth > 0) RaiseLastErrorAgain();
    }
    N = failingRow;
    throw TZOVOrovuzFailure(FLastErrorMessage);
}

void TVOVCode::RaiseLastErrorAgain() {
    if (FLastErrorFatal) throw TPassedOnFailure(FLastErrorMessage);
    FThrowing = true;  // the error value stays the one the call's error gave
    throw TPassedOnError(FLastErrorMessage);
}

void TVOVCode::EvalSetProcedure(std::int32_t subID, std::int32_t paramCount, const Variant& value, Variant* self) {
    const int errors = FErrorsRecorded;
    SaveState();
    FSymbolTable.SaveState();
    const std::int32_t from = Card;
    const std::int32_t argument = FSymbolTable.AppVariant(value, true);
    if (self)
        Stack.Push(FSymbolTable.GetAddr(argument));
    else
        AppendRow(OP_PUSH, argument, paramCount, subID);
    AppendRow(OP_CALL, subID, paramCount, 0);
    Row(Card).RefMask = -1;
    RowsRewritten();
    AppendRow(OP_HALT, 0, 0, 0);
    Optimization = false;
    try {
        RunBorrowed(from, self);
    } catch (...) {
        FSymbolTable.RestoreState();
        throw;
    }
    FSymbolTable.RestoreState();
    PassOnNestedError(errors);
}

// Runs the rows appended after `from` (the last two a CALL and a HALT) and gives them back,
// however the run ends.
void TVOVCode::RunBorrowed(std::int32_t from, Variant* self) {
    EnterBorrowed(from, self);
    try {
        Run(0, 0);
    } catch (...) {
        GiveBack(from);
        throw;
    }
    GiveBack(from);
}

// N stands before the CALL row, so that a run starts with it; with `self` the call is entered
// here on that object instead, and the run starts with the routine's first row.
void TVOVCode::EnterBorrowed(std::int32_t from, Variant* self) {
    N = from;
    if (!self) return;
    N = Card - 1;
    const TVOVCodeRec call = Row(N);
    try {
        CallSub(call.Arg1, call.Arg2, self, call.Res, false);
    } catch (...) {
        GiveBack(from);
        throw;
    }
    --N;  // the run moves on to the routine's first row (or past the host call)
}

void TVOVCode::GiveBack(std::int32_t from) {
    for (std::int32_t row = from + 1; row <= Card; ++row) Row(row) = TVOVCodeRec();
    RestoreState();
}
