// The selection: a run of text or a box of cells, a search hit, whole rows from the margin, and
// the repainting of exactly the cells whose selection state changed.
//
// Input handlers call InitSelection to set the anchor at the caret, move the caret, and call
// SetSelection after every move; CleanSelection drops it.
#include <algorithm>
#include <climits>

#include "editor/EditorCaret.h"
#include "editor/EditorCore.h"
#include "editor/EditorMargin.h"
#include "editor/EditorScreenStrings.h"

using namespace ColumnAttribute;

namespace {

// Cells outside the row read as caEnd, so the loops below that skip tab fill stop at either end of
// the row without a bounds test of their own.
char Cell1(std::string_view attributes, int col) {
    return col >= 1 && col <= static_cast<int>(attributes.size()) ? attributes[col - 1] : caEnd;
}

// The 1-based byte position of a 1-based cell: the cell minus the tab fill up to it.
int BytePosition(std::string_view attributes, int col) {
    const int cells = std::clamp(col, 0, static_cast<int>(attributes.size()));
    // Only the counted range is clamped, not the column, so a cell past the row gives a byte
    // position past the text, which SelDeletedList clamps. With cells 3 and 4 as tab fill, cell 5
    // is byte 5 - 2 = 3.
    return col - static_cast<int>(std::count(attributes.begin(), attributes.begin() + cells, caTabFill));
}

}  // namespace

bool TEditorCore::SelectedDraw() const {
    return FSelectionState == sstSelected || (FSelectionState == sstHitSelected && FHitStyle == hsDraw);
}

void TEditorCore::InitSelection() {
    CleanSelection();
    if (ListCount() == 0) return;
    FSelectionState = sstInit;
    const int index = CaretIndex();
    // A box may be anchored in the empty space right of the text, a run may not: with the caret at
    // column 12 of an 8-cell row, the box starts at 12 and the run at 8.
    const int col = FSelectionMode == smBox ? FCol : std::min(FCol, ExpandedLength(FRow));
    FSelOrigin = {col, index, FRow};
    FSelStr = {FRow, FRow, index, index};
    FSelDraw = {FRow, FRow, col, col};
    // Old and new span start out equal and empty, so the first DrawSelection repaints just the
    // cells that became selected.
    FSelOld = FSelDraw;
}

void TEditorCore::StartSelection() {
    if (FSelectionState != sstInit) return;
    // This hold on the underline lasts as long as the selection does; CleanSelection releases it.
    // The sstInit test above keeps it from being taken twice for one selection.
    UnderlineBeginUpdate();
    FSelectionState = FHitSelecting ? sstHitSelected : sstSelected;
    UpdateSelection();
}

void TEditorCore::SetSelection() {
    // A search hit (sstHitSelected) falls through both branches, so moving the caret does not
    // stretch it until HitToSelected has turned it into an ordinary selection.
    if (FSelectionState == sstInit) StartSelection();
    else if (FSelectionState == sstSelected) UpdateSelection();
}

void TEditorCore::UpdateSelection() {
    if (!SelectedData()) return;
    // Both ranges are worked out afresh from the fixed anchor and the current caret, so the caret
    // may cross the anchor in either direction between two calls.
    const int r = FRow, c = FCol, i = CaretIndex();
    const int ar = FSelOrigin.Row, ac = FSelOrigin.Col, ai = FSelOrigin.Index;
    FSelStr.StartRow = FSelDraw.StartRow = std::min(ar, r);
    FSelStr.EndRow = FSelDraw.EndRow = std::max(ar, r);
    if (ar == r) {
        FSelStr.StartIndex = std::min(ai, i);
        // EndIndex is the last selected byte, not the one after it: anchor 2 and caret 5 give 2 to
        // 4, while anchor and caret both at 2 give 2 to 1, an empty run.
        FSelStr.EndIndex = std::max(ai, i) - 1;
    } else if (ar < r) {
        FSelStr.StartIndex = ai;
        FSelStr.EndIndex = i - 1;
    } else {
        FSelStr.StartIndex = i;
        FSelStr.EndIndex = ai - 1;
    }
    if (FSelectionMode == smBox) {
        // A box orders its columns apart from its rows: anchor row 2, column 9 and caret row 5,
        // column 4 span rows 2 to 5 and columns 4 to 9.
        FSelDraw.StartCol = std::min(ac, c);
        FSelDraw.EndCol = std::max(ac, c);
    } else {
        // The columns of a run are cut to the length of the row they lie on, since the caret can
        // stand past the text. Unlike EndIndex, EndCol is exclusive.
        const int length = ExpandedLength(r);
        if (ar == r) {
            FSelDraw.StartCol = std::min({ac, c, length});
            FSelDraw.EndCol = std::min(std::max(ac, c), length);
        } else if (ar < r) {
            FSelDraw.StartCol = std::min(ac, ExpandedLength(ar));
            FSelDraw.EndCol = std::min(c, length);
        } else {
            FSelDraw.StartCol = std::min(c, length);
            FSelDraw.EndCol = std::min(ac, ExpandedLength(ar));
        }
    }
    if (SelectedDraw()) DrawSelection();
    DoSelectionChange(true);
}

void TEditorCore::CleanSelection() {
    if (!HandleAllocated() || !SelectedData()) return;
    // Read before the state and hit length are reset below, because it describes the selection
    // being dropped.
    const bool hitCaret = HitSelected() && FHitStyle == hsCaret;
    FSelectionState = sstNone;
    FHitSelLength = 0;
    if (hitCaret) UpdateCaret();
    // An empty span has no painted cells, so the repaint is skipped for it.
    if (FSelDraw.StartRow != FSelDraw.EndRow || FSelDraw.StartCol != FSelDraw.EndCol) {
        FSelectionErasing = true;
        try {
            // The range is cut to the visible rows and begins one row early: rows 4 to 50 with
            // FTopRow 10 and 20 visible rows pass 9 and 30. FSelectionErasing is set for just this
            // call, even when it throws.
            InvalidateRow(std::max(FTopRow, FSelDraw.StartRow) - 1, std::min(FTopRow + FVisibleRowCount, FSelDraw.EndRow));
        } catch (...) {
            FSelectionErasing = false;
            throw;
        }
        FSelectionErasing = false;
    }
    // Pairs with the UnderlineBeginUpdate in StartSelection.
    UnderlineEndUpdate();
    DoSelectionChange(false);
}

void TEditorCore::HitToSelected() {
    if (FSelectionState != sstHitSelected) return;
    // In the hsCaret style the caret first moves to the end of the hit. FSelOrigin stays put, so
    // the next SetSelection extends from the anchor already set.
    if (FHitStyle == hsCaret) SetRowCol(FSelDraw.EndRow, FSelDraw.EndCol);
    FSelectionState = sstSelected;
}

bool TEditorCore::CanSelDrag() { return !FReadOnly && Selected() && FSelectionMode == smLine && FCaret->SelMove; }

// ---- box edges

int TEditorCore::BoxLeftIndex(std::string_view a, int col) const {
    // A double-byte character or a tab cut by the left edge stays outside the box.
    if (Cell1(a, col) == caTrail) ++col;
    else
        while (Cell1(a, col) == caTabFill) ++col;
    // With a tab on cells 2 to 4 (3 and 4 being fill), a left edge at cell 3 moves on to cell 5
    // and yields byte 3, the one after the tab.
    return BytePosition(a, col);
}

int TEditorCore::BoxRightIndex(std::string_view a, int col) const {
    // A double-byte character or a tab cut by the right edge belongs to the box.
    if (Cell1(a, col) == caLead) ++col;
    else
        while (Cell1(a, col) == caTabFill) --col;
    // With the same tab, a right edge at cell 3 or 4 steps back to cell 2 and yields byte 2, the
    // tab itself.
    return BytePosition(a, col);
}

bool TEditorCore::IsSelectedArea(int row, int col) const {
    if (!Selected() || row < FSelDraw.StartRow || row > FSelDraw.EndRow) return false;
    // Only the first and last row limit the column; the rows between are selected at full width.
    if (FSelectionMode == smLine)
        return !((row == FSelDraw.StartRow && col < FSelDraw.StartCol) || (row == FSelDraw.EndRow && col > FSelDraw.EndCol - 1));
    const std::string a = RowAttributes(row);
    return BoxLeftIndex(a, FSelDraw.StartCol + 1) - 1 <= col && col <= BoxRightIndex(a, FSelDraw.EndCol - 1);
}

// Builds the rows that would remain once the selection is gone, without changing the text. Each
// item carries its row kind and the 1-based byte position of the cut.
void TEditorCore::SelDeletedList(TRowAttributeStringList& list) const {
    list.Clear();
    if (!Selected()) return;
    const auto add = [&list](const std::string& text, TRowAttribute kind, int data) {
        const int item = list.Add(text);
        list.SetRows(item, kind);
        list.PutData(item, data);
    };
    if (FSelectionMode == smBox) {
        for (int row = FSelDraw.StartRow; row <= FSelDraw.EndRow; ++row) {
            const std::string text = ListString(row);
            const std::string a = RowAttributes(row);
            const int length = static_cast<int>(text.size());
            // A box beyond the text removes nothing: on a 4-byte row, columns 6 to 9 give first 5
            // and last 4, so both halves join to the whole row. On "abcde", columns 1 to 3 give 2
            // and 3, leaving "ade".
            const int first = std::clamp(BoxLeftIndex(a, FSelDraw.StartCol + 1), 1, length + 1);
            const int last = std::clamp(BoxRightIndex(a, FSelDraw.EndCol), first - 1, length);
            add(text.substr(0, first - 1) + text.substr(last), ListRow(row), first);
        }
        return;
    }
    const std::string first = ListString(FSelStr.StartRow);
    std::string text = first.substr(0, std::min<std::size_t>(FSelStr.StartIndex, first.size()));
    // The selection can end on the empty row below the last one, which has no text to append.
    if (FSelStr.EndRow < ListCount()) {
        const std::string last = ListString(FSelStr.EndRow);
        text += last.substr(std::min<std::size_t>(std::max(FSelStr.EndIndex + 1, 0), last.size()));
    }
    // Head and tail merge into one row, which takes the kind of the last row because that row's
    // line break is the one that survives.
    add(text, ListRow(FSelStr.EndRow), FSelStr.StartIndex + 1);
}

void TEditorCore::DeleteSelection() {
    if (!HandleAllocated() || !Selected() || ListCount() == 0) return;
    TEditorStringList rows;
    SelDeletedList(rows);
    std::string text;
    for (int i = 0; i < rows.Count(); ++i) {
        text += rows[i];
        if (rows.GetRows(i) == raCrlf) text += "\r\n";
    }
    const int start = FSelStr.StartRow;
    // The caret offset is counted from the start row, or from the row above when the start row
    // continues a wrapped line. Base and offset are taken before the edit, since it can wrap these
    // rows differently.
    const int base = std::max(FList->RowStart(std::min(start, ListCount() - 1)), start - 1);
    const int offset = GetSelIndex(base, start, FSelDraw.StartCol);
    const int last = std::min(FSelStr.EndRow, ListCount() - 1);
    const bool rowsSpanned = FSelStr.StartRow != FSelStr.EndRow;
    if (rowsSpanned) {
        CaretBeginUpdate();
        UnderlineBeginUpdate();
    }
    try {
        // The selection goes first, while its rows still match the text; the edit below relies on
        // the values saved above.
        CleanSelection();
        FList->UpdateList(start, last - start + 1, text);
        SetSelIndex(base, offset);
    } catch (...) {
        // The holds must be released on failure too, or the caret and underline would stay frozen.
        if (rowsSpanned) {
            UnderlineEndUpdate();
            CaretEndUpdate();
        }
        throw;
    }
    if (rowsSpanned) {
        UnderlineEndUpdate();
        CaretEndUpdate();
    }
}

// ---- rows from the margin

void TEditorCore::AnchorAt(int row, int col) {
    // The caret has to move first, as InitSelection takes the anchor from it.
    SetRowCol(row, col);
    InitSelection();
}

int TEditorCore::LastRowAdjusted(int row) const {
    const int count = ListCount();
    row = std::min(row, count);
    // When the last row ends the text without a line break, there is no row below it to select.
    // With 10 rows, row 12 becomes 10, or 9 if the last row is raEof.
    if (row == count && count > 0 && FList->GetRows(count - 1) == raEof) row = count - 1;
    return row;
}

void TEditorCore::StartRowSelection(int row) {
    if (ListCount() == 0) return;
    const int a = LastRowAdjusted(row);
    FRowSelFromLast = a == ListCount() - 1 && ListRow(a) == raEof;
    if (FRowSelFromLast) {
        // The whole last row: it has no line break to take with it.
        AnchorAt(a, ExpandedLength(a));
        SetRowCol(a, 0);
    } else {
        // Running to the start of the next row makes the selection include this row's line break.
        AnchorAt(a, 0);
        SetRowCol(a + 1, 0);
    }
    StartSelection();
    FRowSelAnchor = a;
    FRowSelEnd = FRow;
    // The caret returns to the clicked row without a SetSelection, so the selected range stays as
    // StartSelection left it.
    SetRowCol(a, 0);
    FRowSelecting = true;
}

void TEditorCore::UpdateRowSelection(int row) {
    if (!FRowSelecting) return;
    const int a = LastRowAdjusted(row);
    // A reference on purpose: the steps below move the stored anchor. Starting at row 5 and
    // dragging up to 3 puts it at 6, selecting 3 to 5; dragging down to 7 puts it back at 5,
    // selecting 5 to 7.
    int& b = FRowSelAnchor;
    if (a >= b) {
        if (FRowSelEnd < b && !FRowSelFromLast) {
            --b;
            AnchorAt(b, 0);
        }
        if (a == ListCount() - 1 && ListRow(a) == raEof) SetRowCol(a, FRowSelFromLast ? 0 : ExpandedLength(a));
        else SetRowCol(a + 1, 0);
    } else {
        // Upward past the anchor: the anchor row stays selected.
        if (FRowSelEnd > b) {
            ++b;
            AnchorAt(b, 0);
        }
        SetRowCol(a, 0);
    }
    FRowSelEnd = a;
    // After AnchorAt the state is sstInit, so this starts a new selection; otherwise it updates
    // the running one.
    SetSelection();
}

// ---- repainting what changed

TEditorRect TEditorCore::BoxSelRect(std::string_view s, int row, int right, int left) const {
    const int length = static_cast<int>(s.size());
    const auto edge = [&](int cell) {
        cell = std::clamp(cell, 0, length);
        int x = LeftMargin() + cell * FColWidth - FHorizontalOffset;
        // An edge inside a double-byte character moves past it, so the character is outside at the
        // left edge and inside at the right, as in BoxLeftIndex and BoxRightIndex.
        if (cell < length && s[cell] == caTrail) x += FColWidth;
        return std::max(x, LeftMargin());
    };
    const int top = RowTop(row);
    return {edge(left), top, edge(right), top + FRowHeight - FMargin->Line()};
}

bool TEditorCore::LineSpanOf(const TSelDrawRect& rect, int row, int& left, int& right) const {
    if (row < rect.StartRow || row > rect.EndRow) return false;
    if (FSelectionMode == smBox) {
        left = rect.StartCol;
        right = rect.EndCol;
    } else {
        left = row == rect.StartRow ? rect.StartCol : 0;
        // INT_MAX stands for the right edge of the window; DrawSelectionLine tests for it before
        // multiplying by the column width, which would overflow.
        right = row == rect.EndRow ? rect.EndCol : INT_MAX;
    }
    return left < right;
}

void TEditorCore::DrawSelection() {
    if (!Showing()) return;
    CaretBeginUpdate();
    try {
        if (FSelectionMode == smBox) DrawSelectionBox();
        else DrawSelectionLine();
    } catch (...) {
        // Even after a failure the next comparison must start from the current span, not from an
        // older one.
        FSelOld = FSelDraw;
        CaretEndUpdate();
        throw;
    }
    FSelOld = FSelDraw;
    CaretEndUpdate();
}

namespace {

// The cells of a row whose selection state differs between two spans (each may be absent).
bool ChangedCells(bool wasSelected, int oldLeft, int oldRight, bool isSelected, int newLeft, int newRight, int& left,
                  int& right) {
    if (!wasSelected && !isSelected) return false;
    if (wasSelected != isSelected) {
        left = wasSelected ? oldLeft : newLeft;
        right = wasSelected ? oldRight : newRight;
        return true;
    }
    if (oldLeft == newLeft && oldRight == newRight) return false;
    // Yields one range covering the change: from 2-5 to 2-9 it is 5-9, from 2-5 to 3-5 it is 2-3.
    // If both edges moved, it is the outer bounds of both spans.
    left = oldLeft != newLeft ? std::min(oldLeft, newLeft) : std::min(oldRight, newRight);
    right = oldRight != newRight ? std::max(oldRight, newRight) : std::max(oldLeft, newLeft);
    return true;
}

}  // namespace

void TEditorCore::DrawSelectionLine() {
    // Rows of the old span count too, so that rows which just left the selection are repainted.
    const int first = std::max(std::min(FSelOld.StartRow, FSelDraw.StartRow), FTopRow);
    const int last = std::min({std::max(FSelOld.EndRow, FSelDraw.EndRow), FTopRow + FVisibleRowCount, ListCount() - 1});
    for (int row = first; row <= last; ++row) {
        int ol = 0, orr = 0, nl = 0, nr = 0, left = 0, right = 0;
        const bool was = LineSpanOf(FSelOld, row, ol, orr), is = LineSpanOf(FSelDraw, row, nl, nr);
        if (!ChangedCells(was, ol, orr, is, nl, nr, left, right)) continue;
        const int x = std::max(LeftMargin(), LeftMargin() + left * FColWidth - FHorizontalOffset);
        const int top = RowTop(row);
        const int xEnd = right == INT_MAX ? Width() : std::max(x, LeftMargin() + right * FColWidth - FHorizontalOffset);
        FEditorView.InvalidateRect({x, top, xEnd, top + FRowHeight - FMargin->Line()}, false);
    }
    FEditorView.PaintNow();
}

void TEditorCore::DrawSelectionBox() {
    const int first = std::max(std::min(FSelOld.StartRow, FSelDraw.StartRow), FTopRow);
    const int last = std::min({std::max(FSelOld.EndRow, FSelDraw.EndRow), FTopRow + FVisibleRowCount, ListCount() - 1});
    for (int row = first; row <= last; ++row) {
        int ol = 0, orr = 0, nl = 0, nr = 0, left = 0, right = 0;
        const bool was = LineSpanOf(FSelOld, row, ol, orr), is = LineSpanOf(FSelDraw, row, nl, nr);
        if (!ChangedCells(was, ol, orr, is, nl, nr, left, right)) continue;
        // The row's attributes are needed to keep double-byte characters whole. BoxSelRect takes
        // the right edge before the left.
        FEditorView.InvalidateRect(BoxSelRect(RowAttributes(row), row, right, left), false);
    }
    FEditorView.PaintNow();
}
