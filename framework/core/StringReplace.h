#pragma once
#include <string>
#include <string_view>

#include "framework/core/Set.h"
#include "framework/core/TextRoutines.h"

// Rewriting texts: replacing a pattern and breaking long lines.
enum class TReplaceFlag { rfReplaceAll, rfIgnoreCase };
using TReplaceFlags = TSet<TReplaceFlag>;

// The first occurrence of `oldPattern` (every one with rfReplaceAll) replaced by `newPattern`;
// rfIgnoreCase compares ASCII letters without regard to case. Occurrences start on character
// boundaries and do not overlap; an empty pattern replaces nothing.
std::string StringReplace(std::string_view text, std::string_view oldPattern, std::string_view newPattern,
                          TReplaceFlags flags);

// Breaks `line` with `breakStr` so that no line is longer than `maxCol` where it can be helped:
// after the last break character that fits, never inside quotes or a double-byte character. A
// break already in the text starts a new line.
std::string WrapText(std::string_view line, std::string_view breakStr, const TSysCharSet& breakChars, int maxCol);
// Breaks after spaces, tabs and hyphens with CR LF.
std::string WrapText(std::string_view line, int maxCol = 45);
