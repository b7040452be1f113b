#pragma once
#include <memory>

#include "framework/ui/ControlScrollBar.h"
#include "framework/ui/WinControl.h"

// A window whose children may reach beyond its client area: its two scroll bars move them. With
// AutoScroll on, each bar's range follows the farthest child (plus the bar's margin) whenever the
// children are laid out; scrolling moves the children, so their positions stay client positions.
class TScrollingWinControl : public TWinControl {
    TESS_CLASS(TScrollingWinControl)
public:
    explicit TScrollingWinControl(TComponent* owner);
    ~TScrollingWinControl() override;

    TControlScrollBar* HorzScrollBar() const { return FHorzScrollBar.get(); }
    void SetHorzScrollBar(TControlScrollBar* value) { FHorzScrollBar->Assign(value); }
    TControlScrollBar* VertScrollBar() const { return FVertScrollBar.get(); }
    void SetVertScrollBar(TControlScrollBar* value) { FVertScrollBar->Assign(value); }
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool value);

    // While disabled (the calls nest), moving children leaves the ranges alone; the last enable
    // measures them again.
    void DisableAutoRange();
    void EnableAutoRange();
    // Scrolls as little as needed to show `control` (a child or deeper descendant) with the
    // bars' margins around it.
    void ScrollInView(TControl* control);

    // Both positions at once.
    TPoint ScrollPos() const { return {FHorzScrollBar->Position(), FVertScrollBar->Position()}; }
    // Scrolls so that the content point `pos` is at the top left (within the ranges).
    void ScrollTo(TPoint pos);

protected:
    void CreateWnd() override;
    void AlignControls(TControl* control, TRect& rect) override;
    void Dispatch(TMessage& message) override;

private:
    friend class TControlScrollBar;
    // Moves every child that is not aligned by (dx, dy) and the window's picture with them
    // (the public ScrollBy moves aligned children too).
    void ScrollChildren(int dx, int dy);
    // Measures the ranges from the children when AutoScroll is on.
    void CalcAutoRange();
    void UpdateScrollBars();
    void WMScroll(TMessage& message);

    std::unique_ptr<TControlScrollBar> FHorzScrollBar;
    std::unique_ptr<TControlScrollBar> FVertScrollBar;
    bool FAutoScroll = true;
    int FAutoRangeCount = 0;
    bool FUpdatingScrollBars = false;
};
