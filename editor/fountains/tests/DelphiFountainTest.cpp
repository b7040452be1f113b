/*
 * Checks the Delphi fountain: character codes, hex numbers and its comment forms in single rows,
 * then the two constructs that reach over rows. ElementIndex tells the parser which of them a row
 * starts in, 1 for a property declaration and 2 for an asm block, and the same word gets another
 * kind or colour depending on it.
 */
#include <gtest/gtest.h>

#include "editor/fountains/DelphiFountain.h"
#include "editor/fountains/tests/FountainTestKit.h"

// "#$0D" is a character code while "$FF" is a number, so the "#" decides. A double quote opens no
// text in this language and stays a symbol.
TEST(DelphiFountain, RowsCutIntoTokens) {
    TDelphiFountain fountain(nullptr);
    struct Case {
        const char* row;
        TToks tokens;
    } cases[] = {
        {"s := #13#10 + #$0D + $FF;", {{"s", tokAnk}, {":", tokSymbol}, {"=", tokSymbol}, {"#13", tokCharCode},
                                        {"#10", tokCharCode}, {"+", tokSymbol}, {"#$0D", tokCharCodeHex}, {"+", tokSymbol},
                                        {"$FF", tokHex}, {";", tokSymbol}}},
        {"x := 'a{b'; { 'c }", {{"x", tokAnk}, {":", tokSymbol}, {"=", tokSymbol}, {"'a{b'", tokSingleQuote},
                                 {";", tokSymbol}, {"{ 'c }", tokBracket}}},
        {"(* c *) a // d", {{"(* c *)", tokBracket}, {"a", tokAnk}, {"// d", tokComment}}},
        {"\"q\"", {{"\"", tokSymbol}, {"q", tokAnk}, {"\"", tokSymbol}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Tokens(fountain, c.row), c.tokens) << c.row;
    // Character codes are coloured as strings, hex numbers as integers.
    EXPECT_EQ(Colors(fountain, "#13 #$0D $1F begin"),
              (std::vector<TFountainColor*>{NamedColor(fountain, "Str"), NamedColor(fountain, "Str"), NamedColor(fountain, "Int"),
                                            fountain.Reserve()}));
    EXPECT_EQ(fountain.ReserveWordList()->Count(), 95);
}

TEST(DelphiFountain, AsmBlocksAndPropertyDeclarationsSpanRows) {
    TDelphiFountain fountain(nullptr);
    TTestDocument doc(fountain, std::vector<std::string>{"asm", "  mov eax, 1 { c }", "  and eax, ebx", "end; and"});
    // Inside the block words, numbers and symbols become tokAsmBlock, but a comment is still cut
    // as a bracket.
    EXPECT_EQ(doc.State(1).ElementIndex, 2);
    EXPECT_EQ(doc.Paint(1), (TToks{{"mov", tokAsmBlock}, {"eax", tokAsmBlock}, {",", tokAsmBlock}, {"1", tokAsmBlock},
                                   {"{ c }", tokBracket}}));
    // Passing the state of row 2 puts this lone word inside the block, so it gets the block's
    // colour.
    EXPECT_EQ(Colors(fountain, "and", doc.State(2)), (std::vector<TFountainColor*>{NamedColor(fountain, "AsmBlock")}));
    // "end" closes the block and is itself no longer part of it: it has the ordinary kind and, as
    // the next check shows, the reserved colour.
    EXPECT_EQ(doc.Paint(3), (TToks{{"end", tokAnk}, {";", tokSymbol}, {"and", tokAnk}}));
    EXPECT_EQ(Colors(fountain, "end", doc.State(3)), (std::vector<TFountainColor*>{fountain.Reserve()}));

    // Row 0 has no semicolon, so the declaration stays open and row 1 finds read and write
    // reserved. The semicolon after SetSize ends it, which leaves read plain in row 2.
    TTestDocument decl(fountain, std::vector<std::string>{"property Size: Integer", "  read FSize write SetSize;",
                                                          "read"});
    EXPECT_EQ(decl.State(1).ElementIndex, 1);
    EXPECT_EQ(decl.Paint(1), (TToks{{"read", tokReserve}, {"FSize", tokAnk}, {"write", tokReserve}, {"SetSize", tokAnk},
                                    {";", tokSymbol}}));
    EXPECT_EQ(decl.Paint(2), (TToks{{"read", tokAnk}}));
    EXPECT_EQ(Tokens(fountain, "property X: Integer; public read"),
              (TToks{{"property", tokAnk}, {"X", tokAnk}, {":", tokSymbol}, {"Integer", tokAnk}, {";", tokSymbol},
                     {"public", tokAnk}, {"read", tokAnk}}));
}
