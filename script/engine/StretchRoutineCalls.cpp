// Calls of pure routines inside compiled loops: a cached call row, or a call through a variable
// holding a routine's value, made as the call row would make it in its compiled form, with the
// arguments in the loop's registers instead of on the stack.
#include "script/engine/Code.h"
#include "script/engine/CompiledRoutine.h"
#include "script/engine/CompiledStretch.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/Operations.h"
#include "script/engine/RoutineValues.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

// The routine call row `row` calls now, as the rows' compiled paths find it: a cached call's
// routine, or the routine whose value the callee variable holds. False for anything else.
bool TVOVCode::RoutineCalledAt(const TVOVCodeRec& row, std::int32_t& sub, std::int32_t& entry) const {
    if (row.Op == FOP_CALL) {
        sub = row.CallSubID;
        entry = row.CallEntry;
        return sub > 0;
    }
    if (row.Op != OP_CALL || row.Arg1 <= 0 || row.Arg1 > FSymbolTable.Card()) return false;
    const TVOVSymbolRec& callee = FSymbolTable.Rec(row.Arg1);
    if (callee.Kind != KindVAR) return false;
    const Variant* cell = GetTerminal(callee.Addr);
    const TVOVDelegate* delegate = cell ? LiveRoutineDelegate(*cell) : nullptr;
    if (!delegate || delegate->MethodDef || delegate->SubID <= 0) return false;
    sub = delegate->SubID;
    entry = delegate->HostIndex;
    return true;
}

// Whether routine `index` takes a call of `arguments` integers, and gives a value when the call
// takes its result.
bool TVOVCode::FitsStretchCall(std::int32_t index, int arguments, bool takesResult) const {
    if (index < 0) return false;
    const TCompiledRoutine& routine = FCompiled->Routine(index);
    // The loop may hold the routine's globals in its registers; its registers hold no texts.
    if (!routine.Globals.empty() || routine.Mixed) return false;
    // Its registers hold no objects either.
    if (routine.HoldsObjects) return false;
    return routine.Params == arguments && (!takesResult || routine.Result >= 0);
}

bool TVOVCode::CallsCompiledRoutine(std::int32_t n, int arguments, bool takesResult, bool& givesBoolean) const {
    if (n <= 0 || n > Card) return false;
    std::int32_t sub = 0, entry = 0;
    if (!RoutineCalledAt(Row(n), sub, entry)) return false;
    const std::int32_t index = FCompiled->Compiled(Card, sub, entry);
    givesBoolean = index >= 0 && FCompiled->Routine(index).ResultIsBoolean();
    return FitsStretchCall(index, arguments, takesResult);
}

// A compiled loop's routine call, in the state the rows would reach its call row: the routine it
// calls is the one it was translated for (a variable's, the one it holds now) and compiled.
// False leaves the statement to the rows, nothing taken.
bool TVOVCode::PrepareStretchRoutineCall(const TStretchRoutineCall& call, TPreparedRoutineCall& prepared) {
    const TVOVCodeRec& row = Row(call.CallRow);
    std::int32_t sub = 0, entry = 0;
    if (!RoutineCalledAt(row, sub, entry)) return false;
    if (call.Holder == 0 && (sub != call.Sub || entry != call.Entry)) return false;
    const std::int32_t index = FCompiled->CompiledOrFound(*this, FSymbolTable, Card, sub, entry);
    if (!FitsStretchCall(index, call.ArgumentCount, call.TakesResult)) return false;
    const TCompiledRoutine& routine = FCompiled->Routine(index);
    // A routine met later through a variable may give the other kind than the loop's register.
    if (call.TakesResult && routine.ResultIsBoolean() != call.GivesBoolean) return false;
    prepared.Index = index;
    prepared.DepthLimit = CompiledDepthLimit(routine.Entered, routine.Calls.StackWords > 0, routine.Params);
    return true;
}

// The call completes as the call row would but for its result, which goes to the loop's register.
bool TVOVCode::RunPreparedRoutineCall(const TPreparedRoutineCall& prepared, const std::int32_t* arguments, std::int32_t& value) {
    TCompiledRoutines::TOutcome outcome;
    if (!FCompiled->RunOnIntegers(prepared.Index, arguments, {prepared.DepthLimit, &Terminated}, outcome)) return false;
    ParamCount = outcome.LastArgumentCount;
    ReturnFlag = false;
    value = outcome.Value;
    return true;
}

// As OperCall reaches a global host routine: a callee of the routine kind naming a host
// definition (the routine the row calls instead, when it names one, is that one), with no script
// routine's entry cached.
TPureRealRoutine TVOVCode::PureRealRoutineAt(std::int32_t n) const {
    if (n <= 0 || n > Card || !HostCaller) return nullptr;
    const TVOVCodeRec& row = Row(n);
    if (row.Op != OP_CALL || row.Arg1 >= 0 || (row.AltID != 0 && row.AltID != row.Arg1) || row.CallEntry != 0) return nullptr;
    if (FSymbolTable.GetKind(row.Arg1) != KindSUB) return nullptr;
    return HostCaller->PureRealRoutine(-row.Arg1, row.Arg2);
}
