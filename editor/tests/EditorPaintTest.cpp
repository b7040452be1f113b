// What the editor draws where: rows coloured token by token on the cell grid, the end marks, the
// selection's pieces, the margins and the ruler, recorded from a drawing stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "RecordingView.h"
#include "editor/EditorBars.h"
#include "editor/EditorDrawing.h"
#include "editor/EditorMargin.h"
#include "editor/EditorMarks.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorViewInfo.h"
#include "editor/EditorWrapOption.h"
#include "editor/fountains/CppFountain.h"
#include "editor/fountains/EditorFountain.h"

namespace {

// Paints bands of rows into a recording surface and compares the recorded calls, written out as
// strings, with the expected ones. The editor subclass removes the margins, so row and column
// times 16 and 8 give the pixel position, and it keeps the arguments of each DoDrawLine call as a
// piece. Paint empties both records before drawing, so a test sees just its own output. Colours
// hold red in the lowest byte, which is why Red is recorded as 0000ff.
constexpr TColor Blue = 0xFF0000, Green = 0x008000, Red = 0x0000FF;

// An editor whose grid starts at the client's top left corner: 8 x 16 cells, no margins.
class TPaintEditor : public TTestEditor {
public:
    // The host, the image bar and the margins are set first, so that the Init calls work from the
    // final values.
    TPaintEditor(TRecordingView& view, TRecordingDrawing& drawing) : TTestEditor(view) {
        SetDrawingHost(&drawing);
        Imagebar()->SetVisible(false);
        Margin()->SetLeft(0);
        Margin()->SetTop(0);
        InitDrawInfo();
        InitScroll();
        InitMarginBitmaps();
    }
    struct TPiece {
        int row;
        TEditorRect rect;
        bool selected;
        bool operator==(const TPiece&) const = default;
    };
    std::vector<TPiece> Pieces;
    // Takes the place of the inherited handler and copies the rectangle, which arrives by
    // reference.
    void DoDrawLine(TEditorRect& rect, int, int, const std::string&, int row, bool selected) override {
        Pieces.push_back({row, rect, selected});
    }
};

class EditorPaint : public ::testing::Test {
protected:
    // The fountain outlives the editor that uses it.
    TCppFountain cpp{nullptr};
    // View and drawing are declared before the editor, which is built on both and so is destroyed
    // before them.
    TRecordingView view;
    TRecordingDrawing drawing;
    TPaintEditor editor{view, drawing};

    void UseC() {
        cpp.Reserve()->SetColor(Blue);
        cpp.Comment()->SetColor(Green);
        editor.SetFountain(&cpp);
    }
    // Selects from one cell to another as the keyboard does.
    void Select(int fromRow, int fromCol, int toRow, int toCol) {
        // The order matters: InitSelection anchors the selection at the caret, and SetSelection
        // extends it to where the caret has moved since.
        editor.SetRowCol(fromRow, fromCol);
        editor.InitSelection();
        editor.SetRowCol(toRow, toCol);
        editor.SetSelection();
    }
    // Paints a band of rows across the client area and answers the calls.
    std::vector<std::string> Paint(int firstRow, int lastRow) {
        drawing.Calls.clear();
        editor.Pieces.clear();
        const std::unique_ptr<TEditorSurface> surface = drawing.ClientSurface();
        // The band is counted in rows of 16 pixels and includes the last row: rows 0 to 2 give 0
        // to 48.
        editor.PaintRect(*surface, {0, firstRow * 16, 400, (lastRow + 1) * 16});
        return drawing.Calls;
    }
};

TEST_F(EditorPaint, ARowIsWrittenOnceAndOnceMoreForEachColouredToken) {
    UseC();
    editor.Lines()->SetTextStr("int x; // hi");
    const std::vector<std::string> expected{
        "text 0,0 0,0,400,16 opaque 'int x; // hi' 000000 ffffff - @8",
        "text 0,0 0,0,400,16 'int' ff0000 ffffff - @8",
        "text 56,0 0,0,400,16 '// hi' 008000 ffffff - @8",
    };
    // The opaque first call covers the whole row, so "x;" needs no call of its own. The comment
    // starts at column 7, hence x 56.
    EXPECT_EQ(Paint(0, 0), expected);
    ASSERT_EQ(editor.Pieces.size(), 1u);
    EXPECT_EQ(editor.Pieces[0], (TPaintEditor::TPiece{0, {0, 0, 400, 16}, false}));
}

TEST_F(EditorPaint, ATokenAcrossTheWrapIsColouredOnBothRows) {
    UseC();
    editor.ScreenStrings().WrapOption()->SetWrapByte(20);
    editor.SetWordWrap(true);
    editor.Lines()->SetTextStr("abcdefghijklm // cdefghijkl\r\nx");
    ASSERT_EQ(editor.ListString(0), "abcdefghijklm // cde");
    ASSERT_EQ(editor.ListRow(0), raWrapped);
    Paint(0, 1);
    // The comment runs on into the next row's text, but is drawn only up to this row's end.
    EXPECT_EQ(drawing.With("text 112,0 "),
              std::vector<std::string>{"text 112,0 0,0,160,16 '// cdefghijkl' 008000 ffffff - @8"});
    EXPECT_EQ(drawing.With("text 0,16 "),
              (std::vector<std::string>{"text 0,16 0,16,400,32 opaque 'fghijkl' 000000 ffffff - @8",
                                        "text 0,16 0,16,400,32 'fghijkl' 008000 ffffff - @8"}));
}

TEST_F(EditorPaint, ALongRowIsCutAtTheLastCellAndMarked) {
    editor.Marks()->HideMark()->SetVisible(true);
    editor.Marks()->HideMark()->SetColor(Red);
    struct TCase {
        std::string text;
        std::size_t written;
        int endX;
    };
    // The view is scrolled to its limit (first column 976): cell 1000 is at x 192.
    for (const TCase& c : {TCase{std::string(1500, 'a'), 1000, 192},
                           TCase{std::string(999, 'a') + "\x82\xa0" + std::string(499, 'a'), 1001, 200}}) {
        // In the second text the double-byte character covers columns 999 and 1000. It is written
        // whole, so one more byte is output and the row ends a cell later, at 200 instead of 192.
        editor.Lines()->SetTextStr(c.text);
        editor.SetTopCol(2000);
        ASSERT_EQ(editor.TopCol(), 976);
        Paint(0, 0);
        const std::vector<std::string> texts = drawing.With("text");
        ASSERT_EQ(texts.size(), 1u) << ::testing::PrintToString(drawing.Calls);
        // The closing quote in the search pins the length: a longer or shorter output would not
        // match.
        EXPECT_NE(texts[0].find(" opaque '" + c.text.substr(0, c.written) + "' "), std::string::npos);
        const int e = 4;  // the larger of 2 and 3/5 of a cell
        const std::string tip = std::to_string(c.endX + 8);
        // For the first text the mark runs from 196,4 over the tip at 200,8 to 195,13.
        EXPECT_EQ(drawing.With("line"), std::vector<std::string>{"line " + std::to_string(c.endX + 8 - e) + ",4 " + tip +
                                                                 ",8 " + std::to_string(c.endX + 8 - e - 1) + ",13 0000ff"})
;
    }
}

TEST_F(EditorPaint, ARowFarLeftOfTheViewIsNeitherParsedNorMarked) {
    UseC();
    editor.Marks()->RetMark()->SetVisible(true);
    editor.Lines()->SetTextStr("int a;\r\n" + std::string(120, 'x') + " int");
    editor.SetTopCol(100);
    Paint(0, 1);
    // Row 0: only its background output; row 1 ends in view: its keyword and no more.
    EXPECT_EQ(drawing.Count("text -800,0 "), 1);
    // The keyword stands at column 121, which is 21 cells right of the first visible column, hence
    // x 168.
    EXPECT_EQ(drawing.With("text 168,16 "), std::vector<std::string>{"text 168,16 0,16,400,32 'int' ff0000 ffffff - @8"});
    // The break mark is switched on, yet row 0 ends left of the view and row 1 has no break, so no
    // mark is drawn.
    EXPECT_EQ(drawing.Count("line"), 0);
    ASSERT_EQ(editor.Pieces.size(), 1u);
    EXPECT_EQ(editor.Pieces[0].row, 1);
}

TEST_F(EditorPaint, TheEndOfTextMarkFollowsTheText) {
    editor.Marks()->EofMark()->SetVisible(true);
    editor.Marks()->EofMark()->SetColor(Red);
    struct TCase {
        const char* text;
        std::string mark;
    };
    // Without a final break the mark follows the last character, at x 24 after "abc". After a
    // break it moves to the start of the next row, and in an empty text it is the only output.
    for (const TCase& c : {TCase{"abc", "text 24,0 24,0,72,16 opaque '[EOF]' 0000ff ffffff - @8"},
                           TCase{"abc\r\n", "text 0,16 0,16,48,32 opaque '[EOF]' 0000ff ffffff - @8"},
                           TCase{"", "text 0,0 0,0,48,16 opaque '[EOF]' 0000ff ffffff - @8"}}) {
        editor.Lines()->SetTextStr(c.text);
        Paint(0, 2);
        EXPECT_EQ(drawing.With("text").back(), c.mark) << c.text;
        EXPECT_EQ(drawing.Count("text"), std::string(c.text).empty() ? 1 : 2) << ::testing::PrintToString(drawing.Calls);
    }
}

TEST_F(EditorPaint, ItalicColoursDrawEveryTokenTransparentlyOverAFilledRow) {
    UseC();
    TFontStyles italic;
    italic.Include(TFontStyle::fsItalic);
    cpp.Comment()->SetStyle(italic);
    cpp.Reserve()->SetBkColor(Red);
    // Called again because the token styles changed after the editor was set up.
    editor.InitDrawInfo();
    editor.Lines()->SetTextStr("int x; // hi");
    const std::vector<std::string> calls = Paint(0, 0);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], "fill 0,0,400,16 ffffff");
    EXPECT_EQ(drawing.With("text 0,0 0,0,400,16 'int'"),
              std::vector<std::string>{"text 0,0 0,0,400,16 'int' ff0000 0000ff - @8"});
    // Unlike in an upright row, plain tokens now get their own call. They have no background, so
    // the fill shows through; "int" keeps the red one set for it.
    EXPECT_EQ(drawing.With("text 32,0 "), std::vector<std::string>{"text 32,0 0,0,400,16 'x' 000000 none - @8"});
    EXPECT_EQ(drawing.With("text 56,0 "), std::vector<std::string>{"text 56,0 0,0,400,16 '// hi' 008000 none i @8"});
}

TEST_F(EditorPaint, AnUnderlinedTokenGetsADottedLineInItsColour) {
    TFontStyles underline;
    underline.Include(TFontStyle::fsUnderline);
    editor.View()->SetUrl(true);
    editor.View()->Colors()->Url()->SetColor(Blue);
    editor.View()->Colors()->Url()->SetStyle(underline);
    editor.Lines()->SetTextStr("see http://a.jp/ now");
    Paint(0, 0);
    EXPECT_EQ(drawing.With("text 32,0 "),
              std::vector<std::string>{"text 32,0 0,0,400,16 'http://a.jp/' ff0000 ffffff - @8"});
    // The link covers 12 cells from column 4, so the dots run from 32 to 128 on the row's last
    // pixel line, 15. The text call itself shows no style, as the line is drawn separately.
    EXPECT_EQ(drawing.With("dot"), std::vector<std::string>{"dot 32-128@15 ff0000 ffffff"});
}

TEST_F(EditorPaint, ALineSelectionIsDrawnInPiecesWithTheirDrawLineCalls) {
    editor.Lines()->SetTextStr("aaaaaa\r\nbbbbbb\r\ncccccc");
    Select(0, 2, 2, 3);
    Paint(0, 2);
    using P = TPaintEditor::TPiece;
    // On rows the selection runs past, it reaches the right edge at 400 and not just the end of
    // the text; on the last row it stops at column 3, x 24.
    const std::vector<P> expected{
        {0, {0, 0, 16, 16}, false}, {0, {16, 0, 400, 16}, true}, {1, {0, 16, 400, 32}, true},
        {2, {0, 32, 24, 48}, true}, {2, {24, 32, 400, 48}, false},
    };
    EXPECT_EQ(editor.Pieces, expected);
    // The selected piece is written from the row's start with the full text, and its rectangle,
    // beginning at 16, hides the first two characters.
    EXPECT_EQ(drawing.With("text 0,0 16,0,400,16"),
              std::vector<std::string>{"text 0,0 16,0,400,16 opaque 'aaaaaa' ffffff 800000 - @8"});
}

TEST_F(EditorPaint, ABoxSelectionIsThreePiecesOnEachRow) {
    editor.Lines()->SetTextStr("aaaaaa\r\nbbbbbb\r\ncccccc");
    editor.SetSelectionMode(smBox);
    Select(0, 1, 1, 4);
    Paint(0, 2);
    using P = TPaintEditor::TPiece;
    // Columns 1 to 4 become x 8 to 32 on both rows of the box. Row 2 lies outside it and stays one
    // piece.
    const std::vector<P> expected{
        {0, {0, 0, 8, 16}, false},   {0, {8, 0, 32, 16}, true},   {0, {32, 0, 400, 16}, false},
        {1, {0, 16, 8, 32}, false},  {1, {8, 16, 32, 32}, true},  {1, {32, 16, 400, 32}, false},
        {2, {0, 32, 400, 48}, false},
    };
    EXPECT_EQ(editor.Pieces, expected);
}

TEST_F(EditorPaint, SelectionColoursOfNoneInvert) {
    editor.View()->Colors()->Select()->SetBkColor(clNone);
    editor.View()->Colors()->Select()->SetColor(clNone);
    editor.Lines()->SetTextStr("abc");
    Select(0, 0, 0, 3);
    Paint(0, 0);
    // With neither colour set, black on white turns into white on black.
    EXPECT_EQ(drawing.With("text 0,0 0,0,24,16"),
              std::vector<std::string>{"text 0,0 0,0,24,16 opaque 'abc' ffffff 000000 - @8"});
}

TEST_F(EditorPaint, ExtendingASelectionDownTheViewRepaintsOnlyTheRowsThatChanged) {
    std::string text;
    for (int row = 0; row < 20; ++row) text += "row of text\r\n";
    editor.Lines()->SetTextStr(text);
    editor.SetRowCol(0, 3);
    editor.InitSelection();
    // Stops at the last visible row, since scrolling would invalidate more than the two rows.
    for (int row = 1; row < editor.VisibleRowCount(); ++row) {
        view.Invalidated.clear();
        editor.SetRowCol(row, 3);
        editor.SetSelection();
        // Splits the rectangles into rows, so it makes no difference whether the two rows are
        // invalidated together or one by one.
        std::vector<int> rows;
        for (const TEditorRect& r : view.Invalidated)
            for (int y = r.Top; y < r.Bottom; y += 16) rows.push_back(y / 16);
        // The row the selection left and the row it reached.
        EXPECT_EQ(rows, (std::vector<int>{row - 1, row})) << row;
    }
}

TEST_F(EditorPaint, TheCaretRowUnderlineIsDrawnUnlessSuspended) {
    editor.Marks()->Underline()->SetVisible(true);
    editor.Marks()->Underline()->SetColor(Red);
    editor.Lines()->SetTextStr("abc\r\ndef");
    // The underline adds a pixel to the row height, and the line lies in it at y 16, below the 16
    // pixels of text.
    ASSERT_EQ(editor.RowHeight(), 17);
    Paint(0, 1);
    EXPECT_EQ(drawing.With("line").back(), "line 0,16 400,16 0000ff");
    editor.UnderlineBeginUpdate();
    // Suspending paints over the line at once in the background colour, without waiting for the
    // next paint.
    EXPECT_EQ(drawing.With("line").back(), "line 0,16 400,16 ffffff");
    Paint(0, 1);
    EXPECT_EQ(drawing.Count("line"), 0);
    editor.UnderlineEndUpdate();
    // Ending the suspension draws the line again directly; the record was empty of lines after the
    // last paint.
    EXPECT_EQ(drawing.With("line").back(), "line 0,16 400,16 0000ff");
}

}  // namespace
