// Searching an editor's rows: the text is searched in chunks of whole rows, never joined whole.
#include <string>

#include "editor/EditorCore.h"
#include "editor/EditorScreenStrings.h"
#include "editor/TextSearch.h"

namespace {

// A chunk grows row by row up to about this many bytes.
constexpr std::size_t ChunkBytes = 8192;

}  // namespace

std::string TEditorCore::SearchRowText(int row) const {
    std::string text = ListString(row);
    FList->CheckCrlf(row, text);
    return text;
}

// Each chunk after the first begins with the last row of the one before, and every chunk holds at
// least two rows while two are left, so a match that runs over the seam between two rows is found
// however long the rows are.
bool TEditorCore::Search(const std::string& pattern, TSearchOptions options) {
    const int count = ListCount();
    if (count == 0) return false;
    TSearchInfo info;
    if (options.Contains(sfrDown)) {
        int row = FRow, offset = FRow < count ? CaretIndex() : 0;
        if (SelectedData()) {
            row = FSelStr.EndRow;
            offset = FSelStr.EndIndex + 1;
        }
        while (row < count) {
            std::string chunk;
            int next = row;
            while (next < count && (chunk.size() < ChunkBytes || next - row < 2)) chunk += SearchRowText(next++);
            info = {offset, 0};
            if (SearchText(chunk, info, pattern, options)) return ShowSearchHit(row, info), true;
            if (next >= count) return false;
            row = next - 1;
            offset = 0;
        }
        return false;
    }
    int row = FRow, end = 0;
    if (SelectedData()) {
        row = FSelStr.StartRow;
        end = FSelStr.StartIndex;
    } else if (FRow >= count) {
        row = count - 1;
        end = static_cast<int>(SearchRowText(row).size());
    } else {
        end = CaretIndex();
    }
    while (true) {
        std::string chunk = SearchRowText(row);
        int first = row;
        while (first > 0 && (chunk.size() < ChunkBytes || row - first < 1)) {
            const std::string above = SearchRowText(--first);
            chunk.insert(0, above);
            end += static_cast<int>(above.size());
        }
        info = {end, 0};
        if (SearchText(chunk, info, pattern, options)) return ShowSearchHit(first, info), true;
        if (first == 0) return false;
        row = first;
        end = static_cast<int>(SearchRowText(row).size());
    }
}

void TEditorCore::ShowSearchHit(int firstRow, const TSearchInfo& hit) {
    CleanSelection();
    SetSelIndex(firstRow, hit.Start);
    SetHitSelLength(hit.Length);
    SendScrollCaret();
}
