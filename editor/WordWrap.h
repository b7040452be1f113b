#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "editor/ColumnAttributes.h"
#include "editor/RowAttributeStringList.h"

class TEditorWrapOption;

// One display row cut from a logical line: a byte range of the line and how the row ends.
struct TWrapRow {
    std::size_t Start;
    std::size_t Length;
    TRowAttribute Attribute;
};

// Cuts one logical line (no line break in it) into display rows of at most WrapByte columns,
// never between the bytes of a double-byte character, by the options' rules for word breaks,
// hanging punctuation and the characters that may not begin or end a row. The rows are
// appended to `rows`; the last one is raCrlf. `rules` gives the tab width and the delimiters;
// word wrap is taken as on.
void WrapLine(std::string_view line, const TEditorWrapOption& options, TColumnRules rules,
              std::vector<TWrapRow>& rows);

// The number of rows WrapLine makes of the line.
int WrapLineCount(std::string_view line, const TEditorWrapOption& options, TColumnRules rules);

// The line's width in columns, tabs expanded to their tab stops.
int ExpandTabLength(std::string_view line, int tabSpaceCount);

// Whether the line may be as wide as the wrap width: a line of fewer bytes can only reach it
// through its tabs, since every byte takes at least one column.
bool ReachesWrapWidth(std::string_view line, int wrapByte, int tabSpaceCount);
