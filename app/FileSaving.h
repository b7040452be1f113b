#pragma once
#include <string>
#include <string_view>

// The bytes a page's Shift-JIS text is saved as, in character code `code` (the program's code
// numbers; any code but JIS, EUC, UTF-16 and UTF-8 writes Shift-JIS) with line end `lineCode`
// (2 CR, 3 LF, any other CR+LF). UTF-16 gets its mark and the units of the text with its line
// ends converted and nothing added; every other code is read as lines again, and its last line
// ends with a line end when the text's last line does. `replaced` is set when JIS or EUC had no form for a character.
std::string SavedBytes(std::string_view text, int code, int lineCode, bool* replaced = nullptr);

// The text with its CR+LF line ends made `lineCode` (2 CR, 3 LF, any other CR+LF).
std::string WithLineEnds(std::string text, int lineCode);
