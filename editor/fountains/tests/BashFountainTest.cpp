/*
 * Checks how the Bash fountain cuts a row into tokens, which colours its word lists give, and what
 * one row hands to the next. Single rows go straight through Tokens or Colors. Behaviour across
 * rows is tested with a TTestDocument, where State(i) is the state row i starts with and Paint(i)
 * gives the tokens drawn for it.
 */
#include <gtest/gtest.h>

#include "editor/fountains/BashFountain.h"
#include "editor/fountains/tests/FountainTestKit.h"

TEST(BashFountain, RowsCutIntoTokens) {
    TBashFountain fountain(nullptr);
    struct Case {
        const char* row;
        TToks tokens;
    } cases[] = {
        {"echo $HOME $? $1 $ x", {{"echo", tokAnk}, {"$HOME", tokVariable}, {"$?", tokVariable}, {"$1", tokVariable},
                                  {"$", tokSymbol}, {"x", tokAnk}}},
        {"a=${HOME}/$(ls -l)", {{"a", tokAnk}, {"=", tokSymbol}, {"${HOME}", tokBracket}, {"/", tokSymbol},
                                {"$(ls -l)", tokBracket}}},
        {"x=\"a \\\" b\" # note", {{"x", tokAnk}, {"=", tokSymbol}, {"\"a \\\" b\"", tokDoubleQuote}, {"# note", tokComment}}},
        {"d=`date` 'q' 0x1f", {{"d", tokAnk}, {"=", tokSymbol}, {"`date`", tokBackQuote}, {"'q'", tokSingleQuote},
                               {"0x1f", tokHex}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Tokens(fountain, c.row), c.tokens) << c.row;
}

TEST(BashFountain, WordListsGiveTheirColours) {
    TBashFountain fountain(nullptr);
    // HOME and home both match, so the shell variable list ignores case, while $HOME is a token of
    // its own kind and takes the Variable colour. Text in back quotes shares the colour of the
    // commands.
    EXPECT_EQ(Colors(fountain, "fi echo HOME home $HOME x `a`"),
              (std::vector<TFountainColor*>{fountain.Reserve(), NamedColor(fountain, "Command"), NamedColor(fountain, "ShellVariable"),
                                            NamedColor(fountain, "ShellVariable"), NamedColor(fountain, "Variable"),
                                            NamedColor(fountain, "Ank"), NamedColor(fountain, "Command")}));
    // Each bracket pair brings its own colour: pair 0 is "${" and pair 1 is "$(".
    EXPECT_EQ(Colors(fountain, "${x} $(y)"), (std::vector<TFountainColor*>{fountain.Brackets()->BracketItems(0)->ItemColor(),
                                                                          fountain.Brackets()->BracketItems(1)->ItemColor()}));
    // Sizes of the default lists. The storage test in FountainFrameworkTest.cpp counts on the last
    // two as well, so a changed default list must be matched in both places.
    EXPECT_EQ(fountain.ReserveWordList()->Count(), 16);
    EXPECT_EQ(fountain.CommandWordList()->Count(), 50);
    EXPECT_EQ(fountain.ShellVariableWordList()->Count(), 66);
}

TEST(BashFountain, CutWordsKeepTheirListAndABackQuoteEndsWithItsLine) {
    TBashFountain fountain(nullptr);
    // True marks a row that wraps, so "ec" and "ho" are one word, echo. The kind found for the
    // whole word travels in StartToken and "ho" keeps it, while "hi" is judged afresh.
    TTestDocument command(fountain, {TRow{"x; ec", true}, TRow{"ho hi"}});
    EXPECT_EQ(command.State(1).StartToken, tokCommandWord);
    EXPECT_EQ(command.Paint(1), (TToks{{"ho", tokCommandWord}, {"hi", tokAnk}}));

    TTestDocument wrapped(fountain, {TRow{"x=`da", true}, TRow{"te` y"}});
    EXPECT_EQ(wrapped.State(1).StartToken, tokBackQuote);
    EXPECT_EQ(wrapped.Paint(1), (TToks{{"te`", tokBackQuote}, {"y", tokAnk}}));

    // Plain strings are rows that end with a line break, so nothing is carried over: "te" is an
    // ordinary word and the back quote after it opens a new text that runs to the row's end.
    TTestDocument ended(fountain, std::vector<std::string>{"x=`da", "te` y"});
    EXPECT_EQ(ended.State(1).StartToken, 0);
    EXPECT_EQ(ended.Paint(1), (TToks{{"te", tokAnk}, {"` y", tokBackQuote}}));
}
