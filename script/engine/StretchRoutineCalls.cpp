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

// Whether routine `index` takes a call of `arguments` values, and gives a value when the call
// takes its result.
bool TVOVCode::FitsStretchCall(std::int32_t index, int arguments, bool takesResult) const {
    if (index < 0) return false;
    const TCompiledRoutine& routine = FCompiled->Routine(index);
    // The loop may hold the routine's globals in its registers; no register takes a text result.
    if (!routine.Globals.empty()) return false;
    // Its registers hold no objects either.
    if (routine.HoldsObjects) return false;
    if (takesResult && (routine.Result < 0 || routine.ResultKind == TCompiledKind::Text)) return false;
    return routine.Params == arguments;
}

namespace {

// The register type a compiled routine's value of kind `kind` takes in a stretch.
TNativeType NativeTypeOfKind(TCompiledKind kind) {
    switch (kind) {
    case TCompiledKind::Boolean: return TNativeType::Boolean;
    case TCompiledKind::Real: return TNativeType::Real;
    case TCompiledKind::Text: return TNativeType::Text;
    case TCompiledKind::Object:  // never: a routine holding objects is not called from a stretch
    case TCompiledKind::Integer: break;
    }
    return TNativeType::Integer;
}

// Whether `call` passes each parameter of `routine` a value of exactly its kind (the rows convert
// none: an integer given for a double stays an integer there), and takes a result of the type it
// gives. A routine of integers takes integers only.
bool PassesParameterKinds(const TCompiledRoutine& routine, const TStretchRoutineCall& call) {
    if (call.Mixed != routine.Mixed) return false;
    for (int j = 0; j < call.ArgumentCount; ++j) {
        const TNativeType wanted = routine.Mixed ? NativeTypeOfKind(routine.ParamKinds[std::size_t(j)]) : TNativeType::Integer;
        if (call.Kinds[j] != wanted) return false;
    }
    return !call.TakesResult ||
           (routine.ResultIsBoolean() == call.GivesBoolean && (routine.ResultKind == TCompiledKind::Real) == call.GivesReal);
}

}  // namespace

bool TVOVCode::CallsCompiledRoutine(std::int32_t n, int arguments, bool takesResult, TStretchRoutineCall& call) const {
    if (n <= 0 || n > Card) return false;
    std::int32_t sub = 0, entry = 0;
    if (!RoutineCalledAt(Row(n), sub, entry)) return false;
    const std::int32_t index = FCompiled->Compiled(Card, sub, entry);
    if (!FitsStretchCall(index, arguments, takesResult)) return false;
    const TCompiledRoutine& routine = FCompiled->Routine(index);
    call.GivesBoolean = routine.ResultIsBoolean();
    call.GivesReal = routine.ResultKind == TCompiledKind::Real;
    call.Mixed = routine.Mixed;
    return true;
}

bool TVOVCode::TakesStretchArguments(std::int32_t n, const TStretchRoutineCall& call) const {
    std::int32_t sub = 0, entry = 0;
    if (n <= 0 || n > Card || !RoutineCalledAt(Row(n), sub, entry)) return false;
    const std::int32_t index = FCompiled->Compiled(Card, sub, entry);
    return index >= 0 && PassesParameterKinds(FCompiled->Routine(index), call);
}

// A compiled loop's routine call, in the state the rows would reach its call row: the routine it
// calls is the one it was translated for (a variable's, the one it holds now) and compiled.
// False leaves the statement to the rows, nothing taken.
bool TVOVCode::PrepareStretchRoutineCall(const TStretchRoutineCall& call, TPreparedRoutineCall& prepared) {
    const TVOVCodeRec& row = Row(call.CallRow);
    std::int32_t sub = 0, entry = 0;
    if (!RoutineCalledAt(row, sub, entry)) return false;
    if (call.Holder == 0 && (sub != call.Sub || entry != call.Entry)) return false;
    return PrepareStretchCallOf(call, sub, entry, prepared);
}

bool TVOVCode::PrepareStretchCallOf(const TStretchRoutineCall& call, std::int32_t sub, std::int32_t entry,
                                    TPreparedRoutineCall& prepared) {
    const std::int32_t index = FCompiled->CompiledOrFound(*this, FSymbolTable, Card, sub, entry);
    if (!FitsStretchCall(index, call.ArgumentCount, call.TakesResult)) return false;
    const TCompiledRoutine& routine = FCompiled->Routine(index);
    // A routine met later through a variable may take or give other kinds than the loop's registers.
    if (!PassesParameterKinds(routine, call)) return false;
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

bool TVOVCode::RunPreparedMixedCall(const TPreparedRoutineCall& prepared, const Variant* const* arguments, TNativeSlot& value) {
    std::int32_t inputs[TCompiledRoutine::kMaxRegisters];
    TCompiledRoutines::TOutcome outcome;
    if (!FCompiled->EnterMixed(prepared.Index, arguments, inputs) ||
        !FCompiled->Run(prepared.Index, inputs, {prepared.DepthLimit, &Terminated}, outcome))
        return false;
    ParamCount = outcome.LastArgumentCount;
    ReturnFlag = false;
    if (FCompiled->Routine(prepared.Index).ResultKind == TCompiledKind::Real)
        value.D = FCompiled->ReturnedReal();
    else
        value.I = outcome.Value;
    return true;
}

namespace {

// As OperCall reaches a global host routine: a callee of the routine kind naming a host
// definition (the routine the row calls instead, when it names one, is that one), with no script
// routine's entry cached. That definition's number; 0 for any other row.
std::int32_t HostRoutineCalledAt(const TVOVCodeRec& row, const TVOVSymbolTable& table) {
    if (row.Op != OP_CALL || row.Arg1 >= 0 || (row.AltID != 0 && row.AltID != row.Arg1) || row.CallEntry != 0) return 0;
    if (table.GetKind(row.Arg1) != KindSUB) return 0;
    return -row.Arg1;
}

}  // namespace

TPureRealRoutine TVOVCode::PureRealRoutineAt(std::int32_t n) const {
    if (n <= 0 || n > Card || !HostCaller) return nullptr;
    const TVOVCodeRec& row = Row(n);
    const std::int32_t routine = HostRoutineCalledAt(row, FSymbolTable);
    return routine ? HostCaller->PureRealRoutine(routine, row.Arg2) : nullptr;
}

TPureTextRoutine TVOVCode::PureTextRoutineAt(std::int32_t n) const {
    if (n <= 0 || n > Card || !HostCaller) return nullptr;
    const TVOVCodeRec& row = Row(n);
    const std::int32_t routine = HostRoutineCalledAt(row, FSymbolTable);
    return routine ? HostCaller->PureTextRoutine(routine, row.Arg2) : nullptr;
}
