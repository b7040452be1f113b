// What the control answers to code written for the system's multi-line edit control. Lines are
// display rows, and offsets count a CR LF after a row that ends a line and nothing after a
// wrapped row.
#include <algorithm>
#include <cstring>

#include "editor/ColumnAttributes.h"
#include "editor/EditorCore.h"

int TEditorCore::LineFromChar(int offset) {
    if (offset == -1) return SelectedData() ? FSelStr.StartRow : FRow;
    int row = 0, rest = 0;
    RowOfOffset(0, std::max(offset, 0), row, rest);
    return row;
}

int TEditorCore::LineIndex(int row) {
    // The empty row after a final line break has no index of its own.
    if (row >= ListCount()) return -1;
    if (row == -1) row = FRow;
    int index = 0;
    for (int r = 0; r < row && r < ListCount(); ++r) index += RowContribution(r, true);
    return index;
}

int TEditorCore::LineLength(int offset) {
    if (offset == -1) {
        if (!SelectedData()) return static_cast<int>(ListString(FRow).size());
        // The bytes left unselected on the selection's first and last rows.
        return static_cast<int>(ListString(FSelStr.EndRow).size()) + FSelStr.StartIndex - FSelStr.EndIndex - 1;
    }
    int row = 0, rest = 0;
    RowOfOffset(0, std::max(offset, 0), row, rest);
    return static_cast<int>(ListString(row).size());
}

int TEditorCore::GetLine(int row, char* buffer, int size) const {
    if (row < 0 || row >= ListCount() || !buffer) return 0;
    const std::string text = ListString(row);
    const int count = std::clamp(size, 0, static_cast<int>(text.size()));
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(count));
    return count;
}

TEditorPoint TEditorCore::PosFromChar(int offset) {
    int row = 0, rest = 0;
    RowOfOffset(0, std::max(offset, 0), row, rest);
    const int col = ExpandTabLength(row, rest);
    return {LeftMargin() + (col - FTopCol) * FColWidth, TopMargin() + (row - FTopRow) * FRowHeight};
}

bool TEditorCore::CharFromPos(TEditorPoint point, int& offset, int& row) {
    if (point.X < 0 || point.Y < 0 || point.X >= FEditorView.ClientWidth() || point.Y >= FEditorView.ClientHeight())
        return false;
    int col = 0;
    PosToRowCol(point.X, point.Y, true, col, row);
    // Below the text the point names the last row.
    row = LastRowAdjusted(std::max(row, 0));
    const std::string attributes = RowAttributes(row);
    if (col > 0 && col < static_cast<int>(attributes.size()) && attributes[col] == ColumnAttribute::caTrail) --col;
    offset = ColToIndex(row, col);
    for (int r = 0; r < row && r < ListCount(); ++r) offset += RowContribution(r, false);
    return true;
}
