// The margins as drawn: line numbers, the images of bookmarks and the ruler's ticks and labels,
// recorded from a drawing stand-in.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "RecordingView.h"
#include "editor/EditorBars.h"
#include "editor/EditorDrawing.h"
#include "editor/EditorMargin.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorWrapOption.h"

namespace {

// An editor with its line-number bar or ruler shown; the image bar is 12 pixels wide.
class TMarginEditor : public TTestEditor {
public:
    // Installs the recording drawing before the initialising calls, so that they run against it.
    // With the margin's top at 0, Numbers can find a row by dividing y by the row height.
    TMarginEditor(TRecordingView& view, TRecordingDrawing& drawing) : TTestEditor(view) {
        SetDrawingHost(&drawing);
        Margin()->SetTop(0);
        InitDrawInfo();
        InitScroll();
        InitMarginBitmaps();
    }
};

// The texts written in the line-number bar, by row (blank rows absent).
std::map<int, std::string> Numbers(const TRecordingDrawing& drawing, int rowHeight) {
    std::map<int, std::string> numbers;
    for (const std::string& call : drawing.With("text ")) {
        // A recorded call reads like "text x,y 'number'": the first comma comes before y and the
        // quotes enclose the number.
        const std::size_t comma = call.find(','), quote = call.find('\'');
        const int y = std::stoi(call.substr(comma + 1));
        // Integer division drops the text's offset inside its row. A second text on the same row
        // would replace the first.
        numbers[y / rowHeight] = call.substr(quote + 1, call.find('\'', quote + 1) - quote - 1);
    }
    return numbers;
}

// One setup of the line-number bar with its expected result. The column field is the least width
// asked for, while columns is the width the bar must end up with once the text's highest number is
// taken into account.
struct TNumberCase {
    const char* name;
    const char* text;
    int wrapByte;  // 0: no wrap
    TEditorShowNumberMode mode;
    bool zeroBase, zeroLead;
    int column;
    int columns;                        // digit columns used
    std::map<int, std::string> shown;   // row -> number text
};

// Macros rather than constants, so that they join with the neighbouring literals in the table. The
// lengths are 25 and 25 + 20 = 45 letters.
#define Line25 "abcdefghijklmnopqrstuvwxy"
#define Line45 Line25 "abcdefghijklmnopqrst"

class LineNumbers : public ::testing::TestWithParam<TNumberCase> {};

// Sets the options first and the text last, so the digit columns must follow from the text. The
// width is checked before painting and the written numbers after it.
TEST_P(LineNumbers, AreCountedAndWrittenByTheBarsOptions) {
    const TNumberCase& c = GetParam();
    TRecordingView view;
    TRecordingDrawing drawing;
    TMarginEditor editor(view, drawing);
    TEditorLeftbar& bar = *editor.Leftbar();
    bar.SetColumn(c.column);
    bar.SetShowNumberMode(c.mode);
    bar.SetZeroBase(c.zeroBase);
    bar.SetZeroLead(c.zeroLead);
    bar.SetVisible(true);
    if (c.wrapByte > 0) {
        editor.ScreenStrings().WrapOption()->SetWrapByte(c.wrapByte);
        editor.SetWordWrap(true);
    }
    editor.Lines()->SetTextStr(c.text);
    EXPECT_EQ(editor.LeftbarColumn(), c.columns);
    // Drops what was drawn during setup, leaving the calls of the one paint below.
    drawing.Calls.clear();
    // The range runs past the last row of every case in the table, so a number written below the
    // text would show up as an extra entry.
    editor.PaintLeftbar(0, 11);
    EXPECT_EQ(Numbers(drawing, editor.RowHeight()), c.shown);
}

// A final break opens one more, empty row that is numbered too: nine lines with breaks give ten
// rows, hence two columns and " 1" padded with a space. In LinesUnderWrap the 45 letters fill rows
// 0 to 2, "xy" row 3 and the 25 letters rows 4 and 5, so the empty last line gets number 4 on row
// 6. RowsUnderWrap numbers each row instead, from 0.
INSTANTIATE_TEST_SUITE_P(
    Table, LineNumbers,
    ::testing::Values(
        TNumberCase{"RowAfterFinalBreak", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n", 0, nmRow, false, false, 1, 2,
                    {{0, " 1"}, {1, " 2"}, {2, " 3"}, {3, " 4"}, {4, " 5"}, {5, " 6"}, {6, " 7"}, {7, " 8"},
                     {8, " 9"}, {9, "10"}}},
        TNumberCase{"NoFinalBreak", "a\r\nb", 0, nmRow, false, false, 1, 1, {{0, "1"}, {1, "2"}}},
        TNumberCase{"ZeroLead", "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7", 0, nmRow, false, true, 4, 4,
                    {{0, "0001"}, {1, "0002"}, {2, "0003"}, {3, "0004"}, {4, "0005"}, {5, "0006"}, {6, "0007"},
                     {7, "0008"}}},
        TNumberCase{"ZeroBase", "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7", 0, nmRow, true, true, 4, 4,
                    {{0, "0000"}, {1, "0001"}, {2, "0002"}, {3, "0003"}, {4, "0004"}, {5, "0005"}, {6, "0006"},
                     {7, "0007"}}},
        TNumberCase{"EmptyText", "", 0, nmRow, false, false, 1, 1, {{0, "1"}}},
        // Wrapped at 20 bytes: a line of 45 is three rows, only the first numbered.
        TNumberCase{"LinesUnderWrap", Line45 "\r\nxy\r\n" Line25 "\r\n", 20, nmLine, false, false, 1, 1,
                    {{0, "1"}, {3, "2"}, {4, "3"}, {6, "4"}}},
        TNumberCase{"RowsUnderWrap", Line45 "\r\nxy", 20, nmRow, true, false, 1, 1,
                    {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}}}),
    [](const ::testing::TestParamInfo<TNumberCase>& info) { return std::string(info.param.name); });

TEST(LineNumberColumns, ComeFromTheLineCountKeptThroughEdits) {
    TRecordingView view;
    TRecordingDrawing drawing;
    TMarginEditor editor(view, drawing);
    // A minimum of one column lets the line count alone decide the width.
    editor.Leftbar()->SetColumn(1);
    editor.Leftbar()->SetShowNumberMode(nmLine);
    editor.Leftbar()->SetVisible(true);
    std::string text;
    for (int line = 0; line < 9; ++line) text += "line\r\n";
    editor.Lines()->SetTextStr(text);
    EXPECT_EQ(editor.LeftbarColumn(), 2);  // the tenth line is the empty one after the last break
    // Nine lines are left, counting the empty one, so one digit is enough; the add below makes ten
    // again.
    editor.Lines()->Delete(0);
    EXPECT_EQ(editor.LeftbarColumn(), 1);
    editor.Lines()->Add("more");
    EXPECT_EQ(editor.LeftbarColumn(), 2);
}

// The rows of the model that end a line, walked one by one.
int WalkedCrlfRows(const TEditorScreenStrings& model) {
    int rows = 0;
    for (int row = 0; row < model.Count(); ++row) rows += model.GetRows(row) == raCrlf ? 1 : 0;
    return rows;
}

// Runs a chain of edits in which each step starts from the state the last one left, so the steps
// can't be reordered or dropped singly. After each, the digit columns and the model's count of
// line-ending rows are checked. The line total moves between eight and ten, so a miscount by one
// near ten changes the width.
TEST(LineNumberColumns, FollowWrapTogglesBoxEditsUndoAndASharedText) {
    TRecordingView view, otherView;
    TRecordingDrawing drawing, otherDrawing;
    TMarginEditor editor(view, drawing), other(otherView, otherDrawing);
    for (TMarginEditor* e : {&editor, &other}) {
        e->Leftbar()->SetColumn(1);
        e->Leftbar()->SetShowNumberMode(nmLine);
        e->Leftbar()->SetVisible(true);
    }
    editor.ScreenStrings().WrapOption()->SetWrapByte(10);
    std::string text;
    for (int line = 0; line < 8; ++line) text += Line25 "\r\n";
    // Removes the last break, so there are eight lines and not a ninth empty one.
    text.resize(text.size() - 2);
    struct TStep {
        const char* name;
        std::function<void()> act;
        int columns;  // of both editors once they share the text
    };
    const std::vector<TStep> steps = {
        {"eight lines", [&] { editor.Lines()->SetTextStr(text); }, 1},
        {"a box pasted on the last row appends two",
         [&] {
             editor.SetSelectionMode(smBox);
             // Row 7 is the last of the eight; the first pasted piece goes into it and the other
             // two need new lines, making ten.
             editor.SetRowCol(7, 0);
             editor.SetSelTextBox("a\r\nb\r\nc");
         },
         2},
        {"undo", [&] { editor.Undo(); }, 1},
        {"redo", [&] { editor.Redo(); }, 2},
        {"wrap on", [&] { editor.SetWordWrap(true); }, 2},
        {"shared, a line deleted through the other",
         [&] {
             // From here on both editors work on one text, so a deletion through one has to narrow
             // the bar of the other: ten lines become nine.
             other.ExchangeList(&editor);
             other.Lines()->Delete(0);
         },
         1},
        {"undo through the other", [&] { other.Undo(); }, 2},
        {"wrap off", [&] { editor.SetWordWrap(false); }, 2},
        {"a box deleted over three lines", [&] {
             // No step has changed the mode since the paste set smBox. A box takes columns out of
             // rows 0 to 2 and removes no line, so the total stays at ten.
             editor.SetRowCol(0, 0);
             editor.InitSelection();
             editor.SetRowCol(2, 3);
             editor.SetSelection();
             editor.DeleteSelection();
         }, 2},
        {"rows deleted", [&] {
             // Wrapping is off again, so each row is a whole line and two deletions leave eight.
             editor.DeleteRow(0);
             editor.DeleteRow(0);
         }, 1},
    };
    for (const TStep& step : steps) {
        step.act();
        EXPECT_EQ(editor.LeftbarColumn(), step.columns) << step.name;
        // The model's own count is compared with a fresh walk, which finds drift that the digit
        // width would hide, for instance between two and eight lines.
        EXPECT_EQ(editor.List().CrlfRowCount(), WalkedCrlfRows(editor.List())) << step.name;
        // Comparing addresses tells whether the text is shared yet; before that the other editor
        // has a text of its own and its width is not checked.
        if (&other.ScreenStrings() == &editor.ScreenStrings()) {
            EXPECT_EQ(other.LeftbarColumn(), step.columns) << step.name;
        }
    }
}

// Marks to put on one row, the sizes of the control's own image lists, and the image calls
// expected in drawing order.
struct TImageCase {
    const char* name;
    std::vector<TRowMark> marks;
    int digitImages, markImages;  // images the control's own lists hold (-1: none assigned)
    std::vector<std::string> drawn;
};

class BookmarkImages : public ::testing::TestWithParam<TImageCase> {};

// Marks the second row and paints the image bar. Digits and other marks are drawn side by side, at
// x 2 and x 10, with at most one image of each kind. The number of fills must be the same for
// every case, with or without marks.
TEST_P(BookmarkImages, ShowTheLowestMarkOfEachKindFromTheListThatHoldsIt) {
    const TImageCase& c = GetParam();
    TRecordingView view;
    TRecordingDrawing drawing;
    drawing.DigitImages = c.digitImages;
    drawing.MarkImages = c.markImages;
    TMarginEditor editor(view, drawing);
    editor.Imagebar()->SetMarkWidth(11);
    editor.Lines()->SetTextStr("a\r\nb");
    TRowMarks marks;
    for (TRowMark mark : c.marks) marks.Include(mark);
    editor.SetListRowMarks(1, marks);
    drawing.Calls.clear();
    editor.PaintImagebar(0, 2);
    EXPECT_EQ(drawing.With("image"), c.drawn);
    EXPECT_EQ(drawing.Count("fill"), 3);
}

// rm0 to rm9 use the digit images; later marks count from 10, so rm12 is image 2. In
// OwnListTooShort the mark list holds images 0 and 1, so the default list is used; with three
// images, in OwnLists, the control's own list serves.
INSTANTIATE_TEST_SUITE_P(
    Table, BookmarkImages,
    ::testing::Values(TImageCase{"LowestDigit", {rm5, rm3}, -1, -1, {"image DefaultDigits 3 2,18"}},
                      TImageCase{"Mark", {rm12}, -1, -1, {"image DefaultMarks 2 10,18"}},
                      TImageCase{"Both", {rm15, rm0, rm11}, -1, -1,
                                 {"image DefaultDigits 0 2,18", "image DefaultMarks 1 10,18"}},
                      TImageCase{"OwnListTooShort", {rm12}, 10, 2, {"image DefaultMarks 2 10,18"}},
                      TImageCase{"OwnLists", {rm12, rm9}, 10, 3, {"image ImageDigits 9 2,18", "image ImageMarks 2 10,18"}},
                      TImageCase{"None", {}, 10, 6, {}}),
    [](const ::testing::TestParamInfo<TImageCase>& info) { return std::string(info.param.name); });

// The labels the ruler base receives: value by x, read back from the digit copies.
std::map<int, int> RulerLabels(const TRecordingDrawing& drawing, const std::string& base, const std::string& digits) {
    std::map<int, int> labels;
    // Starting at -1 makes the first copy open a label even when its left edge is 0.
    int labelX = -1, lastEnd = -1;
    for (const std::string& call : drawing.With("[" + base + "] copy " + digits + " ")) {
        int sx = 0, sy = 0, l = 0, t = 0, r = 0, b = 0;
        // Skips the bracketed base name (its length plus 3), "copy " (5) and the digits' name with
        // a space, to reach the source point and the target rectangle.
        std::sscanf(call.c_str() + base.size() + 3 + 5 + digits.size() + 1, "%d,%d %d,%d,%d,%d", &sx, &sy, &l, &t, &r, &b);
        // Digits of one label touch, so a copy that doesn't begin where the last one ended starts
        // a new label.
        if (l != lastEnd) labelX = l, labels[labelX] = 0;
        // Digit images are 5 pixels wide, so the source x gives the digit: x 5 and then x 30 read
        // as 1 and 6, which makes 16.
        labels[labelX] = labels[labelX] * 10 + sx / 5;
        lastEnd = r;
    }
    return labels;
}

// Paints the ruler and answers the labels its base received.
std::map<int, int> PaintedRulerLabels(TMarginEditor& editor, TRecordingDrawing& drawing) {
    // Leaves out digits copied by earlier paints, which would be read as part of these labels.
    drawing.Calls.clear();
    editor.PaintRuler();
    const TEditorMarginBitmaps& bitmaps = editor.MarginBitmaps();
    return RulerLabels(drawing, TRecordingDrawing::NameOf(bitmaps.RulerBase),
                       TRecordingDrawing::NameOf(bitmaps.RulerDigits));
}

// Checks both gauge ranges with cells 8 pixels wide. For a range of 10 the half tick is at x 40
// and the labels 0, 10, 20 stand at x 1, 81, 161; for 8 they are at x 32 and at 1, 65, 129.
TEST(Ruler, TicksAndLabelsFollowTheGaugeRange) {
    for (const int range : {8, 10}) {
        TRecordingView view;
        TRecordingDrawing drawing;
        TMarginEditor editor(view, drawing);
        editor.Ruler()->SetGaugeRange(range);
        editor.Ruler()->SetVisible(true);
        ASSERT_EQ(editor.RulerHeight(), 11);
        // Ticks of one unit: long at 0, half at the middle, short between.
        std::vector<std::string> ticks;
        // Keeps the part from "line" on, so the ticks compare without the name of the bitmap they
        // were drawn on.
        for (const std::string& call : drawing.Calls)
            if (call.find("] line ") != std::string::npos) ticks.push_back(call.substr(call.find("line")));
        // Stops the test on a wrong count, since the ticks are indexed below.
        ASSERT_EQ(static_cast<int>(ticks.size()), range);
        EXPECT_EQ(ticks[0], "line 0,0 0,10 000000");
        EXPECT_EQ(ticks[range / 2], "line " + std::to_string(range / 2 * 8) + ",3 " + std::to_string(range / 2 * 8) + ",10 000000");
        EXPECT_EQ(ticks[1], "line 8,6 8,10 000000");
        const std::map<int, int> labels = PaintedRulerLabels(editor, drawing);
        // Requires several labels, as the loop below would pass on an empty map.
        ASSERT_GE(labels.size(), 3u);
        int k = 0;
        for (const auto& [x, value] : labels) {
            EXPECT_EQ(x, 1 + k * range * 8);
            EXPECT_EQ(value, k * range);
            ++k;
        }
    }
}

TEST(Ruler, TheLabelAbove999IsTheLast) {
    TRecordingView view;
    TRecordingDrawing drawing;
    TMarginEditor editor(view, drawing);
    editor.Ruler()->SetVisible(true);
    // Long enough that the text itself goes on well past column 1000.
    editor.Lines()->SetTextStr(std::string(1200, 'a'));
    editor.SetTopCol(990);
    const std::map<int, int> labels = PaintedRulerLabels(editor, drawing);
    const std::string base = TRecordingDrawing::NameOf(editor.MarginBitmaps().RulerBase);
    ASSERT_FALSE(labels.empty());
    // The map is ordered by x, so its last entry is the rightmost label.
    EXPECT_EQ(labels.rbegin()->second, 1000);
    // The band from the last label on is cleared first.
    EXPECT_EQ(drawing.Count("[" + base + "] fill " + std::to_string(labels.rbegin()->first) + ",0,"), 1);
}

// Moving the caret from column 0 to 3 must cost exactly two copies: the plain ruler over the old
// cell, then the marked version over the new one. A cell starts at column * 8 + 1, so column 3
// runs from 25 to 32.
TEST(Ruler, TheCaretMarkMovesByCopyingTwoCells) {
    TRecordingView view;
    TRecordingDrawing drawing;
    TMarginEditor editor(view, drawing);
    editor.Ruler()->SetVisible(true);
    editor.Lines()->SetTextStr("abcdef");
    // Painted once beforehand, then the record is cleared, so that the comparison sees just the
    // caret's move.
    editor.PaintRuler();
    const TEditorMarginBitmaps& bitmaps = editor.MarginBitmaps();
    const std::string base = TRecordingDrawing::NameOf(bitmaps.RulerBase);
    const std::string mark = TRecordingDrawing::NameOf(bitmaps.MarkBase);
    drawing.Calls.clear();
    editor.SetRowCol(0, 3);
    // The margin shifts the target alone; the source x in the bitmaps is counted without it.
    const int left = editor.LeftMargin();
    EXPECT_EQ(drawing.Calls, (std::vector<std::string>{
                                 "copy " + base + " 1,0 " + std::to_string(left + 1) + ",0," + std::to_string(left + 8) + ",9",
                                 "copy " + mark + " 25,0 " + std::to_string(left + 25) + ",0," + std::to_string(left + 32) + ",9",
                             }));
}

}  // namespace
