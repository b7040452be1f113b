#include <gtest/gtest.h>

#include "editor/fountains/TextFountain.h"
#include "editor/fountains/tests/FountainTestKit.h"

TEST(TextFountain, QuotedLinesByDepthAndCommentLines) {
    TTextFountain fountain(nullptr);
    struct Case {
        const char* row;
        TToks tokens;
    } cases[] = {
        {"> > text", {{"> > text", 52}}},
        {">>text", {{">>text", 52}}},
        {">>>>>five", {{">>>>>five", 54}}},
        {"> one", {{"> one", 51}}},
        {" >x", {{">", tokSymbol}, {"x", tokAnk}}},
        // "》" and "＞" are quote marks, "｜" a comment mark
        {"\x81\x74\x81\x84 a", {{"\x81\x74\x81\x84 a", 52}}},
        {"\x81\x62 note", {{"\x81\x62 note", tokComment}}},
        {"a \x81\x62", {{"a", tokAnk}, {"\x81\x62", tokDBSymbol}}},
        {"# comment", {{"# comment", tokComment}}},
        {"| comment", {{"| comment", tokComment}}},
        {"a # b", {{"a", tokAnk}, {"#", tokSymbol}, {"b", tokAnk}}},
        {"see http://x.jp/ or me@x.jp", {{"see", tokAnk}, {"http://x.jp/", tokUrl}, {"or", tokAnk}, {"me@x.jp", tokMail}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Tokens(fountain, c.row), c.tokens) << c.row;
}

TEST(TextFountain, TokensTakeTheirColours) {
    TTextFountain fountain(nullptr);
    EXPECT_EQ(Colors(fountain, "> q"), (std::vector<TFountainColor*>{NamedColor(fountain, "Quotation1")}));
    EXPECT_EQ(Colors(fountain, ">>>> q"), (std::vector<TFountainColor*>{NamedColor(fountain, "Quotation4")}));
    EXPECT_EQ(Colors(fountain, "# c"), (std::vector<TFountainColor*>{NamedColor(fountain, "Comment")}));
    EXPECT_EQ(Colors(fountain, "a 1 . \x82\xa0 http:x a@b.c"),
              (std::vector<TFountainColor*>{NamedColor(fountain, "Ank"), NamedColor(fountain, "Int"), NamedColor(fountain, "Symbol"),
                                            NamedColor(fountain, "DBCS"), NamedColor(fountain, "Url"), nullptr}));
}

TEST(TextFountain, AWrappedQuotedLineKeepsItsColourToItsEnd) {
    TTextFountain fountain(nullptr);
    TTestDocument doc(fountain, {TRow{">> a long", true}, TRow{" quoted", true}, TRow{"line"}, TRow{"plain"}});
    EXPECT_EQ(doc.Paint(0), (TToks{{">> a long quoted", 52}}));
    EXPECT_EQ(doc.Paint(1), (TToks{{"quotedline", 52}}));
    EXPECT_EQ(doc.Paint(2), (TToks{{"line", 52}}));
    EXPECT_EQ(doc.Paint(3), (TToks{{"plain", tokAnk}}));
    EXPECT_EQ(doc.State(3).StartToken, 0);
}

TEST(TextFountain, AContinuationRowStartsNoCommentOrQuote) {
    TTextFountain fountain(nullptr);
    TTestDocument doc(fountain, {TRow{"text that ", true}, TRow{"# is not", true}, TRow{"> a quote"}});
    // A parser that reaches the continuation rows from the row above sees no line start.
    auto parser = fountain.CreateParser();
    EXPECT_EQ(doc.Paint(0, *parser), (TToks{{"text", tokAnk}, {"that", tokAnk}}));
    EXPECT_EQ(doc.Paint(1, *parser), (TToks{{"#", tokSymbol}, {"is", tokAnk}, {"not", tokAnk}}));
    EXPECT_EQ(doc.Paint(2, *parser), (TToks{{">", tokSymbol}, {"a", tokAnk}, {"quote", tokAnk}}));
    // The top row of a paint request has nothing before it.
    EXPECT_EQ(doc.Paint(1), (TToks{{"# is not> a quote", tokComment}}));
}
