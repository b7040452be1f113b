#pragma once
#include "app/FindOptions.h"
#include "framework/ui/Form.h"

class TCheckBox;
class TComboBox;

// The ticks of the five option boxes a find or replace dialog holds.
TFindBoxes FindBoxesOf(TComponent& dialog);

// The find dialog: a search down or up with the options of its boxes, run on the active page
// of the main window, which keeps the text and the options for finding again.
class TFindForm : public TForm {
    TESS_CLASS(TFindForm)
public:
    explicit TFindForm(TComponent* owner) : TForm(owner) {}
    ~TFindForm() override;
    void AfterConstruction() override;

    void btnDownClick(TObject*) { FindAndClose(true); }
    void btnUpClick(TObject*) { FindAndClose(false); }
    void btnCancelClick(TObject*) { Close(); }
    void cmbFindKeyDown(TObject*, WORD& key, TShiftState);
    void FormShow(TObject*);
    void FormKeyDown(TObject*, WORD& key, TShiftState);

    TComboBox* cmbFind = nullptr;

protected:
    void Dispatch(TMessage& message) override;

private:
    void FindAndClose(bool down);
};

extern TFindForm* FindForm;
