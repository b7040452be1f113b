#pragma once
#include <string>
#include <string_view>

// Text read "as lines": a line ends at CR, LF or CR+LF, a NUL byte ends the whole text, and the
// lines come back joined with CR+LF after each one, so a non-empty text always ends with CR+LF.
// When a NUL cut the text short, `*cut` is set (and otherwise left as it was).
std::string ReadAsLines(std::string_view bytes, bool* cut = nullptr);

// The line ends of a text read as lines within its own buffer: enough to give it its own back.
struct TLineEnds {
    char Kind = 0;  // the one kind of line end it had: '\r', '\n', 'B' for CR+LF, 0 for none
    bool EndedWithBreak = false;
};

// Reads a text as lines (as ReadAsLines does) within its own buffer, when it holds no NUL, has
// one kind of line end and its capacity has room for the bytes this adds. Answers whether it did
// so, and then how to undo it. A large file read this way costs no second buffer.
bool ReadAsLinesInPlace(std::string& text, TLineEnds& ends);
// Gives a text read as lines in place its own line ends back.
void RestoreLineEnds(std::string& text, const TLineEnds& ends);

// The line end of a file: the kind of its first line end (1 CR+LF, 2 CR, 3 LF, 0 none). A UTF-16
// file (code 7 little, 8 big endian) is looked at unit by unit, as its bytes 0D 00 0A 00 never
// show CR LF side by side.
int DetectLineCode(std::string_view fileBytes, int charCode);
