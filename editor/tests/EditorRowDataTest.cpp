// What the editor does to the shared document beyond the caret: row marks, undo and redo, and
// the rows a designer's text is wrapped into.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RecordingView.h"
#include "framework/base/Exception.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorWrapOption.h"

namespace {

class EditorRowData : public ::testing::Test {
protected:
    TRecordingView view;
    TTestEditor editor{view};

    void Text(const std::string& text) { editor.Lines()->SetTextStr(text); }
    // The rows carrying a mark.
    std::vector<int> RowsWith(TRowMark mark) const {
        std::vector<int> rows;
        for (int row = 0; row < editor.ListCount(); ++row)
            if (editor.GetListRowMarks(row).Contains(mark)) rows.push_back(row);
        return rows;
    }
};

TEST_F(EditorRowData, BookmarksSitOnOneRowAndOtherMarksOnMany) {
    Text("a\r\nb\r\nc\r\nd\r\ne\r\nf");
    editor.PutRowMark(1, rm3);
    editor.PutRowMark(4, rm3);
    EXPECT_EQ(RowsWith(rm3), std::vector<int>{4});
    editor.PutRowMark(4, rm3);
    EXPECT_EQ(RowsWith(rm3), std::vector<int>{4}) << "put again on its own row, it stays";
    editor.PutRowMark(1, rm12);
    editor.PutRowMark(4, rm12);
    EXPECT_EQ(RowsWith(rm12), (std::vector<int>{1, 4}));
    editor.DeleteRowMark(1, rm12);
    editor.DeleteRowMark(99, rm12);
    EXPECT_EQ(RowsWith(rm12), std::vector<int>{4});
    editor.PutRowMark(-1, rm3);
    EXPECT_TRUE(RowsWith(rm3).empty()) << "a bookmark put nowhere leaves its row";
    EXPECT_EQ(editor.GetListRowMarks(-1), TRowMarks());
    EXPECT_EQ(editor.GetListRowMarks(6), TRowMarks());
    EXPECT_THROW(editor.GetListBracket(6), Exception);

    // Each change of a row's marks repaints that row's cell of the image bar at once.
    view.Reset();
    editor.SetListRowMarks(2, TRowMarks{rm5});
    const TEditorRect cell{0, editor.TopMargin() + 2 * editor.RowHeight(), editor.ImagebarWidth(),
                           editor.TopMargin() + 3 * editor.RowHeight()};
    EXPECT_EQ(view.Invalidated, std::vector<TEditorRect>{cell});
    view.Reset();
    editor.SetListRowMarks(2, TRowMarks{rm5});
    EXPECT_TRUE(view.Invalidated.empty()) << "unchanged marks repaint nothing";
}

TEST_F(EditorRowData, GotoRowMarkScrollsAnUnseenRowToTheMiddle) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "row " + std::to_string(i) + "\r\n";
    Text(text);
    editor.PutRowMark(150, rm1);
    editor.PutRowMark(3, rm2);
    editor.GotoRowMark(rm1);
    EXPECT_EQ(editor.Row(), 150);
    EXPECT_EQ(editor.TopRow(), 150 - editor.VisibleRowCount() / 2);
    const int top = editor.TopRow();
    editor.PutRowMark(top + 1, rm4);
    editor.GotoRowMark(rm4);
    EXPECT_EQ(editor.Row(), top + 1);
    EXPECT_EQ(editor.TopRow(), top) << "a row in view only moves the caret";
    editor.GotoRowMark(rm9);
    EXPECT_EQ(editor.Row(), top + 1) << "a mark no row carries changes nothing";
}

TEST_F(EditorRowData, UndoAndRedoDropTheSelectionFirst) {
    Text("abc\r\ndef");
    EXPECT_FALSE(editor.CanUndo());
    editor.ScreenStrings().UpdateList(0, 1, "xyz\r\n");
    EXPECT_TRUE(editor.CanUndo());
    EXPECT_FALSE(editor.CanRedo());
    editor.SetRowCol(1, 0);
    editor.InitSelection();
    editor.SetRowCol(1, 2);
    editor.SetSelection();
    ASSERT_TRUE(editor.Selected());
    editor.Undo();
    EXPECT_EQ(editor.SelectionState(), sstNone);
    EXPECT_EQ(editor.Lines()->GetTextStr(), "abc\r\ndef");
    EXPECT_TRUE(editor.CanRedo());
    editor.Redo();
    EXPECT_EQ(editor.Lines()->GetTextStr(), "xyz\r\ndef");
}

// A page filled line by line at its end (a grep's result page) keeps the added lines' texts in
// its text store, not in a heap block per row; undo takes them away again.
TEST_F(EditorRowData, LinesAddedAtTheEndLieInTheTextStore) {
    editor.Lines()->SetTextStr("first\r\n");
    const std::size_t stored = editor.ScreenStrings().StoredTextSize();
    editor.Lines()->Add("second line\r\nthird line");
    EXPECT_EQ(editor.Lines()->GetTextStr(), "first\r\nsecond line\r\nthird line\r\n");
    EXPECT_GE(editor.ScreenStrings().StoredTextSize(), stored + std::string("second linethird line").size());
    editor.Undo();
    EXPECT_EQ(editor.Lines()->GetTextStr(), "first\r\n");
}

// Lines added after the last line are cut into the rows a whole text of the same lines gives,
// wrapped or not, whatever their breaks.
TEST(EditorAddedLines, AreTheRowsOfTheWholeText) {
    struct Case {
        const char* Before;
        const char* Added;
    } cases[] = {
        {"first\r\n", "second\r\nthird"},
        {"", "only"},
        {"first\r\n", "a\rb\nc\r\n\r\nd"},
        {"first\r\n", "a line far longer than the wrap width, cut into several rows\r\nand short"},
        {"no break at the end", "next"},
    };
    for (bool wrap : {false, true}) {
        for (const Case& c : cases) {
            TRecordingView addedView, wholeView;
            TTestEditor added(addedView), whole(wholeView);
            for (TTestEditor* editor : {&added, &whole}) {
                editor->ScreenStrings().WrapOption()->SetWrapByte(20);
                editor->SetWordWrap(wrap);
            }
            added.Lines()->SetTextStr(c.Before);
            const std::string before = added.Lines()->GetTextStr();
            added.Lines()->Add(c.Added);
            whole.Lines()->SetTextStr(added.Lines()->GetTextStr());
            const std::string name = std::string(wrap ? "wrapped: " : "") + c.Before + " + " + c.Added;
            ASSERT_EQ(added.ListCount(), whole.ListCount()) << name;
            for (int row = 0; row < whole.ListCount(); ++row) {
                EXPECT_EQ(added.ListString(row), whole.ListString(row)) << name << ", row " << row;
                EXPECT_EQ(added.ListRow(row), whole.ListRow(row)) << name << ", row " << row;
            }
            added.Undo();
            EXPECT_EQ(added.Lines()->GetTextStr(), before) << name;
        }
    }
}

TEST_F(EditorRowData, ADesignedEditorWrapsTheLinesItIsGiven) {
    editor.ScreenStrings().WrapOption()->SetWrapByte(20);
    editor.SetWordWrap(true);
    for (const std::string& line : {std::string(50, 'x'), std::string("mid"), std::string("end")})
        editor.Lines()->Add(line);
    // Whole lines, as a designer stores them; a change of another line leaves them so at run time.
    editor.ScreenStrings().StretchLines();
    editor.Lines()->Insert(2, "new");
    EXPECT_EQ(editor.ListCount(), 4);
    editor.Designed = true;
    editor.ScreenStrings().StretchLines();
    editor.Lines()->Insert(3, "more");
    EXPECT_EQ(editor.ListCount(), 7) << "at design time every change wraps the whole text again";
    EXPECT_EQ(editor.ListRow(0), raWrapped);
}

}  // namespace
