#pragma once
#include <string>
#include <string_view>

// Routines on the program's text (code page 932 bytes). The Ansi* routines step over double-byte
// characters whole, so a trail byte is never mistaken for an ASCII letter, a quote or a backslash.

// The length in bytes of the character starting at `pos`: 2 for a lead byte followed by a byte
// of the trail range (0x40-0x7E, 0x80-0xFC), otherwise 1; so a lead byte before the end, NUL,
// CR, LF, a quote or a comma stands alone.
size_t AnsiCharLength(std::string_view text, size_t pos);

// Trimming removes control characters and spaces (every byte up to " ").
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// ASCII letters only, byte by byte.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

// ASCII letters only, never touching the trail byte of a double-byte character.
std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);

// Negative, zero or positive. AnsiCompareText ignores the case of ASCII letters (outside trail
// bytes); both order by byte value after folding, so double-byte characters sort after ASCII.
int AnsiCompareText(std::string_view a, std::string_view b);
int AnsiCompareStr(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

// The 1-based position of `sub` in `text` starting on a character boundary, or 0.
int AnsiPos(std::string_view sub, std::string_view text);

// Encloses the text in quotes, doubling every quote inside it.
std::string QuotedStr(std::string_view text);
std::string AnsiQuotedStr(std::string_view text, char quote);

// Reads a quoted text from the start of `text`, undoubling quotes, and moves `text` past the
// closing quote (or to the end when there is none). A text that does not start with the quote
// gives "" and stays as it is.
std::string AnsiExtractQuotedStr(std::string_view& text, char quote);
