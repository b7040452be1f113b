#pragma once
#include "framework/ui/WinApi.h"

#include "framework/ui/ControlTypes.h"

// Puts the input method of a window into a mode: imDisable takes the window's input context away
// (no composition at all), every other mode gives the default one back first; imClose and imOpen
// close and open it; the alphabet and kana modes open it in that conversion mode; imDontCare
// leaves it as the user set it.
void SetImeMode(HWND window, TImeMode mode);
