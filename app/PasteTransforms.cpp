/*
 * Rewrites clipboard text before it is pasted. Width, case and kana changes pass the whole text to
 * a converter, while quoting, sorting and tab changes split it into lines, work on those and join
 * them again.
 */
#include "app/PasteTransforms.h"

#include <vector>

#include "app/EditTexts.h"
#include "app/WidthAndKana.h"
#include "framework/core/StringList.h"

namespace {

// The last line gets a CR LF too, even when the source text had none.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string result;
    for (const std::string& line : lines) result.append(line).append("\r\n");
    return result;
}

template <typename Each>
std::string EachLine(std::string_view text, Each each) {
    std::vector<std::string> lines = TextLines(text);
    for (std::string& line : lines) line = each(line);
    return JoinLines(lines);
}

std::vector<std::string> SortedLines(std::string_view text) {
    TStringList list;
    for (const std::string& line : TextLines(text)) list.Add(line);
    list.Sort();
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Strings(i));
    return lines;
}

// Holds spaces back until a stop or another character decides their fate. At width 4, "abc" and
// five spaces become "abc", one space and a tab: the first space alone reaches column 4 and stays,
// the next four fill a whole stop.
std::string SpacesToTabs(std::string_view line, int tabWidth) {
    std::string result;
    int column = 0;
    std::size_t runStart = 0, runLength = 0;  // spaces held back, not yet written
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ') {
            if (runLength == 0) runStart = i;
            ++runLength;
            ++column;
            // The run is settled at each stop, so one tab never stands for more than one stop's
            // width.
            if (column % tabWidth == 0) {
                result += runLength >= 2 ? std::string("\t") : std::string(runLength, ' ');
                runLength = 0;
            }
            continue;
        }
        // Spaces that ended short of a stop go out unchanged. With none held this appends nothing.
        result.append(line.substr(runStart, runLength));
        runLength = 0;
        result += c;
        // Columns count bytes, so a double-byte character takes two. A tab already in the line
        // moves to the next stop: from column 5 to 8 at width 4.
        column = c == '\t' ? (column / tabWidth + 1) * tabWidth : column + 1;
    }
    result.append(line.substr(runStart, runLength));
    return result;
}

}  // namespace

std::string PasteHalfWidth(std::string_view text) { return ToHalfWidth(text); }
std::string PasteFullWidth(std::string_view text) { return ToFullWidth(text); }
std::string PasteUpperCase(std::string_view text) { return ToUpperCase(text); }
std::string PasteLowerCase(std::string_view text) { return ToLowerCase(text); }
std::string PasteHiragana(std::string_view text) { return ToHiragana(text); }
std::string PasteKatakana(std::string_view text) { return ToKatakana(text); }

std::string PasteQuoted(std::string_view text, std::string_view prefix) {
    return EachLine(text, [prefix](const std::string& line) { return std::string(prefix) + line; });
}

std::string PasteSortedAscending(std::string_view text) { return JoinLines(SortedLines(text)); }

// Reverses the finished ascending order, so lines that compare equal are turned round as well.
std::string PasteSortedDescending(std::string_view text) {
    std::vector<std::string> lines = SortedLines(text);
    return JoinLines({lines.rbegin(), lines.rend()});
}

std::string PasteTabsToSpaces(std::string_view text, const std::function<std::string(std::string_view)>& expandTab) {
    return EachLine(text, [&expandTab](const std::string& line) { return expandTab(line); });
}

std::string PasteSpacesToTabs(std::string_view text, int tabWidth) {
    // Keeps the column arithmetic from dividing by zero. At width 1 each space ends on a stop as a
    // run of one, so no tabs are made.
    if (tabWidth < 1) tabWidth = 1;
    return EachLine(text, [tabWidth](const std::string& line) { return SpacesToTabs(line, tabWidth); });
}
