#pragma once
// Pieces shared by the files of the display-row model.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "editor/RowAttributeStringList.h"
#include "framework/core/LineBreakScan.h"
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
    return from < end ? textscan::FindByte(from, end, byte) : end;
}

// Calls `line` with each line of the text (breaks CR LF, CR or LF); a final break adds no line.
template <class Line>
void ForEachLine(std::string_view text, Line line) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        const char* const stop = textscan::FindLineBreak(at, end);
        line(std::string_view(at, static_cast<std::size_t>(stop - at)));
        if (stop == end) return;
        at = stop + (*stop == '\r' && stop + 1 < end && stop[1] == '\n' ? 2 : 1);
    }
}

inline bool EndsWithBreak(std::string_view text) { return !text.empty() && (text.back() == '\n' || text.back() == '\r'); }


}  // namespace RowModel
