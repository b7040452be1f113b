#pragma once
#include "framework/ui/CustomControl.h"
#include "theme/controls/win32/WinSubClass.h"

class TArrowButton;

// A date-time picker's border rings and a themed arrow button laid over the picker's own.
class TSkinDateTime : public TSkinControl {
    TESS_CLASS(TSkinDateTime)
public:
    using TSkinControl::TSkinControl;

    void Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) override;
    void DrawControl(HDC dc, const TRect& r) override;

    TArrowButton* FArrowButton = nullptr;  // owned by the skinner
};

// The themed arrow: a small control living on the host's window; a click on it is handed to the
// host (so a picker opens its calendar) and gives the host the focus.
class TArrowButton : public TCustomControl {
    TESS_CLASS(TArrowButton)
public:
    explicit TArrowButton(TComponent* owner);

    void Attach(TSkinControl* skinner, TWinControl* control);

    int FSize = 0;
    TWinControl* FControl = nullptr;
    TSkinControl* FSkinControl = nullptr;
    HWND FHostHandle = nullptr;
    std::uint8_t FState = 0;  // bit 0: hot

protected:
    void Paint() override;
    void WndProc(TMessage& message) override;
};
