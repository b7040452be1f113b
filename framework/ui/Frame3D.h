#pragma once
#include "framework/ui/Canvas.h"

// Draws a raised or lowered edge of `width` pixels inside `rect` and moves `rect` inside it.
void Frame3D(TCanvas* canvas, TRect& rect, TColor topColor, TColor bottomColor, int width);
