// Dragging a line selection with the mouse: the drag states, and the drop that copies or moves the
// selected text to a cell as one edit (one undo step).
#include <algorithm>
#include <string>

#include "editor/EditorCaret.h"
#include "editor/EditorCore.h"
#include "editor/EditorScreenStrings.h"

// Takes a drag from sdInit through sdDragging to sdNone and turns the drop into one replacement of
// whole rows. StartSelDrag acts only after InitSelDrag, and EndSelDrag only on a started drag.
// CopySelection and MoveSelection build the new text of every row they touch and the caret's
// target while the old rows still stand, then InsertAt makes the edit and places the caret.
void TEditorCore::InitSelDrag() { FSelDragState = sdInit; }

void TEditorCore::StartSelDrag() {
    if (FSelDragState != sdInit) return;
    FSelDragState = sdDragging;
    SetCursorState(FEditorView.ControlKeyDown() ? mcDraggingCopy : mcDragging);
}

void TEditorCore::EndSelDrag() {
    if (FSelDragState != sdDragging) return;
    // The state is reset before the early return below, so a drop that changes nothing also ends
    // the drag.
    FSelDragState = sdNone;
    const TEditorPoint p = FEditorView.MousePos();
    const bool outside = p.X < 0 || p.Y < 0 || p.X >= FEditorView.ClientWidth() || p.Y >= FEditorView.ClientHeight();
    if (outside || IsSelectedArea(FRow, FCol)) {
        CleanSelection();
        return;
    }
    // Control is read again at the drop, so its state now decides between copy and move, whatever
    // cursor the drag began with.
    if (FEditorView.ControlKeyDown()) CopySelection(FRow, FCol);
    else MoveSelection(FRow, FCol);
}

void TEditorCore::CancelSelDrag() {
    FSelDragState = sdNone;
    if (FEditorView.EscapeKeyDown() && FCaret->AutoCursor) FEditorView.SetCurrentCursor(FCaret->Cursors()->DefaultCursor);
    else SetCursorState(mcClient);
    CleanSelection();
}

// A refusal also clears the selection, so the caller has only to return.
bool TEditorCore::DropRefused(int row, int col) {
    if (CanSelDrag() && !IsSelectedArea(row, col)) return false;
    CleanSelection();
    return true;
}

namespace {

std::string Spaces(int count) { return std::string(static_cast<std::size_t>(std::max(count, 0)), ' '); }

}  // namespace

void TEditorCore::InsertAt(int firstRow, int lastRow, const std::string& text, int base, int target) {
    // A drop on the row after the text replaces nothing: with 10 rows and firstRow 10 the count is
    // 9 - 10 + 1 = 0, and UpdateList inserts.
    const int count = std::min(lastRow, ListCount() - 1) - firstRow + 1;
    CleanSelection();
    CaretBeginUpdate();
    try {
        FList->UpdateList(firstRow, std::max(count, 0), text);
        SetSelIndex(base, target);
    } catch (...) {
        CaretEndUpdate();
        throw;
    }
    CaretEndUpdate();
}

void TEditorCore::CopySelection(int row, int col) {
    if (DropRefused(row, col)) return;
    // The text must be fetched before the selection is cleared.
    const std::string moved = GetSelText();
    CleanSelection();
    SetRowCol(row, col);
    const std::string text = ListString(FRow);
    const int p = CaretIndex();
    // A drop beyond the row's end is filled with spaces: length 5 and column 8 give 3. Within the
    // text the difference is not positive and adds none.
    const std::string before = text.substr(0, p) + Spaces(FCol - ExpandedLength(FRow));
    // UpdateList replaces the row's line break too, so it is put back here; a wrapped row gets
    // none, as that would split its line.
    const std::string after = text.substr(p) + (ListRow(FRow) == raCrlf ? "\r\n" : "");
    // The caret target is counted from the row above, or from the row itself if it begins its
    // logical line: in a line starting at row 5, a drop on row 7 counts from row 6.
    const int base = std::max(FList->RowStart(std::min(FRow, ListCount() - 1)), FRow - 1);
    const int target = GetSelIndex(base, FRow, 0) + static_cast<int>(before.size() + moved.size());
    InsertAt(FRow, FRow, before + moved + after, base, target);
}

void TEditorCore::MoveSelection(int row, int col) {
    if (DropRefused(row, col)) return;
    const std::string moved = GetSelText();
    const int sr = FSelStr.StartRow, er = FSelStr.EndRow, si = FSelStr.StartIndex, ei = FSelStr.EndIndex;
    const auto bytes = [this](int r) { return ListString(r); };
    const auto lineBreak = [this](int r) { return std::string(ListRow(r) == raCrlf ? "\r\n" : ""); };
    // Gives an empty string when from is past to, as with no rows between the drop and the
    // selection.
    const auto whole = [&](int from, int to) {
        std::string rows;
        for (int r = from; r <= to; ++r) rows += bytes(r) + lineBreak(r);
        return rows;
    };
    const std::string dropRow = bytes(row);
    const int p = std::min(ColToIndex(row, col), static_cast<int>(dropRow.size()));
    const std::string pad = Spaces(col - ExpandedLength(row));
    const std::string before = dropRow.substr(0, p) + pad;
    const std::string after = dropRow.substr(p) + lineBreak(row);
    const std::string head = bytes(sr).substr(0, std::min<std::size_t>(si, bytes(sr).size()));
    const std::string lastRow = bytes(er);
    // EndIndex is the last selected byte, so the rest starts one further: bytes 3 to 5 selected
    // leave a tail from byte 6.
    const std::size_t afterSel = std::min<std::size_t>(std::max(ei + 1, 0), lastRow.size());
    const std::string tail = lastRow.substr(afterSel) + lineBreak(er);

    int first = 0, last = 0;
    std::string text;
    std::size_t upToEnd = 0;  // bytes of the new text up to the end of the moved text
    // The drop lies before the selection. Moving "ef" in "abcdef" to index 1 joins "a", "ef" and
    // "bcd" into "aefbcd", with upToEnd 3.
    if (row < sr || (row == sr && col < FSelDraw.StartCol)) {
        first = row;
        last = er;
        text = before + moved;
        upToEnd = text.size();
        if (row < sr) text += after + whole(row + 1, sr - 1) + head + tail;
        else text += dropRow.substr(p, std::max(si - p, 0)) + tail;
    } else {
        first = sr;
        last = row;
        // The drop lies after the selection, so what is left of the selected rows comes first.
        // Moving "bc" in "abcdef" to index 5 joins "a", "de", "bc" and "f" into "adebcf", with
        // upToEnd 5.
        if (row > er) text = head + tail + whole(er + 1, row - 1) + before;
        else text = head + lastRow.substr(afterSel, p - std::min<std::size_t>(afterSel, p)) + pad;
        text += moved;
        // Taken before the rest of the drop row is added, so the caret lands right behind the
        // moved text.
        upToEnd = text.size();
        text += after;
    }
    const int base = std::max(FList->RowStart(std::min(first, ListCount() - 1)), first - 1);
    InsertAt(first, last, text, base, GetSelIndex(base, first, 0) + static_cast<int>(upToEnd));
}
