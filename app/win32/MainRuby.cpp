// Ruby runs: the active page (or a script file of the macro dialog) run through the Ruby library
// a user supplies, with its title and result lines in the result pane.
#include "app/win32/MainForm.h"
#include "app/win32/RubyLibrary.h"
#include "app/win32/ScriptTexts.h"
#include "editor/win32/Editor.h"
#include "framework/core/Properties.h"
#include "framework/ui/Action.h"
#include "framework/ui/Application.h"
#include "framework/ui/MessageDialogs.h"

void TForm1::ProbeRubyLibrary(const std::string& path) {
    const bool loaded = LoadRubyLibrary(path) == 1;
    if (auto* action = dynamic_cast<TAction*>(FindComponent("acRubyProgram"))) action->SetVisible(loaded);
}

void TForm1::acRubyProgramExecute(TObject*) {
    std::string text;
    if (!TakePageScript(text)) return;
    ClearResultPane();
    RunRubyInPane(RubyPrompt + ActiveInfo().Title, text);
    EndPageRun();
}

void TForm1::RunRubyInPane(const std::string& title, const std::string& text) {
    Memo->Lines()->Add(title);
    Application->ProcessMessages();
    // The title stays on show for a moment before the interpreter holds the thread.
    Sleep(RubyStartPauseMs);
    Application->ProcessMessages();
    Memo->Lines()->Add(RunRubyScript(text) ? RubySucceeded : RubyFailed);
    Application->ProcessMessages();
}

void TForm1::FormDestroy(TObject*) { FreeRubyLibrary(); }

std::span<const TMethodEntry> RubyHandlers() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TForm1::acRubyProgramExecute>("acRubyProgramExecute"),
        PublishedMethod<&TForm1::FormDestroy>("FormDestroy"),
    };
    return methods;
}
