// Searches of real Japanese text against a reference that works on the decoded characters: every
// match of a pattern found forward and backward, exactly and with case folded, is where a plain
// character-by-character comparison of the decoded text puts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/SearchTables.h"
#include "editor/TextSearch.h"
#include "framework/platform/CodePage.h"

namespace {

// Written for this test: prose with kanji, kana, half-width katakana, full-width and ASCII Latin,
// Greek and Cyrillic letters, numbers and signs.
const char* const Fixture =
    "今日は東京駅でＪＲの切符を買いました。ｊｒ線は混んでいます。\r\n"
    "αβγの計算はΑΒΓとは別です。Ωの値を求めよ。\r\n"
    "モスクワ（Москва）への旅は冬がよい。москва と書く人もいる。\r\n"
    "ﾃｽﾄ用のデータ：abc ABC Abc ａｂｃ ＡＢＣ、合計１２３円。\r\n"
    "東京都の東京タワー、東京湾。表示の表、ソフトのソ。\\ と ＼。\r\n";

std::string Ansi(const std::string& utf8) { return platform::Utf8ToAnsi(utf8); }

// Case folding of the reference: ASCII, full-width Latin, Greek and Cyrillic letters.
char16_t Fold(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= u'ａ' && c <= u'ｚ') || (c >= u'α' && c <= u'ω' && c != u'ς') ||
        (c >= u'а' && c <= u'я'))
        return static_cast<char16_t>(c - 0x20);
    if (c == u'ё') return u'Ё';
    return c;
}

// The byte offsets of the matches of `pattern` in `text`, compared character by character,
// taken one after another from the start (forward) or from the end (backward).
std::vector<int> ReferenceMatches(const std::string& text, const std::string& pattern, bool foldCase, bool forward) {
    std::vector<std::u16string> chars;
    std::vector<int> offsets;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = platform::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
        offsets.push_back(static_cast<int>(i));
        chars.push_back(platform::AnsiToWide(text.substr(i, length)));
        i += length;
    }
    const std::u16string wide = platform::AnsiToWide(pattern);
    auto at = [&](std::size_t from) {
        std::u16string run;
        for (std::size_t k = from; k < chars.size() && run.size() < wide.size(); ++k) run += chars[k];
        if (run.size() != wide.size()) return false;
        for (std::size_t k = 0; k < run.size(); ++k)
            if (foldCase ? Fold(run[k]) != Fold(wide[k]) : run[k] != wide[k]) return false;
        return true;
    };
    std::vector<int> all;
    for (std::size_t k = 0; k < chars.size(); ++k)
        if (at(k)) all.push_back(offsets[k]);
    std::vector<int> taken;
    const int length = static_cast<int>(pattern.size());
    if (forward) {
        for (int offset : all)
            if (taken.empty() || offset >= taken.back() + length) taken.push_back(offset);
    } else {
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (taken.empty() || *it <= taken.back() - length) taken.push_back(*it);
    }
    return taken;
}

std::vector<int> SearchMatches(const std::string& text, const std::string& pattern, TSearchOptions options, bool forward) {
    std::vector<int> found;
    TSearchInfo info{forward ? 0 : static_cast<int>(text.size()), 0};
    if (forward) options.Include(sfrDown);
    while (SearchText(text, info, pattern, options)) found.push_back(info.Start);
    return found;
}

TEST(SearchReference, RealJapaneseTextAgreesWithACharacterByCharacterSearch) {
    search::InitSearchTables();
    const std::string text = Ansi(Fixture);
    std::size_t matches = 0;
    const char* const patterns[] = {"東京", "京", "ＪＲ", "ｊｒ", "αβγ", "ΑΒΓ", "Ω", "москва", "МОСКВА", "abc", "ＡＢＣ",
                                    "ｂｃ", "表", "ソ", "\\", "ﾃｽﾄ", "ｽﾄ用", "。", "１２３", "円。\r\n東"};
    for (const char* utf8 : patterns) {
        const std::string pattern = Ansi(utf8);
        for (bool foldCase : {false, true}) {
            for (bool forward : {true, false}) {
                SCOPED_TRACE(std::string(utf8) + (foldCase ? " folding case" : " exact") + (forward ? " forward" : " backward"));
                const TSearchOptions options = foldCase ? TSearchOptions{} : TSearchOptions{sfrMatchCase};
                const std::vector<int> expected = ReferenceMatches(text, pattern, foldCase, forward);
                EXPECT_EQ(SearchMatches(text, pattern, options, forward), expected);
                matches += expected.size();
            }
        }
    }
    EXPECT_GT(matches, 100u);  // the patterns do occur
}

}  // namespace
