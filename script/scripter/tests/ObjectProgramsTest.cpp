// Whole dezA programs of objects, arrays, texts, scopes and exceptions: compiled, linked and run
// through the script component to their printed output.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/Component.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/tests/ScripterFixture.h"

namespace {

struct TObjectProgram {
    const char* Name;
    const char* Text;
    const char* Printed;  // the printed texts one a line, then "error@<line>: <text>" for an error
};

class ObjectProgramsTest : public ::testing::TestWithParam<TObjectProgram> {
protected:
    ObjectProgramsTest() {
        InitScripterUnit();
        SetMessageReporter(&Reporter);
    }
    ~ObjectProgramsTest() override {
        SetMessageReporter(nullptr);
        FinishScripterUnit();
    }

    std::string Run(const std::string& text, bool optimization) {
        TComponent owner(nullptr);
        CreateComponent<TDezA>(&owner);
        auto* scripter = CreateComponent<ROvaVuzozude>(&owner);
        scripter->SetOptimization(optimization);
        std::string printed;
        scripter->Scripter().OnPrint = [&](TObject*, const std::string& s) { printed += s + "\n"; };
        scripter->AddModule("main", "dezA");
        scripter->AddCode("main", text);
        scripter->Run(0, "", 0);
        if (scripter->IsError())
            printed += "error@" + std::to_string(scripter->GetErrorLine()) + ": " + scripter->GetErrorDescription() + "\n";
        return printed;
    }

    TRecordingReporter Reporter;
};

TEST_P(ObjectProgramsTest, PrintsItsExpectedOutput) {
    const TObjectProgram& c = GetParam();
    EXPECT_EQ(Run(c.Text, true), c.Printed) << "fast forms on";
    EXPECT_EQ(Run(c.Text, false), c.Printed) << "fast forms off";
}

const TObjectProgram Programs[] = {
    {"TryCatch", "try { throw \"bad\"; } catch (e) { print e; }\nprint 2;", "bad\n2\n"},
    {"ThrowInACalledRoutineReachesTheCallersCatch",
     "function f(n) { if (n > 2) throw n * 10; return f(n + 1); }\n"
     "try { print f(0); print \"not here\"; } catch (e) { print \"caught\"; print e; }\nprint \"after\";",
     "caught\n30\nafter\n"},
    {"UncaughtThrowEndsTheRunWithTheError", "print 1;\nthrow \"gone\";\nprint 2;", "1\nerror@2: gone\n"},
    {"FinallyRunsAfterTheCatchAndAfterNoError",
     "try { print 1; } catch (e) { print 2; } finally { print 3; }\n"
     "try { throw 4; } catch (e) { print e; } finally { print 5; }\nprint 6;",
     "1\n3\n4\n5\n6\n"},
    {"AnErrorInACatchHandlerRunsTheFinallyAndGoesOutward",
     "try {\n try { throw 1; } catch (e) { print e; throw 2; } finally { print \"fin\"; }\n"
     "print \"skipped\";\n} catch (e) { print e; }",
     "1\nfin\n2\n"},
    {"AnErrorWithoutCatchPassesThroughFinally",
     "function f() { try { throw \"x\"; } catch (e) { throw e + \"y\"; } finally { print \"f\"; } }\n"
     "try { f(); } catch (e) { print e; }",
     "f\nxy\n"},
    {"ReturnInsideTryLeavesNoStaleBlock",
     "function f() { try { return 1; } catch (e) { print \"wrong\"; } }\n"
     "function g() { f(); throw \"late\"; }\n"
     "try { g(); } catch (e) { print \"caught \" + e; }",
     "caught late\n"},
    {"ReturnThroughFinallyRunsItAndReturns",
     "function f() { try { print \"try\"; return 7; } catch (e) { } finally { print \"fin\"; }\n print \"not here\"; }\n"
     "print f();\nprint \"end\";",
     "try\nfin\n7\nend\n"},
    {"BreakOutOfATryBlockLeavesItsBlock",
     "for (int i = 0; i < 3; i++) { try { if (i == 1) break; print i; } catch (e) { } }\n"
     "try { throw \"t\"; } catch (e) { print \"caught \" + e; }",
     "0\ncaught t\n"},
    {"RethrowGivesTheSameValue",
     "try { try { throw 5; } catch (e) { throw; } } catch (f) { print f; }", "5\n"},
    {"EngineFailuresAreNotCaught",
     "var a = [1];\ntry { print 1;\n print a[5]; } catch (e) { print \"caught\"; } finally { print \"fin\"; }\nprint 2;",
     "1\nerror@3: Index out of range\n"},
    {"DeepNestingPastTheBoundEndsTheRun",
     "function f(n) { try { f(n + 1); } catch (e) { print \"caught at \" + n; } }\nf(1);",
     "error@1: Too many nested try blocks\n"},
    {"Array", "var a = [1, 2, 3];\nprint a[1];\na[1] = 7;\nprint a;", "2\n[1,7,3]\n"},
    {"Text", "string s = \"abc\";\nprint s[2];", "b\n"},
    {"ACharacterWrittenIntoASharedTextLeavesTheOtherHolder",
     "string s = \"abc\";\nstring t = s;\ns[1] = \"z\";\nprint s;\nprint t;\nprint \"abc\";", "zbc\nabc\nabc\n"},
    {"ArrayIndexOutOfRange", "var a = [1, 2];\nprint a[1];\nprint a[2];", "2\nerror@3: Index out of range\n"},
    {"TextIndexOutOfRange", "string s = \"ab\";\nprint s[2];\nprint s[3];", "b\nerror@3: Index out of range\n"},
    {"TheSameRowMeetsTextsAndArrays",
     "function f(x) { return x[2]; }\nprint f(\"abc\");\nprint f([5, 6, 7]);\nprint f(\"xyz\");\nprint f([8, 9, 10]);",
     "b\n7\ny\n10\n"},
    {"TheSameRowStoresIntoTextsAndArrays",
     "function f(x) { x[2] = \"Q\"; return x; }\nprint f(\"abc\");\nprint f([5, 6, 7]);\nprint f(\"xyz\");",
     "aQc\n[5,6,Q]\nxQz\n"},
};

INSTANTIATE_TEST_SUITE_P(Objects, ObjectProgramsTest, ::testing::ValuesIn(Programs),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
