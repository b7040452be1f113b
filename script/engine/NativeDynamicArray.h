#pragma once
#include <cstddef>
#include <cstdint>

// The one layout of a native dynamic array, shared by every part of the engine that hands arrays
// to host code or reads them back: a pointer to element 0, preceded by an 8-byte header whose
// first word is the reference count and whose second word is the 32-bit element count. A nil
// pointer is the empty array.
struct TVOVDynamicArrayHeader {
    std::int32_t RefCount;
    std::int32_t Length;
};
static_assert(sizeof(TVOVDynamicArrayHeader) == 8);

// A zero-filled block for `count` elements of `elementSize` bytes with the count set and a zero
// reference count; the result points at element 0.
void* AllocateDynamicArray(std::int32_t count, int elementSize);
// The element count of an array (0 for nil).
std::int32_t DynamicArrayLength(const void* data);
// Frees the block of an array made by AllocateDynamicArray (nil is ignored); the elements' own
// data, inner arrays included, is the caller's to release first.
void FreeDynamicArrayBlock(void* data);
// Raises the reference count of an array (nil is ignored); a count of 0 counts as one holder.
void AddDynamicArrayReference(void* data);
// Drops one reference of an array that another holder still has and answers false; answers
// true, leaving the count alone, when the caller's reference is the last one (a count of 0 or 1)
// and so the caller is the one to release the array. Nil answers false.
bool DropDynamicArrayReference(void* data);
