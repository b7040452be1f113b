/*
 * Runs the dialog that picks how pasted text is transformed. Key presses and radio button clicks
 * both end in one checked button, and the prefix box is enabled to match: it is usable for rbInyou
 * alone. AfterConstruction must have found the controls by name before any handler runs, since the
 * handlers use them directly.
 */
#include "app/win32/PasteForm.h"

#include "app/win32/DialogCombos.h"
#include "framework/core/Properties.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"

TPasteForm* PasteForm = nullptr;

namespace {

// The letter of each radio button (its caption's accelerator).
const struct {
    char Key;
    const char* Name;
} Letters[] = {
    {'H', "rbUpper"}, {'Z', "rbLow"}, {'O', "rbOmoji"}, {'K', "rbKomoji"}, {'R', "rbHira"}, {'T', "rbKana"},
    {'I', "rbInyou"}, {'C', "rbAsc"}, {'D', "rbDsc"},   {'S', "rbSpace"}, {'A', "rbTab"},
};

}  // namespace

const TClassInfo& TPasteForm::StaticClass() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TPasteForm::FormKeyDown>("FormKeyDown"),
        PublishedMethod<&TPasteForm::rbInyouClick>("rbInyouClick"),
        PublishedMethod<&TPasteForm::rbInyouExit>("rbInyouExit"),
        PublishedMethod<&TPasteForm::rbOtherClick>("rbOtherClick"),
    };
    static const TClassInfo info = ClassInfoOf<TPasteForm>("TPasteForm", &TForm::StaticClass(), {}, methods);
    return info;
}

TPasteForm::~TPasteForm() {
    // A later instance may have taken over the global pointer, so it is cleared only while it
    // still points here.
    if (PasteForm == this) PasteForm = nullptr;
}

void TPasteForm::AfterConstruction() {
    TForm::AfterConstruction();
    PasteForm = this;
    btnOk = dynamic_cast<TButton*>(FindComponent("btnOk"));
    cmbInyou = dynamic_cast<TComboBox*>(FindComponent("cmbInyou"));
}

// The edit inside the prefix box is no window of ours: its keys come here to be previewed.
void TPasteForm::Dispatch(TMessage& message) {
    if (!ComboEditKeyDown(*this, message)) TForm::Dispatch(message);
}

TRadioButton* TPasteForm::Radio(const char* name) const { return dynamic_cast<TRadioButton*>(FindComponent(name)); }

bool TPasteForm::IsChecked(const char* name) const {
    TRadioButton* radio = Radio(name);
    return radio && radio->Checked();
}

// Letter keys arrive as virtual key codes, which equal the upper-case characters, so they compare
// directly with the table. Setting key to 0 marks a key as used up; a key that matches nothing is
// left as it was.
void TPasteForm::FormKeyDown(TObject*, WORD& key, TShiftState) {
    if (key == VK_ESCAPE) {
        key = 0;
        SetModalResult(mrCancel);
        return;
    }
    if (key == 'V') {
        key = 0;
        if (btnOk->CanFocus()) btnOk->SetFocus();
        return;
    }
    for (const auto& letter : Letters) {
        if (key != letter.Key) continue;
        key = 0;
        Radio(letter.Name)->SetChecked(true);
        // Set here from the letter itself: 'I' checks rbInyou and enables the prefix box, while
        // 'H' checks rbUpper and disables it.
        cmbInyou->SetEnabled(letter.Key == 'I');
        return;
    }
}

void TPasteForm::rbInyouClick(TObject*) { cmbInyou->SetEnabled(IsChecked("rbInyou")); }

// Leaving the button while it is still checked keeps the box enabled, so the focus can move on to
// it.
void TPasteForm::rbInyouExit(TObject*) {
    if (!IsChecked("rbInyou")) cmbInyou->SetEnabled(false);
}

void TPasteForm::rbOtherClick(TObject*) { cmbInyou->SetEnabled(false); }
