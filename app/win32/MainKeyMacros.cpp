// Keyboard macros: recording the keys typed into the active page and playing them back, their
// status in the status bar, and the macro files.
#include "app/win32/KeyMacroDialogs.h"
#include "app/win32/KeyMacroTexts.h"
#include "app/win32/MainForm.h"
#include "editor/win32/Editor.h"
#include "editor/win32/KeyMacro.h"
#include "framework/core/FileNames.h"
#include "framework/core/Properties.h"
#include "framework/ui/Action.h"
#include "framework/ui/MessageDialogs.h"
#include "framework/ui/Panel.h"

namespace {

// The program's own pictures (app/win32/resources/make-action-images.py).
constexpr int RecordingImage = 25, StartImage = 24;

}  // namespace

// Works as a switch: while a macro is being recorded or played the command ends it, otherwise it
// starts a recording. The early return comes before SetControl, so a recording in progress stays
// bound to the editor it began with even if another page has come to the front.
void TForm1::acMacroRecExecute(TObject*) {
    const TKeyMacroStatus status = kmMain1->Status();
    if (status == TKeyMacroStatus::msRecording || status == TKeyMacroStatus::msRunning) {
        kmMain1->EndRec();
        return;
    }
    // The recorder is bound to the active page's editor at each start, since pages are made and
    // closed while the program runs.
    kmMain1->SetControl(ActiveInfo().Editor);
    kmMain1->BeginRec();
}

// Keeps the record command's caption and picture in step with the recorder's status. A sender that
// is not an action is ignored, and with msNone the action keeps the look it had.
void TForm1::acMacroRecUpdate(TObject* sender) {
    auto* action = dynamic_cast<TAction*>(sender);
    if (!action) return;
    switch (kmMain1->Status()) {
    case TKeyMacroStatus::msRecording:
        action->SetCaption(RecordEndCaption);
        action->SetImageIndex(RecordingImage);
        break;
    case TKeyMacroStatus::msWaiting:
        action->SetCaption(RecordStartCaption);
        action->SetImageIndex(StartImage);
        break;
    case TKeyMacroStatus::msRunning:
        action->SetCaption(RunningRecordCaption);
        action->SetImageIndex(StartImage);
        break;
    case TKeyMacroStatus::msNone: break;
    }
}

void TForm1::acMacroExcuteExecute(TObject*) {
    // Playback goes to the page active now, which need not be the one the keys were recorded on.
    kmMain1->SetControl(ActiveInfo().Editor);
    kmMain1->Execute();
}

void TForm1::acMacroExcuteUpdate(TObject* sender) {
    // Playback is offered in msWaiting alone, so it cannot be started during a recording or
    // another playback.
    if (auto* action = dynamic_cast<TAction*>(sender)) action->SetEnabled(kmMain1->Status() == TKeyMacroStatus::msWaiting);
}

// Shows the recorder's status in the status bar panel. msNone only empties the caption; the font
// colour can stay, because each other status sets its own.
void TForm1::kmMain1Change(TObject*) {
    switch (kmMain1->Status()) {
    case TKeyMacroStatus::msNone: pnlKey->SetCaption(""); break;
    case TKeyMacroStatus::msRecording:
        pnlKey->SetCaption(RecordingPanel);
        pnlKey->Font()->SetColor(clRed);
        break;
    case TKeyMacroStatus::msWaiting:
        pnlKey->SetCaption(WaitingPanel);
        pnlKey->Font()->SetColor(clGray);
        break;
    case TKeyMacroStatus::msRunning:
        pnlKey->SetCaption(RunningPanel);
        pnlKey->Font()->SetColor(clBlue);
        break;
    }
}

void TForm1::acSaveKeyMacroExecute(TObject*) {
    // With status msNone there is nothing to write, so the user is told before a file name is
    // asked for.
    if (kmMain1->Status() == TKeyMacroStatus::msNone) {
        ShowMessage(NoKeyMacro);
        return;
    }
    // A cancelled dialog writes nothing and says nothing.
    const std::string path = AskKeyMacroSaveFile();
    if (path.empty()) return;
    kmMain1->SaveToFile(path);
    ShowMessage(KeyMacroSaved);
    UpdateStatusBar();
}

// A file the recorder refuses is reported, not announced as loaded.
void TForm1::acLoadKeyMacroExecute(TObject*) {
    const std::string path = AskKeyMacroOpenFile();
    // Both a cancelled dialog, which gives an empty path, and a name without a file end here
    // without a message.
    if (path.empty() || !FileExists(path)) return;
    if (kmMain1->LoadFromFile(path)) ShowMessage(KeyMacroLoaded);
    else MessageDlg(KeyMacroNotLoaded, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
}

// Points LastFolder at the active page's folder before a macro dialog opens. A page without a
// path, or whose folder is gone, leaves LastFolder as it was.
void TForm1::StartKeyMacroDialogInPageFolder() {
    const std::string folder = ExtractFileDir(ActiveInfo().Path);
    if (!ActiveInfo().Path.empty() && DirectoryExists(folder)) LastFolder = ExtractFilePath(ActiveInfo().Path);
}

std::string TForm1::AskKeyMacroSaveFile() {
    StartKeyMacroDialogInPageFolder();
    // The flag is the only difference from AskKeyMacroOpenFile: true asks for a file to save,
    // false for one to open.
    return AskKeyMacroFile(Handle(), true, LastFolder);
}

std::string TForm1::AskKeyMacroOpenFile() {
    StartKeyMacroDialogInPageFolder();
    return AskKeyMacroFile(Handle(), false, LastFolder);
}

std::span<const TMethodEntry> KeyMacroHandlers() {
    // The table is static because the returned span only refers to it and must stay valid after
    // the call.
    static const TMethodEntry methods[] = {
        PublishedMethod<&TForm1::acMacroRecExecute>("acMacroRecExecute"),
        PublishedMethod<&TForm1::acMacroRecUpdate>("acMacroRecUpdate"),
        PublishedMethod<&TForm1::acMacroExcuteExecute>("acMacroExcuteExecute"),
        PublishedMethod<&TForm1::acMacroExcuteUpdate>("acMacroExcuteUpdate"),
        PublishedMethod<&TForm1::acSaveKeyMacroExecute>("acSaveKeyMacroExecute"),
        PublishedMethod<&TForm1::acLoadKeyMacroExecute>("acLoadKeyMacroExecute"),
        PublishedMethod<&TForm1::kmMain1Change>("kmMain1Change"),
    };
    return methods;
}
