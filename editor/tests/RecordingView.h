/*
 * Plays the window for an editor core: public fields answer the core's questions about state and
 * size, and the core's requests are kept as text or rectangles. A test builds a view, passes it to
 * a TTestEditor, sets fields such as Mouse or Focus, acts on the editor, and then reads Calls,
 * Invalidated and the editor's counters. Nothing is drawn or scrolled, and a request does not
 * alter the fields that answer later questions.
 */
#pragma once
#include <string>
#include <vector>

#include "editor/EditorCore.h"
#include "editor/EditorView.h"

// A window stand-in for the editor's core: fixed measures (a 8 x 16 font, 400 x 200 pixels, 17
// pixel scroll bars) and a record of every call that changes what the window shows.
class TRecordingView : public TEditorView {
public:
    bool Handle = true;
    bool Shows = true;
    bool Focus = true;
    bool ButtonDown = false;
    TEditorFontMetrics Font{16, 8};
    int Width = 400, Height = 200;
    TEditorPoint Mouse;
    bool ControlKey = false, EscapeKey = false;
    int TrackPos = 0;
    std::vector<std::string> Calls;
    std::vector<TEditorRect> Invalidated;

    bool HandleAllocated() const override { return Handle; }
    bool Showing() const override { return Shows; }
    bool Focused() const override { return Focus; }
    bool LeftButtonDown() const override { return ButtonDown; }
    TEditorFontMetrics FontMetrics() override { return Font; }
    int ControlWidth() const override { return Width; }
    int ControlHeight() const override { return Height; }
    int HorizontalScrollBarHeight() const override { return 17; }
    int VerticalScrollBarWidth() const override { return 17; }

    // Rectangles go to their own list and not to Calls, so tests can compare the coordinates as
    // numbers. The bool is dropped.
    void InvalidateRect(const TEditorRect& r, bool) override { Invalidated.push_back(r); }
    // Leaves "all" in Calls and nothing in Invalidated; a test that asks whether anything was
    // invalidated has to look at both.
    void InvalidateAll() override { Record("all"); }
    // Does nothing and leaves no line, like SetRedraw and DestroyCaret, so tests cannot tell
    // whether these were called.
    void PaintNow() override {}
    // Of the two rectangles only the top of the clip is kept: moving up by one 16 pixel row below
    // a clip top of 0 reads "scroll 0 -16 top 0".
    void ScrollPixels(int dx, int dy, const TEditorRect*, const TEditorRect& clip) override {
        Record("scroll " + std::to_string(dx) + " " + std::to_string(dy) + " top " + std::to_string(clip.Top));
    }
    void SetRedraw(bool) override {}
    void CreateCaret(int w, int h) override { Record("caret " + std::to_string(w) + "x" + std::to_string(h)); }
    void DestroyCaret() override {}
    void ShowCaret() override { Record("show"); }
    void HideCaret() override { Record("hide"); }
    void SetCaretPos(int x, int y) override { Record("pos " + std::to_string(x) + "," + std::to_string(y)); }
    void ShowScrollBar(TEditorScrollBar bar, bool show) override {
        Record(std::string(bar == TEditorScrollBar::sbVertical ? "v" : "h") + (show ? " shown" : " hidden"));
    }
    // A full update reads "v max 90 page 12 pos 3", whereas SetScrollPos gives "v pos 3". The
    // prefix "v pos" therefore finds position-only updates.
    void SetScrollInfo(TEditorScrollBar bar, int max, int page, int pos) override {
        Record(std::string(bar == TEditorScrollBar::sbVertical ? "v" : "h") + " max " + std::to_string(max) + " page " +
               std::to_string(page) + " pos " + std::to_string(pos));
    }
    void SetScrollPos(TEditorScrollBar bar, int pos) override {
        Record(std::string(bar == TEditorScrollBar::sbVertical ? "v" : "h") + " pos " + std::to_string(pos));
    }
    void SetCursor(TCursor cursor) override { Record("cursor " + std::to_string(cursor)); }
    void SetCurrentCursor(TCursor cursor) override { Record("current cursor " + std::to_string(cursor)); }
    void SetCompositionWindow(int x, int y) override { Record("ime " + std::to_string(x) + "," + std::to_string(y)); }
    // The same value as ControlWidth: showing a scroll bar does not shrink the client area here.
    int ClientWidth() const override { return Width; }
    int ClientHeight() const override { return Height; }
    TEditorPoint MousePos() const override { return Mouse; }
    bool ControlKeyDown() const override { return ControlKey; }
    bool EscapeKeyDown() const override { return EscapeKey; }
    int ScrollTrackPos(TEditorScrollBar) const override { return TrackPos; }

    // Whether a call starting with `prefix` was recorded.
    bool Called(const std::string& prefix) const {
        for (const std::string& call : Calls)
            if (call.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // Searches from the newest call backwards and returns an empty string when nothing matches.
    std::string Last(const std::string& prefix) const {
        for (auto it = Calls.rbegin(); it != Calls.rend(); ++it)
            if (it->rfind(prefix, 0) == 0) return *it;
        return {};
    }
    // Forgets the records but keeps the state fields, so a test can set up, reset, and then look
    // at the calls of one step only.
    void Reset() {
        Calls.clear();
        Invalidated.clear();
    }

private:
    void Record(std::string call) { Calls.push_back(std::move(call)); }
};

// An editor core on a recording view that counts its events.
class TTestEditor : public TEditorCore {
public:
    // The parts are set up in this body and not in the base constructor. By now the counters are
    // initialised and virtual calls reach the overrides below, so events raised during the setup
    // are counted. Requests made to the view meanwhile are in its log until Reset.
    explicit TTestEditor(TRecordingView& view) : TEditorCore(nullptr, view) {
        CreateEditorParts();
        InitDrawInfo();
        InitScroll();
    }
    int CaretMoves = 0, SelectionChanges = 0, TopRowChanges = 0, TopColChanges = 0, ModeChanges = 0;
    bool Designed = false;

    bool Designing() const override { return Designed; }

    // Like the overrides after it, this only counts and does not call the inherited version.
    void DoCaretMoved() override { ++CaretMoves; }
    void DoSelectionChange(bool) override { ++SelectionChanges; }
    void DoTopRowChange() override { ++TopRowChanges; }
    void DoTopColChange() override { ++TopColChanges; }
    void DoSelectionModeChange() override { ++ModeChanges; }
};
