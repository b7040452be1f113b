// The token or word under a client point or the caret, cut from the whole logical line.
#include <memory>
#include <string>

#include "editor/ColumnAttributes.h"
#include "editor/EditorCore.h"
#include "editor/EditorScreenStrings.h"
#include "editor/TokenParser.h"
#include "editor/fountains/Fountain.h"

// Finds the display row and the byte index within it for a client point. It fails in the left and
// top margins and to the right of the row's last cell; in the latter case info.Line is already set
// when false is returned.
bool TEditorCore::ListInfoFromPos(TEditorPoint pos, TEditorStrInfo& info) {
    info = {};
    if (ListCount() == 0 || FColWidth == 0 || pos.X < LeftMargin() || pos.Y < TopMargin()) return false;
    int col = 0, row = 0;
    PosToRowCol(pos.X, pos.Y, true, col, row);
    if (row < 0 || row > ListCount()) return false;
    info.Line = row;
    const std::string cells = RowAttributes(row);
    if (col >= static_cast<int>(cells.size())) return false;
    while (col > 0 && (cells[col] == ColumnAttribute::caTrail || cells[col] == ColumnAttribute::caTabFill)) --col;
    // The index is held to the row's text length, since the attribute cells may reach beyond the
    // text.
    info.CharIndex = std::min(ColToIndex(row, col), static_cast<int>(ListString(row).size()));
    return true;
}

// Parses the whole logical line from its first row, because a token may run across a wrap, and
// returns the token that covers the point. Positions and text come from this object; the fountain
// and the starting row data come from `editor`, and a null `editor` means the plain TTokenParser.
bool TEditorCore::FindPosToken(TEditorPoint pos, TEditorCore* editor, bool useBrackets, TPosToken& token) {
    TEditorStrInfo info;
    if (!ListInfoFromPos(pos, info)) return false;
    const int first = FList->RowStart(info.Line);
    int offset = info.CharIndex;
    // Turns the index in the row into one in the logical line, the measure SourcePos is compared
    // with.
    for (int row = first; row < info.Line; ++row) offset += static_cast<int>(ListString(row).size());
    const std::string line = FList->ListInfo(first, -1).Text;

    TRowAttributeData start;
    if (editor) start = editor->List().GetRowData(first);
    // The recorded bracket state of the first row is used when brackets are asked for; otherwise
    // the parse starts from BracketIndex -2.
    if (!editor || !useBrackets) start.BracketIndex = -2;
    TFountain* fountain = editor ? editor->GetActiveFountain() : nullptr;
    const std::unique_ptr<TFountainParser> parser =
        fountain ? fountain->CreateParser() : std::make_unique<TTokenParser>();
    parser->NewData(line, start);
    while (parser->NextToken() != tokEol) {
        const int at = parser->SourcePos(), length = parser->TokenLength();
        // Tokens come from left to right, so one that starts beyond the offset means that the
        // point lies between tokens.
        if (at > offset) break;
        // The last byte of the token still counts: a token at 4 of length 3 covers offsets 4 to 6,
        // not 7.
        if (at + length - 1 >= offset) {
            token = {first, at, length, parser->Token(), parser->TokenString()};
            return true;
        }
    }
    return false;
}

// When no token is found, the kind is 0 and the text empty.
std::string TEditorCore::PosTokenString(TEditorPoint pos, TEditorCore* editor, TTokenKind& kind, bool useBrackets) {
    TPosToken token;
    kind = 0;
    if (!FindPosToken(pos, editor, useBrackets, token)) return {};
    kind = token.Kind;
    return token.Text;
}

// Start counts from the beginning of FirstRow and may exceed that row's length when the token lies
// in a later wrapped row. With no token under the point the selection stays as it is.
void TEditorCore::SelectPosToken(TEditorPoint pos, TEditorCore* editor, bool useBrackets) {
    TPosToken token;
    if (!FindPosToken(pos, editor, useBrackets, token)) return;
    SetSelIndex(token.FirstRow, token.Start);
    SetSelLength(token.Length);
}

TTokenKind TEditorCore::TokenBracketFromPos(TEditorPoint pos) {
    TTokenKind kind = 0;
    PosTokenString(pos, this, kind, true);
    return kind;
}

TTokenKind TEditorCore::TokenFromPos(TEditorPoint pos) {
    TTokenKind kind = 0;
    PosTokenString(pos, this, kind, false);
    return kind;
}

std::string TEditorCore::TokenStringBracketFromPos(TEditorPoint pos) {
    TTokenKind kind = 0;
    return PosTokenString(pos, this, kind, true);
}

std::string TEditorCore::TokenStringFromPos(TEditorPoint pos) {
    TTokenKind kind = 0;
    return PosTokenString(pos, this, kind, false);
}

// Passing no editor makes FindPosToken cut with the plain TTokenParser, whatever fountain is
// active.
std::string TEditorCore::WordFromPos(TEditorPoint pos) {
    TTokenKind kind = 0;
    return PosTokenString(pos, nullptr, kind, false);
}

TEditorPoint TEditorCore::CaretPoint() {
    TEditorPoint point;
    SetCaretPosition(point);
    return point;
}
