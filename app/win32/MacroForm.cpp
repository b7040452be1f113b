/*
 * Lists the macro files of the configured folder and runs or opens the one the user picks. Each
 * showing empties the dialog, reads the folder from the settings again and refills both lists.
 * Picking an item copies its file name into edtSelectFile and its full path into that box's hint.
 * The run and open buttons read only this hint, so it is the single record of the choice,
 * whichever list it came from. Scripts are then handed to Form1, which owns the result pane and
 * the pages.
 */
#include "app/win32/MacroForm.h"

#include "app/MacroFiles.h"
#include "app/PageScriptText.h"
#include "app/SettingsFile.h"
#include "app/win32/ActionImages.h"
#include "app/win32/MainForm.h"
#include "app/win32/ScriptTexts.h"
#include "app/win32/ShellFolderWalk.h"
#include "editor/win32/Editor.h"
#include "framework/core/FileNames.h"
#include "framework/core/IniFiles.h"
#include "framework/core/Properties.h"
#include "framework/core/StringList.h"
#include "framework/ui/Application.h"
#include "framework/ui/Button.h"
#include "framework/ui/Edit.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/ListView.h"
#include "framework/ui/MessageDialogs.h"
#include "framework/ui/Panel.h"

TfrmMacro* frmMacro = nullptr;

const TClassInfo& TfrmMacro::StaticClass() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TfrmMacro::FormShow>("FormShow"),
        PublishedMethod<&TfrmMacro::lstFileScriptSelectItem>("lstFileScriptSelectItem"),
        PublishedMethod<&TfrmMacro::lstFileScriptKeyDown>("lstFileScriptKeyDown"),
        PublishedMethod<&TfrmMacro::btnRunClick>("btnRunClick"),
        PublishedMethod<&TfrmMacro::btnOpenClick>("btnOpenClick"),
        PublishedMethod<&TfrmMacro::btnCancelClick>("btnCancelClick"),
        PublishedMethod<&TfrmMacro::FormKeyDown>("FormKeyDown"),
    };
    static const TClassInfo info = ClassInfoOf<TfrmMacro>("TfrmMacro", &TForm::StaticClass(), {}, methods);
    return info;
}

// The controls are looked up by name, and a missing one or one of another type leaves a null
// pointer. ImageList1 is dereferenced at once and the others in the handlers without a check, so a
// name or type changed in the stored form must be changed here too.
void TfrmMacro::AfterConstruction() {
    TForm::AfterConstruction();
    frmMacro = this;
    auto find = [this](const char* name) { return FindComponent(name); };
    edtSelectFile = dynamic_cast<TEdit*>(find("edtSelectFile"));
    edtDir = dynamic_cast<TEdit*>(find("edtDir"));
    lstFileScript = dynamic_cast<TListView*>(find("lstFileScript"));
    lstFileRuby = dynamic_cast<TListView*>(find("lstFileRuby"));
    btnRun = dynamic_cast<TButton*>(find("btnRun"));
    ImageList1 = dynamic_cast<TImageList*>(find("ImageList1"));
    // The stored description carries no pictures: the lists show those of the run commands.
    LoadActionImagesOf(*ImageList1, {RunScriptImage, RunRubyImage});
}

// The lists must be cleared before FillMacroLists, which only appends; otherwise each showing
// would add the files again. Clearing the hint also drops the previous choice, so the buttons do
// nothing until a file is picked.
void TfrmMacro::FormShow(TObject*) {
    edtDir->SetText("");
    lstFileScript->Items()->Clear();
    lstFileRuby->Items()->Clear();
    edtSelectFile->SetText("");
    edtSelectFile->SetHint("");
    TMemIniFile ini(Form1->SettingsFile());
    MacroFolder = LoadMacroFolder(ini, ExtractFilePath(Application->ExeName()));
    FillMacroLists();
}

void TfrmMacro::FillMacroLists() {
    // With no such folder both lists simply stay empty, as FormShow left them.
    if (!DirectoryExists(MacroFolder)) return;
    // The image numbers follow the order of the pictures given to LoadActionImagesOf in
    // AfterConstruction: 0 is the script picture, 1 the Ruby one. Reordering one means reordering
    // the other.
    const struct {
        TListView* List;
        const char* Mask;
        int Image;
    } lists[] = {{lstFileScript, "*.c", 0}, {lstFileRuby, "*.rb", 1}};
    for (const auto& list : lists)
        for (const std::string& path : CollectMacroFiles(WalkShellFolder, MacroFolder, list.Mask)) {
            // The caption is the bare name, so files of the same name in two sub-folders look
            // alike. Sub-item 0 keeps the full path, and ChooseSelectedItem relies on finding it
            // there.
            TListItem* item = list.List->Items()->Add();
            item->SetCaption(ExtractFileName(path));
            item->SubItems()->Add(path);
            item->SetImageIndex(list.Image);
        }
}

// Without a selected item the earlier choice stays, so clearing a selection does not clear what
// the run button would use.
void TfrmMacro::ChooseSelectedItem(TListView& list) {
    TListItem* item = list.Selected();
    if (!item) return;
    edtSelectFile->SetText(item->Caption());
    edtSelectFile->SetHint(item->SubItems()->Strings(0));
}

// The item and the selected flag are ignored: the list itself is asked for its selection, and the
// sender tells which list that is.
void TfrmMacro::lstFileScriptSelectItem(TObject* sender, TListItem*, bool) {
    if (auto* list = dynamic_cast<TListView*>(sender)) ChooseSelectedItem(*list);
}

// Return runs the file edtSelectFile already names, without looking at the selection again; any
// other key refreshes the choice from the list that sent it.
void TfrmMacro::lstFileScriptKeyDown(TObject* sender, WORD& key, TShiftState) {
    if (key == VK_RETURN) {
        btnRun->SetFocus();
        btnRun->Click();
    } else if (auto* list = dynamic_cast<TListView*>(sender)) {
        ChooseSelectedItem(*list);
    }
}

void TfrmMacro::FormKeyDown(TObject*, WORD& key, TShiftState) {
    if (key == VK_ESCAPE) Close();
}

void TfrmMacro::btnRunClick(TObject*) {
    const std::string path = edtSelectFile->Hint();
    if (!FileExists(path)) return;
    TStringList lines;
    lines.LoadFromFile(path);
    const std::string text = lines.Text();
    // Checked before anything is closed or cleared, so after the message the dialog is still open
    // for another choice and the result pane keeps its contents.
    if (IsBlankScript(text)) {
        ShowMessage(NoScriptText);
        return;
    }
    // Path and text are local copies by now, so the run needs nothing more from the dialog's
    // controls. Processing the pending messages lets the dialog vanish and the main window repaint
    // before the script starts.
    Form1->ClearResultPane();
    Hide();
    Close();
    Application->ProcessMessages();
    const std::string name = ExtractFileName(path);
    // The kind is worked out from the path, not from the list the file was picked in.
    switch (MacroKindOf(path)) {
    case TMacroKind::DezA: Form1->RunDezAInPane(DezAPrompt + name, text, false); break;
    case TMacroKind::Ruby: Form1->RunRubyInPane(RubyPrompt + name, text); break;
    case TMacroKind::None: break;
    }
}

// Unlike running, opening accepts a blank file. OpenFiles reports no result, so the dialog closes
// however the loading went.
void TfrmMacro::btnOpenClick(TObject*) {
    const std::string path = edtSelectFile->Hint();
    if (path.empty() || !FileExists(path)) return;
    Form1->OpenFiles({path});
    Close();
}
