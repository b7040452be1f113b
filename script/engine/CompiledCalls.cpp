// Calls of pure routines and methods in their compiled form, and the depth at which such a call
// gives up so that the rows reach their own "Stack overflow" at the depth they always did.
#include <algorithm>

#include "script/engine/Code.h"
#include "script/engine/ClassKinds.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/CompiledRoutine.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/ObjectReferenceBinding.h"
#include "script/engine/ReferenceBinding.h"
#include "script/engine/RoutineValues.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

namespace {

// More arguments than this go through the rows.
constexpr std::int32_t kMaxArguments = 16;
// Levels kept between a compiled call's depth and the first of the rows' stacks to overflow.
constexpr int kDepthMargin = 8;

}  // namespace

// The deepest nesting of compiled routines the rows could enter from here (with `unpushed`
// arguments the rows would have pushed), a margin kept: the routine entered first, then as many calls as the first of the rows' stacks to run out allows.
// For a routine that calls no other only whether it fits counts (1, else 0): that is found
// without the divisions.
int TVOVCode::CompiledDepthLimit(const TActivationCost& first, bool callsOthers, int unpushed) const {
    const int capacity = TVOVFastStack::kCapacity;
    const TActivationCost& call = FCompiled->CallCost();
    const int subs = capacity - SubStack.Count() - 1;
    const int stackWords = capacity - Stack.Count() - unpushed - first.StackWords;
    const int savedWords = capacity - RefParamStack.Count() - first.SavedWords;
    const int frameCells = TVOVSymbolTable::kFrameCells - FSymbolTable.OpenFrameCells() - first.FrameCells;
    if (!callsOthers) {
        const auto room = [](int free, int each) { return free >= kDepthMargin * std::max(1, each); };
        return subs >= kDepthMargin && room(stackWords, call.StackWords) && room(savedWords, call.SavedWords) &&
                       room(frameCells, call.FrameCells)
                   ? 1
                   : 0;
    }
    int depth = subs;
    depth = std::min(depth, stackWords / std::max(1, call.StackWords));
    depth = std::min(depth, savedWords / std::max(1, call.SavedWords));
    depth = std::min(depth, frameCells / std::max(1, call.FrameCells));
    return 1 + depth - kDepthMargin;
}

// The integer arguments of the call waiting on the stack, into `inputs`; false when one is not a
// plain integer.
[[gnu::always_inline]] inline bool TVOVCode::ReadIntegerArguments(std::int32_t count, std::int32_t* inputs) const {
    if (count < 0 || count > kMaxArguments || count > Stack.Count()) return false;
    const TVOVStackItem* first = Stack.TopItems(count);
    for (std::int32_t k = 0; k < count; ++k) {
        const auto* cell = reinterpret_cast<const Variant*>(first[k]);
        if (!cell || cell->VType != varInteger) return false;
        inputs[k] = cell->VInteger;
    }
    return true;
}

// The arguments of a call of routine `index` of doubles or texts waiting on the stack, each of its
// parameter's kind, placed for its run (its integers into `inputs`).
bool TVOVCode::ReadMixedArguments(std::int32_t index, std::int32_t count, std::int32_t* inputs) {
    if (count < 0 || count > kMaxArguments || count > Stack.Count()) return false;
    const TVOVStackItem* first = Stack.TopItems(count);
    const Variant* arguments[kMaxArguments];
    for (std::int32_t k = 0; k < count; ++k) {
        arguments[k] = reinterpret_cast<const Variant*>(first[k]);
        if (!arguments[k]) return false;
    }
    return FCompiled->EnterMixed(index, arguments, inputs);
}

// Runs routine `index` on `inputs` to the value it returns; once it has returned, its arguments
// leave the stack and the call's argument count is the one the rows would leave.
// Arguments a compiled loop passes in its registers (not `pushed`) count as the rows' pushes would.
[[gnu::always_inline]] inline bool TVOVCode::RunCompiled(std::int32_t index, const std::int32_t* inputs, std::int32_t& value,
                                                        bool pushed) {
    const TCompiledRoutine& routine = FCompiled->Routine(index);
    TCompiledRoutines::TOutcome outcome;
    // A call's cost is never nothing: a routine whose calls cost nothing makes none.
    const bool callsOthers = routine.Calls.StackWords > 0;
    const int limit = CompiledDepthLimit(routine.Entered, callsOthers, pushed ? 0 : routine.Params);
    if (!FCompiled->Run(index, inputs, {limit, &Terminated, FProg.data(), this}, outcome)) return false;
    if (pushed) Stack.Drop(routine.Params);  // read by ReadIntegerArguments
    ParamCount = outcome.LastArgumentCount;
    value = outcome.Value;
    return true;
}

// The call at row N of pure routine `sub` entered at `entry`, run compiled on the integer
// arguments waiting on the stack; null when the rows are to make the call (nothing taken then).
[[gnu::always_inline]] inline const TCompiledRoutine* TVOVCode::RunCompiledCall(const TVOVCodeRec& row, std::int32_t sub, std::int32_t entry,
                                                                              std::int32_t& value) {
    if (!MayRunCompiled()) return nullptr;
    const std::int32_t index = FCompiled->CompiledOrFound(*this, FSymbolTable, Card, sub, entry);
    if (index < 0) return nullptr;
    const TCompiledRoutine& routine = FCompiled->Routine(index);
    if (row.Arg2 != routine.Params || (row.Res > 0 && routine.Result < 0)) return nullptr;
    std::int32_t inputs[TCompiledRoutine::kMaxRegisters];
    if (routine.HoldsObjects) [[unlikely]] {
        if (!EnterObjectCall(routine, row.Arg2, inputs)) return nullptr;
        if (!RunCompiled(index, inputs, value)) {
            ++routine.Misses;
            return nullptr;
        }
        LeaveObjectCall(routine);
        return &routine;
    }
    if (routine.Mixed) [[unlikely]]
        return ReadMixedArguments(index, row.Arg2, inputs) && RunCompiled(index, inputs, value) ? &routine : nullptr;
    if (!ReadIntegerArguments(row.Arg2, inputs)) return nullptr;
    if (routine.Globals.empty()) return RunCompiled(index, inputs, value) ? &routine : nullptr;
    Variant* cells[TCompiledRoutine::kMaxRegisters];
    if (!ReadGlobals(routine, cells, inputs + routine.Params) || PassesAGlobal(routine, cells) || !RunCompiled(index, inputs, value))
        return nullptr;
    WriteGlobals(routine, cells);
    return &routine;
}

// The values of the routine's globals, each a plain integer or Boolean (as declared) in a cell of
// its own, into `values`; false when one holds anything else (the rows then make the call).
bool TVOVCode::ReadGlobals(const TCompiledRoutine& routine, Variant** cells, std::int32_t* values) const {
    for (std::size_t k = 0; k < routine.Globals.size(); ++k) {
        const TCompiledRoutine::TGlobal& global = routine.Globals[k];
        Variant* cell = FSymbolTable.Rec(global.Symbol).Addr;
        if (!cell || cell == &Undefined || std::find(cells, cells + k, cell) != cells + k) return false;
        if (cell->VType != (global.IsBoolean ? varBoolean : varInteger)) return false;
        cells[k] = cell;
        values[k] = global.IsBoolean ? cell->VBoolean != 0 : cell->VInteger;
    }
    return true;
}

// Whether an argument waiting on the stack is a global's cell: a parameter bound to it would see
// the routine's writes to the global at once, which a register would not.
bool TVOVCode::PassesAGlobal(const TCompiledRoutine& routine, Variant* const* cells) const {
    const TVOVStackItem* first = Stack.TopItems(routine.Params);
    const std::size_t count = routine.Globals.size();
    for (std::int32_t k = 0; k < routine.Params; ++k)
        if (std::find(cells, cells + count, reinterpret_cast<const Variant*>(first[k])) != cells + count) return true;
    return false;
}

// Once the routine has returned, its globals' cells take what their registers hold, as the rows
// would have left them.
void TVOVCode::WriteGlobals(const TCompiledRoutine& routine, Variant* const* cells) {
    for (std::size_t k = 0; k < routine.Globals.size(); ++k) {
        const TCompiledRoutine::TGlobal& global = routine.Globals[k];
        PutCompiledValue(*cells[k], global.IsBoolean, FCompiled->LastRegister(global.Register));
    }
}

bool TVOVCode::CallCompiled(const TVOVCodeRec& row, Variant& result) {
    std::int32_t value = 0;
    const TCompiledRoutine* routine = RunCompiledCall(row, row.CallSubID, row.CallEntry, value);
    if (!routine) return false;
    result = FCompiled->ResultOf(*routine, value);
    return true;
}

// A call through a variable that holds a script routine's value takes the direct call's compiled
// path. The value is looked at on every call (the variable may hold another routine, a host
// routine or anything else next time), and a value the rows would fail on is left to them.
bool TVOVCode::CallCompiledValue(const TVOVCodeRec& row) {
    if (row.Arg1 <= 0) return false;
    const TVOVSymbolRec& callee = FSymbolTable.Rec(row.Arg1);
    if (callee.Kind != KindVAR) return false;
    const Variant* cell = GetTerminal(callee.Addr);
    const TVOVDelegate* delegate = cell ? LiveRoutineDelegate(*cell) : nullptr;
    if (!delegate || delegate->MethodDef || delegate->SubID <= 0) return false;
    std::int32_t value = 0;
    const TCompiledRoutine* routine = RunCompiledCall(row, delegate->SubID, delegate->HostIndex, value);
    if (!routine) return false;
    if (!routine->Mixed && !routine->ResultIsObject()) {
        EndCompiledCall(row.Res, routine->ResultIsBoolean(), value);
        return true;
    }
    if (row.Res > 0) StoreCallResult(row.Res, FCompiled->ResultOf(*routine, value));
    ReturnFlag = false;
    ++N;
    return true;
}

// A method's fields are read where its rows would read them: in the slots its member references,
// already bound to this very object (as the rows leave them after a call on it), reach. They are
// written back once it has returned, as the rows would have left them.
bool TVOVCode::CallCompiledMethod(const TVOVCodeRec& row, std::int32_t method, TZOVOrovuzObject& object, const Variant& self) {
    if (!MayRunCompiled() || Upcase) return false;
    const Variant* function = GetTerminal(FSymbolTable.Rec(method).Addr);
    // Anything but a routine's value is for the rows to report.
    const TVOVDelegate* delegate = function ? LiveRoutineDelegate(*function) : nullptr;
    if (!delegate || delegate->MethodDef || delegate->SubID <= 0) return false;
    std::int32_t index = FCompiled->CompiledMethod(Card, delegate->SubID, delegate->HostIndex);
    if (index < 0) index = FCompiled->FindMethod(*this, FSymbolTable, delegate->SubID, delegate->HostIndex, object);
    if (index < 0) return false;
    const TCompiledRoutine& routine = FCompiled->Routine(index);
    // A constructor's call gives the object, never a register's value.
    if (!FitsMethodCall(routine, row.Arg2, row.Res > 0 && !routine.GivesReceiver, object.ClassRec) || !MayCallCompiled(routine, FSymbolTable))
        return false;
    TVOVProperty* slots[TCompiledRoutine::kMaxRegisters];
    const auto fieldCount = routine.Fields.size();
    std::uint64_t unbound = 0;  // by field: its reference is bound to this object once the call is done
    for (std::size_t k = 0; k < fieldCount; ++k) {
        const std::int32_t id = routine.Fields[k];
        if (!RefersTo(FSymbolTable, id, self, maAny)) {
            if (!BindsOutsideTheFrame(id, routine.Sub)) return false;
            unbound |= std::uint64_t{1} << k;
        }
        slots[k] = FSymbolTable.MemberProperty(id, object);
        if (!slots[k]) return false;
    }
    // A memo vouches for field references bound to the receiver, and gives a register's value.
    if (unbound == 0 && !routine.GivesReceiver) RememberMethodCall(method, *function, *delegate, index, object, self, slots);
    return RunCompiledMethod(row, routine, index, slots, self, unbound);
}

// Runs the method on the integer arguments waiting on the stack and the values of its fields'
// slots, then completes the call as the rows' return would.
bool TVOVCode::RunCompiledMethod(const TVOVCodeRec& row, const TCompiledRoutine& routine, std::int32_t index,
                                 TVOVProperty* const* slots, const Variant& self, std::uint64_t unbound) {
    std::int32_t inputs[TCompiledRoutine::kMaxRegisters];
    std::int32_t value = 0;
    if (!ReadIntegerArguments(row.Arg2, inputs) || !RunMethodOnFields(routine, index, slots, inputs, true, value)) return false;
    if (unbound != 0) BindFields(routine, unbound, self);
    if (routine.GivesReceiver) return EndCompiledConstructor(row.Res, self);
    EndCompiledCall(row.Res, routine.ResultIsBoolean(), value);
    return true;
}

// Runs the method on `inputs` (its arguments, on the stack too when `pushed`) and the values of its
// fields' slots, each an integer in a cell of its own, and writes the fields back.
bool TVOVCode::RunMethodOnFields(const TCompiledRoutine& routine, std::int32_t index, TVOVProperty* const* slots,
                                 std::int32_t* inputs, bool pushed, std::int32_t& value) {
    Variant* fields[TCompiledRoutine::kMaxRegisters];
    const auto fieldCount = routine.Fields.size();
    for (std::size_t k = 0; k < fieldCount; ++k) {
        Variant* cell = slots[k]->PTerminalValue();
        if (!cell || cell->VType != varInteger || std::find(fields, fields + k, cell) != fields + k) return false;
        fields[k] = cell;
        inputs[static_cast<std::size_t>(routine.Params) + k] = cell->VInteger;
    }
    if (!RunCompiled(index, inputs, value, pushed)) return false;
    for (std::size_t k = 0; k < fieldCount; ++k)
        PutIntegerCell(*fields[k], FCompiled->LastRegister(routine.Params + static_cast<std::int32_t>(k)));
    if (fieldCount > 0 || !routine.CalledMethods.empty()) FAccessBoxes.Forget();  // what the rows binding a name do
    return true;
}

// The field references a compiled call found bound elsewhere are bound to its receiver, as its
// EVAL WITH rows would have left them; a running routine's binding the rows' return would have put
// back stays. The receiver is the live object the call began on: nothing the compiled run destroys one.
void TVOVCode::BindFields(const TCompiledRoutine& routine, std::uint64_t unbound, const Variant& self) {
    const bool inPlace = routine.Class && routine.Class->ClassKind != ckEnum && self.VType == varScriptObject;
    for (std::size_t k = 0; k < routine.Fields.size(); ++k) {
        if (!(unbound & (std::uint64_t{1} << k)) || BoundElsewhere(routine.Fields[k])) continue;
        if (!inPlace || !BindObjectInPlace(FSymbolTable, routine.Fields[k], self, maAny))
            FSymbolTable.SetReference(routine.Fields[k], self, maAny);
    }
}

// Whether a field's reference lives on after the call, as the EVAL WITH row binding it leaves it
// (a symbol of the routine's own frame goes with the frame), in a cell of its own (a first cell
// may move the value memory the receiver is read from: the rows make it).
bool TVOVCode::BindsOutsideTheFrame(std::int32_t id, std::int32_t sub) const {
    const TVOVSymbolRec& rec = FSymbolTable.Rec(id);
    return rec.Level != sub && (rec.Kind == KindREF || rec.Kind == KindVAR) && rec.Addr && rec.Addr != &Undefined;
}

// A host may register and unregister members, and a method's function value may go, between the
// calls the rows hand over: each looks again at what a method's names found when it was compiled.
bool CalledMethodsHold(const TCompiledRoutine& routine, const TVOVSymbolTable& table) {
    const TVOVClassRec* record = routine.Class;
    if (!record || record->MemberList.Count() != routine.MemberCount || record->MemberList.Generation() != routine.MemberGeneration ||
        ClassLinesGeneration.load(std::memory_order_relaxed) != routine.LinesGeneration)
        return false;
    for (const TCompiledRoutine::TCalledMethod& called : routine.CalledMethods) {
        const Variant* cell = GetTerminal(table.Rec(called.Method).Addr);
        const TVOVDelegate* delegate = cell ? LiveRoutineDelegate(*cell) : nullptr;
        if (!delegate || delegate->MethodDef || delegate->SubID != called.Sub || delegate->HostIndex != called.Entry) return false;
    }
    return true;
}
