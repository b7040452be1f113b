#pragma once
#include "theme/controls/win32/WinSubClass.h"

// The up-down (spin) arrows painted from UpDown.Vert or UpDown.Horz, or as plain buttons with
// arrows when the theme has no picture. Each half shows pressed only while the mouse is over it
// with the button held.
class TSkinUpDown : public TSkinControl {
    TESS_CLASS(TSkinUpDown)
public:
    using TSkinControl::TSkinControl;

    bool BeforeProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;
    void DrawBackGround(HDC dc);
    void DrawSkinButton(HDC dc, const TRect& r, int state, int kind);
    void DrawButton(TCanvas* canvas, const TRect& r, int state, int kind);

    bool FEmbedded = false;         // the spin control inside an edit box
    std::uint8_t FHorizontal = 0;   // 1: the scroller of a tab row, arrows side by side

private:
    bool SideBySide() const;
};
