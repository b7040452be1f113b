#pragma once
#include "framework/ui/WinApi.h"

#include <string>

#include "framework/core/Alignment.h"

class TCanvas;

// A caption centred both ways in R whatever the alignment (the alignment only picks the format
// the text is drawn with), its "&" marking the access key; greyed with the button-shadow colour
// when not enabled. Never drawn right to left.
void MyDrawCaption(TCanvas* canvas, const RECT& r, const std::wstring& text, bool enabled, TAlignment alignment);
