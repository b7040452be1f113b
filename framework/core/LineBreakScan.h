#pragma once
#include <cstddef>
#include <cstring>
#include <string_view>

// Scans of whole texts for bytes and line breaks, sixteen bytes a step where the processor allows;
// the grep's buffer scans build on them.
// A file being opened is scanned like this several times before its first page shows, and the
// C library's search goes a byte at a time on some systems the program runs on.
namespace textscan {

// The first byte of [from, end) equal to `byte`, or `end`.
#if defined(__GLIBC__)
// This C library's search takes wider steps than ours; others (the one the Windows program runs
// on among them) go a byte at a time.
inline const char* FindByte(const char* from, const char* end, char byte) {
    const void* found = from < end ? std::memchr(from, byte, static_cast<std::size_t>(end - from)) : nullptr;
    return found ? static_cast<const char*>(found) : end;
}
#else
const char* FindByte(const char* from, const char* end, char byte);
#endif

// The first byte of [from, end) equal to `a` or `b`, or `end`.
const char* FindEitherByte(const char* from, const char* end, char a, char b);

// The first CR or LF of [from, end), or `end`.
inline const char* FindLineBreak(const char* from, const char* end) {
    return FindEitherByte(from, end, '\r', '\n');
}

// How many bytes of [begin, end) equal `byte`.
std::size_t CountByte(const char* begin, const char* end, char byte);

struct TLineBreakCounts {
    std::size_t CR = 0;
    std::size_t LF = 0;
    std::size_t CRLF = 0;  // CRs followed by an LF (each also counted in CR and LF)

    // Breaks as lines are split: CR LF, CR alone or LF alone.
    std::size_t Breaks() const { return CR + LF - CRLF; }
};

TLineBreakCounts CountLineBreaks(std::string_view text);

}  // namespace textscan
