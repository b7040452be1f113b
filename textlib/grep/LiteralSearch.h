#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "textlib/grep/ByteScan.h"

// Finds the first occurrence of any of a few byte strings. A single string is looked for by its
// two rarest bytes at their distance, 64 positions a step on processors with the wider registers;
// elsewhere one with a rare byte by that byte, found by a byte scan (the position kept between calls),
// and one whose bytes are all common by the pair, sixteen positions at a time. Several
// strings are looked for by the first and last bytes of a window as long as the shortest, the same
// way; with too many distinct pairs, by the window's last byte, found by a byte scan when those bytes
// are few, else sliding the window by what its last two bytes allow (or, one byte long, by a few
// ranges of first bytes or byte by byte). Mostly, bytes are never compared.
class LiteralSearch {
public:
    static constexpr std::size_t npos = std::string::npos;

    explicit LiteralSearch(std::vector<std::string> literals);

    // The earliest start >= from of a whole occurrence in `text`, or npos. Unless the text is
    // complete, `unsure` then receives the first start from which an occurrence might run past
    // its end, so the caller knows where to search again once more text has come.
    std::size_t Find(std::string_view text, bool complete, std::size_t from, std::size_t& unsure);
    // Positions found are kept for the next search while the text keeps its place and size; a
    // caller whose text can change without either tells so here.
    void Forget() { FCachedData = nullptr; }
    // A bound on where occurrences begin in [from, end): none begins after it; npos when none
    // can begin there.
    std::size_t LastStartBound(std::string_view text, std::size_t from, std::size_t end) const;

private:
    std::size_t MatchAt(std::string_view text, std::size_t start, std::size_t& unsure) const;
    bool FComplete = false;
    std::size_t FindByWindowEnds(std::string_view text, std::size_t from, std::size_t& unsure);
    std::size_t FindByPairs(std::string_view text, std::size_t from, std::size_t& unsure) const;
    std::size_t FindByFirstBytes(std::string_view text, std::size_t from, std::size_t& unsure) const;
    std::size_t FindByBytePairs(std::string_view text, std::size_t from, std::size_t& unsure);
    std::size_t ScanBytePairs(std::string_view text, std::size_t from, std::size_t& unsure) const;

    std::vector<std::string> FLiterals;
    std::vector<std::size_t> FRarest;  // by string, the offset of its rarest byte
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

    // The distinct pairs of first and last bytes of the strings' windows, when few enough; for a
    // single string, its two rarest bytes. Their offsets in the strings:
    static constexpr std::size_t kMaxBytePairs = 8;
    std::vector<std::pair<char, char>> FBytePairs;
    std::size_t FPairFirst = 0;
    std::size_t FPairLast = 0;
    // The last occurrence found and where that search began: a search from between the two finds
    // it again (the grep asks again after each false start before it). Valid for FCachedData.
    std::size_t FPairSearchedFrom = npos;
    std::size_t FPairHit = npos;

    std::vector<std::uint8_t> FShift;      // by the window's last two bytes; 0 means compare
    std::array<bool, 256> FFirstBytes{};  // many strings whose shortest is one byte long
    ByteRanges FFirstByteRanges;          // ... when their first bytes form a few ranges
    bool FUseFirstByteRanges = false;
    bool FOneByteEach = false;            // every string is one byte long: a byte found is a hit
};
