// Whole dezA programs through the script component: compiled, linked and run to their printed
// output, once with rows rewritten into fast forms and once without, which must print the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/tests/ScripterFixture.h"

namespace {

struct TProgramCase {
    const char* Name;
    const char* Text;
    const char* Printed;  // the printed texts, one a line
};

class ProgramsTest : public ::testing::TestWithParam<TProgramCase> {
protected:
    ProgramsTest() {
        InitScripterUnit();
        SetMessageReporter(&Reporter);
    }
    ~ProgramsTest() override {
        SetMessageReporter(nullptr);
        FinishScripterUnit();
    }

    // The program run once on a fresh component; its printed texts one a line, then the error.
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

TEST_P(ProgramsTest, PrintsTheSameWithAndWithoutFastForms) {
    const TProgramCase& c = GetParam();
    EXPECT_EQ(Run(c.Text, true), c.Printed) << "fast forms on";
    EXPECT_EQ(Run(c.Text, false), c.Printed) << "fast forms off";
}

const TProgramCase Programs[] = {
    {"Loop", "int s = 0;\nfor (int i = 0; i < 10; i++) s += i % 3;\nprint s;", "9\n"},
    {"Fib",
     "function fib(n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }\nprint fib(20);",
     "6765\n"},
    {"Strings", "string s = \"\";\nfor (int i = 0; i < 5; i++) s = s + \"ab\";\nprint s;", "ababababab\n"},
    {"While", "int i = 0; int p = 1;\nwhile (i < 10) { p = p * 2; i++; }\nprint p;\ndo { p = p / 4; } while (p > 1);\nprint p;", "1024\n1\n"},
    {"Fact", "int fact(int n) { if (n <= 1) return 1; return n * fact(n - 1); }\nprint fact(10);\nprint fact(13);", "3628800\n6227020800\n"},
    {"Locals", "function f(a, b) { int t = a * 10; t += b; return t; }\nfunction g(n) { int s = 0; for (int i = 0; i < n; i++) s = s + f(i, n); return s; }\nprint g(4);", "76\n"},
    {"Compare", "print 1 < 2, 2 <= 1, \"a\" == \"a\", 3 != 3, 2.5 > 2;", "true\nfalse\ntrue\nfalse\ntrue\n"},
    {"Doubles", "double d = 0;\nfor (int i = 1; i <= 4; i++) d = d + 1 / i;\nprint d;", "2.08333333333333\n"},
};

INSTANTIATE_TEST_SUITE_P(Programs, ProgramsTest, ::testing::ValuesIn(Programs),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
