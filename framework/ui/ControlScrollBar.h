#pragma once
#include "framework/ui/WinApi.h"

#include "framework/core/Persistent.h"
#include "framework/core/TypeInfo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ScrollBarKind.h"

class TScrollingWinControl;

enum class TScrollBarStyle { ssRegular, ssFlat, ssHotTrack };

namespace TypeInfos {
extern const TTypeInfo ScrollBarStyle, ControlScrollBar;
}

// One of the two scroll bars of a scrolling window. The range is the extent of the content in
// that direction; the bar shows while the range is larger than the client area, and its position
// is how far the content is scrolled. With the window's AutoScroll on, the range follows the
// children. A bar made by the plain constructor belongs to no window: it answers zeros and
// refuses what needs the window.
class TControlScrollBar : public TPersistent {
    TESS_CLASS(TControlScrollBar)
public:
    TControlScrollBar() = default;
    TControlScrollBar(TScrollingWinControl* control, TScrollBarKind kind);

    void Assign(const TPersistent* source) override;
    // In a right-to-left window the horizontal bar starts at its far end: the position moves to
    // the end the reading order begins at.
    void ChangeBiDiPosition();
    // Whether the bar is on and the window shows it now.
    bool IsScrollBarVisible() const;

    TScrollBarKind Kind() const { return FKind; }
    int Range() const { return FRange; }
    // Setting the range by hand turns the window's automatic ranges off.
    void SetRange(int value);
    int Position() const { return FPosition; }
    void SetPosition(int value);
    // The position while the bar shows, else 0.
    int ScrollPos() const;
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    int Increment() const { return FIncrement; }
    void SetIncrement(int value) { FIncrement = value; }
    // Space kept beyond the farthest child when the range is automatic.
    int Margin() const { return FMargin; }
    void SetMargin(int value);
    bool Tracking() const { return FTracking; }
    void SetTracking(bool value) { FTracking = value; }
    TScrollBarStyle Style() const { return FStyle; }
    void SetStyle(TScrollBarStyle value) { FStyle = value; }

private:
    friend class TScrollingWinControl;
    TScrollingWinControl& Control() const;
    // The length of the client area along the bar.
    int ClientLength() const;
    int MaxPosition() const;
    // Sets the range the children ask for, leaving AutoScroll as it is.
    void SetAutoRange(int value);
    // Puts range, page and position on the window's bar.
    void Update();
    void ScrollMessage(TMessage& message);
    bool IsRangeStored() const;

    TScrollingWinControl* FControl = nullptr;
    TScrollBarKind FKind = TScrollBarKind::sbHorizontal;
    int FRange = 0;
    int FPosition = 0;
    int FIncrement = 0;
    int FMargin = 0;
    bool FVisible = false;
    bool FTracking = false;
    TScrollBarStyle FStyle = TScrollBarStyle::ssRegular;
};
