/*
 * Keeps the range and position of one scroll bar of a scrolling window and turns changes into
 * moves of the window's children. Scroll messages and property changes end in SetPosition, which
 * clamps, shifts the children and calls Update to pass the state to Windows. Range and visibility
 * changes go to the window's UpdateScrollBars instead, since they can affect its layout.
 */
#include "framework/ui/ControlScrollBar.h"

#include <algorithm>

#include "framework/core/Properties.h"
#include "framework/ui/ScrollingWinControl.h"
#include "framework/ui/UiErrors.h"

namespace {
constexpr const char* ScrollBarKindNames[] = {"sbHorizontal", "sbVertical"};
constexpr const char* ScrollBarStyleNames[] = {"ssRegular", "ssFlat", "ssHotTrack"};
}  // namespace

namespace TypeInfos {
constexpr TTypeInfo ScrollBarKind = EnumTypeInfo("TScrollBarKind", ScrollBarKindNames);
constexpr TTypeInfo ScrollBarStyle = EnumTypeInfo("TScrollBarStyle", ScrollBarStyleNames);
constexpr TTypeInfo ControlScrollBar = ClassTypeInfo("TControlScrollBar", &TControlScrollBar::StaticClass);
}  // namespace TypeInfos

const TClassInfo& TControlScrollBar::StaticClass() {
    // The last argument is the property's default; 8 for Increment and 1 for Visible match the
    // constructor and must change with it.
    static const TPropInfo props[] = {
        Property<&TControlScrollBar::Increment, &TControlScrollBar::SetIncrement>("Increment", TypeInfos::Integer, 8),
        Property<&TControlScrollBar::Margin, &TControlScrollBar::SetMargin>("Margin", TypeInfos::Integer, 0),
        Property<&TControlScrollBar::Position, &TControlScrollBar::SetPosition>("Position", TypeInfos::Integer, 0),
        StoredProperty<&TControlScrollBar::Range, &TControlScrollBar::SetRange, &TControlScrollBar::IsRangeStored>(
            "Range", TypeInfos::Integer, 0),
        Property<&TControlScrollBar::Style, &TControlScrollBar::SetStyle>("Style", TypeInfos::ScrollBarStyle, 0),
        Property<&TControlScrollBar::Tracking, &TControlScrollBar::SetTracking>("Tracking", TypeInfos::Boolean, 0),
        Property<&TControlScrollBar::Visible, &TControlScrollBar::SetVisible>("Visible", TypeInfos::Boolean, 1),
    };
    static const TClassInfo info = ClassInfoOf<TControlScrollBar>("TControlScrollBar", &TPersistent::StaticClass(), props);
    return info;
}

TControlScrollBar::TControlScrollBar(TScrollingWinControl* control, TScrollBarKind kind)
    : FControl(control), FKind(kind), FIncrement(8), FVisible(true) {}

// Throws for a bar without a window, so methods that must work on such a bar test FControl first.
TScrollingWinControl& TControlScrollBar::Control() const {
    if (!FControl) throw EInvalidOperation("The scroll bar belongs to no window");
    return *FControl;
}

void TControlScrollBar::Assign(const TPersistent* source) {
    const auto* bar = dynamic_cast<const TControlScrollBar*>(source);
    if (!bar) {
        TPersistent::Assign(source);
        return;
    }
    // Plain fields are copied directly, without a refresh for each; FKind and FControl stay the
    // bar's own.
    FIncrement = bar->FIncrement;
    FMargin = bar->FMargin;
    FTracking = bar->FTracking;
    FStyle = bar->FStyle;
    FVisible = bar->FVisible;
    if (!FControl) {
        FRange = bar->FRange;
        FPosition = bar->FPosition;
        return;
    }
    // A bar of another window brings its own range only when that window's range was set by hand.
    if (!bar->FControl || !bar->FControl->AutoScroll()) SetRange(bar->FRange);
    // The position follows the range because it is clamped against it. Update is still needed
    // after it: SetPosition returns early when the position is unchanged, though FVisible may
    // differ.
    SetPosition(bar->FPosition);
    Update();
}

int TControlScrollBar::ClientLength() const {
    const TRect client = Control().ClientRect();
    return FKind == TScrollBarKind::sbHorizontal ? client.Width() : client.Height();
}

// With a range of 500 and a client length of 200 the last position is 300; a range that fits gives
// 0.
int TControlScrollBar::MaxPosition() const { return std::max(0, FRange - ClientLength()); }

// Reads the window's style bit, because a bar with FVisible set is still hidden while its range
// fits.
bool TControlScrollBar::IsScrollBarVisible() const {
    TScrollingWinControl& control = Control();
    if (!FVisible || !control.HandleAllocated()) return false;
    const LONG_PTR bit = FKind == TScrollBarKind::sbHorizontal ? WS_HSCROLL : WS_VSCROLL;
    return (GetWindowLongPtrA(control.Handle(), GWL_STYLE) & bit) != 0;
}

int TControlScrollBar::ScrollPos() const { return FControl && IsScrollBarVisible() ? FPosition : 0; }

void TControlScrollBar::ChangeBiDiPosition() {
    TScrollingWinControl& control = Control();
    if (FKind != TScrollBarKind::sbHorizontal || !IsScrollBarVisible()) return;
    // FRange lies past the end on purpose: SetPosition clamps it to MaxPosition, the right-hand
    // edge.
    SetPosition(control.UseRightToLeftAlignment() ? FRange : 0);
}

void TControlScrollBar::SetRange(int value) {
    // A range set by hand ends automatic sizing; SetAutoRange leaves that flag alone.
    Control().FAutoScroll = false;
    SetAutoRange(value);
}

void TControlScrollBar::SetAutoRange(int value) {
    FRange = std::max(0, value);
    Control().UpdateScrollBars();
}

void TControlScrollBar::SetPosition(int value) {
    TScrollingWinControl& control = Control();
    if (control.ComponentState().Contains(TComponentStateFlag::csLoading)) {
        FPosition = value;  // the children are placed as scrolled already
        return;
    }
    value = std::clamp(value, 0, MaxPosition());
    // Old minus new: going from 100 to 300 gives -200, which moves the children left or up.
    const int delta = FPosition - value;
    if (!delta) return;
    FPosition = value;
    if (FKind == TScrollBarKind::sbHorizontal) control.ScrollChildren(delta, 0);
    else control.ScrollChildren(0, delta);
    Update();
}

void TControlScrollBar::SetVisible(bool value) {
    FVisible = value;
    if (FControl) FControl->UpdateScrollBars();
}

void TControlScrollBar::SetMargin(int value) {
    FMargin = value;
    if (FControl) FControl->UpdateScrollBars();
}

bool TControlScrollBar::IsRangeStored() const { return FControl ? !FControl->AutoScroll() : FRange != 0; }

void TControlScrollBar::Update() {
    TScrollingWinControl& control = Control();
    if (!control.HandleAllocated()) return;
    const int length = ClientLength();
    const bool shown = FVisible && FRange > length;
    // A bar that is no longer needed scrolls the children back to the origin, or they would stay
    // out of reach. FPosition is set directly, as SetPosition would call Update again.
    if (!shown && FPosition) {
        const int delta = FPosition;
        FPosition = 0;
        if (FKind == TScrollBarKind::sbHorizontal) control.ScrollChildren(delta, 0);
        else control.ScrollChildren(0, delta);
    }
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    // The Windows range is inclusive: 500 with a page of 200 gives nMax 499 and a last thumb
    // position of 300, equal to MaxPosition. Zero for both limits hides the bar.
    info.nMax = shown ? FRange - 1 : 0;
    info.nPage = shown ? static_cast<UINT>(length) : 0;
    info.nPos = FPosition;
    SetScrollInfo(control.Handle(), FKind == TScrollBarKind::sbHorizontal ? SB_HORZ : SB_VERT, &info, TRUE);
}

void TControlScrollBar::ScrollMessage(TMessage& message) {
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(Control().Handle(), FKind == TScrollBarKind::sbHorizontal ? SB_HORZ : SB_VERT, &info);
    // At least 1, so paging still moves when the client area is empty.
    const int page = std::max(1, ClientLength());
    switch (LOWORD(message.WParam)) {
        case SB_LINEUP: SetPosition(FPosition - FIncrement); break;
        case SB_LINEDOWN: SetPosition(FPosition + FIncrement); break;
        case SB_PAGEUP: SetPosition(FPosition - page); break;
        case SB_PAGEDOWN: SetPosition(FPosition + page); break;
        case SB_THUMBTRACK:
            // Without Tracking the children stay put during the drag and move once the thumb is
            // released.
            if (FTracking) SetPosition(info.nTrackPos);
            break;
        case SB_THUMBPOSITION: SetPosition(info.nTrackPos); break;
        case SB_TOP: SetPosition(0); break;
        case SB_BOTTOM: SetPosition(MaxPosition()); break;
        default: break;
    }
}
