#pragma once
#include <string>

// The arithmetic correspondence between a JIS X 0208 pair and its Shift-JIS pair.
namespace codes {

struct BytePair {
    unsigned char First;
    unsigned char Second;
};

// c1, c2 in 0x21-0x7E; other bytes give what the same 8-bit arithmetic gives.
constexpr BytePair JisToSjisPair(unsigned char c1, unsigned char c2) {
    const unsigned char o1 = c1 < 0x5F ? 0x70 : 0xB0;
    const unsigned char o2 = (c1 & 1) ? (c2 <= 0x5F ? 0x1F : 0x20) : 0x7E;
    return {static_cast<unsigned char>(((c1 + 1) >> 1) + o1), static_cast<unsigned char>(c2 + o2)};
}

// Written without branches on the trail byte: a text mixes trail bytes of both halves
// unpredictably.
inline BytePair SjisToJisPair(unsigned char c1, unsigned char c2) {
    const unsigned char o1 = c1 < 0xA0 ? 0x70 : 0xB0;
    const bool lowTrail = c2 < 0x9F;
    const unsigned char lowOffset = c2 <= 0x7F ? 0x1F : 0x20;
    const unsigned char j1 = static_cast<unsigned char>(((c1 - o1) << 1) - lowTrail);
    const unsigned char j2 = static_cast<unsigned char>(c2 - (lowTrail ? lowOffset : 0x7E));
    return {j1, j2};
}

// The two Shift-JIS bytes of a JIS X 0208 character.
std::string ToSjis(unsigned char c1, unsigned char c2);

// The two JIS bytes of a Shift-JIS double-byte character.
std::string ToJis(unsigned char c1, unsigned char c2);

}  // namespace codes
