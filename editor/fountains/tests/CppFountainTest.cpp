/*
 * Checks the C++ fountain and, more briefly, the Java one: tokens of single rows, the colours
 * chosen for them, default lists, and the property declaration that the C++ parser follows over
 * several rows. Token kinds and colours are tested apart because a reserved word still has the
 * kind tokAnk when it stands whole in a row; its colour is decided later from the word list.
 */
#include <gtest/gtest.h>

#include "editor/fountains/CppFountain.h"
#include "editor/fountains/JavaFountain.h"
#include "editor/fountains/tests/FountainTestKit.h"

// A directive runs up to a line comment and keeps the space before it. Comment marks inside a
// quoted text, and quotes inside a block comment, have no effect, since the construct opened first
// takes everything up to its own end.
TEST(CppFountain, RowsCutIntoTokens) {
    TCppFountain fountain(nullptr);
    struct Case {
        const char* row;
        TToks tokens;
    } cases[] = {
        {"#include <x.h> // why", {{"#include <x.h> ", tokPreProcessor}, {"// why", tokComment}}},
        {"  # define A 1", {{"# define A 1", tokPreProcessor}}},
        {"0x1F 0 0.5 07", {{"0x1F", tokCppHex}, {"0", tokInteger}, {"0.5", tokFloat}, {"07", tokInteger}}},
        {"a / b; // c", {{"a", tokAnk}, {"/", tokSymbol}, {"b", tokAnk}, {";", tokSymbol}, {"// c", tokComment}}},
        {"s = \"/* no */\";", {{"s", tokAnk}, {"=", tokSymbol}, {"\"/* no */\"", tokDoubleQuote}, {";", tokSymbol}}},
        {"/* 'no \" */ c", {{"/* 'no \" */", tokBracket}, {"c", tokAnk}}},
        {"'\\n'", {{"'\\n'", tokSingleQuote}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Tokens(fountain, c.row), c.tokens) << c.row;
    // The hex number shares the Int colour, and "#" starts a directive even when it is not the
    // first token of the row.
    EXPECT_EQ(Colors(fountain, "0x1F #if"), (std::vector<TFountainColor*>{NamedColor(fountain, "Int"), NamedColor(fountain, "PreProcessor")}));
    EXPECT_EQ(Colors(fountain, "while x"), (std::vector<TFountainColor*>{fountain.Reserve(), NamedColor(fountain, "Ank")}));
}

TEST(CppFountain, PropertyDeclarationsSpanRows) {
    TCppFountain fountain(nullptr);
    TTestDocument doc(fountain, std::vector<std::string>{"__property int Size = {", "read=FSize, write=SetSize};", "read write"});
    EXPECT_EQ(doc.State(1).ElementIndex, 0);  // "__property" is another word

    // The opening word is found whatever its case. ElementIndex 1 carries the open declaration
    // into row 1, where read and write become reserved; tokens 1 to 3 between them are "=",
    // "FSize" and ",". The "};" closes it, so row 2 starts with 0 and the same words are plain.
    TTestDocument decl(fountain, std::vector<std::string>{"Property int Size = {", "read=FSize, write=SetSize};",
                                                          "read write"});
    EXPECT_EQ(decl.State(1).ElementIndex, 1);
    EXPECT_EQ(decl.Paint(1)[0], TTok("read", tokReserve));
    EXPECT_EQ(decl.Paint(1)[4], TTok("write", tokReserve));
    EXPECT_EQ(decl.State(2).ElementIndex, 0);
    EXPECT_EQ(decl.Paint(2), (TToks{{"read", tokAnk}, {"write", tokAnk}}));

    // Here read stays plain because "public" stands between it and the declaration. Below,
    // "propertyX" opens nothing, as the whole word must match.
    EXPECT_EQ(Tokens(fountain, "property x public: read"),
              (TToks{{"property", tokAnk}, {"x", tokAnk}, {"public", tokAnk}, {":", tokSymbol}, {"read", tokAnk}}));
    EXPECT_EQ(Tokens(fountain, "propertyX read"), (TToks{{"propertyX", tokAnk}, {"read", tokAnk}}));
}

TEST(CppFountain, DefaultsAndAStoredWordList) {
    TCppFountain fountain(nullptr);
    EXPECT_EQ(fountain.ReserveWordList()->Count(), 48);
    EXPECT_TRUE(fountain.HasExt(".HPP"));
    // Pair 0 is the block comment; the parser tests rely on this index when they look at
    // BracketIndex.
    EXPECT_EQ(fountain.Brackets()->BracketItems(0)->LeftBracket, "/*");
    TStringList words;
    words.SetText("VARCHAR\r\nbool\r\n");
    // The new list replaces the default one whole: "VARCHAR" matches varchar, and int loses its
    // reserved colour.
    fountain.SetReserveWordList(&words);
    EXPECT_EQ(Colors(fountain, "varchar int"), (std::vector<TFountainColor*>{fountain.Reserve(), NamedColor(fountain, "Ank")}));
}

// Unlike C++, Java has no directives, so "#" is a plain symbol, and hex numbers have their own
// token kind though they share the Int colour.
TEST(JavaFountain, RowsCutIntoTokens) {
    TJavaFountain fountain(nullptr);
    EXPECT_EQ(Tokens(fountain, "int x = 0xFF; // c"),
              (TToks{{"int", tokAnk}, {"x", tokAnk}, {"=", tokSymbol}, {"0xFF", tokJavaHex}, {";", tokSymbol}, {"// c", tokComment}}));
    EXPECT_EQ(Tokens(fountain, "#x"), (TToks{{"#", tokSymbol}, {"x", tokAnk}}));
    EXPECT_EQ(Colors(fountain, "synchronized 0x1 'c'"),
              (std::vector<TFountainColor*>{fountain.Reserve(), NamedColor(fountain, "Int"), NamedColor(fountain, "Str")}));
    EXPECT_EQ(fountain.ReserveWordList()->Count(), 47);
    EXPECT_TRUE(fountain.HasExt(".class"));
}
