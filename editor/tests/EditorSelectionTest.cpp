// The editor's selection: line and box shapes, whole rows from the margin, deleting it, the
// repainting of what changed, and two editors sharing one document.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecordingView.h"
#include "editor/EditorCaret.h"
#include "editor/EditorScreenStrings.h"

namespace {

// Two bytes that form one character two cells wide, so a box edge can fall between its halves.
const std::string Kanji = "\x88\x9f";

class EditorSelection : public ::testing::Test {
protected:
    // Declared before the editor that refers to it, so the view is built first and destroyed last.
    TRecordingView view;
    TTestEditor editor{view};

    void Text(const std::string& text) { editor.Lines()->SetTextStr(text); }
    // Anchors at one cell and extends the selection to another, as the input handlers do.
    void Select(int row, int col, int toRow, int toCol) {
        // The order matters: InitSelection anchors at the caret, so the caret has to be on the
        // first cell before it, and SetSelection extends to wherever the caret has moved since.
        editor.SetRowCol(row, col);
        editor.InitSelection();
        editor.SetRowCol(toRow, toCol);
        editor.SetSelection();
    }
};

TEST_F(EditorSelection, ExtendingByOneCellAndBack) {
    Text("abcdef");
    Select(0, 3, 0, 4);
    // SelStr ends on the last selected column, SelDraw one past it: selecting only "d" gives 3 to
    // 3 in one and 3 to 4 in the other. An empty selection therefore has a SelStr end one before
    // its start, 3 to 2, as checked below.
    EXPECT_EQ(editor.SelStr(), (TSelStrRange{0, 0, 3, 3}));
    EXPECT_EQ(editor.SelDraw(), (TSelDrawRect{0, 0, 3, 4}));
    EXPECT_EQ(editor.GetSelText(), "d");
    editor.SetCol(3);
    editor.SetSelection();
    EXPECT_EQ(editor.SelStr(), (TSelStrRange{0, 0, 3, 2}));
    EXPECT_EQ(editor.GetSelText(), "");
    EXPECT_EQ(editor.GetSelLength(), 0);
}

TEST_F(EditorSelection, PastTheEndOfAShortRow) {
    Text("abcdef\r\nab");
    Select(0, 4, 1, 6);
    EXPECT_EQ(editor.SelDraw(), (TSelDrawRect{0, 1, 4, 2}));  // a line stops at the row's end
    EXPECT_EQ(editor.GetSelText(), "ef\r\nab");
    // Changing the mode reshapes the live selection from the same anchor and caret, with no new
    // Select call. The short row then adds no characters but still adds its line break, which is
    // why the length is 2 + 2 + 0 + 2.
    editor.SetSelectionMode(smBox);
    EXPECT_EQ(editor.SelDraw(), (TSelDrawRect{0, 1, 4, 6}));  // a box keeps its columns
    EXPECT_EQ(editor.GetSelText(), "ef\r\n\r\n");
    EXPECT_EQ(editor.GetSelLength(), 2 + 2 + 0 + 2);
    EXPECT_EQ(editor.ModeChanges, 1);
}

TEST_F(EditorSelection, BoxEdgesCutCharactersAndTabs) {
    editor.Caret()->InTab = true;
    editor.SetSelectionMode(smBox);
    Text("a" + Kanji + "b\r\n\tx");
    struct TCase {
        int AnchorRow, AnchorCol, Row, Col;
        std::string Text;
    };
    // A character or tab cut by the left edge is out, one cut by the right edge is in.
    for (const TCase& c : {TCase{1, 2, 0, 9, "b\r\nx\r\n"}, TCase{0, 0, 1, 2, "a" + Kanji + "\r\n\t\r\n"}}) {
        // In row 0 the character fills cells 1 and 2, and in row 1 the tab runs up to "x" in cell
        // 8. Columns 2 to 9 cut both on the left, columns 0 to 2 cut both on the right.
        Select(c.AnchorRow, c.AnchorCol, c.Row, c.Col);
        EXPECT_EQ(editor.GetSelText(), c.Text);
    }
    TEditorStringList rest;
    // The list receives what would remain of the selected rows without the box. Columns 0 to 2 are
    // still selected from the last case, and the cut character and tab count as selected, so "b"
    // and "x" are left.
    editor.SelDeletedList(rest);
    ASSERT_EQ(rest.Count(), 2);
    EXPECT_EQ(rest[0], "b");
    EXPECT_EQ(rest.GetData(0), 1);
    EXPECT_EQ(rest[1], "x");
    EXPECT_EQ(rest.GetRows(1), raEof);
    EXPECT_TRUE(editor.IsSelectedArea(0, 0));
    EXPECT_FALSE(editor.IsSelectedArea(0, 3));
}

TEST_F(EditorSelection, RowsFromTheMargin) {
    Text("abc\r\ndef\r\nghi");
    editor.StartRowSelection(2);  // the last row has no break to take
    EXPECT_EQ(editor.GetSelText(), "ghi");
    editor.StartRowSelection(0);
    EXPECT_EQ(editor.GetSelText(), "abc\r\n");
    EXPECT_EQ(std::pair(editor.Row(), editor.Col()), std::pair(0, 0));
    // Row 1 is the anchor for the loop: moving to row 0 selects rows 0 and 1, moving back leaves
    // row 1 alone, and moving to row 2 selects rows 1 and 2, without a break after the last row.
    editor.StartRowSelection(1);
    const char* expected[] = {"abc\r\ndef\r\n", "def\r\n", "def\r\nghi"};
    int step = 0;
    for (int row : {0, 1, 2}) {  // upward past the anchor keeps the anchor row, then down again
        editor.UpdateRowSelection(row);
        EXPECT_EQ(editor.GetSelText(), expected[step++]) << row;
    }
    editor.EndRowSelection();
    // Once the row selection has ended, an update has no effect, so the text from the last loop
    // step stays.
    editor.UpdateRowSelection(0);
    EXPECT_EQ(editor.GetSelText(), "def\r\nghi");
}

TEST_F(EditorSelection, DeletingIsOneUndoStep) {
    Text("abc\r\ndef\r\nghi\r\njkl");
    // The selection runs from after "a" to before "i", so the first and third rows join into "ai".
    // The caret goes to the start of the removed text, and a single Undo brings back all three
    // rows.
    Select(0, 1, 2, 2);
    editor.DeleteSelection();
    EXPECT_EQ(editor.Lines()->GetTextStr(), "ai\r\njkl");
    EXPECT_EQ(std::pair(editor.Row(), editor.Col()), std::pair(0, 1));
    EXPECT_EQ(editor.SelectionState(), sstNone);
    editor.ScreenStrings().Undo();
    EXPECT_EQ(editor.Lines()->GetTextStr(), "abc\r\ndef\r\nghi\r\njkl");

    editor.SetSelectionMode(smBox);
    Select(0, 1, 2, 2);
    // The same corners as a box remove just column 1 from each of rows 0 to 2. No rows join, and
    // "jkl" is outside.
    editor.DeleteSelection();
    EXPECT_EQ(editor.Lines()->GetTextStr(), "ac\r\ndf\r\ngi\r\njkl");
}

TEST_F(EditorSelection, RepaintsOnlyTheCellsThatChanged) {
    std::string text;
    for (int i = 0; i < 10; ++i) text += "abcdef\r\n";
    Text(text);
    // The pixel numbers below follow from a text area that begins at x 31 and y 2, cells 8 wide
    // and 16 high, and a view 400 wide.
    Select(1, 0, 2, 0);
    // Clears the record of earlier repaints, so that the comparison sees only what the next
    // extension invalidates.
    view.Reset();
    editor.SetRowCol(3, 0);
    editor.SetSelection();
    // Row 2 joined the selection whole; rows 1 and 3 look as before.
    EXPECT_EQ(view.Invalidated, (std::vector<TEditorRect>{{31, 2 + 2 * 16, 400, 2 + 3 * 16}}));
    view.Reset();
    // Only cells 0 and 1 of row 3 are new, so the rectangle is 2 * 8 wide and does not reach the
    // right edge as a whole row does.
    editor.SetCol(2);
    editor.SetSelection();
    EXPECT_EQ(view.Invalidated, (std::vector<TEditorRect>{{31, 2 + 3 * 16, 31 + 2 * 8, 2 + 4 * 16}}));

    editor.SetSelectionMode(smBox);
    view.Reset();
    editor.SetCol(4);
    // The box grows from column 2 to column 4 on rows 1 to 3. That gives one rectangle for each of
    // the three rows, and each covers just the two added columns.
    editor.SetSelection();
    for (const TEditorRect& r : view.Invalidated) EXPECT_EQ(std::pair(r.Left, r.Right), std::pair(31 + 2 * 8, 31 + 4 * 8));
    EXPECT_EQ(view.Invalidated.size(), 3u);

    const int changes = editor.SelectionChanges;
    view.Reset();
    // Dropping the selection is less exact than extending it: one band over the full width, margin
    // included, from the top row through row 3. It also counts as one selection change.
    editor.CleanSelection();
    EXPECT_EQ(editor.SelectionChanges, changes + 1);
    EXPECT_EQ(view.Invalidated, (std::vector<TEditorRect>{{0, 2, 400, 2 + 3 * 16 + 16}}));
}

TEST_F(EditorSelection, StateRules) {
    Text("abcdef");
    Select(0, 0, 0, 3);
    EXPECT_TRUE(editor.CanSelDrag());
    editor.SetSelDragState(sdDragging);
    editor.SetReadOnly(true);  // refused while the selection is dragged
    EXPECT_FALSE(editor.ReadOnly());
    // The mode is locked during a drag as well, so it stays smLine. Both setters work again once
    // the drag state is back to sdNone.
    editor.SetSelectionMode(smBox);
    EXPECT_EQ(editor.SelectionMode(), smLine);
    editor.SetSelDragState(sdNone);
    // A read-only editor keeps its selection but no longer lets it be dragged.
    editor.SetReadOnly(true);
    EXPECT_FALSE(editor.CanSelDrag());
    EXPECT_EQ(view.Last("cursor"), "cursor " + std::to_string(crIBeam));
    editor.SetHitStyle(hsDraw);  // drops the selection
    EXPECT_EQ(editor.SelectionState(), sstNone);
    // SetSelLength in box mode works in line mode.
    editor.SetSelectionMode(smBox);
    editor.SetSelStart(1);
    editor.SetSelLength(3);
    EXPECT_EQ(editor.SelectionMode(), smLine);
    EXPECT_EQ(editor.GetSelText(), "bcd");
    // Length 0 removes the selection altogether and leaves the caret at the selection's start,
    // offset 1.
    editor.SetSelLength(0);
    EXPECT_EQ(editor.SelectionState(), sstNone);
    EXPECT_EQ(editor.GetSelStart(), 1);
}

TEST(EditorSharing, TwoEditorsShareOneDocumentAndEachOutlivesTheOther) {
    // Runs both orders of destruction: the editor that brought the document goes first, then the
    // one that joined it.
    for (bool freeFirst : {true, false}) {
        // The views stand before the editors so that they outlive whichever editor is still alive
        // at the end of the pass.
        TRecordingView viewA, viewB;
        auto a = std::make_unique<TTestEditor>(viewA);
        auto b = std::make_unique<TTestEditor>(viewB);
        a->Lines()->SetTextStr("one\r\ntwo\r\nthree");
        b->SetRowCol(0, 0);
        // From here b works on a's document, so a row added through b shows up in a, and so does
        // the undo step it made.
        b->ExchangeList(a.get());
        EXPECT_EQ(&a->ScreenStrings(), &b->ScreenStrings());
        b->Lines()->Add("four");
        EXPECT_EQ(a->Lines()->GetTextStr(), "one\r\ntwo\r\nthree\r\nfour");
        EXPECT_TRUE(a->ScreenStrings().UndoObj()->CanUndo());
        // "one" and its line break take 5 bytes, so offset 5 is the start of "two".
        a->SetSelStart(5);
        a->SetSelLength(3);
        EXPECT_EQ(a->GetSelText(), "two");
        // References to the owning pointers, so the reset below really destroys one of the two
        // editors.
        std::unique_ptr<TTestEditor>& gone = freeFirst ? a : b;
        std::unique_ptr<TTestEditor>& kept = freeFirst ? b : a;
        gone.reset();
        EXPECT_EQ(kept->ScreenStrings().ClientCount(), 1);
        kept->Lines()->Add("five");
        // Takes back only "five". "four" was added before the other editor went and stays, so the
        // document and its undo history both survived.
        kept->ScreenStrings().Undo();
        EXPECT_EQ(kept->Lines()->GetTextStr(), "one\r\ntwo\r\nthree\r\nfour");
    }
}

}  // namespace
