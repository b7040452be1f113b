#include <gtest/gtest.h>

#include "framework/core/StringRoutines.h"

namespace {

// "ア" is 83 41 and "チ" is 83 60: a trail byte that looks like an ASCII letter must not be folded.
constexpr const char* kKatakanaA = "\x83\x41";
constexpr const char* kKatakanaChi = "\x83\x60";
// "表" is 95 5C: its trail byte is a backslash.
constexpr const char* kHyou = "\x95\x5c";

int Sign(int value) { return (value > 0) - (value < 0); }

TEST(StringRoutines, CaseFoldingLeavesTrailBytesAlone) {
    EXPECT_EQ(UpperCase("abc\x83\x61"), "ABC\x83\x41");  // byte by byte, as documented
    EXPECT_EQ(AnsiUpperCase("abc\x83\x61"), "ABC\x83\x61");
    EXPECT_EQ(AnsiLowerCase(std::string("X") + kKatakanaA), std::string("x") + kKatakanaA);
    EXPECT_EQ(LowerCase("MiXeD"), "mixed");
}

TEST(StringRoutines, Comparisons) {
    const struct {
        std::string A, B;
        int Text, Str;
    } cases[] = {
        {"abc", "ABC", 0, 1},
        {"abc", "abd", -1, -1},
        {"ab", "abc", -1, -1},
        {"_a", "a", -1, -1},                      // "_" sorts before letters
        {"z", kKatakanaA, -1, -1},                // double-byte after ASCII
        {kKatakanaA, "\x83\x61", -1, -1},         // "ア" and "ャ" differ only in a letter-like trail byte
        {std::string("a") + kKatakanaA, std::string("A") + kKatakanaA, 0, 1},
        {"", "", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(AnsiCompareText(c.A, c.B)), c.Text) << c.A << " / " << c.B;
        EXPECT_EQ(Sign(AnsiCompareText(c.B, c.A)), -c.Text) << c.A << " / " << c.B;
        EXPECT_EQ(Sign(AnsiCompareStr(c.A, c.B)), c.Str) << c.A << " / " << c.B;
    }
    EXPECT_TRUE(SameText("Key", "KEY"));
    (void)kKatakanaChi;
}

TEST(StringRoutines, PositionsStartOnCharacterBoundaries) {
    EXPECT_EQ(AnsiPos("c", "abcabc"), 3);
    EXPECT_EQ(AnsiPos("x", "abc"), 0);
    EXPECT_EQ(AnsiPos("", "abc"), 0);
    // "\" inside "表" is no backslash; the real one comes after it.
    EXPECT_EQ(AnsiPos("\\", std::string(kHyou) + "\\"), 3);
    // "A" (41) is the trail byte of "ア".
    EXPECT_EQ(AnsiPos("A", std::string(kKatakanaA) + "A"), 3);
}

TEST(StringRoutines, TrimmingAndQuoting) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a "), "  a");
    EXPECT_EQ(QuotedStr("it's"), "'it''s'");
    EXPECT_EQ(AnsiQuotedStr("a\"b", '"'), "\"a\"\"b\"");

    const struct {
        const char* Text;
        const char* Value;
        const char* Rest;
    } cases[] = {
        {"\"a\"\"b\",rest", "a\"b", ",rest"},
        {"\"unclosed", "unclosed", ""},
        {"plain", "", "plain"},
        // "ソ" is 83 5C; the quote after it closes.
        {"\"\x83\x5c\"x", "\x83\x5c", "x"},
        // A lead byte before the quote stands alone: a quote is never a trail byte.
        {"\"x\x95\"rest", "x\x95", "rest"},
    };
    for (const auto& c : cases) {
        std::string_view text = c.Text;
        EXPECT_EQ(AnsiExtractQuotedStr(text, '"'), c.Value) << c.Text;
        EXPECT_EQ(text, c.Rest) << c.Text;
    }
}

}  // namespace
