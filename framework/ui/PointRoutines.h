#pragma once
#include <cstdint>

#include "framework/ui/ControlTypes.h"

// A point packed in two 16-bit halves, as some messages carry one.
struct TSmallPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool operator==(const TSmallPoint&) const = default;
};

inline TPoint Point(int x, int y) { return {x, y}; }
inline TSmallPoint SmallPoint(std::int16_t x, std::int16_t y) { return {x, y}; }
inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
