/*
 * Checks how the dezA scanner cuts text into tokens by comparing each token, written as its class,
 * text and id or value, with an expected list. Tokens and Failure come from the shared scanning
 * base and run on the fixture's parser. Line breaks appear as "line n", where n counts every break
 * passed so far, even those that gave no token. The last two tests scan one text twice, plainly
 * and with look-ahead, each time with its own parser and scripter, and require equal traces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/engine/EngineFailure.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/testkit/TokenTrace.h"
#include "script/lang/tests/ScanningTest.h"
#include "script/lang/tests/DezADriver.h"

namespace {

using Strings = std::vector<std::string>;

// Adds nothing to the base; it binds the shared scanning helpers to the dezA parser and gives the
// suite its name.
class DezAScanning : public TScanningTest<TDezADriver> {};

TEST_F(DezAScanning, OperatorsTakeTheLongestToken) {
    EXPECT_EQ(Tokens("x = == > >= >> >>= >>> >>>= < <= << <<="),
              (Strings{"id x", "special = #-66", "special == #-99", "special > #-97", "special >= #-107",
                       "special >> #-76", "special >>= #-1009", "special >>> #-78", "special >>>= #-1011",
                       "special < #-95", "special <= #-109", "special << #-74", "special <<= #-1008"}));
    EXPECT_EQ(Tokens("+ ++ += - -- -= * *= / /= % %="),
              (Strings{"special + #-80", "special ++ #-1001", "special += #-1003", "special - #-82",
                       "special -- #-1002", "special -= #-1004", "special * #-87", "special *= #-1005",
                       "special / #-89", "special /= #-1006", "special % #-92", "special %= #-1007"}));
    // Where no longer operator exists the scanner falls back to shorter ones, so "^=" gives two
    // tokens, while "|=" and "&=" are one each.
    EXPECT_EQ(Tokens("& && &= | || |= ! != ~ ^ ? ^="),
              (Strings{"special & #-1012", "special && #-1015", "special &= #-1021", "special | #-1013",
                       "special || #-1016", "special |= #-1020", "special ! #-1018", "special != #-101",
                       "special ~ #-1017", "special ^ #-1014", "special ? #-1019",
                       // There is no "^=": it is "^" and "=".
                       "special ^ #-1014", "special = #-66"}));
    EXPECT_EQ(Tokens("( ) [ ] { } : ; , ."),
              (Strings{"special ( #-901", "special ) #-902", "special [ #-903", "special ] #-904", "special { #-905",
                       "special } #-906", "special : #-909", "special ; #-907", "special , #-910", "special . #-908"}));
}

TEST_F(DezAScanning, WordOperatorsInAnyCase) {
    // The id is the same in any case, but the token keeps its spelling. Whole words are compared:
    // "inx" is a name and is not cut after "in".
    EXPECT_EQ(Tokens("in IN In instanceof INSTANCEOF delete Delete Int int inx"),
              (Strings{"special in #-32", "special IN #-32", "special In #-32", "special instanceof #-34",
                       "special INSTANCEOF #-34", "special delete #-22", "special Delete #-22", "id Int", "id int",
                       "id inx"}));
}

TEST_F(DezAScanning, LiteralsAndComments) {
    // Single quotes keep \n as two characters, double quotes turn it into a line break. The 0x
    // form is rewritten, so 0x10 has the text $10.
    EXPECT_EQ(Tokens("12 1.5 $1F 0x10 'a\\n' \"a\\n\""),
              (Strings{"int 12 = int 12", "float 1.5 = double 1.5", "int $1F = int 31", "int $10 = int 16",
                       "string a\\n", "string a\n"}));
    EXPECT_EQ(Tokens("a /* x\n y */ b // c\nd // e"), (Strings{"id a", "id b", "line 2", "id d"}));
    EXPECT_EQ(Tokens("a /* never closed\n"), Strings{"id a"});
    // Reads the state left by the scan just before: the unclosed comment ran to the end of the
    // text and its one break was counted.
    EXPECT_EQ(Parser.Scanner->LineNumber, 1);
}

TEST_F(DezAScanning, Directives) {
    // The line break that ends a directive line is a line break token like any other.
    EXPECT_EQ(Tokens("#define A\n#ifdef A\nx\n#else\ny\n#endif\nz"),
              (Strings{"line 1", "line 2", "id x", "line 3", "line 6", "id z"}));
    EXPECT_EQ(Failure("x\n#pragma once"), "Invalid compiler directive @2");
}

TEST_F(DezAScanning, PageTemplates) {
    // Tags give no tokens of their own, except that "<%=" stands for the word print. Text after a
    // closing tag is a token even when empty, hence the bare "html " at the end.
    EXPECT_EQ(Tokens("<html>a<?vov x ?>b<% y %>c<%= z; %>"),
              (Strings{"html <html>a", "id x", "html b", "id y", "html c", "none print", "id z", "special ; #-907",
                       "html "}));
    // One blank or tab before the word, in any case; a page of plain words is program text.
    EXPECT_EQ(Tokens("<? vov x ?>"), (Strings{"id x", "html "}));
    EXPECT_EQ(Tokens("<?\tVOV x"), Strings{"id x"});
    // A comment ahead of the first "<" does not stop the text from being taken as a page.
    EXPECT_EQ(Tokens("/* c */\n<b>t"), (Strings{"line 1", "html <b>t"}));
    EXPECT_EQ(Tokens("a < b"), (Strings{"id a", "special < #-95", "id b"}));
    // "?" and "%" are operators inside a program but are refused as the first character, and so is
    // "<" unless it opens a tag in one of the accepted forms.
    const std::pair<const char*, const char*> failures[] = {
        {"<?  vov x", "Illegal character @1"},
        {"<?php x", "Illegal character @1"},
        {"<?", "Illegal character @1"},
        {"<1", "Illegal character @1"},
        {"?x", "Illegal character @1"},
        {"%x", "Illegal character @1"},
        {"x\n\x01", "Illegal character @2"},
        {"x @", "Illegal character @1"},
        {"x `", "Illegal character @1"},
    };
    for (const auto& [text, expected] : failures) EXPECT_EQ(Failure(text), expected) << text;
}

TEST_F(DezAScanning, DoubleByteText) {
    // Shift-JIS 83 5C and 95 5C end in a backslash, 81 7D in a "}", 82 A0 is a kana.
    const std::string so = "\x83\x5C", hyou = "\x95\x5C", brace = "\x81\x7D", kana = "\x82\xA0";
    // Both bytes must be taken as one character. Read alone, the trailing 5C would act on the
    // closing double quote.
    EXPECT_EQ(Tokens("\"" + so + "\" '" + hyou + "'"), (Strings{"string " + so, "string " + hyou}));
    EXPECT_EQ(Tokens("/* " + so + "*/ x // " + brace + "\ny"), (Strings{"id x", "line 1", "id y"}));
    // Here 83 5C is followed by a real \n: the bytes 5C 5C must not be paired, or the line break
    // would be lost. The lone FF passes unchanged in page text.
    EXPECT_EQ(Tokens("x ?>" + so + "\\n" + brace + "\xFF<?vov y"),
              (Strings{"id x", "html " + so + "\n" + brace + "\xFF", "id y"}));
    // Outside strings and comments these bytes are no part of the language.
    EXPECT_EQ(Failure("x\n" + kana), "Illegal character @2");
    EXPECT_EQ(Failure("x \xFF y"), "Illegal character @1");
}

TEST_F(DezAScanning, LookAheadChangesNothing) {
    // "#" lines are read past while looking ahead: the directive is carried out once.
    const std::string text = "a \"x\\%d=b\" #define Q\n<%= f %>t\n<?vov /* c\n */ '''l\nm''' 1.5 b >>>= c";
    TRecordingScripter other;
    TDezADriver parser;
    const TScanTrace plain = TraceScan(Parser, Scripter, text, false);
    const TScanTrace ahead = TraceScan(parser, other, text, true);
    EXPECT_EQ(LookAheadDifference(plain, ahead), "");
    // Equal events show that the #define met while looking ahead was not carried out a second
    // time.
    EXPECT_EQ(other.Events, Scripter.Events);
    EXPECT_TRUE(other.IsDefined("Q"));
}

TEST_F(DezAScanning, LookAheadFollowsConditionalRegions) {
    const std::string text = "a #ifdef NOTDEF\nb\n#else\nc\n#endif\n#define R\nd";
    TRecordingScripter other;
    TDezADriver parser;
    const TScanTrace plain = TraceScan(Parser, Scripter, text, false);
    // The plain trace is checked by itself first, so that two equally wrong traces cannot pass as
    // equal. Breaks 1 and 2 belong to the skipped part.
    EXPECT_EQ(plain.Tokens, (Strings{"id a", "line 3", "id c", "line 4", "line 5", "line 6", "id d", "EOF"}));
    EXPECT_EQ(LookAheadDifference(plain, TraceScan(parser, other, text, true)), "");
}

}  // namespace
