/*
 * Feeds short texts to the scanner of a test parser and checks what the {$...} directives do to
 * the tokens that come out, to the recorded rows and events, and to the error raised. The fixture
 * gives the scripter a folder of its own on disk, so include directives find the files a test has
 * just written. Read drains the scanner into one string, and Failure wraps Read to turn an
 * exception into its text and line. The statement parser is not run: tokens are pulled straight
 * from the scanner.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "script/engine/EngineFailure.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/testkit/RowDump.h"
#include "script/lang/tests/TestLanguage.h"

namespace {

class Directives : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so tests of this fixture don't see each
        // other's include files.
        Folder = std::filesystem::temp_directory_path() /
                 ("tess-include-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(Folder);
        Scripter.Folder = Folder.string();
        Parser.IncludeFileExt = ".tst";
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    void WriteFile(const std::string& name, const std::string& text) {
        // Binary mode keeps "\n" a single byte on all platforms. The temporary stream closes at
        // the end of the statement, so the text is on disk before the scanner opens it.
        std::ofstream(Folder / name, std::ios::binary) << text;
    }

    // Identifier texts and line breaks ("/n" for the line number n) read from the text.
    std::string Read(const std::string& text) {
        Parser.SetScripter(&Scripter);
        Parser.Scanner->SetSourceCode(text);
        std::string words;
        for (;;) {
            Parser.Scanner->ReadToken();
            const TVOVToken& t = Parser.Scanner->Token;
            // The end of the text is a separator token too, so it must be tested before the line
            // below would print it as a line break.
            if (t.TokenClass == tcSeparator && t.ID == ID_EOF) return words;
            if (!words.empty()) words += ' ';
            words += t.TokenClass == tcSeparator ? "/" + std::to_string(t.ID) : t.Text;
        }
    }

    std::string Failure(const std::string& text) {
        try {
            Read(text);
        } catch (const TZOVOrovuzFailure& e) {
            // The line is read after the throw, so it tells where the scanner stopped. It counts
            // from 0: a directive after one line break fails at @1.
            return std::string(e.what()) + " @" + std::to_string(Parser.Scanner->LineNumber);
        }
        return "no failure";
    }

    std::filesystem::path Folder;
    TRecordingScripter Scripter;
    TTestParser Parser;
};

TEST_F(Directives, ConditionalRegions) {
    // Names are compared without case, so {$define a} switches on {$ifdef A}. In the last case two
    // breaks are skipped and the third, after the {$endif}, comes out as /3.
    const std::pair<const char*, const char*> cases[] = {
        {"{$define A} {$ifdef A} yes {$else} no {$endif} end", "yes end"},
        {"{$ifdef A} yes {$else} no {$endif} end", "no end"},
        {"{$ifndef A} yes {$endif} end", "yes end"},
        {"{$define a}{$ifdef A}{$ifdef B} ab {$else} a {$endif}{$endif}", "a"},
        // A region nested in a switched-off region stays off, whatever its own condition.
        {"{$define B}{$ifdef A} x {$ifdef B} y {$endif} z {$else} w {$endif}", "w"},
        {"{$ifdef A} x {$ifndef B} y {$else} v {$endif} z {$endif} w", "w"},
        // Other directives in a switched-off region are part of it.
        {"{$ifdef A}{$define C}{$I missing} x {$endif}{$ifdef C} c {$endif} e", "e"},
        {"{$define A}{$undef a}{$ifdef A} x {$endif} e", "e"},
        // Line breaks in skipped text are still counted.
        {"{$ifdef A}\n\n{$endif}\nx", "/3 x"},
    };
    for (const auto& [text, expected] : cases) {
        // The first case defines A and the second expects it undefined, so names must not carry
        // over.
        Scripter.Defines.clear();
        EXPECT_EQ(Read(text), expected) << text;
    }
}

TEST_F(Directives, DefinesEmitRowsAndEvents) {
    // Upcase_On gives a row of its own before its DEFINE row, while dbg(1) gives just the DEFINE
    // row. The name is upper-cased and keeps its bracketed part.
    Read("{$define Upcase_On}{$DEFINE dbg(1)}");
    EXPECT_EQ(DumpRows(Scripter.Rows, Scripter.Table, 1, Scripter.Rows.Card),
              "UPCASE ON(0, 0, 0)\n"
              "DEFINE(\"UPCASE_ON\", 0, 0)\n"
              "DEFINE(\"DBG(1)\", 0, 0)\n");
    EXPECT_EQ(Scripter.Events, (std::vector<std::string>{"AddClass NonameNamespace", "OnDefine UPCASE_ON", "OnDefine DBG(1)"}));
    EXPECT_EQ(Scripter.Defines, (std::set<std::string>{"UPCASE_ON", "DBG(1)"}));
}

TEST_F(Directives, Errors) {
    // An unclosed region is reported where the text ends, not where it began: after two line
    // breaks, at @2.
    const std::pair<const char*, const char*> cases[] = {
        {"{$frobnicate}", "Invalid compiler directive @0"},
        {"\n{$else}", "Invalid compiler directive @1"},
        {"{$endif}", "Invalid compiler directive @0"},
        {"{$ifdef A}{$else}{$else}{$endif}", "Invalid compiler directive @0"},
        {"{$ifdef A}\nx\n", "Missing ENDIF directive @2"},
        {"{$I nope}", "File nope.tst not found @0"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Failure(text), expected) << text;
}

TEST_F(Directives, IncludeFiles) {
    // The break inside lib.tst comes out as /1, the line of its directive, and the main text then
    // goes on with /2. Lines ends at 2, the number of breaks in the main text.
    WriteFile("lib.tst", "in1\nin2 {$i inner}");
    WriteFile("inner.tst", "deep");
    WriteFile("other.inc", "other");
    // Tokens of an included file carry the line of the directive.
    EXPECT_EQ(Read("a\n{$I lib} b\n{$include \"other.inc\"} c"), "a /1 in1 /1 in2 deep b /2 other c");
    EXPECT_EQ(Scripter.Lines, 2);
}

TEST_F(Directives, IncludeFilesNestTooDeeply) {
    // The file includes itself, so without a depth limit the scanner would open it again without
    // end.
    WriteFile("self.tst", "x {$I self}");
    EXPECT_EQ(Failure("{$I self}"), "Include files nested too deeply @0");
}

TEST_F(Directives, LookAheadCarriesOutNoDirective) {
    Parser.SetScripter(&Scripter);
    Parser.Scanner->SetSourceCode("a {$define X} b");
    Parser.Scanner->ReadToken();
    TVOVToken next;
    // Peeking steps over the directive to b but leaves Defines and Rows as they were. The
    // ReadToken that follows passes the same directive again and carries it out, so X is defined
    // when the parser really gets there.
    Parser.Scanner->NextToken(next);
    EXPECT_EQ(next.Text, "b");
    EXPECT_TRUE(Scripter.Defines.empty());
    EXPECT_EQ(Scripter.Rows.Card, 0);
    Parser.Scanner->ReadToken();
    EXPECT_EQ(Parser.Scanner->Token.Text, "b");
    EXPECT_EQ(Scripter.Defines, std::set<std::string>{"X"});
}

}  // namespace
