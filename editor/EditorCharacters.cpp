// Typed characters: single and double-byte text, Tab, Enter with automatic indentation,
// Backspace with un-indentation, and the input method's result string.
#include <algorithm>

#include "editor/EditorCaret.h"
#include "editor/EditorCore.h"
#include "editor/EditorKeys.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorWrapOption.h"
#include "framework/platform/CodePage.h"

using namespace ColumnAttribute;

bool TEditorCore::EditorChar(unsigned char c, bool shift, bool ctrl, int next) {
    if (platform::IsLeadByte(c)) {
        // An ANSI window gets a double-byte character as two messages; a lead byte without its
        // trail right behind it is dropped, though as an echo it still counts.
        if (next < 0x40 || next > 0xFF) {
            if (FImeEchoCount > 0) --FImeEchoCount;
            return false;
        }
        if (FImeEchoCount > 0) FImeEchoCount = std::max(0, FImeEchoCount - 2);
        else if (!FReadOnly) PutStringToLine(std::string{static_cast<char>(c), static_cast<char>(next)});
        return true;
    }
    switch (c) {
        case EditorKey::Tab:
            if (!shift && !ctrl && !FReadOnly && WantTabs) TabKey();
            return false;
        case EditorKey::Return:
            if (!FReadOnly) ReturnKey(shift);
            return false;
        case EditorKey::Back:
            if (!FReadOnly) BackSpaceKey();
            return false;
        default: break;
    }
    if ((c < 32 || c > 126) && c < 160) return false;
    if (FImeEchoCount > 0) {
        --FImeEchoCount;
    } else if (!FReadOnly) {
        if (FCompositionPending) SetImeComposition();
        PutStringToLine(std::string(1, static_cast<char>(c)));
    }
    return false;
}

void TEditorCore::ImeResult(const std::string& text) {
    if (FReadOnly || text.empty()) return;
    FImeEchoCount = static_cast<int>(text.size());
    PutStringToLine(text);
}

void TEditorCore::CandidateListShown(bool open) {
    if (open == FCandidateOpen) return;
    FCandidateOpen = open;
    if (open) CaretBeginUpdate();
    else CaretEndUpdate();
}

void TEditorCore::TabKey() {
    int distance = TabSpaceCount() - FCol % std::max(1, TabSpaceCount());
    if (WordWrap()) {
        const int wrap = std::max(1, FList->WrapOption()->WrapByte());
        distance = std::min(distance, wrap - FCol % wrap);
    }
    if (FOverWrite) SetCol(FCol + distance);
    else if (FCaret->SoftTab) PutStringToLine(std::string(distance, ' '));
    else PutStringToLine("\t");
}

void TEditorCore::ReturnKey(bool shift) {
    if (Selected()) {
        if (shift) return;
        if (!FOverWrite) {
            // The selection goes and the line breaks in the same step.
            SplitRow();
            return;
        }
        DeleteSelection();
    }
    CleanSelection();
    if (FRow >= ListCount()) {
        const int row = FRow;
        InCaretUpdate(true, [&] {
            FList->UpdateList(ListCount(), 0, "\r\n");
            SetRowCol(row + 1, 0);
        });
        return;
    }
    if (FOverWrite) {
        SetRowCol(FRow + 1, 0);
        return;
    }
    if (!shift) {
        SplitRow();
        return;
    }
    // A new line above the logical line, indented like it.
    const int first = FList->RowStart(FRow);
    const std::string spaces = Indentation(FRow, FCol, ListString(FRow));
    InCaretUpdate(true, [&] {
        FList->UpdateList(first, 0, spaces + "\r\n");
        SetSelIndex(first, static_cast<int>(spaces.size()));
    });
}

std::string TEditorCore::Indentation(int row, int col, const std::string& line) const {
    const int first = FList->RowStart(row);
    int indent = 0;
    if (FCaret->AutoIndent) {
        const int top = TabbedTopSpace(row == first ? line : ListString(first));
        if (top > 0) indent = row == first ? std::min(top, col) : top;
        else if (FCaret->PrevSpaceIndent && row == first && line.empty()) indent = std::max(0, PrevTopSpace(first));
    }
    const int tab = std::max(1, TabSpaceCount());
    return FCaret->TabIndent ? std::string(indent / tab, '\t') + std::string(indent % tab, ' ') : std::string(indent, ' ');
}

void TEditorCore::SplitRow() {
    // The row split is the caret row, or the first row left once the selection is cut out.
    int row = FRow, col = FCol, last = FRow;
    std::string line = ListString(row), rest;
    int at = std::min(CellToIndex(row, col), static_cast<int>(line.size()));
    TRowAttribute kind = ListRow(row);
    if (Selected()) {
        TEditorStringList cut;
        SelDeletedList(cut);
        row = FSelStr.StartRow;
        col = FSelDraw.StartCol;
        last = FSelStr.EndRow;
        line = cut[0];
        kind = cut.GetRows(0);
        at = std::clamp(static_cast<int>(cut.GetData(0)) - 1, 0, static_cast<int>(line.size()));
        cut.Delete(0);
        rest = ListToStr(cut);
    }
    const int first = FList->RowStart(std::min(row, std::max(ListCount() - 1, 0)));
    const std::string spaces = Indentation(row, col, line);
    std::string text = line.substr(0, at) + "\r\n" + spaces + line.substr(at);
    if (kind == raCrlf) text += "\r\n";
    const int offset = GetSelIndex(first, row, 0) + at + static_cast<int>(spaces.size()) + 2;
    ReplaceRows(row, last, text + rest, first, offset, true);
}

void TEditorCore::BackSpaceKey() {
    if (Selected()) {
        DeleteSelection();
        return;
    }
    if (ListCount() == 0) {
        SetCol(FCol - 1);
        return;
    }
    CleanSelection();
    const int row = FRow;
    const int index = CellToIndex(row, FCol);
    if (index > 0) {
        const int top = TabbedTopSpace(ListString(row));
        if (FCaret->BackSpaceUnIndent && (top == -1 || top == ExpandedLength(row) || top == FCol)) {
            UnIndentBackSpace();
            return;
        }
        const std::string line = ListString(row);
        if (index > static_cast<int>(line.size())) {
            SetCol(FCol - 1);
            return;
        }
        // The character before the caret, or the tab whose fill the caret stands in.
        const std::string attributes = RowAttributes(row);
        int col = FCol;
        int bytes = 1;
        if (col < static_cast<int>(attributes.size()) && attributes[col] == caTabFill) {
            while (col > 0 && attributes[col] == caTabFill) --col;
        } else {
            --col;
            if (attributes[col] == caTrail) {
                --col;
                bytes = 2;
            }
            while (col > 0 && attributes[col] == caTabFill) --col;
        }
        std::string text = line;
        text.erase(ColToIndex(row, col), bytes);
        FList->CheckCrlf(row, text);
        const int base = BaseRow(row);
        ReplaceRows(row, row, text, base, GetSelIndex(base, row, col), false);
        return;
    }
    if (row == 0) return;
    // At a row's start: it joins the row above, which loses its line break, or, when word wrap
    // continued it here, its last character.
    const int previous = row - 1;
    const int base = std::max(FList->RowStart(previous), row - 2);
    std::string head = ListString(previous);
    int col = ExpandedLength(previous);
    if (ListRow(previous) == raWrapped) {
        const std::string attributes = RowAttributes(previous);
        col = static_cast<int>(attributes.size()) - 1;
        while (col > 0 && (attributes[col] == caTabFill || attributes[col] == caTrail)) --col;
        head.erase(ColToIndex(previous, col), attributes[col] == caLead ? 2 : 1);
    }
    const int offset = GetSelIndex(base, previous, col);
    if (row < ListCount()) ReplaceRows(previous, row, head + RowWithBreak(row), base, offset, true);
    else ReplaceRows(previous, previous, head, base, offset, true);
}

void TEditorCore::UnIndentBackSpace() {
    const int row = FRow, first = row < ListCount() ? FList->RowStart(row) : row;
    // The indentation of the nearest row above that is indented less than the caret.
    int target = 0;
    for (int r = row - 1; r >= 0; --r) {
        const int space = std::max(0, TabbedTopSpace(ListString(r)));
        const bool own = r >= first;
        if (own ? (space > 0 && space < FCol) : space < FCol) {
            target = space;
            break;
        }
    }
    const std::string line = ListString(row);
    const std::string attributes = RowAttributes(row);
    const int cells = static_cast<int>(attributes.size());
    if (target >= cells) {
        SetCol(target);
        return;
    }
    // The text up to the target cell, a character cut there replaced by spaces up to it.
    int start = target;
    while (start > 0 && (attributes[start] == caTabFill || attributes[start] == caTrail)) --start;
    std::string text = line.substr(0, ColToIndex(row, start)) + std::string(target - start, ' ');
    // A tab under the caret leaves its cells right of the caret as spaces.
    const int caret = std::min(FCol, cells);
    int tabEnd = caret;
    if (caret < cells && attributes[caret] == caTabFill) {
        while (tabEnd < cells && attributes[tabEnd] == caTabFill) ++tabEnd;
        text += std::string(tabEnd - caret, ' ');
    }
    text += line.substr(std::min(CellToIndex(row, tabEnd), static_cast<int>(line.size())));
    FList->CheckCrlf(row, text);
    InCaretUpdate(false, [&] {
        CleanSelection();
        FList->UpdateList(row, 1, text);
        SetRowCol(row, target);
    });
}
