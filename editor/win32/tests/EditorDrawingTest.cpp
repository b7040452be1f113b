// The editor drawn into its window, read back as pixels: glyphs on the cell grid, selections,
// the end-of-text mark, ruler digits, bookmark images, line numbers and a font change; and one
// picture of the whole for people to look at.
#include <gtest/gtest.h>

#include "framework/ui/WinApi.h"

#include <array>
#include <memory>
#include <string>

#include "editor/EditorBars.h"
#include "editor/EditorMargin.h"
#include "editor/EditorMarks.h"
#include "editor/EditorViewInfo.h"
#include "editor/fountains/CppFountain.h"
#include "editor/fountains/EditorFountain.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorStartup.h"
#include "editor/win32/tests/EditorFormFixture.h"
#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/ui/testkit/GuiTestKit.h"

namespace {

using testkit::Image;
using testkit::Rgb;

// One borderless editor fills most of a plain form, and each test sets it up, takes a Shot and
// counts pixels. RowTop and CellLeft are used directly as image coordinates, so anything that
// shifts the painted cells against the captured image breaks the tests here.
class EditorDrawing : public PlainEditorFormFixture {
protected:
    TEditor* editor = nullptr;

    // The base SetUp has to run first, because it makes the form that is sized here and that
    // AddEditor passes to the new editor.
    void SetUp() override {
        PlainEditorFormFixture::SetUp();
        form->SetClientWidth(640);
        form->SetClientHeight(400);
        editor = AddEditor(0, 0, 620, 380);
        editor->SetBorderStyle(TBorderStyle::bsNone);
        ShowPlainForm();
    }

    // The client area as painted now, without the caret.
    Image Shot() {
        // RDW_UPDATENOW paints before the call returns, so the picture cannot show the state from
        // before the test's last change.
        RedrawWindow(editor->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        testkit::PumpUntilIdle();
        // HideCaret counts its calls, so the ShowCaret after the capture must stay paired with it,
        // or the caret would remain hidden in later shots.
        HideCaret(editor->Handle());
        Image image = testkit::CaptureWindow(editor->Handle());
        ShowCaret(editor->Handle());
        return image;
    }
    // Rows and columns are counted from the start of the text, so the scroll position is taken
    // off: with TopRow 10, row 12 lies two row heights below the top margin.
    int RowTop(int row) const { return editor->TopMargin() + (row - editor->TopRow()) * editor->RowHeight(); }
    int CellLeft(int col) const { return editor->LeftMargin() + (col - editor->TopCol()) * editor->ColWidth(); }
    // Pixels of a cell that differ from `background`.
    int Ink(const Image& image, int row, int col, TColor background, int width = 0) const {
        // A width of 0 stands for the whole cell. Only FontHeight pixels are scanned downwards, so
        // spacing between rows is not counted as ink.
        const int left = CellLeft(col), top = RowTop(row);
        int ink = 0;
        for (int y = top; y < top + editor->FontHeight(); ++y)
            for (int x = left; x < left + (width ? width : editor->ColWidth()); ++x)
                if (image.At(x, y) != Rgb(background)) ++ink;
        return ink;
    }
};

// Extra space after each character makes a misplaced glyph visible: a wide W that spills over, or
// a run of narrow i's that drifts left, puts ink in a gap or leaves a cell empty.
TEST_F(EditorDrawing, GlyphsSitOnTheirCellsWhateverTheirWidth) {
    editor->Imagebar()->SetVisible(false);
    editor->Margin()->SetCharacter(6);
    editor->Lines()->SetTextStr("iiiiWWWW");
    testkit::PumpUntilIdle();
    const Image image = Shot();
    // The column width includes the extra 6 pixels set above, so taking them off leaves the part
    // that belongs to the glyph.
    const int glyphWidth = editor->ColWidth() - 6;
    for (int col = 0; col < 8; ++col) {
        SCOPED_TRACE(col);
        // Ink in the glyph's own part of the cell, none in the gap after it.
        EXPECT_GT(Ink(image, 0, col, clWhite, glyphWidth + 1), 0);
        // The ink check covers offsets 0 to glyphWidth and the gap starts at glyphWidth + 2, so
        // one pixel column between them is left unchecked. With 6 pixels of spacing the gap is 4
        // pixels wide.
        const int left = CellLeft(col) + glyphWidth + 2, top = RowTop(0);
        int gap = 0;
        for (int y = top; y < top + editor->FontHeight(); ++y)
            for (int x = left; x < CellLeft(col + 1); ++x) gap += image.At(x, y) != Rgb(clWhite);
        EXPECT_EQ(gap, 0);
    }
}

TEST_F(EditorDrawing, SelectedCellsShowTheSelectionColoursOrTheInverse) {
    editor->Lines()->SetTextStr("selected text\r\nplain");
    // The first pass uses the colours as they come and expects white on navy. The second clears
    // both to clNone and expects the plain colours swapped, white on black.
    for (const bool inverse : {false, true}) {
        SCOPED_TRACE(inverse);
        if (inverse) {
            editor->View()->Colors()->Select()->SetBkColor(clNone);
            editor->View()->Colors()->Select()->SetColor(clNone);
        }
        // The order gives the selection its two ends: the caret is put at the start, InitSelection
        // begins there, the caret moves on, and SetSelection closes it. Column 8 is the exclusive
        // end, so cells 0 to 7 are coloured.
        editor->SetRowCol(0, 0);
        editor->InitSelection();
        editor->SetRowCol(0, 8);
        editor->SetSelection();
        const Image image = Shot();
        const TColor back = inverse ? clBlack : clNavy, front = clWhite;
        const TRect cells{CellLeft(0), RowTop(0), CellLeft(8), RowTop(0) + editor->FontHeight()};
        const int area = cells.Width() * cells.Height();
        const int backPixels = testkit::CountPixels(image, cells, Rgb(back));
        const int frontPixels = testkit::CountPixels(image, cells, Rgb(front));
        // Smoothed glyph edges would bring in blended colours and make this sum fall short of the
        // area.
        EXPECT_EQ(backPixels + frontPixels, area);  // nothing but the two colours
        EXPECT_GT(frontPixels, 0);                  // the glyphs
        EXPECT_GT(backPixels, area / 2);
        // The cell after the selection is plain again.
        EXPECT_EQ(testkit::CountPixels(image, {CellLeft(8), RowTop(0), CellLeft(9), RowTop(0) + 4}, Rgb(clWhite)),
                  editor->ColWidth() * 4);
        // The next pass starts again with no selection on the row.
        editor->CleanSelection();
    }
}

// Red is used for the mark alone, so red pixels can be counted as the mark. The text fills columns
// 0 to 2, which must have none.
TEST_F(EditorDrawing, TheEndOfTextMarkIsDrawnAfterTheText) {
    editor->Marks()->EofMark()->SetVisible(true);
    editor->Marks()->EofMark()->SetColor(clRed);
    editor->Lines()->SetTextStr("abc");
    const Image image = Shot();
    int red = 0;
    // The five cells after the text are added up, so the mark may be wider than one cell.
    // RowTop(1) serves as the lower edge of row 0.
    for (int col = 3; col < 8; ++col) red += testkit::CountPixels(image, {CellLeft(col), RowTop(0), CellLeft(col + 1), RowTop(1)}, Rgb(clRed));
    EXPECT_GT(red, 10);
    EXPECT_EQ(testkit::CountPixels(image, {CellLeft(0), RowTop(0), CellLeft(3), RowTop(1)}, Rgb(clRed)), 0);
}

// The digit drawn at (x, y) of the ruler, or -1: the pixels of a 5 x 9 cell against the mask.
int RulerDigitAt(const Image& image, int x, int y, std::uint32_t ink) {
    // The digits lie side by side in the mask, five bits each, one array row for each pixel row. A
    // clear bit means ink.
    static const std::array<std::array<std::uint8_t, 8>, 9> mask{{
        {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, {0xce, 0xf3, 0x9e, 0xc3, 0x30, 0xce, 0x7f, 0xff},
        {0xb4, 0xed, 0x6c, 0xde, 0xde, 0xb5, 0xbf, 0xff}, {0xb6, 0xfd, 0xec, 0xc6, 0xfd, 0xb5, 0xbf, 0xff},
        {0xb6, 0xfb, 0xda, 0xda, 0x3d, 0xce, 0x3f, 0xff}, {0xb6, 0xf7, 0xe8, 0x7a, 0xdb, 0xb7, 0xbf, 0xff},
        {0xb6, 0xef, 0x6e, 0xda, 0xdb, 0xb5, 0xbf, 0xff}, {0xce, 0xe1, 0x9e, 0xe7, 0x3b, 0xce, 0x7f, 0xff},
        {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff},
    }};
    for (int digit = 0; digit < 10; ++digit) {
        // Digit 1 is compared over 3 columns only, which matches the smaller step the caller takes
        // after it. Comparing 5 would run into the next digit of the label.
        const int width = digit == 1 ? 3 : 5;
        bool same = true;
        for (int row = 0; row < 9 && same; ++row)
            for (int col = 0; col < width && same; ++col) {
                // Bits are counted from the high end of each byte: digit 3, column 2 is bit 17,
                // which is byte 2 under the mask 0x40.
                const int bit = digit * 5 + col;
                const bool glyph = !(mask[row][bit / 8] & (0x80 >> (bit % 8)));
                // The match must hold both ways: ink where the mask has it and no ink elsewhere.
                // One differing pixel ends both loops.
                same = glyph == (image.At(x + col, y + row) == ink);
            }
        if (same) return digit;
    }
    return -1;
}

// Each label is read back digit by digit and compared with the column it stands on, for two gauge
// ranges.
TEST_F(EditorDrawing, RulerLabelsAreReadableDigitsEveryGaugeRangeCells) {
    editor->Lines()->SetTextStr("the ruler's labels");
    editor->Ruler()->SetVisible(true);
    // The caret's mark stands on no label.
    editor->SetRowCol(0, 5);
    for (const int range : {8, 10}) {
        SCOPED_TRACE(range);
        editor->Ruler()->SetGaugeRange(range);
        const Image image = Shot();
        const std::uint32_t ink = Rgb(editor->Ruler()->Color());
        // Label k starts at column k * range. The 20 pixels keep out labels that begin too near
        // the right edge to be drawn whole.
        for (int k = 0; k * range * editor->ColWidth() + 20 < editor->Width() - editor->LeftMargin(); ++k) {
            int x = editor->LeftMargin() + 1 + k * range * editor->ColWidth();
            int value = 0;
            // The expected text only steers the reading position, while the value comes from the
            // pixels. For k = 2 and range 8, the 1 is read at x, the 6 at x + 3, and the value
            // grows from 1 to 16.
            for (const char c : std::to_string(k * range)) {
                const int digit = RulerDigitAt(image, x, 0, ink);
                // A fatal check is needed here, since a -1 would otherwise be worked into the
                // value.
                ASSERT_GE(digit, 0) << "label " << k;
                value = value * 10 + digit;
                x += c == '1' ? 3 : 5;
            }
            EXPECT_EQ(value, k * range);
        }
    }
}

TEST_F(EditorDrawing, BookmarksShowTheirImagesAndLinesTheirNumbers) {
    editor->Leftbar()->SetVisible(true);
    editor->Leftbar()->SetColumn(2);
    editor->Imagebar()->SetMarkWidth(11);
    editor->Lines()->SetTextStr("one\r\ntwo\r\nthree");
    editor->PutRowMark(1, rm3);
    editor->PutRowMark(2, rm12);
    const Image image = Shot();
    // The image bar is at the left edge of the window, so a row's image cell runs from x = 0 to
    // the bar's width.
    auto imageCell = [&](int row) {
        return TRect{0, RowTop(row), editor->ImagebarWidth(), RowTop(row) + editor->RowHeight()};
    };
    EXPECT_EQ(testkit::CountPixels(image, imageCell(0), Rgb(clNavy)), 0);
    EXPECT_GT(testkit::CountPixels(image, imageCell(1), Rgb(clNavy)), 30);  // the digit tab
    EXPECT_GT(testkit::CountPixels(image, imageCell(1), Rgb(clWhite)), 5);  // its digit
    EXPECT_GT(testkit::CountPixels(image, imageCell(2), Rgb(static_cast<TColor>(0xC00000))), 10);  // mark 2
    // Numbers in the bar for the three rows, none below.
    const int barLeft = editor->ImagebarWidth(), barRight = barLeft + editor->LeftbarWidth() - 2;
    // The text has three lines, so rows 3 and 4 show that numbers stop with the text and not with
    // the window.
    for (int row = 0; row < 5; ++row) {
        const int ink = testkit::CountPixels(image, {barLeft, RowTop(row), barRight, RowTop(row) + editor->FontHeight()},
                                             Rgb(editor->Leftbar()->Color()));
        if (row < 3) EXPECT_GT(ink, 5) << row;
        else EXPECT_EQ(ink, 0) << row;
    }
}

TEST_F(EditorDrawing, AFontChangeMeasuresTheGridAgain) {
    // The line is long enough for the view to be scrolled to column 40 with the caret at column
    // 60.
    editor->Lines()->SetTextStr(std::string(300, 'x'));
    editor->SetTopCol(40);
    editor->SetRowCol(0, 60);
    testkit::PumpUntilIdle();
    const int oldWidth = editor->ColWidth();
    editor->Font()->SetName("Courier New");
    editor->Font()->SetSize(20);
    testkit::PumpUntilIdle();
    HDC dc = GetDC(editor->Handle());
    // The test measures the same font on its own. A negative height asks for the character height
    // without internal leading, and MulDiv turns points into pixels: 20 points at 96 dpi give 27.
    HFONT font = CreateFontA(-MulDiv(20, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                             DEFAULT_CHARSET, 0, 0, 0, 0, "Courier New");
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    // The old font goes back first, because a font still selected into a device context must not
    // be deleted.
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(editor->Handle(), dc);
    EXPECT_NE(editor->ColWidth(), oldWidth);
    // A column is the font's average character width plus the extra character spacing.
    EXPECT_EQ(editor->ColWidth(), metrics.tmAveCharWidth + editor->Margin()->Character());
    EXPECT_EQ(editor->FontHeight(), metrics.tmHeight + metrics.tmExternalLeading);
    EXPECT_EQ(editor->Col(), 0);  // the view was scrolled sideways
}

TEST_F(EditorDrawing, PictureOfColouredSourceWithMargins) {
    auto* cpp = new TCppFountain(form.get());
    cpp->Reserve()->SetColor(clBlue);
    cpp->Comment()->SetColor(clGreen);
    cpp->Str()->SetColor(clMaroon);
    cpp->Int()->SetColor(clPurple);
    editor->SetFountainRef(cpp);
    editor->Leftbar()->SetVisible(true);
    editor->Ruler()->SetVisible(true);
    editor->Marks()->RetMark()->SetVisible(true);
    editor->Marks()->EofMark()->SetVisible(true);
    editor->Lines()->SetTextStr(
        "/* Count the words of a file. */\r\n#include <stdio.h>\r\n\r\nint main(int argc, char **argv)\r\n{\r\n"
        "    int words = 0, c, in = 0;\r\n    FILE *f = fopen(argv[1], \"r\");\r\n"
        "    while ((c = getc(f)) != EOF) {\r\n        if (c == ' ' || c == '\\n') in = 0;\r\n"
        "        else if (!in) { in = 1; words++; }  // a new word\r\n    }\r\n"
        "    printf(\"%d\\n\", words);\r\n    return 0;\r\n}");
    editor->PutRowMark(3, rm1);
    editor->SetRowCol(5, 4);
    editor->InitSelection();
    editor->SetRowCol(6, 12);
    editor->SetSelection();
    const Image image = Shot();
    // The picture is not compared with anything. The name is relative, so it is written to the
    // current directory.
    testkit::WritePng("editor-drawing.png", image);
    // Keywords are blue somewhere on the "int main" row.
    EXPECT_GT(testkit::CountPixels(image, {CellLeft(0), RowTop(3), CellLeft(3), RowTop(4)}, Rgb(clBlue)), 5);
}

}  // namespace
