#include "app/win32/GestureArrows.h"

#include "framework/ui/Image.h"
#include "framework/ui/Picture.h"
#include "widgets/win32/Region.h"

void ShowGestureArrows(const TGestureArrows& arrows, const std::string& digits) {
    for (TImage* picture : arrows.Pictures) picture->Picture()->Assign(arrows.Blank->Picture());
    std::size_t filled = 0;
    for (char digit : digits) {
        if (filled == arrows.Pictures.size()) break;
        TImage* picture = arrows.Pictures[filled++];
        for (TRgnBtn* button : arrows.Buttons)
            if (button->Tag() == digit - '0') picture->Picture()->Assign(button->Glyph1());
    }
}
