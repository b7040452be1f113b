#pragma once
#include <string_view>

class TComponent;

// Fills the eight arrow pictures gesPic1 … gesPic8 of a form (the gesture editor and the
// settings dialog's gesture page each hold a set): all blank (imgClear's picture) first, then one
// per character of the digit string, at most eight, each the first glyph of the hidden region
// button rb1 … rb8 whose Tag is the digit, or blank when no button has it.
void ShowGestureArrows(TComponent& form, std::string_view text);
