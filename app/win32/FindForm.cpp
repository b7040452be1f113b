/*
 * Carries the find dialog's input to the main window. Both search buttons and Enter in the combo
 * box end in FindAndClose, which passes on the text, the ticked options and the direction, then
 * closes the dialog. The global pointer is set after construction and cleared on destruction, so
 * other code can test it for null.
 */
#include "app/win32/FindForm.h"

#include "app/win32/DialogCombos.h"
#include "app/win32/MainForm.h"
#include "framework/core/Properties.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"

TFindForm* FindForm = nullptr;

TFindBoxes FindBoxesOf(TComponent& dialog) {
    // A missing box, or a component of another type, counts as not ticked.
    auto ticked = [&dialog](const char* name) {
        auto* box = dynamic_cast<TCheckBox*>(dialog.FindComponent(name));
        return box && box->Checked();
    };
    // Positional: the order must match the fields of TFindBoxes.
    return {ticked("cbWord"), ticked("cbKomoji"), ticked("cbCRLF"), ticked("cbZenkaku"), ticked("cbSpace")};
}

const TClassInfo& TFindForm::StaticClass() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TFindForm::btnDownClick>("btnDownClick"),
        PublishedMethod<&TFindForm::btnUpClick>("btnUpClick"),
        PublishedMethod<&TFindForm::btnCancelClick>("btnCancelClick"),
        PublishedMethod<&TFindForm::cmbFindKeyDown>("cmbFindKeyDown"),
        PublishedMethod<&TFindForm::FormShow>("FormShow"),
        PublishedMethod<&TFindForm::FormKeyDown>("FormKeyDown"),
    };
    static const TClassInfo info = ClassInfoOf<TFindForm>("TFindForm", &TForm::StaticClass(), {}, methods);
    return info;
}

TFindForm::~TFindForm() {
    if (FindForm == this) FindForm = nullptr;
}

void TFindForm::AfterConstruction() {
    TForm::AfterConstruction();
    FindForm = this;
    cmbFind = dynamic_cast<TComboBox*>(FindComponent("cmbFind"));
}

void TFindForm::Dispatch(TMessage& message) {
    // Messages that ComboEditKeyDown reports as handled stop here.
    if (!ComboEditKeyDown(*this, message)) TForm::Dispatch(message);
}

void TFindForm::FindAndClose(bool down) {
    // The text and ticks are read before the dialog closes. Without a main window it just closes.
    if (Form1) Form1->FindFromDialog(cmbFind->Text(), FindBoxesOf(*this), down);
    Close();
}

void TFindForm::cmbFindKeyDown(TObject*, WORD& key, TShiftState) {
    if (key != VK_RETURN) return;
    key = 0;
    FindAndClose(true);
    // Only Enter stores the text here; the button handlers do not.
    RememberComboText(*cmbFind);
}

void TFindForm::FormShow(TObject*) {
    if (cmbFind->CanFocus()) cmbFind->SetFocus();
}

void TFindForm::FormKeyDown(TObject*, WORD& key, TShiftState) {
    if (key != VK_ESCAPE) return;
    key = 0;
    Close();
}
