#pragma once
#include <bitset>
#include <string>
#include <string_view>

// Byte-string routines of the editor that never cut a double-byte character in half. Positions
// are 1-based, as the editor counts columns. A lead byte takes the byte after it as its second
// byte, except that a lead byte before the end of the text, NUL, CR or LF stands alone.

// A set of byte values.
using TCharSet = std::bitset<256>;

// The byte at the position begins a double-byte character (a lone lead byte included).
bool IsDBCS1(std::string_view s, int index);
// The byte at the position is the second byte of a double-byte character; also true just past
// the end when the text ends with a lead byte.
bool IsDBCS2(std::string_view s, int index);
// The byte at the position, or 0 outside the text.
char IndexChar(std::string_view s, int index);
// How many of the first n bytes equal c.
int IncludeCharCount(std::string_view s, char c, int n);
// Whether sub occurs in s starting on a character boundary; false for an empty sub.
bool IsInclude(std::string_view sub, std::string_view s);

// Copies of `count` bytes from `index`, the range first limited to the text and then adjusted
// to whole characters: AnsiCopy narrows both ends, AnsiCopyE narrows the start and extends the
// end, AnsiCopyW widens both. `index` and `count` become the range copied. Nothing is copied
// and both stay as they are when the range lies wholly before or wholly after the text.
std::string AnsiCopy(std::string_view s, int& index, int& count);
std::string AnsiCopyE(std::string_view s, int& index, int& count);
std::string AnsiCopyW(std::string_view s, int& index, int& count);
// Deletions by the same three rules; each answers the number of bytes deleted.
int AnsiDelete(std::string& s, int index, int count);
int AnsiDeleteE(std::string& s, int index, int count);
int AnsiDeleteW(std::string& s, int index, int count);

// The width of the leading blanks: 1 a space, 2 a full-width space; -1 for an empty text.
int TopSpace(std::string_view s);
// Without the leading bytes up to " " and full-width spaces.
std::string TrimLeftDBCS(std::string_view s);
// Without the trailing bytes up to " ", stopping at a tab, which stays.
std::string TabbedTrimRight(std::string_view s);

// The bytes of the set in ascending order.
std::string CharSetToStr(const TCharSet& set);
// The single-byte characters of the text; double-byte characters are passed over whole.
TCharSet StrToCharSet(std::string_view s);
