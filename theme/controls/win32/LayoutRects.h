#pragma once
#include "framework/ui/ControlTypes.h"
#include "theme/controls/LayoutRect.h"

// Between the framework's rectangles and the portable layouts'.
inline TLayoutRect ToLayout(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }
inline TRect ToRect(const TLayoutRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }
