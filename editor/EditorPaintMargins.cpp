// The image bar (a row's bookmarks as images), the line-number bar, the corner above them and
// the bitmaps of their edges.
#include <algorithm>
#include <string>

#include "editor/EditorBars.h"
#include "editor/EditorDrawing.h"
#include "editor/EditorMargin.h"
#include "editor/EditorScreenStrings.h"

namespace {

constexpr TColor EdgeLight = clWhite;
constexpr TColor EdgeShadow = static_cast<TColor>(0x808080);

// The lowest mark of a range a row carries, or -1.
int LowestMark(TRowMarks marks, int from, int to) {
    for (int mark = from; mark <= to; ++mark)
        if (marks.Contains(static_cast<TRowMark>(mark))) return mark;
    return -1;
}

}  // namespace

// Has to run before the Init methods below, which store into FMarginBitmaps without testing it.
// The edge bitmaps are left for those methods to make; only the advances are set here, one column
// width each.
void TEditorCore::CreateMarginBitmaps() {
    FMarginBitmaps = std::make_unique<TEditorMarginBitmaps>();
    FMarginBitmaps->Advances.fill(FColWidth);
}

void TEditorCore::DestroyMarginBitmaps() { FMarginBitmaps.reset(); }

void TEditorCore::PaintImagebar(int firstRow, int lastRow) {
    if (!Showing() || FImagebarWidth <= 0) return;
    const TColor background = FLeftbar->Visible() && FLeftbar->BkColor() != clNone ? FLeftbar->BkColor() : ControlColor();
    const int count = ListCount();
    const int digitCount = FDrawingHost->ImageCount(TEditorImageList::ImageDigits);
    const int markCount = FDrawingHost->ImageCount(TEditorImageList::ImageMarks);
    DrawOnClient([&](TEditorSurface& surface) {
        for (int row = firstRow; row <= lastRow; ++row) {
            const int top = RowTop(row);
            // The strip is filled before the row is checked against the text, so rows past the end
            // are cleared too.
            surface.FillRect({0, top, FImagebarWidth, top + FRowHeight}, background);
            if (row >= count) continue;
            const TRowMarks marks = GetListRowMarks(row);
            // One digit and one other mark at most are drawn per row, the lowest of each range.
            // The mark's number serves directly as the image index, and an index the host's list
            // does not reach is taken from the default images.
            if (const int digit = LowestMark(marks, rm0, rm9); digit >= 0)
                surface.DrawImage(digit < digitCount ? TEditorImageList::ImageDigits : TEditorImageList::DefaultDigits,
                                  digit, FImagebar->LeftMargin(), top + 2);
            // These indexes count from rm10: the mark two above it is image 2, which a host list
            // of only two images lacks, so the default one is drawn.
            if (const int mark = LowestMark(marks, rm10, rm15); mark >= 0)
                surface.DrawImage(mark - rm10 < markCount ? TEditorImageList::ImageMarks : TEditorImageList::DefaultMarks,
                                  mark - rm10, FImagebar->LeftMargin() + FImagebar->DigitWidth(), top + 2);
        }
    });
}

// Gives the zero-based line a row belongs to by counting the breaks before it. If row 0 wraps into
// row 1 and row 1 ends in a break, rows 0 and 1 give 0 and row 2 gives 1. It walks from the top of
// the text, so PaintLeftbar calls it once and counts on from there.
int TEditorCore::LineIndexOfRow(int row) const {
    const int end = std::min(row, ListCount());
    int lines = 0;
    for (int r = 0; r < end; ++r)
        if (FList->GetRows(r) == raCrlf) ++lines;
    return lines;
}

void TEditorCore::PaintLeftbar(int firstRow, int lastRow) {
    if (!Showing() || FLeftbarWidth <= 0) return;
    // The last two pixels of the bar belong to its edge and are left out of the cells.
    const int left = FImagebarWidth, right = FImagebarWidth + FLeftbarWidth - 2;
    const TColor background = ColorOr(FLeftbar->BkColor(), ControlColor());
    const TEditorTextStyle numberStyle{ColorOr(FLeftbar->Color(), FontColor()), background, PaintColors().FontStyle};
    DrawOnClient([&](TEditorSurface& surface) {
        if (const TEditorBitmap* edge = FMarginBitmaps->LeftbarEdge.get())
            surface.CopyBitmap({right, TopMargin(), right + 2, TopMargin() + edge->Height()}, *edge, 0, 0,
                               TEditorRop::Copy);
        if (!FLeftbar->ShowNumber()) {
            surface.FillRect({left, RowTop(firstRow), right, RowTop(lastRow) + FRowHeight}, background);
            return;
        }
        const int count = ListCount();
        const bool finalBreak = count > 0 && FList->GetRows(count - 1) == raCrlf;
        const bool byLine = FLeftbar->ShowNumberMode() == nmLine;
        const int base = FLeftbar->ZeroBase() ? 0 : 1;
        auto lineStart = [&](int row) { return row == 0 || ListRow(row - 1) == raCrlf; };
        // Holds the number the next line start will take. If painting begins on a wrapped
        // continuation, that line's number belongs to a row above, so the count moves on by one:
        // with row 0 wrapped into row 1, painting from row 1 starts with 1, which row 2 receives.
        int line = byLine ? LineIndexOfRow(firstRow) + (lineStart(firstRow) ? 0 : 1) : 0;
        for (int row = firstRow; row <= lastRow; ++row) {
            const int top = RowTop(row);
            const TEditorRect cell{left, top, right, top + FRowHeight};
            // Stays -1 for a row that shows no number, such as a wrapped continuation or a row
            // past the text; its cell is then only cleared.
            int number = -1;
            if (byLine) {
                // Rows beyond the text follow an end-of-text row: only the row after a final break starts a line.
                if (row <= count && lineStart(row)) number = line++;
            } else if (row < count || row == 0 || (row == count && finalBreak)) {
                number = row;
            }
            if (number < 0) {
                surface.FillRect(cell, background);
                continue;
            }
            std::string text = std::to_string(number + base);
            // Pads on the left to the bar's column count: 42 in four columns becomes "0042" or two
            // spaces and "42". A longer number is not cut.
            if (static_cast<int>(text.size()) < FLeftbarColumn)
                text.insert(0, static_cast<std::size_t>(FLeftbarColumn) - text.size(), FLeftbar->ZeroLead() ? '0' : ' ');
            DrawTextRect(cell, left + FLeftbar->LeftMargin(), true, text, top, numberStyle);
        }
    });
}

void TEditorCore::InitLeftbarEdge() {
    if (!HandleAllocated() || !FDrawingHost) return;
    const int height = std::max(1, ScreenHeight());
    std::unique_ptr<TEditorBitmap> edge = FDrawingHost->CreateBitmap(2, height);
    // When no bitmap can be made, the previous edge stays in use.
    if (!edge) return;
    // A raised edge is a light column beside a shadow column. Otherwise the left column blends
    // into the bar's background and the right one is a plain line in the number colour.
    const bool raised = FLeftbar->Edge();
    edge->Surface().FillRect({0, 0, 1, height}, raised ? EdgeLight : ColorOr(FLeftbar->BkColor(), ControlColor()));
    edge->Surface().FillRect({1, 0, 2, height}, raised ? EdgeShadow : ColorOr(FLeftbar->Color(), FontColor()));
    FMarginBitmaps->LeftbarEdge = std::move(edge);
}

void TEditorCore::InitRulerEdge() {
    if (!HandleAllocated() || !FDrawingHost) return;
    const int width = std::max({1, Width(), RulerWidth()});
    std::unique_ptr<TEditorBitmap> edge = FDrawingHost->CreateBitmap(width, 2);
    if (!edge) return;
    edge->Surface().FillRect({0, 0, width, 1}, EdgeLight);
    edge->Surface().FillRect({0, 1, width, 2}, EdgeShadow);
    FMarginBitmaps->RulerEdge = std::move(edge);
}

void TEditorCore::InitOriginBase() {
    if (!HandleAllocated() || !FDrawingHost) return;
    const int width = LeftMargin(), height = TopMargin();
    // Without a corner the old bitmap must go, or it would outlive the bars it shows.
    if (width <= 0 || height <= 0) {
        FMarginBitmaps->Origin.reset();
        return;
    }
    std::unique_ptr<TEditorBitmap> origin = FDrawingHost->CreateBitmap(width, height);
    if (!origin) return;
    TEditorSurface& surface = origin->Surface();
    surface.FillRect({0, 0, width, height}, ControlColor());
    // Where the ruler's part of the corner begins: 0, or the right side of the left bar when that
    // bar has an edge.
    int x0 = 0;
    if (FLeftbar->Visible() && FLeftbar->Edge()) {
        const int barRight = FImagebarWidth + FLeftbarWidth;
        surface.FillRect({0, 0, barRight, height}, ColorOr(FLeftbar->BkColor(), ControlColor()));
        if (const TEditorBitmap* edge = FMarginBitmaps->LeftbarEdge.get())
            surface.CopyBitmap({barRight - 2, 0, barRight, height}, *edge, 0, 0, TEditorRop::Copy);
        x0 = barRight;
    }
    if (FRuler->Visible() && FRuler->Edge()) {
        surface.FillRect({x0, 0, width, FRulerHeight}, ColorOr(FRuler->BkColor(), ControlColor()));
        // Begins one pixel left of x0, so that the ruler's edge runs over the shadow column of the
        // left bar's edge and the two lines meet.
        if (const TEditorBitmap* edge = FMarginBitmaps->RulerEdge.get())
            surface.CopyBitmap({x0 - 1, FRulerHeight - 2, width, FRulerHeight}, *edge, 0, 0, TEditorRop::Copy);
    }
    FMarginBitmaps->Origin = std::move(origin);
}

// The corner copies from the edge bitmaps, so it is built after them.
void TEditorCore::InitMarginBitmaps() {
    InitLeftbarEdge();
    InitRulerBitmaps();
    InitOriginBase();
}

// Rebuilds only what depends on the option object that changed. The corner is redone in each case
// because both bars and the ruler shape it; an unknown sender changes nothing.
void TEditorCore::RebuildMarginBitmaps(TObject* sender) {
    if (sender == FLeftbar.get()) {
        InitLeftbarEdge();
        InitOriginBase();
    } else if (sender == FMargin.get() || sender == FRuler.get()) {
        InitRulerBitmaps();
        InitOriginBase();
    } else if (sender == FImagebar.get()) {
        InitOriginBase();
    }
}
