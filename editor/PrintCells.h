#pragma once
#include <string>
#include <string_view>

// The printer's own cell model, simpler than the editor's: every byte is one cell and a tab
// reaches the next multiple of the tab width. A lead byte takes the next byte as its trail
// unless the text ends there or a NUL, CR or LF follows; then it stands alone.
namespace PrintCells {

// One character per cell: "45" for a double-byte character, '1' for a byte of 0x21 or more,
// '2' for a blank or control byte, and after a tab's '2' a '3' for each cell of its padding.
std::string StrToAttributes(std::string_view text, int tabSpaceCount);
// Tabs become blanks up to the next tab stop; a text without a tab comes back unchanged.
std::string ExpandTab(std::string_view text, int tabSpaceCount);
// Whether the byte at `index` starts a double-byte character in `text`.
bool StartsPair(std::string_view text, std::size_t index);

}  // namespace PrintCells
