// Leaving statements and routines: EXIT, RETURN, EXIT0, and the with-stack heights that SET LABEL
// records for backward jumps.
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
        const bool isReturn = CurrentRow().Op == OP_RETURN;
        SkipRowsLeavingPasses();
        LeaveRoutineRows(isReturn);
    }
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
    CurrentRow().Res = WithStack.Count();
    ++N;
}
