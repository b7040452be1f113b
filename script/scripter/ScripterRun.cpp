// Linking and running an engine's program: value memory, class objects and routines, the run
// list of initialisation and finalisation sections around the main program, breakpoints.
#include <vector>

#include "script/engine/ClassList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/Operations.h"
#include "script/engine/RoutineValues.h"
#include "script/scripter/BaseScripter.h"

// Turns the compiled rows into a runnable program. Extra code is compiled first because it adds
// symbols, rows and classes that the steps below measure and set up. An error pending at that
// point stops the link before memory is allocated, and the state does not reach ssReadyToRun.
void TVOVBaseScripter::Link() {
    if (ExtraCode.Count() > 0) CompileExtraCode();
    if (IsError()) return;
    // Reserves the largest number of locals for every routine: 10 routines with a maximum of 8
    // locals take 80 cells, to which bound memory and the stack are added.
    const std::int32_t frames = Symbols.GetSubCount() * Symbols.MaxLocals() * TVOVSymbolTable::kCellSize;
    Symbols.ReallocateMem(frames + Symbols.MemBoundVar() + StackSize);
    Rows.SaveOP();
    Classes.CreateClassObjects(0);
    Symbols.AllocateSubroutines();
    SetupSubs(*this, 1);
    SetState(ssReadyToRun);
    WriteDumps();
}

// ProgramStarted is cleared so that the next Run initialises the static fields again.
void TVOVBaseScripter::InitRunStage() {
    Classes.InitRunStage();
    Symbols.InitRunStage();
    Rows.InitRunStage();
    CreateRunList();
    ProgramStarted = false;
}

// RunList is a stack, so sections are pushed in reverse of their use: finalisation, 0 for the main
// program, initialisation, and -1 on top for a program not yet begun. Final row 90 and init rows
// 50 and 60 come off as -1, 60, 50, 0, 90.
void TVOVBaseScripter::CreateRunList() {
    RunList.Clear();
    for (int i = 0; i < Rows.FinalRows.Count(); ++i) RunList.Push(Rows.FinalRows.GetID(i));
    RunList.Push(TVOVStackItem(0));
    for (int i = 0; i < Rows.InitRows.Count(); ++i) RunList.Push(Rows.InitRows.GetID(i));
    RunList.Push(TVOVStackItem(-1));
}

// Each pass runs one entry of RunList. A pause returns with the remaining entries kept for a later
// call, while an error or an exhausted list ends the program and resets the current row to 0.
void TVOVBaseScripter::Run(int runMode, std::int32_t line) {
    for (;;) {
        if (IsError()) return;
        SetState(ssRunning);
        // The -1 is taken off only when no start row is set. A run begun at a chosen row leaves it
        // in place, which the test after the run relies on.
        if (Rows.N == 0 && RunList.Count() > 0 && RunList.Top() == -1) {
            RunList.Pop();
            Rows.N = static_cast<std::int32_t>(RunList.Pop());
        }
        // A run that starts at a module's first row (a module run by name) needs the statics too.
        // A failing static initialiser ends the program before its first row.
        if (!ProgramStarted && !StartProgram()) Rows.Terminated = true;
        if (!IsError()) RunMachine(runMode, line);
        if (IsError()) ReportError();
        if (!Rows.Terminated) {
            SetState(ssPaused);
            return;
        }
        // A -1 still on top means this run began at a chosen row, so it ends here without going
        // through the listed sections.
        if (IsError() || RunList.Count() == 0 || RunList.Top() == -1) {
            SetState(ssTerminated);
            Rows.N = 0;
            return;
        }
        Rows.N = static_cast<std::int32_t>(RunList.Pop());
    }
}

// The flag is set before the initialisers run, so a failed initialisation is not repeated until
// InitRunStage clears it.
bool TVOVBaseScripter::StartProgram() {
    ProgramStarted = true;
    const bool initialised = Classes.InitStaticFields(0);
    Rows.NamespaceStack.Push(TVOVStackItem(Symbols.RootNamespaceID()));
    return initialised;
}

void TVOVBaseScripter::RunMachine(int runMode, std::int32_t line) {
    // Plain runs without breakpoints do not keep the call-stack records.
    if (runMode == 0 && Rows.BreakpointCount() == 0) Rows.DebugMode = false;
    // The previous entry of the run list left this set when it ended.
    Rows.Terminated = false;
    try {
        Rows.Run(runMode, line);
    } catch (...) {
        // DebugMode outlives the call, so it is put back on the exception path too.
        Rows.DebugMode = true;
        throw;
    }
    Rows.DebugMode = true;
}

// Returns the first separator row whose module and line both match, or -1 for an unknown module or
// a line that has no row. The line is compared as stored, with no shift.
std::int32_t TVOVBaseScripter::SourceLineToPCodeLine(const std::string& moduleName, std::int32_t line) const {
    const int module = Modules.IndexOf(moduleName);
    if (module < 0) return -1;
    for (std::int32_t row = 1; row <= Rows.Card; ++row) {
        const TVOVCodeRec& r = Rows.Row(row);
        if (r.Op == OP_SEPARATOR && r.Arg1 == module && r.Arg2 == line) return row;
    }
    return -1;
}

// False means no breakpoint was set, either because the line has no row or because its row is not
// executable.
bool TVOVBaseScripter::AddBreakpoint(const std::string& moduleName, std::int32_t line, const std::string& condition,
                                     std::int32_t passCount) {
    const std::int32_t row = SourceLineToPCodeLine(moduleName, line);
    if (row < 0 || !Rows.IsExecutableLine(row)) return false;
    Rows.AddBreakpoint(row, condition, passCount);
    return true;
}

bool TVOVBaseScripter::RemoveBreakpoint(const std::string& moduleName, std::int32_t line) {
    const std::int32_t row = SourceLineToPCodeLine(moduleName, line);
    return row >= 0 && Rows.RemoveBreakpoint(row);
}

void TVOVBaseScripter::RemoveAllBreakpoints() {
    while (Rows.BreakpointCount() > 0) Rows.RemoveBreakpoint(Rows.GetBreakpoint(0)->Row);
}

// Puts a given row in the place of the main program's 0 and leaves the initialisation and
// finalisation entries as they are.
void TVOVBaseScripter::ReplaceMainProgramEntry(std::int32_t row) {
    std::vector<TVOVStackItem> items;
    while (RunList.Count() > 0) items.push_back(RunList.Pop());
    // The items were popped top first, so they go back in reverse to keep the order. With row 25,
    // the popped sequence -1, 60, 0, 90 is pushed as 90, 25, 60, -1.
    for (auto it = items.rbegin(); it != items.rend(); ++it) RunList.Push(*it == 0 ? TVOVStackItem(row) : *it);
}
