#pragma once
#include "theme/controls/win32/WinSubClass.h"

class TSkinUpDown;

// An edit box's border: the control paints its client area itself, the skinner the ring around
// it (only when the edit has a border), and it themes a spin control living inside the edit.
class TSkinEdit : public TSkinControl {
    TESS_CLASS(TSkinEdit)
public:
    using TSkinControl::TSkinControl;

    bool BeforeProc(TMessage& message) override;
    void AfterProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;
    // WM_PRINT's variant of PaintControl and DrawControl.
    void PaintControl1(HDC dc);
    void DrawControl1(HDC dc, const TRect& r);
    void FindUPDown();

    TSkinUpDown* FUpDown = nullptr;  // owned by the edit control
};

// The theme engine's private request to print a control into a given DC (lParam carries the
// magic that is answered back).
inline constexpr UINT CN_PrintControl = 0xBC4A;
inline constexpr LPARAM PrintControlMagic = 16802;
