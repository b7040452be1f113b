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

}  // namespace
