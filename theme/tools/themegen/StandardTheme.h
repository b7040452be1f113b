#pragma once
#include "theme/tools/themegen/Picture.h"
#include "theme/tools/themegen/ThemeDescription.h"

// The colours and sizes that tell the product theme and its variant apart; everything else is
// drawn the same way from them.
struct TThemeLook {
    const char* SkinName;
    TRgb Window, Face, FaceLight, Shadow, DkShadow, Hilight, Light, Text, Accent, AccentLight, AccentText;
    TRgb CaptionTop, CaptionBottom, CaptionText, InactiveTop, InactiveBottom, InactiveText, InactiveGlyph;
    TRgb MenuBar, MenuBarText, Menu, MenuText, Scrollbar, CloseHot;
    int CaptionHeight;   // the top border's frame height
    int Border;          // left and right border width
    int BottomBorder;
    int CornerRadius;    // top corners cut to transparent; 0 for square windows
};

TThemeLook ProductLook();
TThemeLook VariantLook();

TThemeDescription MakeStandardTheme(const char* Name, const TThemeLook& Look);
