#pragma once
#include <vector>

#include "theme/controls/win32/WinSubClass.h"

class TSkinUpDown;

// Controls of other libraries that draw themselves: the theme's pictures are handed to them
// through their own published properties, and taken back when the theme lets them go.

// Check boxes and radio buttons with glyph strips of their own: 1 a check box with CustomGlyphs
// (9 cells), 2 a radio button with CustomGlyphs (6 cells), 3 a check box whose Properties object
// has a Glyph (6 cells).
class TSkinObjImage : public TSkinControl {
    TESS_CLASS(TSkinObjImage)
public:
    using TSkinControl::TSkinControl;

    void Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) override;
    void Unsubclass() override;
    void SkinChange() override;
    void ChangeImage();

    int FImageKind = 0;
};

// A foreign page control ("advpagecontrol"): two tab backgrounds from the theme's Tabs picture,
// and its up-down child themed.
class TSkinAdvPage : public TSkinControl {
    TESS_CLASS(TSkinAdvPage)
public:
    using TSkinControl::TSkinControl;

    void Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) override;
    void Unsubclass() override;
    void SkinChange() override;
    void DrawControl(HDC dc, const TRect& r) override;
    void ChangeImage();

    TSkinUpDown* FUpDown = nullptr;  // owned by the control
    int FPageKind = 0;
};

// The glyph strip of a foreign check box or radio button: which frame of the source picture (from
// 1; 0 for none) each cell holds, for kinds 1 to 3 and the picture's frame count.
std::vector<int> GlyphCellFrames(int imageKind, int frameCount);
