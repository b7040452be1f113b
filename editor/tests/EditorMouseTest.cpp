// The left button, pointer moves and scroll-bar requests: caret placement, the half-cell threshold,
// Shift extension, margin rows, dragging the selection, hover cursors and scrolling.
#include <gtest/gtest.h>

#include <string>

#include "RecordingView.h"
#include "editor/EditorCaret.h"
#include "editor/EditorScreenStrings.h"

namespace {

// Sends computed points through the editor's mouse and scroll entry points and checks the caret,
// selection and scroll position that result. The fixture loads forty numbered rows; Press, Move
// and Release share the view's button flag, so a move carries the state left by the last press or
// release. Points come from cell positions and the current scroll position, so they go stale once
// the editor scrolls. The subclass replaces the button release with a counter, which shows which
// presses began a text drag.
class TMouseEditor : public TTestEditor {
public:
    using TTestEditor::TTestEditor;
    int ButtonReleases = 0;
    void ReleaseButtonState() override { ++ButtonReleases; }
};

// Each row ends in CR LF, the last one too. The number starts at column 4, which is why selections
// from that column begin with a digit.
std::string NumberedRows(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "row " + std::to_string(i) + " of the text\r\n";
    return text;
}

class EditorMouse : public ::testing::Test {
protected:
    // Declared before the editor, which is built on it and is therefore destroyed first.
    TRecordingView view;
    TMouseEditor editor{view};

    void SetUp() override { editor.Lines()->SetTextStr(NumberedRows(40)); }
    // A point just inside the top left corner of a cell.
    TEditorPoint Cell(int row, int col) const {
        // Row and column are absolute, so the scroll position is subtracted: with top row 10, row
        // 12 lies two row heights below the top margin.
        return {editor.LeftMargin() + (col - editor.TopCol()) * editor.ColWidth() + 1,
                editor.TopMargin() + (row - editor.TopRow()) * editor.RowHeight() + 1};
    }
    TEditorPoint Offset(TEditorPoint p, int dx, int dy) const { return {p.X + dx, p.Y + dy}; }
    void Press(TEditorPoint p, bool shift = false) {
        editor.MousePressed(p, shift);
        // A press that starts a text drag gives the button up, so the flag is set only when the
        // drag state stayed sdNone. Later moves of a text drag then report the button as up.
        view.ButtonDown = editor.SelDragState() == sdNone;
    }
    void Move(TEditorPoint p) { editor.MouseMoved(p, view.ButtonDown); }
    void Release() {
        view.ButtonDown = false;
        editor.MouseReleased();
    }
};

TEST_F(EditorMouse, APressPlacesTheCaretAndTheSelectionStartsAtHalfACell) {
    Press(Cell(2, 4));
    EXPECT_EQ(editor.Row(), 2);
    EXPECT_EQ(editor.Col(), 4);
    EXPECT_EQ(editor.SelectionState(), sstInit);
    const int half = editor.ColWidth() / 2;
    // The threshold is measured from the press point in either direction: with cells 8 wide, 3
    // pixels across select nothing, while 4 pixels down already do.
    Move(Offset(Cell(2, 4), half - 1, 0));
    EXPECT_FALSE(editor.Selected());
    Move(Offset(Cell(2, 4), 0, half));
    EXPECT_TRUE(editor.Selected());
    Move(Cell(3, 5));
    Release();
    EXPECT_EQ(editor.GetSelText(), "2 of the text\r\nrow 3");
}

TEST_F(EditorMouse, ShiftExtendsFromTheCaretOrTheSelection) {
    editor.SetRowCol(1, 4);
    Press(Cell(1, 8), true);
    Release();
    EXPECT_EQ(editor.GetSelText(), "1 of");
    // The second Shift press keeps the anchor at row 1, column 4, and moves only the far end, so
    // the text still starts at "1 of".
    Press(Cell(2, 1), true);
    Release();
    EXPECT_EQ(editor.GetSelText(), "1 of the text\r\nr");
}

TEST_F(EditorMouse, MarginPressesSelectRowsDownAndUp) {
    const TEditorPoint margin{editor.LeftMargin() - 4, Cell(3, 0).Y};
    Press(margin);
    EXPECT_EQ(editor.GetSelText(), "row 3 of the text\r\n");
    Move({margin.X, Cell(4, 0).Y});
    EXPECT_EQ(editor.GetSelText(), "row 3 of the text\r\nrow 4 of the text\r\n");
    // Row 3, where the press fell, stays selected when the pointer passes above it; row 4 drops
    // out and row 2 comes in.
    Move({margin.X, Cell(2, 0).Y});
    EXPECT_EQ(editor.GetSelText(), "row 2 of the text\r\nrow 3 of the text\r\n");
    Release();
    editor.Caret()->RowSelect = false;
    Press(margin);
    EXPECT_FALSE(editor.Selected());
    EXPECT_EQ(editor.Row(), 3);
}

TEST_F(EditorMouse, DraggingAboveTheTextSelectsUpwardsAndScrolls) {
    editor.SetTopRow(10);
    Press(Cell(12, 2));
    // One pixel above the text counts as the row before the top row, here 9.
    Move({Cell(12, 2).X, editor.TopMargin() - 1});
    EXPECT_EQ(editor.Row(), 9);
    EXPECT_LE(editor.TopRow(), 9);
    EXPECT_TRUE(editor.Selected());
    // The press was on row 12, but the start is the upper end of the selection, whichever way it
    // was dragged.
    EXPECT_EQ(editor.SelStr().StartRow, 9);
    // below the view the caret row leaves it and the view follows
    const int top = editor.TopRow();
    Move({Cell(12, 2).X, view.Height + 20});
    EXPECT_GT(editor.TopRow(), top);
    Release();
}

TEST_F(EditorMouse, APressInADraggableSelectionDragsIt) {
    editor.SetRowCol(1, 0);
    editor.InitSelection();
    editor.SetRowCol(1, 5);
    editor.SetSelection();
    // a release without moving cancels: the selection goes, the caret stays at the cell
    Press(Cell(1, 2));
    EXPECT_EQ(editor.ButtonReleases, 1);
    EXPECT_EQ(editor.SelDragState(), sdInit);
    Release();
    EXPECT_EQ(editor.SelDragState(), sdNone);
    EXPECT_FALSE(editor.Selected());
    EXPECT_EQ(editor.Col(), 2);
    // moving half a cell starts the drag; the drop moves the text
    editor.SetRowCol(1, 0);
    editor.InitSelection();
    editor.SetRowCol(1, 5);
    editor.SetSelection();
    Press(Cell(1, 2));
    Move(Offset(Cell(1, 2), editor.ColWidth() / 2 - 1, 0));
    EXPECT_EQ(editor.SelDragState(), sdInit);
    Move(Offset(Cell(1, 2), editor.ColWidth() / 2, 0));
    EXPECT_EQ(editor.SelDragState(), sdDragging);
    EXPECT_EQ(view.Last("current cursor"), "current cursor " + std::to_string(editor.Caret()->Cursors()->DragSelCursor));
    Move(Cell(3, 4));
    // MouseReleased takes no point, so the drop position has to be in the view before the release.
    view.Mouse = Cell(3, 4);
    Release();
    EXPECT_EQ(editor.Lines()->Strings(1), " of the text");
    // "row 1" leaves row 1 and lands at column 4 of row 3, between "row " and "3 of the text".
    EXPECT_EQ(editor.Lines()->Strings(3), "row row 13 of the text");
    // manual drag mode: the press only puts the caret in the selection
    editor.Caret()->SelDragMode = dmManual;
    editor.SetRowCol(0, 0);
    editor.InitSelection();
    editor.SetRowCol(0, 5);
    editor.SetSelection();
    Press(Cell(0, 2));
    EXPECT_EQ(editor.SelDragState(), sdNone);
    // Still 2, one for each of the two earlier presses: in manual mode the press gives up no
    // button.
    EXPECT_EQ(editor.ButtonReleases, 2);
    EXPECT_TRUE(editor.Selected());
}

TEST_F(EditorMouse, HoverCursors) {
    const TEditorCursors& cursors = *editor.Caret()->Cursors();
    editor.SetRowCol(1, 0);
    editor.InitSelection();
    editor.SetRowCol(1, 5);
    editor.SetSelection();
    struct TCase {
        TEditorPoint At;
        TEditorMouseCursorState State;
        TCursor Cursor;
    };
    const TCase cases[] = {
        {{editor.LeftMargin() - 3, Cell(1, 0).Y}, mcLeftMargin, cursors.LeftMarginCursor},
        {Cell(1, 2), mcInSel, cursors.InSelCursor},
        {Cell(2, 2), mcClient, cursors.DefaultCursor},
    };
    for (const TCase& c : cases) {
        Move(c.At);
        EXPECT_EQ(editor.CursorState(), c.State);
        EXPECT_EQ(view.Last("cursor"), "cursor " + std::to_string(c.Cursor));
    }
    editor.SetReadOnly(true);  // no drag: the selection shows the text cursor
    Move(Cell(1, 2));
    EXPECT_EQ(editor.CursorState(), mcClient);
}

TEST_F(EditorMouse, ScrollBarRequests) {
    editor.Lines()->SetTextStr(NumberedRows(70000));
    const int page = editor.VisibleRowCount();
    struct TCase {
        TEditorScrollCode Code;
        int Track, Top;
    };
    // The cases run in order, each from the top row the one before left. The second LineUp starts
    // at 0 and must stay there.
    const TCase cases[] = {
        {TEditorScrollCode::LineDown, 0, 1},
        {TEditorScrollCode::PageDown, 0, 1 + page},
        {TEditorScrollCode::PageUp, 0, 1},
        {TEditorScrollCode::LineUp, 0, 0},
        {TEditorScrollCode::LineUp, 0, 0},
        {TEditorScrollCode::ThumbTrack, 68000, 68000},  // past 16 bits, read from the bar
        {TEditorScrollCode::Top, 0, 0},
        {TEditorScrollCode::Bottom, 0, editor.ListCount()},  // the top row stops at the row count
        {TEditorScrollCode::EndScroll, 5, editor.ListCount()},
    };
    for (const TCase& c : cases) {
        view.TrackPos = c.Track;
        // The position is cut to 16 bits as in a scroll message: 68000 arrives as 2464, so
        // reaching row 68000 proves that the view's track position was used.
        editor.ScrollRequest(TEditorScrollBar::sbVertical, static_cast<int>(c.Code), c.Track & 0xFFFF);
        EXPECT_EQ(editor.TopRow(), c.Top) << static_cast<int>(c.Code);
    }
    // The track position is still 5 from the last case, so column 7 can only come from the
    // argument.
    editor.ScrollRequest(TEditorScrollBar::sbHorizontal, static_cast<int>(TEditorScrollCode::ThumbPosition), 7);
    EXPECT_EQ(editor.TopCol(), 7);
    // with LockScroll the caret keeps its place on the screen
    editor.ScrollRequest(TEditorScrollBar::sbVertical, static_cast<int>(TEditorScrollCode::Top), 0);
    editor.SetRowCol(3, 0);
    editor.Caret()->LockScroll = true;
    editor.ScrollRequest(TEditorScrollBar::sbVertical, static_cast<int>(TEditorScrollCode::PageDown), 0);
    EXPECT_EQ(editor.TopRow(), page);
    // Top row and caret both move down by one page, which leaves the caret on the fourth row of
    // the view.
    EXPECT_EQ(editor.Row(), 3 + page);
}

}  // namespace
