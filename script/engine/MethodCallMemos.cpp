// A member call row that ran a compiled method remembers it (see TMethodCallMemo), so the next
// call on an object of the same class skips the member look-up, the method's function value and
// the compiled routine's look-up and, on the same receiver, the look-up of its fields' slots. The
// memo is a shortcut only: it is looked at when compiled forms may run at all, and anything it no
// longer vouches for (another class, another or a destroyed function value, the compiled routines
// dropped, a field reference bound elsewhere, a slot list that changed) goes the whole way again.
// A row keeps its memo's number in CallSubID, which only a direct call row uses otherwise; every
// regeneration of the row clears it.
#include <algorithm>

#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/CompiledRoutine.h"
#include "script/engine/CompiledStretch.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/MethodCallMemo.h"
#include "script/engine/ReferenceBinding.h"
#include "script/engine/RoutineValues.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

namespace {

// Memos kept at most; beyond, the rows that would make more go without.
constexpr std::size_t kMaxMethodCallMemos = 1 << 14;

}  // namespace

// The memo of call row `n`.
TMethodCallMemo* TVOVCode::MethodCallMemoAt(const TVOVCodeRec& row, std::int32_t n) {
    const auto at = static_cast<std::size_t>(row.CallSubID);
    if (at == 0 || at > FMethodCalls.size() || row.CallEntry != 0) return nullptr;
    TMethodCallMemo& memo = FMethodCalls[at - 1];
    return memo.Row == n ? &memo : nullptr;
}

// The compiled routine the memo names for the call row on `object`, while it still vouches for
// it: the object's class, the reference's access, the method's function value (the same object,
// still live) and the compiled routine (still there, taking what the row passes).
const TCompiledRoutine* TVOVCode::RememberedRoutine(const TMethodCallMemo& memo, const TVOVCodeRec& row,
                                                    const TZOVOrovuzObject& object) {
    if (memo.Class != object.ClassRec || memo.Reference != row.Arg1 || FSymbolTable.GetMemberAccess(row.Arg1) != memo.Access)
        return nullptr;
    const Variant* function = GetTerminal(FSymbolTable.Rec(memo.Method).Addr);
    if (!function || !memo.Function.Holds(*function) || !LiveScriptObject(*function)) return nullptr;
    if (FCompiled->CompiledMethod(Card, memo.Sub, memo.Entry) != memo.Index) return nullptr;
    const TCompiledRoutine& routine = FCompiled->Routine(memo.Index);
    if (!FitsMethodCall(routine, row.Arg2, row.Res > 0, object.ClassRec) || static_cast<int>(routine.Fields.size()) != memo.FieldCount ||
        !MayCallCompiled(routine, FSymbolTable))
        return nullptr;
    return &routine;
}

// Called once the call at row N found what it runs, before it runs: the row remembers it when its
// member is remembered for the object's class too (no inherited call, no private member, names as
// written).
void TVOVCode::RememberMethodCall(std::int32_t method, const Variant& function, const TVOVDelegate& delegate,
                                  std::int32_t index, const TZOVOrovuzObject& object, const Variant& self,
                                  TVOVProperty* const* slots) {
    TVOVCodeRec& row = CurrentRow();
    const TCompiledRoutine& routine = FCompiled->Routine(index);
    const auto fieldCount = static_cast<int>(routine.Fields.size());
    if (row.Arg1 <= 0 || row.CallEntry != 0 || fieldCount > TMethodCallMemo::kMaxFields) return;
    const std::int32_t access = FSymbolTable.GetMemberAccess(row.Arg1);
    if (!RemembersMember(row, object.ClassRec, access)) return;
    TMethodCallMemo* memo = MethodCallMemoAt(row, N);
    if (!memo) {
        if (FMethodCalls.size() >= kMaxMethodCallMemos) return;
        memo = &FMethodCalls.emplace_back();
        row.CallSubID = static_cast<std::int32_t>(FMethodCalls.size());
        RowsRewritten();
    }
    memo->Row = N;
    memo->Reference = row.Arg1;
    memo->Class = object.ClassRec;
    memo->Access = access;
    memo->Method = method;
    memo->Function = TObjectBits::Of(function);
    memo->Sub = delegate.SubID;
    memo->Entry = delegate.HostIndex;
    memo->Index = index;
    RememberReceiver(*memo, object, self, slots, fieldCount);
}

void TVOVCode::RememberReceiver(TMethodCallMemo& memo, const TZOVOrovuzObject& object, const Variant& self,
                                TVOVProperty* const* slots, int fieldCount) {
    memo.Receiver = TObjectBits::Of(self);
    memo.ListCount = object.PropertyList.Count();
    memo.ListGeneration = object.PropertyList.Generation();
    memo.FieldCount = fieldCount;
    for (int k = 0; k < fieldCount; ++k) memo.Slots[k] = slots[k];
}

// The slots of the remembered method's fields in `object`: the memo's when it met this receiver
// last and its list has not changed since, else found again (and remembered); null when a field
// is not to be read in place now.
TVOVProperty* const* TVOVCode::RememberedSlots(TMethodCallMemo& memo, const TCompiledRoutine& routine,
                                               TZOVOrovuzObject& object, const Variant& self) {
    const int fieldCount = memo.FieldCount;
    const TVOVPropertyList& list = object.PropertyList;
    const bool sameReceiver =
        memo.Receiver.Holds(self) && list.Count() == memo.ListCount && list.Generation() == memo.ListGeneration;
    if (sameReceiver) {
        for (int k = 0; k < fieldCount; ++k)
            if (!RefersTo(FSymbolTable, routine.Fields[static_cast<std::size_t>(k)], self, maAny) ||
                memo.Slots[k]->OwnDefinition())
                return nullptr;
        return memo.Slots;
    }
    TVOVProperty* slots[TMethodCallMemo::kMaxFields];
    for (int k = 0; k < fieldCount; ++k) {
        const std::int32_t id = routine.Fields[static_cast<std::size_t>(k)];
        slots[k] = RefersTo(FSymbolTable, id, self, maAny) ? FSymbolTable.MemberProperty(id, object) : nullptr;
        if (!slots[k]) return nullptr;
    }
    RememberReceiver(memo, object, self, slots, fieldCount);
    return memo.Slots;
}

// The call at row N on `object` (held in `self`) run as its memo says; false leaves it to the
// whole way, nothing taken.
bool TVOVCode::CallRememberedMethod(const TVOVCodeRec& row, TZOVOrovuzObject& object, const Variant& self) {
    if (!MayRunCompiled() || Upcase) return false;
    TMethodCallMemo* memo = MethodCallMemoAt(row, N);
    const TCompiledRoutine* routine = memo ? RememberedRoutine(*memo, row, object) : nullptr;
    TVOVProperty* const* slots = routine ? RememberedSlots(*memo, *routine, object, self) : nullptr;
    return slots && RunCompiledMethod(row, *routine, memo->Index, slots, self, 0);
}

bool TVOVCode::RemembersCompiledMethod(std::int32_t n, int arguments, bool takesResult, bool& givesBoolean) const {
    if (n <= 0 || n > Card) return false;
    const auto at = static_cast<std::size_t>(Row(n).CallSubID);
    if (at == 0 || at > FMethodCalls.size() || Row(n).CallEntry != 0 || FMethodCalls[at - 1].Row != n) return false;
    const TMethodCallMemo& memo = FMethodCalls[at - 1];
    if (memo.Reference != Row(n).Arg1 || FCompiled->CompiledMethod(Card, memo.Sub, memo.Entry) != memo.Index) return false;
    const TCompiledRoutine& routine = FCompiled->Routine(memo.Index);
    givesBoolean = routine.ResultIsBoolean();
    return FitsMethodCall(routine, arguments, takesResult, memo.Class);
}

// A compiled loop's method call, in the state the rows would reach it: the member reference row
// would bind its reference to the object the holder holds, which it must hold already (the row
// then changes nothing: the loop forgot every access box on its way in), and the arguments are in
// the loop's registers. False leaves the statement to the rows, nothing taken.
bool TVOVCode::PrepareStretchMethodCall(const TStretchMethodCall& call, TPreparedMethodCall& prepared) {
    const TVOVSymbolRec& holder = FSymbolTable.Rec(call.Holder);
    const Variant* held = holder.Kind == KindVAR ? GetTerminal(holder.Addr) : nullptr;
    if (!held || !RefersTo(FSymbolTable, call.Reference, *held, call.Access)) return false;
    TZOVOrovuzObject* object = LiveScriptObject(*held);
    if (!object || !object->ClassRec || object->ClassRec->ClassKind == ckEnum) return false;
    const TVOVCodeRec& row = Row(call.CallRow);
    TMethodCallMemo* memo = MethodCallMemoAt(row, call.CallRow);
    const TCompiledRoutine* routine = memo ? RememberedRoutine(*memo, row, *object) : nullptr;
    // The memo may name another class's method by now, which gives the other kind of result.
    if (routine && call.TakesResult && routine->ResultIsBoolean() != call.GivesBoolean) return false;
    TVOVProperty* const* slots = routine ? RememberedSlots(*memo, *routine, *object, *held) : nullptr;
    if (!slots || memo->FieldCount > TPreparedMethodCall::kMaxFields) return false;
    prepared.Index = memo->Index;
    prepared.FieldCount = memo->FieldCount;
    for (int k = 0; k < prepared.FieldCount; ++k) {
        Variant* cell = slots[k]->PTerminalValue();
        if (!cell || std::find(prepared.Fields, prepared.Fields + k, cell) != prepared.Fields + k) return false;
        prepared.Fields[k] = cell;
    }
    prepared.DepthLimit = CompiledDepthLimit(routine->Entered, routine->Calls.StackWords > 0, routine->Params);
    return true;
}

// The call completes as the call row would but for its result, which goes to the loop's register.
bool TVOVCode::RunPreparedMethodCall(const TPreparedMethodCall& prepared, const std::int32_t* arguments, std::int32_t& value) {
    const TCompiledRoutine& routine = FCompiled->Routine(prepared.Index);
    std::int32_t inputs[TCompiledRoutine::kMaxRegisters];
    const auto params = static_cast<std::size_t>(routine.Params);
    for (std::size_t k = 0; k < params; ++k) inputs[k] = arguments[k];
    for (int k = 0; k < prepared.FieldCount; ++k) {
        const Variant& cell = *prepared.Fields[k];
        if (cell.VType != varInteger) return false;
        inputs[params + static_cast<std::size_t>(k)] = cell.VInteger;
    }
    TCompiledRoutines::TOutcome outcome;
    if (!FCompiled->Run(prepared.Index, inputs, {prepared.DepthLimit, &Terminated}, outcome)) return false;
    for (int k = 0; k < prepared.FieldCount; ++k)
        PutIntegerCell(*prepared.Fields[k], FCompiled->LastRegister(routine.Params + k));
    if (prepared.FieldCount > 0 || !routine.CalledMethods.empty()) FAccessBoxes.Forget();  // what the rows binding a name do
    ParamCount = outcome.LastArgumentCount;
    ReturnFlag = false;
    value = outcome.Value;
    return true;
}
