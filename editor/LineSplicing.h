#pragma once
#include <string_view>

class TStrings;

// Splicing of string lists that only puts, adds and deletes at the end, never inserts in the
// middle, so a list whose inserts are dear (or that keeps per-line data) is spliced by moving
// lines; each line's object travels with it. Each works within one update of the list changed.

// Replaces the lines by those of the text (line ends CR LF, CR or LF); an empty text gives one
// empty line.
void StrToStrings(std::string_view text, TStrings& strings);
// Inserts every line of source before line `index` (0 … Count) of dest.
void InsertStrings(const TStrings& source, TStrings& dest, int index);
// Deletes `count` lines from `index`; nothing when index is past the last line, and never more
// than the lines from index to the end.
void DeleteStrings(TStrings& strings, int index, int count);
// Replaces `count` lines of dest from `index` by the lines of source.
void ChangeStrings(const TStrings& source, TStrings& dest, int index, int count);
