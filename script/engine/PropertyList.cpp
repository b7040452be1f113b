#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

#include "script/engine/ScriptObject.h"

namespace {

std::size_t RoundedToPointers(std::size_t bytes) { return (bytes + alignof(void*) - 1) / alignof(void*) * alignof(void*); }

}  // namespace

TVOVPropertyList::~TVOVPropertyList() {
    Clear();
    if (OwnsEntries()) ::operator delete(FSlots);
}

std::size_t TVOVPropertyList::EntryBytes(int capacity) {
    const auto count = static_cast<std::size_t>(capacity);
    return RoundedToPointers(count * (sizeof(TVOVProperty*) + sizeof(std::int32_t)));
}

std::size_t TVOVPropertyList::RoomBytes(int count) {
    return count <= 0 ? 0 : EntryBytes(count) + static_cast<std::size_t>(count) * sizeof(TVOVProperty);
}

void TVOVPropertyList::TakeRoom(void* room, int count) {
    // The entries come first, then the slots: neither asks for more than a pointer's alignment.
    static_assert(alignof(TVOVProperty) <= alignof(void*));
    if (count <= 0 || !room || FBlock || FSlots) return;
    FSlots = static_cast<TVOVProperty**>(room);
    FCapacity = count;
    FBlock = reinterpret_cast<TVOVProperty*>(static_cast<unsigned char*>(room) + EntryBytes(count));
    FBlockSize = count;
}

// Grown entries are a block of their own, which cannot end where the room's slots begin: the
// room's own entries lie there.
bool TVOVPropertyList::OwnsEntries() const {
    if (!FSlots) return false;
    return !FBlock || reinterpret_cast<unsigned char*>(FSlots) + EntryBytes(FCapacity) != reinterpret_cast<unsigned char*>(FBlock);
}

[[noreturn]] void TVOVPropertyList::ThrowOutOfRange() { throw std::out_of_range("property list index"); }

void TVOVPropertyList::GrowEntries(int atLeast) {
    const int capacity = std::max({4, FCapacity * 2, atLeast});
    auto* slots = static_cast<TVOVProperty**>(::operator new(EntryBytes(capacity)));
    auto* names = reinterpret_cast<std::int32_t*>(slots + capacity);
    std::copy(FSlots, FSlots + FCount, slots);
    std::copy(Names(), Names() + FCount, names);
    if (OwnsEntries()) ::operator delete(FSlots);
    FSlots = slots;
    FCapacity = capacity;
}

TVOVProperty* TVOVPropertyList::Add(std::int32_t nameIndex, TZOVOrovuzObject* owner, const Variant* pValue,
                                    TVOVMemberRec* member) {
    // The entry's place first: when it cannot be made, no slot is left without one.
    if (FCount == FCapacity) GrowEntries();
    const bool inBlock = FBlockUsed < FBlockSize;
    TVOVProperty* slot = inBlock ? new (FBlock + FBlockUsed) TVOVProperty(owner, pValue, member)
                                 : new TVOVProperty(owner, pValue, member);
    if (inBlock) ++FBlockUsed;
    FSlots[FCount] = slot;
    Names()[FCount] = nameIndex;
    ++FCount;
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
    std::copy(FSlots + i + 1, FSlots + FCount, FSlots + i);
    std::copy(Names() + i + 1, Names() + FCount, Names() + i);
    --FCount;
    ++FGeneration;
    Free(slot);
}

void TVOVPropertyList::Clear() {
    // Every object's slots go with it: the room's bounds are taken once for all of them.
    const TVOVProperty* blockEnd = FBlock + FBlockUsed;
    while (FCount > 0) {
        TVOVProperty* slot = FSlots[--FCount];
        if (FBlock && std::less_equal<>()(FBlock, slot) && std::less<>()(slot, blockEnd))
            slot->~TVOVProperty();
        else
            delete slot;
    }
    ++FGeneration;
    // The room's slots are not used again: a slot's address stays its own until the list goes.
    FBlockSize = FBlockUsed;
}

int TVOVPropertyList::IndexedPosition(std::int32_t nameIndex) const {
    if (!FKeyIndex) FKeyIndex = std::make_unique<TVOVPositionIndex<std::int32_t>>();
    FKeyIndex->Sync(Count(), FGeneration, [this](int i) { return Names()[i]; });
    return FKeyIndex->Last(nameIndex);
}
