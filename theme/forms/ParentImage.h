#pragma once
#include "framework/ui/WinApi.h"

class TControl;

// Paints the control's parent (its background, then its picture) into `dc` under the control,
// and leaves the context's viewport and clip region as it found them. Nothing without a parent.
void DrawParentImage(TControl* control, HDC dc, bool unused = false);
