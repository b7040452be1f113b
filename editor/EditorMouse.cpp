// The left mouse button, pointer moves and the scroll bars: placing the caret, selecting text or
// rows from the margin, dragging the selection, the hover cursor, scrolling by the bars' requests.
#include <algorithm>
#include <cstdlib>

#include "editor/EditorCaret.h"
#include "editor/EditorCore.h"

void TEditorCore::CellUnderPointer(TEditorPoint point, bool round, int& row, int& col) const {
    // PosToRowCol fills the column first and the row second, the reverse of this method's own
    // parameters.
    PosToRowCol(point.X, point.Y, round, col, row);
    // Above the text area the row goes one further up, so a drag held there can move beyond the
    // row PosToRowCol reports; row 0 stays 0.
    if (point.Y < TopMargin()) row = std::max(0, row - 1);
}

// Half a column on either axis is enough: with columns 8 pixels wide, a move of 4 pixels across or
// down passes.
bool TEditorCore::PastDragThreshold(TEditorPoint point) const {
    const int threshold = FColWidth / 2;
    return std::abs(point.X - FPressPoint.X) >= threshold || std::abs(point.Y - FPressPoint.Y) >= threshold;
}

void TEditorCore::MousePressed(TEditorPoint point, bool shift) {
    int row = 0, col = 0;
    if (shift) {
        // With no selection yet, the anchor has to be set while the caret is still at its old
        // place; the caret then moves and SetSelection spans the two.
        if (!Selected()) InitSelection();
        PosToRowCol(point.X, point.Y, true, col, row);
        SetRowCol(row, col);
        SetSelection();
        return;
    }
    FPressPoint = point;
    // The hit test does not round, so it finds the cell under the pointer, while placing the caret
    // below rounds to the nearer cell border. A press inside the selection returns before
    // InitSelection and so keeps the selection, even when the drag mode is not automatic.
    if (CanSelDrag() && point.X > LeftMargin()) {
        PosToRowCol(point.X, point.Y, false, col, row);
        if (IsSelectedArea(row, col)) {
            SetRowCol(row, col);
            if (FCaret->SelDragMode == dmAutomatic) {
                ReleaseButtonState();
                InitSelDrag();
            }
            return;
        }
    }
    PosToRowCol(point.X, point.Y, true, col, row);
    // Without RowSelect a press in the left margin falls through and places the caret like any
    // other press.
    if (point.X < LeftMargin() && FCaret->RowSelect) {
        StartRowSelection(row);
        return;
    }
    MoveCaretHeld([&] {
        SetRowCol(row, col);
        InitSelection();
    });
}

void TEditorCore::MouseMoved(TEditorPoint point, bool buttonDown) {
    int row = 0, col = 0;
    if (buttonDown) {
        CellUnderPointer(point, true, row, col);
        if (FRowSelecting) {
            UpdateRowSelection(row);
            return;
        }
        SetRowCol(row, col);
        // The caret already follows the pointer before the threshold is passed; only the start of
        // the selection waits for it.
        if (Selected()) UpdateSelection();
        else if (FSelectionState == sstInit && PastDragThreshold(point)) StartSelection();
        return;
    }
    // The drag states are consulted only when the button is not reported as down.
    switch (FSelDragState) {
        case sdInit:
            if (PastDragThreshold(point)) StartSelDrag();
            return;
        case sdDragging:
            CellUnderPointer(point, false, row, col);
            SetRowCol(row, col);
            return;
        case sdNone: HoverAt(point); return;
    }
}

void TEditorCore::HoverAt(TEditorPoint point) {
    // The left margin is tested first, so the corner above the bars shows the left margin's
    // cursor.
    if (point.X < LeftMargin()) {
        SetCursorState(mcLeftMargin);
        return;
    }
    if (point.Y < TopMargin()) {
        SetCursorState(mcTopMargin);
        return;
    }
    int row = 0, col = 0;
    PosToRowCol(point.X, point.Y, false, col, row);
    SetCursorState(CanSelDrag() && IsSelectedArea(row, col) ? mcInSel : mcClient);
}

void TEditorCore::MouseReleased() {
    // A release before the threshold was passed leaves the state at sdInit, and the drag is
    // cancelled instead of completed.
    if (FSelDragState == sdDragging) EndSelDrag();
    else if (FSelDragState == sdInit) CancelSelDrag();
    EndRowSelection();
}

void TEditorCore::ScrollRequest(TEditorScrollBar bar, int code, int position) {
    const bool vertical = bar == TEditorScrollBar::sbVertical;
    const int visible = vertical ? FVisibleRowCount : FVisibleColCount;
    const int top = vertical ? FTopRow : FTopCol;
    const int maxTop = vertical ? FMaxTopRow : FVisibleColCount / 2 + ScrollColumnLimit;
    int d = 0;
    switch (static_cast<TEditorScrollCode>(code)) {
        case TEditorScrollCode::LineUp: d = -1; break;
        case TEditorScrollCode::LineDown: d = 1; break;
        // A page moves by at least one row or column, even when no whole one is visible.
        case TEditorScrollCode::PageUp: d = std::min(-1, -visible); break;
        case TEditorScrollCode::PageDown: d = std::max(1, visible); break;
        case TEditorScrollCode::ThumbPosition:
        case TEditorScrollCode::ThumbTrack:
            // The message carries 16 bits only; the vertical bar reaches past 65,535 rows.
            d = (vertical ? FEditorView.ScrollTrackPos(bar) : position) - top;
            break;
        case TEditorScrollCode::Top: d = -top; break;
        case TEditorScrollCode::Bottom: d = maxTop - top; break;
        default: return;
    }
    // Keeps the new top between 0 and maxTop: from top 5 with maxTop 20, a page of 30 is cut to
    // 15. The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, when maxTop is negative.
    d = std::clamp(d, -top, std::max(-top, maxTop - top));
    if (d == 0) return;
    if (!vertical) {
        SetTopCol(top + d);
        return;
    }
    SetTopRow(top + d);
    // Moving the caret by the same distance keeps it at the same height in the window.
    if (FCaret->LockScroll) SetRow(FRow + d);
}
