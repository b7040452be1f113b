#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "editor/TheStringItem.h"

// The slots of TheStringList's entries. A short list keeps them in one heap array of just its
// capacity, which grows by moving its entries over. A longer list keeps them in blocks of a
// fixed number of slots, so growing it adds blocks and never moves the entries it holds (nor
// writes them into fresh memory a second time): its first blocks come from the heap, the rest
// are cut from large blocks taken from the system. Slots hold entries only where the list has
// constructed them.
class TItemSlots {
public:
    static constexpr int BlockShift = 10;  // 1,024 slots of 32 bytes: 32 KiB
    static constexpr int BlockSlots = 1 << BlockShift;

    TItemSlots() = default;
    ~TItemSlots() { Resize(0, 0); }
    TItemSlots(const TItemSlots&) = delete;
    TItemSlots& operator=(const TItemSlots&) = delete;

    TheStringItem& operator[](int slot) const { return FBlocks[slot >> BlockShift][slot & (BlockSlots - 1)]; }
    // Moves an entry into a raw slot, leaving its old slot raw; an entry keeps showing its
    // list's text store.
    static void Relocate(TheStringItem& from, TheStringItem& to) noexcept {
        std::construct_at(&to);
        to.TakeFrom(from);
        std::destroy_at(&from);
    }
    // Room for at least `capacity` slots (0 frees everything), keeping the entries in slots
    // 0 .. live - 1. A long list keeps its blocks when it is made shorter.
    void Resize(int capacity, int live);

private:
    TheStringItem* CutBlock();
    void FreeAll() noexcept;

    std::vector<TheStringItem*> FBlocks;
    bool FLong = false;               // the blocks are of BlockSlots, not one heap array
    std::size_t FHeapBlocks = 0;      // the first blocks of a long list, from the heap
    std::vector<char*> FLargeBlocks;  // where its other blocks are cut from
    std::size_t FLargeUsed = 0;       // bytes cut from the last of them
};
