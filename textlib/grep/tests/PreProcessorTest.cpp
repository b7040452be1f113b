// Dictionary pre-processing: how patterns are rewritten, and what fuzzy matching then finds.
#include <gtest/gtest.h>

#include <string>

#include "textlib/grep/AWKStr.h"
#include "textlib/grep/FuzzyCharDic.h"
#include "textlib/grep/REPreProcessor.h"
#include "textlib/grep/tests/SjisText.h"

namespace {

// Runs one pattern with the fuzzy dictionary on, and with synonyms too when a dictionary is
// passed. The lists take pointers, so both dictionaries have to outlive Run, which comes before
// the result is read.
std::string Process(const std::string& pattern, const RECharDic* synonyms = nullptr) {
    TREPreProcessor pre(pattern);
    pre.ListOfFuzzyCharDic().push_back(&RE_FuzzyCharDic());
    pre.UseFuzzyCharDic = true;
    if (synonyms) {
        pre.ListOfSynonymDic().push_back(synonyms);
        pre.UseSynonymDic = true;
    }
    pre.Run();
    return pre.ProcessedRegExp();
}

TEST(REPreProcessor, FuzzyDictionaryExpandsLiteralCharacters) {
    struct Case {
        std::string Pattern, Processed;
    };
    // A key of several characters is taken whole: ヴァ becomes one group, not ヴ and ァ apart.
    // Bracketed sets and bare operators stay as they are, while an escaped operator counts as a
    // literal and comes out escaped inside its group.
    const Case cases[] = {
        {"abc", J("(Ａ|ａ|A|a)(Ｂ|ｂ|B|b)(Ｃ|ｃ|C|c)")},
        {J("ｶﾞ"), J("(が|ガ|ｶﾞ|か゛|カ゛)")},
        {J("か"), J("(か|カ|ｶ)")},
        {J("ｶ"), J("(か|カ|ｶ)")},
        {J("ヴァ"), J("(ば|バ|ﾊﾞ|は゛|ハ゛|ヴァ|う゛ぁ|ウ゛ァ|ｳﾞｧ)")},
        {J("ー"), J("(ー|～|ｰ)")},  // the first group that holds it decides
        {"[a]", "[a]"},
        {"[^a]", "[^a]"},
        {"a+", J("(Ａ|ａ|A|a)+")},
        {"\\*", J("(\\*|＊)")},
        {"\\.", J("(｡|\\.|。|．)")},
        {J("漢"), J("漢")},
        {".^$", ".^$"},
        {J("\\x82a0"), J("(あ|ア|ｱ|ぁ|ァ|ｧ)")},
    };
    for (const Case& c : cases) EXPECT_EQ(Process(c.Pattern), c.Processed) << platform::AnsiToUtf8(c.Pattern);
}

TEST(REPreProcessor, SynonymsComeBeforeFuzzyCharacters) {
    const RECharDic synonyms = {{J("東京"), J("とうきょう")}};
    TREPreProcessor pre(J("東京都"));
    pre.ListOfSynonymDic().push_back(&synonyms);
    pre.UseSynonymDic = true;
    pre.Run();
    EXPECT_EQ(pre.ProcessedRegExp(), J("(東京|とうきょう)都"));
    // With both flags on, the kana brought in by the synonym are expanded in their turn, which
    // shows the order of the two passes.
    EXPECT_EQ(Process(J("東京"), &synonyms),
              J("(東京|(と|ト|ﾄ)(う|ウ|ｳ|ぅ|ゥ|ｩ)(き|キ|ｷ)(よ|ヨ|ﾖ|ょ|ョ|ｮ)(う|ウ|ｳ|ぅ|ゥ|ｩ))"));
}

TEST(REPreProcessor, FlagsOffLeaveThePatternAlone) {
    TREPreProcessor pre("a(b|c)*");
    pre.ListOfFuzzyCharDic().push_back(&RE_FuzzyCharDic());
    pre.Run();
    EXPECT_EQ(pre.ProcessedRegExp(), "a(b|c)*");
}

TEST(REPreProcessor, QuoteMetaWCharEscapesEveryMetacharacter) {
    EXPECT_EQ(QuoteMetaWChar("^(|)+*?.[]$\\a"), "\\^\\(\\|\\)\\+\\*\\?\\.\\[\\]\\$\\\\a");
    EXPECT_EQ(QuoteMetaWChar(J("表")), J("表"));  // a trail byte 5C is no backslash
}

TEST(FuzzyCharDic, HoldsTheGroupsInOrder) {
    const RECharDic& dic = RE_FuzzyCharDic();
    // Stops the test on a wrong size, since the indexes below reach 144.
    ASSERT_EQ(dic.size(), 145u);
    EXPECT_EQ(dic[0], (RECharGroup{J("Ａ"), J("ａ"), "A", "a"}));
    EXPECT_EQ(dic[25], (RECharGroup{J("Ｚ"), J("ｚ"), "Z", "z"}));
    EXPECT_EQ(dic[36], (RECharGroup{J("\u3000"), " "}));
    EXPECT_EQ(dic[68], (RECharGroup{",", J("､"), J("、"), J("，")}));
    EXPECT_EQ(dic[144], (RECharGroup{J("ﾟ"), J("゜")}));
    for (const RECharGroup& group : dic) {
        // A ? inside a longer member would betray a character lost in conversion to the code page;
        // only the member that is ? itself may hold one.
        for (const std::string& member : group) EXPECT_EQ(member.find('?'), member == "?" ? 0 : std::string::npos);
    }
}

TEST(FuzzyMatch, FindsEveryFormOfTheWord) {
    TAWKStr awk;
    awk.SetUseFuzzyCharDic(true);
    awk.SetRegExp(J("ガイド"));
    for (const char* text : {"ガイド", "がいど", "ｶﾞｲﾄﾞ", "カ゛イト゛", "ｶﾞいド"}) {
        int start, length;
        // Positions count bytes from 1, so the one-byte x puts the word at 2.
        EXPECT_EQ(awk.Match(J(std::string("x") + text), start, length), 2) << text;
        EXPECT_EQ(length, static_cast<int>(J(text).size())) << text;
    }
    awk.SetRegExp("Tokyo2");
    int start, length;
    // The full-width bracket takes two bytes, so the match starts at 3, and six double-byte
    // characters make the length 12.
    EXPECT_EQ(awk.Match(J("＜ＴＯＫＹＯ２＞"), start, length), 3);
    EXPECT_EQ(length, 12);
    EXPECT_EQ(awk.Match(J("ｔｏｋｙｏ二"), start, length), 1);
    EXPECT_EQ(awk.Match(J("Tokio2"), start, length), 0);
}

}  // namespace
