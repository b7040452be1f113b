/*
 * Checks mail header words both ways. CreateHeaderString takes Shift-JIS and wraps each Japanese
 * run, as JIS in Base64, leaving the ASCII between runs outside; DecodeHeaderString gives JIS, so
 * the round trip needs jis2sjis as its last step.
 */
#include <gtest/gtest.h>

#include "textlib/codes/HeaderString.h"
#include "textlib/codes/JapaneseConvert.h"
#include "textlib/codes/tests/TestBytes.h"

namespace codes {
namespace {

using test::Hex;

TEST(HeaderString, CreateEncodesEachJapaneseRun) {
    const std::pair<std::string, std::string> cases[] = {
        {"Subject: hello", "Subject: hello"},
        {"", ""},
        {"\x82\xA0", "=?ISO-2022-JP?B?GyRCJCIbKEI=?="},  // あ, back to ASCII at the end
        {"Re: \x82\xA0\x82\xA2 x \x82\xA4", "Re: =?ISO-2022-JP?B?GyRCJCIkJBsoQg==?= x =?ISO-2022-JP?B?GyRCJCYbKEI=?="},
        {"\xB6\xDE" "a", "=?ISO-2022-JP?B?GyRCJSwbKEI=?=a"},  // ｶﾞ in full width
    };
    for (const auto& [sjis, header] : cases) EXPECT_EQ(CreateHeaderString(sjis), header) << Hex(sjis);
}

TEST(HeaderString, DecodeGivesJisTextBackInSingleByteMode) {
    // The first word holds no closing escape, yet ESC ( J follows its text: the decoder adds it,
    // even for an empty word.
    const std::pair<std::string, std::string> cases[] = {
        {"=?ISO-2022-JP?B?GyRCJCI=?=", "\x1B$B$\"\x1B(J"},
        {"Re: =?iso-2022-jp?b?GyRCJCI=?= ok", "Re: \x1B$B$\"\x1B(J ok"},
        {"a=?ISO-2022-JP?B?GyRCJCI=", "aGyRCJCI="},  // no end: the prefix is removed
        {"plain", "plain"},
        {"=?ISO-2022-JP?B?" "?=", "\x1B(J"},
    };
    for (const auto& [header, jis] : cases) EXPECT_EQ(DecodeHeaderString(header), jis) << header;
}

TEST(HeaderString, RoundTripThroughJis) {
    const std::string subject = "Subject: \x89\xEF\x8B\x63\x82\xCC\x82\xA8\x92\x6D\x82\xE7\x82\xB9 (10/1)";  // 会議のお知らせ
    // jis2sjis drops every escape it knows, so one closing escape or two make no difference here.
    EXPECT_EQ(jis2sjis(DecodeHeaderString(CreateHeaderString(subject))), subject);
}

}  // namespace
}  // namespace codes
