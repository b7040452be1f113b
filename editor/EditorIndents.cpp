// Widening and narrowing the indentation of the selected lines, by spaces or by tabs, in line
// and box mode. Only rows that hold a whole logical line take part; the others are copied
// unchanged; the rows are replaced in one step and the selection stays on the same text.
#include <algorithm>
#include <vector>

#include "editor/EditorCaret.h"
#include "editor/EditorCore.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorWrapOption.h"

using namespace ColumnAttribute;

namespace {

// The byte pair 81 40 is the full-width space; both bytes must be present. A position at or past
// the end is not blank.
bool StartsBlank(std::string_view s, std::size_t at) {
    if (at >= s.size()) return false;
    return s[at] == '\t' || s[at] == ' ' || (s[at] == '\x81' && at + 1 < s.size() && s[at + 1] == '\x40');
}

// The byte index of a cell of a text by its attribute string, not limited to the text.
int IndexOfCell(std::string_view attributes, int col) {
    // Works like CellToIndex, but on an attribute string, so it can measure a rebuilt row that the
    // model does not hold yet.
    const int cells = std::clamp(col + 1, 0, static_cast<int>(attributes.size()));
    return col - static_cast<int>(std::count(attributes.begin(), attributes.begin() + cells, caTabFill));
}

}  // namespace

void TEditorCore::SelIndent() { IndentSelection(TIndent::Space); }
void TEditorCore::SelUnIndent() { IndentSelection(TIndent::SpaceUn); }
void TEditorCore::SelTabIndent() { IndentSelection(TIndent::Tab); }
void TEditorCore::SelTabUnIndent() { IndentSelection(TIndent::TabUn); }

// A wrapped row runs on into the next, so both this row and the one above must be free of
// wrapping.
bool TEditorCore::WholeLine(int row) const {
    return ListRow(row) != raWrapped && (row == 0 || ListRow(row - 1) != raWrapped);
}

bool TEditorCore::IndentRows(int& first, int& last) const {
    if (FSelectionMode == smBox) {
        first = FSelDraw.StartRow;
        last = FSelDraw.EndRow;
    } else {
        first = FSelStr.StartRow;
        // An EndIndex of -1 means the selection stops before the first byte of EndRow. A selection
        // from row 2 to the start of row 5 therefore covers rows 2 to 4.
        last = FSelStr.EndIndex == -1 ? std::max(first, FSelStr.EndRow - 1) : FSelStr.EndRow;
    }
    // The selection can reach the empty row after a final break, which the model does not hold. If
    // it lies wholly there, `first` exceeds `last` and there is nothing to do.
    last = std::min(last, ListCount() - 1);
    return first <= last;
}

// `text` is filled in even when the result is false, because the caller writes back every row of
// the range.
bool TEditorCore::IndentLineRow(TIndent kind, int row, std::string& text) const {
    text = ListString(row);
    if (!WholeLine(row)) return false;
    const int wrap = FList->WrapOption()->WrapByte();
    const int top = TabbedTopSpace(text);
    switch (kind) {
        case TIndent::Space:
            // A row that would reach the wrap width is refused, so an indented line still fits on
            // one display row and the row numbers of the selection and caret stay valid.
            if (WordWrap() && ExpandTabLength(" " + text) >= wrap) return false;
            // The whole indentation is rewritten as spaces, tabs included: with `top` at 4, Space
            // writes five and SpaceUn three.
            text = std::string(top + 1, ' ') + TrimLeftDBCS(text);
            return true;
        case TIndent::SpaceUn:
            if (!StartsBlank(text, 0)) return false;
            text = std::string(std::max(top - 1, 0), ' ') + TrimLeftDBCS(text);
            return true;
        case TIndent::Tab:
            if (WordWrap() && ExpandTabLength(text) + TabSpaceCount() >= wrap) return false;
            text.insert(0, 1, '\t');
            return true;
        case TIndent::TabUn:
            if (text.empty() || text[0] != '\t') return false;
            text.erase(0, 1);
            return true;
    }
    return false;
}

// `c` is the one-based cell of the box's left edge and `p` the one-based byte there; both must
// move together when the edge falls inside a character. Bytes left of `p` are kept as they are.
bool TEditorCore::IndentBoxRow(TIndent kind, int row, std::string& text) const {
    text = ListString(row);
    const std::string a = RowAttributes(row);
    int c = FSelDraw.StartCol + 1;
    int p = BoxLeftIndex(a, c);
    const int length = static_cast<int>(text.size());
    const bool whole = WholeLine(row);
    const int wrap = FList->WrapOption()->WrapByte();
    if (kind == TIndent::Tab || kind == TIndent::TabUn) {
        if (length < p) return false;
        if (kind == TIndent::TabUn) {
            if (text[p - 1] != '\t' || !whole) return false;
            text.erase(p - 1, 1);
            return true;
        }
        std::string widened = text;
        widened.insert(p - 1, 1, '\t');
        if (WordWrap() && (!whole || ExpandTabLength(widened) >= wrap)) return false;
        text = widened;
        return true;
    }
    if (static_cast<int>(a.size()) >= c) {
        // The edge cuts a tab or a full-width space: it belongs to the indentation.
        if (a[c - 1] == caTabFill) {
            // Back to the tab's own byte, while the loop takes `c` back to the tab's first cell,
            // so that the tab counts in full as indentation.
            --p;
            while (c > 1 && a[c - 1] == caTabFill) --c;
        } else if (a[c - 1] == caTrail) {
            // `p` stands behind the character here, so its two bytes are at p - 3 and p - 2. A
            // full-width space is taken in by stepping back to its first byte; behind any other
            // character only the cell has to move on.
            if (p >= 3 && text[p - 3] == '\x81' && text[p - 2] == '\x40') {
                p -= 2;
                --c;
            } else {
                ++c;
            }
        }
    }
    if (length < p) return false;
    const std::string expanded = ExpandListStr(row);
    // The blanks are counted in the expanded row, so a tab counts with all its cells. Three blank
    // cells at the edge become four spaces when widening and two when narrowing.
    const int spaces = c - 1 < static_cast<int>(expanded.size()) ? std::max(0, TopSpace(expanded.substr(c - 1))) : 0;
    if (kind == TIndent::SpaceUn) {
        if (!StartsBlank(text, p - 1) || !whole) return false;
        text = text.substr(0, p - 1) + std::string(std::max(spaces - 1, 0), ' ') + TrimLeftDBCS(text.substr(p - 1));
        return true;
    }
    std::string widened = text.substr(0, p - 1) + std::string(spaces + 1, ' ') + TrimLeftDBCS(text.substr(p - 1));
    std::string probe = text;
    probe.insert(p - 1, 1, ' ');
    if (WordWrap() && (!whole || ExpandTabLength(probe) >= wrap)) return false;
    text = widened;
    return true;
}

// `col` is the old cell and `bytes` the number of old bytes before it. For spaces the new column
// is the width of the new indentation plus the old text before the position: in "  abc" widened by
// one, column 4 becomes 5. A position inside the indentation goes to its end.
int TEditorCore::IndentedCol(TIndent kind, const std::string& old, const std::string& rebuilt, int col, int bytes) const {
    const int tab = TabSpaceCount();
    switch (kind) {
        case TIndent::Space:
        case TIndent::SpaceUn: {
            const int w = static_cast<int>(rebuilt.size() - TrimLeftDBCS(rebuilt).size());
            const std::string head = std::string(w, ' ') + TrimLeftDBCS(old.substr(0, std::clamp(bytes, 0, static_cast<int>(old.size()))));
            return std::max(w, ExpandTabLength(head));
        }
        // With tabs of 4 and two leading spaces, column 0 goes to 6, behind the whole indentation,
        // not to 4.
        case TIndent::Tab: return std::max(std::max(0, TopSpace(ExpandTab(old))) + tab, col + tab);
        case TIndent::TabUn: return std::max(TabbedTopSpace(old) - tab, col - tab);
    }
    return col;
}

void TEditorCore::IndentSelection(TIndent kind) {
    if (FReadOnly || !Selected() || ListCount() == 0) return;
    int first = 0, last = 0;
    if (!IndentRows(first, last)) return;
    std::vector<std::string> rebuilt(last - first + 1);
    std::vector<bool> takesPart(rebuilt.size());
    std::string text;
    for (int row = first; row <= last; ++row) {
        std::string& line = rebuilt[row - first];
        takesPart[row - first] = FSelectionMode == smBox ? IndentBoxRow(kind, row, line) : IndentLineRow(kind, row, line);
        text += line;
        // Only rows with a real break get one; a wrapped row must run on into the next, or the
        // line would be split.
        if (ListRow(row) == raCrlf) text += "\r\n";
    }
    if (FSelectionMode == smBox) {
        InCaretUpdate(true, [&] { FList->UpdateList(first, last - first + 1, text); });
        return;
    }
    // The selection follows the text: its ends, the anchor and the caret keep their characters.
    const bool anchorFirst = FSelOrigin.Row < FSelStr.EndRow ||
                             (FSelOrigin.Row == FSelStr.EndRow && FSelOrigin.Col < FSelDraw.EndCol);
    // Reads the old row from the model, so it has to be called before UpdateList.
    const auto movedCol = [&](int row, int col, int bytes) {
        const std::string& line = rebuilt[row - first];
        return IndentedCol(kind, ListString(row), line, col, bytes);
    };
    const auto indexIn = [&](int row, int col) {
        const std::string& line = rebuilt[row - first];
        return std::min(IndexOfCell(StrToAttributes(line, FList->ColumnRules()), col), static_cast<int>(line.size()));
    };
    int caretCol = FCol;
    if (takesPart[0]) {
        const int col = movedCol(first, FSelDraw.StartCol, FSelStr.StartIndex);
        FSelDraw.StartCol = col;
        FSelStr.StartIndex = indexIn(first, col);
        if (anchorFirst) FSelOrigin = {col, FSelStr.StartIndex, first};
    }
    if (FSelStr.EndIndex != -1 && FSelStr.EndRow <= last && takesPart[FSelStr.EndRow - first]) {
        const int row = FSelStr.EndRow;
        // EndIndex names the last selected byte, so one is added to get the bytes before the end
        // and taken off again for the new index.
        const int col = movedCol(row, FSelDraw.EndCol, FSelStr.EndIndex + 1);
        FSelDraw.EndCol = col;
        FSelStr.EndIndex = indexIn(row, col) - 1;
        if (!anchorFirst) FSelOrigin = {col, FSelStr.EndIndex + 1, row};
    }
    if (FRow >= first && FRow <= last && takesPart[FRow - first])
        caretCol = movedCol(FRow, FCol, CellToIndex(FRow, FCol));
    // Both ends can meet. With the two spaces of "  abc" selected and widened, each end moves to
    // column 3, giving StartIndex 3 and EndIndex 2, which selects nothing.
    const bool empty = first == last && FSelStr.StartRow == FSelStr.EndRow && FSelStr.StartIndex == FSelStr.EndIndex + 1;
    InCaretUpdate(true, [&] {
        FList->UpdateList(first, last - first + 1, text);
        SetCol(caretCol);
        if (empty) CleanSelection();
        else FSelOld = FSelDraw;
    });
}
