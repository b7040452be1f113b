#pragma once
#include <array>
#include <cstdint>

// The active try blocks, innermost on top: the row of each block's TRY_ON and of its TRY_OFF,
// and the heights of the argument stack and of the with stack when it was entered (a handler
// runs outside the with blocks the error left). An exception's handler search asks
// it which CATCH or FINALLY row belongs to the innermost active block.
struct TVOVTryStackRec {
    std::int32_t TryRow = 0;
    std::int32_t EndRow = 0;
    int StackHeight = 0;
    int WithHeight = 0;
    // One of the block's catch clauses has taken the error: an error raised in its handler
    // belongs to the blocks outside, not to another clause of the same statement.
    bool Handling = false;
};

class TVOVTryStack {
public:
    static constexpr int kMaxCount = 100;

    void Clear() { FCount = 0; }
    // The 101st active block raises TZOVOrovuzFailure "Too many nested try blocks".
    void Push(std::int32_t tryRow, std::int32_t endRow, int stackHeight, int withHeight);
    // Nothing happens on an empty stack: a block already cut away by a jump is not popped twice.
    void Pop() {
        if (FCount > 0) --FCount;
    }
    bool Legal(std::int32_t row) const {
        return FCount > 0 && FItems[FCount - 1].TryRow <= row && row <= FItems[FCount - 1].EndRow;
    }
    // Drops the blocks above `height` that do not hold `row` (those a jump to `row` leaves).
    void CutFor(std::int32_t row, int height);
    void CutTo(int height) {
        if (FCount > height) FCount = height < 0 ? 0 : height;
    }
    // Whether a CATCH at `row` takes a pending error: it belongs to the innermost block, and no
    // clause of that block is handling one already.
    bool CatchesAt(std::int32_t row) const { return Legal(row) && !FItems[FCount - 1].Handling; }
    void MarkHandling() {
        if (FCount > 0) FItems[FCount - 1].Handling = true;
    }
    int Count() const { return FCount; }
    const TVOVTryStackRec& Top() const { return FItems[FCount > 0 ? FCount - 1 : 0]; }

private:
    std::array<TVOVTryStackRec, kMaxCount> FItems{};
    int FCount = 0;
};
