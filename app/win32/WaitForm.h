#pragma once
#include "framework/ui/Form.h"

class TGauge;
class TLabel;

// The grep's progress window: always on top, not modal, naming the file being searched; its
// Cancel asks the grep engine to stop.
class TWaitForm : public TForm {
    TESS_CLASS(TWaitForm)
public:
    explicit TWaitForm(TComponent* owner) : TForm(owner) {}
    ~TWaitForm() override;
    void AfterConstruction() override;

    void btnCancelClick(TObject*);

    TGauge* cgSyori = nullptr;
    TLabel* lblFileName = nullptr;
};

extern TWaitForm* WaitForm;
