#pragma once
#include <cstdint>

class TStream;

// A theme stream is a 4-byte little-endian size S followed by the coded bytes (TLZH). The same
// form holds theme files, stored themes and compressed INI texts.

// The largest S a theme stream may declare: one coded byte never stands for more than 48 bytes
// (a match of at most 60 bytes costs at least 10 bits), so anything above 64 times the coded
// length plus 64, or above 64 MiB, is damage, and decoding it would only fill memory.
constexpr std::int64_t MaxThemeStreamSize = 64 * 1024 * 1024;
bool DeclaredSizeIsPossible(std::int64_t declared, std::int64_t codedLength);

// Writes the size of Source and its bytes, coded, into Dest; both are read and written from 0.
void Compress(TStream& Source, TStream& Dest);
// Decodes Source into Dest from position 0 of both. A stream shorter than 4 bytes, a size of 0
// or below, or a size no coded stream of this length can hold decodes to nothing.
void Decompress(TStream& Source, TStream& Dest);
