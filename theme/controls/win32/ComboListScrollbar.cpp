#include "theme/controls/win32/ComboListScrollbar.h"

#include <windowsx.h>

#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "theme/controls/ScrollbarGeometry.h"
#include "theme/controls/win32/ThemedBarDrawing.h"
#include "theme/data/win32/SkinData.h"

namespace {
constexpr UINT ListBoxScrolled = 0x1AE;

// Whether the button that pressed the thumb is still down as far as the messages the list has
// taken tell: a loaded list takes the moves of a quick drag late, and asking for the button as it
// is now, already released, would end the drag short of the moves made before the release.
bool LeftButtonDown() { return GetKeyState(VK_LBUTTON) & 0x8000; }

// Where a move went, in screen coordinates, from the move itself: the pointer's position asked for
// later can be an older one (a display that has not caught up answers the position it last saw),
// and a drag that read it would stop short with no further move to correct it.
POINT MovePoint(const MSG& msg) {
    POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    if (msg.message == WM_MOUSEMOVE) ClientToScreen(msg.hwnd, &at);
    return at;
}
}  // namespace

const TClassInfo& TComboxScrollBar::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TComboxScrollBar>("TComboxScrollBar", &TSkinControl::StaticClass());
    return info;
}

TComboxScrollBar::TComboxScrollBar(TComponent* owner) : TSkinControl(owner) {
    FButtonSize = GetSystemMetrics(SM_CXHSCROLL);
}

bool TComboxScrollBar::BeforeProc(TMessage& message) {
    switch (message.Msg) {
    case WM_NCPAINT: return true;  // the list paints its frame first, the bar goes over it after
    case WM_NCMOUSEMOVE:
        if (message.WParam == HTHSCROLL || message.WParam == HTVSCROLL) {
            message.Result = 0;
            return false;
        }
        return true;
    case WM_NCLBUTTONDOWN:
        if (NCLButtonDown(message)) {
            message.Result = 0;
            return false;
        }
        return true;
    default: return TSkinControl::BeforeProc(message);
    }
}

void TComboxScrollBar::AfterProc(TMessage& message) {
    switch (message.Msg) {
    case WM_NCPAINT:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case ListBoxScrolled: PaintControl(nullptr); break;
    default: TSkinControl::AfterProc(message);
    }
}

void TComboxScrollBar::DrawControl(HDC dc, const TRect& r) { PaintScrollbar(dc, r, true); }

void TComboxScrollBar::PaintScrollbar(HDC dc, const TRect& r, bool vertical) {
    if (!HasScrollbarPicture(FSkinData)) return;
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    if (!FSkinData->GetScrollBarInfo(FHandle, vertical ? OBJID_VSCROLL : OBJID_HSCROLL, info)) return;
    if (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) return;
    const int w = info.rcScrollBar.right - info.rcScrollBar.left;
    const int h = info.rcScrollBar.bottom - info.rcScrollBar.top;
    if (w <= 0 || h <= 0 || r.Width() < w || r.Height() < h) return;
    FLength = vertical ? h : w;
    TBarLook look;
    look.Vertical = vertical;
    look.Enabled = !(info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
    look.Button = FButtonSize;
    look.Cell = ScrollCellSize(FSkinData->Scrollbar->Bitmap->Height(), FButtonSize);
    look.Length = FLength;
    look.Limit = vertical ? r.Height() : r.Width();
    FThumbStart = look.ThumbStart = info.xyThumbTop;
    FThumbEnd = look.ThumbEnd = info.xyThumbBottom;

    const int scratchWidth = vertical ? look.Cell : w;
    const int scratchHeight = vertical ? h : look.Cell;
    TBitmap scratch;
    scratch.SetSize(scratchWidth, scratchHeight);
    if (scratch.Empty()) return;
    HDC canvas = scratch.Canvas()->Handle();
    SetStretchBltMode(canvas, COLORONCOLOR);
    FillColor(canvas, {0, 0, scratchWidth, scratchHeight}, FaceColour());
    DrawBarParts(*this, *FSkinData, scratch.Canvas(), look);
    RECT window{};
    GetWindowRect(FHandle, &window);
    BitBlt(dc, info.rcScrollBar.left - window.left, info.rcScrollBar.top - window.top, scratchWidth, scratchHeight,
           canvas, 0, 0, SRCCOPY);
}

bool TComboxScrollBar::NCLButtonDown(TMessage& message) {
    if (message.WParam != HTVSCROLL || !FSkinData) return false;
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    if (!FSkinData->GetScrollBarInfo(FHandle, OBJID_VSCROLL, info)) return false;
    const int at = GET_Y_LPARAM(message.LParam) - info.rcScrollBar.top;
    if (at < info.xyThumbTop || at > info.xyThumbBottom) return false;

    SetCapture(FHandle);
    SCROLLINFO range{};
    range.cbSize = sizeof range;
    range.fMask = SIF_ALL;
    GetScrollInfo(FHandle, SB_VERT, &range);
    const int start = info.xyThumbTop - FButtonSize;
    const int track = info.rcScrollBar.bottom - info.rcScrollBar.top - 2 * FButtonSize;
    // The press's own point: the cursor may have moved on before the press is handled.
    const POINT down{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
    const int position = DragThumb(range, down, start, track, info.xyThumbBottom - info.xyThumbTop);
    ScrollTo(SB_THUMBPOSITION, position);
    PostMessageA(FHandle, WM_VSCROLL, SB_ENDSCROLL, 0);
    if (GetCapture() == FHandle) ReleaseCapture();
    return true;
}

void TComboxScrollBar::ScrollTo(WORD code, int position) {
    SendMessageA(FHandle, WM_VSCROLL, MAKEWPARAM(code, position), 0);
    // A list that takes the position of a thumb scroll from the system's own tracking, which is
    // not running here, has not moved: the list's top item is its scroll position.
    if (GetScrollPos(FHandle, SB_VERT) == position) return;
    SendMessageA(FHandle, LB_SETTOPINDEX, static_cast<WPARAM>(position), 0);
    PaintControl(nullptr);  // the system drew its own bar for the new position
}

int TComboxScrollBar::DragThumb(const SCROLLINFO& range, POINT down, int start, int track, int thumb) {
    const TScrollRange scroll{range.nMin, range.nMax, static_cast<int>(range.nPage), range.nPos};
    int last = range.nPos;
    for (;;) {
        // The drag also ends where the button-up never reaches the list.
        if (GetCapture() != FHandle || !LeftButtonDown()) return last;
        MSG msg{};
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            WaitMessage();
            continue;
        }
        switch (msg.message) {
        case WM_QUIT: PostQuitMessage(static_cast<int>(msg.wParam)); return last;
        case WM_NCLBUTTONUP:
        case WM_LBUTTONUP: return last;
        case WM_NCMOUSEMOVE:
        case WM_MOUSEMOVE: {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            const POINT moved = MovePoint(msg);
            const int position = DropListDragPosition(start + moved.y - down.y, track, thumb, scroll);
            if (position != last) {
                ScrollTo(SB_THUMBTRACK, position);
                last = position;
            }
            break;
        }
        default:
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}
