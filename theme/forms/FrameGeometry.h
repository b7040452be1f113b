#pragma once
#include "framework/ui/ControlTypes.h"

class TBitmap;

// Where frame `index` (from 1) of a strip of `count` equal frames lies in its picture: side by
// side, or stacked when the strip is vertical. The frame size is the picture's size divided by
// the count, the remainder dropped; a count below 1 counts as 1.
struct TFrame {
    int X = 0, Y = 0, Width = 0, Height = 0;
    TRect Rect() const { return {X, Y, X + Width, Y + Height}; }
};
TFrame FrameOf(const TBitmap* picture, int index, int count, bool vertical);

// A target whose right lies before its left, or whose bottom lies before its top: painters draw
// nothing into it.
inline bool IsInverted(const TRect& r) { return r.Right < r.Left || r.Bottom < r.Top; }
