// The vuvEdevad language component and its compiler in the script component: the keywords, the
// errors a module reports with their lines and evaluation inside a paused program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/lang/KeywordList.h"
#include "script/lang/testkit/LanguageHost.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"

namespace {

class VuvEdevadComponent : public ::testing::Test {
protected:
    // What the program writes through the run-time library, then what the run reported.
    static std::string Run(const std::string& text) { return TLanguageHost("vuvEdevad", text).RunPrinted(); }

    TScriptUnitScope Unit;
};

TEST_F(VuvEdevadComponent, TheLanguageListsItsKeywordsAndCompilesItsModules) {
    TLanguageHost host("vuvEdevad", "var x: Integer;\nbegin x := 1; end.");
    const TKeywordList* keywords = host.Scripter->FindLanguage("vuvEdevad")->GetKeywords();
    ASSERT_NE(keywords, nullptr);
    ASSERT_EQ(keywords->Count(), 70);
    EXPECT_EQ(keywords->Get(0), "AND");
    EXPECT_EQ(keywords->Get(27), "INHERITED");
    EXPECT_EQ(keywords->Get(29), "INHERITED");
    EXPECT_EQ(keywords->Get(69), "OVERLOAD");
    EXPECT_FALSE(host.Scripter->FindLanguage("vuvEdevad")->GetCaseSensitive());
    // Once "No compiler for vuvEdevad scripts is available", now compiled.
    EXPECT_TRUE(host.Scripter->Compile(false)) << host.Scripter->GetErrorDescription();
}

TEST_F(VuvEdevadComponent, ErrorsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        // Reported at the declaration that was never satisfied.
        {"procedure A; begin end;\nprocedure P(x: Integer); forward;\nprocedure Q;\nbegin A; end;\nbegin Q; end.",
         "error@2: Unsatisfied forward declaration P\n"},
        {"type T = class\n  procedure Foo;\nend;\nbegin end.", "error@2: Unsatisfied forward declaration Foo\n"},
        {"type\n  T = class;\nbegin end.", "error@2: Unsatisfied forward declaration T\n"},
        {"var x: Integer;\nbegin\n  x := 1\nend.", "error@4: ; expected.\n"},
        {"begin\n  writeln(1);\n  x := #1G;\nend.", "error@3: '1G' is not a valid integer value\n"},
        // A run-time failure, at the line that raised it.
        {"procedure Boom;\nbegin\n  raise 'broken';\nend;\nbegin Boom; end.", "error@3: broken\n"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Run(text), expected) << text;
}

TEST_F(VuvEdevadComponent, EvaluationAtABreakpointSeesTheRunningScope) {
    TLanguageHost host("vuvEdevad",
                       "var g: Integer = 5;\nfunction F(a, b: Integer): Integer;\nbegin\n  b := a * 2;\n"
                       "  writeln(b);\n  Result := b;\nend;\nbegin\n  writeln(F(10, 0));\n  writeln(g);\nend.");
    ASSERT_TRUE(host.Scripter->Compile(false)) << host.Scripter->GetErrorDescription();
    ASSERT_TRUE(host.Scripter->AddBreakpoint("main", 5));
    host.Scripter->Run(0, "", 0);
    ASSERT_EQ(host.Scripter->GetScripterState(), ssPaused);
    Variant v;
    EXPECT_TRUE(host.Scripter->Eval("b", "vuvEdevad", v));
    EXPECT_EQ(v.VInteger, 20);
    EXPECT_TRUE(host.Scripter->Eval("g", "vuvEdevad", v));
    EXPECT_EQ(v.VInteger, 5);
    EXPECT_TRUE(host.Scripter->Eval("A + 1", "vuvEdevad", v));
    EXPECT_EQ(v.VInteger, 11);
    EXPECT_TRUE(host.Scripter->EvalStatementList("g := 7;", "vuvEdevad"));
    host.Scripter->RemoveAllBreakpoints();
    host.Scripter->Run(0, "", 0);
    EXPECT_EQ(host.Log, (std::vector<std::string>{"assign", "20", "20", "7"}));
}

TEST_F(VuvEdevadComponent, TheLibraryReadsAndChangesTheCallersVariables) {
    TLanguageHost host("vuvEdevad",
                       "var n: Integer; s: String;\nbegin n := 0; s := ''; readln(n); read(s); Inc(n); Inc(n); Dec(n);"
                       " write(n, s); writeln; end.");
    std::vector<std::string> input{"x", "41"};
    host.Scripter->Scripter().OnReadLine = [&](TObject*, std::string& text) {
        text = input.back();
        input.pop_back();
    };
    EXPECT_EQ(host.RunPrinted(), "42x\n");
}

TEST_F(VuvEdevadComponent, WithOpensTheScopeOfAHostObject) {
    // A regular-expression literal makes an instance of the host class RegExp.
    EXPECT_EQ(Run("var r: Variant;\nbegin\n  r := /ab+c/i;\n  with r do writeln(source, ' ', ignoreCase);\n"
                  "  writeln(r.test('xABBCx'), ' ', r.test('ac'));\nend."),
              "ab+c true\ntrue false\n");
}


}  // namespace
