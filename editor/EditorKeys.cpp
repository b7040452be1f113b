// Key-down: the caret keys with the Shift selection protocol, and Delete.
#include "editor/EditorKeys.h"

#include <algorithm>

#include "editor/EditorCaret.h"
#include "editor/EditorCore.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorSpeed.h"

using namespace ColumnAttribute;

void TEditorCore::EditorKeyDown(int key, bool shift, bool ctrl, bool repeating) {
    SetKeyRepeating(repeating);
    // A key the input method did not take means its echoes are over: whatever the count still
    // holds would eat the user's own characters.
    if (key != EditorKey::ProcessKey) FImeEchoCount = 0;
    if (key == EditorKey::Delete) {
        DeleteKey();
        return;
    }
    // Other keys leave before the selection is touched, so they do not drop it.
    if (key < EditorKey::Prior || key > EditorKey::Down) return;
    // Shift extends the selection from an anchor at the caret; any other move drops it.
    if (shift && !Selected()) InitSelection();
    else if (!shift) CleanSelection();
    // The anchor must be set before the caret moves and the selection extended afterwards, since
    // each step reads the caret where it then stands.
    NavigationKey(key, ctrl, repeating);
    if (shift) SetSelection();
}

void TEditorCore::NavigationKey(int key, bool ctrl, bool repeating) {
    const int lastVisible = FTopRow + FVisibleRowCount - 1;
    switch (key) {
        case EditorKey::Prior:
        case EditorKey::Next: {
            const int range = repeating ? FSpeed->PageVerticalRangeAc : FSpeed->PageVerticalRange;
            // The halving is an integer division: 30 visible rows and a range of 2 give 29 / 2 =
            // 14, then 28 rows.
            const int page = (FVisibleRowCount - 1) / 2 * range;
            PageVScroll(key == EditorKey::Prior ? -page : page);
            break;
        }
        case EditorKey::Home:
            if (ctrl) SetRow(0);
            SetCol(0);
            break;
        case EditorKey::End:
            if (ctrl) SetRow(ListCount());
            // The length is read after SetRow, so it belongs to the row the caret has reached.
            SetCol(ExpandedLength(FRow));
            break;
        case EditorKey::Left:
            if (ctrl) {
                int row = FRow, col = FCol;
                if (FindNextWordStart(row, col, -1)) SetRowCol(row, col);
            } else if (FCol > 0) {
                SetCol(FCol - 1);
            } else if (FRow > 0 && (FCaret->NextLine || ListRow(FRow - 1) == raWrapped)) {
                InCaretUpdate(false, [&] { SetRowCol(FRow - 1, ExpandedLength(FRow - 1)); });
            }
            break;
        case EditorKey::Right:
            if (ctrl) {
                int row = FRow, col = FCol;
                if (FindNextWordStart(row, col, 1)) SetRowCol(row, col);
            } else {
                // SetCol may leave the caret where it is. An unchanged column is the sign of that
                // limit, and only then does the caret go on to the next row, which needs NextLine
                // or a wrapped row.
                const int old = FCol;
                SetCol(FCol + 1);
                if (FCol == old && FRow < ListCount() && ListRow(FRow) != raEof &&
                    (FCaret->NextLine || ListRow(FRow) == raWrapped))
                    SetRowCol(FRow + 1, 0);
            }
            break;
        case EditorKey::Up: {
            if (FRow == 0) break;
            // The faster step applies only while a held key pushes against the top visible row;
            // elsewhere the caret moves one row at a time.
            const int n = repeating && FRow == FTopRow ? FSpeed->CaretVerticalAc : 1;
            if (!ctrl) {
                SetRow(FRow - n);
            } else {
                // With Ctrl the view scrolls and the caret keeps its row, unless that row has
                // dropped below the visible ones.
                SetTopRow(FTopRow - n);
                if (FRow > FTopRow + FVisibleRowCount - 1) SetRow(FRow - n);
            }
            break;
        }
        case EditorKey::Down: {
            const int n = repeating && FRow == lastVisible ? FSpeed->CaretVerticalAc : 1;
            if (!ctrl) {
                // A last row without a break has nothing after it; one with a break lets the caret
                // onto the empty row below.
                if (!(FRow == ListCount() - 1 && ListRow(FRow) == raEof)) SetRow(FRow + n);
            } else {
                SetTopRow(FTopRow + n);
                if (FRow < FTopRow) SetRow(FRow + n);
            }
            break;
        }
        default: break;
    }
}

void TEditorCore::DeleteKey() {
    if (FReadOnly) return;
    if (Selected()) {
        DeleteSelection();
        return;
    }
    CleanSelection();
    const int row = FRow;
    // The empty row after the final break holds nothing to delete.
    if (row >= ListCount()) return;
    const int index = CellToIndex(row, FCol);
    const std::string line = ListString(row);
    const int base = BaseRow(row);
    if (index < static_cast<int>(line.size())) {
        // The character at the caret; in a tab's fill the caret first steps onto the tab.
        const std::string attributes = RowAttributes(row);
        int col = FCol;
        while (col > 0 && attributes[col] == caTabFill) --col;
        const int at = ColToIndex(row, col);
        std::string text = line;
        // A double-byte character loses both bytes, so no half is left behind.
        text.erase(at, attributes[col] == caLead ? 2 : 1);
        FList->CheckCrlf(row, text);
        // The offset is taken at `col`, not FCol, so after deleting a tab from within its fill the
        // caret stands where the tab began.
        ReplaceRows(row, row, text, base, GetSelIndex(base, row, col), false);
        return;
    }
    if (ListRow(row) == raEof) return;
    // Past the row's end: the next row joins it, the gap filled with spaces.
    std::string text = line + std::string(index - line.size(), ' ');
    const int offset = GetSelIndex(base, row, 0) + index;
    // `text` carries no break of its own, which is what joins the rows; the next row brings its
    // own along. On the last row only the final break goes.
    if (row + 1 < ListCount()) ReplaceRows(row, row + 1, text + RowWithBreak(row + 1), base, offset, true);
    else ReplaceRows(row, row, text, base, offset, true);
}
