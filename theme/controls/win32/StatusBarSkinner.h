#pragma once
#include <string>

#include "theme/controls/win32/WinSubClass.h"

class TStatusBar;

// A status bar painted whole from the theme: panel bevels from its status-bar strip (plain 3-D
// frames without one), the panels' texts, and the size grip from its extra images; owner-drawn
// panels are then handed to the bar's OnDrawPanel on the bar's canvas.
class TSkinStatusBar : public TSkinControl {
    TESS_CLASS(TSkinStatusBar)
public:
    using TSkinControl::TSkinControl;

    bool BeforeProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;

    // A bevel: frame `style` (1 lowered, 2 raised, 3 flat) of the theme's strip at R.
    void drawitem(HDC dc, const TRect& r, TAlignment alignment, const std::wstring& text, int style);
    // A bevel without a theme picture.
    void Defaultpaint(TCanvas* canvas, const TRect& r, TAlignment alignment, const std::wstring& text, int style);

private:
    void DrawBevel(TCanvas* canvas, const TRect& r, int style);
    void DrawText(TCanvas* canvas, TRect r, std::wstring text, TAlignment alignment);
    void DrawPanels(TStatusBar* bar, TCanvas* canvas, const TRect& r);
    void DrawGrip(HDC dc, const TRect& r);
    void CallOnDrawPanel(TStatusBar* bar, HDC dc);
};
