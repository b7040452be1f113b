/*
 * Scrolls child controls by means of two bar objects, each with its own range and position.
 * Layout, window creation and the last EnableAutoRange lead to UpdateScrollBars, which measures
 * the children with CalcAutoRange if AutoScroll is on and then updates the bars. Scroll messages
 * pass through WMScroll to the bar they concern, while ScrollTo and ScrollInView set the bar
 * positions directly.
 */
#include "framework/ui/ScrollingWinControl.h"

#include <algorithm>

#include "framework/core/Properties.h"

const TClassInfo& TScrollingWinControl::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TScrollingWinControl::AutoScroll, &TScrollingWinControl::SetAutoScroll>("AutoScroll",
                                                                                          TypeInfos::Boolean, 1),
        Property<&TScrollingWinControl::HorzScrollBar, &TScrollingWinControl::SetHorzScrollBar>(
            "HorzScrollBar", TypeInfos::ControlScrollBar),
        Property<&TScrollingWinControl::VertScrollBar, &TScrollingWinControl::SetVertScrollBar>(
            "VertScrollBar", TypeInfos::ControlScrollBar),
    };
    static const TClassInfo info =
        ClassInfoOf<TScrollingWinControl>("TScrollingWinControl", &TWinControl::StaticClass(), props);
    return info;
}

TScrollingWinControl::TScrollingWinControl(TComponent* owner)
    : TWinControl(owner),
      FHorzScrollBar(std::make_unique<TControlScrollBar>(this, TScrollBarKind::sbHorizontal)),
      FVertScrollBar(std::make_unique<TControlScrollBar>(this, TScrollBarKind::sbVertical)) {}

TScrollingWinControl::~TScrollingWinControl() = default;

void TScrollingWinControl::CreateWnd() {
    TWinControl::CreateWnd();
    // Earlier calls returned at once for want of a handle, so the bars are brought up to date
    // here.
    UpdateScrollBars();
}

void TScrollingWinControl::SetAutoScroll(bool value) {
    if (value == FAutoScroll) return;
    FAutoScroll = value;
    if (value) {
        UpdateScrollBars();
        return;
    }
    FHorzScrollBar->SetAutoRange(0);
    FVertScrollBar->SetAutoRange(0);
}

void TScrollingWinControl::DisableAutoRange() { ++FAutoRangeCount; }

void TScrollingWinControl::EnableAutoRange() {
    // An enable without a matching disable is ignored, which keeps the count from going below
    // zero.
    if (FAutoRangeCount == 0) return;
    if (--FAutoRangeCount == 0) UpdateScrollBars();
}

// Children that follow the right or bottom edge, or are aligned, fill the client area rather than
// extend it, so only the others count.
void TScrollingWinControl::CalcAutoRange() {
    int right = 0, bottom = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* c = Controls(i);
        if (!c->Visible() || c->Align() != TAlign::alNone) continue;
        // Scrolling has already shifted the children, so the bar's position is added back to get
        // content coordinates: a child at Left -50 and 100 wide, scrolled by 50, ends at 100. The
        // two edges are tested apart, so a child anchored to the right still counts for the
        // height.
        if (!c->Anchors().Contains(TAnchorKind::akRight))
            right = std::max(right, c->Left() + c->Width() + FHorzScrollBar->FPosition);
        if (!c->Anchors().Contains(TAnchorKind::akBottom))
            bottom = std::max(bottom, c->Top() + c->Height() + FVertScrollBar->FPosition);
    }
    // The margin is added just when some child counts: an extent of 200 with a margin of 8 gives
    // 208, while no extent gives 0.
    FHorzScrollBar->FRange = right ? right + FHorzScrollBar->FMargin : 0;
    FVertScrollBar->FRange = bottom ? bottom + FVertScrollBar->FMargin : 0;
}

void TScrollingWinControl::UpdateScrollBars() {
    // A bar that appears or goes changes the client area, and the layout that follows comes back
    // here through AlignControls; the flag ends that loop.
    if (FUpdatingScrollBars || !HandleAllocated()) return;
    if (ComponentState().Contains(TComponentStateFlag::csLoading)) return;
    FUpdatingScrollBars = true;
    try {
        if (FAutoScroll && FAutoRangeCount == 0) CalcAutoRange();
        // A vertical bar that appears narrows the client area, which may call for the horizontal
        // one: the horizontal bar is looked at again.
        FHorzScrollBar->Update();
        FVertScrollBar->Update();
        FHorzScrollBar->Update();
    } catch (...) {
        // If the flag stayed set after an exception, later updates would all return at the first
        // test.
        FUpdatingScrollBars = false;
        throw;
    }
    FUpdatingScrollBars = false;
}

void TScrollingWinControl::AlignControls(TControl* control, TRect& rect) {
    // The base class lays the children out first, so that the ranges are measured from their new
    // places.
    TWinControl::AlignControls(control, rect);
    UpdateScrollBars();
}

void TScrollingWinControl::ScrollChildren(int dx, int dy) {
    // Holding the layout back keeps the ranges from being measured while some children have moved
    // and others have not.
    DisableAlign();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (c->Align() == TAlign::alNone) c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
    }
    EnableAlign();
    Invalidate();
}

void TScrollingWinControl::ScrollTo(TPoint pos) {
    FHorzScrollBar->SetPosition(pos.X);
    FVertScrollBar->SetPosition(pos.Y);
}

void TScrollingWinControl::ScrollInView(TControl* control) {
    if (!control || control == this || !ContainsControl(control)) return;
    const TRect bounds = control->ClientRect();
    // Going through screen coordinates gives the corners relative to this window's client area,
    // however deep the control is nested.
    TPoint topLeft = ScreenToClient(control->ClientToScreen({bounds.Left, bounds.Top}));
    TPoint bottomRight = ScreenToClient(control->ClientToScreen({bounds.Right, bounds.Bottom}));
    topLeft.X -= FHorzScrollBar->Margin();
    bottomRight.X += FHorzScrollBar->Margin();
    topLeft.Y -= FVertScrollBar->Margin();
    bottomRight.Y += FVertScrollBar->Margin();
    const TRect client = ClientRect();
    // Too large to show whole: its top left corner shows.
    auto scrollNeeded = [](int first, int last, int length) {
        // In a client length of 100, a control from 80 to 130 needs min(80, 30) = 30, which brings
        // its end to the edge. One from 20 to 150 gets min(20, 50) = 20, so its start stays in
        // view. A start at -15 scrolls back by 15.
        if (first < 0) return first;
        if (last > length) return std::min(first, last - length);
        return 0;
    };
    // Both distances are worked out before either bar moves, because a scroll shifts the control
    // they were measured from.
    const int dx = scrollNeeded(topLeft.X, bottomRight.X, client.Width());
    const int dy = scrollNeeded(topLeft.Y, bottomRight.Y, client.Height());
    if (dx) FHorzScrollBar->SetPosition(FHorzScrollBar->Position() + dx);
    if (dy) FVertScrollBar->SetPosition(FVertScrollBar->Position() + dy);
}

void TScrollingWinControl::WMScroll(TMessage& message) {
    if (message.LParam) {  // a scroll bar control's message, not this window's own bars
        TWinControl::Dispatch(message);
        return;
    }
    (message.Msg == WM_VSCROLL ? FVertScrollBar : FHorzScrollBar)->ScrollMessage(message);
}

void TScrollingWinControl::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TScrollingWinControl> table[] = {
        {WM_HSCROLL, &TScrollingWinControl::WMScroll},
        {WM_VSCROLL, &TScrollingWinControl::WMScroll},
    };
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}
