#pragma once
#include "theme/controls/win32/WinSubClass.h"

// A progress bar from the Progress picture: a background frame and a bar frame (two-frame style),
// or a background with chunks of Progress.Chunk (style 1); vertical bars are drawn lying down and
// turned so that they grow from the bottom.
class TSkinProgress : public TSkinControl {
    TESS_CLASS(TSkinProgress)
public:
    using TSkinControl::TSkinControl;

    bool BeforeProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;
    void DrawControl1(HDC dc, const TRect& r);
};
