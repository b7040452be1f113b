/*
 * Drives the script's rows: Run sets up the mode and the stopping place, RunRows keeps executing
 * and turns exceptions into recorded errors, and Dispatch picks a row's handler from a table
 * indexed by the negated operation code. N is the current row throughout, and the handlers here
 * move it on themselves or set Terminated. The separator rows carry module and line numbers, which
 * the stepping modes and the position queries read.
 */
#include <exception>

#include "framework/base/Exception.h"
#include "framework/core/Format.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/MessageReporter.h"
#include "script/engine/Operations.h"
#include "script/engine/PassedOnError.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/SymbolTable.h"

namespace {

// Puts back what a run changed, however it ends: an exception passing out of a nested run also
// drops the states that the rows it ran saved and did not restore.
class TRunFrame {
public:
    TRunFrame(int& runMode, int& runDepth, bool& running, TVOVStack& states, int newMode)
        : FRunMode(runMode), FRunDepth(runDepth), FRunning(running), FStates(states), FKeptMode(runMode),
          FKeptRunning(running), FKeptStates(states.Count()), FExceptions(std::uncaught_exceptions()) {
        // The old mode and running flag are already copied by the initialisers, so overwriting
        // them here loses nothing.
        FRunMode = newMode;
        ++FRunDepth;
        FRunning = true;
    }
    ~TRunFrame() {
        --FRunDepth;
        FRunMode = FKeptMode;
        FRunning = FKeptRunning;
        // Compared with the count at the start, so a run begun while another exception is already
        // unwinding is not mistaken for a failed one. A normal end leaves the saved states in
        // place.
        if (std::uncaught_exceptions() > FExceptions)
            while (FStates.Count() > FKeptStates) FStates.Pop();
    }
    // A copy would count the depth down twice.
    TRunFrame(const TRunFrame&) = delete;
    TRunFrame& operator=(const TRunFrame&) = delete;

private:
    int& FRunMode;
    int& FRunDepth;
    bool& FRunning;
    TVOVStack& FStates;
    int FKeptMode;
    bool FKeptRunning;
    int FKeptStates;
    int FExceptions;
};

}  // namespace

void TVOVCode::FillHandlers() {
    // Every slot gets a handler first, so an operation that nothing below registers fails cleanly
    // instead of calling a null pointer.
    FHandlers.fill(&TVOVCode::OperUnavailable);
    const std::pair<std::int32_t, THandler> handlers[] = {
        {OP_NOP, &TVOVCode::OperNop},
        {OP_SKIP, &TVOVCode::OperSkip},
        {OP_HALT, &TVOVCode::OperHalt},
        {OP_HALT_OR_NOP, &TVOVCode::OperHaltOrNop},
        {OP_PRINT, &TVOVCode::OperPrint},
        {OP_PRINT_HTML, &TVOVCode::OperPrint},
        {OP_DEFINE, &TVOVCode::OperDefine},
        {OP_DECLARE_ON, &TVOVCode::OperDeclareOn},
        {OP_DECLARE_OFF, &TVOVCode::OperDeclareOff},
        {OP_UPCASE_ON, &TVOVCode::OperUpcaseOn},
        {OP_UPCASE_OFF, &TVOVCode::OperUpcaseOff},
        {OP_OPTIMIZATION_ON, &TVOVCode::OperOptimizationOn},
        {OP_OPTIMIZATION_OFF, &TVOVCode::OperOptimizationOff},
        {OP_VBARRAYS_ON, &TVOVCode::OperVBArraysOn},
        {OP_VBARRAYS_OFF, &TVOVCode::OperVBArraysOff},
        {OP_CREATE_DYNAMIC_ARRAY_TYPE, &TVOVCode::OperNop},
        {OP_CHECK_CLASS, &TVOVCode::OperNop},
        {OP_SET_TYPE, &TVOVCode::OperNop},
        {OP_JS_OPERS_ON, &TVOVCode::OperNop},
        {OP_JS_OPERS_OFF, &TVOVCode::OperNop},
        {OP_ON_USES, &TVOVCode::OperNop},
    };
    // Operation codes are zero or negative: a code of -12 would land in slot 12.
    for (const auto& [op, handler] : handlers) FHandlers[static_cast<std::size_t>(-op)] = handler;
    FillOperatorHandlers();
    FillAssignHandlers();
    FillCallHandlers();
    FillExceptionHandlers();
    FillObjectHandlers();
    FillScopeHandlers();
    FillTypeTestHandlers();
    FillFastHandlers();
}

void TVOVCode::Run(int runMode, std::int32_t stopRow) {
    // Checked before the frame exists, so a bad mode leaves N and the run state untouched.
    if (runMode < 0 || runMode > 4) throw Exception(Format("Invalid run mode %d", {runMode}));
    TRunFrame frame(RunMode, RunDepth, FSymbolTable.Running, StateStack, runMode);
    // N comes in as the row before the first to run: with N at 9, execution begins at row 10, and
    // the stop line is searched from there.
    ++N;
    const std::int32_t stopLine = NextLineID();
    RunRows(stopLine, Stack.Count(), stopRow);
}

void TVOVCode::Dispatch(std::int32_t op) {
    // OperUnavailable throws, so an operation outside the table never reaches the indexing below.
    if (!HasHandlerSlot(op)) OperUnavailable();
    (this->*FHandlers[static_cast<std::size_t>(-op)])();
}

// The try block is entered once per stretch of rows, not once per row; after a script error that
// the error handling survives, a new stretch starts at the row it chose.
void TVOVCode::RunRows(std::int32_t stopLine, int startHeight, std::int32_t stopRow) {
    for (;;) {
        try {
            // A true result leaves at once, without the OnTerminated call that follows the loop.
            if (ExecuteRows(stopLine, startHeight, stopRow)) return;
            break;
        } catch (const TZOVOrovuzFailure& e) {
            RecordError(e);
            Terminated = true;
        } catch (const Exception& e) {
            HandOverError(e);
        }
        if (Terminated) break;
    }
    if (OnTerminated) OnTerminated();
}

// Mode 0 never stops. Mode 1 stops at an executable line only once the stack is no higher than at
// the start: begun at height 3, it passes over lines met at height 5. Mode 2 stops at any
// executable line, mode 3 at the given row, and mode 4 at the separator found when the run began.
bool TVOVCode::StopsAtSeparator(std::int32_t stopLine, int startHeight, std::int32_t stopRow) const {
    switch (RunMode) {
    case 0: return false;
    case 1: return Stack.Count() <= startHeight && IsExecutableLine(N);
    case 2: return IsExecutableLine(N);
    case 3: return N == stopRow;
    default: return N == stopLine;
    }
}

void TVOVCode::RunInstruction() { Dispatch(Row(N).Op); }

bool TVOVCode::IsHostReachingRow(const TVOVCodeRec& row) const {
    const bool reachesHost = row.Op == OP_CALL || row.Op == OP_PUT_PROPERTY || row.Op == OP_PUT_PUBLISHED_PROPERTY ||
                             row.Op == OP_GET_PUBLISHED_PROPERTY;
    return reachesHost && HasUserData && HasUserData(row.Arg1);
}

void TVOVCode::RecordError(const std::exception& e) {
    if (dynamic_cast<const TPassedOnMark*>(&e)) return;  // the nested call recorded it
    ++FErrorsRecorded;
    FLastErrorMessage = e.what();
    FLastErrorFatal = dynamic_cast<const TZOVOrovuzFailure*>(&e) != nullptr;
    // Set before OnError is called, so the callback can already read the failing row.
    ErrorN = N;
    if (OnError) OnError(e.what());
}

// With separators at rows 4 and 9, row 7 gives 4 and row 9 gives itself; 0 means none was found.
std::int32_t TVOVCode::SeparatorAtOrBefore(std::int32_t row) const {
    while (row > 0 && Row(row).Op != OP_SEPARATOR) --row;
    return row;
}

std::int32_t TVOVCode::ModuleID() const { return N < 1 || N > Card ? 0 : Row(SeparatorAtOrBefore(N)).Arg1; }

std::int32_t TVOVCode::LineID() const { return N < 1 || N > Card ? -1 : Row(SeparatorAtOrBefore(N)).Arg2; }

std::int32_t TVOVCode::NextLineID() const {
    if (N < 1 || N > Card) return -1;
    for (std::int32_t row = N; row <= Card; ++row)
        if (Row(row).Op == OP_SEPARATOR) return row;
    // With no separator left, the last row serves as the stop line.
    return Card;
}

bool TVOVCode::IsExecutableLine(std::int32_t row) const {
    // The last row is refused because the test below reads the row after it.
    if (row < 1 || row >= Card || Row(row).Op != OP_SEPARATOR) return false;
    const std::int32_t next = Row(row + 1).Op;
    return next != OP_SEPARATOR && next != OP_SKIP && next != OP_HALT;
}

// Swallows a whole run of OP_NOP rows in one dispatch: from row 5 with OP_NOP in rows 5 to 7, N
// ends at 8.
void TVOVCode::OperNop() {
    ++N;
    while (N <= Card && Row(N).Op == OP_NOP) ++N;
}

void TVOVCode::OperSkip() { ++N; }
// N stays on the halting row.
void TVOVCode::OperHalt() { Terminated = true; }

void TVOVCode::OperHaltOrNop() {
    if (StaticInitRun)
        Terminated = true;
    else
        ++N;
}

void TVOVCode::OperPrint() {
    Variant value;
    FSymbolTable.GetValue(Row(N).Arg1, value);
    const std::string text = ToStr(FValues, value);
    if (OnPrint)
        OnPrint(text);
    else
        ErrMessageBox(text);
    // Moved on only after the output succeeds, so an exception from the callback is recorded
    // against this row.
    ++N;
}

void TVOVCode::OperDefine() {
    if (OnDefine) {
        Variant value;
        FSymbolTable.GetValue(Row(N).Arg1, value);
        OnDefine(VarToText(value));
    }
    ++N;
}

void TVOVCode::OperDeclareOn() { DeclareOn = true, ++N; }
void TVOVCode::OperDeclareOff() { DeclareOn = false, ++N; }
void TVOVCode::OperUpcaseOn() { Upcase = true, ++N; }
void TVOVCode::OperUpcaseOff() { Upcase = false, ++N; }
void TVOVCode::OperOptimizationOn() { Optimization = true, ++N; }
void TVOVCode::OperOptimizationOff() { Optimization = false, ++N; }
void TVOVCode::OperVBArraysOn() { VBArrays = true, ++N; }
void TVOVCode::OperVBArraysOff() { VBArrays = false, ++N; }

// An operation whose handler this engine does not have: a clear engine failure, never a guess.
void TVOVCode::OperUnavailable() {
    throw TZOVOrovuzFailure("Operation \"" + GetOperName(Row(N).Op) + "\" cannot run here");
}
