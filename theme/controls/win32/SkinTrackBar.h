#pragma once
#include "theme/controls/win32/WinSubClass.h"

// A track bar's channel and thumb from the theme, through the control's custom-draw answers;
// the tics stay the control's own.
class TSkinTrackBar : public TSkinControl {
    TESS_CLASS(TSkinTrackBar)
public:
    using TSkinControl::TSkinControl;

    bool BeforeProc(TMessage& message) override;
    void SkinChange() override;
    LRESULT CustomDraw(NMCUSTOMDRAW& draw);
    void DrawTrack(HDC dc);
    void Drawthumb(HDC dc);
};

// A tool bar's background: the theme's tool-bar picture stretched, or a gradient of its own.
class TSkinToolbar : public TSkinControl {
    TESS_CLASS(TSkinToolbar)
public:
    using TSkinControl::TSkinControl;

    void Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) override;
    bool BeforeProc(TMessage& message) override;
    void ERASEBKGND(HDC dc);

    TColor FBottomColor = clNone;
    TColor FTopColor = clNone;
};
