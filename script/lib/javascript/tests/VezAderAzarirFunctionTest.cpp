// Functions of vezAderAzarir scripts built from text: their parameters, calls long after the
// constructor returned and after later compilations, text that does not compile, the empty
// function object, and the engine's dumps each construction writes first.
#include "script/lib/javascript/tests/LibraryPrograms.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "script/engine/EngineFailure.h"

namespace {

using VezAderAzarirFunction = LibraryPrograms;

TEST_F(VezAderAzarirFunction, CompilesTextIntoAFunctionThatStaysCallable) {
    Expect({
        {"var one = new Function(\"return 1\");\nprint one();", "1\n"},
        {"var twice = new Function(\"x\", \"return x * 2\");\nprint twice(4), twice(\"5\");", "8\n10\n"},
        {"var f = new Function(\"a\", \"b\", \"c\", \"return a + b * c\");\nprint f(1, 2, 3);", "7\n"},
        // The parameter texts are joined with commas, so one text may name several.
        {"var f = new Function(\"a, b\", \"return a - b\");\nprint f(9, 4);", "5\n"},
        {"print new Function(\"n\", \"return n * n\")(7);", "49\n"},
        // The body sees the program's functions and globals.
        {"var offset = 100;\nfunction inc(n) { return n + 1; }\nvar f = new Function(\"k\", \"return inc(k) + offset\");\n"
         "offset = 200;\nprint f(1);",
         "202\n"},
    });
}

TEST_F(VezAderAzarirFunction, EachFunctionKeepsItsOwnBodyAfterLaterCompilations) {
    Expect({
        {"var f = new Function(\"return 1\");\nvar g = new Function(\"x\", \"return x * 2\");\nprint f(), g(4), f();",
         "1\n8\n1\n"},
        {"var f = new Function(\"a\", \"b\", \"return a + b\");\nprint eval(\"1 + 2\");\n"
         "var h = new Function(\"return 9\");\neval(\"function later() { return 0; }\");\nprint f(1, 2), h(), f(2, 2);",
         "3\n3\n9\n4\n"},
        {"function make(k) { return new Function(\"n\", \"return n + \" + k); }\nvar a = make(1); var b = make(10);\n"
         "print a(5), b(5), a(6);",
         "6\n15\n7\n"},
        {"var fs = new Array();\nfor (var i = 0; i < 40; i++) fs[i] = new Function(\"return \" + i);\n"
         "var s = 0;\nfor (var j = 0; j < 40; j++) s = s + fs[j]();\nprint s, fs[0](), fs[39]();",
         "780\n0\n39\n"},
    });
}

TEST_F(VezAderAzarirFunction, TextThatDoesNotCompileGivesUndefined) {
    Expect({
        {"var f = new Function(\"return (\");\nprint f == null;\nprint new Function(\"return 3\")();", "true\n3\n"},
        {"var f = new Function(\"a b\", \"return 1\");\nprint f == null;", "true\n"},
    });
}

TEST_F(VezAderAzarirFunction, WithoutArgumentsIsAnEmptyFunctionObject) {
    Expect({
        {"var f = new Function();\nprint typeof f, f == null, f.valueOf() == null;\nf.x = 4;\nprint f.x;",
         "object\nfalse\ntrue\n4\n"},
    });
}

// The engine's symbol listing written while the script runs with the dump switch on, in a
// folder of its own.
std::string SymbolDumpOf(const std::string& text) {
    const std::filesystem::path saved = std::filesystem::current_path();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("vezaderazarir-function-dumps-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    _IsDump = true;
    const std::string printed = TLanguageHost("vezAderAzarir", text).RunPrinted();
    _IsDump = false;
    std::stringstream dump;
    dump << std::ifstream("SymbolTable.dmp", std::ios::binary).rdbuf();
    std::filesystem::current_path(saved);
    std::filesystem::remove_all(folder);
    return printed + dump.str();
}

// Each construction first writes the dump files, before it compiles: only a second construction's
// listing holds the function the first one compiled.
TEST_F(VezAderAzarirFunction, WritesTheEnginesDumpsBeforeCompilingWhenTheSwitchIsOn) {
    const std::string once = SymbolDumpOf("var f = new Function(\"return 1\");\nprint f();");
    const std::string twice =
        SymbolDumpOf("var f = new Function(\"return 1\");\nvar g = new Function(\"return 2\");\nprint f() + g();");
    EXPECT_EQ(once.substr(0, 2), "1\n");
    EXPECT_EQ(twice.substr(0, 2), "3\n");
    EXPECT_EQ(once.find("_Function"), std::string::npos);
    EXPECT_NE(twice.find("_Function"), std::string::npos);
}

}  // namespace
