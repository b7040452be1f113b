/*
 * Cuts a line by columns and reports the rows in bytes. WrapLine turns the text into one attribute
 * per column, puts a cursor on the wrap column, lets FindCut move it to a permitted place and goes
 * on with the rest of the line. ReachesWrapWidth lets callers skip that work for short lines.
 */
#include "editor/WordWrap.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "editor/EditorWrapOption.h"

using namespace ColumnAttribute;

namespace {

bool Contains(const std::string& set, std::string_view s) { return IsInclude(s, set); }

// Where the row that starts the text ends: the cursor stands on its last column. Runs the
// double-byte, word-break, hanging-punctuation and line-start/line-end rules in that order.
void FindCut(TEditorAttributeArray& cursor, const TEditorWrapOption& options) {
    const int wrap = options.WrapByte();
    const int size = cursor.GetSize();
    // A double-byte character starting in the last column goes whole to the next row: at wrap 80
    // the row ends at column 79.
    if (cursor.Current() == caLead) {
        cursor.Prior();
    } else if (options.WordBreak() && size > wrap) {
        // The search for a word end gives up at a third of the width, column 26 for wrap 80, and
        // the cut then falls there.
        while (cursor.Current() != caDelimiter && cursor.Current() != caTabFill && cursor.Current() != caTrail &&
               cursor.Position() > wrap / 3)
            cursor.PriorChar();
    }
    if (options.FollowPunctuation()) {
        // From column 80 at wrap 80, two single-byte marks may hang, up to column 82.
        while (cursor.Position() < wrap + 2 && Contains(options.PunctuationStr(), cursor.NextPositionString())) {
            cursor.Next();
            if (cursor.Current() == caLead) cursor.Next();
        }
    }
    if (options.Leading() && !cursor.NextPositionString().empty()) {
        // The retreat stops at about four fifths of the width, 64 for wrap 80, even if the rule is
        // still unmet.
        const int floor = wrap / 5 * 4;
        while (cursor.Position() > floor && Contains(options.LeadStr(), cursor.PositionString())) cursor.PriorChar();
        if (size - cursor.Position() >= 2 && Contains(options.FollowStr(), cursor.NextPositionString())) {
            while (cursor.Position() > floor && (Contains(options.LeadStr(), cursor.PositionString()) ||
                                                 Contains(options.FollowStr(), cursor.NextPositionString())))
                cursor.PriorChar();
        }
    }
}

}  // namespace

void WrapLine(std::string_view line, const TEditorWrapOption& options, TColumnRules rules,
              std::vector<TWrapRow>& rows) {
    rules.WordWrap = true;
    rules.WrapByte = options.WrapByte();
    const int wrap = options.WrapByte();
    std::string attributes = StrToAttributes(line, rules);
    if (static_cast<int>(attributes.size()) < wrap) {
        rows.push_back({0, line.size(), raCrlf});
        return;
    }
    std::size_t offset = 0;
    TEditorAttributeArray cursor;
    for (;;) {
        const std::string_view rest = line.substr(offset);
        cursor.NewData(rest, attributes);
        cursor.SetPosition(wrap);
        if (cursor.Current() == caEnd) {
            // A line that ends exactly at a cut leaves an empty rest: it becomes an empty last
            // row, or with FollowRetMark the row before it takes the line end.
            if (!rest.empty() || !options.FollowRetMark()) rows.push_back({offset, rest.size(), raCrlf});
            else rows.back().Attribute = raCrlf;
            return;
        }
        FindCut(cursor, options);
        const auto length = static_cast<std::size_t>(cursor.ByteIndex());
        rows.push_back({offset, length, raWrapped});
        offset += length;
        // Computed afresh because tab stops count from the start of the new row.
        attributes = StrToAttributes(line.substr(offset), rules);
    }
}

int WrapLineCount(std::string_view line, const TEditorWrapOption& options, TColumnRules rules) {
    std::vector<TWrapRow> rows;
    WrapLine(line, options, rules, rows);
    return static_cast<int>(rows.size());
}

int ExpandTabLength(std::string_view line, int tabSpaceCount) {
    const int tab = tabSpaceCount > 0 ? tabSpaceCount : 1;
    int columns = 0;
    // With tab width 8, "ab", a tab and "c" give 2, 8 and then 9 columns.
    for (const char c : line) columns += c == '\t' ? tab - columns % tab : 1;
    return columns;
}

bool ReachesWrapWidth(std::string_view line, int wrapByte, int tabSpaceCount) {
    if (line.size() >= static_cast<std::size_t>(std::max(wrapByte, 0))) return true;
    return !line.empty() && std::memchr(line.data(), '\t', line.size()) && ExpandTabLength(line, tabSpaceCount) >= wrapByte;
}
