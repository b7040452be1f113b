/*
 * Carries out the editor core's requests on a real window with GDI and user32 calls. Most calls go
 * through Window(), which answers null until the control has its handle, and the drawing,
 * scrolling and caret-making methods then do nothing. Rectangles and points are in client pixels.
 * Methods that repaint at once do so through UpdateWindow, so the control's painting can run
 * before they return.
 */
#include "editor/win32/EditorWindowView.h"

#include "editor/win32/EditorRectToWin32.h"
#include "framework/ui/CustomControl.h"
#include "framework/ui/GdiObjects.h"
#include "framework/ui/ImeComposition.h"
#include "framework/ui/Screen.h"

namespace {

int BarOf(TEditorScrollBar bar) { return bar == TEditorScrollBar::sbVertical ? SB_VERT : SB_HORZ; }

// The window shows the bar with this range, page and position already.
bool BarShows(HWND window, int bar, const SCROLLINFO& wanted) {
    // Windows takes the style bit away when it hides a bar. A hidden bar may still remember
    // matching numbers, so the bit is tested first and the bar then counts as not shown.
    if (!(GetWindowLongPtrA(window, GWL_STYLE) & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL))) return false;
    SCROLLINFO shown{};
    shown.cbSize = sizeof(shown);
    shown.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    return GetScrollInfo(window, bar, &shown) && shown.nMin == wanted.nMin && shown.nMax == wanted.nMax &&
           shown.nPage == wanted.nPage && shown.nPos == wanted.nPos;
}

// The control's font as a GDI font, for as long as it lives.
class TFontHandle {
public:
    // Owns the GDI font and deletes it at the end of the scope, hence no copying: two owners would
    // delete one handle twice. The font must not be selected into a device context by then.
    explicit TFontHandle(const TFont& font) : FHandle(CreateFontHandle(font)) {}
    ~TFontHandle() { DeleteObject(FHandle); }
    TFontHandle(const TFontHandle&) = delete;
    TFontHandle& operator=(const TFontHandle&) = delete;
    HFONT Get() const { return FHandle; }

private:
    HFONT FHandle;
};

}  // namespace

HWND TEditorWindowView::Window() const { return FControl.HandleAllocated() ? FControl.Handle() : nullptr; }

bool TEditorWindowView::HandleAllocated() const { return FControl.HandleAllocated(); }
bool TEditorWindowView::Showing() const { return FControl.Showing(); }
bool TEditorWindowView::Focused() const { return FControl.Focused(); }

bool TEditorWindowView::LeftButtonDown() const {
    return FControl.ControlState().Contains(TControlStateFlag::csLButtonDown);
}

TEditorFontMetrics TEditorWindowView::FontMetrics() {
    TFontHandle font(*FControl.Font());
    // Without a window this is GetDC(nullptr), the screen's context, so the font can be measured
    // before the window exists.
    HDC dc = GetDC(Window());
    HGDIOBJ old = SelectObject(dc, font.Get());
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    // The old font goes back in before `font` is destroyed, since GDI does not delete an object
    // that is still selected.
    SelectObject(dc, old);
    ReleaseDC(Window(), dc);
    // A line's height includes the leading between lines: a height of 16 with a leading of 1 gives
    // rows of 17 pixels.
    return {metrics.tmHeight + metrics.tmExternalLeading, metrics.tmAveCharWidth};
}

int TEditorWindowView::ControlWidth() const { return FControl.Width(); }
int TEditorWindowView::ControlHeight() const { return FControl.Height(); }
int TEditorWindowView::HorizontalScrollBarHeight() const { return GetSystemMetrics(SM_CYHSCROLL); }
// The height of a vertical bar's arrow stands for the bar's width.
int TEditorWindowView::VerticalScrollBarWidth() const { return GetSystemMetrics(SM_CYVSCROLL); }

void TEditorWindowView::InvalidateRect(const TEditorRect& rect, bool now) {
    HWND window = Window();
    if (!window) return;
    const RECT r = ToRect(rect);
    ::InvalidateRect(window, &r, FALSE);
    // Without `now` the area waits for the next WM_PAINT, and several requests merge into one
    // paint.
    if (now) UpdateWindow(window);
}

void TEditorWindowView::InvalidateAll() {
    // A null rectangle stands for the whole client area. FALSE asks for no background erase, so
    // painting has to cover every pixel itself.
    if (HWND window = Window()) ::InvalidateRect(window, nullptr, FALSE);
}

void TEditorWindowView::PaintNow() {
    if (HWND window = Window()) UpdateWindow(window);
}

// Moves the pixels already on the window by dx and dy, so that only the uncovered strip needs
// drawing. A null `scroll` moves the whole client area; nothing outside `clip` changes.
void TEditorWindowView::ScrollPixels(int dx, int dy, const TEditorRect* scroll, const TEditorRect& clip) {
    HWND window = Window();
    if (!window) return;
    const RECT clipRect = ToRect(clip);
    RECT scrollRect{};
    if (scroll) scrollRect = ToRect(*scroll);
    ScrollWindowEx(window, dx, dy, scroll ? &scrollRect : nullptr, &clipRect, nullptr, nullptr,
                   SW_INVALIDATE | SW_SCROLLCHILDREN);
    // SW_INVALIDATE has only marked the uncovered strip; it is painted now, so that a further
    // scroll does not move stale pixels.
    UpdateWindow(window);
}

void TEditorWindowView::SetRedraw(bool redraw) {
    // WM_SETREDRAW with TRUE makes a window visible again, so a control that is meant to be hidden
    // must not get it.
    if (!FControl.HandleAllocated() || !FControl.Visible()) return;
    SendMessageA(FControl.Handle(), WM_SETREDRAW, redraw, 0);
    // Changes made while redrawing was off left no paint request behind, so the whole window is
    // asked for.
    if (redraw) InvalidateAll();
}

void TEditorWindowView::CreateCaret(int width, int height) {
    // The null bitmap gives a solid block. A new caret is hidden until ShowCaret.
    if (HWND window = Window()) ::CreateCaret(window, nullptr, width, height);
}
// The system caret belongs to the thread's message queue, so no window is needed here or in
// SetCaretPos.
void TEditorWindowView::DestroyCaret() { ::DestroyCaret(); }
void TEditorWindowView::ShowCaret() {
    if (HWND window = Window()) ::ShowCaret(window);
}
void TEditorWindowView::HideCaret() {
    // Hiding adds up in Windows: after two calls it takes two of ShowCaret to bring the caret
    // back.
    if (HWND window = Window()) ::HideCaret(window);
}
void TEditorWindowView::SetCaretPos(int x, int y) { ::SetCaretPos(x, y); }

void TEditorWindowView::ShowScrollBar(TEditorScrollBar bar, bool show) {
    if (HWND window = Window()) ::ShowScrollBar(window, BarOf(bar), show);
}

// Windows limits the position by the page: with max 99 and page 20 the furthest position is 99 -
// 19 = 80. A request for 90 is therefore shown as 80, does not compare equal in BarShows, and is
// set again each time.
void TEditorWindowView::SetScrollInfo(TEditorScrollBar bar, int max, int page, int pos) {
    HWND window = Window();
    if (!window) return;
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = max;
    info.nPage = static_cast<UINT>(page);
    info.nPos = pos;
    // Setting a bar repaints it at once, which costs more than the rest of a keystroke: the view
    // sets its bars after every edit, and most edits leave them as they are.
    if (BarShows(window, BarOf(bar), info)) return;
    ::SetScrollInfo(window, BarOf(bar), &info, TRUE);
}

void TEditorWindowView::SetScrollPos(TEditorScrollBar bar, int pos) {
    if (HWND window = Window()) ::SetScrollPos(window, BarOf(bar), pos, TRUE);
}

void TEditorWindowView::SetCursor(TCursor cursor) { FControl.SetCursor(cursor); }

// Changes the pointer on the screen at once, whereas SetCursor above gives the control its cursor.
void TEditorWindowView::SetCurrentCursor(TCursor cursor) { ::SetCursor(Screen->Cursors(cursor)); }

void TEditorWindowView::SetCompositionWindow(int x, int y) {
    HWND window = Window();
    if (!window) return;
    TFontHandle font(*FControl.Font());
    LOGFONTA logFont{};
    // The composition window takes a font description, not a handle, so the temporary font may go
    // when this method ends.
    GetObjectA(font.Get(), sizeof(logFont), &logFont);
    ImeCompositionWindow().SetCompositionWindow(window, POINT{x, y}, logFont);
}

int TEditorWindowView::ClientWidth() const { return FControl.ClientWidth(); }

int TEditorWindowView::ClientHeight() const { return FControl.ClientHeight(); }

TEditorPoint TEditorWindowView::MousePos() const {
    POINT point{};
    GetCursorPos(&point);
    // Without a window the point stays in screen coordinates.
    if (HWND window = Window()) ScreenToClient(window, &point);
    return {point.x, point.y};
}

// The keyboard as it is now: the drop and the drag's cursor follow Ctrl as the user holds it,
// whichever window its key messages went to.
bool TEditorWindowView::ControlKeyDown() const { return GetAsyncKeyState(VK_CONTROL) < 0; }

// The top bit of the returned SHORT says the key is down, which makes the value negative.
bool TEditorWindowView::EscapeKeyDown() const { return GetAsyncKeyState(VK_ESCAPE) < 0; }

int TEditorWindowView::ScrollTrackPos(TEditorScrollBar bar) const {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    // The drag position is read from the bar because the scroll messages carry only 16 bits of it.
    // 0 is the answer without a window or when the call fails.
    info.fMask = SIF_TRACKPOS;
    HWND window = Window();
    if (!window || !::GetScrollInfo(window, BarOf(bar), &info)) return 0;
    return info.nTrackPos;
}
