/*
 * Creates the form through its class reference with Application as owner, shows it and pumps until
 * idle, then lends it to each script run as "Form1" until the destructor frees it.
 */
#include "script/lib/bindings/testkit/win32/ScriptForm.h"

#include "framework/ui/Application.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"

namespace bindingtest {

TScriptForm::TScriptForm() {
    testkit::StartFramework();
    FForm.reset(static_cast<TForm*>(TCustomForm::CreateOf(&TForm::StaticClass(), Application)));
    FForm->SetName("Form1");
    FForm->SetCaption("Form1");
    FForm->Show();
    testkit::PumpUntilIdle();
}

TScriptForm::~TScriptForm() {
    FForm.reset();
    testkit::PumpUntilIdle();
}

std::string TScriptForm::Run(const std::string& text) { return RunDezA(text, {{"Form1", FForm.get()}}); }

}  // namespace bindingtest
