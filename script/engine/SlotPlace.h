#pragma once
#include <cstdint>

#include "script/engine/ScriptObject.h"

// Where a slot sat in an object's property list when a row or a member reference found it: the
// slot's index, the list's length and the low half of the list's generation, in one word. A list
// of that length and generation has not changed since (adding a slot lengthens it, removing one
// moves the generation on), so the same name is still at that index.
constexpr int kMaxPackedSlots = 0xFFFF;

inline std::intptr_t PackSlotPlace(int index, int count, std::uint64_t generation) {
    return static_cast<std::intptr_t>((generation & 0xFFFFFFFFu) << 32 | static_cast<std::uint64_t>(count) << 16 |
                                      static_cast<std::uint64_t>(index));
}

// The packed place of `slot` in `list`; 0 (no place a slot can have) when the list does not hold
// it or is too long to pack.
inline std::intptr_t PlaceOfSlot(const TVOVPropertyList& list, const TVOVProperty* slot) {
    if (list.Count() > kMaxPackedSlots) return 0;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetRecord(i) == slot) return PackSlotPlace(i, list.Count(), list.Generation());
    return 0;
}

inline int SlotIndexOf(std::intptr_t place) { return static_cast<int>(static_cast<std::uint64_t>(place) & 0xFFFF); }

// The slot a place remembered for the name and member still holds: the list has the place, the
// name there, and the member in that slot; null otherwise.
inline TVOVProperty* SlotAtPlace(const TVOVPropertyList& list, std::intptr_t place, std::int32_t nameIndex,
                                 const TVOVMemberRec* member) {
    const int index = SlotIndexOf(place);
    if (index >= list.Count() || PackSlotPlace(index, list.Count(), list.Generation()) != place ||
        list.GetNameID(index) != nameIndex)
        return nullptr;
    TVOVProperty* slot = list.GetRecord(index);
    return slot->Member == member ? slot : nullptr;
}
