// The operations that change the text: typing, replacing the selection, pasting a box and
// deleting a row. Each hands the model one row range and one text carrying its own line breaks,
// so each is one undo step; the caret comes back by its byte offset from a row the edit cannot
// move, so it lands behind the new text however the rows re-broke.
#include <algorithm>
#include <vector>

#include "editor/EditorCore.h"
#include "editor/EditorScreenStrings.h"

using namespace ColumnAttribute;

namespace {

// The lines of a text cut at CR LF, CR or LF; a final line break starts no further line.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        // Two breaks in a row yield an empty line between them, so "a\r\n\r\nb" gives "a", "" and
        // "b".
        lines.emplace_back(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

}  // namespace

// Each fill cell of a tab adds a cell but no byte, so the fills up to and including `col` are
// subtracted. With a tab on cells 0-3, three of them fills, cell 4 gives 4 - 3 = 1 and cell 2
// gives 0, the tab itself. Past the text the index keeps growing, so callers must pad the row or
// limit the index.
int TEditorCore::CellToIndex(int row, int col) const {
    const std::string attributes = RowAttributes(row);
    const int cells = std::clamp(col + 1, 0, static_cast<int>(attributes.size()));
    return col - static_cast<int>(std::count(attributes.begin(), attributes.begin() + cells, caTabFill));
}

// Takes `row - 1` unless RowStart lies later. If RowStart gives 3 for row 5 the base is 4; if it
// gives 5 the base is 5 itself. A `row` equal to ListCount() is clamped for the lookup only.
int TEditorCore::BaseRow(int row) const {
    if (ListCount() == 0) return 0;
    return std::max(FList->RowStart(std::clamp(row, 0, ListCount() - 1)), row - 1);
}

std::string TEditorCore::RowWithBreak(int row) const {
    std::string text = ListString(row);
    FList->CheckCrlf(row, text);
    return text;
}

// The list's data value for its first row is a one-based insert position, limited here to the
// row's bytes. The first row gets its line break by hand because it leaves the list before
// ListToStr joins the rest.
std::string TEditorCore::CutRowsWith(const std::string& text) {
    TEditorStringList rows;
    SelDeletedList(rows);
    if (rows.Count() == 0) return text;
    std::string first = rows[0];
    const std::size_t at = std::min<std::size_t>(std::max(static_cast<int>(rows.GetData(0)) - 1, 0), first.size());
    first.insert(at, text);
    if (rows.GetRows(0) == raCrlf) first += "\r\n";
    rows.Delete(0);
    return first + ListToStr(rows);
}

// `first` may be ListCount(), the row after a final break: nothing is replaced then and the text
// is added at the end. The offset is resolved after UpdateList because only then do the new
// display rows exist.
void TEditorCore::ReplaceRows(int first, int last, const std::string& text, int base, int offset, bool brackets) {
    const int count = ListCount();
    const int replaced = first >= count ? 0 : std::min(last, count - 1) - first + 1;
    InCaretUpdate(brackets, [&] {
        CleanSelection();
        if (FSelectionState == sstInit) FSelectionState = sstNone;
        FList->UpdateList(std::min(first, count), replaced, text);
        SetSelIndex(base, offset);
    });
}

// `overwrite` matters only without a selection; a selection is replaced either way. Base and
// offset are taken while the old rows are still in the model.
void TEditorCore::TypeText(const std::string& text, bool overwrite) {
    const int length = static_cast<int>(text.size());
    if (Selected()) {
        const int start = FSelDraw.StartRow;
        const int base = BaseRow(start);
        const int offset = GetSelIndex(base, start, FSelDraw.StartCol) + length;
        const int first = FSelStr.StartRow, last = FSelStr.EndRow;
        const std::string rows = CutRowsWith(text);
        ReplaceRows(first, last, rows, base, offset, rows.find('\r') != std::string::npos || first != last);
        return;
    }
    const int row = FRow, base = BaseRow(row);
    const int index = CellToIndex(row, FCol);
    const int offset = GetSelIndex(base, row, 0) + index + length;
    std::string line = ListString(row);
    int last = row;
    if (index >= static_cast<int>(line.size())) {
        // A caret past the row's end is reached with spaces: "ab" with the caret at cell 5 gets
        // three before the text. `offset` already counts them, as `index` is not limited to the
        // row.
        line.append(index - line.size(), ' ');
        line += text;
    } else if (overwrite) {
        // The overwritten cells run on into the next display row of the same logical line only.
        int end = FCol + length, cells = ExpandedLength(last);
        // `end` is measured from the start of row `last`. Five single-cell characters typed at
        // cell 8 of a 10-cell wrapped row end at 13, which becomes cell 3 of the next row.
        while (end > cells && ListRow(last) == raWrapped && last + 1 < ListCount()) {
            end -= cells;
            ++last;
            line += ListString(last);
            cells = ExpandedLength(last);
        }
        const std::string tailRow = ListString(last);
        const std::string attributes = RowAttributes(last);
        std::string tail;
        if (end < cells) {
            const int at = ColToIndex(last, end);
            // Half a double-byte character cannot stay: its trail becomes a space.
            tail = attributes[end] == caTrail ? " " + tailRow.substr(at + 1) : tailRow.substr(at);
        }
        line = line.substr(0, index) + text + tail;
    } else {
        line.insert(index, text);
    }
    // The break comes from `last`, not `row`: rows `row` to `last` become one text, and it must
    // end as the last of them did.
    FList->CheckCrlf(last, line);
    ReplaceRows(row, last, line, base, offset, line.find('\r') != std::string::npos);
}

void TEditorCore::PutStringToLine(const std::string& text) {
    if (text.empty()) return;
    TypeText(text, FOverWrite);
}

// Text from here is inserted even in overwrite mode, and empty text means deleting the selection.
void TEditorCore::SetSelTextBuf(const std::string& text) {
    if (FReadOnly) return;
    if (text.empty()) {
        if (Selected()) DeleteSelection();
        else if (HitSelected()) CleanSelection();
        return;
    }
    TypeText(text, false);
}

void TEditorCore::SetSelTextBox(const std::string& text) {
    if (FReadOnly) return;
    if (text.empty()) {
        if (Selected()) DeleteSelection();
        return;
    }
    const std::vector<std::string> lines = SplitLines(text);
    const int n = static_cast<int>(lines.size());
    TEditorStringList cut;
    // `next` is the first row below those already accounted for. `lastUsed` starts just above the
    // caret row, so a paste that takes up no existing row replaces none.
    int first = FRow, cell = FCol, next = FRow, lastUsed = FRow - 1;
    if (Selected()) {
        first = FSelStr.StartRow;
        cell = FSelDraw.StartCol;
        next = FSelStr.EndRow + 1;
        lastUsed = FSelStr.EndRow;
        SelDeletedList(cut);
    }
    TEditorStringList built;
    int caretCol = 0;
    const TColumnRules rules = FList->ColumnRules();
    for (int k = 0; k < n; ++k) {
        std::string row;
        TRowAttribute kind = raCrlf;
        std::size_t at = 0;
        // Each pasted line takes its target from the first source that still has one: a row left
        // by the cut selection, an existing row below, or a new row of spaces up to the box's left
        // cell.
        if (k < cut.Count()) {
            row = cut[k];
            kind = cut.GetRows(k);
            at = std::min<std::size_t>(std::max(static_cast<int>(cut.GetData(k)) - 1, 0), row.size());
        } else if (next < ListCount()) {
            row = ListString(next);
            kind = ListRow(next);
            at = std::max(BoxLeftIndex(RowAttributes(next), cell + 1) - 1, 0);
            if (row.size() < at) row.append(at - row.size(), ' ');
            lastUsed = next++;
        } else {
            row.assign(cell, ' ');
            at = row.size();
        }
        row.insert(at, lines[k]);
        // The caret column is counted in cells over the row up to the end of the pasted piece; the
        // value of the last pass is the one used.
        caretCol = static_cast<int>(StrToAttributes(std::string_view(row).substr(0, at + lines[k].size()), rules).size());
        const int item = built.Add(row);
        // A row that ended the document may now have rows after it, so it gets a break here.
        built.SetRows(item, kind == raEof ? raCrlf : kind);
    }
    // Only the document's end stays without a final line break.
    lastUsed = std::min(lastUsed, ListCount() - 1);
    if (lastUsed == ListCount() - 1 && ListRow(lastUsed) == raEof) built.SetRows(built.Count() - 1, raEof);
    const int count = ListCount();
    // With 9 rows, the caret on row 7 and four pasted lines, rows 7 and 8 are replaced by four and
    // the caret ends on row 10.
    const int replaced = first >= count ? 0 : std::max(lastUsed - first + 1, 0);
    InCaretUpdate(true, [&] {
        CleanSelection();
        FList->UpdateList(std::min(first, count), replaced, ListToStr(built));
        SetRowCol(first + n - 1, caretCol);
    });
}

void TEditorCore::DeleteRow(int row) {
    if (FReadOnly || row < 0 || row >= ListCount()) return;
    InCaretUpdate(false, [&] {
        CleanSelection();
        FList->UpdateList(row, 1, {});
        // When the last row goes and the row above has no final break, there is no row left at
        // `row` to stand on, so the caret goes to the end of the row above. Otherwise it stays at
        // `row`, now the following row or the empty one after the final break.
        if (row > 0 && row - 1 == ListCount() - 1 && ListRow(row - 1) == raEof) SetRowCol(row - 1, ExpandListLength(row - 1));
        else SetRowCol(row, 0);
    });
}

void TEditorCore::Clear() { FLines->Clear(); }
