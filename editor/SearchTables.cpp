/*
 * Answers the plain-text search's questions about single bytes, katakana pairs and double-byte
 * letters. Half-width katakana go through one table of JIS low bytes, which serves the full-width
 * map, the voicing answer and the joining of a letter with its sound mark. The full-width map is
 * built at compile time, while the upper-case map holds zeros until InitSearchTables has run, so
 * that call must come before the first lookup in it.
 */
#include "editor/SearchTables.h"

#include "framework/core/StringRoutines.h"
#include "textlib/codes/JisPairs.h"

namespace search {

namespace {

// Left clear, and so part of a word, are the digits, the ASCII letters, 0x81-0x9F and 0xA6-0xFC;
// the last two ranges take in the half-width katakana and the Shift-JIS lead bytes.
constexpr std::bitset<256> MakeWordDelimiters() {
    std::bitset<256> set;
    auto range = [&set](unsigned first, unsigned last) {
        for (unsigned c = first; c <= last; ++c) set.set(c);
    };
    range(0x00, 0x2F);
    range(0x3A, 0x40);
    range(0x5B, 0x60);
    range(0x7B, 0x80);
    range(0xA0, 0xA5);
    range(0xFD, 0xFF);
    return set;
}

// JIS X 0208 row 0x25 low bytes of the half-width katakana 0xA6-0xAF (ｦｧｨｩｪｫｬｭｮｯ) and
// 0xB1-0xDD (ｱ … ﾝ); 0xB0 (ｰ) is a sign, not a letter of the row.
constexpr std::uint8_t KanaJisLow[] = {
    0x72, 0x21, 0x23, 0x25, 0x27, 0x29, 0x63, 0x65, 0x67, 0x43,              // A6-AF
    0x22, 0x24, 0x26, 0x28, 0x2A,                                            // B1-B5 ｱｲｳｴｵ
    0x2B, 0x2D, 0x2F, 0x31, 0x33, 0x35, 0x37, 0x39, 0x3B, 0x3D,              // B6-BF ｶ … ｿ
    0x3F, 0x41, 0x44, 0x46, 0x48,                                            // C0-C4 ﾀﾁﾂﾃﾄ
    0x4A, 0x4B, 0x4C, 0x4D, 0x4E,                                            // C5-C9 ﾅﾆﾇﾈﾉ
    0x4F, 0x52, 0x55, 0x58, 0x5B,                                            // CA-CE ﾊﾋﾌﾍﾎ
    0x5E, 0x5F, 0x60, 0x61, 0x62, 0x64, 0x66, 0x68,                          // CF-D6 ﾏﾐﾑﾒﾓﾔﾕﾖ
    0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6F, 0x73,                                // D7-DD ﾗﾘﾙﾚﾛﾜﾝ
};

constexpr bool IsKanaLetter(unsigned c) { return (c >= 0xA6 && c <= 0xAF) || (c >= 0xB1 && c <= 0xDD); }
// Holds for kana letters alone: 0xB1 gives 10, just after the ten entries of 0xA6-0xAF, and 0xDD
// gives 54, the last entry. 0xB0 would give 9, the entry of 0xAF, so it has to be ruled out
// beforehand.
constexpr unsigned KanaIndex(unsigned c) { return c <= 0xAF ? c - 0xA6 : c - 0xB1 + 10; }
// 0xB3 is left out because its voiced form is not the next JIS code, which is the rule
// VoicedPairFullWidth applies to these letters.
constexpr bool TakesVoicedMark(unsigned c) { return (c >= 0xB6 && c <= 0xC4) || (c >= 0xCA && c <= 0xCE); }
constexpr bool TakesSemiVoicedMark(unsigned c) { return c >= 0xCA && c <= 0xCE; }

constexpr std::uint16_t JisToSjis(unsigned hi, unsigned lo) {
    const codes::BytePair pair = codes::JisToSjisPair(static_cast<unsigned char>(hi), static_cast<unsigned char>(lo));
    return static_cast<std::uint16_t>(pair.First << 8 | pair.Second);
}

struct TWideForm {
    std::uint8_t Length = 1;
    char Bytes[2] = {};
};

constexpr TWideForm Wide(std::uint16_t code) {
    TWideForm form;
    form.Length = 2;
    form.Bytes[0] = static_cast<char>(code >> 8);
    form.Bytes[1] = static_cast<char>(code & 0xFF);
    return form;
}

constexpr std::array<TWideForm, 256> MakeFullWidthMap() {
    std::array<TWideForm, 256> map{};
    // Each byte starts as its own one-byte form, which stays where no step below replaces it, as
    // with control characters.
    for (unsigned c = 0; c < 256; ++c) map[c].Bytes[0] = static_cast<char>(c);
    map[0x20] = Wide(0x8140);
    for (unsigned c = '0'; c <= '9'; ++c) map[c] = Wide(static_cast<std::uint16_t>(0x824F + c - '0'));
    for (unsigned c = 'A'; c <= 'Z'; ++c) map[c] = Wide(static_cast<std::uint16_t>(0x8260 + c - 'A'));
    for (unsigned c = 'a'; c <= 'z'; ++c) map[c] = Wide(static_cast<std::uint16_t>(0x8281 + c - 'a'));
    constexpr std::uint16_t signs[][2] = {
        {0x21, 0x8149}, {0x22, 0x8168}, {0x23, 0x8194}, {0x24, 0x8190}, {0x25, 0x8193}, {0x26, 0x8195},
        {0x27, 0x8166}, {0x28, 0x8169}, {0x29, 0x816A}, {0x2A, 0x8196}, {0x2B, 0x817B}, {0x2C, 0x8143},
        {0x2D, 0x817C}, {0x2E, 0x8144}, {0x2F, 0x815E}, {0x3A, 0x8146}, {0x3B, 0x8147}, {0x3C, 0x8183},
        {0x3D, 0x8181}, {0x3E, 0x8184}, {0x3F, 0x8148}, {0x40, 0x8197}, {0x5B, 0x816D}, {0x5C, 0x818F},
        {0x5D, 0x816E}, {0x5E, 0x814F}, {0x5F, 0x8151}, {0x60, 0x814D}, {0x7B, 0x816F}, {0x7C, 0x8162},
        {0x7D, 0x8170}, {0x7E, 0x8150},
        // half-width signs: ｡ ｢ ｣ ､ ･ ｰ ﾞ ﾟ (the middle dot is the full-width middle dot)
        {0xA1, 0x8142}, {0xA2, 0x8175}, {0xA3, 0x8176}, {0xA4, 0x8141}, {0xA5, 0x8145}, {0xB0, 0x815B},
        {0xDE, 0x814A}, {0xDF, 0x814B},
    };
    for (const auto& sign : signs) map[sign[0]] = Wide(sign[1]);
    // The range takes in 0xB0, whose sign form is already set and must stay. 0xB1 has the JIS low
    // byte 0x22 and becomes 0x8341.
    for (unsigned c = 0xA6; c <= 0xDD; ++c)
        if (IsKanaLetter(c)) map[c] = Wide(JisToSjis(0x25, KanaJisLow[KanaIndex(c)]));
    return map;
}

constexpr std::array<TWideForm, 256> FullWidthMap = MakeFullWidthMap();

// UpperLead is kept apart because the small roman numerals change their lead byte too, from 0xEE
// to 0x87.
struct TCasePairRange {
    unsigned char Lead, LowerFirst, LowerLast, UpperLead, UpperFirst;
};

// Lower-case letters (lead, trail range) and the code of their first upper-case partner. The
// Cyrillic small letters run over 0x7F, which is no trail byte and no letter.
constexpr TCasePairRange CasePairs[] = {
    {0x82, 0x81, 0x9A, 0x82, 0x60},  // ａ-ｚ → Ａ-Ｚ
    {0x83, 0xBF, 0xD6, 0x83, 0x9F},  // α-ω → Α-Ω
    {0x84, 0x70, 0x7E, 0x84, 0x40},  // а-н → А-Н
    {0x84, 0x80, 0x91, 0x84, 0x4F},  // о-я → О-Я
    {0xEE, 0xEF, 0xF8, 0x87, 0x54},  // ⅰ-ⅹ → Ⅰ-Ⅹ
};

}  // namespace

const std::bitset<256> WordDelimiters = MakeWordDelimiters();
std::array<unsigned char, 256> UpperCaseMap{};

// The view points into the static map and so stays valid; go by its length, as no NUL ends it.
std::string_view FullWidthOf(unsigned char c) {
    const TWideForm& form = FullWidthMap[c];
    return {form.Bytes, form.Length};
}

// 0xB3 answers Voiced false, although VoicedPairLength accepts it with the voiced mark.
TVoicing VoicingOf(unsigned char c) {
    if (!IsKanaLetter(c)) return {};
    return {KanaJisLow[KanaIndex(c)], TakesVoicedMark(c)};
}

int VoicedPairLength(unsigned char letter, unsigned char mark) {
    if (mark == VoicedMark) return letter == HalfWidthU || TakesVoicedMark(letter) ? 2 : 0;
    if (mark == SemiVoicedMark) return TakesSemiVoicedMark(letter) ? 2 : 0;
    return 0;
}

void VoicedPairFullWidth(unsigned char letter, unsigned char mark, unsigned char out[2]) {
    if (letter == HalfWidthU) {  // ヴ
        out[0] = 0x83;
        out[1] = 0x94;
        return;
    }
    // A voiced letter lies one JIS code after the plain one, a semi-voiced letter two: 0xCA is
    // 0x4F, so the mark 0xDE gives 0x50 and 0xDF gives 0x51.
    const unsigned jis = KanaJisLow[KanaIndex(letter)] + (mark == VoicedMark ? 1u : 2u);
    const std::uint16_t code = JisToSjis(0x25, jis);
    out[0] = static_cast<unsigned char>(code >> 8);
    out[1] = static_cast<unsigned char>(code & 0xFF);
}

// When the answer is false, upperLead and upperTrail are left untouched.
bool UpperPartner(unsigned char lead, unsigned char trail, unsigned char& upperLead, unsigned char& upperTrail) {
    for (const TCasePairRange& range : CasePairs) {
        if (lead == range.Lead && trail >= range.LowerFirst && trail <= range.LowerLast) {
            upperLead = range.UpperLead;
            // The offset in the range carries over: 84 91 lies 0x11 past 84 80 and becomes 84 60.
            upperTrail = static_cast<unsigned char>(range.UpperFirst + (trail - range.LowerFirst));
            return true;
        }
    }
    return false;
}

void InitSearchTables() {
    std::string bytes(256, '\0');
    for (int c = 0; c < 256; ++c) bytes[c] = static_cast<char>(c);
    bytes = UpperCase(bytes);
    for (int c = 0; c < 256; ++c) UpperCaseMap[c] = static_cast<unsigned char>(bytes[c]);
}

}  // namespace search
