/*
 * Takes a typed line number and sends it to the main window as a row. The button and Enter share
 * Button1Click, and the dialog closes afterwards whether or not a main window exists.
 */
#include "app/win32/GotoLineForm.h"

#include "app/win32/MainForm.h"
#include "framework/core/Properties.h"
#include "framework/core/Conversions.h"
#include "framework/ui/Edit.h"

TForm2* Form2 = nullptr;

const TClassInfo& TForm2::StaticClass() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TForm2::FormShow>("FormShow"),
        PublishedMethod<&TForm2::Button1Click>("Button1Click"),
        PublishedMethod<&TForm2::Button2Click>("Button2Click"),
        PublishedMethod<&TForm2::edtGyoKeyPress>("edtGyoKeyPress"),
    };
    static const TClassInfo info = ClassInfoOf<TForm2>("TForm2", &TForm::StaticClass(), {}, methods);
    return info;
}

void TForm2::AfterConstruction() {
    TForm::AfterConstruction();
    Form2 = this;
    edtGyo = dynamic_cast<TEdit*>(FindComponent("edtGyo"));
}

TForm2::~TForm2() {
    // A newer dialog may already have taken over the global pointer, which must then stay.
    if (Form2 == this) Form2 = nullptr;
}

void TForm2::FormShow(TObject*) {
    if (edtGyo->CanFocus()) edtGyo->SetFocus();
}

void TForm2::Button1Click(TObject*) {
    // Users count lines from 1 and rows start at 0, so "12" becomes row 11. Text that is not a
    // number counts as 0 and passes -1.
    if (Form1) Form1->GotoRow(StrToIntDef(edtGyo->Text(), 0) - 1);
    Close();
}

void TForm2::edtGyoKeyPress(TObject* sender, char& key) {
    if (key == '\r') {
        key = 0;
        Button1Click(sender);
    } else if (key == '\x1b') {
        key = 0;
        Close();
    }
}
