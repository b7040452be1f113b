#pragma once
#include "framework/ui/WinApi.h"

#include <string>

#include "framework/core/Alignment.h"
#include "framework/ui/ControlTypes.h"

class TCanvas;
class TImageList;

// A small arrow at (x, y) in the canvas's pen: kinds 0 up, 1 down, 2 left, 3 right; others none.
void DrawArrow(TCanvas* canvas, int x, int y, int kind);
// A 16 × 16 image at the left of R (when the index lies within the list) and the caption centred
// in what is left, greyed when not enabled.
void MyDrawImgCaption(TCanvas* canvas, const TRect& r, TImageList* images, int index, const std::wstring& text,
                      bool enabled, TAlignment alignment);
