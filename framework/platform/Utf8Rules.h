#pragma once
#include <cstddef>

// One UTF-8 character at a time, shared by the UTF-8 conversions so that every one of them splits
// malformed text at the same places.
namespace platform::detail {

// The allowed range of the second byte after a given lead byte; the later continuation bytes are
// always 80..BF.
inline bool SecondByteFits(unsigned char lead, unsigned char second) {
    switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return second >= 0x80 && second <= 0xBF;
    }
}

inline int SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Reads the character that starts with the non-ASCII byte at `text[i]` (of `n` bytes) and returns
// how many bytes it takes. A maximal ill-formed subsequence gives false and is skipped as one.
inline bool ReadUtf8(const unsigned char* text, size_t n, size_t i, char32_t& cp, size_t& used) {
    const unsigned char lead = text[i];
    const int length = SequenceLength(lead);
    cp = lead & (0x7F >> length);
    used = 1;
    if (length == 0) return false;
    for (int k = 1; k < length; ++k) {
        if (i + k >= n) return false;
        const unsigned char next = text[i + k];
        const bool fits = k == 1 ? SecondByteFits(lead, next) : (next >= 0x80 && next <= 0xBF);
        if (!fits) return false;
        cp = (cp << 6) | (next & 0x3F);
        ++used;
    }
    return true;
}

// Writes the UTF-8 form of a code point at `out` and returns the position after it; the caller
// has room for four bytes.
inline char* PutUtf8(char* out, char32_t cp) {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace platform::detail
