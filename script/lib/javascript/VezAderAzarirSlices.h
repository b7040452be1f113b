#pragma once
#include <cstdint>

// The elements a slice takes of n, from 0-based index start through end inclusive: with one
// bound the end is the last element; a negative bound counts from the end.
struct TSliceBounds {
    std::int32_t Start;
    std::int32_t Count;
};

inline TSliceBounds SliceBounds(std::int32_t n, int argumentCount, std::int32_t start, std::int32_t end) {
    if (argumentCount == 0) return {0, n};
    if (start < 0) start += n;
    if (argumentCount == 1) end = n - 1;
    else if (end < 0) end += n;
    return {start, end - start + 1};
}
