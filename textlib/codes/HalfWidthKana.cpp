#include "textlib/codes/HalfWidthKana.h"

#include <cstdint>

namespace codes {
namespace {

// The JIS code of each half-width katakana 0xA1-0xDF, in byte order.
constexpr std::uint16_t kFullWidth[0xDF - 0xA1 + 1] = {
    0x2123, 0x2156, 0x2157, 0x2122, 0x2126, 0x2572, 0x2521, 0x2523,  // A1-A8
    0x2525, 0x2527, 0x2529, 0x2563, 0x2565, 0x2567, 0x2543, 0x213C,  // A9-B0
    0x2522, 0x2524, 0x2526, 0x2528, 0x252A, 0x252B, 0x252D, 0x252F,  // B1-B8
    0x2531, 0x2533, 0x2535, 0x2537, 0x2539, 0x253B, 0x253D, 0x253F,  // B9-C0
    0x2541, 0x2544, 0x2546, 0x2548, 0x254A, 0x254B, 0x254C, 0x254D,  // C1-C8
    0x254E, 0x254F, 0x2552, 0x2555, 0x2558, 0x255B, 0x255E, 0x255F,  // C9-D0
    0x2560, 0x2561, 0x2562, 0x2564, 0x2566, 0x2568, 0x2569, 0x256A,  // D1-D8
    0x256B, 0x256C, 0x256D, 0x256F, 0x2573, 0x212B, 0x212C,          // D9-DF
};

constexpr unsigned char kVoicedMark = 0xDE;      // ﾞ
constexpr unsigned char kSemiVoicedMark = 0xDF;  // ﾟ
constexpr unsigned char kKanaU = 0xB3;           // ｳ
constexpr std::uint16_t kFullWidthVu = 0x2574;   // ヴ

// How far the code of `kana` moves when the sound mark `mark` is merged into it; 0 when the
// full-width set has no such letter.
int MergedOffset(unsigned char kana, unsigned char mark) {
    if (mark == kVoicedMark) {
        if ((kana >= 0xB6 && kana <= 0xC4) || (kana >= 0xCA && kana <= 0xCE)) return 1;
    } else if (mark == kSemiVoicedMark) {
        if (kana >= 0xCA && kana <= 0xCE) return 2;
    }
    return 0;
}

BytePair Split(std::uint16_t code) {
    return {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code & 0xFF)};
}

// `markPos` is where a sound mark would stand; `markWidth` how many bytes it takes there.
BytePair KanaToJis(std::string_view text, unsigned char kana, size_t& pos, size_t markWidth) {
    const std::uint16_t code = kFullWidth[kana - 0xA1];
    if (pos + markWidth > text.size() || (markWidth == 2 && static_cast<unsigned char>(text[pos]) != 0x8E))
        return Split(code);
    const unsigned char mark = static_cast<unsigned char>(text[pos + markWidth - 1]);
    if (kana == kKanaU && mark == kVoicedMark) {
        pos += markWidth;
        return Split(kFullWidthVu);
    }
    if (const int offset = MergedOffset(kana, mark)) {
        pos += markWidth;
        return Split(static_cast<std::uint16_t>(code + offset));
    }
    return Split(code);
}

}  // namespace

BytePair SjisKanaToJis(std::string_view text, size_t& pos) {
    const unsigned char kana = static_cast<unsigned char>(text[pos++]);
    return KanaToJis(text, kana, pos, 1);
}

BytePair EucKanaToJis(std::string_view text, size_t& pos) {
    const unsigned char kana = static_cast<unsigned char>(text[pos + 1]);
    pos += 2;
    return KanaToJis(text, kana, pos, 2);
}

}  // namespace codes
