/*
 * Keeps the nesting of try blocks as they are entered, and unwinds it when a jump lands outside
 * them.
 */
#include "script/engine/TryStack.h"

#include "script/engine/EngineFailure.h"

void TVOVTryStack::Push(std::int32_t tryRow, std::int32_t endRow, int stackHeight, int withHeight) {
    if (FCount >= kMaxCount) throw TZOVOrovuzFailure("Too many nested try blocks");
    // Leaving Handling out resets it to false in a reused slot.
    FItems[FCount++] = {tryRow, endRow, stackHeight, withHeight};
}

// Stops at the first block from the top that holds the row.
void TVOVTryStack::CutFor(std::int32_t row, int height) {
    while (FCount > height && (row < FItems[FCount - 1].TryRow || row > FItems[FCount - 1].EndRow)) --FCount;
}
