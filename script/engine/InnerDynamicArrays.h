#pragma once
#include <cstdint>
#include <vector>

// A native dynamic array made from a nested script array holds, in some of its pointer-sized
// elements, the addresses of inner arrays of the same element type, side by side with plain
// values. The block's layout has no room to tell the two apart, so the maker marks each element
// that holds an inner array here, and whoever erases the array asks: an inner array is then
// released as an array, never as a value of the element type (a text, say).

// Marks element `index` of the array `data` as holding the address of an inner array.
void MarkInnerArray(const void* data, std::int32_t index);
// The marked elements of `data` in the order they were marked, forgotten by this call (empty
// when none is marked).
std::vector<std::int32_t> TakeInnerArrays(const void* data);
