/*
 * Wraps the system's SCROLLBAR control and keeps range, page and position in its own fields, which
 * ApplyToWindow copies to the window. New ranges and positions meet in SetParams, which clamps
 * them and fires OnChange if the position moved. Scroll messages come through Dispatch to
 * CNScroll, which gets a target from PositionAfter, lets OnScroll alter it and hands it to
 * SetPosition.
 */
#include "framework/ui/ScrollBar.h"

#include <algorithm>

#include "framework/core/Properties.h"

namespace {
constexpr const char* ScrollCodeNames[] = {"scLineUp", "scLineDown", "scPageUp",  "scPageDown", "scPosition",
                                           "scTrack",  "scTop",      "scBottom", "scEndScroll"};
}  // namespace

namespace TypeInfos {
constexpr TTypeInfo ScrollCode = EnumTypeInfo("TScrollCode", ScrollCodeNames);
constexpr TParamInfo ScrollEventParams[] = {
    {0, "Sender", "TObject"}, {0, "ScrollCode", "TScrollCode"}, {pfVar, "ScrollPos", "Integer"}};
constexpr TTypeInfo ScrollEvent = MethodTypeInfo<TScrollEvent>("TScrollEvent", ScrollEventParams);
}  // namespace TypeInfos

const TClassInfo& TScrollBar::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TScrollBar::Kind, &TScrollBar::SetKind>("Kind", TypeInfos::ScrollBarKind, 0),
        Property<&TScrollBar::LargeChange, &TScrollBar::SetLargeChange>("LargeChange", TypeInfos::Integer, 1),
        Property<&TScrollBar::Max, &TScrollBar::SetMax>("Max", TypeInfos::Integer, 100),
        Property<&TScrollBar::Min, &TScrollBar::SetMin>("Min", TypeInfos::Integer, 0),
        Property<&TScrollBar::PageSize, &TScrollBar::SetPageSize>("PageSize", TypeInfos::Integer, 0),
        Property<&TScrollBar::Position, &TScrollBar::SetPosition>("Position", TypeInfos::Integer, 0),
        Property<&TScrollBar::SmallChange, &TScrollBar::SetSmallChange>("SmallChange", TypeInfos::Integer, 1),
        Property<&TScrollBar::OnChange, &TScrollBar::OnChange>("OnChange", TypeInfos::NotifyEvent),
        Property<&TScrollBar::OnScroll, &TScrollBar::OnScroll>("OnScroll", TypeInfos::ScrollEvent),
    };
    static const TClassInfo info = ClassInfoOf<TScrollBar>("TScrollBar", &TWinControl::StaticClass(), props);
    return info;
}

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner) {
    SetControlStyle(ControlStyle() - TControlStyle{TControlStyleFlag::csCaptureMouse, TControlStyleFlag::csClickEvents});
    SetTabStop(true);
    SetBounds(0, 0, 121, GetSystemMetrics(SM_CYHSCROLL));
}

void TScrollBar::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    CreateSubClass(params, "SCROLLBAR");
    params.Style |= FKind == TScrollBarKind::sbVertical ? SBS_VERT : SBS_HORZ;
}

void TScrollBar::CreateWnd() {
    TWinControl::CreateWnd();
    ApplyToWindow();
}

void TScrollBar::ApplyToWindow() {
    // Before the window exists the fields alone hold the values; CreateWnd calls this again once
    // there is a handle.
    if (!HandleAllocated()) return;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    info.nMin = FMin;
    info.nMax = FMax;
    info.nPage = static_cast<UINT>(std::max(FPageSize, 0));
    info.nPos = FPosition;
    SetScrollInfo(Handle(), SB_CTL, &info, TRUE);
}

void TScrollBar::SetKind(TScrollBarKind value) {
    if (value == FKind) return;
    FKind = value;
    // Turning the bar swaps its sides, so 121 by 17 becomes 17 by 121. While loading, the bounds
    // are left as they are.
    if (!ComponentState().Contains(TComponentStateFlag::csLoading)) SetBounds(Left(), Top(), Height(), Width());
    // The direction is a window style chosen in CreateParams, so it takes a new window to change
    // it.
    RecreateWnd();
}

// With Max 100 and a page of 10 the last page starts at 100 - 10 + 1 = 91. The result is never
// below FMin, as std::clamp in SetParams requires.
int TScrollBar::LastPosition() const { return std::max(FMin, FPageSize > 0 ? FMax - FPageSize + 1 : FMax); }

void TScrollBar::SetParams(int position, int min, int max) {
    if (max < min) max = min;
    const bool changed = FMin != min || FMax != max;
    FMin = min;
    FMax = max;
    // The page is cut to the number of positions before LastPosition reads it: a range of 0 to 4
    // allows a page of at most 5.
    FPageSize = std::min(FPageSize, FMax - FMin + 1);
    const int clamped = std::clamp(position, FMin, LastPosition());
    const bool moved = clamped != FPosition;
    FPosition = clamped;
    if (changed || moved) ApplyToWindow();
    // Fields and window are up to date before the event, so a handler that reads Position gets the
    // new value.
    if (moved) OnChange(this);
}

// A new Min above Max drags Max along: 150 set on a range of 0 to 100 gives 150 to 150. SetMax
// drags Min down in the same way.
void TScrollBar::SetMin(int value) { SetParams(FPosition, value, std::max(value, FMax)); }

void TScrollBar::SetMax(int value) { SetParams(FPosition, std::min(FMin, value), value); }

void TScrollBar::SetPageSize(int value) {
    value = std::clamp(value, 0, FMax - FMin + 1);
    if (value == FPageSize) return;
    FPageSize = value;
    ApplyToWindow();
    // A larger page lowers the last position, so the present one is clamped again: at 100 in 0 to
    // 100, a page of 10 moves it to 91 and fires OnChange.
    SetParams(FPosition, FMin, FMax);
}

void TScrollBar::SetPosition(int value) { SetParams(value, FMin, FMax); }

// The result may lie outside the range, and scBottom gives FMax even with a page set; SetPosition
// clamps it after OnScroll has seen it.
int TScrollBar::PositionAfter(TScrollCode code, int thumb) const {
    switch (code) {
    case TScrollCode::scLineUp: return FPosition - FSmallChange;
    case TScrollCode::scLineDown: return FPosition + FSmallChange;
    case TScrollCode::scPageUp: return FPosition - FLargeChange;
    case TScrollCode::scPageDown: return FPosition + FLargeChange;
    case TScrollCode::scPosition:
    case TScrollCode::scTrack: return thumb;
    case TScrollCode::scTop: return FMin;
    case TScrollCode::scBottom: return FMax;
    case TScrollCode::scEndScroll: return FPosition;
    }
    return FPosition;
}

void TScrollBar::CNScroll(TMessage& message) {
    const int raw = LOWORD(message.WParam);
    // The cast below relies on TScrollCode having the order of the system's codes, from SB_LINEUP
    // (0) to SB_ENDSCROLL (8); anything higher has no enumerator.
    if (raw > SB_ENDSCROLL) return;
    const auto code = static_cast<TScrollCode>(raw);
    int thumb = FPosition;
    if (code == TScrollCode::scPosition || code == TScrollCode::scTrack) {
        // The 32-bit thumb position: the message carries only 16 bits of it.
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        thumb = GetScrollInfo(Handle(), SB_CTL, &info) ? info.nTrackPos : HIWORD(message.WParam);
    }
    int position = PositionAfter(code, thumb);
    OnScroll(this, code, position);
    SetPosition(position);
    message.Result = 0;
}

void TScrollBar::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TScrollBar> table[] = {
        {CN_HSCROLL, &TScrollBar::CNScroll},
        {CN_VSCROLL, &TScrollBar::CNScroll},
    };
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}
