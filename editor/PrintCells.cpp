/*
 * Turns a source line into the printer's cells, in two parallel forms: a string of attribute codes
 * and the text with its tabs expanded. Both come from the same walk, which takes a double-byte
 * character as two cells, so for the same text and tab width they have equal length and a cell
 * index found in one is valid in the other. The tab width must be at least 1.
 */
#include "editor/PrintCells.h"

#include "editor/ColumnAttributes.h"
#include "framework/platform/CodePage.h"

namespace PrintCells {

bool StartsPair(std::string_view text, std::size_t index) {
    // Reads the byte at `index` before any length check, so callers must pass an index inside the
    // text.
    if (!platform::IsLeadByte(static_cast<unsigned char>(text[index])) || index + 1 >= text.size()) return false;
    const char next = text[index + 1];
    return next != '\0' && next != '\r' && next != '\n';
}

namespace {

// Walks the cells of `text`: `pair` for a double-byte character, `tab` with the padding cells
// after a tab's own cell, `single` for any other byte.
template <class Pair, class Tab, class Single>
void ForEachChar(std::string_view text, int tabSpaceCount, Pair pair, Tab tab, Single single) {
    int cells = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsPair(text, i)) {
            pair(text.substr(i, 2));
            ++i;
            cells += 2;
        } else if (text[i] == '\t') {
            // With tabs of 8 and 3 cells already filled, padding is 8 - 1 - 3 = 4; the tab's own
            // cell makes 5, which brings the count to 8.
            const int padding = tabSpaceCount - 1 - cells % tabSpaceCount;
            tab(padding);
            cells += padding + 1;
        } else {
            single(text[i]);
            ++cells;
        }
    }
}

}  // namespace

std::string StrToAttributes(std::string_view text, int tabSpaceCount) {
    using namespace ColumnAttribute;
    std::string attributes;
    attributes.reserve(text.size());
    ForEachChar(
        text, tabSpaceCount, [&](std::string_view) { attributes += {caLead, caTrail}; },
        [&](int padding) {
            attributes += caDelimiter;
            attributes.append(static_cast<std::size_t>(padding), caTabFill);
        },
        [&](char c) { attributes += static_cast<unsigned char>(c) >= 0x21 ? caSingle : caDelimiter; });
    return attributes;
}

std::string ExpandTab(std::string_view text, int tabSpaceCount) {
    if (text.find('\t') == std::string_view::npos) return std::string(text);
    std::string expanded;
    expanded.reserve(text.size() + 16);
    ForEachChar(
        text, tabSpaceCount, [&](std::string_view pair) { expanded += pair; },
        [&](int padding) { expanded.append(static_cast<std::size_t>(padding) + 1, ' '); },
        [&](char c) { expanded += c; });
    return expanded;
}

}  // namespace PrintCells
