#include "framework/ui/ScrollBox.h"

#include <algorithm>

#include "framework/core/Properties.h"

const TClassInfo& TScrollBox::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle>("BorderStyle", TypeInfos::BorderStyle, 1),
    };
    static const TClassInfo info = ClassInfoOf<TScrollBox>("TScrollBox", &TWinControl::StaticClass(), props);
    return info;
}

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleFlag::csAcceptsControls});
    SetBounds(0, 0, 185, 41);
}

void TScrollBox::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.Style |= WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN;
    if (FBorderStyle == TBorderStyle::bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TScrollBox::CreateWnd() {
    TWinControl::CreateWnd();
    UpdateScrollBars();
}

void TScrollBox::SetBorderStyle(TBorderStyle value) {
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    RecreateWnd();
}

// The far corner of the children, in content coordinates.
TPoint TScrollBox::ContentExtent() const {
    TPoint extent;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* c = Controls(i);
        if (!c->Visible() || c->Align() != TAlign::alNone) continue;
        extent.X = std::max(extent.X, c->Left() + c->Width() + FScroll.X);
        extent.Y = std::max(extent.Y, c->Top() + c->Height() + FScroll.Y);
    }
    return extent;
}

void TScrollBox::AlignControls(TControl* control, TRect& rect) {
    TWinControl::AlignControls(control, rect);
    if (!FUpdating) UpdateScrollBars();
}

void TScrollBox::UpdateScrollBars() {
    if (!HandleAllocated()) return;
    FUpdating = true;
    const TPoint extent = ContentExtent();
    RECT client;
    GetClientRect(Handle(), &client);
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    info.nMax = extent.X > client.right ? extent.X - 1 : 0;
    info.nPage = static_cast<UINT>(client.right);
    info.nPos = FScroll.X;
    SetScrollInfo(Handle(), SB_HORZ, &info, TRUE);
    info.nMax = extent.Y > client.bottom ? extent.Y - 1 : 0;
    info.nPage = static_cast<UINT>(client.bottom);
    info.nPos = FScroll.Y;
    SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
    FUpdating = false;
}

void TScrollBox::ScrollTo(TPoint pos) {
    const TPoint extent = ContentExtent();
    const TRect client = ClientRect();
    pos.X = std::clamp(pos.X, 0, std::max(0, extent.X - client.Width()));
    pos.Y = std::clamp(pos.Y, 0, std::max(0, extent.Y - client.Height()));
    const int dx = FScroll.X - pos.X, dy = FScroll.Y - pos.Y;
    if (!dx && !dy) return;
    FScroll = pos;
    FUpdating = true;
    DisableAlign();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (c->Align() == TAlign::alNone) c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
    }
    EnableAlign();
    FUpdating = false;
    UpdateScrollBars();
    Invalidate();
}

void TScrollBox::WMScroll(TMessage& message) {
    if (message.LParam) {  // a scroll bar control's message, not this window's own bars
        TWinControl::Dispatch(message);
        return;
    }
    const bool vertical = message.Msg == WM_VSCROLL;
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(Handle(), vertical ? SB_VERT : SB_HORZ, &info);
    int pos = vertical ? FScroll.Y : FScroll.X;
    switch (LOWORD(message.WParam)) {
        case SB_LINEUP: pos -= 16; break;
        case SB_LINEDOWN: pos += 16; break;
        case SB_PAGEUP: pos -= static_cast<int>(info.nPage); break;
        case SB_PAGEDOWN: pos += static_cast<int>(info.nPage); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: pos = info.nTrackPos; break;
        case SB_TOP: pos = 0; break;
        case SB_BOTTOM: pos = info.nMax; break;
        default: return;
    }
    ScrollTo(vertical ? TPoint{FScroll.X, pos} : TPoint{pos, FScroll.Y});
}

void TScrollBox::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TScrollBox> table[] = {
        {WM_HSCROLL, &TScrollBox::WMScroll},
        {WM_VSCROLL, &TScrollBox::WMScroll},
    };
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}
