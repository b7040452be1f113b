// Where the caret stops when it moves by words: the token boundaries the active fountain finds in
// the row, read from a clean start so that every row is cut the same way.
#include <algorithm>
#include <memory>
#include <vector>

#include "editor/EditorCaret.h"
#include "editor/EditorCore.h"
#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainParser.h"

namespace {

// A token as the half-open range Start to End in columns of the tab-expanded row; Symbol marks
// those of kind tokSymbol.
struct TTokenSpan {
    int Start, End;
    bool Symbol;
};

// Cuts one row by itself, with nothing carried over from the rows above. The spans come in the
// order of the text, which NextStop relies on when it returns its first match.
std::vector<TTokenSpan> TokenSpans(TFountain& fountain, const std::string& text) {
    std::unique_ptr<TFountainParser> parser = fountain.CreateParser();
    TRowAttributeData start;
    start.BracketIndex = -2;
    parser->NewData(text, start);
    std::vector<TTokenSpan> spans;
    while (parser->NextToken() != tokEol) {
        const int from = parser->SourcePos();
        spans.push_back({from, from + parser->TokenLength(), parser->Token() == tokSymbol});
    }
    return spans;
}

// The first stop after `col`, or -1.
int NextStop(const std::vector<TTokenSpan>& spans, int col, bool tokenEndStop) {
    // With tokenEndStop both ends of every token are stops; without it, just the starts of tokens
    // that are not symbols. For spans 0-3 and 4-7 and col 0 the stop is 3 with it and 4 without
    // it.
    for (const TTokenSpan& t : spans) {
        if (!tokenEndStop && t.Symbol) continue;
        if (t.Start > col) return t.Start;
        if (tokenEndStop && t.End > col) return t.End;
    }
    return -1;
}

// The last stop before `col`, or -1.
int PreviousStop(const std::vector<TTokenSpan>& spans, int col, bool tokenEndStop) {
    // For the same two spans and col 4, the answer is 3 with tokenEndStop and 0 without it.
    int stop = -1;
    for (const TTokenSpan& t : spans) {
        if (!tokenEndStop && t.Symbol) continue;
        if (t.Start < col) stop = std::max(stop, t.Start);
        if (tokenEndStop && t.End < col) stop = std::max(stop, t.End);
    }
    return stop;
}

}  // namespace

// Moves row and col, a display row and a column of its expanded text, to the next stop, forward
// when direction is above 0 and backward otherwise. Returns whether the place changed; a row
// outside the list gives false and leaves both as they are.
bool TEditorCore::FindNextWordStart(int& row, int& col, int direction) {
    const int count = ListCount();
    if (row < 0 || row >= count) return false;
    const int startRow = row, startCol = col;
    TFountain& fountain = *GetActiveFountain();
    const bool tokenEndStop = FCaret->TokenEndStop;
    if (direction > 0) {
        int from = col;
        for (;;) {
            const std::string text = ExpandListStr(row);
            const int length = static_cast<int>(text.size());
            if (from >= length) {
                // Past the row's end the next row's first token counts.
                if (row + 1 >= count) break;
                ++row;
                // Stops must lie beyond `from`, so -1 lets a token at column 0 count. It also lets
                // an empty row through the length test above, and the caret then stops there at
                // column 0.
                from = -1;
                continue;
            }
            const int stop = NextStop(TokenSpans(fountain, text), from, tokenEndStop);
            if (stop >= 0) {
                col = stop;
            } else if (ListRow(row) == raWrapped && row + 1 < count) {
                // No stop is left in this row: a wrapped line goes on at the start of the next
                // row, while a row that ends its line stops the caret at its end.
                ++row;
                col = 0;
            } else {
                col = length;
            }
            break;
        }
    } else {
        int from = col;
        for (;;) {
            if (from <= 0) {
                if (row == 0) {
                    col = 0;
                    break;
                }
                --row;
                from = ExpandedLength(row);
                col = from;
                // Going back over a line break stops at the end of the line above. Over a wrap the
                // search goes on in the row above, as it is the same line.
                if (ListRow(row) != raWrapped) break;
                continue;
            }
            const std::string text = ExpandListStr(row);
            // The column may lie beyond the row's text. Capping it at the length + 1 still leaves
            // the row's end as a possible stop: with length 5 and col 9, `from` is 6, and a token
            // end at 5 is found.
            from = std::min(from, static_cast<int>(text.size()) + 1);
            const int stop = PreviousStop(TokenSpans(fountain, text), from, tokenEndStop);
            if (stop >= 0) {
                // With nothing before the column, as at the first word of an indented row, the
                // caret goes to the end of the row above, or to column 0 in the first row.
                col = stop;
            } else if (row > 0) {
                --row;
                col = ExpandedLength(row);
            } else {
                col = 0;
            }
            break;
        }
    }
    return row != startRow || col != startCol;
}
