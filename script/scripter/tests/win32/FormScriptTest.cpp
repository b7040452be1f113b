// A stored form description converted to dezA, compiled and run: the script builds a real form
// of the framework's controls, which the host then finds as the description says, parent
// included. (The menu lines the converter writes need a with-scope lookup of host members the
// engine does not make yet; this form has no menu.)
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/StringList.h"
#include "framework/ui/Button.h"
#include "framework/ui/Form.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/engine/FormToScript.h"
#include "script/engine/MethodBody.h"
#include "script/host/DefinitionList.h"
#include "script/host/Registration.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/tests/ScripterFixture.h"

namespace {

// The host instance a script passed (a script object wrapping it, or null).
TObject* ObjectArgument(TVOVMethodBody& body) { return static_cast<TObject*>(body.GetParameter(0).GetAsPointer()); }

template <class C>
void Construct(TVOVMethodBody& body) {
    body.SetSelf(new C(dynamic_cast<TComponent*>(ObjectArgument(body))));
}

void GetParent(TVOVMethodBody& body) { body.Result->SetAsPointer(static_cast<TControl*>(body.GetSelf())->Parent()); }
void SetParent(TVOVMethodBody& body) {
    static_cast<TControl*>(body.GetSelf())->SetParent(dynamic_cast<TWinControl*>(ObjectArgument(body)));
}

// What a host registers of the framework for forms made by scripts: the classes the form uses,
// their constructors and a control's parent.
void RegisterFormClasses() {
    // Each class with its ancestors up to the component, so that members reach the classes below.
    for (TClass cls : {&TForm::StaticClass(), &TButton::StaticClass()}) {
        std::vector<TClass> chain;
        for (TClass c = cls; c && c != &TPersistent::StaticClass(); c = c->Parent) chain.push_back(c);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) RegisterClassType(*it, -1, 0);
    }
    RegisterStdMethod(&TForm::StaticClass(), "Create", &Construct<TForm>, 1, 0);
    RegisterStdMethod(&TButton::StaticClass(), "Create", &Construct<TButton>, 1, 0);
    DefinitionList->AddProperty1(&TControl::StaticClass(), "Parent", &GetParent, 0, &SetParent, 1, false);
}

const char* const kForm =
    "object Form1: TForm1\n"
    "  Caption = 'Main'\n"
    "  object Button1: TButton\n"
    "    Left = 8\n"
    "    Caption = 'Go'\n"
    "  end\n"
    "end\n";

TEST(FormScript, TheDezAConversionBuildsTheFormItDescribes) {
    testkit::StartFramework();
    InitScripterUnit();
    TRecordingReporter reporter;
    SetMessageReporter(&reporter);
    RegisterFormClasses();
    TStringList converted;
    ConvDFMStringtoScript(kForm, nullptr, converted, false, "Unit1.dfm", nullptr, "dezA");
    {
        TComponent host(nullptr);
        TComponent forms(nullptr);
        CreateComponent<TDezA>(&host);
        auto* scripter = CreateComponent<ROvaVuzozude>(&host);
        scripter->RegisterObject("Forms", &forms, -1);
        scripter->AddModule("main", "dezA");
        scripter->AddCode("main", converted.Text() + "Form1 = new TForm1(Forms);\n");
        scripter->Run(0, "", 0);
        ASSERT_FALSE(scripter->IsError()) << scripter->GetErrorDescription() << " at " << scripter->GetErrorLine() << "\n"
                                          << converted.Text();
        ASSERT_EQ(forms.ComponentCount(), 1);
        auto* form = dynamic_cast<TForm*>(forms.Components(0));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), "Main");
        auto* button = dynamic_cast<TButton*>(form->FindComponent("Button1"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Caption(), "Go");
        EXPECT_EQ(button->Left(), 8);
        EXPECT_EQ(button->Owner(), form);
        EXPECT_EQ(button->Parent(), form);
    }
    SetMessageReporter(nullptr);
    FinishScripterUnit();
}

}  // namespace
