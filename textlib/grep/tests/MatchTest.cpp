// Leftmost-longest matching of every construct the compiler accepts, on single-byte and
// double-byte text, and the string functions and the pattern cache built on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textlib/grep/AWKStr.h"
#include "textlib/grep/RegExpErrors.h"
#include "textlib/grep/tests/SjisText.h"

namespace {

// Checks matching through tables of pattern, text and expected result, then the replacing,
// splitting and caching that rest on it. SetRegExp chooses the current pattern, and the calls
// after it work with that one until it is changed, so each case sets its pattern first. One
// matcher serves a whole table, which also shows that nothing from an earlier pattern leaks into
// the next case.
struct MatchCase {
    std::string Pattern;
    std::string Text;
    int Start;   // 1-based byte position, 0 when there is no match
    int Length;  // in bytes
};

void ExpectMatches(const std::vector<MatchCase>& cases, TMatchCORE_LineSeparator separator = mcls_CRLF) {
    TAWKStr awk;
    awk.LineSeparator = separator;
    for (const MatchCase& c : cases) {
        try {
            awk.SetRegExp(c.Pattern);
        } catch (const ERegExpParser& e) {
            ADD_FAILURE() << "pattern " << platform::AnsiToUtf8(c.Pattern) << ": " << platform::AnsiToUtf8(e.Message());
            // After a failed SetRegExp the empty pattern is current, so matching on would only add
            // misleading failures.
            continue;
        }
        // Neither value can be a correct result, so a Match that leaves them unset is noticed.
        int start = -1, length = -1;
        awk.Match(c.Text, start, length);
        EXPECT_EQ(start, c.Start) << "pattern " << platform::AnsiToUtf8(c.Pattern) << " on "
                                  << platform::AnsiToUtf8(c.Text);
        EXPECT_EQ(length, c.Length) << "pattern " << platform::AnsiToUtf8(c.Pattern) << " on "
                                    << platform::AnsiToUtf8(c.Text);
    }
}

TEST(RegExpMatch, SingleByteConstructs) {
    // The earliest start wins, even with an empty match: "a*" on "bbb" gives 1, 0, while no match
    // at all gives 0, 0. From that start the longest match wins whatever the order of the
    // branches, so "cat|category" takes all 8 bytes. Neither "." nor a negated class crosses a
    // line end. "\b" is a backspace, and braces are plain characters.
    ExpectMatches({
        {"abc", "xxabcx", 3, 3},
        {"b+", "aabbbc", 3, 3},
        {"a*", "bbb", 1, 0},
        {"ba*", "cbaaad", 2, 4},
        {"colou?r", "my color", 4, 5},
        {"colou?r", "colour", 1, 6},
        {"cat|category", "category", 1, 8},
        {"a|ab|abc", "xabcd", 2, 3},
        {"(a|b)*abb", "babaabbx", 1, 7},
        {"(ab)+", "xabababa", 2, 6},
        {"a|", "b", 1, 0},
        {"()", "b", 1, 0},
        {"x", "abc", 0, 0},
        {"a.c", "abc a\nc", 1, 3},
        {".+", "ab\ncd", 1, 2},
        {".+", "\r\nx", 3, 1},
        {"[a-c]+", "xxbcaz", 3, 3},
        {"[a-]+", "x-a-", 2, 3},
        {"[^a]+", "ab\nb", 2, 1},
        {"[^\\x0b\\x0c]+", "\x0b\x01\x0c", 2, 1},
        {"[\\]a]+", "x]a", 2, 2},
        {"[*.|]+", "a*.|b", 2, 3},
        {"a\\.b", "axb a.b", 5, 3},
        {"\\x41", "zA", 2, 1},
        {"\\101", "zA", 2, 1},
        {"\\b", "a\bb", 2, 1},
        {"\\t\\n", "a\t\n", 2, 2},
        {"a^b", "xa^b", 2, 3},
        {"a$b", "xa$b", 2, 3},
        {"a{2}", "aa{2}", 2, 4},
    });
}

TEST(RegExpMatch, DoubleByteConstructs) {
    // Characters are compared whole, by code, but positions and lengths stay in bytes: 大阪と fills
    // bytes 1 to 6, so 東京 starts at 7 with length 4. The range a-あ runs from 61 to 82A0, so it
    // takes the single-byte ｱ (B1) and "b", but neither "Z" (5A) nor い (82A2).
    ExpectMatches({
        {J("東京"), J("大阪と東京"), 7, 4},
        {J("東京|大阪"), J("京都大阪"), 5, 4},
        {J("(東京)+"), J("東京東京都"), 1, 8},
        {J("a.c"), J("aあc"), 1, 4},
        {J("..."), J("あいう"), 1, 6},
        {J("[あい]"), J("かい"), 3, 2},
        {"[\\x82]", J("あ"), 0, 0},                  // one byte of a character is no member
        {J("[ぁ-ん]+"), J("カタカナとひらがな"), 9, 10},  // double-byte on both sides of a range
        {J("[a-あ]+"), J("Zｱbい"), 2, 2},             // single-byte start, double-byte end
        {J("[^あ-ん]+"), J("あいウエお"), 5, 4},        // negated double-byte range
        {J("[^あ]"), J("あaい"), 3, 1},
        {"\\x82a0", J("かあ"), 3, 2},
        {J("表"), J("表"), 1, 2},
        {"\\\\", J("表"), 0, 0},  // 表 is 95 5C: its trail byte is no backslash
        {"A", J("アA"), 3, 1},    // ア is 83 41: its trail byte is no "A"
        {J("[ア]"), "A", 0, 0},
        {J("ー+"), J("ラーーメン"), 3, 4},
    });
}

TEST(RegExpMatch, AnchorsFindLineHeadsAndTails) {
    // Line ends are never part of the length, and a bare "$" on "abc" matches at 4, one past the
    // last byte.
    ExpectMatches({
        {"^a", "ab", 1, 1},
        {"^a", "ba\na", 4, 1},
        {"^b", "abc", 0, 0},
        {"(^a|b)", "cab", 3, 1},
        {"(^a|b)", "ac", 1, 1},
        {"a$", "xa\r\ny", 2, 1},
        {"a$", "ba", 2, 1},
        {"$", "abc", 4, 0},
        {"^$", "", 1, 0},
        {"^ab$", "x\nab\r\n", 3, 2},
        {J("^あ+$"), J("いあ\nああ"), 6, 4},
    });
    // With LF as the only separator the CR is an ordinary character, so the "a" before it is not
    // at a line tail.
    ExpectMatches({
        {"a$", "xa\r\ny", 0, 0},
        {"a$", "xa\ny", 2, 1},
    }, mcls_LF);
}

TEST(AWKStr, GSubReplacesEveryMatchAndSteps) {
    struct Case {
        std::string Pattern, Replacement, Text, Result;
        int Count;
    };
    // An empty match replaces once before each character but not at the end of the text, so "abc"
    // gives 3; an empty text still gets one. In "aa\naa" the second "a" must not become a line
    // head once the first is replaced. If the 5C in 表 were read as a backslash, the "&" after it
    // would come out literally instead of as the match.
    const Case cases[] = {
        {"x*", "-", "abc", "-a-b-c", 3},
        {"b+", "[&]", "abbcb", "a[bb]c[b]", 2},
        {"b", "\\&", "abc", "a&c", 1},
        {"b", "\\n", "abc", "a\nc", 1},
        {"z", "-", "abc", "abc", 0},
        {"x*", "-", "", "-", 1},
        {"^a", "-", "aa\naa", "-a\n-a", 2},
        {J("い"), J("表&"), J("あいう"), J("あ表いう"), 1},  // 表's trail byte is no backslash
        {"x*", "-", J("あい"), J("-あ-い"), 2},
    };
    TAWKStr awk;
    for (const Case& c : cases) {
        awk.SetRegExp(c.Pattern);
        // GSub changes its argument in place, so it works on a copy.
        std::string text = c.Text;
        EXPECT_EQ(awk.GSub(c.Replacement, text), c.Count) << c.Pattern << " " << c.Text;
        EXPECT_EQ(text, c.Result) << c.Pattern << " " << c.Text;
    }
}

TEST(AWKStr, SubAndMatch) {
    TAWKStr awk;
    awk.SetRegExp("b+");
    // Only the first run is replaced; the later "b" stays.
    std::string text = "abbcb";
    EXPECT_TRUE(awk.Sub("<&>", text));
    EXPECT_EQ(text, "a<bb>cb");
    awk.SetRegExp("z");
    EXPECT_FALSE(awk.Sub("-", text));
    EXPECT_EQ(text, "a<bb>cb");
}

TEST(AWKStr, SplitCutsAtEverySeparator) {
    struct Case {
        std::string Pattern, Text;
        std::vector<std::string> Fields;
    };
    // A separator at either edge yields an empty field there, while an empty match, as "x*" finds
    // in "ab", cuts nothing.
    const Case cases[] = {
        {",", "a,b,", {"a", "b", ""}},
        {",", "a,b", {"a", "b"}},
        {",+", ",a,,b", {"", "a", "b"}},
        {"x*", "ab", {"ab"}},
        {J("、"), J("東京、大阪"), {J("東京"), J("大阪")}},
    };
    TAWKStr awk;
    for (const Case& c : cases) {
        awk.SetRegExp(c.Pattern);
        std::vector<std::string> fields;
        EXPECT_EQ(awk.Split(c.Text, fields), static_cast<int>(c.Fields.size()));
        EXPECT_EQ(fields, c.Fields) << c.Pattern << " " << c.Text;
    }
}

TEST(RegularExpressionCache, KeepsThirtyPatternsAndReusesThem) {
    TMatchCORE re;
    // 29 patterns and the empty one, which keeps place 0, fill the cache; the rest are listed
    // newest first.
    for (int i = 1; i <= 29; ++i) re.SetRegExp("p" + std::to_string(i));
    std::vector<std::string> cached = re.CachedRegExps();
    ASSERT_EQ(cached.size(), 30u);
    EXPECT_EQ(cached[0], "");
    EXPECT_EQ(cached[1], "p29");
    EXPECT_EQ(cached[29], "p1");

    // Selecting a cached pattern again does not move it forward, so what drops out depends on when
    // a pattern was added, not on when it was last used.
    re.SetRegExp("p5");
    const TRE_DFA* p5 = &re.CurrentDFA();
    re.SetRegExp("p6");
    re.SetRegExp("p5");
    EXPECT_EQ(&re.CurrentDFA(), p5);  // selected, not compiled again
    EXPECT_EQ(re.CachedRegExps(), cached);

    re.SetRegExp("p30");
    cached = re.CachedRegExps();
    ASSERT_EQ(cached.size(), 30u);
    EXPECT_EQ(cached[1], "p30");
    EXPECT_EQ(cached[29], "p2");  // p1 was the oldest
}

TEST(RegularExpressionCache, BadPatternLeavesTheEmptyPatternCurrent) {
    TAWKStr awk;
    awk.SetRegExp("abc");
    EXPECT_THROW(awk.SetRegExp("a)"), ERegExpParser);
    EXPECT_EQ(awk.RegExp(), "");
    EXPECT_EQ(awk.ProcessedRegExp(), "");
    int start = -1, length = -1;
    // Were "abc" still current, the length would be 3; the empty pattern gives 0.
    awk.Match("abc", start, length);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(awk.CachedRegExps().size(), 2u);  // "abc" stays cached, the failed pattern does not
}

TEST(RegularExpressionCache, DictionaryFlagsMakeSeparateEntries) {
    TAWKStr awk;
    awk.SetRegExp("a");
    const TRE_DFA* plain = &awk.CurrentDFA();
    // Changing the flag takes effect on the current pattern without another SetRegExp. Going back
    // must find the first automaton at its old address, so the pattern text alone cannot be the
    // cache key.
    awk.SetUseFuzzyCharDic(true);
    EXPECT_EQ(awk.ProcessedRegExp(), J("(Ａ|ａ|A|a)"));
    awk.SetUseFuzzyCharDic(false);
    EXPECT_EQ(&awk.CurrentDFA(), plain);
}

}  // namespace
