// Text offsets over the display rows: a row counts its bytes, 2 more when a line break ends it,
// none when word wrap cut it; while finding the row that holds an offset the last row of a text
// without a final break counts 1 more, so the offset after its last byte still lands in it.
#include <algorithm>

#include "editor/EditorCaret.h"
#include "editor/EditorCore.h"
#include "editor/EditorMargin.h"
#include "editor/EditorScreenStrings.h"

// The row "abc" counts 5 with a line break and 3 when wrapped; as the last row without a break it
// counts 3, or 4 while finding.
int TEditorCore::RowContribution(int row, bool finding) const {
    const int length = static_cast<int>(FList->Entry(row).String().size());
    switch (FList->GetRows(row)) {
        case raCrlf: return length + 2;
        case raEof: return finding ? length + 1 : length;
        default: return length;
    }
}

// Subtracts whole rows until the remainder falls inside one. With "abc" plus a break and then "de"
// at the end of the text, offset 6 loses 5 for row 0 and gives row 1, rest 1. An end-of-text row
// accepts whatever remains, so rest can exceed its length; after a final break the loop may end
// with row equal to the row count.
void TEditorCore::RowOfOffset(int from, int offset, int& row, int& rest) const {
    const int count = ListCount();
    rest = offset;
    for (row = std::max(from, 0); row < count; ++row) {
        const int contribution = RowContribution(row, true);
        if (contribution > rest || FList->GetRows(row) == raEof) return;
        rest -= contribution;
    }
}

void TEditorCore::SetRowAtBytes(int row, int bytes) {
    SetRow(row);
    // Reads FRow, not the parameter, so the column fits the row SetRow settled on. The cap matters
    // when bytes points into the line break: in "abc", rest 4 puts the caret after the "c".
    SetCol(std::min(ExpandTabLength(FRow, bytes), ExpandedLength(FRow)));
}

void TEditorCore::PlaceCaretAtOffset(int row, int rest) {
    MoveCaretHeld([&] { SetRowAtBytes(row, rest); });
}

int TEditorCore::GetTextLen() const {
    int length = 0;
    for (int row = 0; row < ListCount(); ++row) length += RowContribution(row, false);
    return length;
}

// Counts with the finding rule, as RowOfOffset does, so an offset taken here leads SetSelIndex
// back to the same place when both use the same starting row.
int TEditorCore::GetSelIndex(int from, int row, int col) const {
    int offset = 0;
    for (int r = std::max(from, 0); r < row && r < ListCount(); ++r) offset += RowContribution(r, true);
    return offset + ColToIndex(row, col);
}

void TEditorCore::SetSelIndex(int from, int offset) {
    int row = 0, rest = 0;
    RowOfOffset(from, offset, row, rest);
    PlaceCaretAtOffset(row, rest);
}

int TEditorCore::GetSelStart() {
    if (ListCount() == 0) return 0;
    // Row and index must come from the same source: both from the selection's start, or both from
    // the caret.
    const int row = SelectedData() ? FSelStr.StartRow : FRow;
    const int index = SelectedData() ? FSelStr.StartIndex : CaretIndex();
    int offset = 0;
    for (int r = 0; r < row && r < ListCount(); ++r) offset += RowContribution(r, false);
    return offset + index;
}

void TEditorCore::SetSelStart(int value) {
    CleanSelection();
    if (ListCount() == 0) return;
    if (value <= 0) {
        PlaceCaretAtOffset(0, 0);
        return;
    }
    SetSelIndex(0, value);
}

std::string TEditorCore::BoxSpan(int row) const {
    const std::string text = ListString(row);
    const std::string attributes = RowAttributes(row);
    // The drawn columns count from 0 and the box indexes from 1, hence the + 1 here and the - 1 in
    // substr. Indexes 3 to 5 give substr(2, 3), three bytes.
    const int first = BoxLeftIndex(attributes, FSelDraw.StartCol + 1);
    const int last = std::min(BoxRightIndex(attributes, FSelDraw.EndCol), static_cast<int>(text.size()));
    // A box that begins beyond the end of a short row gives an empty string, not an out-of-range
    // substr.
    if (first < 1 || first > last) return {};
    return text.substr(first - 1, last - first + 1);
}

int TEditorCore::GetSelLength() {
    if (!Selected()) return 0;
    const TSelStrRange& s = FSelStr;
    // EndIndex is the last selected byte, not the one after it: 2 to 4 is 3 bytes.
    if (s.StartRow == s.EndRow) return s.EndIndex - s.StartIndex + 1;
    int length = 0;
    if (FSelectionMode == smBox) {
        // Every row of a box adds 2 for a break, even a wrapped or empty one, to agree with the
        // text GetSelText builds. A box within one row has already returned above, without a
        // break.
        for (int row = s.StartRow; row <= s.EndRow; ++row) length += static_cast<int>(BoxSpan(row).size()) + 2;
        return length;
    }
    // The tail of the first row includes its break: "hello" with a break, selected from index 2,
    // gives 7 - 2 = 5.
    length = RowContribution(s.StartRow, false) - s.StartIndex;
    for (int row = s.StartRow + 1; row < s.EndRow; ++row) length += RowContribution(row, false);
    return length + s.EndIndex + 1;
}

std::string TEditorCore::GetSelText() {
    if (!Selected()) return {};
    const TSelStrRange& s = FSelStr;
    if (s.StartRow == s.EndRow) {
        const std::string text = ListString(s.StartRow);
        const int first = std::clamp(s.StartIndex, 0, static_cast<int>(text.size()));
        return text.substr(first, std::max(0, s.EndIndex - first + 1));
    }
    std::string result;
    if (FSelectionMode == smBox) {
        for (int row = s.StartRow; row <= s.EndRow; ++row) result += BoxSpan(row) + "\r\n";
        return result;
    }
    // Only rows that end in a real line break get one, so the pieces of a wrapped line join up
    // again.
    const auto withBreak = [this](int row, std::string text) {
        if (ListRow(row) == raCrlf) text += "\r\n";
        return text;
    };
    const std::string first = ListString(s.StartRow);
    // The start is capped at the row's length because substr throws when it begins past the end.
    result = withBreak(s.StartRow, first.substr(std::min<std::size_t>(s.StartIndex, first.size())));
    for (int row = s.StartRow + 1; row < s.EndRow; ++row) result += withBreak(row, ListString(row));
    const std::string last = ListString(s.EndRow);
    // An EndIndex of -1 takes nothing from the last row, as when the selection stops at its very
    // start.
    return result + last.substr(0, static_cast<std::size_t>(std::clamp(s.EndIndex + 1, 0, static_cast<int>(last.size()))));
}

void TEditorCore::SetSelLength(int value) {
    if (ListCount() == 0) return;
    // A length counts on through consecutive rows, which a box does not follow.
    if (FSelectionMode == smBox) SetSelectionMode(smLine);
    if (value <= 0) {
        if (SelectedData()) {
            // The start is read from FSelDraw before CleanSelection drops the selection.
            SetRowCol(FSelDraw.StartRow, FSelDraw.StartCol);
            CleanSelection();
        }
        return;
    }
    MoveCaretHeld([&] {
        if (SelectedData()) SetRowCol(FSelDraw.StartRow, FSelDraw.StartCol);
        InitSelection();
        int row = 0, rest = 0;
        // The search begins at the caret's row, so the caret's index within that row is added
        // first: index 3 and length 4 look for offset 7 from the start of the row.
        RowOfOffset(FRow, CaretIndex() + value, row, rest);
        SetRowAtBytes(row, rest);
    });
    SetSelection();
}

void TEditorCore::SetHitSelLength(int value) {
    if (value <= 0 || FHitStyle == hsSelect) {
        SetSelLength(value);
        FHitSelLength = value;
        return;
    }
    const int row = FRow, col = FCol;
    // The flag is set only while SetSelLength runs, and an exception must clear it as well.
    FHitSelecting = true;
    try {
        SetSelLength(value);
    } catch (...) {
        FHitSelecting = false;
        throw;
    }
    FHitSelecting = false;
    if (FHitStyle == hsCaret && HandleAllocated() && Focused()) {
        // The caret stays where the hit starts and covers it as a block.
        SetRowCol(row, col);
        // A hit that runs over several rows is covered only to the end of its first row. Columns 4
        // to 9 at 8 pixels each make a caret 40 pixels wide; the width never drops below 2.
        const int end = FSelDraw.StartRow == FSelDraw.EndRow ? FSelDraw.EndCol : ExpandedLength(FRow);
        const int width = std::max(2, FColWidth * (end - FSelDraw.StartCol));
        CaretHide();
        EditorView().DestroyCaret();
        EditorView().CreateCaret(width, FFontHeight);
        MoveCaret();  // a new caret starts at the window's origin
        CaretShow();
    }
    // Stored last, so an exception on the way leaves the previous length in place.
    FHitSelLength = value;
}
