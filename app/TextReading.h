#pragma once
#include <string>
#include <string_view>

// Text read "as lines": a line ends at CR, LF or CR+LF, a NUL byte ends the whole text, and the
// lines come back joined with CR+LF after each one, so a non-empty text always ends with CR+LF.
// When a NUL cut the text short, `*cut` is set (and otherwise left as it was).
std::string ReadAsLines(std::string_view bytes, bool* cut = nullptr);

// The line end of a file: the kind of its first line end (1 CR+LF, 2 CR, 3 LF, 0 none). A UTF-16
// file (code 7 little, 8 big endian) is looked at unit by unit, as its bytes 0D 00 0A 00 never
// show CR LF side by side.
int DetectLineCode(std::string_view fileBytes, int charCode);
