// Field writes in one step. "c.f = v" binds a member reference (CREATE REF c -> f), computes the
// value and stores it through PUT PROPERTY, which finds the member by name in the object's class
// and then the slot by name in its property list on every run. When that found a plain field of
// a script object (no accessor, no host member, no published property, not private), the PUT
// PROPERTY row remembers the class record, the member and the slot's place in the property list,
// as a field read's reference row does; later runs on an object of the same class whose list has
// not changed store into the slot straight away, which is all the named way does for such a
// field. Anything else (another class, a changed list, a destroyed object, indexes, the case
// rule) runs the row as emitted. The words live in the row's caches, which every regeneration
// and value memory move clears.
#include <typeinfo>

#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/RememberedField.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SlotPlace.h"
#include "script/engine/SymbolTable.h"

namespace {

// A slot PutProperty writes as it is: no accessor, no host definition, not published.
bool IsPlainWrittenField(const TVOVProperty& slot) {
    return slot.Definition() == nullptr && slot.GetWriteID() == 0 && !(slot.Member && slot.Member->IsPublished);
}

// Objects of other kinds may find a name elsewhere first (along a prototype chain).
bool FindsSlotsByList(const TZOVOrovuzObject& object) { return typeid(object) == typeid(TZOVOrovuzObject); }

}  // namespace

// Called where the named way is about to store into `member` of `object` by PutProperty.
void TVOVCode::RememberFieldWrite(const TZOVOrovuzObject& object, const TVOVMemberRec& member, std::int32_t nameIndex) {
    TVOVCodeRec& row = CurrentRow();
    if (!Optimization || Upcase || row.Op != OP_PUT_PROPERTY || row.Arg2 != 1) return;
    const TVOVClassRec* record = object.ClassRec;
    // The member a name finds may change with the case rule.
    if (!record || record->IsCaseInsensitive() || record->ClassKind == ckEnum || !FindsSlotsByList(object)) return;
    if (HasModifier(member.Modifiers, modPRIVATE) || member.IsPublished || member.Definition) return;
    TVOVProperty* slot = const_cast<TZOVOrovuzObject&>(object).SafeGet(nameIndex);
    if (!slot || slot->Member != &member || !IsPlainWrittenField(*slot)) return;
    RememberSlotPlace(row, record, member, object.PropertyList, slot);
}

TVOVProperty* RememberedWriteSlot(const TVOVCodeRec& row, TZOVOrovuzObject* object, std::int32_t nameIndex) {
    if (!object || reinterpret_cast<std::intptr_t>(object->ClassRec) != row.Arg1Cache || !FindsSlotsByList(*object)) return nullptr;
    TVOVProperty* slot = SlotAtPlace(object->PropertyList, row.Arg2Cache, nameIndex, reinterpret_cast<const TVOVMemberRec*>(row.ResCache));
    return slot && IsPlainWrittenField(*slot) ? slot : nullptr;
}

// False when the row must run as emitted.
bool TVOVCode::WriteRememberedField(const TVOVCodeRec& row) {
    if (!Optimization || Upcase || row.Arg2 != 1) return false;
    const TVOVSymbolRec& reference = FSymbolTable.Rec(row.Arg1);
    const Variant* held = GetTerminal(reference.Addr);
    TVOVProperty* slot = RememberedWriteSlot(row, held ? LiveScriptObject(*held) : nullptr, reference.NameIndex);
    if (!slot) return false;
    *slot->PTerminalValue() = PopValue();
    ++N;
    return true;
}
