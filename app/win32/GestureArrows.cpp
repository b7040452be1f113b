/*
 * Draws a gesture, given as a digit string, into a form's row of arrow pictures. Pictures and
 * buttons are found by numbered component names, and ones that are missing are skipped.
 */
#include "app/win32/GestureArrows.h"

#include <string>

#include "framework/core/Component.h"
#include "framework/ui/Image.h"
#include "widgets/win32/Region.h"

namespace {

constexpr int ArrowCount = 8;

TImage* ArrowPicture(TComponent& form, int number) {
    return dynamic_cast<TImage*>(form.FindComponent("gesPic" + std::to_string(number)));
}

// The glyph of the button showing a direction, or none.
TBitmap* ArrowGlyph(TComponent& form, int direction) {
    // Buttons are tried in number order, so the lowest number wins if two share a Tag.
    for (int number = 1; number <= ArrowCount; ++number) {
        auto* button = dynamic_cast<TRgnBtn*>(form.FindComponent("rb" + std::to_string(number)));
        if (button && button->Tag() == direction) return button->Glyph1();
    }
    return nullptr;
}

}  // namespace

void ShowGestureArrows(TComponent& form, std::string_view text) {
    auto* blank = dynamic_cast<TImage*>(form.FindComponent("imgClear"));
    const TPersistent* blankPicture = blank ? blank->Picture() : nullptr;
    // Blanking all of them first removes arrows left from a longer string.
    for (int number = 1; number <= ArrowCount; ++number)
        if (TImage* picture = ArrowPicture(form, number)) picture->Picture()->Assign(blankPicture);
    int filled = 0;
    for (const char digit : text) {
        if (filled == ArrowCount) break;
        // The position advances even when the picture is missing, so later digits keep their
        // places. With "26", gesPic1 shows direction 2 and gesPic2 direction 6.
        TImage* picture = ArrowPicture(form, ++filled);
        if (!picture) continue;
        const TBitmap* glyph = ArrowGlyph(form, digit - '0');
        picture->Picture()->Assign(glyph ? static_cast<const TPersistent*>(glyph) : blankPicture);
    }
}
