// The editor's grid geometry, scrolling and caret rules, run against a recording window.
#include <gtest/gtest.h>

#include <string>

#include "RecordingView.h"
#include "editor/EditorBars.h"
#include "editor/EditorCaret.h"
#include "editor/EditorMargin.h"
#include "editor/EditorMarks.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorWrapOption.h"

namespace {

// The editor reports its window calls to the view as text, so a test can check the editor's state
// and the last call of a kind. The view is declared first because the editor is built from it.
class EditorCaret : public ::testing::Test {
protected:
    TRecordingView view;
    TTestEditor editor{view};

    void Text(const std::string& text) { editor.Lines()->SetTextStr(text); }
    std::pair<int, int> Caret() const { return {editor.Row(), editor.Col()}; }
};

TEST_F(EditorCaret, GridAndMarginMetrics) {
    // 8 x 16 font on 400 x 200 pixels; the image bar (12 pixels) is shown by default.
    EXPECT_EQ(editor.ColWidth(), 8);
    EXPECT_EQ(editor.RowHeight(), 16);
    EXPECT_EQ(editor.LeftMargin(), 19 + 12);
    EXPECT_EQ(editor.TopMargin(), 2);
    EXPECT_EQ(editor.VisibleRowCount(), (200 - 2 - 5) / 16);
    EXPECT_EQ(editor.VisibleColCount(), (400 - 31 - 4) / 8);

    editor.Margin()->SetCharacter(2);
    editor.Ruler()->SetVisible(true);
    editor.SetScrollBars(TEditorScrollStyle::ssBoth);
    EXPECT_EQ(editor.ColWidth(), 10);
    EXPECT_EQ(editor.TopMargin(), 2 + 11);
    // The ruler takes 11 pixels at the top and a scroll bar 17 at its edge: 165 / 16 gives 10 rows
    // and 347 / 10 gives 34 columns.
    EXPECT_EQ(editor.VisibleRowCount(), (200 - 13 - 5 - 17) / 16);
    EXPECT_EQ(editor.VisibleColCount(), (400 - 31 - 5 - 17) / 10);
    editor.SetScrollBars(TEditorScrollStyle::ssNone);
    EXPECT_TRUE(view.Called("v hidden") && view.Called("h hidden"));
    EXPECT_EQ(editor.VisibleColCount(), (400 - 31 - 5) / 10);

    // The top margin of 13 alone exceeds this height, so there is no room for a row; the count
    // still stays at 1.
    view.Height = 10;  // shorter than a row
    editor.InitView();
    EXPECT_EQ(editor.VisibleRowCount(), 1);
}

TEST_F(EditorCaret, LineNumberDigitsFollowTheText) {
    editor.Leftbar()->SetVisible(true);
    editor.Leftbar()->SetColumn(1);
    Text("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
    // Nine rows and the numbered empty row after them.
    EXPECT_EQ(editor.LeftbarColumn(), 2);
    // Two digits of 8 pixels make the bar 30 pixels wide, which the next line finds again in the
    // left margin.
    EXPECT_EQ(editor.LeftbarWidth(), 8 + 2 * 8 + 4 + 2);
    EXPECT_EQ(editor.LeftMargin(), 19 + 12 + 30);
    Text("1\r\n2");
    EXPECT_EQ(editor.LeftbarColumn(), 1);
    editor.Leftbar()->SetZeroBase(true);
    // Lines are numbered instead of display rows, and from 0. The 195 characters fill ten rows of
    // up to 20 but are one line, number 0, so one digit is enough.
    editor.Leftbar()->SetShowNumberMode(nmLine);
    editor.ScreenStrings().WrapOption()->SetWrapByte(20);
    editor.SetWordWrap(true);
    Text(std::string(195, 'a'));  // ten display rows of one line
    EXPECT_EQ(editor.LeftbarColumn(), 1);
}

TEST_F(EditorCaret, ScrollRangesAndLimits) {
    Text(std::string(2000, 'x') + "\r\nb\r\nc");
    view.Reset();
    editor.SetScrollBars(TEditorScrollStyle::ssBoth);
    const int rows = editor.VisibleRowCount(), cols = editor.VisibleColCount();
    // A scroll bar reaches at most max - page + 1. With 11 visible rows that is 13 - 11 + 1 = 3,
    // the same limit that SetTopRow(99) runs into below.
    EXPECT_EQ(view.Last("v max"), "v max " + std::to_string(std::max(rows, 3 + rows - 1)) + " page " +
                                      std::to_string(rows) + " pos 0");
    // With 43 visible columns the maximum is 21 + 1000 = 1021, and 1021 - 43 + 1 = 979 equals the
    // limit 1000 - 21 expected of SetTopCol.
    EXPECT_EQ(view.Last("h max"), "h max " + std::to_string(cols / 2 + 1000) + " page " + std::to_string(cols) + " pos 0");
    editor.SetTopCol(5000);
    EXPECT_EQ(editor.TopCol(), 1000 - cols / 2);
    EXPECT_EQ(editor.HorizontalOffset(), editor.TopCol() * 8);
    editor.SetTopRow(99);
    EXPECT_EQ(editor.TopRow(), 3);  // the view may scroll until the row after the text is on top
    EXPECT_EQ(editor.TopRowChanges, 1);
    EXPECT_EQ(editor.TopColChanges, 1);
}

TEST_F(EditorCaret, ScrollingMovesPixelsByAtMostOneScreen) {
    Text(std::string(200 * 3, 'a'));
    for (int i = 0; i < 100; ++i) Text(editor.Lines()->GetTextStr() + "\r\nrow");
    view.Reset();
    editor.SetTopRow(3);
    EXPECT_EQ(view.Last("scroll"), "scroll 0 -48 top 2");
    // A jump of 77 rows would be 1232 pixels. The expected shift stops at the visible rows plus
    // one, with 12 of them 13 * 16 = 208, since nothing farther away is on the screen.
    editor.SetTopRow(80);
    const int rows = editor.VisibleRowCount();
    EXPECT_EQ(view.Last("scroll"), "scroll 0 " + std::to_string(-(rows + 1) * 16) + " top 2");
    EXPECT_EQ(view.Last("v pos"), "v pos 80");
    // The part from the third visible row downwards moves down one row while the two rows above it
    // stay, so the scrolled area starts at 2 + 2 * 16 = 34.
    editor.LineScroll(editor.TopRow() + 2, 1);
    EXPECT_EQ(view.Last("scroll"), "scroll 0 16 top " + std::to_string(2 + 2 * 16));
}

TEST_F(EditorCaret, ScrollCaretMovesSidewaysByAQuarterScreen) {
    Text(std::string(300, 'a'));
    const int cols = editor.VisibleColCount();
    editor.SetRowCol(0, cols - 1);
    EXPECT_EQ(editor.TopCol(), 0);
    // Column 44 is the last of the 45 visible ones and needs no scrolling; 45 lies outside and
    // moves the view by 45 / 4 = 11 columns, not by one.
    editor.SetCol(cols);
    EXPECT_EQ(editor.TopCol(), cols / 4);
    editor.SetCol(0);
    EXPECT_EQ(editor.TopCol(), 0);
}

TEST_F(EditorCaret, PageDownStopsAtTheEndOfTheText) {
    // The top row is the last row of a text without a final break, or the row after the text.
    for (const char* text : {"a\r\nb\r\nc", "a\r\nb\r\nc\r\n"}) {
        Text(text);
        // Both texts list three rows. Without a final break the last row is raEof and row 2 goes
        // on top; with one it is row 3, the unlisted empty row.
        editor.SetTopRow(editor.ListRow(editor.ListCount() - 1) == raEof ? editor.ListCount() - 1 : editor.ListCount());
        const int top = editor.TopRow();
        editor.PageVScroll(5);
        EXPECT_EQ(editor.TopRow(), top) << text;
    }
    Text(std::string(40, 'a') + "\r\n" + std::string(40, 'b'));
    for (int i = 0; i < 40; ++i) Text(editor.Lines()->GetTextStr() + "\r\nrow");
    editor.SetTopRow(0);
    editor.SetRowCol(2, 0);
    // The caret keeps its distance from the top row: 2 becomes 12 as the top goes from 0 to 10.
    // Going back 30 rows stops at 0.
    editor.PageVScroll(10);
    EXPECT_EQ(editor.TopRow(), 10);
    EXPECT_EQ(editor.Row(), 12);
    editor.PageVScroll(-30);
    EXPECT_EQ(editor.TopRow(), 0);
    editor.PageVScroll(-1);
    EXPECT_EQ(editor.Row(), 0);
}

// One case of the table: the caret options and the text to start from, then moves applied in turn
// to the same editor, so a step's result can depend on the steps before it.
struct TCaretCase {
    const char* Name;
    std::string Text;
    bool FreeCaret, KeepCaret, FreeRow, InTab, Wrap;
    // Steps: 'r' row, 'c' column, with the value; the caret expected after each.
    std::vector<std::tuple<char, int, int, int>> Steps;
};

class CaretColumns : public ::testing::TestWithParam<TCaretCase> {};

TEST_P(CaretColumns, FitTheRowUnderTheCaret) {
    const TCaretCase& c = GetParam();
    TRecordingView view;
    TTestEditor editor(view);
    editor.Caret()->FreeCaret = c.FreeCaret;
    editor.Caret()->KeepCaret = c.KeepCaret;
    editor.Caret()->FreeRow = c.FreeRow;
    editor.Caret()->InTab = c.InTab;
    // Wrapping is set up before the text is put in, so the steps already meet the wrapped rows.
    if (c.Wrap) {
        editor.ScreenStrings().WrapOption()->SetWrapByte(20);
        editor.SetWordWrap(true);
    }
    editor.Lines()->SetTextStr(c.Text);
    int step = 0;
    for (const auto& [what, value, row, col] : c.Steps) {
        if (what == 'r') editor.SetRow(value);
        else editor.SetCol(value);
        EXPECT_EQ(std::pair(editor.Row(), editor.Col()), std::pair(row, col)) << "step " << step;
        ++step;
    }
}

const std::string Long = std::string(40, 'a');
const std::string Kanji = "\x88\x9f";  // one double-byte character

// A caret that may not rest inside a character goes on in the direction of the move. With a tab
// filling cells 1 to 7, asking for 4 from 0 gives 8, and asking for 5 from 8 gives 1. The column
// limit bends for the same reason: 1000 would be the trail cell of the character at 999, so the
// caret goes to 1001.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaretColumns,
    ::testing::Values(
        TCaretCase{"ShortRowPullsInAndGivesBack", Long + "\r\nshort\r\n" + Long, false, true, false, false, false,
                   {{'r', 0, 0, 0}, {'c', 30, 0, 30}, {'r', 1, 1, 5}, {'r', 2, 2, 30}}},
        TCaretCase{"WithoutKeepCaretTheColumnIsLost", Long + "\r\nshort\r\n" + Long, false, false, false, false, false,
                   {{'c', 30, 0, 30}, {'r', 1, 1, 5}, {'r', 2, 2, 5}}},
        TCaretCase{"FreeRowKeepsTheColumn", Long + "\r\nshort", false, false, true, false, false,
                   {{'c', 30, 0, 30}, {'r', 1, 1, 30}}},
        TCaretCase{"FreeCaretStaysBeyondTheEnd", "ab", true, false, false, false, false, {{'c', 30, 0, 30}}},
        TCaretCase{"DoubleByteTrailIsLeft", "a" + Kanji + "b", true, false, false, false, false,
                   {{'c', 3, 0, 3}, {'c', 2, 0, 1}, {'c', 2, 0, 3}}},
        TCaretCase{"NeverInsideATabWithoutInTab", "a\tb", true, false, false, false, false,
                   {{'c', 4, 0, 8}, {'c', 5, 0, 1}}},
        TCaretCase{"InsideATabWithInTab", "a\tb", true, false, false, true, false, {{'c', 4, 0, 4}}},
        TCaretCase{"WrappedRowEndsBeforeItsLastCell", "0123456789abcdefghijKLM", false, false, false, false, true,
                   {{'c', 20, 0, 19}, {'r', 1, 1, 3}}},
        TCaretCase{"ColumnLimit", "x", true, false, false, false, false, {{'c', 5000, 0, 1000}}},
        TCaretCase{"ColumnLimitAfterDoubleByte", std::string(999, 'a') + Kanji, true, false, false, false, false,
                   {{'c', 5000, 0, 1001}}},
        TCaretCase{"EmptyRowAfterTextOnlyAfterABreak", "a\r\nb", true, false, false, false, false, {{'r', 2, 1, 0}}},
        TCaretCase{"EmptyRowAfterAFinalBreak", "a\r\nb\r\n", true, false, false, false, false, {{'r', 9, 2, 0}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EditorCaret, CaretShapeAndPlaceOnlyWhileFocused) {
    Text("a" + Kanji + "b");
    view.Reset();
    // The x position expected below is the left margin of 31 plus one cell of 8; y is the top
    // margin of 2.
    editor.SetRowCol(0, 1);
    EXPECT_EQ(view.Last("caret"), "caret 2x16");
    EXPECT_EQ(view.Last("pos"), "pos 39,2");
    EXPECT_EQ(view.Last("ime"), "ime 39,2");
    editor.SetOverWrite(true);
    EXPECT_EQ(view.Last("caret"), "caret 16x16");  // a block over both cells of the character
    editor.SetOverWrite(false);
    // This caret is 2 pixels high and sits at the bottom of the cell: 2 + 16 - 2 = 16.
    editor.Caret()->SetStyle(csBrief);
    EXPECT_EQ(view.Last("caret"), "caret 16x2");
    EXPECT_EQ(view.Last("pos"), "pos 39,16");  // under the character
    EXPECT_EQ(view.Last("ime"), "ime 39,2");   // the composition window at the cell's top

    // Without the focus the move is still made and counted, but no call reaches the window.
    view.Focus = false;
    view.Reset();
    const int moves = editor.CaretMoves;
    editor.SetRowCol(0, 3);
    EXPECT_TRUE(view.Calls.empty());
    EXPECT_EQ(editor.CaretMoves, moves + 1);
}

TEST_F(EditorCaret, CompositionWindowWaitsWhileAKeyRepeats) {
    Text("abcdef");
    editor.SetKeyRepeating(true);
    view.Reset();
    editor.SetCol(1);
    editor.SetCol(2);
    EXPECT_FALSE(view.Called("ime"));
    EXPECT_TRUE(editor.CompositionPending());
    // The end of the repetition sends the delayed position once, for the column reached last: 31 +
    // 2 * 8 = 47.
    editor.SetKeyRepeating(false);
    EXPECT_EQ(view.Last("ime"), "ime 47,2");
    EXPECT_FALSE(editor.CompositionPending());
}

TEST_F(EditorCaret, HiddenCaretStaysHiddenUntilTheLastUpdateEnds) {
    Text("abc");
    editor.SetCol(1);
    ASSERT_TRUE(editor.CaretShown());
    // The calls nest: two begins need two ends, and the caret move in between does not show the
    // caret.
    editor.CaretBeginUpdate();
    editor.CaretBeginUpdate();
    editor.SetCol(2);
    EXPECT_FALSE(editor.CaretShown());
    editor.CaretEndUpdate();
    EXPECT_FALSE(editor.CaretShown());
    editor.CaretEndUpdate();
    EXPECT_TRUE(editor.CaretShown());
    editor.CaretEndUpdate();  // never below zero
    editor.SetTopRow(0);
    EXPECT_TRUE(editor.CaretShown());
}

TEST_F(EditorCaret, PointsToCells) {
    int col = 0, row = 0;
    // The point is 29 pixels into the text, so 29 / 8 gives cell 3, and 33 / 16 gives row 2. With
    // true the column is the nearest cell edge, and 5 of 8 pixels round up to 4.
    editor.PosToRowCol(31 + 8 * 3 + 5, 2 + 16 * 2 + 1, false, col, row);
    EXPECT_EQ(std::pair(col, row), std::pair(3, 2));
    editor.PosToRowCol(31 + 8 * 3 + 5, 2, true, col, row);
    EXPECT_EQ(col, 4);
    editor.PosToRowCol(0, 0, true, col, row);
    EXPECT_EQ(col, 0);
}

TEST_F(EditorCaret, OptionChangesReachTheEditor) {
    Text("abc");
    // Setting the text leaves no undo step, adding a line does. One is needed here to see which
    // option changes clear the steps.
    editor.Lines()->Add("abcd");
    ASSERT_TRUE(editor.ScreenStrings().UndoObj()->CanUndo());
    editor.Margin()->SetLeft(40);
    EXPECT_EQ(editor.LeftMargin(), 40 + 12);
    EXPECT_TRUE(editor.ScreenStrings().UndoObj()->CanUndo());
    editor.Caret()->SetTabSpaceCount(4);  // the layout changes: undo steps no longer fit
    EXPECT_FALSE(editor.ScreenStrings().UndoObj()->CanUndo());
    editor.Marks()->Underline()->SetVisible(true);
    EXPECT_EQ(editor.RowHeight(), 17);

    TRecordingView windowless;
    // Without a window handle the same tab change does not clear the undo steps.
    windowless.Handle = false;
    TTestEditor other(windowless);
    other.Lines()->SetTextStr("x");
    other.Lines()->Add("y");
    other.Caret()->SetTabSpaceCount(4);
    EXPECT_TRUE(other.ScreenStrings().UndoObj()->CanUndo());
    // 10 is below the smallest limit and gives 64; 100 is taken as it is.
    other.SetUndoListMax(10);
    EXPECT_EQ(other.UndoListMax(), 64);
    other.SetUndoListMax(100);
    EXPECT_EQ(other.UndoListMax(), 100);
}

}  // namespace
