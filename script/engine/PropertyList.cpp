#include <functional>
#include <memory>
#include <new>

#include "script/engine/ScriptObject.h"

void TVOVPropertyList::Reserve(int count) {
    if (count <= 0 || FBlock || !FEntries.empty()) return;
    FEntries.reserve(static_cast<std::size_t>(count));
    FBlock = std::allocator<TVOVProperty>().allocate(static_cast<std::size_t>(count));
    FBlockSize = static_cast<std::size_t>(count);
}

TVOVProperty* TVOVPropertyList::Add(std::int32_t nameIndex, TZOVOrovuzObject* owner, const Variant* pValue,
                                    TVOVMemberRec* member) {
    // The entry first: when it cannot be made, no slot is left without one.
    FEntries.push_back({nameIndex, nullptr});
    try {
        const bool inBlock = FBlockUsed < FBlockSize;
        TVOVProperty* slot = inBlock ? new (FBlock + FBlockUsed) TVOVProperty(owner, pValue, member)
                                     : new TVOVProperty(owner, pValue, member);
        if (inBlock) ++FBlockUsed;
        FEntries.back().Slot = slot;
        return slot;
    } catch (...) {
        FEntries.pop_back();
        throw;
    }
}

bool TVOVPropertyList::InBlock(const TVOVProperty* slot) const {
    return FBlock && std::less_equal<>()(FBlock, slot) && std::less<>()(slot, FBlock + FBlockUsed);
}

void TVOVPropertyList::Free(TVOVProperty* slot) {
    // A slot in the block gives its place back only with the whole block.
    if (InBlock(slot)) slot->~TVOVProperty();
    else delete slot;
}

void TVOVPropertyList::Delete(int i) {
    TVOVProperty* slot = GetRecord(i);
    FEntries.erase(FEntries.begin() + i);
    ++FGeneration;
    Free(slot);
}

void TVOVPropertyList::Clear() {
    while (!FEntries.empty()) {
        TVOVProperty* slot = FEntries.back().Slot;
        FEntries.pop_back();
        Free(slot);
    }
    ++FGeneration;
    if (FBlock) std::allocator<TVOVProperty>().deallocate(FBlock, FBlockSize);
    FBlock = nullptr;
    FBlockSize = FBlockUsed = 0;
}

int TVOVPropertyList::IndexedPosition(std::int32_t nameIndex) const {
    if (!FKeyIndex) FKeyIndex = std::make_unique<TVOVPositionIndex<std::int32_t>>();
    FKeyIndex->Sync(Count(), FGeneration, [this](int i) { return FEntries[static_cast<std::size_t>(i)].NameIndex; });
    return FKeyIndex->Last(nameIndex);
}
