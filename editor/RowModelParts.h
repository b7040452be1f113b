#pragma once
// Pieces shared by the files of the display-row model.
#include <cstdint>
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

// Calls `line` with each line of the text (breaks CR LF, CR or LF); a final break adds no line.
template <class Line>
void ForEachLine(std::string_view text, Line line) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            line(text.substr(start));
            return;
        }
        line(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
}

inline bool EndsWithBreak(std::string_view text) { return !text.empty() && (text.back() == '\n' || text.back() == '\r'); }


}  // namespace RowModel
