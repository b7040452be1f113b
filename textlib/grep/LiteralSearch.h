#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Finds the first occurrence of any of a few byte strings. A single string is looked for by its
// least common byte. Several are looked for by the first and last bytes of a window as long as
// the shortest: when those pairs are few, sixteen window positions are tested at once; otherwise
// by the window's last byte, found with memchr when those bytes are few (the positions kept
// between calls), else sliding the window by what its last two bytes allow (or, one byte long,
// testing byte by byte). Mostly, bytes are never compared.
class LiteralSearch {
public:
    static constexpr std::size_t npos = std::string::npos;

    explicit LiteralSearch(std::vector<std::string> literals);

    // The earliest start >= from of a whole occurrence in `text`, or npos. Unless the text is
    // complete, `unsure` then receives the first start from which an occurrence might run past
    // its end, so the caller knows where to search again once more text has come.
    std::size_t Find(std::string_view text, bool complete, std::size_t from, std::size_t& unsure);

private:
    std::size_t MatchAt(std::string_view text, std::size_t start, std::size_t& unsure) const;
    bool FComplete = false;
    std::size_t FindByWindowEnds(std::string_view text, std::size_t from, std::size_t& unsure);
    std::size_t FindByPairs(std::string_view text, std::size_t from, std::size_t& unsure) const;
    std::size_t FindByFirstBytes(std::string_view text, std::size_t from, std::size_t& unsure) const;
    std::size_t FindByEndPairs(std::string_view text, std::size_t from, std::size_t& unsure) const;

    std::vector<std::string> FLiterals;
    std::size_t FWindow = 0;

    // The distinct bytes that end the windows (for a single string, its least common byte), each
    // with its offset in the string, its next position in the text and the position that search
    // began at; valid while the text keeps its place and size.
    struct WindowEnd {
        char Byte;
        std::size_t Offset;
        std::size_t Next = npos;
        std::size_t SearchedFrom = npos;
    };
    std::vector<WindowEnd> FWindowEnds;
    const char* FCachedData = nullptr;
    std::size_t FCachedSize = 0;

    // The distinct (first, last) byte pairs of the strings' windows, when few enough.
    static constexpr std::size_t kMaxEndPairs = 8;
    std::vector<std::pair<char, char>> FEndPairs;

    std::vector<std::uint8_t> FShift;      // by the window's last two bytes; 0 means compare
    std::array<bool, 256> FFirstBytes{};  // many strings whose shortest is one byte long
};
