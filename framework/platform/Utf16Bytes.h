#pragma once
#include <cstdint>
#include <cstring>

// UTF-16 units held as bytes in either order, as a file holds them. Text in every code the program
// reads is mostly ASCII runs between its other characters, so runs are taken four or eight units
// at a time.
namespace platform::detail {

inline char16_t ReadUnit(const unsigned char* at, bool bigEndian) {
    return static_cast<char16_t>(bigEndian ? at[0] << 8 | at[1] : at[1] << 8 | at[0]);
}

inline char* PutUnit(char* out, char16_t unit, bool bigEndian) {
    out[bigEndian ? 0 : 1] = static_cast<char>(unit >> 8);
    out[bigEndian ? 1 : 0] = static_cast<char>(unit & 0xFF);
    return out + 2;
}

// Four bytes as the low bytes of four 16-bit lanes.
inline std::uint64_t SpreadBytes(std::uint32_t bytes) {
    std::uint64_t v = bytes;
    v = (v | v << 16) & 0x0000FFFF0000FFFFu;
    return (v | v << 8) & 0x00FF00FF00FF00FFu;
}

// Writes the run of ASCII bytes at `from`, up to the first other byte or `end`, as units at `to`
// and moves both past it.
inline void WidenAsciiRun(const unsigned char*& from, const unsigned char* end, char*& to, bool bigEndian) {
    const unsigned shift = bigEndian ? 8 : 0;
    while (end - from >= 8) {
        std::uint64_t word;
        std::memcpy(&word, from, 8);
        if (word & 0x8080808080808080u) break;
        const std::uint64_t low = SpreadBytes(static_cast<std::uint32_t>(word)) << shift;
        const std::uint64_t high = SpreadBytes(static_cast<std::uint32_t>(word >> 32)) << shift;
        std::memcpy(to, &low, 8);
        std::memcpy(to + 8, &high, 8);
        from += 8;
        to += 16;
    }
    while (from < end && *from < 0x80) to = PutUnit(to, *from++, bigEndian);
}

// Writes the four units at `from` as four bytes at `to` when all four are ASCII and none is zero;
// false otherwise, writing nothing.
inline bool NarrowFourAsciiUnits(const unsigned char* from, char* to, bool bigEndian) {
    std::uint64_t word;
    std::memcpy(&word, from, 8);
    if (bigEndian) word = (word >> 8 & 0x00FF00FF00FF00FFu) | (word & 0x00FF00FF00FF00FFu) << 8;
    if (word & 0xFF80FF80FF80FF80u) return false;
    // A unit below 0x80 plus 0x7F reaches 0x80 unless it is zero.
    constexpr std::uint64_t kHigh = 0x0080008000800080u;
    if (((word + 0x007F007F007F007Fu) & kHigh) != kHigh) return false;
    const auto bytes = static_cast<std::uint32_t>((word & 0xFF) | (word >> 8 & 0xFF00) | (word >> 16 & 0xFF0000) | (word >> 24 & 0xFF000000));
    std::memcpy(to, &bytes, 4);
    return true;
}

}  // namespace platform::detail
