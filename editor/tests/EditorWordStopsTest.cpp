// Where the caret stops when it moves by words, with and without stops at token ends.
#include <gtest/gtest.h>

#include <string>

#include "RecordingView.h"
#include "editor/EditorCaret.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorWrapOption.h"

namespace {

struct TWordStop {
    int row, col, direction;
    bool tokenEndStop;
    int toRow, toCol;
};

class WordStops : public ::testing::TestWithParam<TWordStop> {};

// Row 0 "foo(bar, baz)" ends a line; rows 1-2 are one line wrapped at 20 bytes; row 3 is "\tx".
TEST_P(WordStops, FollowTheFountainsTokens) {
    TRecordingView view;
    TTestEditor editor(view);
    editor.ScreenStrings().WrapOption()->SetWrapByte(20);
    editor.SetWordWrap(true);
    editor.Lines()->SetTextStr("foo(bar, baz)\r\nabcde fghij klmnopq rstuv\r\n\tx");
    ASSERT_EQ(editor.ListString(1), "abcde fghij klmnopq ");
    ASSERT_EQ(editor.ListRow(1), raWrapped);
    const TWordStop& c = GetParam();
    editor.Caret()->TokenEndStop = c.tokenEndStop;
    int row = c.row, col = c.col;
    const bool moved = editor.FindNextWordStart(row, col, c.direction);
    EXPECT_EQ(row, c.toRow);
    EXPECT_EQ(col, c.toCol);
    EXPECT_EQ(moved, row != c.row || col != c.col);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WordStops,
    ::testing::Values(TWordStop{0, 0, +1, false, 0, 4},     // symbols are passed over
                      TWordStop{0, 0, +1, true, 0, 3},      // the end of the word under the caret
                      TWordStop{0, 3, +1, true, 0, 4},      // a symbol is a token of its own
                      TWordStop{0, 9, +1, false, 0, 13},    // no word after "baz": the row's end
                      TWordStop{0, 13, +1, false, 1, 0},    // from the end the next row's first token
                      TWordStop{1, 6, +1, false, 1, 12},
                      TWordStop{1, 12, +1, false, 2, 0},    // a wrapped row goes on in the next row
                      TWordStop{3, 0, +1, false, 3, 8},     // the tab is spaces on the grid
                      TWordStop{0, 7, -1, false, 0, 4},     // back to the start of the word
                      TWordStop{0, 9, -1, true, 0, 8},      // back to the end of the comma
                      TWordStop{0, 4, -1, false, 0, 0},
                      TWordStop{1, 0, -1, false, 0, 13},    // the previous row ends a line: stop there
                      TWordStop{2, 0, -1, false, 1, 12},    // a wrapped row is searched from its end
                      TWordStop{0, 0, -1, false, 0, 0},     // nothing before the text
                      TWordStop{5, 0, +1, false, 5, 0}));   // no such row

}  // namespace
