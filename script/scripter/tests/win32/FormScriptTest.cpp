// A stored form description converted to dezA, compiled and run: the script builds a real form
// of the framework's controls and menus, which the host then finds as the description says,
// parents and menu items included.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/Component.h"
#include "framework/core/StringList.h"
#include "framework/ui/Button.h"
#include "framework/ui/Form.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/engine/FormToScript.h"
#include "script/lang/testkit/LanguageHost.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/tests/DezAScripter.h"

namespace {

const char* const kForm =
    "object Form1: TForm1\n"
    "  Caption = 'Main'\n"
    "  object Button1: TButton\n"
    "    Left = 8\n"
    "    Caption = 'Go'\n"
    "  end\n"
    "  object MainMenu1: TMainMenu\n"
    "    object File1: TMenuItem\n"
    "      Caption = 'File'\n"
    "      object Open1: TMenuItem\n"
    "        Caption = 'Open'\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "end\n";

// A script component with the language's component, both owned by `owner`.
ROvaVuzozude* CreateScripter(TComponent& owner, const std::string& language) {
    if (language == "zodOvavo") {
        CreateComponent<TZodOvavo>(&owner);
        return CreateComponent<ROvaVuzozude>(&owner);
    }
    if (language == "vuvEdevad") {
        CreateComponent<TVuvEdevad>(&owner);
        return CreateComponent<ROvaVuzozude>(&owner);
    }
    return CreateDezAScripter(owner);
}

// Converts the description to the language, naming the units a form's own unit uses, runs it
// with `creation` after it and checks the form the script built.
void CheckConvertedFormBuilds(const std::string& language, const std::string& creation) {
    testkit::StartFramework();
    TScriptUnitScope unit;
    TStringList used;
    used.SetText("Forms\nStdCtrls\nMenus\n");
    TStringList converted;
    ConvDFMStringtoScript(kForm, &used, converted, false, "Unit1.dfm", nullptr, language);
    {
        TComponent host(nullptr);
        TComponent forms(nullptr);
        ROvaVuzozude* scripter = CreateScripter(host, language);
        scripter->RegisterObject("Desktop", &forms, -1);
        scripter->AddModule("main", language);
        scripter->AddCode("main", converted.Text() + creation);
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
        // Each menu item hooked into the menu or item that owns it.
        auto* menu = dynamic_cast<TMainMenu*>(form->FindComponent("MainMenu1"));
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->Items()->Count(), 1);
        TMenuItem* file = menu->Items()->Items(0);
        EXPECT_EQ(file->Name(), "File1");
        EXPECT_EQ(file->Owner(), menu);
        EXPECT_EQ(file->Caption(), "File");
        ASSERT_EQ(file->Count(), 1);
        TMenuItem* open = file->Items(0);
        EXPECT_EQ(open->Name(), "Open1");
        EXPECT_EQ(open->Owner(), file);
        EXPECT_EQ(open->Caption(), "Open");
    }
}

TEST(FormScript, TheDezAConversionBuildsTheFormItDescribes) {
    CheckConvertedFormBuilds("dezA", "Form1 = new TForm1(Desktop);\n");
}

TEST(FormScript, TheZodOvavoConversionBuildsTheFormItDescribes) {
    CheckConvertedFormBuilds("zodOvavo", "Form1 = New TForm1(Desktop)\r\n");
}

TEST(FormScript, TheVuvEdevadConversionBuildsTheFormItDescribes) {
    CheckConvertedFormBuilds("vuvEdevad", "Form1 := TForm1.Create(Desktop);\r\n");
}

}  // namespace
