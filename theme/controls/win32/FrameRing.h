#pragma once
// A one-pixel ring in a solid colour, as the themed fields draw their borders.
#include "framework/core/Color.h"
#include "framework/ui/ControlTypes.h"
#include "framework/ui/WinApi.h"

inline void FrameIn(HDC dc, const TRect& r, TColor colour) {
    HBRUSH brush = CreateSolidBrush(ColorToRGB(colour));
    const RECT rect = r.ToRECT();
    FrameRect(dc, &rect, brush);
    DeleteObject(brush);
}
