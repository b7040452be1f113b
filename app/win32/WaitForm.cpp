/*
 * Shows the progress of a search and lets the user cancel it, with the gauge and the file name
 * label found by name once the form is built.
 */
#include "app/win32/WaitForm.h"

#include "app/win32/MainForm.h"
#include "framework/core/Properties.h"
#include "framework/ui/Application.h"
#include "framework/ui/Gauge.h"
#include "framework/ui/Label.h"
#include "textlib/grep/Grep.h"

TWaitForm* WaitForm = nullptr;

const TClassInfo& TWaitForm::StaticClass() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TWaitForm::btnCancelClick>("btnCancelClick"),
    };
    static const TClassInfo info = ClassInfoOf<TWaitForm>("TWaitForm", &TForm::StaticClass(), {}, methods);
    return info;
}

TWaitForm::~TWaitForm() {
    if (WaitForm == this) WaitForm = nullptr;
}

void TWaitForm::AfterConstruction() {
    TForm::AfterConstruction();
    WaitForm = this;
    cgSyori = dynamic_cast<TGauge*>(FindComponent("cgSyori"));
    lblFileName = dynamic_cast<TLabel*>(FindComponent("lblFileName"));
}

void TWaitForm::btnCancelClick(TObject*) {
    // This only raises a flag on the search object; the search ends when its own code looks at the
    // flag.
    if (Form1 && Form1->gpSearch) Form1->gpSearch->Cancel = true;
    Application->ProcessMessages();
}
