/*
 * Manages the blocks behind native dynamic arrays, whose holders keep a pointer to element 0 while
 * the header sits just before it. A new block has reference count 0, which both adding and
 * dropping treat as one holder. Dropping the last reference frees nothing: the caller is told so
 * and must release the elements, then the block.
 */
#include "script/engine/NativeDynamicArray.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "script/engine/InnerDynamicArrays.h"

namespace {

TVOVDynamicArrayHeader* HeaderOf(const void* data) {
    return reinterpret_cast<TVOVDynamicArrayHeader*>(const_cast<char*>(static_cast<const char*>(data)) -
                                                     sizeof(TVOVDynamicArrayHeader));
}

}  // namespace

void* AllocateDynamicArray(std::int32_t count, int elementSize) {
    const std::size_t elements = static_cast<std::size_t>(count < 0 ? 0 : count) * static_cast<std::size_t>(elementSize);
    void* block = std::calloc(1, sizeof(TVOVDynamicArrayHeader) + elements);
    if (!block) throw std::bad_alloc();
    auto* header = static_cast<TVOVDynamicArrayHeader*>(block);
    header->Length = count < 0 ? 0 : count;
    return header + 1;
}

std::int32_t DynamicArrayLength(const void* data) {
    if (!data) return 0;
    std::int32_t length;
    std::memcpy(&length, static_cast<const char*>(data) - sizeof(std::int32_t), sizeof length);
    return length;
}

void FreeDynamicArrayBlock(void* data) {
    if (!data) return;
    // Marks left on a block must not outlive it: a later block at the same address would
    // inherit them.
    TakeInnerArrays(data);
    std::free(HeaderOf(data));
}

void AddDynamicArrayReference(void* data) {
    if (!data) return;
    // A fresh block's count 0 stands for its one holder.
    TVOVDynamicArrayHeader* header = HeaderOf(data);
    // A second holder turns 0 into 2, not 1; one drop then leaves 1, and the next drop answers
    // true.
    header->RefCount = (header->RefCount < 1 ? 1 : header->RefCount) + 1;
}

bool DropDynamicArrayReference(void* data) {
    if (!data) return false;
    TVOVDynamicArrayHeader* header = HeaderOf(data);
    // The count stays as it is here, because the block is about to be released by the caller.
    if (header->RefCount <= 1) return true;
    --header->RefCount;
    return false;
}
