#include "script/engine/ObjectHandleTable.h"

#include <new>

namespace {
constinit TObjectHandleTable::TDirectory processDirectory;
}  // namespace

constinit TProcessObjectHandles processObjectHandles(processDirectory);

TObjectHandleTable::~TObjectHandleTable() {
    for (auto& segment : FDirectory.Segments) delete segment.load(std::memory_order_relaxed);
}

std::atomic<std::uint64_t>& TObjectHandleTable::WordOf(std::uint32_t index) const {
    return FDirectory.Segments[index >> kSegmentBits].load(std::memory_order_relaxed)->Words[index & kOffsetMask];
}

std::uint32_t& TObjectHandleTable::NextFreeOf(std::uint32_t index) {
    return FDirectory.Segments[index >> kSegmentBits].load(std::memory_order_relaxed)->NextFree[index & kOffsetMask];
}

std::uint32_t TObjectHandleTable::MakeSlot() {
    if (FSlots > kIndexMask) throw std::bad_alloc();
    const std::uint32_t index = FSlots;
    // Published only once zeroed: a check on another thread may read it at once.
    if ((index & kOffsetMask) == 0) FDirectory.Segments[index >> kSegmentBits].store(new TSegment(), std::memory_order_release);
    ++FSlots;
    return index;
}

std::uint64_t TObjectHandleTable::Take() {
    std::lock_guard hold(FLock);
    std::uint64_t uses = 1;
    std::uint32_t index = FFirstFree;
    if (index != kNoSlot) {
        FFirstFree = NextFreeOf(index);
        uses = ((WordOf(index).load(std::memory_order_relaxed) & ~kFree) >> kIndexBits) + 1;
    } else {
        index = MakeSlot();
    }
    const std::uint64_t handle = uses << kIndexBits | index;
    WordOf(index).store(handle, std::memory_order_release);
    ++FLive;
    return handle;
}

void TObjectHandleTable::GiveBack(std::uint64_t handle) {
    std::lock_guard hold(FLock);
    GiveBackHeld(handle);
}

void TObjectHandleTable::GiveBackHeld(std::uint64_t handle) {
    const auto index = static_cast<std::uint32_t>(handle & kIndexMask);
    std::atomic<std::uint64_t>& word = WordOf(index);
    if (word.load(std::memory_order_relaxed) != handle) return;  // given back already
    word.store(handle | kFree, std::memory_order_release);
    --FLive;
    if ((handle >> kIndexBits) >= FMostUses) {
        ++FRetired;
        return;
    }
    NextFreeOf(index) = FFirstFree;
    FFirstFree = index;
}

TObjectHandleTable::TCounts TObjectHandleTable::Counts() const {
    std::lock_guard hold(FLock);
    return {FLive, FSlots, FRetired};
}
