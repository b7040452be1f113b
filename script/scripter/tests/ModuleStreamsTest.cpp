// Compiled modules and programs: saved, loaded into a fresh component and run without their
// source; damaged and hostile records refused with the engine left as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/core/Component.h"
#include "framework/core/FileStream.h"
#include "framework/core/FilerErrors.h"
#include "framework/core/MemoryStream.h"
#include "script/engine/ClassList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStreams.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ModuleStreams.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/tests/ScripterFixture.h"

namespace {

// A component with its dezA language; printed texts and shown errors are kept.
class THost : public TComponent {
public:
    THost() : TComponent(nullptr) {
        CreateComponent<TDezA>(this);
        Scripter = CreateComponent<ROvaVuzozude>(this);
        Engine().OnPrint = [this](TObject*, const std::string& s) { Log.push_back(s); };
        Engine().OnShowError = [this](TObject*) {
            Log.push_back("error@" + Scripter->GetErrorModuleName() + ":" + std::to_string(Scripter->GetErrorLine()) + " " +
                          Scripter->GetErrorDescription());
        };
    }
    TVOVBaseScripter& Engine() { return Scripter->Scripter(); }
    // Adds the modules (name, text) and compiles them.
    bool CompileModules(const std::vector<std::pair<std::string, std::string>>& modules) {
        for (const auto& [name, text] : modules) {
            Scripter->AddModule(name, "dezA");
            Scripter->AddCode(name, text);
        }
        return Scripter->Compile(false);
    }
    std::vector<std::string> RunAll() {
        Log.clear();
        Scripter->Run(0, "", 0);
        return Log;
    }

    ROvaVuzozude* Scripter;
    std::vector<std::string> Log;
};

class ModuleStreams : public ::testing::Test {
protected:
    ModuleStreams() {
        InitScripterUnit();
        SetMessageReporter(&Reporter);
    }
    ~ModuleStreams() override {
        SetMessageReporter(nullptr);
        FinishScripterUnit();
    }
    static std::string Bytes(TMemoryStream& stream) { return std::string(stream.Bytes()); }
    static void Fill(TMemoryStream& stream, const std::string& bytes) {
        stream.Clear();
        stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        stream.SetPosition(0);
    }
    TRecordingReporter Reporter;
};

const std::string kLongText(300, 'w');

// Routines, globals, constants of every plain kind and a string longer than 255 bytes.
const std::string kProgram =
    "function twice(n) { return n * 2; }\n"
    "function tag(s) { return s + \"!\"; }\n"
    "int total = 0;\n"
    "for (int i = 1; i <= 4; i++) total = total + i;\n"
    "print twice(21);\n"
    "print total;\n"
    "print 2.5 * 2;\n"
    "print tag(\"x\");\n"
    "print \"" + kLongText + "\";\n"
    "print true;\n";

}  // namespace

TEST_F(ModuleStreams, AProgramSavedRunsFromItsStreamWithoutSource) {
    THost original;
    ASSERT_TRUE(original.CompileModules({{"main", kProgram}}));
    const std::vector<std::string> expected = original.RunAll();
    ASSERT_EQ(expected, (std::vector<std::string>{"42", "10", "5", "x!", kLongText, "true"}));
    TMemoryStream stream;
    original.Scripter->SaveToStream(stream);

    THost fresh;
    stream.SetPosition(0);
    fresh.Scripter->LoadFromStream(stream);
    const TVOVModule* module = fresh.Engine().Modules.FindModule("main");
    ASSERT_NE(module, nullptr);
    EXPECT_FALSE(module->IsSource);
    EXPECT_EQ(module->LanguageName, "dezA");
    EXPECT_EQ(fresh.RunAll(), expected);
    EXPECT_FALSE(fresh.Scripter->IsError());
}
