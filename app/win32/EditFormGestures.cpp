// The settings dialog's gesture page: the processing list's groups and rows with the arrows of
// each row's gesture, edited on the main window's copy ProcessListEdit.
#include "app/win32/EditForm.h"
#include "app/win32/GestureArrows.h"
#include "app/win32/MainForm.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/ListBox.h"

void TEditForm::ShowGestureArrows(const std::string& digits) { ::ShowGestureArrows(Arrows, digits); }

int TEditForm::ShownGroup() const { return CodeOfEntry(cmbMenu->Text()) - 1; }

void TEditForm::ShowRow(int row) {
    const int group = ShownGroup();
    if (group < 0 || group >= ProcessGroups || row < 0 || row >= ProcessRows) return;
    const MENU_INFO& info = Form1->ProcessListEdit[static_cast<std::size_t>(group)][static_cast<std::size_t>(row)];
    edtShoriName->SetText(info.Label);
    ShowGestureArrows(std::to_string(info.GestureCode));
}

void TEditForm::ShowGroup(int group) {
    lstShori->Items()->Clear();
    if (group < 0 || group >= ProcessGroups) return;
    for (const MENU_INFO& row : Form1->ProcessListEdit[static_cast<std::size_t>(group)]) {
        if (row.Label.empty()) break;
        lstShori->Items()->Add(row.Label);
    }
    ShowRow(0);
    if (lstShori->Items()->Count() > 0) lstShori->SetItemIndex(0);
}

void TEditForm::PrepareGesturePage() {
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
