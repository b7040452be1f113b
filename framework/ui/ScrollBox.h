#pragma once
#include "framework/ui/WinControl.h"

// A container that scrolls its children when they reach beyond its client area.
class TScrollBox : public TWinControl {
    TESS_CLASS(TScrollBox)
public:
    explicit TScrollBox(TComponent* owner);

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    TPoint ScrollPos() const { return FScroll; }
    // Scrolls so that the client point `pos` of the content is at the top left.
    void ScrollTo(TPoint pos);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void AlignControls(TControl* control, TRect& rect) override;
    void Dispatch(TMessage& message) override;

private:
    TPoint ContentExtent() const;
    void UpdateScrollBars();
    void WMScroll(TMessage& message);

    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    TPoint FScroll;
    bool FUpdating = false;
};
