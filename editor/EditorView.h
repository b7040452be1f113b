#pragma once
#include "framework/core/CursorIdents.h"

// A rectangle of the control's client area in pixels; right and bottom are outside it.
struct TEditorRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TEditorRect&) const = default;
};

// A client point in pixels.
struct TEditorPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TEditorPoint&) const = default;
};

// What the editor measures of its font.
struct TEditorFontMetrics {
    int Height = 0;        // line height with external leading
    int AveCharWidth = 0;  // average character width
};

enum class TEditorScrollBar { sbHorizontal, sbVertical };

// Scroll-bar requests, numbered as the system numbers them.
enum class TEditorScrollCode {
    LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Top, Bottom, EndScroll
};

// What the editor's portable core needs of the window that shows it: measures, invalidation,
// pixel scrolling, the system caret, scroll bars, the mouse cursor and the input method's
// composition window. The Win32 control implements it with real calls; tests record the calls.
class TEditorView {
public:
    virtual ~TEditorView() = default;

    // The window exists; the control and its parents are shown; it has the input focus.
    virtual bool HandleAllocated() const = 0;
    virtual bool Showing() const = 0;
    virtual bool Focused() const = 0;
    // The left mouse button went down in the control and has not come up.
    virtual bool LeftButtonDown() const = 0;

    // Measures: the control's font, its outer size and the system's scroll-bar sizes.
    virtual TEditorFontMetrics FontMetrics() = 0;
    virtual int ControlWidth() const = 0;
    virtual int ControlHeight() const = 0;
    virtual int HorizontalScrollBarHeight() const = 0;
    virtual int VerticalScrollBarWidth() const = 0;

    // Marks a part of the client area for painting, without erasing; `now` paints it at once.
    virtual void InvalidateRect(const TEditorRect& rect, bool now) = 0;
    virtual void InvalidateAll() = 0;
    // Paints whatever is marked for painting.
    virtual void PaintNow() = 0;
    // Moves the pixels of `scroll` (the whole client area when null) by (dx, dy) within `clip`,
    // child windows with them, and paints the uncovered band at once.
    virtual void ScrollPixels(int dx, int dy, const TEditorRect* scroll, const TEditorRect& clip) = 0;
    // Switches the window's redrawing off and on.
    virtual void SetRedraw(bool redraw) = 0;

    // The system caret.
    virtual void CreateCaret(int width, int height) = 0;
    virtual void DestroyCaret() = 0;
    virtual void ShowCaret() = 0;
    virtual void HideCaret() = 0;
    virtual void SetCaretPos(int x, int y) = 0;

    virtual void ShowScrollBar(TEditorScrollBar bar, bool show) = 0;
    virtual void SetScrollInfo(TEditorScrollBar bar, int max, int page, int pos) = 0;
    virtual void SetScrollPos(TEditorScrollBar bar, int pos) = 0;

    // The control's own cursor, and the cursor shown right now without changing the control's.
    virtual void SetCursor(TCursor cursor) = 0;
    virtual void SetCurrentCursor(TCursor cursor) = 0;

    // Places the input method's composition window at a client point, in the control's font.
    virtual void SetCompositionWindow(int x, int y) = 0;

    // What the mouse and the selection drag read of the input state: the client area's size,
    // the pointer in client pixels, whether Ctrl and Escape are held right now, and the track
    // position (32 bits) of a scroll bar whose thumb is being dragged.
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    virtual TEditorPoint MousePos() const = 0;
    virtual bool ControlKeyDown() const = 0;
    virtual bool EscapeKeyDown() const = 0;
    virtual int ScrollTrackPos(TEditorScrollBar bar) const = 0;
};
