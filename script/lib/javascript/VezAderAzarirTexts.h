#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Byte-string helpers of the String methods; positions count from 1.

// The run-time library's Copy: up to `count` bytes from 1-based position `start` (a start below 1
// counts as 1; nothing past the end; a count of 0 or less gives the empty text).
std::string Copy(std::string_view s, std::int32_t start, std::int32_t count);

// The first (or, with `last`, the last) 1-based position p >= from where t stands in s; -1 when
// none. A `from` below 1 counts as 1; an empty t is found at from, or (last) after the end.
std::int32_t PositionOf(std::string_view s, std::string_view t, std::int32_t from, bool last);

// ASCII letters folded, never the trail byte of a double-byte character.
std::string FoldAscii(std::string_view s, bool upper);
