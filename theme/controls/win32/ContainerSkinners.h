#pragma once
#include "theme/controls/win32/WinSubClass.h"

// A group box drawn as a rounded frame in the theme's shadow colour with its caption cutting the
// line on the face colour. A framework group box is painted whole (FMode 1); any other is
// painted over after its own painting (FMode 0).
class TSkinGroupBox : public TSkinControl {
    TESS_CLASS(TSkinGroupBox)
public:
    using TSkinControl::TSkinControl;

    void Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) override;
    bool BeforeProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;
    void DefaultDraw(HDC dc, const TRect& r);
};

// A panel, tool bar or frame only wears the theme's face colour: its messages are left alone.
class TSkinBox : public TSkinControl {
    TESS_CLASS(TSkinBox)
public:
    using TSkinControl::TSkinControl;

    void Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) override;
    void Unsubclass() override;
    void AfterProc(TMessage&) override {}
};

// A control that shows the face colour behind whatever it paints.
class TSkinTransObj : public TSkinControl {
    TESS_CLASS(TSkinTransObj)
public:
    using TSkinControl::TSkinControl;

    bool BeforeProc(TMessage& message) override;
    void ERASEBKGND(TMessage& message);
};
