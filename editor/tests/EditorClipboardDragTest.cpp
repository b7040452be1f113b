// Copying and cutting through the clipboard, selecting everything, and dropping a dragged
// selection: the four drop places, padding past a row's end, refusals, one undo step.
#include <gtest/gtest.h>

#include <string>

#include "RecordingClipboard.h"
#include "RecordingView.h"
#include "editor/EditorCaret.h"
#include "editor/EditorScreenStrings.h"

namespace {

// Three rows of ten distinct characters and a short one, so a result shows which cells moved, and
// the last row can be used for drops past its end.
const std::string Rows = "0123456789\r\nabcdefghij\r\nABCDEFGHIJ\r\nxy";

class EditorClipboardDrag : public ::testing::Test {
protected:
    TRecordingView view;
    TTestEditor editor{view};
    TRecordingClipboard clipboard;

    void Text(const std::string& text) { editor.Lines()->SetTextStr(text); }
    std::string Text() const { return editor.Lines()->GetTextStr(); }
    // The order matters: InitSelection fixes one end at the caret, the second SetRowCol moves the
    // other end, and SetSelection makes the selection from the two.
    void Select(int row, int col, int toRow, int toCol) {
        editor.SetRowCol(row, col);
        editor.InitSelection();
        editor.SetRowCol(toRow, toCol);
        editor.SetSelection();
    }
};

TEST_F(EditorClipboardDrag, CopyPutsLinesAsTextAndBoxesWithTheirMarker) {
    Text(Rows);
    editor.CopyToClipboard();
    EXPECT_TRUE(clipboard.Calls.empty());  // nothing selected
    Select(0, 8, 1, 2);
    editor.CopyToClipboard();
    EXPECT_EQ(clipboard.Calls.back(), "text 89\r\nab");
    editor.SetSelectionMode(smBox);
    Select(0, 2, 1, 4);
    editor.CopyToClipboard();
    EXPECT_EQ(clipboard.Calls.back(), "box 23\r\ncd\r\n");  // the last row's break too
    Select(2, 1, 2, 3);
    editor.CopyToClipboard();
    EXPECT_EQ(clipboard.Calls.back(), "box BC\r\n");  // also a box of one row
    EXPECT_EQ(Text(), Rows);
}

TEST_F(EditorClipboardDrag, CutCopiesAndDeletesAsOneUndoStep) {
    Text(Rows);
    Select(0, 8, 1, 2);
    editor.CutToClipboard();
    EXPECT_EQ(clipboard.Content, "89\r\nab");
    EXPECT_EQ(Text(), "01234567cdefghij\r\nABCDEFGHIJ\r\nxy");
    editor.Undo();
    EXPECT_EQ(Text(), Rows);
}

TEST_F(EditorClipboardDrag, PasteTakesTextAsTextAndABoxAsABox) {
    Text("0123\r\nabcd\r\nABCD");
    editor.PasteFromClipboard();  // an empty clipboard: nothing
    EXPECT_EQ(Text(), "0123\r\nabcd\r\nABCD");
    clipboard.SetBoxText("xy\r\nzw\r\n");
    // A box goes in at the same column of successive rows: at column 2, xy enters row 0 and zw row
    // 1.
    editor.SetRowCol(0, 2);
    editor.PasteFromClipboard();
    EXPECT_EQ(Text(), "01xy23\r\nabzwcd\r\nABCD");
    clipboard.SetText("xy\r\nzw");
    editor.SetSelectionMode(smBox);  // text without the marker stays text, even in box mode
    editor.SetRowCol(2, 1);
    editor.PasteFromClipboard();
    EXPECT_EQ(Text(), "01xy23\r\nabzwcd\r\nAxy\r\nzwBCD");
    editor.SetReadOnly(true);
    editor.PasteFromClipboard();
    EXPECT_EQ(Text(), "01xy23\r\nabzwcd\r\nAxy\r\nzwBCD");
}

TEST_F(EditorClipboardDrag, SelectAllTakesTheWholeText) {
    // A text without a final break, one with it, and one of breaks alone: the breaks belong to the
    // selection too.
    for (const std::string& text : {Rows, Rows + "\r\n", std::string("\r\n\r\n")}) {
        Text(text);
        editor.SelectAll();
        EXPECT_EQ(editor.GetSelText(), text);
        EXPECT_EQ(editor.GetSelStart(), 0);
    }
}

TEST_F(EditorClipboardDrag, MovesToTheFourDropPlaces) {
    // Row and Col name the drop cell in the rows as they stand before the move. CaretRow and
    // CaretCol are the place expected after it, behind the dropped text.
    struct TCase {
        int SelRow, SelCol, SelToRow, SelToCol, Row, Col;
        std::string Text;
        int CaretRow, CaretCol;
    };
    // Taking the selection out can shift the drop cell. On the same row, column 8 less the three
    // characters cde is 5, and the caret ends at 5 + 3 = 8. A selection over one line break turns
    // drop row 3 into 2, and the break it brings along puts the caret on row 3 again.
    const TCase cases[] = {
        // above the selection
        {1, 2, 1, 5, 0, 3, "012cde3456789\r\nabfghij\r\nABCDEFGHIJ\r\nxy", 0, 6},
        // on its first row, left of it
        {1, 2, 1, 5, 1, 0, "0123456789\r\ncdeabfghij\r\nABCDEFGHIJ\r\nxy", 1, 3},
        // below it
        {1, 2, 1, 5, 2, 1, "0123456789\r\nabfghij\r\nAcdeBCDEFGHIJ\r\nxy", 2, 4},
        // on its last row, right of it
        {1, 2, 1, 5, 1, 8, "0123456789\r\nabfghcdeij\r\nABCDEFGHIJ\r\nxy", 1, 8},
        // past the end of a shorter row: padded with spaces up to the cell
        {1, 2, 1, 5, 3, 5, "0123456789\r\nabfghij\r\nABCDEFGHIJ\r\nxy   cde", 3, 8},
        // a selection over a line break, dropped below and above
        {0, 8, 1, 2, 3, 2, "01234567cdefghij\r\nABCDEFGHIJ\r\nxy89\r\nab", 3, 2},
        {1, 8, 2, 2, 0, 1, "0ij\r\nAB123456789\r\nabcdefghCDEFGHIJ\r\nxy", 1, 2},
    };
    for (const TCase& c : cases) {
        Text(Rows);
        Select(c.SelRow, c.SelCol, c.SelToRow, c.SelToCol);
        editor.MoveSelection(c.Row, c.Col);
        EXPECT_EQ(Text(), c.Text) << c.Row << "," << c.Col;
        EXPECT_EQ(editor.Row(), c.CaretRow) << c.Row << "," << c.Col;
        EXPECT_EQ(editor.Col(), c.CaretCol) << c.Row << "," << c.Col;
        EXPECT_FALSE(editor.Selected());
        editor.Undo();
        EXPECT_EQ(Text(), Rows) << "one undo step";
    }
}

TEST_F(EditorClipboardDrag, CopiesLeaveTheSelectedTextWhereItWas) {
    Text(Rows);
    Select(1, 2, 1, 5);
    editor.CopySelection(0, 3);
    EXPECT_EQ(Text(), "012cde3456789\r\nabcdefghij\r\nABCDEFGHIJ\r\nxy");
    EXPECT_EQ(editor.Row(), 0);
    EXPECT_EQ(editor.Col(), 6);
    // The caret now stands behind the copy, so cde is selected anew. Column 4 is two cells past
    // xy, hence the two spaces below.
    Select(1, 2, 1, 5);
    editor.CopySelection(3, 4);
    EXPECT_EQ(editor.Lines()->Strings(3), "xy  cde");
    editor.Undo();
    EXPECT_EQ(editor.Lines()->Strings(3), "xy");
}

TEST_F(EditorClipboardDrag, RefusedDropsOnlyDropTheSelection) {
    // Text and selection are made before prepare runs, since it may make the editor read-only. The
    // two options are put back at the end for the next call; the selection mode is not, so the box
    // case comes last.
    const auto refused = [&](auto&& prepare, int row, int col, bool copy) {
        Text(Rows);
        Select(1, 2, 1, 5);
        prepare();
        if (copy) editor.CopySelection(row, col);
        else editor.MoveSelection(row, col);
        EXPECT_EQ(Text(), Rows);
        EXPECT_FALSE(editor.Selected());
        editor.SetReadOnly(false);
        editor.Caret()->SelMove = true;
    };
    refused([] {}, 1, 3, false);  // inside the selection
    refused([] {}, 1, 4, true);
    refused([&] { editor.SetReadOnly(true); }, 0, 0, false);
    refused([&] { editor.Caret()->SelMove = false; }, 0, 0, true);
    editor.SetSelectionMode(smBox);
    refused([] {}, 0, 0, false);
}

TEST_F(EditorClipboardDrag, EndingADragCopiesWithCtrlMovesWithoutAndRefusesOutside) {
    // The drop goes to the caret's cell, row 0 and column 3, and not to the cell under the mouse;
    // the mouse position tells whether the drag ended inside the window. Ctrl is set before
    // StartSelDrag because the cursor state depends on it.
    const auto drop = [&](TEditorPoint mouse, bool ctrl) {
        Text(Rows);
        Select(1, 2, 1, 5);
        editor.InitSelDrag();
        view.ControlKey = ctrl;
        editor.StartSelDrag();
        EXPECT_EQ(editor.CursorState(), ctrl ? mcDraggingCopy : mcDragging);
        editor.SetRowCol(0, 3);
        view.Mouse = mouse;
        editor.EndSelDrag();
        EXPECT_EQ(editor.SelDragState(), sdNone);
        return editor.Lines()->Strings(1);
    };
    EXPECT_EQ(drop({50, 50}, true), "abcdefghij");
    EXPECT_EQ(editor.Lines()->Strings(0), "012cde3456789");
    EXPECT_EQ(drop({50, 50}, false), "abfghij");
    // An x of -5 is left of the window, so the drag ends without a move and the selection is
    // dropped.
    EXPECT_EQ(drop({-5, 50}, false), "abcdefghij");
    EXPECT_EQ(editor.Lines()->Strings(0), "0123456789");
    EXPECT_FALSE(editor.Selected());
}

TEST_F(EditorClipboardDrag, CancellingADragDropsTheSelection) {
    Text(Rows);
    Select(1, 2, 1, 5);
    editor.InitSelDrag();
    editor.StartSelDrag();
    view.EscapeKey = true;
    // Earlier calls are cleared so that the last cursor call must come from the cancelling.
    view.Reset();
    editor.CancelSelDrag();
    EXPECT_EQ(editor.SelDragState(), sdNone);
    EXPECT_FALSE(editor.Selected());
    EXPECT_EQ(view.Last("current cursor"), "current cursor " + std::to_string(editor.Caret()->Cursors()->DefaultCursor));
    EXPECT_EQ(Text(), Rows);
}

}  // namespace
