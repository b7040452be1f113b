#pragma once
#include "framework/ui/WinApi.h"

// The preview's open hand, drawn here rather than loaded: 32 x 32, its hot spot at the palm.
HCURSOR CreateOpenHandCursor();
// Makes it the screen cursor crOpenHand, when the screen exists.
void RegisterOpenHandCursor(HCURSOR cursor);
