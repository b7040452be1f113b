/*
 * Puts text into the active page and drives the search dialogs without a user. The dialogs are
 * reached through global pointers and made only where these are still null, so what one test
 * leaves in a dialog can meet the next; the helpers therefore write the fields they use before
 * they start a command. Grep takes its dialog from opening to OK, while Replace calls the button
 * handlers directly; Text and Lines then read the active page. Replace does not touch the option
 * boxes, so SetBoxes has to come before it.
 */
#pragma once
// The fixture of the search tests: the main window with the find, replace, paste, grep and wait
// dialogs made, and helpers that fill those dialogs in.
#include <functional>
#include <string>
#include <vector>

#include "app/win32/FindForm.h"
#include "app/win32/FormReplace.h"
#include "app/win32/GrepForm.h"
#include "app/win32/PasteForm.h"
#include "app/win32/WaitForm.h"
#include "app/win32/tests/MainWindowTest.h"
#include "editor/win32/Editor.h"
#include "framework/ui/Application.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/testkit/GuiTestKit.h"

class Search : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (!FindForm) TCustomForm::Create<TFindForm>(Application);
        if (!FormReplace) TCustomForm::Create<TFormReplace>(Application);
        if (!PasteForm) TCustomForm::Create<TPasteForm>(Application);
        if (!GrepForm) TCustomForm::Create<TGrepForm>(Application);
        if (!WaitForm) TCustomForm::Create<TWaitForm>(Application);
    }
    void SetText(const std::string& text) {
        ActiveEditor()->Lines()->SetTextStr(text);
        ActiveEditor()->SetModified(false);
        ActiveEditor()->SetSelStart(0);
        ActiveEditor()->SetSelLength(0);
    }
    std::string Text() { return ActiveEditor()->Lines()->Text(); }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (int i = 0; i < ActiveEditor()->Lines()->Count(); ++i) lines.push_back(ActiveEditor()->Lines()->Strings(i));
        return lines;
    }
    // Runs the grep command with the dialog filled in and OK pressed; `then` watches for the
    // next window.
    void Grep(const std::string& pattern, const std::string& folder, const std::string& mask, bool showLine = true,
              bool everyMatch = true, std::function<void()> then = {}) {
        // Registered before the command runs, since it has to act while the command is waiting in
        // its dialog; the values are captured by copy.
        WhenWindowShows("TGrepForm", [=](HWND) {
            GrepForm->cmbSearch->SetText(pattern);
            GrepForm->cmbDir->SetText(folder);
            GrepForm->cmbFileType->SetText(mask);
            GrepForm->cbLine->SetChecked(showLine);
            GrepForm->cbFileName->SetChecked(everyMatch);
            // Has to come before the click on OK, which starts the search: a watcher set later
            // could miss the next window.
            if (then) then();
            dynamic_cast<TButton*>(GrepForm->FindComponent("btnOk"))->Click();
        });
        Form->acGrepExecute(Form);
        testkit::PumpUntilIdle(200);
    }
    void Focus() {
        SetForegroundWindow(Form->Handle());
        ActiveEditor()->SetFocus();
        testkit::PumpUntilIdle(200);
    }
    static void SetBoxes(TComponent& dialog, const TFindBoxes& boxes) {
        const std::pair<const char*, bool> ticks[] = {{"cbWord", boxes.Word}, {"cbKomoji", boxes.Komoji}, {"cbCRLF", boxes.CRLF},
                                                     {"cbZenkaku", boxes.Zenkaku}, {"cbSpace", boxes.Space}};
        // Boxes that are off are written too, so no tick from an earlier use stays.
        for (const auto& [name, ticked] : ticks) dynamic_cast<TCheckBox*>(dialog.FindComponent(name))->SetChecked(ticked);
    }
    void Replace(const std::string& find, const std::string& replacement, const char* button) {
        FormReplace->cmbFind->SetText(find);
        FormReplace->cmbReplace->SetText(replacement);
        auto* sender = dynamic_cast<TButton*>(FormReplace->FindComponent(button));
        // Any name other than btnReplaceAll goes to the one-by-one handler, with that button as
        // the sender.
        if (std::string(button) == "btnReplaceAll") FormReplace->btnReplaceAllClick(sender);
        else FormReplace->btnUpClick(sender);
    }
};
