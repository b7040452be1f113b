/*
 * Cuts, searches and case-folds byte strings; Copy and PositionOf raise low positions to 1, then
 * subtract 1 for string_view's 0-based offsets.
 */
#include "script/lib/javascript/VezAderAzarirTexts.h"

#include <algorithm>

#include "framework/core/StringRoutines.h"

std::string Copy(std::string_view s, std::int32_t start, std::int32_t count) {
    const auto size = static_cast<std::int64_t>(s.size());
    const std::int64_t first = std::max<std::int64_t>(start, 1) - 1;
    // Returning here keeps substr from throwing on an offset past the end.
    if (count <= 0 || first >= size) return {};
    // Copy("abcdef", 2, 3) has first 1, and min(3, 5) bytes give "bcd".
    return std::string(s.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(std::min<std::int64_t>(count, size - first))));
}

std::int32_t PositionOf(std::string_view s, std::string_view t, std::int32_t from, bool last) {
    from = std::max(from, 1);
    const auto size = static_cast<std::int32_t>(s.size());
    const auto length = static_cast<std::int32_t>(t.size());
    if (length == 0) return last ? size + 1 : from;
    // Below 1 when t is longer than s, so neither loop runs and -1 results.
    const std::int32_t highest = size - length + 1;
    const auto at = [&](std::int32_t p) { return s.substr(static_cast<std::size_t>(p - 1), t.size()) == t; };
    if (last) {
        for (std::int32_t p = highest; p >= from; --p)
            if (at(p)) return p;
    } else {
        for (std::int32_t p = from; p <= highest; ++p)
            if (at(p)) return p;
    }
    return -1;
}

std::string FoldAscii(std::string_view s, bool upper) { return upper ? AnsiUpperCase(s) : AnsiLowerCase(s); }
