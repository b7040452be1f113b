#include "app/WidthAndKana.h"

#include <cstdint>
#include <unordered_map>

#include "editor/SearchTables.h"
#include "framework/core/StringRoutines.h"

namespace {

using TCode = std::uint16_t;
using TCodeMap = std::unordered_map<TCode, std::string>;

TCode CodeOf(std::string_view pair) {
    return static_cast<TCode>(static_cast<unsigned char>(pair[0]) << 8 | static_cast<unsigned char>(pair[1]));
}

std::string PairOf(TCode code) {
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// The search's width table names the yen sign and the overline for the backslash and the tilde;
// the system's mapping gives the full-width backslash and wave dash.
constexpr TCode FullBackslash = 0x815F;
constexpr TCode FullTilde = 0x8160;

std::string FullWidthOfByte(unsigned char c) {
    if (c == '\\') return PairOf(FullBackslash);
    if (c == '~') return PairOf(FullTilde);
    return std::string(search::FullWidthOf(c));
}

std::string VoicedPair(unsigned char letter, unsigned char mark) {
    unsigned char out[2];
    search::VoicedPairFullWidth(letter, mark, out);
    return {static_cast<char>(out[0]), static_cast<char>(out[1])};
}

// Every double-byte character with a half-width form, and that form.
TCodeMap MakeHalfWidthMap() {
    TCodeMap map;
    for (unsigned c = 0x20; c <= 0xDF; ++c) {
        if (c > 0x7E && c < 0xA1) continue;
        const std::string full = FullWidthOfByte(static_cast<unsigned char>(c));
        if (full.size() == 2) map.emplace(CodeOf(full), std::string(1, static_cast<char>(c)));
        for (unsigned char mark : {search::VoicedMark, search::SemiVoicedMark})
            if (search::VoicedPairLength(static_cast<unsigned char>(c), mark) == 2)
                map.emplace(CodeOf(VoicedPair(static_cast<unsigned char>(c), mark)),
                            std::string{static_cast<char>(c), static_cast<char>(mark)});
    }
    // The other full-width forms that fold to ASCII: the full-width quotes of the IBM extension,
    // the yen sign and the overline.
    map.emplace(0xFA56, "'");
    map.emplace(0xFA57, "\"");
    map.emplace(0x818F, "\\");
    map.emplace(0x8150, "~");
    return map;
}

// Hiragana ぁ … ん and katakana ァ … ン run in the same order; the katakana skip 0x7F.
constexpr TCode HiraganaFirst = 0x829F;
constexpr int KanaLetters = 83;
constexpr TCode KatakanaOf(int index) { return static_cast<TCode>(index < 63 ? 0x8340 + index : 0x8380 + index - 63); }

TCodeMap MakeKanaMap(bool toHiragana) {
    TCodeMap map;
    auto pair = [&map, toHiragana](TCode hiragana, TCode katakana) {
        if (toHiragana) map.emplace(katakana, PairOf(hiragana));
        else map.emplace(hiragana, PairOf(katakana));
    };
    for (int i = 0; i < KanaLetters; ++i) pair(static_cast<TCode>(HiraganaFirst + i), KatakanaOf(i));
    pair(0x8154, 0x8152);  // ゝ ヽ
    pair(0x8155, 0x8153);  // ゞ ヾ
    return map;
}

// Small roman numerals of the IBM extension; the search's case pairs hold the NEC-selected ones.
constexpr TCode IbmSmallRomanFirst = 0xFA40;
constexpr TCode RomanFirst = 0x8754;
constexpr int RomanNumerals = 10;

TCodeMap MakeCaseMap(bool toUpper) {
    TCodeMap map;
    for (unsigned lead : {0x82u, 0x83u, 0x84u, 0xEEu})
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            unsigned char upperLead = 0, upperTrail = 0;
            if (!search::UpperPartner(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail), upperLead, upperTrail))
                continue;
            const TCode lower = static_cast<TCode>(lead << 8 | trail);
            const TCode upper = static_cast<TCode>(upperLead << 8 | upperTrail);
            if (toUpper) map.emplace(lower, PairOf(upper));
            else if (lead != 0xEE) map.emplace(upper, PairOf(lower));
        }
    for (int i = 0; i < RomanNumerals; ++i) {
        const TCode lower = static_cast<TCode>(IbmSmallRomanFirst + i), upper = static_cast<TCode>(RomanFirst + i);
        if (toUpper) map.emplace(lower, PairOf(upper));
        else map.emplace(upper, PairOf(lower));
    }
    return map;
}

// Rewrites each character: double-byte ones through the map, single bytes through `single`,
// which may take a second byte and says how many bytes it used.
template <typename Single>
std::string Convert(std::string_view text, const TCodeMap& map, Single single) {
    std::string result;
    result.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        if (AnsiCharLength(text, i) == 2) {
            const auto found = map.find(CodeOf(text.substr(i, 2)));
            if (found != map.end()) result += found->second;
            else result.append(text.substr(i, 2));
            i += 2;
        } else {
            i += single(text, i, result);
        }
    }
    return result;
}

std::size_t KeepByte(std::string_view text, std::size_t i, std::string& result) {
    result += text[i];
    return 1;
}

std::size_t FoldAsciiCase(std::string_view text, std::size_t i, std::string& result, bool toUpper) {
    const char c = text[i];
    if (toUpper && c >= 'a' && c <= 'z') result += static_cast<char>(c - 32);
    else if (!toUpper && c >= 'A' && c <= 'Z') result += static_cast<char>(c + 32);
    else result += c;
    return 1;
}

}  // namespace

std::string ToFullWidth(std::string_view text) {
    static const TCodeMap none;
    return Convert(text, none, [](std::string_view t, std::size_t i, std::string& result) -> std::size_t {
        const auto c = static_cast<unsigned char>(t[i]);
        if (i + 1 < t.size() && search::VoicedPairLength(c, static_cast<unsigned char>(t[i + 1])) == 2) {
            result += VoicedPair(c, static_cast<unsigned char>(t[i + 1]));
            return 2;
        }
        result += FullWidthOfByte(c);
        return 1;
    });
}

std::string ToHalfWidth(std::string_view text) {
    static const TCodeMap map = MakeHalfWidthMap();
    return Convert(text, map, KeepByte);
}

std::string ToHiragana(std::string_view text) {
    static const TCodeMap map = MakeKanaMap(true);
    return Convert(text, map, KeepByte);
}

std::string ToKatakana(std::string_view text) {
    static const TCodeMap map = MakeKanaMap(false);
    return Convert(text, map, KeepByte);
}

std::string ToUpperCase(std::string_view text) {
    static const TCodeMap map = MakeCaseMap(true);
    return Convert(text, map, [](std::string_view t, std::size_t i, std::string& r) { return FoldAsciiCase(t, i, r, true); });
}

std::string ToLowerCase(std::string_view text) {
    static const TCodeMap map = MakeCaseMap(false);
    return Convert(text, map, [](std::string_view t, std::size_t i, std::string& r) { return FoldAsciiCase(t, i, r, false); });
}
