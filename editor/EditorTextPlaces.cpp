// Tab widening, indentation widths and the conversions between a client point, a display row and
// cell, a byte index in a logical line and an offset in the whole text; the text dumps of rows.
#include <algorithm>

#include "editor/EditorCaret.h"
#include "editor/EditorCore.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorWrapOption.h"
#include "framework/core/FileStream.h"
#include "framework/platform/CodePage.h"

using namespace ColumnAttribute;

namespace {

// A lead byte takes its trail with it, unless the text ends there or NUL, CR or LF follows.
bool PairAt(std::string_view text, std::size_t i) {
    if (!platform::IsLeadByte(static_cast<unsigned char>(text[i])) || i + 1 >= text.size()) return false;
    const char next = text[i + 1];
    return next != '\0' && next != '\r' && next != '\n';
}

}  // namespace

// Gives the distance in cells from cell n to the next tab stop, at least 1 for n >= 0. With word
// wrap on, a tab also ends at the wrap width: with tabs of 8, a wrap of 20 and n = 18, the tab
// stop is 6 cells off but the wrap edge is 2, so the result is 2.
int TEditorCore::TabStep(int n) const {
    const int tab = std::max(1, TabSpaceCount());
    int step = tab - n % tab;
    if (WordWrap()) {
        const int wrap = std::max(1, FList->WrapOption()->WrapByte());
        step = std::min(step, wrap - n % wrap);
    }
    return step;
}

// A tab's width depends on the cell where it starts, so it is taken from the length of the result
// so far, not from the index in the source: with tabs of 4 and no wrap, "a" + tab + "b" gives "a",
// three spaces, "b".
std::string TEditorCore::ExpandTab(std::string_view text) const {
    if (text.find('\t') == std::string_view::npos) return std::string(text);
    std::string result;
    result.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t') {
            result.append(TabStep(static_cast<int>(result.size())), ' ');
        } else if (PairAt(text, i)) {
            // The pair is copied whole so that its second byte is not tested as a character of its
            // own.
            result += text.substr(i, 2);
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// Counts cells without building the string; cells must be the running total, since TabStep needs
// the cell at which the tab begins.
int TEditorCore::ExpandTabLength(std::string_view text) const {
    if (text.find('\t') == std::string_view::npos) return static_cast<int>(text.size());
    int cells = 0;
    for (const char c : text) cells += c == '\t' ? TabStep(cells) : 1;
    return cells;
}

// Measures the leading blanks in cells. An empty text gives -1, which PrevTopSpace tells apart
// from 0, a text that starts with a non-blank. A text of blanks alone gives its full width.
int TEditorCore::TabbedTopSpace(std::string_view text) const {
    if (text.empty()) return -1;
    int cells = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            ++cells;
        } else if (text[i] == '\t') {
            // With tabs of 4 and no wrap, a space and then a tab give 1 + 3 = 4 cells.
            cells += TabStep(cells);
        } else if (text[i] == '\x81' && i + 1 < text.size() && text[i + 1] == '\x40') {
            // The byte pair 81 40 counts as a blank two cells wide; the extra step keeps its
            // second byte from ending the loop.
            cells += 2;
            ++i;
        } else {
            break;
        }
    }
    return cells;
}

// Finds the indentation of the nearest non-empty line above the line that holds `row`, or 0 when
// there is none.
int TEditorCore::PrevTopSpace(int row) const {
    if (ListCount() == 0) return 0;
    const int first = FList->RowStart(std::clamp(row, 0, ListCount() - 1));
    for (int r = std::min(first, ListCount()) - 1; r >= 0; --r) {
        // A row whose predecessor does not end in raCrlf continues a wrapped line, and its leading
        // blanks are no indentation, so the search goes on up to the row that begins the line.
        if (r > 0 && ListRow(r - 1) != raCrlf) continue;
        const int space = TabbedTopSpace(ListString(r));
        if (space != -1) return space;
    }
    return 0;
}

int TEditorCore::RowToLines(int row) const {
    if (!WordWrap()) return row;
    int lines = 0;
    for (int r = 0; r < row && r < ListCount(); ++r)
        if (ListRow(r) == raCrlf) ++lines;
    return lines;
}

// Gives the byte index in the logical line, not in the display row. `row` may equal ListCount(),
// one past the last row; anything further, or a negative argument, gives -1.
int TEditorCore::ColToChar(int row, int col) const {
    if (row < 0 || row > ListCount() || col < 0) return -1;
    const std::string attributes = RowAttributes(row);
    while (col > 0 && col < static_cast<int>(attributes.size()) &&
           (attributes[col] == caTrail || attributes[col] == caTabFill))
        --col;
    int index = ColToIndex(row, col);
    // Adds the rows of the same line above this one: index 3 in a row that follows a wrapped row
    // of 10 bytes becomes 13.
    for (int r = row - 1; r >= 0 && ListRow(r) == raWrapped; --r) index += static_cast<int>(ListString(r).size());
    return index;
}

int TEditorCore::CharFromPos(TEditorPoint pos) {
    TEditorStrInfo info;
    if (!ListInfoFromPos(pos, info)) return -1;
    int offset = 0;
    for (int r = 0; r < info.Line && r < ListCount(); ++r) offset += RowContribution(r, false);
    return offset + info.CharIndex;
}

// Answers in logical lines, unlike ListInfoFromPos, whose Line is a display row and whose
// CharIndex counts from that row's start.
TEditorStrInfo TEditorCore::StrInfoFromPos(TEditorPoint pos) {
    if (ListCount() == 0 || FColWidth == 0 || pos.Y < TopMargin()) return {};
    int col = 0, row = 0;
    PosToRowCol(pos.X, pos.Y, true, col, row);
    if (row < 0 || row > ListCount()) return {};
    return {RowToLines(row), ColToChar(row, col)};
}

// Wrapped rows are joined without a break, so the result has the logical lines and not the layout
// on screen.
std::string TEditorCore::ListToStr(const TRowAttributeStringList& rows) {
    std::string text;
    for (int i = 0; i < rows.Count(); ++i) {
        text += rows[i];
        if (rows.GetRows(i) == raCrlf) text += "\r\n";
    }
    return text;
}

// Unlike ListToStr, ends every display row with CR LF whatever its attribute, so a wrapped line is
// written as several lines.
void TEditorCore::ListToStream(TStream& stream) const {
    std::string text;
    for (int row = 0; row < ListCount(); ++row) {
        text += ListString(row);
        text += "\r\n";
    }
    stream.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
}

void TEditorCore::ListToFile(const std::string& fileName) const {
    TFileStream stream(fileName, fmCreate);
    ListToStream(stream);
}

// Copies at most size - 1 bytes and ends them with NUL, which the returned count leaves out:
// "hello" into a buffer of 4 gives "hel" and 3.
int TEditorCore::GetSelTextBuf(char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    const std::string text = GetSelText();
    const int count = std::min(size - 1, static_cast<int>(text.size()));
    std::copy_n(text.data(), count, buffer);
    buffer[count] = '\0';
    return count;
}
