#pragma once
#include <string>

#include "theme/tools/themegen/Picture.h"

// A 3 × 5 pixel font of capitals, digits and a few signs, for labels on picture sheets; small
// letters print as capitals, other characters as blanks. Each character takes 4 × 6 pixels.
constexpr int SheetCharWidth = 4;
constexpr int SheetLineHeight = 7;

void DrawSheetText(TPicture& Picture, int x, int y, const std::string& Text, TRgb Colour, int Scale = 1);
