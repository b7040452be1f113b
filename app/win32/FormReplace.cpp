/*
 * Connects the replace dialog's controls to the main window, which does the searching and
 * replacing. The search handler passes text and options directly, while both replace handlers hand
 * over only the button that was clicked. None of these three closes the dialog, so the user can go
 * on working from it; Cancel and Escape do.
 */
#include "app/win32/FormReplace.h"

#include "app/win32/DialogCombos.h"
#include "app/win32/FindForm.h"
#include "app/win32/MainForm.h"
#include "app/win32/SearchTexts.h"
#include "framework/core/Properties.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/MessageDialogs.h"

TFormReplace* FormReplace = nullptr;

const TClassInfo& TFormReplace::StaticClass() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TFormReplace::btnNextClick>("btnNextClick"),
        PublishedMethod<&TFormReplace::btnUpClick>("btnUpClick"),
        PublishedMethod<&TFormReplace::btnReplaceAllClick>("btnReplaceAllClick"),
        PublishedMethod<&TFormReplace::btnCancelClick>("btnCancelClick"),
        PublishedMethod<&TFormReplace::cmbFindKeyDown>("cmbFindKeyDown"),
        PublishedMethod<&TFormReplace::cmbReplaceKeyDown>("cmbReplaceKeyDown"),
        PublishedMethod<&TFormReplace::FormShow>("FormShow"),
        PublishedMethod<&TFormReplace::FormKeyDown>("FormKeyDown"),
    };
    static const TClassInfo info = ClassInfoOf<TFormReplace>("TFormReplace", &TForm::StaticClass(), {}, methods);
    return info;
}

TFormReplace::~TFormReplace() {
    // Cleared only if it still points here, so destroying an older dialog does not drop a newer
    // one.
    if (FormReplace == this) FormReplace = nullptr;
}

void TFormReplace::AfterConstruction() {
    TForm::AfterConstruction();
    FormReplace = this;
    cmbFind = dynamic_cast<TComboBox*>(FindComponent("cmbFind"));
    cmbReplace = dynamic_cast<TComboBox*>(FindComponent("cmbReplace"));
}

void TFormReplace::Dispatch(TMessage& message) {
    // The combo boxes' edit keys get the first chance at a message; the form sees only what they
    // leave.
    if (!ComboEditKeyDown(*this, message)) TForm::Dispatch(message);
}

void TFormReplace::btnNextClick(TObject*) {
    // The option boxes are read by the same helper as in the find dialog, so they must bear the
    // same component names here.
    if (Form1) Form1->FindFromDialog(cmbFind->Text(), FindBoxesOf(*this), true);
}

void TFormReplace::btnUpClick(TObject* sender) {
    // The sender is the only argument, so it is all the call offers to tell this button from the
    // replace-all one.
    if (Form1) Form1->ReplaceDialogReplace(sender);
}

void TFormReplace::btnReplaceAllClick(TObject* sender) {
    // Any answer but Yes leaves the text untouched.
    if (MessageDlg(ReplaceAllQuestion, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes) return;
    if (Form1) Form1->ReplaceDialogReplace(sender);
}

void TFormReplace::cmbFindKeyDown(TObject*, WORD& key, TShiftState) {
    if (key != VK_RETURN) return;
    key = 0;
    RememberComboText(*cmbFind);
    // Enter here moves on to the replacement box instead of starting a search.
    if (cmbReplace->CanFocus()) cmbReplace->SetFocus();
}

void TFormReplace::cmbReplaceKeyDown(TObject*, WORD& key, TShiftState) {
    if (key != VK_RETURN) return;
    key = 0;
    RememberComboText(*cmbReplace);
}

void TFormReplace::FormShow(TObject*) {
    if (cmbFind->CanFocus()) cmbFind->SetFocus();
}

void TFormReplace::FormKeyDown(TObject*, WORD& key, TShiftState) {
    if (key != VK_ESCAPE) return;
    key = 0;
    Close();
}
