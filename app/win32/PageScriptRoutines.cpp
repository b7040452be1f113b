/*
 * Gives page scripts plain functions that forward to the main window and its active editor. Each
 * editor routine asks for the editor afresh on every call and, when there is none, does nothing or
 * returns a neutral result. RegisterPageScriptRoutines ties each function to a heading in script
 * syntax through an adaptor made from its C++ signature.
 */
#include "app/win32/PageScriptRoutines.h"

#include <cstdint>
#include <string>

#include "app/win32/MainForm.h"
#include "app/win32/ScriptTexts.h"
#include "editor/win32/Editor.h"
#include "framework/ui/MessageDialogs.h"
#include "script/host/Registration.h"
#include "script/lib/bindings/win32/FrameworkRecords.h"

// Named, not anonymous: the routines' names are common words that other sources of the program
// use for their own file-local helpers.
namespace page_routines {

// The editor of the page whose tab is active now; a script may switch pages between calls.
TEditor* ActiveEditor() { return Form1 ? Form1->ActiveInfo().Editor : nullptr; }

std::string InputDialog() { return InputBox(InputDialogCaption, InputDialogPrompt, ""); }

void ShowMsg(std::string text) { ShowMessage(text); }

void SetTextMemo(std::string text) {
    if (TEditor* editor = ActiveEditor()) editor->SetSelTextBox(text);
}

// With no active editor the answer is false, so a script can test this without knowing whether a
// page is open.
bool CanRedo() {
    TEditor* editor = ActiveEditor();
    return editor && editor->CanRedo();
}

bool CanUndo() {
    TEditor* editor = ActiveEditor();
    return editor && editor->CanUndo();
}

std::int32_t CharFromPos(TPoint pos) {
    TEditor* editor = ActiveEditor();
    // The script's point is repacked field by field into the editor's own point type. The -1
    // stands for no editor.
    return editor ? editor->CharFromPos(TEditorPoint{pos.X, pos.Y}) : -1;
}

void Clear() {
    if (TEditor* editor = ActiveEditor()) editor->Clear();
}

void CleanSelection() {
    if (TEditor* editor = ActiveEditor()) editor->CleanSelection();
}

// Needs only the main window, not an editor, so output still reaches the pane when no page has
// one.
void P(std::string text) {
    if (Form1) Form1->AddPaneLines(text);
}

}  // namespace page_routines

void RegisterPageScriptRoutines() {
    using namespace page_routines;
    // Heading and function must agree in parameters and result, since the script sees only the
    // heading: CharFromPos, for example, pairs TPoint and Integer with TPoint and std::int32_t.
    RegisterRoutine("function InputDialog(): String; cdecl;", MakeRoutineAdaptor<&InputDialog>(), -1, 0);
    RegisterRoutine("procedure ShowMsg(ms:String); stdcall;", MakeRoutineAdaptor<&ShowMsg>(), -1, 0);
    RegisterRoutine("procedure SetTextMemo(strWork:String); stdcall;", MakeRoutineAdaptor<&SetTextMemo>(), -1, 0);
    RegisterRoutine("function CanRedo(): Boolean; cdecl;", MakeRoutineAdaptor<&CanRedo>(), -1, 0);
    RegisterRoutine("function CanUndo(): Boolean; cdecl;", MakeRoutineAdaptor<&CanUndo>(), -1, 0);
    RegisterRoutine("function CharFromPos(Pos:TPoint): Integer; cdecl;", MakeRoutineAdaptor<&CharFromPos>(), -1, 0);
    RegisterRoutine("procedure Clear(); stdcall;", MakeRoutineAdaptor<&Clear>(), -1, 0);
    RegisterRoutine("procedure CleanSelection(); stdcall;", MakeRoutineAdaptor<&CleanSelection>(), -1, 0);
    RegisterRoutine("procedure p(strMsg:String); stdcall;", MakeRoutineAdaptor<&P>(), -1, 0);
}

