/*
 * Checks the IB fountain on SQL: reserved words, the cut of strings, comments and numbers, and a
 * string that word wrap splits.
 */
#include <gtest/gtest.h>

#include "editor/fountains/IBFountain.h"
#include "editor/fountains/tests/FountainTestKit.h"

TEST(SqlFountain, KeywordsMatchWholeTokensInAnyCase) {
    TIBFountain fountain(nullptr);
    EXPECT_EQ(fountain.ReserveWordList()->Count(), 270);
    TFountainColor* reserve = fountain.Reserve();
    TFountainColor* ank = NamedColor(fountain, "Ank");
    // ASCENDING merely begins with the reserved ASCENDI and stays an ordinary word, because the
    // whole token must match.
    EXPECT_EQ(Colors(fountain, "SELECT select SeLeCt ASCENDING ASCENDI ascendi"),
              (std::vector<TFountainColor*>{reserve, reserve, reserve, ank, reserve, reserve}));
}

TEST(SqlFountain, RowsCutIntoTokens) {
    TIBFountain fountain(nullptr);
    // A doubled quote stays inside the string. Two dashes are just symbols, so the text behind
    // them is still cut into tokens.
    EXPECT_EQ(Tokens(fountain, "x = 'it''s' -- \"y\" /* c */ 1.5"),
              (TToks{{"x", tokAnk}, {"=", tokSymbol}, {"'it''s'", tokSingleQuote}, {"-", tokSymbol}, {"-", tokSymbol},
                     {"\"", tokSymbol}, {"y", tokAnk}, {"\"", tokSymbol}, {"/* c */", tokBracket}, {"1.5", tokFloat}}));
    EXPECT_EQ(Colors(fountain, "'s' 1 ; /**/"),
              (std::vector<TFountainColor*>{NamedColor(fountain, "Str"), NamedColor(fountain, "Int"), NamedColor(fountain, "Symbol"),
                                            fountain.Brackets()->BracketItems(0)->ItemColor()}));

    TTestDocument doc(fountain, {TRow{"v = 'an open", true}, TRow{" text' x"}});
    // The string open from row 0 closes at the quote, and the blank before text is in no token.
    EXPECT_EQ(doc.Paint(1), (TToks{{"text'", tokSingleQuote}, {"x", tokAnk}}));
}
