#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

// The constant tables of the plain-text search: which bytes end a word, the full-width form of
// every byte, the JIS codes of the half-width katakana, the double-byte case pairs, and the
// upper-case map of single bytes.
namespace search {

// Bytes that end a word. Unlike the wrap's word characters, the underscore is a delimiter here.
extern const std::bitset<256> WordDelimiters;

// The full-width Shift-JIS form of a byte: one or two bytes (a byte without a full-width form is
// itself).
std::string_view FullWidthOf(unsigned char c);

// The low byte of a half-width katakana's JIS X 0208 code in row 0x25, and whether the letter
// takes a voiced mark; Jis is 0 for bytes that are no such katakana (0xA6-0xAF, 0xB1-0xDD are).
struct TVoicing {
    std::uint8_t Jis = 0;
    bool Voiced = false;
};
TVoicing VoicingOf(unsigned char c);

constexpr unsigned char VoicedMark = 0xDE;      // ﾞ
constexpr unsigned char SemiVoicedMark = 0xDF;  // ﾟ
constexpr unsigned char HalfWidthU = 0xB3;      // ｳ

// The length of a half-width katakana followed by a sound mark that combines with it: 2 for
// ｳﾞ, ｶ-ﾄ or ﾊ-ﾎ with ﾞ, and ﾊ-ﾎ with ﾟ; otherwise 0. Only the ha row has semi-voiced letters:
// ｶﾟ stays カ and ゜ rather than turning into the unrelated letter two codes on.
int VoicedPairLength(unsigned char letter, unsigned char mark);

// The full-width double-byte form of a voiced pair (VoicedPairLength > 0), written to out[0..1].
void VoicedPairFullWidth(unsigned char letter, unsigned char mark, unsigned char out[2]);

// The upper-case partner of a double-byte lower-case letter of the case pairs (full-width Latin,
// Greek, Cyrillic, small roman numerals); false when the character is no such letter.
bool UpperPartner(unsigned char lead, unsigned char trail, unsigned char& upperLead, unsigned char& upperTrail);

// The upper-case map of single bytes: identity except a-z to A-Z; made by InitSearchTables.
extern std::array<unsigned char, 256> UpperCaseMap;

// Builds the upper-case map: the values 0..255 upper-cased in place, byte by byte. The system's
// own call under code page 932 would also fold the second bytes of double-byte letters it meets
// in that buffer; only single-byte entries are ever looked up, so the byte-wise rule is taken
// and the map is the same natively and under Windows.
void InitSearchTables();

}  // namespace search
