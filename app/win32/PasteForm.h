#pragma once
#include "framework/ui/Form.h"

class TButton;
class TComboBox;
class TRadioButton;

// The dialog of paste with processing: one transformation chosen by its radio button, or by its
// letter key from anywhere in the dialog, and the quotation prefix for quoting.
class TPasteForm : public TForm {
    TESS_CLASS(TPasteForm)
public:
    explicit TPasteForm(TComponent* owner) : TForm(owner) {}
    ~TPasteForm() override;
    void AfterConstruction() override;

    void FormKeyDown(TObject*, WORD& key, TShiftState);
    void rbInyouClick(TObject*);
    void rbInyouExit(TObject*);
    void rbOtherClick(TObject*);
    // The radio button of a name (rbUpper … rbTab), or null.
    TRadioButton* Radio(const char* name) const;
    bool IsChecked(const char* name) const;

    TButton* btnOk = nullptr;
    TComboBox* cmbInyou = nullptr;

protected:
    void Dispatch(TMessage& message) override;
};

extern TPasteForm* PasteForm;
