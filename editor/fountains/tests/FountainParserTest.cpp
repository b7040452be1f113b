/*
 * Checks the parsing rules that the fountains share: numbers, words, double-byte text, mail
 * addresses, URLs, quoted texts, and above all how a token or construct goes on in the next row.
 * The state at a row's start tells the parser how to resume: StartToken gives the kind of a token
 * cut by wrapping, WrappedByte how many of its bytes lie in the new row, and BracketIndex which
 * bracket pair is open, or -1 for none. The last test runs every fountain over rows cut off at
 * each possible byte.
 */
#include <gtest/gtest.h>

#include "editor/fountains/CppFountain.h"
#include "editor/fountains/EditorFountain.h"
#include "editor/fountains/IBFountain.h"
#include "editor/fountains/TextFountain.h"
#include "editor/fountains/tests/FountainTestKit.h"

// The shared rules, seen through the editor's own fountain with every option off.
TEST(FountainParser, SharedRulesCutARowIntoTokens) {
    // An exponent letter makes a float even with no digits after it, as in "12E". In "12. x" the
    // number is a float too, but the point is left over as a symbol.
    TEditorFountain fountain(nullptr);
    struct Case {
        const char* row;
        TToks tokens;
    } cases[] = {
        {"12.5e+3", {{"12.5e+3", tokFloat}}},
        {"12. x", {{"12", tokFloat}, {".", tokSymbol}, {"x", tokAnk}}},
        {"12E", {{"12E", tokFloat}}},
        {"12.E-4", {{"12.E-4", tokFloat}}},
        {"007 a_b9", {{"007", tokInteger}, {"a_b9", tokAnk}}},
        {"\ta", {{"\t", tokTab}, {"a", tokAnk}}},
        {"a+b", {{"a", tokAnk}, {"+", tokSymbol}, {"b", tokAnk}}},
        // "１，０００" full-width digits with a full-width comma
        {"\x82\x50\x81\x43\x82\x4f\x82\x4f", {{"\x82\x50\x81\x43\x82\x4f\x82\x4f", tokDBDigit}}},
        // "カタカナー"
        {"\x83\x4a\x83\x5e\x83\x4a\x83\x69\x81\x5b", {{"\x83\x4a\x83\x5e\x83\x4a\x83\x69\x81\x5b", tokDBKatakana}}},
        // "漢字かな": kanji then hiragana
        {"\x8a\xbf\x8e\x9a\x82\xa9\x82\xc8", {{"\x8a\xbf\x8e\x9a", tokDBKanji}, {"\x82\xa9\x82\xc8", tokDBHiragana}}},
        // "ＡＢ" full-width letters, "。" a double-byte symbol, "ｱｲ" half-width kana, "｡" kana punctuation
        {"\x82\x60\x82\x61\x81\x42\xb1\xb2\xa1",
         {{"\x82\x60\x82\x61", tokDBAlpha}, {"\x81\x42", tokDBSymbol}, {"\xb1\xb2", tokKana}, {"\xa1", tokKanaSymbol}}},
        // a lead byte with no valid trail byte, and one at the end of the row, stand alone
        {"\x82\x20\x83", {{"\x82", tokDBSymbol}, {"\x83", tokDBSymbol}}},
        {"\x88", {{"\x88", tokDBKanji}}},
        {"   ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Tokens(fountain, c.row), c.tokens) << c.row;
}

TEST(FountainParser, MailAddressesAndUrlsNeedTheirWholeShape) {
    TTextFountain fountain(nullptr);
    EXPECT_EQ(Tokens(fountain, "mail me@host.example now"),
              (TToks{{"mail", tokAnk}, {"me@host.example", tokMail}, {"now", tokAnk}}));
    // With no dot after the host this is no address, and the text falls back to word, symbol,
    // word. The next row lacks the name before "@".
    EXPECT_EQ(Tokens(fountain, "me@host"), (TToks{{"me", tokAnk}, {"@", tokSymbol}, {"host", tokAnk}}));
    EXPECT_EQ(Tokens(fountain, "@a.b"), (TToks{{"@", tokSymbol}, {"a", tokAnk}, {".", tokSymbol}, {"b", tokAnk}}));
    EXPECT_EQ(Tokens(fountain, "see http://x.org/a?b=1 or https://y"),
              (TToks{{"see", tokAnk}, {"http://x.org/a?b=1", tokUrl}, {"or", tokAnk}, {"https://y", tokUrl}}));
    // A scheme needs no slashes: "ftp:x" is a URL.
    EXPECT_EQ(Tokens(fountain, "ftp:x www.a HTTP:"),
              (TToks{{"ftp:x", tokUrl}, {"www.a", tokUrl}, {"HTTP", tokAnk}, {":", tokSymbol}}));
}

TEST(FountainParser, QuotedTextsEscapeByDoublingAndRunOnAcrossRows) {
    TIBFountain fountain(nullptr);
    EXPECT_EQ(Tokens(fountain, "'It''s in quotes' x"), (TToks{{"'It''s in quotes'", tokSingleQuote}, {"x", tokAnk}}));
    // "'漢'" : a trail byte equal to the quote does not close the text
    EXPECT_EQ(Tokens(fountain, "'\x83\x27'"), (TToks{{"'\x83\x27'", tokSingleQuote}}));

    TTestDocument doc(fountain, {TRow{"a 'open", true}, TRow{"still' b"}});
    EXPECT_EQ(doc.State(1).StartToken, tokSingleQuote);
    EXPECT_EQ(doc.State(1).WrappedByte, 0);
    // Painting a wrapped row reads a cut token on into the next row, so the text shown for row 0
    // is whole. Row 1 then starts with the rest of it.
    EXPECT_EQ(doc.Paint(0), (TToks{{"a", tokAnk}, {"'openstill'", tokSingleQuote}}));
    EXPECT_EQ(doc.Paint(1), (TToks{{"still'", tokSingleQuote}, {"b", tokAnk}}));
}

TEST(FountainParser, AWordCutByWrappingResumesByByteCount) {
    TCppFountain fountain(nullptr);
    TTestDocument reserved(fountain, {TRow{"x = whi", true}, TRow{"le;"}});
    EXPECT_EQ(reserved.State(1).StartToken, tokReserve);
    // "whi" and "le" make while, and two of its bytes lie in this row. The kind is settled on the
    // whole word, since "le" alone could not be known as reserved.
    EXPECT_EQ(reserved.State(1).WrappedByte, 2);
    EXPECT_EQ(reserved.Paint(1), (TToks{{"le", tokReserve}, {";", tokSymbol}}));

    // The same cut through an ordinary word: "abc" and "de", again with two bytes left.
    TTestDocument plain(fountain, {TRow{"x = abc", true}, TRow{"de;"}});
    EXPECT_EQ(plain.State(1).StartToken, tokAnk);
    EXPECT_EQ(plain.State(1).WrappedByte, 2);
    EXPECT_EQ(plain.Paint(1), (TToks{{"de", tokAnk}, {";", tokSymbol}}));
}

TEST(FountainParser, ABlockCommentOverThreeRows) {
    TCppFountain fountain(nullptr);
    TTestDocument doc(fountain, std::vector<std::string>{"a /* one", "two", "three */ b", "c"});
    // Rows 1 and 2 start inside pair 0. Row 2 closes it, so row 3 starts with -1.
    EXPECT_EQ(doc.State(1).BracketIndex, 0);
    EXPECT_EQ(doc.State(2).BracketIndex, 0);
    EXPECT_EQ(doc.State(3).BracketIndex, -1);
    EXPECT_EQ(doc.Paint(0), (TToks{{"a", tokAnk}, {"/* one", tokBracket}}));
    EXPECT_EQ(doc.Paint(1), (TToks{{"two", tokBracket}}));
    EXPECT_EQ(doc.Paint(2), (TToks{{"three */", tokBracket}, {"b", tokAnk}}));
    EXPECT_EQ(doc.Paint(3), (TToks{{"c", tokAnk}}));
}

TEST(FountainParser, ARightBracketCutByWrapping) {
    TCppFountain fountain(nullptr);
    TTestDocument doc(fountain, {TRow{"/* x *", true}, TRow{"/ y"}});
    EXPECT_EQ(doc.State(1).StartToken, tokBracket);
    EXPECT_EQ(doc.State(1).WrappedByte, 1);
    EXPECT_EQ(doc.State(1).BracketIndex, 0);
    EXPECT_EQ(doc.Paint(1), (TToks{{"/", tokBracket}, {"y", tokAnk}}));
}

TEST(FountainParser, ALineCommentWrappedOverThreeRows) {
    TCppFountain fountain(nullptr);
    // Rows 0 and 1 wrap, row 2 ends the line. The comment therefore reaches through row 2 and
    // stops there, and row 3 starts with StartToken 0.
    TTestDocument doc(fountain, {TRow{"x // a long", true}, TRow{" comment ", true}, TRow{"ends"}, TRow{"y"}});
    EXPECT_EQ(doc.State(1).StartToken, tokComment);
    EXPECT_EQ(doc.State(2).StartToken, tokComment);
    EXPECT_EQ(doc.State(3).StartToken, 0);
    // The space at the start of the row is skipped, the one before "ends" belongs to the token,
    // which is read on into row 2.
    EXPECT_EQ(doc.Paint(1), (TToks{{"comment ends", tokComment}}));
    EXPECT_EQ(doc.Paint(2), (TToks{{"ends", tokComment}}));
    EXPECT_EQ(doc.Paint(3), (TToks{{"y", tokAnk}}));
}

TEST(FountainParser, ARowOfSpacesPassesItsStateOn) {
    TCppFountain fountain(nullptr);
    // The middle row yields no tokens, so no token can set the state; the open comment must still
    // reach row 2.
    TTestDocument doc(fountain, std::vector<std::string>{"/* open", "    ", "*/"});
    EXPECT_EQ(doc.State(1).BracketIndex, 0);
    EXPECT_EQ(doc.State(2).BracketIndex, 0);
    EXPECT_EQ(doc.Paint(2), (TToks{{"*/", tokBracket}}));
}

TEST(FountainParser, AStoredByteCountNeverCarriesATokenPastTheRow) {
    TCppFountain fountain(nullptr);
    TRowAttributeData state;
    state.StartToken = tokAnk;
    // Far more than the two bytes of the row, as when a stored state no longer fits a text that
    // was shortened. The token must stop at the row's end.
    state.WrappedByte = 200;
    EXPECT_EQ(Tokens(fountain, "ab", state), (TToks{{"ab", tokAnk}}));
}

#include "editor/fountains/BashFountain.h"
#include "editor/fountains/DelphiFountain.h"
#include "editor/fountains/HTMLFountain.h"
#include "editor/fountains/JavaFountain.h"
#include "editor/fountains/RubyFountain.h"
#include "editor/fountains/XMLFountain.h"

// Every prefix of rows that stop inside a construct: no parser reads past the row's end.
TEST(FountainParser, NoParserReadsPastTheRow) {
    // Every option is switched on, so that each optional rule gets its turn on the cut rows.
    TEditorFountain editor(nullptr);
    editor.Commenter = "//";
    editor.Quotation = "\"";
    editor.HexPrefix = "0x";
    editor.ControlCode = editor.Mail = editor.Url = true;
    TTextFountain text(nullptr);
    TCppFountain cpp(nullptr);
    TJavaFountain java(nullptr);
    TBashFountain bash(nullptr);
    TIBFountain sql(nullptr);
    TXMLFountain xml(nullptr);
    THTMLFountain html(nullptr);
    TRubyFountain ruby(nullptr);
    TDelphiFountain delphi(nullptr);
    const char* rows[] = {
        "a <<-\"EOS\" ?\\M-\\C-x $-w $; %w( %r{ @@v ::s 0x_ 0b 0o 0d 1.5e+ =begin",
        "> \x81\x84\x81\x84 # | \x81\x62 www.a me@b.c http: https:",
        "<a b='c' d=\"e\" f=g>&amp;&#12;</a><!-- <![CDATA[ <? ]]>",
        "#13#$0D $FF (* { // '' \"\" ${ $( `x` 12.5e-3 0x1F",
        "\x82\x4f\x81\x43\x82\x9f\x81\x5b\x83\x40\x88\x9f\xa1\xb1\x82\x83\x88\x20",
    };
    for (TFountain* fountain : std::initializer_list<TFountain*>{&editor, &text, &cpp, &java, &bash, &sql, &xml, &html,
                                                                 &ruby, &delphi}) {
        // One parser serves all rows of a fountain, so it also has to start cleanly after a row
        // that broke off inside a construct.
        auto parser = fountain->CreateParser();
        for (const std::string row : rows) {
            // Runs from the empty row to the whole one. Nothing is compared; each call has to come
            // to the end of its row and return.
            for (std::size_t n = 0; n <= row.size(); ++n) Tokens(*parser, row.substr(0, n));
        }
    }
}
