// A member call row that ran a compiled method remembers it (see TMethodCallMemo), so the next
// call on an object of the same class skips the member look-up, the method's function value and
// the compiled routine's look-up and, on the same receiver, the look-up of its fields' slots. The
// memo is a shortcut only: it is looked at when compiled forms may run at all, and anything it no
// longer vouches for (another class, another or a destroyed function value, the compiled routines
// dropped, a field reference bound elsewhere, a slot list that changed) goes the whole way again.
// A row keeps its memo's number in CallSubID, which only a direct call row uses otherwise; every
// regeneration of the row clears it.
#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/CompiledRoutine.h"
#include "script/engine/MethodCallMemo.h"
#include "script/engine/ReferenceBinding.h"
#include "script/engine/RoutineValues.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/SymbolTable.h"

namespace {

// Memos kept at most; beyond, the rows that would make more go without.
constexpr std::size_t kMaxMethodCallMemos = 1 << 14;

}  // namespace

TMethodCallMemo* TVOVCode::MethodCallMemoAt(const TVOVCodeRec& row) {
    const auto at = static_cast<std::size_t>(row.CallSubID);
    if (at == 0 || at > FMethodCalls.size()) return nullptr;
    TMethodCallMemo& memo = FMethodCalls[at - 1];
    return memo.Row == N ? &memo : nullptr;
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
    TMethodCallMemo* memo = MethodCallMemoAt(row);
    if (!memo) {
        if (FMethodCalls.size() >= kMaxMethodCallMemos) return;
        memo = &FMethodCalls.emplace_back();
        row.CallSubID = static_cast<std::int32_t>(FMethodCalls.size());
    }
    memo->Row = N;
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
                memo.Slots[k]->OwnDefinition)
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
    if (row.CallSubID == 0 || !MayRunCompiled() || Upcase) return false;
    TMethodCallMemo* memo = MethodCallMemoAt(row);
    if (!memo || memo->Class != object.ClassRec || FSymbolTable.GetMemberAccess(row.Arg1) != memo->Access) return false;
    const Variant* function = GetTerminal(FSymbolTable.Rec(memo->Method).Addr);
    if (!function || !memo->Function.Holds(*function) || !LiveScriptObject(*function)) return false;
    if (FCompiled->CompiledMethod(Card, memo->Sub, memo->Entry) != memo->Index) return false;
    const TCompiledRoutine& routine = FCompiled->Routine(memo->Index);
    if (!FitsMethodCall(routine, row.Arg2, row.Res > 0, object.ClassRec) || static_cast<int>(routine.Fields.size()) != memo->FieldCount) return false;
    TVOVProperty* const* slots = RememberedSlots(*memo, routine, object, self);
    return slots && RunCompiledMethod(row, routine, memo->Index, slots);
}
