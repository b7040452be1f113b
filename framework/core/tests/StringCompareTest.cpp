/*
 * Checks string comparison, case changes and searches on plain and double-byte text, then line
 * break conversion and the functions on null-terminated buffers. The double-byte samples have
 * trail bytes equal to ASCII letters or a backslash, which separates functions that work byte by
 * byte from those that step over whole characters. The buffer tests run as a chain, where each
 * call works on what the one before it left.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/NullTerminated.h"
#include "framework/core/StringCompare.h"

namespace {

// Reduces a result to -1, 0 or 1, because the size of a difference is not what the table compares:
// 32 for "a" against "A" becomes 1.
int Sign(int value) { return (value > 0) - (value < 0); }

// "ア" is 83 41: its trail byte looks like "A". "表" is 95 5C: its trail byte is a backslash.
constexpr const char* kKatakanaA = "\x83\x41";
constexpr const char* kHyou = "\x95\x5c";

// Bytes have to compare as unsigned: "a" is 0x61 and comes before 0x83, which would be negative as
// a signed char. A string that is the beginning of another sorts first.
TEST(StringCompare, PlainAndAnsiComparisons) {
    const struct {
        std::string A, B;
        int Str, Text, AnsiStr, AnsiText;
    } cases[] = {
        {"abc", "abc", 0, 0, 0, 0},
        {"abc", "ABC", 1, 0, 1, 0},
        {"ab", "abc", -1, -1, -1, -1},
        {"a", "\x83\x61", -1, -1, -1, -1},
        // CompareText folds the trail byte 0x61 of "ャ"; the Ansi form steps over it.
        {kKatakanaA, "\x83\x61", -1, 0, -1, -1},
        {"", "", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(CompareStr(c.A, c.B)), c.Str) << c.A << " / " << c.B;
        EXPECT_EQ(Sign(CompareText(c.A, c.B)), c.Text) << c.A << " / " << c.B;
        EXPECT_EQ(Sign(AnsiStrComp(c.A.c_str(), c.B.c_str())), c.AnsiStr) << c.A << " / " << c.B;
        EXPECT_EQ(Sign(AnsiStrIComp(c.A.c_str(), c.B.c_str())), c.AnsiText) << c.A << " / " << c.B;
        EXPECT_EQ(AnsiSameText(c.A, c.B), c.AnsiText == 0) << c.A << " / " << c.B;
        EXPECT_EQ(AnsiSameStr(c.A, c.B), c.AnsiStr == 0) << c.A << " / " << c.B;
    }
    EXPECT_EQ(CompareStr("b", "a"), 1);  // the difference of the bytes
    // The limit of 3 leaves the differing fourth characters out of the comparison.
    EXPECT_EQ(AnsiStrLIComp("abcX", "ABCy", 3), 0);
    EXPECT_GT(AnsiStrLComp("abcX", "ABCy", 3), 0);  // "a" after "A" by byte value
    EXPECT_TRUE(CompareMem("abc", "abd", 2));
    EXPECT_FALSE(CompareMem("abc", "abd", 3));
}

TEST(StringCompare, AnsiCaseAndSearchesStepOverDoubleByteCharacters) {
    // The byte 0x61 after 0x83 is a trail byte and must stay as it is, although on its own it
    // would be the letter "a".
    char text[] = "ab\x83\x61Z";
    EXPECT_STREQ(AnsiStrUpper(text), "AB\x83\x61Z");
    EXPECT_STREQ(AnsiStrLower(text), "ab\x83\x61z");
    // Four bytes, 61 5c 95 5c, with 5c at offsets 1 and 3. Only the one at 1 is a character, so
    // searches from either end must answer 1.
    const std::string hyou = std::string("a\\") + kHyou;
    EXPECT_EQ(AnsiLastChar(hyou), kHyou);
    EXPECT_EQ(AnsiLastChar(""), "");
    EXPECT_STREQ(AnsiStrLastChar(hyou.c_str()), kHyou);
    EXPECT_EQ(AnsiStrLastChar(""), nullptr);
    // The backslash inside "表" is no backslash of the text.
    EXPECT_EQ(AnsiStrRScan(hyou.c_str(), '\\'), hyou.c_str() + 1);
    EXPECT_EQ(AnsiStrScan(kHyou, '\\'), nullptr);
    EXPECT_EQ(AnsiStrPos(hyou.c_str(), "\\"), hyou.c_str() + 1);
    // The bytes 41 41 do occur here, but the first of them is the trail byte of the character
    // before it, so there is no match.
    EXPECT_EQ(AnsiStrPos("\x83\x41\x41", "AA"), nullptr);
    EXPECT_EQ(AnsiUpperCaseFileName("a\x83\x61.txt"), "A\x83\x61.TXT");
    EXPECT_EQ(AnsiCompareFileName("Readme.TXT", "README.txt"), 0);
}

TEST(StringCompare, LineBreaksBecomeCrLf) {
    // Each of \n, \r, \r\n and \n\r counts as one break, while \n\n is two and keeps its empty
    // line.
    EXPECT_EQ(AdjustLineBreaks("a\nb\rc\r\nd\n\re\n\nf"), "a\r\nb\r\nc\r\nd\r\ne\r\n\r\nf");
    EXPECT_EQ(AdjustLineBreaks(""), "");
}

TEST(NullTerminated, CopiesConcatenationsAndSearches) {
    // Filled with z so that a copy without its closing null would show.
    char buffer[32] = "zzzzzzzzzzzzzzzzzzzzzzz";
    EXPECT_STREQ(StrCopy(buffer, "abc"), "abc");
    EXPECT_EQ(StrLen(buffer), 3u);
    EXPECT_EQ(StrEnd(buffer), buffer + 3);
    EXPECT_EQ(StrECopy(buffer, "xy"), buffer + 2);
    EXPECT_STREQ(StrLCopy(buffer, "abcdef", 4), "abcd");
    EXPECT_STREQ(StrPCopy(buffer, "hello"), "hello");
    EXPECT_STREQ(StrPLCopy(buffer, "hello", 2), "he");
    EXPECT_STREQ(StrCat(buffer, "llo"), "hello");
    // The limit is the total length, not the number added: five characters are there, so three of
    // " world" fit.
    EXPECT_STREQ(StrLCat(buffer, " world", 8), "hello wo");
    // Moves "hell" one place to the right within "hello wo", which makes the whole buffer "hhell
    // wo". The offsets searched for below count in that text.
    EXPECT_STREQ(StrMove(buffer + 1, buffer, 4), "hell wo");  // overlapping
    EXPECT_STREQ(StrUpper(buffer), "HHELL WO");
    EXPECT_STREQ(StrLower(buffer), "hhell wo");
    EXPECT_EQ(StrScan(buffer, 'l'), buffer + 3);
    EXPECT_EQ(StrRScan(buffer, 'l'), buffer + 4);
    EXPECT_EQ(StrScan(buffer, '\0'), buffer + 8);
    EXPECT_EQ(StrPos(buffer, "ll "), buffer + 3);
    EXPECT_EQ(StrPos(buffer, "x"), nullptr);
    EXPECT_EQ(StrPas(buffer), "hhell wo");
    EXPECT_EQ(StrPas(nullptr), "");
    EXPECT_LT(StrComp("abc", "abd"), 0);
    EXPECT_EQ(StrIComp("abc", "ABC"), 0);
    EXPECT_EQ(StrLComp("abcx", "abcy", 3), 0);
    EXPECT_EQ(StrLIComp("ABCx", "abcy", 3), 0);
    EXPECT_GT(StrLIComp("ABCz", "abcy", 4), 0);
}

// StrNew makes room for the closing null, so "copy" takes 4 + 1 = 5. An empty text gets no buffer
// at all, and StrDispose accepts the null that stands for it.
TEST(NullTerminated, HeapBuffersKnowTheirSize) {
    char* buffer = StrAlloc(10);
    EXPECT_EQ(StrBufSize(buffer), 10u);
    EXPECT_STREQ(buffer, "");
    StrDispose(buffer);
    char* copy = StrNew("copy");
    EXPECT_STREQ(copy, "copy");
    EXPECT_EQ(StrBufSize(copy), 5u);
    StrDispose(copy);
    EXPECT_EQ(StrNew(""), nullptr);
    StrDispose(nullptr);
}

}  // namespace
