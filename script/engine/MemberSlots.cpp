// Member references to plain fields. Inside a method every use of a field is a member reference
// to this, read and written by name; each reference keeps a memo of the field it found (its
// object's class, the member and the slot's place in the list), so the next use on an object of
// the same layout goes to the slot at once. Anything the memo does not vouch for (another class,
// a list that changed, a slot with an accessor, a host member or a published property, an
// object that finds its properties its own way) goes by name, as without memos.
#include <typeinfo>

#include "script/engine/ClassRecords.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/SlotPlace.h"
#include "script/engine/SymbolTable.h"

namespace {

// The symbols a table remembers fields for: beyond that, references go by name.
constexpr std::size_t kMaxSlotMemos = 1 << 16;

// A slot whose value the object's GetProperty / PutProperty read and write as they are.
bool IsPlainField(const TVOVProperty& slot) {
    return slot.Definition() == nullptr && slot.GetReadID() == 0 && slot.GetWriteID() == 0 &&
           !(slot.Member && slot.Member->IsPublished);
}

// Objects of other kinds may find a name elsewhere first (along a prototype chain).
bool FindsPropertiesByList(const TZOVOrovuzObject& object) {
    return object.ClassRec && typeid(object) == typeid(TZOVOrovuzObject);
}

}  // namespace

Variant* TVOVSymbolTable::MemberSlot(std::int32_t id, TZOVOrovuzObject& object) {
    TVOVProperty* slot = MemberProperty(id, object);
    return slot ? slot->PTerminalValue() : nullptr;
}

TVOVProperty* TVOVSymbolTable::MemberProperty(std::int32_t id, TZOVOrovuzObject& object) {
    TVOVSymbolRec& rec = Rec(id);
    const TVOVPropertyList& list = object.PropertyList;
    const auto memo = static_cast<std::size_t>(rec.SlotMemo);
    if (memo != 0 && memo <= FSlotMemos.size()) {
        const TVOVSlotMemo& found = FSlotMemos[memo - 1];
        if (object.ClassRec == found.Record)
            if (TVOVProperty* slot = SlotAtPlace(list, found.Place, rec.NameIndex, found.Member))
                if (!slot->OwnDefinition() && FindsPropertiesByList(object)) return slot;
    }
    if (!SlotMemosOn || !*SlotMemosOn || !FindsPropertiesByList(object) || list.Count() > kMaxPackedSlots) return nullptr;
    // The named way's slot: the exact name's (a name in another case is looked for only then).
    const int index = list.IndexOf(rec.NameIndex);
    if (index < 0) return nullptr;
    TVOVProperty* slot = list.GetRecord(index);
    if (!IsPlainField(*slot)) return nullptr;
    const TVOVSlotMemo made{object.ClassRec, slot->Member, PackSlotPlace(index, list.Count(), list.Generation())};
    if (memo != 0 && memo <= FSlotMemos.size()) {
        FSlotMemos[memo - 1] = made;
    } else if (FSlotMemos.size() < kMaxSlotMemos) {
        FSlotMemos.push_back(made);
        rec.SlotMemo = static_cast<std::int32_t>(FSlotMemos.size());
    }
    return slot;
}
