// The engine's dump files and the call-stack snapshot of the script component.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "script/engine/EngineFailure.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/tests/ComponentInFolder.h"

namespace fs = std::filesystem;

namespace {

// Bare names, so the tests look for the files in the current folder.
const char* const kDumpFiles[] = {"SymbolTable.dmp", "Code.dmp",           "ClassList.dmp",
                                  "modules.dmp",     "DefinitionList.dmp", "unresolved.dmp"};

// The switch goes off again after each test.
class Dumps : public ComponentInFolder {
protected:
    Dumps() : ComponentInFolder("tess-dumps-") {}
    // _IsDump does not belong to the fixture and outlives it. Left on, it would make the next
    // test's compile write files, while NoFileWithoutTheSwitch expects an empty folder.
    ~Dumps() override { _IsDump = false; }
    void Add(const std::string& text) {
        LoadMainModule(*Scripter, text);
    }
    // Binary mode keeps each "\r\n" as it stands in the file, since text mode on Windows would
    // turn it into "\n" and the comparisons below would miss. A file that cannot be opened reads
    // as empty text.
    static std::string Read(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(Dumps, NoFileWithoutTheSwitch) {
    Add("print 1;\nprint (;");
    Scripter->Compile(false);
    // AddCode appends to a module's text, so the broken lines have to be gone before "main" is
    // given again. The single "1" expected below shows that they are.
    Scripter->SetScripterState(ssInit);
    Add("print 1;");
    Scripter->Run(0, "", 0);
    Scripter->Dump();
    EXPECT_EQ(Printed, std::vector<std::string>{"1"});
    EXPECT_TRUE(fs::is_empty(Folder));
}

TEST_F(Dumps, TheSwitchWritesTheSixFilesWhenCompiling) {
    _IsDump = true;
    Add("int n = 2;\nprint n;");
    ASSERT_TRUE(Scripter->Compile(false));
    for (const char* name : kDumpFiles) EXPECT_TRUE(fs::exists(name)) << name;
    // The bounds are read from the compiled module rather than written as constants, so the test
    // pins the layout of modules.dmp and not the sizes of the engine's tables.
    const TVOVModule& module = *Scripter->Scripter().Modules.FindModule("main");
    const std::string stars(38, '*');
    const std::string expected = "main\r\nS1 =" + std::to_string(module.S1) + "\r\nS2 =" + std::to_string(module.S2) +
                                 "\r\nP1 =" + std::to_string(module.P1) + "\r\nP2 =" + std::to_string(module.P2) +
                                 "\r\nC1 =" + std::to_string(module.C1) + "\r\nC2 =" + std::to_string(module.C2) + "\r\n" +
                                 stars + "\r\nint n = 2;\r\nprint n;\r\n" + stars + "\r\n";
    EXPECT_EQ(Read("modules.dmp"), expected);
    // The line end is part of the search, so a longer number that merely starts with 46 does not
    // match.
    EXPECT_NE(Read("SymbolTable.dmp").find("CreateCard 46\r\n"), std::string::npos);
}

TEST_F(Dumps, CallStackAtABreakpointTwoCallsDeep) {
    Add("function inner(a) {\n"
        "  print a;\n"
        "}\n"
        "function outer(b, c) {\n"
        "  inner(b + 1);\n"
        "}\n"
        "outer(5, \"x\");\n"
        "print \"end\";");
    ASSERT_TRUE(Scripter->Compile(false));
    ASSERT_TRUE(Scripter->AddBreakpoint("main", 1));
    Scripter->Run(0, "", 0);
    ASSERT_EQ(Scripter->GetScripterState(), ssPaused);
    TCallStack& stack = Scripter->CallStack();
    // The innermost call comes first, and the module's top level has no record of its own.
    ASSERT_EQ(stack.GetCount(), 2);
    const TCallStackRecord& inner = *stack.GetRecord(0);
    EXPECT_EQ(inner.ProcName, "inner");
    EXPECT_EQ(inner.ModuleName, "main");
    EXPECT_EQ(inner.SourceLine, 4);
    // Parameters hold the evaluated arguments as text: b is 5, so b + 1 arrives as 6.
    EXPECT_EQ(inner.Parameters.GetTextStr(), "6\r\n");
    const TCallStackRecord& outer = *stack.GetRecord(1);
    EXPECT_EQ(outer.ProcName, "outer");
    EXPECT_EQ(outer.SourceLine, 6);
    ASSERT_EQ(outer.Parameters.Count(), 2);
    EXPECT_EQ(outer.Parameters.Strings(0), "5");
    EXPECT_EQ(outer.Parameters.Strings(1), "x");
    // Resumed to the end without breakpoints: nothing is on the chain.
    Scripter->RemoveAllBreakpoints();
    // Run on a paused script goes on from the pause, so "6" is printed once and not again from the
    // top.
    Scripter->Run(0, "", 0);
    EXPECT_EQ(Printed, (std::vector<std::string>{"6", "end"}));
    // The reference taken at the pause is read again without another CallStack(), so finishing the
    // run has itself emptied the list.
    EXPECT_EQ(stack.GetCount(), 0);
}

TEST_F(Dumps, ACallIntoTheScriptRefreshesTheCallStack) {
    Add("function inner(a) {\n"
        "  print a;\n"
        "}\n"
        "function outer(b) {\n"
        "  inner(b + 1);\n"
        "}\n"
        "outer(1);");
    ASSERT_TRUE(Scripter->Compile(false));
    ASSERT_TRUE(Scripter->AddBreakpoint("main", 1));
    Scripter->Run(0, "", 0);
    ASSERT_EQ(Scripter->CallStack().GetCount(), 2);
    // Otherwise the call below would stop at the same line of inner.
    Scripter->RemoveAllBreakpoints();
    TVOVVarRec args[1];
    args[0].VInteger = 7;
    // The script is still paused inside inner when the host calls the same function.
    Scripter->CallFunction("inner", args);
    EXPECT_FALSE(Scripter->IsError()) << Scripter->GetErrorDescription();
    EXPECT_EQ(Printed.back(), "7");
    // The two records of the pause must not survive the call.
    EXPECT_EQ(Scripter->CallStack().GetCount(), 0);
}
