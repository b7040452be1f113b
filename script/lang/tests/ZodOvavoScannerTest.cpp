/*
 * Scans short program texts with the zodOvavo parser and compares the result with exact
 * expectations: a list of token strings, or the message of a failure with its line. The lists are
 * compared whole, so an extra, lost or reordered token fails a test. The cases go from plain
 * program text (operators, words, comments, line ends) to islands inside HTML and to double-byte
 * text. The look-ahead case traces two parsers of its own instead of using the fixture's helpers.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "script/engine/Operations.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/testkit/TokenTrace.h"
#include "script/lang/tests/ScanningTest.h"
#include "script/lang/zodOvavo/ZodOvavoParser.h"

namespace {

using Strings = std::vector<std::string>;

class ZodOvavoScanning : public TScanningTest<TZODOvavoParser> {
protected:
    // Takes the number from the engine's constant, so renumbering an OP_ value needs no edit here.
    // Tokens written out as literals, such as "special += #-1003", pin their numbers instead.
    static std::string Op(const char* text, std::int32_t id) { return std::string("special ") + text + " #" + std::to_string(id); }
};

TEST_F(ZodOvavoScanning, OperatorsAndTheirCompoundsWhenEqualsFollowsAtOnce) {
    EXPECT_EQ(Tokens("+ += - -= * *= / /= \\ \\= ^ ^= & &="),
              (Strings{Op("+", OP_PLUS), "special += #-1003", Op("-", OP_MINUS), "special -= #-1004", Op("*", OP_MULT),
                       "special *= #-1005", Op("/", OP_DIV), "special /= #-1006", Op("\\", OP_INT_DIV),
                       "special \\= #-1008", Op("^", OP_POWER), "special ^= #-1007", "special & #-1019",
                       "special &= #-1009"}));
    // A blank between "&" and "=" keeps them two tokens, whereas "&=" above is one.
    EXPECT_EQ(Tokens("x & = y"), (Strings{"id x", "special & #-1019", Op("=", OP_EQ), "id y"}));
    // The pair "><" is no operator of its own and comes out as ">" and then "<".
    EXPECT_EQ(Tokens("= < <= <> > >= >< ( ) [ ] , . :"),
              (Strings{Op("=", OP_EQ), Op("<", OP_LT), Op("<=", OP_LE), Op("<>", OP_NE), Op(">", OP_GT), Op(">=", OP_GE),
                       Op(">", OP_GT), Op("<", OP_LT), "special ( #-901", "special ) #-902", "special [ #-903",
                       "special ] #-904", "special , #-910", "special . #-908", "special : #-909"}));
}

TEST_F(ZodOvavoScanning, WordOperatorsInAnyCaseKeepTheirText) {
    // A word operator must be the whole word: Modx and Imply stay identifiers. The number is the
    // same in any case, while the text keeps its spelling.
    EXPECT_EQ(Tokens("a Mod b MOD mod Modx And OR xor NOT In IMP Imply"),
              (Strings{"id a", Op("Mod", OP_MOD), "id b", Op("MOD", OP_MOD), Op("mod", OP_MOD), "id Modx",
                       Op("And", OP_AND), Op("OR", OP_OR), Op("xor", OP_XOR), Op("NOT", OP_NOT), Op("In", OP_IN_SET),
                       "special IMP #-1018", "id Imply"}));
}

TEST_F(ZodOvavoScanning, CommentsRunToTheLineEnd) {
    // The quote inside the comment opens no string, and the line end after the comment still
    // yields its own token.
    EXPECT_EQ(Tokens("x ' a comment \"\ny ' last"), (Strings{"id x", "line 1", "id y"}));
    EXPECT_EQ(Tokens("' only"), Strings{});
    // A lone CR is one line end; CR LF is one too.
    EXPECT_EQ(Tokens("a\rb ' c\r\nc\r"), (Strings{"id a", "line 1", "id b", "line 2", "id c", "line 3"}));
    // The directive leaves only its line end in the token list; its effect shows in the scripter's
    // definitions.
    EXPECT_EQ(Tokens("#define Q\nx"), (Strings{"line 1", "id x"}));
    EXPECT_TRUE(Scripter.IsDefined("Q"));
}

TEST_F(ZodOvavoScanning, IllegalCharacters) {
    const std::pair<std::string, const char*> failures[] = {
        {"x;", "Illegal character @1"},     {"x\n{", "Illegal character @2"}, {"}", "Illegal character @1"},
        {"!x", "Illegal character @1"},     {"~", "Illegal character @1"},    {"a | b", "Illegal character @1"},
        {"\x0B", "Illegal character @1"},   {"\x0C", "Illegal character @1"}, {"x \xFF y", "Illegal character @1"},
        {"x\r\r@", "Illegal character @3"}, {"<1", "Illegal character @1"},   {"<?php x", "Illegal character @1"},
        {"?x", "Illegal character @1"},     {"%x", "Illegal character @1"},
    };
    for (const auto& [text, expected] : failures) EXPECT_EQ(Failure(text), expected) << text;
}

TEST_F(ZodOvavoScanning, IslandsEndTheirLastStatement) {
    // The ":" comes before the closing tag unless the line already ended there.
    EXPECT_EQ(Tokens("<p><% x = 1 %>t"),
              (Strings{"html <p>", "id x", Op("=", OP_EQ), "int 1 = int 1", "special : #-909", "html t"}));
    EXPECT_EQ(Tokens("<%= 5 %>"), (Strings{"none print", "int 5 = int 5", "special : #-909", "html "}));
    // Either closing tag ends an island, whichever tag opened it. A ":" already written before the
    // tag is not doubled.
    EXPECT_EQ(Tokens("<?vov x\n \t%>a<% y: ?>"),
              (Strings{"id x", "line 1", "html a", "id y", "special : #-909", "html "}));
    // Even an empty island yields the ":".
    EXPECT_EQ(Tokens("<%%>b"), (Strings{"special : #-909", "html b"}));
    // A "?" or "%" before anything but ">" means nothing in program text.
    EXPECT_EQ(Tokens("<% a ? % b %>"), (Strings{"id a", "id b", "special : #-909", "html "}));
    // The ":" is queued: looking ahead shows it and changes nothing.
    const std::string text = "<b><% If a Then : x = 1 ' c\n%>i<%= x & \"s\" %>\n<% End If %>e";
    // Separate scripters and parsers keep the first trace from influencing the second.
    TRecordingScripter first, second;
    TZODOvavoParser plainParser, aheadParser;
    const TScanTrace plain = TraceScan(plainParser, first, text, false);
    EXPECT_EQ(plain.Tokens[4], "special : #-909");
    EXPECT_EQ(LookAheadDifference(plain, TraceScan(aheadParser, second, text, true)), "");
}

TEST_F(ZodOvavoScanning, DoubleByteText) {
    // Shift-JIS 83 5C and 95 5C end in a backslash, 81 7D in a "}", 82 A0 is a kana.
    const std::string so = "\x83\x5C", hyou = "\x95\x5C", brace = "\x81\x7D", kana = "\x82\xA0";
    // The 5C byte that ends the character must not be read as a backslash escaping the closing
    // quote.
    EXPECT_EQ(Tokens("\"" + so + "\" x ' " + hyou + "\ny"), (Strings{"string " + so, "id x", "line 1", "id y"}));
    // In HTML text the written \n becomes a line feed, but the 5C inside the character before it
    // stays. FF passes here, though program text rejects it.
    EXPECT_EQ(Tokens("<% x %>" + so + "\\n" + brace + "\xFF<% y"),
              (Strings{"id x", "special : #-909", "html " + so + "\n" + brace + "\xFF", "id y"}));
    EXPECT_EQ(Failure("x\n" + kana), "Illegal character @2");
}

}  // namespace
