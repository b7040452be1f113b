// The per-row state of the shared row list as the editor hands it to fountains, the printer and
// the application, and the row marks (bookmarks) written through the editor.

#include "editor/EditorBars.h"
#include "editor/EditorCore.h"
#include "editor/EditorScreenStrings.h"

int TEditorCore::GetListBracket(int row) const { return FList->GetBrackets(row); }
int TEditorCore::GetListElement(int row) const { return FList->GetElements(row); }
TRowAttribute TEditorCore::GetListPrevRow(int row) const { return FList->GetPrevRows(row); }
std::uint8_t TEditorCore::GetListPrevToken(int row) const { return FList->GetPrevTokens(row); }
int TEditorCore::GetListRemain(int row) const { return FList->GetRemains(row); }
std::uint8_t TEditorCore::GetListToken(int row) const { return FList->GetTokens(row); }
int TEditorCore::GetListWrappedByte(int row) const { return FList->GetWrappedBytes(row); }
std::string TEditorCore::GetListDataString(int row) const { return FList->GetDataStr(row); }
void TEditorCore::GetListData(int row, TRowAttributeData& data) const { data = FList->GetRowData(row); }

TRowMarks TEditorCore::GetListRowMarks(int row) const {
    return row >= 0 && row < ListCount() ? FList->GetRowMarks(row) : TRowMarks();
}

void TEditorCore::SetListRowMarks(int row, TRowMarks marks) {
    if (row < 0 || row >= ListCount()) return;
    const TRowMarks old = FList->GetRowMarks(row);
    if (old == marks) return;
    FList->IncludeRowMarks(marks - old);
    FList->ExcludeRowMarks(old - marks);
    FList->SetRowMarks(row, marks);
    if (HandleAllocated() && ImagebarVisible()) {
        FEditorView.InvalidateRect({0, RowTop(row), FImagebarWidth, RowTop(row) + FRowHeight}, true);
        FEditorView.PaintNow();
    }
}

void TEditorCore::PutRowMark(int row, TRowMark mark) {
    // A bookmark sits on one row: it leaves the row that holds it first.
    if (mark <= rm9)
        for (int r = 0; r < ListCount(); ++r)
            if (FList->GetRowMarks(r).Contains(mark)) {
                SetListRowMarks(r, FList->GetRowMarks(r).Exclude(mark));
                break;
            }
    if (row >= 0 && row < ListCount()) SetListRowMarks(row, FList->GetRowMarks(row).Include(mark));
}

void TEditorCore::DeleteRowMark(int row, TRowMark mark) {
    if (row >= 0 && row < ListCount()) SetListRowMarks(row, FList->GetRowMarks(row).Exclude(mark));
}

void TEditorCore::GotoRowMark(TRowMark mark) {
    for (int row = 0; row < ListCount(); ++row) {
        if (!FList->GetRowMarks(row).Contains(mark)) continue;
        if (row < FTopRow || row > FTopRow + FVisibleRowCount - 1) SetTopRow(row - FVisibleRowCount / 2);
        SetRow(row);
        return;
    }
}
