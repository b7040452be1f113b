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

// Stops at the routine's RET (or HALT), at a FINALLY of a try block being left, or at the
// SEPARATOR of the routine's last line; never past the rows. A finally block it stops at resumes
// the exit at its end; the try blocks it leaves are popped as it passes their ends.
void TVOVCode::LeaveRoutineRows(bool isReturn) {
    int tryDepth = 0;
    for (; N <= Card; ++N) {
        const std::int32_t op = Row(N).Op;
        if (op == OP_RET || op == OP_HALT) return;
        if (op == OP_FINALLY && tryDepth == 0) {
            RememberExitThroughFinally(isReturn);
            return;
        }
        if (op == OP_SEPARATOR) {
            std::int32_t next = N + 1;
            while (next <= Card && Row(next).Op != OP_SEPARATOR && Row(next).Op != OP_RET) ++next;
            if (next <= Card && Row(next).Op == OP_RET) return;
        }
        if (op == OP_BEGIN_WITH || op == OP_END_WITH) RunWithRow();
        if (op == OP_TRY_ON) ++tryDepth;
        if (op == OP_TRY_OFF && tryDepth-- == 0) {
            tryDepth = 0;
            if (FTryStack.Count() > TryBase()) FTryStack.Pop();
        }
    }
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
        LeaveRoutineRows(CurrentRow().Op == OP_RETURN);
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
