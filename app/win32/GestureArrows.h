#pragma once
#include <array>
#include <string>

class TImage;
class TRgnBtn;

// The eight picture boxes a form shows a gesture in, the hidden arrow buttons whose Tag is the
// direction their Glyph1 shows, and the blank picture.
struct TGestureArrows {
    std::array<TImage*, 8> Pictures{};
    std::array<TRgnBtn*, 8> Buttons{};
    TImage* Blank = nullptr;
};

// Blanks the pictures, then fills them in order with the arrow of each direction digit (the
// blank picture for a digit no button shows); digits beyond the eighth are not shown.
void ShowGestureArrows(const TGestureArrows& arrows, const std::string& digits);
