/*
 * Checks text functions on strings that mix single-byte and double-byte characters, where a trail
 * byte can have the value of a backslash or a letter. Tables of inputs and results drive the index
 * conversions and the replacements; single calls cover path delimiters and line wrapping.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/MultiByte.h"
#include "framework/core/StringReplace.h"

namespace {

// "a表b": 'a', the lead byte 95, the trail byte 5C (a backslash), 'b'.
const std::string kMixed = "a\x95\x5c" "b";

TEST(MultiByte, ByteTypesAndIndexes) {
    const TMbcsByteType expected[] = {TMbcsByteType::mbSingleByte, TMbcsByteType::mbLeadByte,
                                      TMbcsByteType::mbTrailByte, TMbcsByteType::mbSingleByte};
    // ByteType counts bytes from 1 and StrByteType from 0, hence i + 1 against i.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ByteType(kMixed, i + 1), expected[i]) << i;
        EXPECT_EQ(StrByteType(kMixed.c_str(), i), expected[i]) << i;
    }
    // The text has 4 bytes and 3 characters. Byte 3, the trail byte, still belongs to character 2,
    // and character 3 starts at byte 4. An index outside the text gives 0, while a length too
    // large is cut to the whole text, 3 characters or 4 bytes.
    const struct {
        int Index, CharIndex, ByteIndex, CharLen, ByteLen;
    } cases[] = {
        {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 3}, {3, 2, 4, 2, 4}, {4, 3, 0, 3, 4}, {5, 0, 0, 3, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ByteToCharIndex(kMixed, c.Index), c.CharIndex) << c.Index;
        EXPECT_EQ(CharToByteIndex(kMixed, c.Index), c.ByteIndex) << c.Index;
        EXPECT_EQ(ByteToCharLen(kMixed, c.Index), c.CharLen) << c.Index;
        EXPECT_EQ(CharToByteLen(kMixed, c.Index), c.ByteLen) << c.Index;
    }
}

TEST(MultiByte, DelimitersAreNeverTrailBytes) {
    const std::string path = "C:\\dir\\\x95\x5c";  // ends in "表"
    EXPECT_TRUE(IsPathDelimiter(path, 3));
    // Byte 9 is 5C, but as the second half of a character it is no delimiter; position 10 is past
    // the end.
    EXPECT_FALSE(IsPathDelimiter(path, 9));
    EXPECT_FALSE(IsPathDelimiter(path, 0));
    EXPECT_FALSE(IsPathDelimiter(path, 10));
    EXPECT_EQ(LastDelimiter("\\:", path), 7);
    EXPECT_EQ(LastDelimiter(".", path), 0);
    EXPECT_TRUE(IsDelimiter(":", path, 2));
    EXPECT_EQ(ExcludeTrailingBackslash(path), path);
    EXPECT_EQ(ExcludeTrailingBackslash("C:\\dir\\"), "C:\\dir");
}

TEST(StringReplace, FlagsChooseHowManyAndTheCase) {
    using F = TReplaceFlag;
    const struct {
        const char *Text, *Old, *New;
        TReplaceFlags Flags;
        const char* Result;
    } cases[] = {
        {"aaa", "a", "b", {}, "baa"},
        {"aaa", "a", "b", {F::rfReplaceAll}, "bbb"},
        {"Aaa", "a", "b", {F::rfIgnoreCase}, "baa"},
        {"Aaa", "a", "b", {}, "Aba"},
        {"AaA", "a", "", {F::rfReplaceAll, F::rfIgnoreCase}, ""},
        {"aaaa", "aa", "a", {F::rfReplaceAll}, "aa"},
        {"abc", "", "x", {F::rfReplaceAll}, "abc"},
        // The "A" inside "ア" (83 41) is no "A" of the text.
        {"\x83\x41" "A", "A", "b", {F::rfReplaceAll}, "\x83\x41" "b"},
    };
    // Without flags just the first match goes, case respected. The search goes on behind a match,
    // so "aaaa" with "aa" to "a" gives "aa" and not "a"; an empty old text matches nothing.
    for (const auto& c : cases) EXPECT_EQ(StringReplace(c.Text, c.Old, c.New, c.Flags), c.Result) << c.Text;
}

TEST(StringReplace, WrapTextBreaksAfterTheLastBreakCharacterThatFits) {
    // "The quick " fills exactly 10 columns, the space included.
    EXPECT_EQ(WrapText("The quick brown fox", 10), "The quick \r\nbrown fox");
    EXPECT_EQ(WrapText("short", 10), "short");
    EXPECT_EQ(WrapText("aaaaaaaaaaaa", 5), "aaaaaaaaaaaa");  // nowhere to break
    // Spaces inside quotes are no place to break, so the quoted part stays whole though it is
    // longer than 4.
    EXPECT_EQ(WrapText("a 'b c d' e", "|", TSysCharSet{' '}, 4), "a |'b c d' |e");
    // A line break already in the text starts the column count again.
    EXPECT_EQ(WrapText("ab cd\r\nef gh", "|", TSysCharSet{' '}, 3), "ab |cd\r\nef |gh");
}

}  // namespace
