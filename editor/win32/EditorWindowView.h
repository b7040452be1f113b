#pragma once
#include "framework/ui/WinApi.h"

#include "editor/EditorView.h"

class TCustomControl;

// The editor's core shown in a real window: measures with GDI, invalidates and scrolls the
// window, drives the system caret, the scroll bars, the cursor and the input method's
// composition window.
class TEditorWindowView : public TEditorView {
public:
    explicit TEditorWindowView(TCustomControl& control) : FControl(control) {}

    bool HandleAllocated() const override;
    bool Showing() const override;
    bool Focused() const override;
    bool LeftButtonDown() const override;
    TEditorFontMetrics FontMetrics() override;
    int ControlWidth() const override;
    int ControlHeight() const override;
    int HorizontalScrollBarHeight() const override;
    int VerticalScrollBarWidth() const override;
    void InvalidateRect(const TEditorRect& rect, bool now) override;
    void InvalidateAll() override;
    void PaintNow() override;
    void ScrollPixels(int dx, int dy, const TEditorRect* scroll, const TEditorRect& clip) override;
    void SetRedraw(bool redraw) override;
    void CreateCaret(int width, int height) override;
    void DestroyCaret() override;
    void ShowCaret() override;
    void HideCaret() override;
    void SetCaretPos(int x, int y) override;
    void ShowScrollBar(TEditorScrollBar bar, bool show) override;
    void SetScrollInfo(TEditorScrollBar bar, int max, int page, int pos) override;
    void SetScrollPos(TEditorScrollBar bar, int pos) override;
    void SetCursor(TCursor cursor) override;
    void SetCurrentCursor(TCursor cursor) override;
    void SetCompositionWindow(int x, int y) override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    TEditorPoint MousePos() const override;
    bool ControlKeyDown() const override;
    bool EscapeKeyDown() const override;
    int ScrollTrackPos(TEditorScrollBar bar) const override;

private:
    // The window, or null before it exists: nothing here makes one.
    HWND Window() const;

    TCustomControl& FControl;
};
