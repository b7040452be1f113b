// The character grid and its margins: cell and row sizes, the visible counts, the widths of the
// image bar, the line-number bar and the ruler, and client points to cells.
#include <algorithm>
#include <string>

#include "editor/EditorBars.h"
#include "editor/EditorCore.h"
#include "editor/EditorMargin.h"
#include "editor/EditorDrawing.h"
#include "editor/EditorScreenStrings.h"
#include "editor/fountains/Fountain.h"

void TEditorCore::InitDrawInfo() {
    if (!HandleAllocated()) return;
    const TEditorFontMetrics metrics = FEditorView.FontMetrics();
    FFontHeight = metrics.Height;
    FColWidth = std::max(1, metrics.AveCharWidth + FMargin->Character());
    FRowHeight = std::max(1, FFontHeight + FMargin->Line() + FMargin->Underline());
    FMarginBitmaps->Advances.fill(FColWidth);
    TFountain* fountain = GetActiveFountain();
    FItalicDrawing = (FDrawingHost && FDrawingHost->FontStyle().Contains(TFontStyle::fsItalic)) ||
                     (fountain && fountain->HasItalicFontStyle(fountain));
    // The margins first: the visible counts depend on them.
    AdjustRulerHeight();
    AdjustLeftbarColumn();
    AdjustLeftbarWidth();
    AdjustImagebarWidth();
    const bool horizontal = FScrollBars == TEditorScrollStyle::ssHorizontal || FScrollBars == TEditorScrollStyle::ssBoth;
    const int barHeight = horizontal ? FEditorView.HorizontalScrollBarHeight() : 0;
    FVisibleRowCount = std::max(1, (Height() - TopMargin() - 5 - barHeight) / FRowHeight);
    AdjustColCount();
}

void TEditorCore::AdjustColCount() {
    if (!HandleAllocated()) return;
    const bool vertical = FScrollBars == TEditorScrollStyle::ssVertical || FScrollBars == TEditorScrollStyle::ssBoth;
    const int barWidth = vertical ? FEditorView.VerticalScrollBarWidth() : 0;
    FVisibleColCount = std::max(0, (Width() - LeftMargin() - FColWidth / 2 - barWidth) / FColWidth);
}

int TEditorCore::LeftMargin() const { return FMargin->Left() + FImagebarWidth + FLeftbarWidth; }

int TEditorCore::TopMargin() const { return FMargin->Top() + FRulerHeight; }

void TEditorCore::AdjustImagebarWidth() {
    FImagebarWidth = FImagebar->Visible() ? FImagebar->LeftMargin() + FImagebar->DigitWidth() + FImagebar->MarkWidth() +
                                                FImagebar->RightMargin()
                                          : 0;
}

// The model keeps its count of line ends; a break on the last row starts the row ListCount,
// which is counted apart.
int TEditorCore::CountLines() const {
    const int count = ListCount();
    return FList->CrlfRowCount() - (count > 0 && FList->GetRows(count - 1) == raCrlf ? 1 : 0);
}

bool TEditorCore::AdjustLeftbarColumn() {
    const int old = FLeftbarColumn;
    if (HandleAllocated() && FLeftbar->Visible() && FLeftbar->ShowNumber()) {
        const int count = ListCount();
        // The number of the last numbered row: rows count display rows, lines count line starts.
        int n = FLeftbar->ShowNumberMode() == nmLine ? CountLines() : count - 1;
        if (!FLeftbar->ZeroBase()) ++n;
        if (count == 0 || FList->GetRows(count - 1) != raEof) ++n;
        const int digits = static_cast<int>(std::to_string(std::max(0, n)).size());
        FLeftbarColumn = std::min(8, std::max(FLeftbar->Column(), digits));
    } else {
        FLeftbarColumn = FLeftbar->Column();
    }
    return FLeftbarColumn != old;
}

void TEditorCore::AdjustLeftbarWidth() {
    FLeftbarWidth =
        FLeftbar->Visible() ? FLeftbar->LeftMargin() + FLeftbarColumn * FColWidth + FLeftbar->RightMargin() + 2 : 0;
}

int TEditorCore::RulerWidth() const {
    const int unit = FRuler->GaugeRange() * FColWidth;
    return unit * (Width() / unit + 2);
}

void TEditorCore::UpdateLeftBarWidth(int oldWidth, int newWidth) {
    if (oldWidth == newWidth || !Showing()) return;
    TEditorRect right{FImagebarWidth, 0, Width(), Height()};
    FEditorView.ScrollPixels(newWidth - oldWidth, 0, &right, right);
    FEditorView.InvalidateRect({FImagebarWidth, 0, FImagebarWidth + newWidth, Height()}, true);
    FEditorView.PaintNow();
}

void TEditorCore::AdjustRulerHeight() { FRulerHeight = FRuler->Visible() ? (FRuler->Edge() ? 11 : 10) : 0; }

void TEditorCore::PosToRowCol(int x, int y, bool round, int& col, int& row) const {
    const int left = LeftMargin();
    // Integer division truncates towards zero: points left of the text are moved a cell further
    // left so that they floor.
    if (x < left) x -= FColWidth - 1;
    col = round ? std::max(0, (x + FColWidth / 2 - 1 - left) / FColWidth + FTopCol)
                : std::max(0, (x - left) / FColWidth + FTopCol);
    row = (y - TopMargin()) / FRowHeight + FTopRow;
}
