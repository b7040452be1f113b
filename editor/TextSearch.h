#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Set.h"

class TStrings;

// Plain-text search in Shift-JIS text, forward or backward, with case folding, whole words,
// full-width/half-width equivalence (half-width katakana with sound marks included) and matches
// that run over line ends and blanks.
enum TSearchOption : std::uint8_t {
    sfrDown,            // forward; clear: backward
    sfrMatchCase,       // compare case exactly; clear: fold case
    sfrWholeWord,       // the match must be a whole word
    sfrNoMatchZenkaku,  // half-width and full-width forms are equal
    sfrReplace,         // read by the find and replace dialogs only
    sfrReplaceAll,
    sfrReplaceConfirm,
    sfrIncludeCRLF,     // CR and LF in the text may stand between matched characters
    sfrIncludeSpace,    // spaces, tabs and full-width spaces may stand between them
    sfrWholeFile,       // read by the dialogs only
};
// Stored and passed as a 16-bit set: bit n for value n.
using TSearchOptions = TSet<TSearchOption>;

// A match in a buffer: byte offset and length. In a search it is the current match: a forward
// search begins at Start + Length, a backward one ends before Start.
struct TSearchInfo {
    std::int32_t Start = 0;
    std::int32_t Length = 0;
};

// A match in a list of lines: line index, byte offset in the line, length.
struct TStringsSearchInfo {
    std::int32_t Line = 0;
    std::int32_t Start = 0;
    std::int32_t Length = 0;
};

// Searches the text (up to its first zero byte, if any) from the match in `info`. False for an
// empty pattern or text, a start outside the text, a negative length, or no match; `info` is
// written only on success, with the match's offset and its length in the text (bytes skipped
// under sfrIncludeCRLF / sfrIncludeSpace included).
bool SearchText(std::string_view text, TSearchInfo& info, std::string_view pattern, TSearchOptions options);
inline bool SearchText(const char* buffer, TSearchInfo& info, std::string_view pattern, TSearchOptions options) {
    return buffer && SearchText(std::string_view(buffer), info, pattern, options);
}

// The first match forward from the info's line and offset, in any one line: a match never spans
// two lines. Backward and sfrIncludeCRLF are ignored.
bool SearchStrings(const TStrings& strings, TStringsSearchInfo& info, std::string_view pattern,
                   TSearchOptions options);
