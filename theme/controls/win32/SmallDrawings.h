#pragma once
#include "framework/ui/WinApi.h"

#include <string>

#include "framework/core/Alignment.h"
#include "framework/ui/ControlTypes.h"

class TCanvas;
class TImageList;

// A 16 × 16 image at the left of R (when the index lies within the list) and the caption centred
// in what is left, greyed when not enabled.
void MyDrawImgCaption(TCanvas* canvas, const TRect& r, TImageList* images, int index, const std::wstring& text,
                      bool enabled, TAlignment alignment);
