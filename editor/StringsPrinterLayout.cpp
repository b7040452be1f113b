// The page layout of the text printer: geometry, wrapping, colouring start states and the
// filling of the pages row by row.
#include <algorithm>
#include <cmath>

#include "editor/PrintGeometry.h"
#include "editor/PrintModes.h"
#include "editor/PrintWrap.h"
#include "editor/RowAttributeStringList.h"
#include "editor/StringsPrinter.h"
#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainParser.h"

namespace {

constexpr const char* NoRoomForText = "The margins leave no room for text.";

// haNone would also come out as Left, but DrawBand returns before asking.
TPrintTextAlign TextAlign(TStringsPrinterHeaderAlign align) {
    switch (align) {
    case TStringsPrinterHeaderAlign::haCenter: return TPrintTextAlign::Center;
    case TStringsPrinterHeaderAlign::haRight: return TPrintTextAlign::Right;
    default: return TPrintTextAlign::Left;
    }
}

}  // namespace

// Each row remembers the index of its source line as data and whether it was wrapped as its row
// attribute. The layout loop uses the first to filter lines and number them, DrawTokens the second
// to join a split token.
void TStringsPrinter::StringsToWrapList(TStrings* strings, TRowAttributeStringList& rows, const TPageRect& rect,
                                        TPrintSurface& surface) {
    const TPrintWrapRules rules{rect.Width(), FTabSpaceCount, FWordBreak};
    rows.BeginUpdate();
    for (int line = 0; line < strings->Count(); ++line) {
        for (TPrintRow& row : WrapPrintLine(strings->Strings(line), rules, surface)) {
            const int index = rows.Add(row.Text);
            rows.PutData(index, line);
            rows.SetRows(index, row.Wrapped ? raWrapped : raCrlf);
        }
    }
    rows.EndUpdate();
}

// Gives each row the parser state in which it starts, so that DrawTokens can begin at any row. The
// state is handed on from row to row, so all rows have to be visited in order, including those a
// line range later leaves out.
void TStringsPrinter::InitBrackets(TRowAttributeStringList& rows) {
    if (!FFountain) return;
    std::unique_ptr<TFountainParser> parser = FFountain->CreateParser();
    TRowAttributeData data;
    for (int row = 0; row < rows.Count(); ++row) {
        data.RowAttribute = rows.GetRows(row);
        // Stored before the parser runs over the row, because this is the state at its start, not
        // at its end.
        rows.SetRowData(row, data);
        parser->LastTokenBracket(row, rows, data);
        data.PrevRowAttribute = rows.GetRows(row);
    }
}

// One layout run: the pages, the geometry and the position of the next row.
class TPageFiller {
public:
    // The geometry, the font, the pages and the printer are held by reference and must outlive the
    // filler. The font is the one scaled for the layout, while the text colour comes from the
    // printer's own font. NewPage has to be called before anything is drawn, since FSurface is
    // null until then.
    TPageFiller(TStringsPrinter& printer, TPrintPages& pages, const TPrintGeometry& geometry, const TFont& font,
                int pageWidth, int pageHeight)
        : FPrinter(printer), FPages(pages), FGeometry(geometry), FFont(font), FPageWidth(pageWidth),
          FPageHeight(pageHeight),
          FColors(PrintModeColors(printer.FPrintMode, printer.FBkColor, printer.FFont->Color(), printer.FHeaderColor)) {}

    void NewPage() {
        FSurface = &FPages.NewPage(FPageWidth, FPageHeight);
        FSurface->SetFont(FFont);
        FSurface->FillRect({0, 0, FPageWidth, FPageHeight}, FColors.Page);
        FColumn = 0;
        FY = FGeometry.Columns.front().Top;
    }

    void DrawHeader() { DrawBand(FGeometry.Header, FPrinter.FHeader, FPrinter.FHeaderAlign); }
    void DrawFooter() { DrawBand(FGeometry.Footer, FPrinter.FFooter, FPrinter.FFooterAlign); }

    // Called before each row, and before its line number, because it may change both the column
    // and FY. With a line height of 100, a gap of 20 and the footer at 6000, a row at 5880 still
    // fits, and the next one, at 6000, moves on.
    void MakeRoom() {
        const TPageRect& column = FGeometry.Columns[static_cast<std::size_t>(FColumn)];
        // An empty column takes its first row even when the row is taller than the column.
        if (FY + FGeometry.LineHeight + FGeometry.RowGap <= FGeometry.Footer.Top || FY == column.Top) return;
        if (FColumn + 1 < static_cast<int>(FGeometry.Columns.size())) {
            ++FColumn;
            FY = FGeometry.Columns[static_cast<std::size_t>(FColumn)].Top;
            return;
        }
        // The footer must come first, while the old surface and page number are current; the
        // number goes up before the header of the new page is drawn.
        DrawFooter();
        NewPage();
        ++FPrinter.FPageNumber;
        DrawHeader();
    }

    void DrawLineNumber(int number) {
        const TPageRect& strip = FGeometry.Numbers[static_cast<std::size_t>(FColumn)];
        FSurface->AlignText({strip.Left, FY, strip.Right, FY + FGeometry.LineHeight}, std::to_string(number) + ":",
                           TPrintTextAlign::Right, FColors.Header, FColors.HeaderBk);
    }

    void DrawRow(const TRowAttributeStringList& rows, int row, TFountainParser* parser) {
        const TPageRect& column = FGeometry.Columns[static_cast<std::size_t>(FColumn)];
        const std::string text = rows.Strings(row);
        if (!parser) {
            FSurface->TextRect(column, column.Left, FY, text, FColors.Text, clNone);
        } else {
            DrawTokens(rows, row, text, *parser, column);
        }
        // Moves past the row, so its line number must have been drawn before.
        FY += FGeometry.LineHeight + FGeometry.RowGap;
    }

private:
    void DrawBand(const TPageRect& rect, const std::string& text, TStringsPrinterHeaderAlign align) {
        // DivideStringsToMetaFiles reserves room for the bands by the same condition, so the two
        // must agree.
        if (align == TStringsPrinterHeaderAlign::haNone || text.empty()) return;
        FSurface->AlignText(rect, FPrinter.ParseHeader(text), TextAlign(align), FColors.Header, FColors.HeaderBk);
    }

    // Each token that starts on the row, in its colours, at the width of the text before it but
    // never over the previous token; a token that runs on into the next row stops at the row's end.
    void DrawTokens(const TRowAttributeStringList& rows, int row, const std::string& text, TFountainParser& parser,
                    const TPageRect& column) {
        const int length = static_cast<int>(text.size());
        std::string parsed = text;
        // A token cut by the wrap is parsed whole: for rows "be" and "gin" the parser sees
        // "begin", and the part drawn here is cut to the 2 characters of this row.
        if (rows.GetRows(row) == raWrapped && row + 1 < rows.Count()) parsed += rows.Strings(row + 1);
        parser.NewData(parsed, rows.GetRowData(row));
        const TFontStyles fontStyle = FFont.Style();
        int previousRight = column.Left;
        while (parser.NextToken() != tokEol) {
            const int start = parser.SourcePos();
            // The token belongs to the joined next row, which draws it itself.
            if (start >= length) break;
            const std::string token = text.substr(static_cast<std::size_t>(start),
                                                  static_cast<std::size_t>(std::min(parser.TokenLength(), length - start)));
            // The previous token may have left its own style set, so the plain style is restored
            // before the text in front is measured.
            FSurface->SetFontStyle(fontStyle);
            // A bold or italic token can end further right than the plain measure suggests: if the
            // text before gives 150 but the last token ended at 156, drawing starts at 156.
            const int x = std::max(column.Left + FSurface->TextWidth(std::string_view(text).substr(0, static_cast<std::size_t>(start))),
                                   previousRight);
            const TTokenPaint paint = TokenPaint(FColors, parser.TokenToFountainColor(), fontStyle);
            FSurface->SetFontStyle(paint.Style);
            FSurface->TextRect(column, x, FY, token, paint.Text, paint.Bk);
            previousRight = x + FSurface->TextWidth(token);
        }
        FSurface->SetFontStyle(fontStyle);
    }

    TStringsPrinter& FPrinter;
    TPrintPages& FPages;
    const TPrintGeometry& FGeometry;
    const TFont& FFont;
    int FPageWidth;
    int FPageHeight;
    TPrintColors FColors;
    TPrintSurface* FSurface = nullptr;
    int FColumn = 0;
    int FY = 0;
};

// Measures and scales first, then wraps all lines, works out the parser states and fills the pages
// row by row. Too little room is reported before a page is begun.
bool TStringsPrinter::DivideStringsToMetaFiles(TStrings* strings, TPrintPages& pages, const std::string& caption) {
    const TPaperSize page = PageSize();
    const int pageWidth = page.X;
    const int pageHeight = page.Y;

    // The pages refer to the screen, so the font grows by the printer's resolution over the
    // screen's to come out at its own size when a page is stretched onto the printer.
    TFont font;
    font.Assign(FFont.get());
    font.SetSize(static_cast<int>(std::lround(FFont->Size() / Ratio())));
    TPrintSurface& measurer = pages.Measurer(pageWidth, pageHeight);
    measurer.SetFont(font);

    TPrintGeometryInput in;
    in.PageWidth = pageWidth;
    in.PageHeight = pageHeight;
    in.Strips = PaperOffset();
    in.MarginLeft = PrinterDot(FMarginLeft);
    in.MarginTop = PrinterDot(FMarginTop);
    in.MarginRight = PrinterDot(FMarginRight);
    in.MarginBottom = PrinterDot(FMarginBottom);
    in.MarginLine = PrinterDot(FMarginLine);
    in.ColumnSpace = PrinterDot(FColumnSpace);
    in.ColumnCount = FColumnCount;
    in.LineHeight = measurer.LineHeight();
    in.CharWidth = measurer.AverageCharWidth();
    in.Header = FHeaderAlign != TStringsPrinterHeaderAlign::haNone && !FHeader.empty();
    in.Footer = FFooterAlign != TStringsPrinterHeaderAlign::haNone && !FFooter.empty();
    in.LineNumber = FLineNumber;
    in.LineCount = strings->Count();
    in.ExtraFontStyle = HasExtraFontStyle();
    const TPrintGeometry geometry = PageGeometry(in);
    // Asks for at least one average character, and at least one dot if that width is 0.
    if (geometry.Wrap.Width() < std::max(in.CharWidth, 1)) {
        FPlatform->ShowError(NoRoomForText);
        return false;
    }

    TRowAttributeStringList rows;
    std::unique_ptr<TLayoutProgress> progress = FPlatform->OpenProgress(*this, caption);
    TPageFiller filler(*this, pages, geometry, font, pageWidth, pageHeight);
    const bool limited = FRangeOption == TStringsPrinterRangeOption::roLimited;
    // Chosen so that the first page of a limited range bears FFirstPageNumber: with StartPage 3
    // and first number 1 the count starts at -1 and reaches 1 on the third page.
    FPageNumber = FFirstPageNumber - (limited ? FStartPage - 1 : 0);
    FLineCounter = FFirstLineNumber - 1;
    filler.NewPage();
    StringsToWrapList(strings, rows, geometry.Wrap, measurer);
    InitBrackets(rows);
    filler.DrawHeader();
    std::unique_ptr<TFountainParser> parser;
    // In the other print modes the parser stays null and DrawRow writes each row in one piece.
    if (FFountain && (FPrintMode == TStringsPrinterPrintMode::pmBWFontStyle ||
                      FPrintMode == TStringsPrinterPrintMode::pmColorToken))
        parser = FFountain->CreateParser();

    const bool lineRange = FLineRangeOption == TStringsPrinterRangeOption::roLimited;
    for (int row = 0; row < rows.Count(); ++row) {
        progress->Progress(caption, rows.Count() - 1, row);
        if (progress->Cancelled()) {
            pages.Clear();
            return false;
        }
        const int line = static_cast<int>(rows.GetData(row));
        // Skipped lines take up no room and do not advance the line counter, so the first line
        // printed carries FFirstLineNumber.
        if (lineRange && (line + 1 < FStartLine || line + 1 > FLastLine)) continue;
        filler.MakeRoom();
        // Only the first row of a source line gets a number; a line wrapped into three rows is
        // numbered once.
        if (FLineNumber && (row == 0 || rows.GetData(row - 1) != line)) filler.DrawLineNumber(++FLineCounter);
        filler.DrawRow(rows, row, parser.get());
    }
    // MakeRoom draws the footer only when it leaves a page, so the last page gets its footer here.
    // An empty document still yields one page with header and footer.
    filler.DrawFooter();
    pages.End();
    return true;
}
