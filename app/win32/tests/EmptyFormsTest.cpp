// The forms without behaviour of their own, read from their stored descriptions.
#include <gtest/gtest.h>

#include <string>

#include "app/win32/EmptyForms.h"
#include "app/win32/ProgramStartup.h"
#include "editor/win32/Editor.h"
#include "framework/ui/Application.h"
#include "framework/ui/Button.h"
#include "framework/ui/Form.h"

namespace {

TEST(EmptyForms, ThePrintFormIsLaidOutWithNoHandler) {
    RunProgramStartup();
    TPrintForm* form = TCustomForm::Create<TPrintForm>(Application);
    EXPECT_EQ(form->Caption(), "\x88\xf3\x8d\xfc");  // 印刷
    EXPECT_FALSE(form->Visible());
    for (const char* name : {"btnPrint", "btnClose", "btnPrinterSetup", "btnPreview"}) {
        // The cast gives null both for a missing component and for one that is no TButton, so one
        // check covers both. It has to stop the test, since the next line reads through the
        // pointer.
        auto* button = dynamic_cast<TButton*>(form->FindComponent(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(static_cast<bool>(button->OnClick)) << name;
    }
    // These are checked for presence alone; their classes are not looked at.
    for (const char* name : {"udTop", "udLeft", "udBottom", "udRight", "reHeader", "reFooter", "sbFormat10"})
        EXPECT_NE(form->FindComponent(name), nullptr) << name;
    delete form;
}

TEST(EmptyForms, TheThemePreviewShowsSampleControlsAndClosesWithOk) {
    RunProgramStartup();
    TSkinForm* form = TCustomForm::Create<TSkinForm>(Application);
    EXPECT_EQ(form->ClientWidth(), 637);
    EXPECT_EQ(form->ClientHeight(), 338);
    auto* note = dynamic_cast<TEditor*>(form->FindComponent("Editor1"));
    ASSERT_NE(note, nullptr);
    // A word is searched for instead of the whole text being compared, so the rest of the sample
    // may change freely.
    EXPECT_NE(note->Lines()->GetTextStr().find("skin"), std::string::npos);
    auto* ok = dynamic_cast<TButton*>(form->FindComponent("btnOk"));
    ASSERT_NE(ok, nullptr);
    // The result stored in the button is read; nothing is clicked and the form is not run.
    EXPECT_EQ(ok->ModalResult(), mrOk);
    delete form;
}

}  // namespace
