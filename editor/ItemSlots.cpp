/*
 * Allocates and frees the raw memory behind the slots. Resize picks the layout from the capacity:
 * one exact array up to BlockSlots, blocks beyond that. CutBlock supplies the blocks, and FreeAll
 * returns each to the allocator it came from.
 */
#include "editor/ItemSlots.h"

#include <new>

#include "framework/platform/LargePages.h"

namespace {

constexpr std::size_t SlotBlockBytes = sizeof(TheStringItem) * TItemSlots::BlockSlots;
constexpr std::size_t LargeBlockBytes = std::size_t{2} << 20;
// A list takes large blocks only once its slots would fill one.
constexpr std::size_t MostHeapBlocks = LargeBlockBytes / SlotBlockBytes;

}  // namespace

void TItemSlots::FreeAll() noexcept {
    // FHeapBlocks does not count a short list's array, so the size of FBlocks stands in for it.
    const std::size_t heapBlocks = FLong ? FHeapBlocks : FBlocks.size();
    for (std::size_t i = 0; i < heapBlocks; ++i) ::operator delete(FBlocks[i]);
    for (char* large : FLargeBlocks) platform::FreeLargeBlock(large, LargeBlockBytes);
    FBlocks.clear();
    FLargeBlocks.clear();
    FLargeUsed = 0;
    FHeapBlocks = 0;
    FLong = false;
}

TheStringItem* TItemSlots::CutBlock() {
    // With 32-byte slots a block is 32 KiB, so 64 blocks come from the heap and the 65th opens a
    // large block.
    if (FHeapBlocks < MostHeapBlocks) {
        auto* block = static_cast<TheStringItem*>(::operator new(SlotBlockBytes));
        ++FHeapBlocks;
        return block;
    }
    if (FLargeBlocks.empty() || FLargeUsed + SlotBlockBytes > LargeBlockBytes) {
        // Reserving first means push_back cannot throw and lose the new large block.
        FLargeBlocks.reserve(FLargeBlocks.size() + 1);
        FLargeBlocks.push_back(static_cast<char*>(platform::AllocateLargeBlock(LargeBlockBytes)));
        FLargeUsed = 0;
    }
    auto* block = reinterpret_cast<TheStringItem*>(FLargeBlocks.back() + FLargeUsed);
    FLargeUsed += SlotBlockBytes;
    return block;
}

void TItemSlots::Resize(int capacity, int live) {
    if (capacity <= 0) {
        FreeAll();
        return;
    }
    if (FLong) {
        // Rounds up: 2,500 slots give 3,523 / 1,024 = 3 blocks.
        const std::size_t blocks = (static_cast<std::size_t>(capacity) + BlockSlots - 1) / BlockSlots;
        FBlocks.reserve(blocks);
        while (FBlocks.size() < blocks) FBlocks.push_back(CutBlock());
        return;
    }
    // A short list's array is replaced by one of the new size, or by the first block of a long
    // list; the entries move over.
    const bool toLong = capacity > BlockSlots;
    FBlocks.reserve(1);
    TheStringItem* const first = toLong ? CutBlock()
                                        : static_cast<TheStringItem*>(::operator new(
                                              sizeof(TheStringItem) * static_cast<std::size_t>(capacity)));
    // Reads through the old FBlocks, so the swap must wait; live must not exceed the new capacity.
    for (int i = 0; i < live; ++i) Relocate((*this)[i], first[i]);
    if (!FBlocks.empty()) ::operator delete(FBlocks.front());
    FBlocks.assign(1, first);
    FLong = toLong;
    // FLong is now set, so this call adds the remaining blocks.
    if (toLong) Resize(capacity, live);
}
