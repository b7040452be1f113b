// The plain-text search over one buffer and over a list of lines: every option alone and in
// combination, in both directions, with the edges of start offsets, empty inputs and the
// Shift-JIS rules (trail bytes, lone lead bytes, voiced half-width katakana).
#include <gtest/gtest.h>

#include <string>

#include "editor/SearchTables.h"
#include "editor/TextSearch.h"
#include "framework/core/StringList.h"
#include "framework/platform/CodePage.h"

namespace {

// Japanese text is written here in UTF-8 and searched as Shift-JIS.
std::string J(const char8_t* utf8) {
    return platform::Utf8ToAnsi(std::string(reinterpret_cast<const char*>(utf8)));
}

class TextSearch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { search::InitSearchTables(); }
};

constexpr TSearchOptions Down{sfrDown};
constexpr TSearchOptions Up{};
TSearchOptions operator|(TSearchOptions a, TSearchOption b) { return a + TSearchOptions{b}; }

struct TCase {
    const char8_t* Text;
    const char8_t* Pattern;
    TSearchOptions Options;
    TSearchInfo From;
    bool Found;
    TSearchInfo Match;  // when found
};

void Check(const TCase& c) {
    const std::string text = J(c.Text), pattern = J(c.Pattern);
    SCOPED_TRACE(reinterpret_cast<const char*>(c.Text) + std::string(" / ") + reinterpret_cast<const char*>(c.Pattern) +
                 " options " + std::to_string(c.Options.Mask()) + " from " + std::to_string(c.From.Start) + "," +
                 std::to_string(c.From.Length));
    TSearchInfo info = c.From;
    ASSERT_EQ(SearchText(text.c_str(), info, pattern, c.Options), c.Found);
    const TSearchInfo expected = c.Found ? c.Match : c.From;  // a failure leaves the info as it was
    EXPECT_EQ(info.Start, expected.Start);
    EXPECT_EQ(info.Length, expected.Length);
}

TEST_F(TextSearch, ExactAndCaseFolding) {
    const TCase cases[] = {
        {u8"abab", u8"ab", Down, {0, 2}, true, {2, 2}},
        {u8"abab", u8"ab", Up, {2, 2}, true, {0, 2}},
        {u8"abab", u8"ab", Up, {0, 2}, false, {}},
        {u8"abab", u8"ab", Down, {2, 2}, false, {}},
        {u8"xABC", u8"abc", Down, {0, 0}, true, {1, 3}},
        {u8"xABC", u8"abc", Down | sfrMatchCase, {0, 0}, false, {}},
        {u8"xabc", u8"ABC", Down | sfrMatchCase, {0, 0}, false, {}},
        {u8"xabc", u8"ABC", Down, {0, 0}, true, {1, 3}},
        {u8"ABC abc", u8"abc", Up, {7, 0}, true, {4, 3}},
        {u8"ABC abc", u8"abc", Up | sfrMatchCase, {4, 3}, false, {}},
        // full-width letters are other characters unless widths are folded
        {u8"ＡＢＣ", u8"abc", Down, {0, 0}, false, {}},
        {u8"ａｂｃ", u8"abc", Down, {0, 0}, false, {}},
        // double-byte case pairs: Greek, Cyrillic, roman numerals, full-width Latin
        {u8"αβγ", u8"ΑΒΓ", Down, {0, 0}, true, {0, 6}},
        {u8"ΑΒΓ", u8"αβγ", Down, {0, 0}, true, {0, 6}},
        {u8"αβγ", u8"ΑΒΓ", Down | sfrMatchCase, {0, 0}, false, {}},
        {u8"ёж", u8"ЁЖ", Up, {4, 0}, true, {0, 4}},
        {u8"ｘｙ", u8"ＸＹ", Down, {0, 0}, true, {0, 4}},
        {u8"ＸＹ", u8"ｘｙ", Down | sfrMatchCase, {0, 0}, false, {}},
    };
    for (const TCase& c : cases) Check(c);
}

TEST_F(TextSearch, SmallRomanNumeralsFoldToTheirCapitals) {
    const std::string small = "\xEE\xEF\xEE\xF8";  // ⅰⅹ
    const std::string capital = "\x87\x54\x87\x5D";  // ⅠⅩ
    TSearchInfo info{0, 0};
    ASSERT_TRUE(SearchText(small, info, capital, Down));
    EXPECT_EQ(info.Length, 4);
    info = {0, 0};
    ASSERT_TRUE(SearchText(small, info, small, Down));
    info = {0, 0};
    EXPECT_FALSE(SearchText(small, info, capital, Down + TSearchOptions{sfrMatchCase}));
}

TEST_F(TextSearch, WidthFolding) {
    const TSearchOptions wide = Down | sfrNoMatchZenkaku;
    const TCase cases[] = {
        {u8"ＡＢＣ", u8"abc", wide, {0, 0}, true, {0, 6}},
        {u8"ａｂｃ", u8"abc", wide, {0, 0}, true, {0, 6}},
        {u8"ａｂｃ", u8"abc", wide | sfrMatchCase, {0, 0}, true, {0, 6}},
        {u8"ＡＢＣ", u8"abc", wide | sfrMatchCase, {0, 0}, false, {}},
        {u8"ａｂｃ", u8"ABC", wide | sfrMatchCase, {0, 0}, false, {}},
        {u8"xAbC", u8"ａｂｃ", wide, {0, 0}, true, {1, 3}},
        {u8"x１２ 3", u8"12 ３", wide, {0, 0}, true, {1, 6}},
        // voiced and semi-voiced half-width katakana are one letter of two bytes
        {u8"xｶﾞy", u8"ガ", wide, {0, 0}, true, {1, 2}},
        {u8"xｶﾞy", u8"ガ", Down, {0, 0}, false, {}},
        {u8"ﾊﾟﾊﾞ", u8"パバ", wide, {0, 0}, true, {0, 4}},
        {u8"ｳﾞｧ", u8"ヴァ", wide, {0, 0}, true, {0, 3}},
        {u8"ガ", u8"ｶﾞ", wide, {0, 0}, true, {0, 2}},
        {u8"ｶﾞｶﾞ", u8"ガ", Up | sfrNoMatchZenkaku, {4, 0}, true, {2, 2}},
        {u8"ｶﾞｶﾞ", u8"ガ", Up | sfrNoMatchZenkaku, {2, 2}, true, {0, 2}},
        {u8"ｶﾞｶﾞ", u8"ガ", Up | sfrNoMatchZenkaku, {0, 2}, false, {}},
        // only the ha row takes the semi-voiced mark: ｶﾟ is カ and ゜, not キ
        {u8"ｶﾟ", u8"キ", wide, {0, 0}, false, {}},
        {u8"ｶﾟ", u8"カ゜", wide, {0, 0}, true, {0, 2}},
        {u8"ｶﾞ", u8"カ", wide, {0, 0}, false, {}},
        // the half-width middle dot is the full-width middle dot, not the full stop
        {u8"a･b", u8"a・b", wide, {0, 0}, true, {0, 3}},
        {u8"a･b", u8"a．b", wide, {0, 0}, false, {}},
        {u8"ｱｲ｡", u8"アイ。", wide, {0, 0}, true, {0, 3}},
    };
    for (const TCase& c : cases) Check(c);
}

TEST_F(TextSearch, WholeWords) {
    const TSearchOptions word = Down | sfrWholeWord;
    const TCase cases[] = {
        {u8"abc", u8"bc", word, {0, 0}, false, {}},
        {u8"abc", u8"bc", Up | sfrWholeWord, {3, 0}, false, {}},
        {u8"ab cd", u8"ab", word, {0, 0}, true, {0, 2}},
        {u8"ab cd", u8"cd", Up | sfrWholeWord, {5, 0}, true, {3, 2}},
        {u8"a_b", u8"a", word, {0, 0}, true, {0, 1}},
        {u8"a_b", u8"b", word, {0, 0}, true, {2, 1}},
        {u8"xab ab", u8"ab", word, {0, 0}, true, {4, 2}},
        {u8"xab ab", u8"ab", Up | sfrWholeWord, {4, 2}, false, {}},
        {u8"ab,abc,ab", u8"ab", Up | sfrWholeWord, {9, 0}, true, {7, 2}},
        {u8"ab,abc,ab", u8"ab", word, {0, 2}, true, {7, 2}},
        // a trail byte that looks like a delimiter belongs to its word: ソ ends in "\"
        {u8"ソa a", u8"a", word, {0, 0}, true, {4, 1}},
        {u8"日本 本", u8"本", word, {0, 0}, true, {5, 2}},
    };
    for (const TCase& c : cases) Check(c);
}

TEST_F(TextSearch, LineEndsAndBlanksInsideAMatch) {
    const TCase cases[] = {
        {u8"ab\r\ncd", u8"abcd", Down | sfrIncludeCRLF, {0, 0}, true, {0, 6}},
        {u8"ab\r\ncd", u8"abcd", Down, {0, 0}, false, {}},
        {u8"ab\r\ncd", u8"abcd", Up | sfrIncludeCRLF, {6, 0}, true, {0, 6}},
        {u8"xab\r\ncd", u8"bcd", Down | sfrIncludeCRLF, {0, 0}, true, {2, 5}},
        {u8"ab\r\ncd", u8"abcd", Down | sfrIncludeSpace, {0, 0}, false, {}},
        {u8"ab　cd", u8"abcd", Down | sfrIncludeSpace, {0, 0}, true, {0, 6}},
        {u8"ab \tcd", u8"abcd", Down | sfrIncludeSpace, {0, 0}, true, {0, 6}},
        {u8"ab \tcd", u8"abcd", Down | sfrIncludeCRLF, {0, 0}, false, {}},
        // never at the start: the match begins on the first matched character
        {u8"\r\nab", u8"ab", Down | sfrIncludeCRLF, {0, 0}, true, {2, 2}},
        {u8" ab", u8"ab", Up | sfrIncludeSpace, {3, 0}, true, {1, 2}},
        {u8"東\r\n京 都", u8"東京都", Down | sfrIncludeCRLF | sfrIncludeSpace, {0, 0}, true, {0, 9}},
        {u8"ＡＢ\r\nｃ", u8"abc", Down | sfrIncludeCRLF | sfrNoMatchZenkaku, {0, 0}, true, {0, 8}},
    };
    for (const TCase& c : cases) Check(c);
}

TEST_F(TextSearch, EdgesOfInputAndOffsets) {
    const TCase cases[] = {
        {u8"abc", u8"", Down, {0, 0}, false, {}},
        {u8"", u8"a", Down, {0, 0}, false, {}},
        {u8"", u8"a", Up, {0, 0}, false, {}},
        {u8"abc", u8"a", Down, {-1, 0}, false, {}},
        {u8"abc", u8"a", Down, {4, 0}, false, {}},
        {u8"abc", u8"a", Down, {0, -1}, false, {}},
        {u8"abc", u8"c", Down, {3, 0}, false, {}},
        {u8"abc", u8"c", Down, {2, 0}, true, {2, 1}},
        {u8"abc", u8"a", Up, {0, 0}, false, {}},
        {u8"abc", u8"a", Up, {1, 0}, true, {0, 1}},
        {u8"abc", u8"abcd", Down, {0, 0}, false, {}},
        {u8"abc", u8"abc", Up, {3, 0}, true, {0, 3}},
        // a start on a trail byte steps on to the next character
        {u8"アア", u8"ア", Down, {0, 1}, true, {2, 2}},
        {u8"アア", u8"ア", Up, {3, 0}, true, {0, 2}},
        // a trail byte is never a candidate: 表 ends in "\"
        {u8"表\\", u8"\\", Down | sfrMatchCase, {0, 0}, true, {2, 1}},
        {u8"表\\", u8"\\", Up | sfrMatchCase, {2, 0}, false, {}},
        {u8"アイ", u8"ア", Down, {0, 0}, true, {0, 2}},
    };
    for (const TCase& c : cases) Check(c);
}

TEST_F(TextSearch, LoneLeadBytesAndTheTerminatingZero) {
    // A lead byte before a line end stands alone, so the line end is found after it.
    const std::string text = "a\x82\r\nb";
    TSearchInfo info{0, 0};
    ASSERT_TRUE(SearchText(text, info, "\r\n", Down + TSearchOptions{sfrMatchCase}));
    EXPECT_EQ(info.Start, 2);
    info = {0, 0};
    ASSERT_TRUE(SearchText(text, info, "\x82", Down));
    EXPECT_EQ(info.Start, 1);
    EXPECT_EQ(info.Length, 1);
    // A lead byte ending the text takes nothing beyond it.
    info = {0, 0};
    EXPECT_FALSE(SearchText(std::string("ab\x82"), info, "\x82\x40", Down + TSearchOptions{sfrIncludeSpace}));
    // The buffer ends at its zero byte.
    info = {0, 0};
    EXPECT_FALSE(SearchText(std::string("ab\0cd", 5), info, "cd", Down));
    // A whole word may end the text.
    info = {0, 0};
    ASSERT_TRUE(SearchText("x ab", info, "ab", Down + TSearchOptions{sfrWholeWord}));
    EXPECT_EQ(info.Start, 2);
}

TEST_F(TextSearch, StringsAreSearchedLineByLineForward) {
    TStringList lines;
    lines.Add("abc ab");
    lines.Add("ab");
    lines.Add("cd xab");
    TStringsSearchInfo info{0, 1, 0};
    // Backward and line ends in a match are ignored: the first match after (0, 1) is on line 0.
    ASSERT_TRUE(SearchStrings(lines, info, "ab", TSearchOptions{sfrIncludeCRLF}));
    EXPECT_EQ(info.Line, 0);
    EXPECT_EQ(info.Start, 4);
    EXPECT_EQ(info.Length, 2);
    info = {0, 5, 0};
    ASSERT_TRUE(SearchStrings(lines, info, "ab", Down));
    EXPECT_EQ(info.Line, 1);
    EXPECT_EQ(info.Start, 0);
    info = {1, 1, 0};
    ASSERT_TRUE(SearchStrings(lines, info, "AB", Down));
    EXPECT_EQ(info.Line, 2);
    EXPECT_EQ(info.Start, 4);
    // A match never spans two lines.
    info = {0, 0, 0};
    EXPECT_FALSE(SearchStrings(lines, info, "abcd", Down + TSearchOptions{sfrIncludeCRLF}));
    EXPECT_EQ(info.Line, 0);
}

TEST_F(TextSearch, OptionsAreASixteenBitSetInDeclaredOrder) {
    EXPECT_EQ((TSearchOptions{sfrDown, sfrMatchCase, sfrWholeWord, sfrNoMatchZenkaku}).Mask(), 0x000Fu);
    EXPECT_EQ((TSearchOptions{sfrReplace, sfrReplaceAll, sfrReplaceConfirm}).Mask(), 0x0070u);
    EXPECT_EQ((TSearchOptions{sfrIncludeCRLF, sfrIncludeSpace, sfrWholeFile}).Mask(), 0x0380u);
}

}  // namespace
