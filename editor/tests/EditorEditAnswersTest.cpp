// What the editor answers to the edit control's line and offset questions: display rows as
// lines, CR LF counted after a row that ends a line, nothing after a wrapped row.
#include <gtest/gtest.h>

#include <string>

#include "RecordingView.h"
#include "editor/EditorCaret.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorWrapOption.h"

namespace {

const std::string Kanji = "\x88\x9f";

class EditorEditAnswers : public ::testing::Test {
protected:
    TRecordingView view;
    TTestEditor editor{view};

    void Text(const std::string& text) { editor.Lines()->SetTextStr(text); }
};

TEST_F(EditorEditAnswers, LinesAndOffsetsOfTwoLines) {
    Text("ab\r\ncd");
    EXPECT_EQ(editor.LineIndex(1), 4);
    EXPECT_EQ(editor.LineFromChar(3), 0);
    EXPECT_EQ(editor.LineFromChar(4), 1);
    EXPECT_EQ(editor.LineLength(4), 2);
    EXPECT_EQ(editor.ListCount(), 2);
    EXPECT_EQ(editor.GetTextLen(), 6);
    EXPECT_EQ(editor.LineIndex(2), -1);
    EXPECT_EQ(editor.LineLength(99), 2);  // beyond the text: the last row
    editor.SetRowCol(1, 1);
    EXPECT_EQ(editor.LineIndex(-1), 4);
    EXPECT_EQ(editor.LineFromChar(-1), 1);
    EXPECT_EQ(editor.LineLength(-1), 2);
}

TEST_F(EditorEditAnswers, WrappedRowsAreLinesWithoutBreaks) {
    editor.ScreenStrings().WrapOption()->SetWrapByte(20);
    editor.SetWordWrap(true);
    Text(std::string(45, 'x') + "\r\nend");
    EXPECT_EQ(editor.ListCount(), 4);
    EXPECT_EQ(editor.LineIndex(1), 20);
    EXPECT_EQ(editor.LineIndex(3), 47);
    EXPECT_EQ(editor.LineFromChar(20), 1);
    EXPECT_EQ(editor.LineFromChar(45), 2);  // the line's end stays on its last row
    EXPECT_EQ(editor.LineFromChar(47), 3);
}

TEST_F(EditorEditAnswers, LineLengthOfASelectionIsWhatItLeavesUnselected) {
    Text("abcdef\r\nghijkl");
    editor.SetRowCol(0, 2);
    editor.InitSelection();
    editor.SetRowCol(1, 3);
    editor.SetSelection();
    EXPECT_EQ(editor.LineLength(-1), 2 + 3);
    EXPECT_EQ(editor.LineFromChar(-1), 0);
}

TEST_F(EditorEditAnswers, GetLineCopiesAtMostTheSizeWithoutATerminator) {
    Text("abcdef\r\ngh\r\n");
    char buffer[8] = "#######";
    EXPECT_EQ(editor.GetLine(0, buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 7), "abc####");
    EXPECT_EQ(editor.GetLine(1, buffer, 8), 2);
    EXPECT_EQ(editor.GetLine(2, buffer, 8), 0);  // the row after a final break
    EXPECT_EQ(editor.GetLine(0, nullptr, 8), 0);
}

TEST_F(EditorEditAnswers, PointsAndOffsetsTurnIntoEachOther) {
    Text("\tx\r\na" + Kanji + "b\r\n");
    const int left = editor.LeftMargin(), top = editor.TopMargin(), w = editor.ColWidth(), h = editor.RowHeight();
    const int tab = editor.TabSpaceCount();
    EXPECT_EQ(editor.PosFromChar(1), (TEditorPoint{left + tab * w, top}));  // after the tab's padding
    EXPECT_EQ(editor.PosFromChar(5), (TEditorPoint{left + w, top + h}));
    EXPECT_EQ(editor.PosFromChar(7), (TEditorPoint{left + 3 * w, top + h}));
    struct TCase {
        TEditorPoint At;
        int Offset, Row;
    };
    const TCase cases[] = {
        {{left + 1, top + 1}, 0, 0},
        {{left + tab * w + 1, top + 1}, 1, 0},
        {{left + 2 * w + 1, top + h + 1}, 5, 1},   // on the trail byte: the character's start
        {{left + 3 * w + 1, top + h + 1}, 7, 1},
        {{left + 40 * w, top + h + 1}, 8, 1},      // right of the row: its end
        {{left + 1, top + 5 * h}, 10, 2},          // below the text: the row after the break
    };
    for (const TCase& c : cases) {
        int offset = -1, row = -1;
        ASSERT_TRUE(editor.CharFromPos(c.At, offset, row));
        EXPECT_EQ(offset, c.Offset) << c.At.X << "," << c.At.Y;
        EXPECT_EQ(row, c.Row) << c.At.X << "," << c.At.Y;
    }
    int offset = 0, row = 0;
    EXPECT_FALSE(editor.CharFromPos({view.Width, 5}, offset, row));
}

}  // namespace
