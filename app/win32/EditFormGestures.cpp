// The settings dialog's gesture page: the processing list's groups and rows with the arrows of
// each row's gesture, edited on the main window's copy ProcessListEdit.
#include "app/win32/EditForm.h"
#include "app/win32/GestureArrows.h"
#include "app/win32/CanvasArea.h"
#include "app/win32/MainForm.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/MessageDialogs.h"

namespace {

// 処理リストを選択してください。
const char* const NoRowChosen = "\x8f\x88\x97\x9d\x83\x8a\x83X\x83g\x82\xf0\x91I\x91\xf0\x82\xb5\x82\xc4\x82\xad\x82\xbe"
                                "\x82\xb3\x82\xa2\x81" "B";
// 処理リストがありません。
const char* const NoRows = "\x8f\x88\x97\x9d\x83\x8a\x83X\x83g\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1\x81" "B";

}  // namespace

// The leading :: is needed because this method's own name hides the free function.
void TEditForm::ShowGestureArrows(const std::string& digits) { ::ShowGestureArrows(*this, digits); }

// Entry codes count from 1 and groups from 0: code 3 gives group 2. A code of 0 gives -1, which
// ShowRow and ShowGroup turn away.
int TEditForm::ShownGroup() const { return CodeOfEntry(cmbMenu->Text()) - 1; }

void TEditForm::ShowRow(int row) {
    const int group = ShownGroup();
    // Anything out of range leaves the name and the arrows as they are.
    if (group < 0 || group >= ProcessGroups || row < 0 || row >= ProcessRows) return;
    const MENU_INFO& info = Form1->ProcessListEdit[static_cast<std::size_t>(group)][static_cast<std::size_t>(row)];
    edtShoriName->SetText(info.Label);
    ShowGestureArrows(std::to_string(info.GestureCode));
}

void TEditForm::ShowGroup(int group) {
    lstShori->Items()->Clear();
    if (group < 0 || group >= ProcessGroups) return;
    for (const MENU_INFO& row : Form1->ProcessListEdit[static_cast<std::size_t>(group)]) {
        // The first empty label ends the group. No row is skipped before it, so a list index is
        // also the row's index in ProcessListEdit, which btnHenshuClick relies on.
        if (row.Label.empty()) break;
        lstShori->Items()->Add(row.Label);
    }
    // This runs for an empty group too, so the name of the group shown before does not linger.
    ShowRow(0);
    if (lstShori->Items()->Count() > 0) lstShori->SetItemIndex(0);
}

void TEditForm::PrepareGesturePage() {
    // Each opening starts from a fresh copy, which drops the edits of a dialog that was left
    // without confirming.
    Form1->ProcessListEdit = Form1->ProcessList;
    cmbMenu->SetItemIndex(0);
    ShowGroup(0);
}

void TEditForm::cmbMenuChange(TObject*) { ShowGroup(ShownGroup()); }

void TEditForm::lstShoriMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    if (lstShori->Items()->Count() > 0 && lstShori->ItemIndex() >= 0) ShowRow(lstShori->ItemIndex());
}

void TEditForm::lstShoriKeyDown(TObject*, WORD& key, TShiftState) {
    const int next = ItemAfterArrowKey(*lstShori, key);
    if (next >= 0) ShowRow(next);
}

void TEditForm::btnHenshuClick(TObject*) {
    const int row = lstShori->ItemIndex();
    if (row < 0) {
        ShowMessage(NoRowChosen);
        return;
    }
    if (lstShori->Items()->Count() == 0) {
        ShowMessage(NoRows);
        return;
    }
    MENU_INFO& edited = Form1->ProcessListEdit[static_cast<std::size_t>(ShownGroup())][static_cast<std::size_t>(row)];
    // The gesture editor works on a copy of the row. The reference points into ProcessListEdit, so
    // that list must stay in place while the editor is open.
    Form1->GestureEditRow = edited;
    // The flag survives from the last showing; left set, closing the window without a button would
    // count as a change.
    CanvasArea->GestureChanged = false;
    CanvasArea->ShowModal();
    if (!CanvasArea->GestureChanged) return;
    edited = Form1->GestureEditRow;
    ShowGestureArrows(std::to_string(edited.GestureCode));
}
