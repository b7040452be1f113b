// Field reads in one step. "c.f" compiles to a member reference row (CREATE REF c -> f) and a call
// row that reads the member into the reference symbol itself. When the call found a plain field
// of a script object (no accessor, no host member, no published property, not private), the
// reference row remembers the class record, the member and the slot's place in the object's
// property list; later runs of the reference row, on an object of the same class whose list has
// not changed, read the slot straight away and leave what the two rows leave: the reference
// symbol a variable holding a copy of the value, with the reference's member access, and no
// access box fresh. An object of a script class with nothing of the host's behind it (no array,
// function value or host instance, which a call row may index or call) is copied as the call row
// copies it; anything else (another class, a destroyed object, which the call row reports, a
// changed next row) runs the two rows as emitted. The words live in
// the reference row's caches (Arg1Cache: class, ResCache: member, Arg2Cache: slot place), which
// every regeneration and value memory move clears.
#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/RememberedField.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SlotPlace.h"
#include "script/engine/SymbolTable.h"

void TVOVCode::RememberFieldRead(const TVOVCodeRec& call, const TZOVOrovuzObject& object, const TVOVMemberRec& member,
                                 const TVOVProperty* slot) {
    if (!Optimization || N <= 1 || !slot || call.Arg1 != call.Res || call.Arg2 != 0 || call.AltID != 0) return;
    TVOVCodeRec& reference = Row(N - 1);
    if (reference.Op != OP_CREATE_REF || reference.Res != call.Arg1) return;
    const TVOVClassRec* record = object.ClassRec;
    // The member a reference finds may change with the case rule or the running routine.
    if (!record || Upcase || record->IsCaseInsensitive() || record->ClassKind == ckEnum) return;
    if (FSymbolTable.GetMemberAccess(call.Arg1) == maMyBase) return;
    if (member.ID <= 0 || slot->Member != &member) return;
    if (HasModifier(member.Modifiers, modPRIVATE) || member.IsPublished || member.Definition || member.ReadID != 0) return;
    // A declared type, routine or property keeps its kind: checked once here, not on every read.
    const std::int32_t kind = FSymbolTable.GetKind(member.ID);
    if (kind == KindTYPE || kind == KindSUB || kind == KindPROP) return;
    if (slot->Definition() || slot->GetReadID() != 0 || (slot->Member && slot->Member->IsPublished)) return;
    RememberSlotPlace(reference, record, member, object.PropertyList, slot);
}

// The class, member and place of the slot go into the row's three cache words, unless the list
// is too long to pack a place.
void TVOVCode::RememberSlotPlace(TVOVCodeRec& row, const TVOVClassRec* record, const TVOVMemberRec& member,
                                 const TVOVPropertyList& list, const TVOVProperty* slot) {
    const std::intptr_t place = PlaceOfSlot(list, slot);
    if (place == 0) return;
    row.Arg1Cache = reinterpret_cast<std::intptr_t>(record);
    row.ResCache = reinterpret_cast<std::intptr_t>(&member);
    row.Arg2Cache = place;
    RowsRewritten();
}

bool IsPlainLiveObject(const Variant& value) {
    const TZOVOrovuzObject* held = LiveScriptObject(value);
    return held && !held->Instance();
}

// False when the pair must run as emitted.
bool TVOVCode::ReadRememberedField() {
    // The per-row event is raised for each of the two rows.
    if (!Optimization || Upcase || OnRunningSync || RunningUpdateActive || N >= Card) return false;
    const TVOVCodeRec& reference = CurrentRow();
    const TVOVCodeRec& call = FProg[static_cast<std::size_t>(N + 1)];
    const std::int32_t ref = reference.Res;
    if (call.Op != OP_CALL || call.Arg1 != ref || call.Res != ref || call.Arg2 != 0 || call.AltID != 0) return false;
    // A field followed by an address row becomes an alias of the slot instead.
    std::int32_t after = N + 2;
    while (after < Card && FProg[static_cast<std::size_t>(after)].Op == OP_SEPARATOR) ++after;
    if (Row(after).Op == OP_ASSIGN_ADDRESS || reference.Arg1 <= 0 || ref <= 0) return false;
    TVOVSymbolRec& entry = FSymbolTable.Entry(ref);
    const TRememberedField field{reference.Arg1Cache, reference.ResCache, reference.Arg2Cache};
    const TVOVProperty* slot = RememberedFieldSlot(FSymbolTable, reference.Arg1, field, entry.NameIndex);
    if (!slot) return false;
    const Variant& value = *slot->PTerminalValue();
    if (IsVBArray(value) || (value.VType == varScriptObject && !IsPlainLiveObject(value))) return false;
    if (!HoldsFieldReads(entry.Addr)) return false;
    LeaveFieldRead(ref, reference.Arg2 & 0xFF, value);
    N += 2;
    return true;
}

bool TVOVCode::HoldsFieldReads(const Variant* cell) {
    return cell && cell != &Undefined && !IsAlias(*cell);
}

void TVOVCode::LeaveFieldRead(std::int32_t ref, std::int32_t access, const Variant& value) {
    TVOVSymbolRec& entry = FSymbolTable.Entry(ref);
    Variant* cell = entry.Addr;
    FAccessBoxes.ForgetAll();
    FSymbolTable.SetMemberAccess(ref, access);
    // A cell of the value memory is the reference's own (also one taken after it borrowed an
    // element's): the copy goes there at once, as StoreCopy's first case would, without its
    // second look-up of the entry (a few per cent of a field read).
    if (FSymbolTable.IsInternalAddress(cell)) {
        entry.Kind = KindVAR;
        CopyCell(*cell, value);
    } else {
        StoreCopy(ref, value);
    }
}
