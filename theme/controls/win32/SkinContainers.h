#pragma once
#include "theme/controls/win32/WinSubClass.h"

// Windows that need only the theme's face colour behind them, or a row of button-like tabs.

// A plain size grip ("scrollbar" window): the face colour over its own painting.
class TSkinSizer : public TSkinControl {
    TESS_CLASS(TSkinSizer)
public:
    using TSkinControl::TSkinControl;
    void DrawControl(HDC dc, const TRect& r) override;
};

// A tab sheet: the face colour and the sheet's windowless controls, unless FMode lets it paint
// itself.
class TSkinTabSheet : public TSkinControl {
    TESS_CLASS(TSkinTabSheet)
public:
    using TSkinControl::TSkinControl;
    bool BeforeProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;
};

// A plain dialog child or tool bar: the face colour, and its static controls on the face brush.
class TSkinBoxH : public TSkinControl {
    TESS_CLASS(TSkinBoxH)
public:
    using TSkinControl::TSkinControl;
    bool BeforeProc(TMessage& message) override;
};

// A page control in a button style: its tabs painted as the theme's buttons.
class TSkinTabBtn : public TSkinControl {
    TESS_CLASS(TSkinTabBtn)
public:
    using TSkinControl::TSkinControl;
    bool BeforeProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;
};
