#include "editor/EditorScreen.h"

#include <algorithm>
#include <cstdlib>

#include "editor/EditorClient.h"
#include "editor/EditorScreenStrings.h"

void TEditorScreen::Update(const TEditorScreenStrings& list) {
    const TEditorDrawInfo& info = list.DrawInfo();
    if (!info.NeedUpdate) return;
    const int start = info.StartRow, deleted = info.DeletedRows, inserted = info.InsertedRows;
    const int visible = FClient.VisibleRowCount();
    if (std::abs(inserted - deleted) > visible) {
        FClient.InvalidateTextArea();
        return;
    }
    const int end = start + inserted + std::max(0, info.RecoloredRows - inserted);
    const int lastRow = list.Count() - 1;
    if (inserted != deleted) {
        FClient.InvalidateRow(start, end - 1);
        if (FClient.ImagebarVisible()) FClient.ImagebarScroll(end, inserted - deleted);
        FClient.LineScroll(end, inserted - deleted);
        if (end > lastRow) FClient.InvalidateRow(end, end + 1);
    } else {
        FClient.InvalidateRow(start, end > lastRow ? end + 1 : end - 1);
    }
    if (!FClient.LeftbarShowsNumbers()) return;
    if (FClient.LeftbarNumbersRows() &&
        (FClient.TopRow() + visible < list.Count() || inserted == deleted))
        return;
    FClient.InvalidateLeftbar(end, start + visible);
}
