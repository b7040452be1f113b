// The scroll position: its ranges and scroll bars, and scrolling that moves pixels and paints
// only the band it uncovers.
#include <algorithm>

#include "editor/EditorCore.h"
#include "editor/EditorScreenStrings.h"

namespace {

// Keeps the top row, the left column and the pixel offset in step with what is on screen and with
// the scroll bars. InitScroll works out the ranges and pulls the position back into them, while
// SetTopRow and SetTopCol store a new position and pass the difference to DoScroll, which shifts
// the pixels. LineScroll and ImagebarScroll shift only a band of the view and leave the position
// as it is. All of these but DoScroll, which makes no check itself, do nothing without a window
// handle.
bool HasHorizontalBar(TEditorScrollStyle style) {
    return style == TEditorScrollStyle::ssHorizontal || style == TEditorScrollStyle::ssBoth;
}
bool HasVerticalBar(TEditorScrollStyle style) {
    return style == TEditorScrollStyle::ssVertical || style == TEditorScrollStyle::ssBoth;
}

// Runs `work` between a begin and an end call, the end also when an exception passes.
template <class Begin, class End, class Work>
void Bracketed(Begin begin, End end, Work work) {
    // If the begin call throws, the end call does not run. A return inside the work leaves only
    // the work, so the end call still follows.
    begin();
    try {
        work();
    } catch (...) {
        end();
        throw;
    }
    end();
}

}  // namespace

// FMaxTopRow serves as the bar's maximum, with one screen as the page: 100 rows and 30 visible
// give 129, and a thumb that stops at maximum - page + 1 then ends at 100, the row after the text.
void TEditorCore::InitScroll() {
    if (!HandleAllocated()) return;
    // The view may scroll until the row after the text is the top row.
    FMaxTopRow = std::max(0, ListCount() + FVisibleRowCount - 1);
    FTopRow = std::min(FTopRow, FMaxTopRow);
    // Stops the left column half a view short of the limit: with 80 visible columns, 40 before
    // ScrollColumnLimit.
    FTopCol = std::max(0, std::min(FTopCol, ScrollColumnLimit - FVisibleColCount / 2));
    FHorizontalOffset = FTopCol * FColWidth;
    if (HasVerticalBar(FScrollBars))
        FEditorView.SetScrollInfo(TEditorScrollBar::sbVertical, std::max(FVisibleRowCount, FMaxTopRow), FVisibleRowCount,
                                  FTopRow);
    if (HasHorizontalBar(FScrollBars))
        FEditorView.SetScrollInfo(TEditorScrollBar::sbHorizontal, FVisibleColCount / 2 + ScrollColumnLimit, FVisibleColCount,
                                  FTopCol);
}

// The underline is suspended while pixels move. Positive dx and dy move the picture right and
// down, so the offset falls by dx: going from column 10 to 13 passes -3 column widths and raises
// the offset by 3.
void TEditorCore::DoScroll(int dx, int dy, const TEditorRect* scroll, const TEditorRect& clip) {
    Bracketed([this] { UnderlineBeginUpdate(); }, [this] { UnderlineEndUpdate(); },
              [&] {
                  if (scroll) FEditorView.PaintNow();
                  FHorizontalOffset -= dx;
                  FEditorView.ScrollPixels(dx, dy, scroll, clip);
              });
}

// The underline is suspended here and again in DoScroll, so its begin and end calls must nest.
void TEditorCore::SetTopRow(int value) {
    if (!HandleAllocated()) return;
    Bracketed(
        [this] {
            CaretBeginUpdate();
            UnderlineBeginUpdate();
        },
        [this] {
            UnderlineEndUpdate();
            CaretEndUpdate();
        },
        [&] {
            value = std::clamp(value, 0, ListCount());
            const int limit = FVisibleRowCount + 1;
            // A long jump shifts by one row more than the view at most: from row 500 to 20 with 30
            // visible, 480 becomes 31.
            const int rows = std::clamp(FTopRow - value, -limit, limit);
            FTopRow = value;
            if (rows == 0) return;
            DoScroll(0, rows * FRowHeight, nullptr, {0, TopMargin(), Width(), Height()});
            FEditorView.SetScrollPos(TEditorScrollBar::sbVertical, FTopRow);
            // While a key repeats, the composition update is only marked as pending instead of
            // being made at each step.
            if (FKeyRepeating) FCompositionPending = true;
            else SetImeComposition();
            DoTopRowChange();
        });
}

void TEditorCore::SetTopCol(int value) {
    if (!HandleAllocated()) return;
    Bracketed([this] { CaretBeginUpdate(); }, [this] { CaretEndUpdate(); },
              [&] {
                  value = std::clamp(value, 0, std::max(0, ScrollColumnLimit - FVisibleColCount / 2));
                  const int cols = FTopCol - value;
                  FTopCol = value;
                  if (cols == 0) return;
                  // The mark is taken off (at the old offset) before the ruler's pixels move.
                  HideRulerMark(FCol);
                  // The area starts at the left margin but at height 0, so the ruler moves along
                  // and the image bar stays.
                  DoScroll(cols * FColWidth, 0, nullptr, {LeftMargin(), 0, Width(), Height()});
                  DrawRulerMark(FCol);
                  FEditorView.SetScrollPos(TEditorScrollBar::sbHorizontal, FTopCol);
                  if (FKeyRepeating) FCompositionPending = true;
                  else SetImeComposition();
                  DoTopColChange();
              });
}

// Shifts the rows from the given one down without touching FTopRow. The row is clamped first so
// that the band starts within the view.
void TEditorCore::LineScroll(int row, int rows) {
    if (!HandleAllocated()) return;
    row = std::clamp(row, FTopRow, FTopRow + FVisibleRowCount);
    rows = std::clamp(rows, -(FVisibleRowCount + 1), FVisibleRowCount + 1);
    Bracketed(
        [this] {
            CaretBeginUpdate();
            UnderlineBeginUpdate();
        },
        [this] {
            UnderlineEndUpdate();
            CaretEndUpdate();
        },
        [&] { DoScroll(0, rows * FRowHeight, nullptr, {LeftMargin(), RowTop(row), Width(), Height()}); });
}

void TEditorCore::ImagebarScroll(int row, int rows) {
    if (!HandleAllocated()) return;
    row = std::clamp(row, FTopRow, FTopRow + FVisibleRowCount);
    rows = std::clamp(rows, -(FVisibleRowCount + 1), FVisibleRowCount + 1);
    DoScroll(0, rows * FRowHeight, nullptr, {0, RowTop(row), FImagebarWidth, Height()});
}

void TEditorCore::PageVScroll(int delta) {
    if (FTopRow == 0 && delta < 0) {
        SetRow(0);
        return;
    }
    const int count = ListCount();
    // An empty text stops at the first test, so GetRows is not asked for row -1.
    if (delta > 0 && (FTopRow >= count || (FTopRow == count - 1 && FList->GetRows(count - 1) == raEof))) return;
    Bracketed([this] { CaretBeginUpdate(); }, [this] { CaretEndUpdate(); },
              [&] {
                  const int old = FTopRow;
                  SetTopRow(std::clamp(FTopRow + delta, 0, count));
                  // The caret moves by the rows really scrolled, not by delta, which keeps its
                  // place in the view: from top row 95 of 100, a delta of 30 moves both by 5.
                  SetRow(FRow + FTopRow - old);
              });
}
