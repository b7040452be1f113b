/*
 * Feeds short texts to the scanner of TVUVEdevadParser and compares the tokens, line numbers and
 * error messages with expected strings. Tokens and Failure do the scanning for most tests, and a
 * few then look at what the scan left behind in the fixture's Parser and Scripter, such as the
 * line number or a defined name. One test scans the same text with and without look-ahead, using a
 * second parser and scripter so that the two passes share nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "script/engine/Operations.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/testkit/TokenTrace.h"
#include "script/lang/tests/ScanningTest.h"
#include "script/lang/vuvEdevad/VuvEdevadParser.h"

namespace {

using Strings = std::vector<std::string>;

class VuvEdevadScanning : public TScanningTest<TVUVEdevadParser> {
protected:
    // Builds the expected entry for a token whose id is an operation code: Special("+", OP_PLUS)
    // gives "special + #" followed by the number of OP_PLUS.
    static std::string Special(const std::string& text, std::int32_t id) { return "special " + text + " #" + std::to_string(id); }
};

TEST_F(VuvEdevadScanning, PunctuationAndOperators) {
    // Most operators carry their operation code as token id, so a parser can emit it directly.
    // "..", "@" and the punctuation have negative ids instead. Two-character operators win over
    // their first character, as ":=" does over ":".
    EXPECT_EQ(Tokens(":= : .. . @ ^ <= >= <> < > = + - * / ( ) [ ] , ;"),
              (Strings{Special(":=", OP_ASSIGN), "special : #-909", "special .. #-1001", "special . #-908",
                       "special @ #-1002", Special("^", OP_GET_TERMINAL), Special("<=", OP_LE), Special(">=", OP_GE),
                       Special("<>", OP_NE), Special("<", OP_LT), Special(">", OP_GT), Special("=", OP_EQ),
                       Special("+", OP_PLUS), Special("-", OP_MINUS), Special("*", OP_MULT), Special("/", OP_DIV),
                       "special ( #-901", "special ) #-902", "special [ #-903", "special ] #-904", "special , #-910",
                       "special ; #-907"}));
    // A number stops before "..": '1..5' is a range, 'p^' a dereference.
    EXPECT_EQ(Tokens("1..5 p^"), (Strings{"int 1 = int 1", "special .. #-1001", "int 5 = int 5", "id p",
                                          Special("^", OP_GET_TERMINAL)}));
}

TEST_F(VuvEdevadScanning, WordOperatorsInAnyCaseKeepTheirText) {
    // All three spellings of div get OP_INT_DIV and keep their own text. "divide" merely begins
    // with an operator word and stays an identifier.
    EXPECT_EQ(Tokens("div DIV Div mod and or xor not shl shr in as divide"),
              (Strings{Special("div", OP_INT_DIV), Special("DIV", OP_INT_DIV), Special("Div", OP_INT_DIV),
                       Special("mod", OP_MOD), Special("and", OP_AND), Special("or", OP_OR), Special("xor", OP_XOR),
                       Special("not", OP_NOT), Special("shl", OP_LEFT_SHIFT), Special("shr", OP_RIGHT_SHIFT),
                       Special("in", OP_IN_SET), Special("as", OP_TYPE_CAST), "id divide"}));
}

TEST_F(VuvEdevadScanning, CommentsAndLineEnds) {
    // "{}" is a complete, empty comment, and the "//" comment leaves its line end to be reported.
    EXPECT_EQ(Tokens("{} { a } x // rest\ny"), (Strings{"id x", "line 1", "id y"}));
    // A comment's line ends are counted; CR LF once, a lone CR as one line end.
    EXPECT_EQ(Tokens("a { 1\r\n2\r3\n } b"), (Strings{"id a", "id b"}));
    // LineNumber counts from 0: the comment holds CR LF, a lone CR and a LF, which makes three
    // line ends. Failure messages count from 1.
    EXPECT_EQ(Parser.Scanner->LineNumber, 3);
    EXPECT_EQ(Tokens("a\rb\r\nc"), (Strings{"id a", "line 1", "id b", "line 2", "id c"}));
    // "(*" is no comment: it is "(" and "*".
    EXPECT_EQ(Tokens("(* x *)"), (Strings{"special ( #-901", Special("*", OP_MULT), "id x", Special("*", OP_MULT),
                                          "special ) #-902"}));
    // A first "#!" line names the interpreter.
    EXPECT_EQ(Tokens("#!/usr/bin/run -x\nx"), (Strings{"line 1", "id x"}));
    // An open comment swallows the rest of the text, with no token and no error.
    EXPECT_EQ(Tokens("{ never closed\n"), Strings{});
}

TEST_F(VuvEdevadScanning, CharacterCodesJoinTheStringsAroundThem) {
    // Codes and quoted parts that touch form one string; a space ends it. So #65#66 is "AB", while
    // #$41 after the space is a new string, hexadecimal 41 = 65 = "A". A doubled quote stands for
    // one quote, and "\n" in double quotes is a line end.
    EXPECT_EQ(Tokens("#65#66 #$41 'a'#9'b' #13#10'x' 'it''s' \"a\\n\""),
              (Strings{"string AB", "string A", "string a\tb", "string \r\nx", "string it's", "string a\n"}));
    // A code that is no number fails in the integer conversion.
    EXPECT_EQ(Failure("x :=\n#1G"), "'1G' is not a valid integer value @2");
    // The letter is taken as part of the code, so 1A fails as a whole instead of being read as 1
    // followed by A. Without "$" the code is decimal.
    EXPECT_EQ(Failure("#1A"), "'1A' is not a valid integer value @1");
    EXPECT_EQ(Failure("#"), "'' is not a valid integer value @1");
}

TEST_F(VuvEdevadScanning, DirectivesExceptWhileLookingAhead) {
    // A look-ahead reads a directive as a comment: it is carried out once, when really read.
    TRecordingScripter other;
    // The plain pass uses the fixture's own Parser and Scripter, the look-ahead pass this second
    // pair.
    TVUVEdevadParser parser;
    const std::string text = "a {$DEFINE Q} b {x} 'c'#10 1..2 <> d";
    const TScanTrace plain = TraceScan(Parser, Scripter, text, false);
    const TScanTrace ahead = TraceScan(parser, other, text, true);
    EXPECT_EQ(LookAheadDifference(plain, ahead), "");
    // Equal events show that looking ahead neither repeats nor drops the directive.
    EXPECT_EQ(other.Events, Scripter.Events);
    EXPECT_TRUE(other.IsDefined("Q"));
    // X is defined by the time {$IFDEF X} is read, so a is kept and the {$ELSE} part with b is
    // skipped.
    EXPECT_EQ(Tokens("{$DEFINE X}{$IFDEF X}a{$ELSE}b{$ENDIF} c"), (Strings{"id a", "id c"}));
    EXPECT_TRUE(Scripter.IsDefined("X"));
    EXPECT_EQ(Failure("x\n{$frobnicate}"), "Invalid compiler directive @2");
}

TEST_F(VuvEdevadScanning, PageTemplates) {
    EXPECT_EQ(Tokens("<html>a<?vov x ?>b<% y %>c<%= z; %>"),
              (Strings{"html <html>a", "id x", "html b", "id y", "html c", "none print", "id z", "special ; #-907",
                       "html "}));
    // In program text a lone "%" or "?" is skipped.
    EXPECT_EQ(Tokens("x % y ? z"), (Strings{"id x", "id y", "id z"}));
    // "?x" and "%x" fail only because they open the text; between tokens the same characters are
    // skipped, as just tested.
    const std::pair<const char*, const char*> failures[] = {
        {"<?php x", "Illegal character @1"}, {"<1", "Illegal character @1"}, {"?x", "Illegal character @1"},
        {"%x", "Illegal character @1"},      {"x !", "Illegal character @1"}, {"x\n&", "Illegal character @2"},
        {"x |", "Illegal character @1"},     {"x ~", "Illegal character @1"}, {"x }", "Illegal character @1"},
    };
    for (const auto& [text, expected] : failures) EXPECT_EQ(Failure(text), expected) << text;
}

TEST_F(VuvEdevadScanning, DoubleByteText) {
    // Shift-JIS 83 5C and 95 5C end in a backslash, 81 7D in a "}".
    const std::string so = "\x83\x5C", hyou = "\x95\x5C", brace = "\x81\x7D";
    // A trail byte 5C taken for a backslash would escape the closing quote.
    EXPECT_EQ(Tokens("\"" + so + "\" '" + hyou + "'"), (Strings{"string " + so, "string " + hyou}));
    // A trail byte "}" does not end a comment of either kind.
    EXPECT_EQ(Tokens("{ " + brace + " } x // " + brace + "\ny"), (Strings{"id x", "line 1", "id y"}));
    // In page text the backslash and n after the 83 5C character become a line end. The 5C inside
    // the character must not pair up with that backslash.
    EXPECT_EQ(Tokens("x ?>" + so + "\\n" + brace + "<?vov y"), (Strings{"id x", "html " + so + "\n" + brace, "id y"}));
    EXPECT_EQ(Failure("x\n\x82\xA0"), "Illegal character @2");
}

}  // namespace
