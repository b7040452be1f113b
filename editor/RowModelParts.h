#pragma once
// Pieces shared by the files of the display-row model.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "editor/RowAttributeStringList.h"
#include "framework/core/Strings.h"

namespace RowModel {

inline constexpr std::uint32_t RowsBits = 0x3;        // Rows in the first word; the rest is start state
inline constexpr std::uint32_t RowMarksBits = 0xFFFF0000;  // RowMarks in the second word
inline constexpr int RowMarksShift = 16;

inline std::uint32_t MarksBits(TRowMarks marks) { return static_cast<std::uint32_t>(marks.Mask()) << RowMarksShift; }

// An update of the list that ends on every path.
class TUpdateScope {
public:
    explicit TUpdateScope(TStrings& list) : FList(list) { FList.BeginUpdate(); }
    ~TUpdateScope() { FList.EndUpdate(); }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
    TStrings& FList;
};

// The first `byte` in [from, end), or end.
inline const char* FindByte(const char* from, const char* end, char byte) {
    const void* found = from < end ? std::memchr(from, byte, static_cast<std::size_t>(end - from)) : nullptr;
    return found ? static_cast<const char*>(found) : end;
}

// Calls `line` with each line of the text (breaks CR LF, CR or LF); a final break adds no line.
// The next CR and the next LF are each looked for only once they have been passed, so a text
// with only one kind of break is searched once for the other.
template <class Line>
void ForEachLine(std::string_view text, Line line) {
    const char* at = text.data();
    const char* const end = at + text.size();
    const char* cr = FindByte(at, end, '\r');
    const char* lf = FindByte(at, end, '\n');
    while (at < end) {
        if (cr < at) cr = FindByte(at, end, '\r');
        if (lf < at) lf = FindByte(at, end, '\n');
        const char* const stop = cr < lf ? cr : lf;
        line(std::string_view(at, static_cast<std::size_t>(stop - at)));
        if (stop == end) return;
        at = stop + (stop == cr && stop + 1 == lf ? 2 : 1);
    }
}

inline bool EndsWithBreak(std::string_view text) { return !text.empty() && (text.back() == '\n' || text.back() == '\r'); }


}  // namespace RowModel
