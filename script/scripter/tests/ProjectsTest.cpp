// Project files, one-shot runs and modules made from form descriptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/core/Component.h"
#include "framework/core/StringList.h"
#include "framework/core/StringStream.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/tests/ComponentInFolder.h"

namespace fs = std::filesystem;

namespace {

// The component knows the Pascal-like language too.
class Projects : public ComponentInFolder {
protected:
    // The .pp file and the vuvEdevad texts in the tests below need this second language; dezA
    // alone would not cover them.
    Projects() : ComponentInFolder("tess-projects-") { CreateComponent<TVuvEdevad>(&Owner); }
    // Binary mode keeps each "\r\n" as written on every platform. The temporary stream closes at
    // the end of the statement, so the file is complete before the next line loads it.
    static void Write(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }
    // An action that throws nothing gives an empty string, so comparing with an expected message
    // also fails when the exception is missing.
    static std::string MessageOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const Exception& e) {
            return e.Message();
        }
        return "";
    }
};

}  // namespace

TEST_F(Projects, AProjectListsItsScriptFiles) {
    Write("one.pc", "print 1;");
    Write("two.pp", "program Two;");
    // The middle line starts with "#!" and yields no module, so three lines give two modules.
    Write("app.prj", "one.pc\r\n#! a comment\r\ntwo.pp\r\n");
    // This module is there before the load; the count of 2 below shows that loading a project
    // replaces the modules instead of adding to them.
    Scripter->AddModule("old", "dezA");
    Scripter->LoadProject("app.prj");
    const TVOVModules& modules = Scripter->Scripter().Modules;
    ASSERT_EQ(modules.Count(), 2);
    EXPECT_EQ(modules.GetModule(0)->Name, "one.pc");
    EXPECT_EQ(modules.GetModule(1)->Name, "two.pp");
    EXPECT_EQ(modules.GetModule(0)->LanguageName, "dezA");
    EXPECT_EQ(modules.GetModule(1)->LanguageName, "vuvEdevad");
    // The file has no line break at its end; the module's text gets one.
    EXPECT_EQ(modules.GetModule(0)->GetTextStr(), "print 1;\r\n");
    EXPECT_EQ(modules.GetModule(1)->GetTextStr(), "program Two;\r\n");
    EXPECT_EQ(Scripter->GetScripterState(), ssReadyToCompile);

    Write("odd.prj", "one.pc\r\nthree.zz\r\n");
    // three.zz is never written, yet the message is about its extension: the extension is refused
    // before the lack of the file is noticed.
    EXPECT_EQ(MessageOf([&] { Scripter->LoadProject("odd.prj"); }), "Incorrect file extension .ZZ");
    EXPECT_EQ(MessageOf([&] { Scripter->LoadProject("none.prj"); }), "File none.prjnot found !");
}

// A project loaded over a compiled program drops its symbols without a reset; the last call's
// result, whose symbol went with them, is still answered from the copy kept of it.
TEST_F(Projects, TheLastResultOutlivesTheSymbolsAProjectDrops) {
    Scripter->AddModule("main", "dezA");
    Scripter->AddCode("main", "int a = 1; int b = 2; int c = 3;\nfunction answer() { return 42; }\n");
    EXPECT_EQ(Scripter->CallFunction("answer", {}).VInteger, 42);
    Write("one.pc", "print 1;");
    Write("app.prj", "one.pc\r\n");
    Scripter->LoadProject("app.prj");
    // The kept ID must lie past the end of the symbol table; otherwise the next check could pass
    // by reading a live symbol instead of the copy.
    ASSERT_GT(Scripter->Scripter().LastResultID, Scripter->IDCount());
    EXPECT_EQ(Scripter->GetLastResult().VInteger, 42);
}

TEST_F(Projects, OneShotRunsTellWhetherTheyFailed) {
    // The result is true for a failed run, so false here means success.
    EXPECT_FALSE(RunString("print \"once\";", "dezA"));
    EXPECT_TRUE(RunString("print (;", "dezA"));
    // A text in another language that does not compile fails the run.
    EXPECT_TRUE(RunString("x := ;", "vuvEdevad"));
    Write("one.pc", "print \"file\";");
    Write("app.prj", "one.pc\r\n");
    EXPECT_FALSE(RunFile("app.prj"));
    // Without a print handler the texts go to the message box.
    ASSERT_EQ(Reporter.Shown.size(), 4u);
    EXPECT_EQ(Reporter.Shown[0], "ZOVOrovuz|once");
    // "ZOVOrovuz|" takes 10 characters, so position 10 means the error text starts right after the
    // title. Index 2 is the third run, the one in vuvEdevad.
    EXPECT_EQ(Reporter.Shown[2].find("Identifier expected"), 10u) << Reporter.Shown[2];
    EXPECT_EQ(Reporter.Shown[3], "ZOVOrovuz|file");
}

TEST_F(Projects, FormModulesTakeTheFormNameAndTheRegisteredUnitsOfTheUsesClause) {
    Write("Form1.main.dfm", "object Form1: TForm1\r\n  Caption = 'Hello'\r\nend\r\n");
    Write("Unit1.pas", "unit Unit1;\r\ninterface\r\nuses\r\n  TVOVError, NoSuchUnit;\r\ntype\r\n");
    Scripter->AddDelphiForm("Form1.main.dfm", "Unit1.pas", "dezA");
    const TVOVModule* module = Scripter->Scripter().Modules.FindModule("Form1");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->LanguageName, "dezA");
    const std::string text = module->GetTextStr();
    // The semicolon directly after TVOVError shows that dropping the unknown unit leaves no stray
    // comma.
    EXPECT_NE(text.find("using\r\n  TVOVError;\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("NoSuchUnit"), std::string::npos);
    EXPECT_NE(text.find("Hello"), std::string::npos);
    EXPECT_EQ(Scripter->GetScripterState(), ssReadyToCompile);

    TStringStream form("object Form2: TForm2\r\nend\r\n");
    TStringStream unit("unit Unit2;\r\nuses TVOVError;\r\n");
    Scripter->AddDelphiForm("Other", form, unit, "dezA");
    // With streams the module's name comes from the first argument, not from the form's own name,
    // Form2.
    ASSERT_NE(Scripter->Scripter().Modules.FindModule("Other"), nullptr);
    EXPECT_NE(Scripter->Scripter().Modules.FindModule("Other")->GetTextStr().find("TVOVError"), std::string::npos);
}
