// Painting of the text rows on the cell grid: a paint request cut into rows, each row written
// once in the control's colours and then token by token in the active fountain's colours, the
// selected pieces of a row in the selection colours.
#include <algorithm>

#include "editor/DbcsStrings.h"
#include "editor/EditorDrawing.h"
#include "editor/EditorMargin.h"
#include "editor/EditorMarks.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorViewInfo.h"
#include "editor/fountains/EditorFountain.h"
#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainColor.h"
#include "editor/fountains/FountainParser.h"

namespace {

bool Intersects(const TEditorRect& a, const TEditorRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The bytes a row output writes: the first 1000, or 1001 when the 1000th leads a double-byte
// character.
std::string_view GridPart(std::string_view s) {
    if (static_cast<int>(s.size()) <= GridCells) return s;
    return s.substr(0, IsDBCS1(s, GridCells) ? GridCells + 1 : GridCells);
}

// The cells a row's whole text takes, tabs expanded (the shown text stops at the grid's end).
int FullWidth(std::string_view text, int tabSpaces) {
    int width = 0;
    for (const char c : text) width = c == '\t' ? (width / tabSpaces + 1) * tabSpaces : width + 1;
    return width;
}

}  // namespace

TColor TEditorCore::ControlColor() const { return FDrawingHost ? FDrawingHost->ControlColor() : clWhite; }

TColor TEditorCore::FontColor() const { return FDrawingHost ? FDrawingHost->FontColor() : clBlack; }

TEditorCore::TPaintColors TEditorCore::PaintColors() const {
    TPaintColors colors;
    colors.Color = ControlColor();
    colors.FontColor = FontColor();
    colors.FontStyle = FDrawingHost ? FDrawingHost->FontStyle() : TFontStyles{};
    colors.Italic = FItalicDrawing;
    const TFountainColor* select = HitSelected() ? FView->Colors()->Hit() : FView->Colors()->Select();
    // clNone inverts: the font colour behind, the control's colour in front.
    colors.SelectBk = ColorOr(select->BkColor(), colors.FontColor);
    colors.SelectFg = ColorOr(select->Color(), colors.Color);
    return colors;
}

void TEditorCore::DrawTextRect(const TEditorRect& rect, int x, bool opaque, std::string_view s, int y,
                               const TEditorTextStyle& style) {
    TEditorTextStyle written = style;
    const bool underline = style.Style.Contains(TFontStyle::fsUnderline);
    if (underline) written.Style.Exclude(TFontStyle::fsUnderline);
    const std::string_view part = GridPart(s);
    FSurface->WriteText(x, y, rect, opaque, part, FMarginBitmaps->Advances, written);
    if (!underline) return;
    const int end = x + static_cast<int>(part.size()) * FColWidth;
    const int from = std::max(x, rect.Left), to = std::min(end, rect.Right);
    if (from < to) FSurface->DotLine(from, y + FFontHeight - 1, to, style.Color, ColorOr(style.BkColor, ControlColor()));
}

void TEditorCore::PaintRect(TEditorSurface& surface, const TEditorRect& clip) {
    if (!HandleAllocated() || !FDrawingHost) return;
    TEditorSurface* const outer = FSurface;
    FSurface = &surface;
    CaretBeginUpdate();
    try {
        const int left = LeftMargin(), top = TopMargin(), width = Width(), height = Height();
        const int x0 = left - FHorizontalOffset;
        TEditorRect r = clip;
        // Snapped to the grid: whole cells and rows.
        r.Left = std::max(left, x0 + (std::max(r.Left, left) - x0) / FColWidth * FColWidth);
        r.Top = top + (std::max(r.Top, top) - top) / FRowHeight * FRowHeight;
        r.Bottom = top + (std::max(r.Bottom, top) - top + FRowHeight - 1) / FRowHeight * FRowHeight;
        const int first = (r.Top - top) / FRowHeight + FTopRow;
        const int last = (r.Bottom - r.Top) / FRowHeight + first - 1;
        const int leftbarLeft = FImagebarWidth;
        if (FMarginBitmaps->Origin && Intersects(clip, {0, 0, left, top}))
            surface.CopyBitmap({0, 0, left, top}, *FMarginBitmaps->Origin, 0, 0, TEditorRop::Copy);
        if (FRulerHeight > 0 && Intersects(clip, {left, 0, width, FRulerHeight})) PaintRuler();
        if (FLeftbarWidth > 0 && Intersects(clip, {leftbarLeft, top, leftbarLeft + FLeftbarWidth, height}))
            PaintLeftbar(first, last);
        if (FImagebarWidth > 0 && Intersects(clip, {0, top, FImagebarWidth, height})) PaintImagebar(first, last);
        // The strips of Margin.Left and Margin.Top show the control's colour.
        const int barsRight = FImagebarWidth + FLeftbarWidth;
        if (left > barsRight && Intersects(clip, {barsRight, top, left, height}))
            surface.FillRect({barsRight, top, left, height}, ControlColor());
        if (top > FRulerHeight && Intersects(clip, {left, FRulerHeight, width, top}))
            surface.FillRect({left, FRulerHeight, width, top}, ControlColor());
        if (Intersects(clip, {left, top, width, height})) {
            const bool selection = SelectedData() || FSelectionErasing;
            const int band = FFontHeight + (selection ? FMargin->Underline() : 0);
            const std::unique_ptr<TFountainParser> parser = GetActiveFountain()->CreateParser();
            const int count = ListCount();
            const bool selectedDraw = SelectedDraw();
            int y = r.Top;
            for (int row = first; row <= last; ++row, y += FRowHeight) {
                const TEditorRect rowRect{r.Left, y, r.Right, y + band};
                // So do the pixels between the rows.
                if (band < FRowHeight) surface.FillRect({r.Left, y + band, r.Right, y + FRowHeight}, ControlColor());
                if (row < count) {
                    std::string s = ExpandListStr(row);
                    if (selectedDraw) PaintRectSelected(rowRect, x0, y, s, row, parser.get());
                    else PaintLine(rowRect, x0, y, s, row, parser.get());
                    continue;
                }
                surface.FillRect(rowRect, ControlColor());
                if (row == count && FMarks->EofMark()->Visible() && (count == 0 || ListRow(count - 1) == raCrlf))
                    DrawEof(x0, y);
            }
        }
    } catch (...) {
        CaretEndUpdate();
        FSurface = outer;
        throw;
    }
    CaretEndUpdate();
    if (FMarks->Underline()->Visible() && FUnderlineUpdateCount == 0 && UnderlinePos(FRow) >= 0) DrawUnderline(FRow);
    FSurface = outer;
}

void TEditorCore::PaintLine(const TEditorRect& rect, int x0, int y, std::string& s, int row, TFountainParser* parser) {
    PaintRow(rect, x0, y, s, row, parser, false);
}

void TEditorCore::PaintLineSelected(const TEditorRect& rect, int x0, int y, std::string& s, int row,
                                    TFountainParser* parser) {
    PaintRow(rect, x0, y, s, row, parser, true);
}

void TEditorCore::PaintRow(const TEditorRect& rect, int x0, int y, std::string& s, int row, TFountainParser* parser,
                           bool selected) {
    if (FList->GetBrackets(row) == -2) FList->UpdateBrackets(row, false);
    const TPaintColors colors = PaintColors();
    const TColor background = selected ? colors.SelectBk : colors.Color;
    const TColor foreground = selected ? colors.SelectFg : colors.FontColor;
    if (colors.Italic) FSurface->FillRect(rect, background);
    else DrawTextRect(rect, x0, true, s, y, {foreground, background, colors.FontStyle});
    const int length = static_cast<int>(s.size());
    if ((length + 5) * FColWidth < FHorizontalOffset) return;
    const int clipEdge = x0 + GridCells * FColWidth;
    TEditorRect tokenClip = rect;
    tokenClip.Right = std::min(rect.Right, clipEdge);
    if (length > 0 && parser) {
        TRowAttributeData data;
        GetListData(row, data);
        // A token running across the wrap is coloured from the whole line's text, drawn only on
        // this row.
        if (WordWrap() && ListRow(row) == raWrapped && row < ListCount() - 1) {
            s += ExpandListStr(row + 1);
            tokenClip.Right = std::min(tokenClip.Right, x0 + length * FColWidth);
        }
        parser->NewData(s, data);
        const int left = LeftMargin();
        while (parser->NextToken() != tokEol && parser->SourcePos() < length) {
            const int x = x0 + parser->SourcePos() * FColWidth;
            const bool visible = x + parser->TokenLength() * FColWidth >= left && x <= tokenClip.Right;
            if (!visible) {
                if (x > tokenClip.Right) break;
                continue;
            }
            const TFountainColor* color = parser->TokenToFountainColor();
            const TFontStyles style = color ? color->Style() : colors.FontStyle;
            TEditorTextStyle written{foreground, background, style};
            if (!selected) {
                written.BkColor = color ? ColorOr(color->BkColor(), colors.Color) : colors.Color;
                written.Color = color ? ColorOr(color->Color(), colors.FontColor) : colors.FontColor;
                if (!colors.Italic && written.BkColor == colors.Color && written.Color == colors.FontColor &&
                    style == colors.FontStyle)
                    continue;
            } else if (!colors.Italic && (!color || style == colors.FontStyle)) {
                continue;
            }
            if (colors.Italic && written.BkColor == colors.Color) written.BkColor = clNone;
            if (colors.Italic && selected) written.BkColor = clNone;
            const std::string_view token(s.data() + parser->SourcePos(), static_cast<std::size_t>(parser->TokenLength()));
            DrawTextRect(tokenClip, x, false, token, y, written);
        }
    }
    TEditorRect drawn = rect;
    DoDrawLine(drawn, x0, y, s, row, selected);
    s.resize(static_cast<std::size_t>(length));
    DrawEndMark(row, s, x0, y, rect, selected);
}

void TEditorCore::DrawEndMark(int row, const std::string& s, int x0, int y, const TEditorRect& rect, bool selected) {
    const int length = static_cast<int>(s.size());
    const int clipEdge = x0 + GridCells * FColWidth;
    const bool cutLead = length > GridCells && IsDBCS1(s, GridCells);
    const int endX = cutLead ? clipEdge + FColWidth : std::min(x0 + length * FColWidth, clipEdge);
    if (endX >= rect.Right) return;
    const TRowAttribute attribute = ListRow(row);
    const int fullLength = length < GridCells ? length : FullWidth(ListString(row), std::max(1, TabSpaceCount()));
    if (fullLength <= GridCells || endX >= x0 + fullLength * FColWidth) {
        if (attribute == raEof && row == ListCount() - 1) {
            if (FMarks->EofMark()->Visible()) DrawEof(endX, y);
        } else if (attribute == raCrlf && FMarks->RetMark()->Visible()) {
            selected ? DrawRetMarkSelected(endX, y) : DrawRetMark(endX, y);
        } else if (attribute == raWrapped && FMarks->WrapMark()->Visible()) {
            selected ? DrawWrapMarkSelected(endX, y) : DrawWrapMark(endX, y);
        }
    } else if (FMarks->HideMark()->Visible()) {
        selected ? DrawHideMarkSelected(endX, y) : DrawHideMark(endX, y);
    }
}

void TEditorCore::PaintRectSelected(const TEditorRect& rect, int x0, int y, std::string& s, int row,
                                    TFountainParser* parser) {
    if (row < FSelDraw.StartRow || row > FSelDraw.EndRow) {
        PaintLine(rect, x0, y, s, row, parser);
        return;
    }
    const int left = LeftMargin(), width = Width();
    // Each piece is drawn where it meets the rectangle, by a full call clipped to it.
    auto piece = [&](int from, int to, bool selectedPiece) {
        const TEditorRect part{std::max(from, rect.Left), rect.Top, std::min(to, rect.Right), rect.Bottom};
        if (part.Left >= part.Right) return;
        std::string text = s;
        if (selectedPiece) PaintLineSelected(part, x0, y, text, row, parser);
        else PaintLine(part, x0, y, text, row, parser);
    };
    if (FSelectionMode == smBox) {
        const TEditorRect box = BoxSelRect(RowAttributes(row), row, FSelDraw.EndCol, FSelDraw.StartCol);
        piece(left, box.Left, false);
        piece(box.Left, box.Right, true);
        piece(box.Right, width, false);
        return;
    }
    auto cellX = [&](int col) { return std::max(left, x0 + col * FColWidth); };
    const bool first = row == FSelDraw.StartRow, last = row == FSelDraw.EndRow;
    const int from = first ? cellX(FSelDraw.StartCol) : left;
    const int to = last ? cellX(FSelDraw.EndCol) : width;
    piece(left, from, false);
    piece(from, to, true);
    piece(to, width, false);
}
