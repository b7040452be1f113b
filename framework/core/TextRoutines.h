#pragma once
#include <bitset>
#include <cstdint>
#include <initializer_list>

class TStrings;

// A set of byte values.
struct TSysCharSet {
    TSysCharSet() = default;
    TSysCharSet(std::initializer_list<char> chars) {
        for (char c : chars) Bits.set(static_cast<unsigned char>(c));
    }
    bool Contains(char c) const { return Bits.test(static_cast<unsigned char>(c)); }
    std::bitset<256> Bits;
};

// The start of the line (just after the previous line feed, or the buffer's start) that holds
// `position`, which points into the buffer.
const char* LineStart(const char* buffer, const char* position);

// Cuts a NUL-ended text into items at the separators and at line ends, skipping white space
// before each item; text in single or double quotes keeps its separators (the quotes stay in the
// item). Empty items are left out; double-byte characters are taken whole. Adds the items to
// `strings` (when given) and answers how many there were.
int ExtractStrings(const TSysCharSet& separators, const TSysCharSet& whiteSpace, const char* content,
                   TStrings* strings);

// Each byte as two hexadecimal digits (upper case); `text` takes 2 * count characters, no NUL.
void BinToHex(const void* buffer, char* text, int count);
// Up to `count` bytes from pairs of hexadecimal digits (either case), stopping at the first
// character that is not one; answers how many bytes were made.
int HexToBin(const char* text, void* buffer, int count);
