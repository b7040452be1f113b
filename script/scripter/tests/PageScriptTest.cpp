// The application's page-script road on a portable form: registration, compile, run, published
// properties, host routines, a button click handled by a script routine, an error at its line.
#include <gtest/gtest.h>

#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/tests/PageHost.h"
#include "script/scripter/tests/ScripterFixture.h"

namespace {

class PageScript : public ::testing::Test {
protected:
    PageScript() {
        InitScripterUnit();
        SetMessageReporter(&Reporter);
    }
    ~PageScript() override {
        SetMessageReporter(nullptr);
        FinishScripterUnit();
    }
    TRecordingReporter Reporter;
};

TEST_F(PageScript, RoutinesAndAnErrorLine) {
    TPageForm form(nullptr);
    form.Page.RunScriptText("p(\"hello\");\nShowMsg(InputDialog());\nif (CanUndo()) Clear();\n");
    EXPECT_EQ(form.Page.Pane, (std::vector<std::string>{">hello", "message: typed", "cleared"}));
    EXPECT_FALSE(form.Page.ZirEvadirer1->IsError());
    form.Page.Pane.clear();
    form.Page.RunScriptText("p(\"one\");\np(\"two\");\nnothing(3);\n");
    ASSERT_EQ(form.Page.Pane.size(), 1u);
    EXPECT_EQ(form.Page.Pane[0].rfind("[doVevivu]$ failed (3)", 0), 0u) << form.Page.Pane[0];
}

TEST_F(PageScript, PublishedPropertiesAndAClickHandledByTheScript) {
    TPageForm form(nullptr);
    form.Edit1->Text = "typed text";
    form.Page.RunScriptText("Form1.Label1.Caption = \"start\";\n"
                       "p(Form1.Edit1.Text);\n"
                       "Form1.Edit1.MaxLength = 12;\n"
                       "function Clicked(Sender) { p(\"clicked \" + Sender.Caption); Form1.Label1.Caption = \"done\"; }\n"
                       "Form1.Button1.OnClick = Clicked;\n");
    ASSERT_FALSE(form.Page.ZirEvadirer1->IsError()) << form.Page.ZirEvadirer1->GetErrorDescription();
    EXPECT_EQ(form.Label1->Caption, "start");
    EXPECT_EQ(form.Edit1->MaxLength, 12);
    form.Button1->Click();
    EXPECT_EQ(form.Label1->Caption, "done");
    EXPECT_EQ(form.Page.Pane, (std::vector<std::string>{">typed text", ">clicked Run"}));
    // The next run resets the engine: the old handler is gone.
    form.Page.RunScriptText("p(\"again\");");
    EXPECT_FALSE(form.Button1->OnClick);
}

// One faulty page per message: the pane shows the page line (the header line before the page is
// line 1 of the module) and the exact text; nothing of the page runs.
TEST_F(PageScript, EachCompileErrorNamesItsPageLine) {
    const std::string deep = "x = " + std::string(300, '(') + "1;";
    const std::pair<std::string, std::string> cases[] = {
        {"p(\"a\");\nint n;\nint n;", "3): Redeclared identifier n"},
        {"p(\"a\");\nbreak;", "2): Statement is not allowed here"},
        {"while (true)\n  break nowhere;", "2): Label not found"},
        {"L: ;\nL: ;", "2): Label already defined"},
        {"p(\"a\");\nint[,] a[3];", "2): Rank mismatch"},
        {"var 1;", "1): Identifier expected"},
        {"class K {\n  function operator ?() { }\n}", "2): Overloadable operator expected"},
        {"function f(x = y) { }", "1): Constant expression expected"},
        {"p(\"a\");\n" + deep, "2): Nesting too deep"},
        {"x = 1\n}", "2): ; expected."},
        {"if a) x;", "1): ( expected."},
        {"if (a;", "1): ) expected."},
        {"function f() x", "1): { expected."},
        // Found at the end of the text: the module's lines end with a line break.
        {"{ x;", "2): } expected."},
        {"try { }\nfinally { }", "2): catch expected."},
        {"class K {\n  K(x) { }\n}", "2): function expected."},
        {"class K { property int P { } }", "1): get expected."},
        {"do x;\nuntil (a);", "2): while expected."},
        {"p(\"a\");\nTUnknown t;", "2): Undeclared identifier TUnknown"},
    };
    for (const auto& [text, expected] : cases) {
        TPageForm form(nullptr);
        form.Page.RunScriptText(text);
        ASSERT_EQ(form.Page.Pane.size(), 1u) << text;
        EXPECT_EQ(form.Page.Pane[0], "[doVevivu]$ failed (" + expected) << text;
    }
}

}  // namespace
