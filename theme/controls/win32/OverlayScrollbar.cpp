// The overlay's placing over its bar and its mouse handling: every click goes to the bar beneath.
#include "theme/controls/win32/OverlayScrollbar.h"

#include <windowsx.h>

#include <algorithm>
#include <cctype>

#include "theme/controls/ScrollbarGeometry.h"
#include "theme/controls/win32/WinSubClass.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"

const TClassInfo& TWScrollbar::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TWScrollbar>("TWScrollbar", &TCustomPanel::StaticClass());
    return info;
}

TWScrollbar::TWScrollbar(TComponent* owner) : TCustomPanel(owner) {
    SetTabStop(false);
    SetBevelOuter(TBevelCut::bvNone);
    SetVisible(false);
    // One size serves for both directions; the hit test, the thumb computation and the dragging
    // all measure the arrows with it.
    FButtonSize = GetSystemMetrics(SM_CXHSCROLL);
}

void TWScrollbar::CreateParams(TCreateParams& params) {
    TCustomPanel::CreateParams(params);
    // Replaces the panel's extended styles instead of adding to them. A tool window stays out of
    // the taskbar and the Alt+Tab list.
    params.ExStyle = WS_EX_TOOLWINDOW;
}

TSkinData* TWScrollbar::SkinData() const { return FSkinControl ? FSkinControl->FSkinData : nullptr; }

// The control is stored before Follow, which reads the direction of a kind 2 bar from it.
void TWScrollbar::Attach(TSkinControl* skinner, TWinControl* control, int kind) {
    FControl = control;
    Follow(skinner, control->Handle(), kind);
}

void TWScrollbar::AttachHwnd(TSkinControl* skinner, HWND window, int kind) {
    FControl = nullptr;
    Follow(skinner, window, kind);
}

// Shared by both ways of attaching. The skinner is stored before SkinData is asked, and the parent
// window is set before SetPosition, which places the overlay in the coordinates of the host's
// parent.
void TWScrollbar::Follow(TSkinControl* skinner, HWND host, int kind) {
    FSkinControl = skinner;
    FHostHandle = host;
    FKind = kind;
    FVertical = kind == 1;
    // A scroll-bar control names its direction in its Kind property. The comparison ignores case,
    // and everything but sbHorizontal counts as vertical.
    if (kind == 2) {
        std::string name = GetEnumProperty(FControl, "Kind");
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        FVertical = name != "sbhorizontal";
    }
    const TSkinData* data = SkinData();
    SetColor(skinner->GetParentColor(data ? data->Colors[csButtonFace] : clBtnFace));
    SetParentWindow(GetParent(host));
    SetPosition(host);
}

// The structure is cleared first, so a state that is not filled in reads as a normal bar. Without
// a theme, kinds 0 and 1 report failure and SetPosition hides the overlay.
bool TWScrollbar::GetBarInfo(SCROLLBARINFO& info, bool buttonDown) const {
    info = {};
    info.cbSize = sizeof info;
    if (FKind == 2) return ComputeControlBar(info, buttonDown);
    const TSkinData* data = SkinData();
    return data && data->GetScrollBarInfo(FHostHandle, FKind == 1 ? OBJID_VSCROLL : OBJID_HSCROLL, info);
}

// The rectangle's coordinates depend on the call: on the screen for a press, in the parent's
// client area otherwise. SetPosition relies on the second form and uses it unmapped. The range
// comes from the published properties for a press and from the system's scroll info otherwise.
bool TWScrollbar::ComputeControlBar(SCROLLBARINFO& info, bool buttonDown) const {
    if (!FControl) return false;
    TScrollRange range;
    if (buttonDown) {
        RECT client{};
        GetClientRect(FHostHandle, &client);
        MapWindowPoints(FHostHandle, nullptr, reinterpret_cast<POINT*>(&client), 2);
        info.rcScrollBar = client;
        range = {static_cast<int>(GetIntProperty(FControl, "Min")), static_cast<int>(GetIntProperty(FControl, "Max")),
                 static_cast<int>(GetIntProperty(FControl, "PageSize")),
                 static_cast<int>(GetIntProperty(FControl, "Position"))};
    } else {
        info.rcScrollBar = FControl->BoundsRect().ToRECT();
        SCROLLINFO scroll{};
        scroll.cbSize = sizeof scroll;
        scroll.fMask = SIF_ALL;
        GetScrollInfo(FHostHandle, SB_CTL, &scroll);
        range = {scroll.nMin, scroll.nMax, static_cast<int>(scroll.nPage), scroll.nPos};
    }
    const RECT& bar = info.rcScrollBar;
    // The thumb is computed along the bar's direction, as offsets from the bar's own start, not as
    // screen positions.
    const int length = FVertical ? bar.bottom - bar.top : bar.right - bar.left;
    const TThumbExtent thumb = ScrollControlThumb(length, FButtonSize, range, buttonDown);
    info.xyThumbTop = thumb.Top;
    info.xyThumbBottom = thumb.Bottom;
    // A disabled control shows its bar disabled, as the window bars do.
    if (!IsWindowEnabled(FHostHandle)) info.rgstate[0] = STATE_SYSTEM_UNAVAILABLE;
    return true;
}

void TWScrollbar::SetPosition(HWND host) {
    FHostHandle = host;
    SCROLLBARINFO info;
    FVisible = GetBarInfo(info, false);
    if (!FVisible) {
        HideScrollbar();
        return;
    }
    const RECT bar = info.rcScrollBar;
    const int w = bar.right - bar.left;
    const int h = bar.bottom - bar.top;
    // Tests the host's own style bit, so a host inside a hidden parent still counts as shown. An
    // empty bar is hidden too, since it has nothing to cover.
    if (!(GetWindowLongPtrA(host, GWL_STYLE) & WS_VISIBLE) || (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) || w <= 0 ||
        h <= 0) {
        HideScrollbar();
        return;
    }
    // A control's bar is already in the parent's coordinates. A window's bar comes in screen
    // coordinates and is mapped twice: to the host for FBarRect and to the host's parent for the
    // overlay's place.
    POINT position{bar.left, bar.top};
    if (FKind == 2) {
        FBarRect = {0, 0, w, h};
    } else {
        FBarRect = bar;
        MapWindowPoints(nullptr, host, reinterpret_cast<POINT*>(&FBarRect), 2);
        MapWindowPoints(nullptr, GetParent(host), &position, 1);
    }
    FLength = FVertical ? h : w;
    FOrigin = {bar.left, bar.top};
    FVisible = true;
    SetVisible(true);
    HWND self = Handle();
    // The same stacking as for any overlay: behind the window above the host, hence directly over
    // the host. If the overlay is there already, SWP_NOZORDER makes the call ignore that argument,
    // which would name the overlay itself.
    HWND above = GetWindow(host, GW_HWNDPREV);
    // What the move uncovers (the host's frame with its bars among it) is painted with the next
    // paint rather than at once: the host follows every resize of its own with both overlays,
    // and painting a frame with bars, again for each move, is what made a long file's window
    // slow to come up.
    UINT flags = SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_DEFERERASE;
    if (above == self) flags |= SWP_NOZORDER;
    SetWindowPos(self, above ? above : HWND_TOP, position.x, position.y, w, h, flags);
}

void TWScrollbar::HideScrollbar() {
    FVisible = false;
    SetVisible(false);
}

// Only the coordinate along the bar counts. The thumb's edges are those of the last paint, so the
// answer matches what the user sees.
int TWScrollbar::GetScrollPos(POINT point) const {
    return ScrollPartAt(FVertical ? point.y : point.x, FButtonSize, FThumbStart, FThumbEnd, FLength);
}

// Measures from the press and not from the last move, so rounding and stops at the ends do not add
// up. With the press at y 300 and the cursor at 325, moved is 25; a thumb that spanned 40 to 70
// keeps its 30 pixels wherever it lands.
void TWScrollbar::GetThumb() {
    POINT cursor{};
    GetCursorPos(&cursor);
    const int thumb = FThumbEnd - FThumbStart;
    const int moved = FVertical ? cursor.y - FDownPos.y : cursor.x - FDownPos.x;
    FThumbStart = DraggedThumbStart(FDownThumb, moved, FButtonSize, FLength, thumb);
    FThumbEnd = FThumbStart + thumb;
}

void TWScrollbar::ButtonUp() {
    FPressed = false;
    ReleaseCapture();
    if (FKind == 2) Repaint();
}

void TWScrollbar::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_ERASEBKGND: message.Result = 1; return;
    case WM_MOUSEMOVE:
        TCustomPanel::WndProc(message);
        MouseMove(message);
        return;
    case WM_MOUSELEAVE:
        TCustomPanel::WndProc(message);
        MouseLeave();
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        TCustomPanel::WndProc(message);
        ButtonDown(message);
        return;
    case WM_LBUTTONUP:
        TCustomPanel::WndProc(message);
        ButtonRelease(message);
        return;
    default: TCustomPanel::WndProc(message);
    }
}

void TWScrollbar::MouseMove(TMessage& message) {
    const int part = GetScrollPos({GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)});
    // Repaints only when the cursor crosses into another part, not for each pixel it moves.
    if (part != FHotPart) {
        FHotPart = part;
        Repaint();
    }
    // Windows reports the cursor leaving once per request, so the request is renewed with the
    // moves.
    DoTrackMouse(Handle());
}

void TWScrollbar::MouseLeave() {
    // During a press the hot part tells which part is held, and Paint needs it to let the thumb
    // follow the cursor outside the overlay.
    if (FPressed) return;
    FHotPart = ScrollNoPart;
    Repaint();
}

// A bar starting at screen point 800,100 turns the overlay's 5,20 into 805,120. The signed macros
// keep negative values, as on a monitor left of the main one: -500 and 5 give -495.
LPARAM TWScrollbar::HostPoint(LPARAM point) const {
    if (FKind == 2) return point;
    return MAKELPARAM(GET_X_LPARAM(point) + FOrigin.x, GET_Y_LPARAM(point) + FOrigin.y);
}

void TWScrollbar::ButtonDown(TMessage& message) {
    const POINT point{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
    // The cursor and the thumb's start at the press are the base from which GetThumb works during
    // the drag.
    GetCursorPos(&FDownPos);
    SCROLLBARINFO info;
    const bool read = GetBarInfo(info, true);
    if (read) FDownThumb = info.xyThumbTop;
    FHotPart = GetScrollPos(point);
    if (FKind != 2 && read) FOrigin = {info.rcScrollBar.left, info.rcScrollBar.top};
    const LPARAM hostPoint = HostPoint(message.LParam);
    FPressed = true;
    // The pressed look must be on screen before the host is called, because that call may not
    // return until the button is released.
    Repaint();
    // Looked up again, since the repaint may have moved the thumb's edges that GetScrollPos
    // compares with.
    FHotPart = GetScrollPos(point);
    // The panel may have captured the mouse in its own handling; the host needs the capture for
    // its tracking.
    ReleaseCapture();
    // The host tracks the mouse itself until the button is released.
    if (FKind == 2)
        SendMessageA(FHostHandle, WM_LBUTTONDOWN, MK_LBUTTON, hostPoint);
    else
        SendMessageA(FHostHandle, WM_NCLBUTTONDOWN, WindowBarHitCode(FKind), hostPoint);
    // The host may have consumed the release while tracking, so the press is ended here and not
    // left to ButtonRelease.
    FPressed = false;
    ReleaseCapture();
    if (FKind == 2) Repaint();
}

// The release is posted, not sent, so the host handles it after this message is finished.
void TWScrollbar::ButtonRelease(TMessage& message) {
    const LPARAM hostPoint = HostPoint(message.LParam);
    FPressed = false;
    ReleaseCapture();
    if (FKind == 2)
        PostMessageA(FHostHandle, WM_LBUTTONUP, MK_LBUTTON, hostPoint);
    else
        PostMessageA(FHostHandle, WM_NCLBUTTONUP, WindowBarHitCode(FKind), hostPoint);
    if (FKind == 2) Repaint();
}
