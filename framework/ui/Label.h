#pragma once
#include "framework/ui/CustomControl.h"
#include "framework/ui/StdControlTypes.h"

// Text drawn on the parent's window. With AutoSize the label takes the size of its text; with
// an accelerator character ("&N") it hands the focus to FocusControl.
class TCustomLabel : public TGraphicControl {
    TESS_CLASS(TCustomLabel)
public:
    explicit TCustomLabel(TComponent* owner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);

    void Notification(TComponent* component, TOperation operation) override;

protected:
    void Paint() override;
    void Loaded() override;
    void Dispatch(TMessage& message) override;
    void AdjustBounds();

private:
    void DoDrawText(HDC dc, RECT& rect, unsigned flags);
    void CMTextChanged(TMessage& message);
    void CMFontChanged(TMessage& message);
    void CMDialogChar(TMessage& message);

    TAlignment FAlignment = TAlignment::taLeftJustify;
    bool FAutoSize = true;
    TWinControl* FFocusControl = nullptr;
    TTextLayout FLayout = TTextLayout::tlTop;
    bool FShowAccelChar = true;
    bool FTransparent = false;
    bool FWordWrap = false;
};

class TLabel : public TCustomLabel {
    TESS_CLASS(TLabel)
public:
    explicit TLabel(TComponent* owner) : TCustomLabel(owner) {}
};

// Whether `key` is the accelerator ("&x") of `caption`, letters compared without case.
bool IsAccel(unsigned key, const std::string& caption);
