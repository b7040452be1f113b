#pragma once
#include <memory>

#include "framework/core/Persistent.h"
#include "framework/core/StringList.h"

// Four lists of foreign control classes by the skinner kind they take (edit, check box, radio
// button, combo box), stored as published string lists; each is written by copying.
class TSkinControlList : public TPersistent {
    TESS_CLASS(TSkinControlList)
public:
    TSkinControlList();
    ~TSkinControlList() override;

    TStrings* Edit() const { return FEdit.get(); }
    void SetEdit(TStrings* value) { FEdit->Assign(value); }
    TStrings* Checkbox() const { return FCheckbox.get(); }
    void SetCheckbox(TStrings* value) { FCheckbox->Assign(value); }
    TStrings* Radiobutton() const { return FRadiobutton.get(); }
    void SetRadiobutton(TStrings* value) { FRadiobutton->Assign(value); }
    TStrings* Combobox() const { return FCombobox.get(); }
    void SetCombobox(TStrings* value) { FCombobox->Assign(value); }

private:
    std::unique_ptr<TStringList> FEdit, FCheckbox, FRadiobutton, FCombobox;
};
