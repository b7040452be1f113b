/*
 * Handles are issued and withdrawn here under FLock, while liveness checks read the slots' words
 * without it. Take reuses the head of the free list before MakeSlot grows the table, and
 * GiveBackHeld links a slot back in unless its count has run out. WordOf and NextFreeOf assume the
 * segment exists, so an index must belong to a slot already made.
 */
#include "script/engine/ObjectHandleTable.h"

#include <new>

constinit TObjectHandleSlots processObjectSlots;

TObjectHandleTable& ObjectHandles() {
    // Never destroyed: objects may still be destroyed by other statics at exit.
    static TObjectHandleTable* table = new TObjectHandleTable(processObjectSlots);
    return *table;
}

TObjectHandleTable::~TObjectHandleTable() {
    // The slots outlive the table, so each pointer is nulled: a later check then finds no segment
    // and answers false.
    for (auto& segment : FSlots.Segments) delete segment.exchange(nullptr, std::memory_order_relaxed);
}

std::atomic<std::uint64_t>& TObjectHandleTable::WordOf(std::uint32_t index) const {
    return FSlots.Segments[index >> TObjectHandleSlots::kSegmentBits].load(std::memory_order_relaxed)
        ->Words[index & TObjectHandleSlots::kOffsetMask];
}

std::uint32_t& TObjectHandleTable::NextFreeOf(std::uint32_t index) {
    return FSlots.Segments[index >> TObjectHandleSlots::kSegmentBits].load(std::memory_order_relaxed)
        ->NextFree[index & TObjectHandleSlots::kOffsetMask];
}

std::uint32_t TObjectHandleTable::MakeSlot() {
    if (FSlotsMade > TObjectHandleSlots::kIndexMask) throw std::bad_alloc();
    const std::uint32_t index = FSlotsMade;
    // Published only once zeroed: a check on another thread may read it at once.
    if ((index & TObjectHandleSlots::kOffsetMask) == 0)
        FSlots.Segments[index >> TObjectHandleSlots::kSegmentBits].store(new TObjectHandleSlots::TSegment(), std::memory_order_release);
    // Counted only after the allocation, so a throwing new leaves the table unchanged.
    ++FSlotsMade;
    return index;
}

std::uint64_t TObjectHandleTable::Take() {
    std::lock_guard hold(FLock);
    std::uint64_t uses = 1;
    std::uint32_t index = FFirstFree;
    if (index != kNoSlot) {
        FFirstFree = NextFreeOf(index);
        // Slot 5 freed after its third use: dropping kFree and shifting gives 3, so the new handle
        // is 4 << 28 | 5.
        uses = ((WordOf(index).load(std::memory_order_relaxed) & ~kFree) >> TObjectHandleSlots::kIndexBits) + 1;
    } else {
        index = MakeSlot();
    }
    const std::uint64_t handle = uses << TObjectHandleSlots::kIndexBits | index;
    WordOf(index).store(handle, std::memory_order_release);
    ++FLive;
    return handle;
}

void TObjectHandleTable::GiveBack(std::uint64_t handle) {
    std::lock_guard hold(FLock);
    GiveBackHeld(handle);
}

// The caller must hold FLock, which is not recursive; hence TRelease calls this and not GiveBack.
void TObjectHandleTable::GiveBackHeld(std::uint64_t handle) {
    const auto index = static_cast<std::uint32_t>(handle & TObjectHandleSlots::kIndexMask);
    std::atomic<std::uint64_t>& word = WordOf(index);
    if (word.load(std::memory_order_relaxed) != handle) return;  // given back already
    word.store(handle | kFree, std::memory_order_release);
    --FLive;
    // Left off the free list, the slot keeps its kFree word for good. At kMostUses, 1048575, one
    // more use would overflow the 20 count bits.
    if ((handle >> TObjectHandleSlots::kIndexBits) >= FMostUses) {
        ++FRetired;
        return;
    }
    NextFreeOf(index) = FFirstFree;
    FFirstFree = index;
}

TObjectHandleTable::TCounts TObjectHandleTable::Counts() const {
    std::lock_guard hold(FLock);
    return {FLive, FSlotsMade, FRetired};
}
