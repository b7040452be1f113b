/*
 * Collects the settings of a grep and leaves them in the main window's fields. The dialog does not
 * search: OK copies the inputs across and ends with mrOk, which tells whoever showed it that the
 * fields are filled. Cancel has the main window forget its grep before closing. The folder can be
 * typed or taken from the Windows folder picker, which is also available as a function on its own.
 */
#include "app/win32/GrepForm.h"

#include <shlobj.h>

#include "app/win32/DialogCombos.h"
#include "app/win32/MainForm.h"
#include "app/win32/SearchTexts.h"
#include "framework/core/Properties.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"

TGrepForm* GrepForm = nullptr;

std::string BrowseForFolder(HWND owner) {
    // Windows writes the chosen item's name here without being told a size, so the buffer must
    // hold MAX_PATH characters.
    char displayName[MAX_PATH] = {};
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.pszDisplayName = displayName;
    info.lpszTitle = FolderPickerTitle;
    // Limits the choice to real file system folders, since other shell items have no path to
    // return.
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
    if (!chosen) return {};
    char path[MAX_PATH] = {};
    if (!SHGetPathFromIDListA(chosen, path)) path[0] = '\0';
    // The picker allocates the item list and leaves it to the caller to free, which is done on
    // both outcomes of the path lookup.
    CoTaskMemFree(chosen);
    return path;
}

const TClassInfo& TGrepForm::StaticClass() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TGrepForm::btnOkClick>("btnOkClick"),
        PublishedMethod<&TGrepForm::btnCancelClick>("btnCancelClick"),
        PublishedMethod<&TGrepForm::btnDirClick>("btnDirClick"),
        PublishedMethod<&TGrepForm::cmbSearchKeyDown>("cmbSearchKeyDown"),
        PublishedMethod<&TGrepForm::cmbDirKeyDown>("cmbDirKeyDown"),
        PublishedMethod<&TGrepForm::cmbFileTypeKeyDown>("cmbFileTypeKeyDown"),
    };
    static const TClassInfo info = ClassInfoOf<TGrepForm>("TGrepForm", &TForm::StaticClass(), {}, methods);
    return info;
}

TGrepForm::~TGrepForm() {
    if (GrepForm == this) GrepForm = nullptr;
}

void TGrepForm::AfterConstruction() {
    TForm::AfterConstruction();
    GrepForm = this;
    // Each cast gives null if the layout lacks that control, and the OK handler uses all seven
    // without a check.
    auto find = [this](const char* name) { return FindComponent(name); };
    cmbSearch = dynamic_cast<TComboBox*>(find("cmbSearch"));
    cmbDir = dynamic_cast<TComboBox*>(find("cmbDir"));
    cmbFileType = dynamic_cast<TComboBox*>(find("cmbFileType"));
    cbUpperStr = dynamic_cast<TCheckBox*>(find("cbUpperStr"));
    cbSeiki = dynamic_cast<TCheckBox*>(find("cbSeiki"));
    cbLine = dynamic_cast<TCheckBox*>(find("cbLine"));
    cbFileName = dynamic_cast<TCheckBox*>(find("cbFileName"));
}

void TGrepForm::Dispatch(TMessage& message) {
    if (!ComboEditKeyDown(*this, message)) TForm::Dispatch(message);
}

// The dialog ends with OK only here; any other way of closing it counts as Cancel.
void TGrepForm::btnOkClick(TObject*) {
    // The fields are written before the modal result is set, so they are complete once the dialog
    // ends.
    if (Form1) {
        Form1->GrepFolder = cmbDir->Text();
        Form1->GrepPattern = cmbSearch->Text();
        Form1->GrepMask = cmbFileType->Text();
        Form1->GrepIgnoreCase = cbUpperStr->Checked();
        Form1->GrepUseRegExp = cbSeiki->Checked();
        Form1->GrepShowLine = cbLine->Checked();
        Form1->GrepEveryMatch = cbFileName->Checked();
    }
    SetModalResult(mrOk);
}

void TGrepForm::btnCancelClick(TObject*) {
    if (Form1) Form1->ForgetGrep();
    Close();
}

void TGrepForm::btnDirClick(TObject*) {
    const std::string folder = BrowseForFolder(Handle());
    cmbDir->SetText(folder);
    cmbDir->Items()->Add(folder);
}

void TGrepForm::cmbSearchKeyDown(TObject*, WORD& key, TShiftState) {
    // The key is not cleared, so Enter is still available to later handling after the text is
    // remembered. The other two boxes work the same way.
    if (key == VK_RETURN) RememberComboText(*cmbSearch);
}

void TGrepForm::cmbDirKeyDown(TObject*, WORD& key, TShiftState) {
    if (key == VK_RETURN) RememberComboText(*cmbDir);
}

void TGrepForm::cmbFileTypeKeyDown(TObject*, WORD& key, TShiftState) {
    if (key == VK_RETURN) RememberComboText(*cmbFileType);
}
