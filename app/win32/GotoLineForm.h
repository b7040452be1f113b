#pragma once
#include "framework/ui/Form.h"

class TButton;
class TEdit;

// The go-to-line dialog: a line number typed and confirmed moves the caret of the page the main
// window remembered when it opened the dialog.
class TForm2 : public TForm {
    TESS_CLASS(TForm2)
public:
    explicit TForm2(TComponent* owner) : TForm(owner) {}
    ~TForm2() override;
    void AfterConstruction() override;

    void FormShow(TObject*);
    void Button1Click(TObject*);
    void Button2Click(TObject*) { Close(); }
    void edtGyoKeyPress(TObject*, char& key);

    TEdit* edtGyo = nullptr;
};

extern TForm2* Form2;
