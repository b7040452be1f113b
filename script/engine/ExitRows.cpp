// Leaving statements and routines: EXIT, RETURN, EXIT0, and the with-stack heights that SET LABEL
// records for backward jumps.
#include <algorithm>

#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"

// BEGIN WITH and END WITH rows passed on the way keep the with stack right. Each row counts once:
// their handlers would also take the run of like rows after them, which the walk still passes.
void TVOVCode::RunWithRow() {
    if (Row(N).Op == OP_BEGIN_WITH) WithStack.Push(TVOVStackItem(Row(N).Arg1));
    else if (WithStack.Count() > 0) WithStack.Pop();
}

void TVOVCode::MoveForwardTo(std::int32_t target) {
    while (N < target && N <= Card) {
        const std::int32_t op = Row(N).Op;
        if (op == OP_BEGIN_WITH || op == OP_END_WITH) RunWithRow();
        ++N;
    }
    N = target;
}

namespace {

// The rows the walk out of a routine acts on; it passes every other row as it is.
bool ActsOnLeaving(std::int32_t op) {
    return op == OP_RET || op == OP_HALT || op == OP_FINALLY || op == OP_SEPARATOR || op == OP_BEGIN_WITH ||
           op == OP_END_WITH || op == OP_TRY_ON || op == OP_TRY_OFF;
}

}  // namespace

// Whether the line starting at SEPARATOR row `separator` only closes the routine: its rows up to
// the RET are END WITH and NOP. A last line holding statements is not stopped at: a return must not
// run them.
bool TVOVCode::IsClosingLine(std::int32_t separator) const {
    for (std::int32_t next = separator + 1; next <= Card; ++next) {
        const std::int32_t op = Row(next).Op;
        if (op == OP_RET) return true;
        if (op != OP_END_WITH && op != OP_NOP) return false;
    }
    return false;
}

// Stops at the routine's RET (or HALT), at a FINALLY of a try block being left, or at the
// SEPARATOR of the routine's closing line; never past the rows. A finally block it stops at resumes
// the exit at its end; the try blocks it leaves are popped as it passes their ends.
void TVOVCode::LeaveRoutineRows(bool isReturn) {
    int tryDepth = 0;
    for (; N <= Card; ++N) {
        const std::int32_t op = Row(N).Op;
        if (!ActsOnLeaving(op)) continue;
        if (op == OP_RET || op == OP_HALT) return;
        if (op == OP_FINALLY && tryDepth == 0) {
            RememberExitThroughFinally(isReturn);
            return;
        }
        if (op == OP_SEPARATOR && IsClosingLine(N)) return;
        if (op == OP_BEGIN_WITH || op == OP_END_WITH) RunWithRow();
        if (op == OP_TRY_ON) ++tryDepth;
        if (op == OP_TRY_OFF && tryDepth-- == 0) {
            tryDepth = 0;
            if (FTryStack.Count() > TryBase()) FTryStack.Pop();
        }
    }
}

// From an EXIT row to the first row the walk acts on, the rows are the same on every call (only
// their fast forms change, and none of those acts), so the EXIT row keeps where that row is in a
// cache word, which generating the row anew clears.
void TVOVCode::SkipRowsLeavingPasses() {
    TVOVCodeRec& row = CurrentRow();
    auto first = static_cast<std::int32_t>(row.Arg1Cache);
    if (first <= N || first > Card) {
        first = N + 1;
        while (first <= Card && !ActsOnLeaving(Row(first).Op)) ++first;
        row.Arg1Cache = first;
        RowsRewritten();
    }
    N = first;
}

// A backward jump lands on the SEPARATOR before its label (linking moves it there), so the
// height comes from the SET LABEL row at or after the target.
void TVOVCode::OperExit() {
    const std::int32_t target = CurrentRow().Arg1;
    if (target > N) {
        MoveForwardTo(target);
        CutTryStackFor(target);
    } else if (target >= 1 && target < N) {
        CutTryStackFor(target);
        std::int32_t label = target;
        while (label < Card && Row(label).Op == OP_SEPARATOR) ++label;
        if (Row(label).Op == OP_SET_LABEL)
            while (WithStack.Count() > Row(label).Res) WithStack.Pop();
        N = target;
    } else if (target <= 0) {
        if (TakesPlainLeave()) return;
        const bool isReturn = CurrentRow().Op == OP_RETURN;
        const std::int32_t exitRow = N;
        const int withHeight = WithStack.Count();
        const int tryHeight = FTryStack.Count();
        SkipRowsLeavingPasses();
        LeaveRoutineRows(isReturn);
        RememberPlainLeave(exitRow, withHeight, tryHeight);
    }
}

// Most exits leave a routine over nothing but the END WITH rows of its scopes: the walk then ends
// at the same row and closes the same number of scopes on every call. The EXIT row keeps the two
// (Arg2Cache: the row, ResCache: the scopes plus one), so later exits take them in one step.
// Walks that met a try block, a finally block or a BEGIN WITH row are walked every time.
void TVOVCode::RememberPlainLeave(std::int32_t exitRow, int withHeight, int tryHeight) {
    if (N > Card || FTryStack.Count() != tryHeight) return;
    const std::int32_t stop = Row(N).Op;
    if (stop != OP_RET && stop != OP_HALT && stop != OP_SEPARATOR) return;
    std::int32_t closed = 0;
    for (std::int32_t row = exitRow + 1; row < N; ++row) {
        const std::int32_t op = Row(row).Op;
        if (op == OP_END_WITH) ++closed;
        else if (ActsOnLeaving(op) && op != OP_SEPARATOR) return;
    }
    if (withHeight - WithStack.Count() != std::min<int>(closed, withHeight)) return;
    TVOVCodeRec& exit = Row(exitRow);
    exit.Arg2Cache = N;
    exit.ResCache = closed + 1;
    RowsRewritten();
}

bool TVOVCode::TakesPlainLeave() {
    const TVOVCodeRec& row = CurrentRow();
    if (row.ResCache <= 0 || row.Arg2Cache <= N || row.Arg2Cache > Card) return false;
    for (std::intptr_t closed = row.ResCache - 1; closed > 0 && WithStack.Count() > 0; --closed) WithStack.Pop();
    N = static_cast<std::int32_t>(row.Arg2Cache);
    return true;
}

void TVOVCode::OperReturn() {
    OperExit();
    ReturnFlag = true;
}

void TVOVCode::OperExit0() {
    if (SubStack.Count() > 1) {
        ++N;
        return;
    }
    Terminated = true;
    while (N <= Card && Row(N).Op != OP_HALT) ++N;
}

void TVOVCode::OperSetLabel() {
    if (CurrentRow().Res != WithStack.Count()) {
        CurrentRow().Res = WithStack.Count();
        RowsRewritten();
    }
    ++N;
}
