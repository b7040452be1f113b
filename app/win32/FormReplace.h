#pragma once
#include "framework/ui/Form.h"

class TComboBox;

// The replace dialog: finds down with the options of its boxes, or replaces from the start of
// the text, all at once or one by one with a question for each match.
class TFormReplace : public TForm {
    TESS_CLASS(TFormReplace)
public:
    explicit TFormReplace(TComponent* owner) : TForm(owner) {}
    ~TFormReplace() override;
    void AfterConstruction() override;

    void btnNextClick(TObject*);
    void btnUpClick(TObject* sender);
    void btnReplaceAllClick(TObject* sender);
    void btnCancelClick(TObject*) { Close(); }
    void cmbFindKeyDown(TObject*, WORD& key, TShiftState);
    void cmbReplaceKeyDown(TObject*, WORD& key, TShiftState);
    void FormShow(TObject*);
    void FormKeyDown(TObject*, WORD& key, TShiftState);

    TComboBox* cmbFind = nullptr;
    TComboBox* cmbReplace = nullptr;

protected:
    void Dispatch(TMessage& message) override;
};

extern TFormReplace* FormReplace;
