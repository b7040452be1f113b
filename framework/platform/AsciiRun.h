#pragma once
#include <cstdint>
#include <cstring>

namespace platform {

// Copies the run of ASCII bytes at `from`, up to the first other byte or `end`, to `to` and moves
// both past it. Text in every code the program reads is mostly ASCII runs between its other
// characters, so the run is taken eight bytes at a time. `to` may lie at or before `from` in the
// same buffer (a conversion within a text): each word is read before it is written.
inline void CopyAsciiRun(const unsigned char*& from, const unsigned char* end, char*& to) {
    while (end - from >= 8) {
        std::uint64_t word;
        std::memcpy(&word, from, 8);
        if (word & 0x8080808080808080u) break;
        std::memcpy(to, &word, 8);
        from += 8;
        to += 8;
    }
    while (from < end && *from < 0x80) *to++ = static_cast<char>(*from++);
}

}  // namespace platform
