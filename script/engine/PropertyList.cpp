#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

#include "script/engine/ScriptObject.h"

TVOVPropertyList::~TVOVPropertyList() {
    Clear();
    if (FOwnsEntries) std::allocator<TEntry>().deallocate(FEntries, static_cast<std::size_t>(FCapacity));
}

std::size_t TVOVPropertyList::RoomBytes(int count) {
    return count <= 0 ? 0 : static_cast<std::size_t>(count) * (sizeof(TEntry) + sizeof(TVOVProperty));
}

void TVOVPropertyList::TakeRoom(void* room, int count) {
    // The entries come first, then the slots: neither asks for more than a pointer's alignment.
    static_assert(alignof(TEntry) == alignof(void*) && alignof(TVOVProperty) <= alignof(TEntry));
    if (count <= 0 || !room || FBlock || FEntries) return;
    FEntries = static_cast<TEntry*>(room);
    FCapacity = count;
    FBlock = reinterpret_cast<TVOVProperty*>(FEntries + count);
    FBlockSize = count;
}

[[noreturn]] void TVOVPropertyList::ThrowOutOfRange() { throw std::out_of_range("property list index"); }

void TVOVPropertyList::GrowEntries() {
    const int capacity = std::max(4, FCapacity * 2);
    TEntry* entries = std::allocator<TEntry>().allocate(static_cast<std::size_t>(capacity));
    std::copy(FEntries, FEntries + FCount, entries);
    if (FOwnsEntries) std::allocator<TEntry>().deallocate(FEntries, static_cast<std::size_t>(FCapacity));
    FEntries = entries;
    FCapacity = capacity;
    FOwnsEntries = true;
}

TVOVProperty* TVOVPropertyList::Add(std::int32_t nameIndex, TZOVOrovuzObject* owner, const Variant* pValue,
                                    TVOVMemberRec* member) {
    // The entry's place first: when it cannot be made, no slot is left without one.
    if (FCount == FCapacity) GrowEntries();
    const bool inBlock = FBlockUsed < FBlockSize;
    TVOVProperty* slot = inBlock ? new (FBlock + FBlockUsed) TVOVProperty(owner, pValue, member)
                                 : new TVOVProperty(owner, pValue, member);
    if (inBlock) ++FBlockUsed;
    FEntries[FCount++] = {nameIndex, slot};
    return slot;
}

bool TVOVPropertyList::InBlock(const TVOVProperty* slot) const {
    return FBlock && std::less_equal<>()(FBlock, slot) && std::less<>()(slot, FBlock + FBlockUsed);
}

void TVOVPropertyList::Free(TVOVProperty* slot) {
    // A slot in the room gives its place back only with the whole room.
    if (InBlock(slot)) slot->~TVOVProperty();
    else delete slot;
}

void TVOVPropertyList::Delete(int i) {
    TVOVProperty* slot = GetRecord(i);
    std::copy(FEntries + i + 1, FEntries + FCount, FEntries + i);
    --FCount;
    ++FGeneration;
    Free(slot);
}

void TVOVPropertyList::Clear() {
    while (FCount > 0) {
        TVOVProperty* slot = FEntries[--FCount].Slot;
        Free(slot);
    }
    ++FGeneration;
    // The room's slots are not used again: a slot's address stays its own until the list goes.
    FBlockSize = FBlockUsed;
}

int TVOVPropertyList::IndexedPosition(std::int32_t nameIndex) const {
    if (!FKeyIndex) FKeyIndex = std::make_unique<TVOVPositionIndex<std::int32_t>>();
    FKeyIndex->Sync(Count(), FGeneration, [this](int i) { return FEntries[i].NameIndex; });
    return FKeyIndex->Last(nameIndex);
}
