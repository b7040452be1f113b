// Page scripts: the active page run as dezA against the main window ("Form1") and the nine host
// routines, its output and errors in the result pane, and the pane's own show and hide commands.
#include "app/PageScriptText.h"
#include "app/win32/MacroForm.h"
#include "app/win32/MainForm.h"
#include "app/win32/PageScriptRoutines.h"
#include "app/win32/ScriptTexts.h"
#include "editor/win32/Editor.h"
#include "framework/core/Properties.h"
#include "framework/ui/Action.h"
#include "framework/ui/Application.h"
#include "framework/ui/MessageDialogs.h"
#include "framework/ui/Panel.h"
#include "script/scripter/ScriptComponent.h"

namespace {

// Runs the active page's text as a dezA script and shows the title, error line and outcome in the
// result pane. A page run takes the text, clears the pane, runs the script and moves the pane's
// caret to the end. RunScriptText leaves the text in ScriptText, from which
// ZirEvadirer1AssignScript loads it along with what the script may use. ZirEvadirer1ShowError
// writes the failure line that RunDezAInPane then looks for, so a failure left from an earlier run
// would hide a success. The other handlers show or hide the pane and serve ten script slots.
TAction* CodeKekkaShow(TForm1& form) { return dynamic_cast<TAction*>(form.FindComponent("acCodeKekkaShow")); }

}  // namespace

void TForm1::acProgramExecute(TObject*) {
    std::string text;
    if (!TakePageScript(text)) return;
    ClearResultPane();
    RunDezAInPane(DezAPrompt + ActiveInfo().Title, text, true);
    EndPageRun();
}

// Fills text from the active page and returns true only if there is something to run. Without an
// editor it fails silently; a blank page gets a message. Callers test the result before clearing
// the pane, so a refused run leaves the earlier output on show.
bool TForm1::TakePageScript(std::string& text) {
    TEditor* editor = ActiveInfo().Editor;
    if (!editor) return false;
    text = editor->Lines()->Text();
    if (!IsBlankScript(text)) return true;
    ShowMessage(NoScriptText);
    return false;
}

void TForm1::EndPageRun() {
    // Rows count from 0, so row ListCount is the one just past the last line.
    Memo->SetRowCol(Memo->ListCount(), 0);
    Application->ProcessMessages();
}

void TForm1::ClearResultPane() {
    pnlKekka->SetVisible(true);
    Memo->Lines()->Clear();
}

void TForm1::RunDezAInPane(const std::string& title, const std::string& text, bool jumpToError) {
    Memo->Lines()->Add(title);
    // Lets the title be painted before the script takes over the thread.
    Application->ProcessMessages();
    RunScriptText(text, jumpToError);
    // RunScriptText returns no result, so success is read from the pane: it holds if DezAFailed
    // occurs nowhere in its text.
    if (PaneText().find(DezAFailed) == std::string::npos) Memo->Lines()->Add(DezASucceeded);
    Application->ProcessMessages();
}

std::string TForm1::PaneText() const { return Memo->Lines()->Text(); }

void TForm1::AddPaneLines(const std::string& text) {
    for (const std::string& line : PaneLines(text)) Memo->Lines()->Add(line);
}

// The flag and the text are stored before Run, because ZirEvadirer1ShowError and
// ZirEvadirer1AssignScript take no such arguments and read them from the form.
void TForm1::RunScriptText(const std::string& text, bool jumpToError) {
    FJumpToScriptError = jumpToError;
    ZirEvadirer1->ResetScripter();
    ScriptText = text;
    ZirEvadirer1->Run(0, "", 0);
}

void TForm1::ZirEvadirer1AssignScript(TObject*) { PrepareScript(ScriptText); }

void TForm1::PrepareScript(const std::string& text) {
    ZirEvadirer1->ResetScripter();
    ZirEvadirer1->RegisterObject("Form1", this, -1);
    RegisterPageScriptRoutines();
    // The module must exist under the name "main" before AddCode can give it the page's text.
    ZirEvadirer1->AddModule("main", "dezA");
    ZirEvadirer1->AddCode("main", PageScriptModuleText(text));
}

void TForm1::ZirEvadirer1ShowError(TObject*) {
    // The module's first line is the header line: the page's line is one less.
    const int line = ZirEvadirer1->GetErrorLine() - 1;
    Memo->Lines()->Add(std::string(DezAFailed) + " (" + std::to_string(line) + ")");
    // A script file's line numbers say nothing about the page on show.
    if (FJumpToScriptError) GotoErrorLine(line);
}

void TForm1::GotoErrorLine(int line) {
    TEditor* editor = ActiveInfo().Editor;
    if (!editor) return;
    editor->SetRow(line - 1);
    // ErrorViewTopRow gives a value only when the view has to move; otherwise the scroll position
    // stays.
    if (const auto top = ErrorViewTopRow(editor->Row(), editor->TopRow(), editor->VisibleRowCount()))
        editor->SetTopRow(*top);
}

void TForm1::acCodeKekkaShowExecute(TObject*) {
    TAction* action = CodeKekkaShow(*this);
    // The action's check mark is the state: it is flipped first, then the pane and the caption
    // follow it. The caption names what the next click will do.
    action->SetChecked(!action->Checked());
    pnlKekka->SetVisible(action->Checked());
    action->SetCaption(action->Checked() ? HideResultPane : ShowResultPane);
}

// Closing the pane by its own button also resets the action, or the next use of the command would
// try to hide a pane already hidden.
void TForm1::imgCodeCloseClick(TObject*) {
    pnlKekka->SetVisible(false);
    TAction* action = CodeKekkaShow(*this);
    action->SetChecked(false);
    action->SetCaption(ShowResultPane);
}

void TForm1::acSelectMacroExecute(TObject*) { frmMacro->ShowModal(); }

void TForm1::RunScriptSlot(std::size_t slot) {
    // The slots are never filled: an empty one runs nothing.
    if (slot < ScriptLines.size() && !IsBlankScript(ScriptLines[slot])) RunScriptText(ScriptLines[slot]);
}

// An index past the slots is treated like an empty slot. canShow is only ever cleared, so for a
// filled slot the caller's value stands.
void TForm1::ScriptSlotHint(std::size_t slot, std::string& hint, bool& canShow) {
    hint = slot < ScriptLines.size() ? ScriptLines[slot] : std::string();
    if (hint.empty()) canShow = false;
}

std::span<const TMethodEntry> ScriptHandlers() {
    // Template indexes count from 0 and the published names from 1: acScriptExecute<0> answers to
    // acScript1Execute. The names are plain strings, so renaming a method does not change them.
    static const TMethodEntry methods[] = {
        PublishedMethod<&TForm1::acProgramExecute>("acProgramExecute"),
        PublishedMethod<&TForm1::ZirEvadirer1AssignScript>("ZirEvadirer1AssignScript"),
        PublishedMethod<&TForm1::ZirEvadirer1ShowError>("ZirEvadirer1ShowError"),
        PublishedMethod<&TForm1::acCodeKekkaShowExecute>("acCodeKekkaShowExecute"),
        PublishedMethod<&TForm1::imgCodeCloseClick>("imgCodeCloseClick"),
        PublishedMethod<&TForm1::acSelectMacroExecute>("acSelectMacroExecute"),
        PublishedMethod<&TForm1::acScriptExecute<0>>("acScript1Execute"),
        PublishedMethod<&TForm1::acScriptExecute<1>>("acScript2Execute"),
        PublishedMethod<&TForm1::acScriptExecute<2>>("acScript3Execute"),
        PublishedMethod<&TForm1::acScriptExecute<3>>("acScript4Execute"),
        PublishedMethod<&TForm1::acScriptExecute<4>>("acScript5Execute"),
        PublishedMethod<&TForm1::acScriptExecute<5>>("acScript6Execute"),
        PublishedMethod<&TForm1::acScriptExecute<6>>("acScript7Execute"),
        PublishedMethod<&TForm1::acScriptExecute<7>>("acScript8Execute"),
        PublishedMethod<&TForm1::acScriptExecute<8>>("acScript9Execute"),
        PublishedMethod<&TForm1::acScriptExecute<9>>("acScript10Execute"),
        PublishedMethod<&TForm1::acScriptHint<0>>("acScript1Hint"),
        PublishedMethod<&TForm1::acScriptHint<1>>("acScript2Hint"),
        PublishedMethod<&TForm1::acScriptHint<2>>("acScript3Hint"),
        PublishedMethod<&TForm1::acScriptHint<3>>("acScript4Hint"),
        PublishedMethod<&TForm1::acScriptHint<4>>("acScript5Hint"),
        PublishedMethod<&TForm1::acScriptHint<5>>("acScript6Hint"),
        PublishedMethod<&TForm1::acScriptHint<6>>("acScript7Hint"),
        PublishedMethod<&TForm1::acScriptHint<7>>("acScript8Hint"),
        PublishedMethod<&TForm1::acScriptHint<8>>("acScript9Hint"),
        PublishedMethod<&TForm1::acScriptHint<9>>("acScript10Hint"),
    };
    return methods;
}
