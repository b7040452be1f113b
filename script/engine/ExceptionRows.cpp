// Script exceptions: the try-block rows, THROW, and the search for the handler of a pending
// error. Every failure of a row is a host exception that the run loop records as the engine's
// pending error; the search then moves the machine to the script's handler by scanning forward.
#include <algorithm>

#include "framework/base/Exception.h"
#include "framework/core/HandledException.h"
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/SymbolTable.h"

void TVOVCode::FillExceptionHandlers() {
    const std::pair<const std::int32_t*, THandler> handlers[] = {
        {&OP_TRY_ON, &TVOVCode::OperTryOn},
        {&OP_TRY_OFF, &TVOVCode::OperTryOff},
        {&OP_CATCH, &TVOVCode::OperCatch},
        {&OP_FINALLY, &TVOVCode::OperFinally},
        {&OP_THROW, &TVOVCode::OperThrow},
        {&OP_DISCARD_ERROR, &TVOVCode::OperDiscardError},
        {&OP_EXIT_ON_ERROR, &TVOVCode::OperExitOnError},
    };
    for (const auto& [op, handler] : handlers) FHandlers[static_cast<std::size_t>(-*op)] = handler;
}

void TVOVCode::OperTryOn() {
    FTryStack.Push(N, CurrentRow().Arg1, Stack.Count(), WithStack.Count());
    ++N;
}

// Only the routine's own blocks: a TRY_OFF met after its block was cut away leaves the
// callers' blocks alone.
void TVOVCode::OperTryOff() {
    if (FTryStack.Count() > TryBase()) FTryStack.Pop();
    ++N;
}

void TVOVCode::OperCatch() { ++N; }
void TVOVCode::OperFinally() { ++N; }

void TVOVCode::OperDiscardError() {
    DiscardError();
    ++N;
}

// Without an operand the error value caught last is thrown again.
void TVOVCode::OperThrow() {
    const std::int32_t id = CurrentRow().Arg1;
    if (id > 0) FSymbolTable.GetVariant(id, ErrorValue);
    const std::string message = ToStr(FValues, ErrorValue);
    FThrowing = true;
    // Inside a run the loop would only catch the exception to hand it over, and unwinding costs
    // far more than the rest of a throw: it is handed over here. The row then ends as a failing
    // row does, without the running update that follows a row that completed.
    if (RunDepth == 0 || RunningUpdateActive) throw Exception(message);
    HandOverError(Exception(message));
}

// The end of a finally block: a pending error goes on to the next handler outward, an exit that
// stopped at this block goes on leaving the routine.
void TVOVCode::OperExitOnError() {
    if (IsError()) {
        RaiseException();
        return;
    }
    if (ResumesExit()) return;
    ++N;
}

// The run loop's side: the error is recorded (replacing one pending), then handed to the
// script's try blocks; a failure of the search itself ends the run.
void TVOVCode::HandOverError(const std::exception& e) {
    // The script's handler asks for the exception as an object later, when the C++ exception is
    // gone. From the run loop's catch block it is the one in flight; a script's own throw comes
    // without one.
    const std::exception_ptr inFlight = std::current_exception();
    SetHandledException(inFlight ? inFlight : std::make_exception_ptr(Exception(e.what())));
    const bool thrown = FThrowing;
    FThrowing = false;
    RecordError(e);
    if (!thrown) ErrorValue = *PendingError;
    try {
        RaiseException();
    } catch (const Exception& failure) {
        RecordError(failure);
        Terminated = true;
    }
}

void TVOVCode::RaiseException() {
    if (FTryStack.Count() == 0) {
        EndRunOnLastRow();
        return;
    }
    // The end of the rows counts as HALT: the search never runs past the code.
    while (N >= 1 && N <= Card) {
        const std::int32_t op = Row(N).Op;
        if (op == OP_HALT) return;
        if (op == OP_TRY_ON) {
            // A try statement that starts after the failing row was never entered: none of its
            // handlers is the error's, so the scan passes the whole statement (its TRY_OFF is
            // the row the TRY_ON names; a loaded row naming one before it must not turn the scan
            // back).
            N = std::max(N, Row(N).Arg1) + 1;
        } else if (op == OP_TRY_OFF) {
            OperTryOff();
        } else if (op == OP_RET) {
            // Arguments pushed for a call the error cut short lie above the return words.
            if (!FFrameMarks.empty()) CutStackTo(FFrameMarks.back().StackHeight);
            OperRet();
        } else if (op == OP_RET_OPERATOR) {
            OperRetOperator();
        } else if (op == OP_CATCH && FTryStack.CatchesAt(N)) {
            const std::int32_t variable = Row(N).Arg1;
            if (variable > 0) FSymbolTable.PutVariant(variable, ErrorValue);
            FTryStack.MarkHandling();
            EnterHandler();
            DiscardError();
            ++N;
            return;
        } else if (op == OP_FINALLY && FTryStack.Legal(N)) {
            EnterHandler();
            return;
        } else {
            // An exit waiting for a finally block the error leaves is given up.
            if (op == OP_EXIT_ON_ERROR && !FPendingExits.empty() && FPendingExits.back().EndRow == N &&
                FPendingExits.back().Depth == SubStack.Count())
                FPendingExits.pop_back();
            ++N;
        }
    }
    EndRunOnLastRow();
}

// Nothing caught the error: the run ends on the last row with the error pending. That row is the
// program's HALT, except while a user operator routine runs on rows borrowed at the end of the
// code, whose last row (RET OPERATOR) would go on in the operator's caller; so the run is ended
// here rather than by running that row.
void TVOVCode::EndRunOnLastRow() {
    N = Card;
    Terminated = true;
}

// The EXIT ON ERROR row that ends the finally block starting at `finallyRow` (nested finally
// blocks skipped); Card when there is none.
std::int32_t TVOVCode::EndOfFinally(std::int32_t finallyRow) const {
    int depth = 0;
    for (std::int32_t row = finallyRow + 1; row <= Card; ++row) {
        const std::int32_t op = Row(row).Op;
        if (op == OP_FINALLY) ++depth;
        if (op == OP_EXIT_ON_ERROR && depth-- == 0) return row;
    }
    return Card;
}

void TVOVCode::RememberExitThroughFinally(bool isReturn) {
    FPendingExits.push_back({EndOfFinally(N), SubStack.Count(), isReturn});
}

bool TVOVCode::ResumesExit() {
    if (FPendingExits.empty()) return false;
    const TPendingExit exit = FPendingExits.back();
    if (exit.EndRow != N || exit.Depth != SubStack.Count()) return false;
    FPendingExits.pop_back();
    ++N;
    LeaveRoutineRows(exit.Return);
    ReturnFlag = exit.Return;
    return true;
}

// A handler runs with the argument stack and the with stack its try block was entered with.
void TVOVCode::EnterHandler() {
    CutStackTo(FTryStack.Top().StackHeight);
    while (WithStack.Count() > FTryStack.Top().WithHeight) WithStack.Pop();
}

void TVOVCode::CutStackTo(int height) {
    while (Stack.Count() > height) Stack.Pop();
}

void TVOVCode::DropPendingExitsAbove(int depth) {
    while (!FPendingExits.empty() && FPendingExits.back().Depth > depth) FPendingExits.pop_back();
}
