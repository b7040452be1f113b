/*
 * Shows layout progress in a modeless window and collects a cancel request. Each report repaints
 * what changed and then pumps messages, which lets Button1Click run and set the flag that
 * Cancelled answers. TProgressFormReport opens the form, forwards to it and deletes it at the end.
 */
#include "editor/win32/StringsPrinterProgress.h"

#include <cmath>

#include "editor/StringsPrinter.h"
#include "framework/core/Properties.h"
#include "framework/ui/Application.h"
#include "framework/ui/Button.h"
#include "framework/ui/Label.h"
#include "framework/ui/RangeControls.h"

const TClassInfo& TFormStringsPrinterProgress::StaticClass() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TFormStringsPrinterProgress::Button1Click>("Button1Click"),
    };
    static const TClassInfo info =
        ClassInfoOf<TFormStringsPrinterProgress>("TFormStringsPrinterProgress", &TForm::StaticClass(), {}, methods);
    return info;
}

TFormStringsPrinterProgress* TFormStringsPrinterProgress::Execute(TStringsPrinter* printer, const std::string& caption) {
    auto* form = TCustomForm::Create<TFormStringsPrinterProgress>(printer);
    form->Label1 = dynamic_cast<TLabel*>(form->FindComponent("Label1"));
    form->ProgressBar1 = dynamic_cast<TProgressBar*>(form->FindComponent("ProgressBar1"));
    form->Button1 = dynamic_cast<TButton*>(form->FindComponent("Button1"));
    form->Label1->SetCaption(caption);
    form->ProgressBar1->SetPosition(0);
    form->Show();
    // Show leaves painting to pending messages; this paints at once, before the first report pumps
    // any.
    form->Update();
    return form;
}

void TFormStringsPrinterProgress::Progress(const std::string& caption, int maximum, int position) {
    // Repainting only on a change spares flicker and time when reports come often.
    if (Label1->Caption() != caption) {
        Label1->SetCaption(caption);
        Label1->Repaint();
    }
    // The 100.0 forces floating point, so 2 of 3 gives 67.
    const int percent = maximum == 0 ? 100 : static_cast<int>(std::lround(100.0 * position / maximum));
    if (ProgressBar1->Position() != percent) {
        ProgressBar1->SetPosition(percent);
        ProgressBar1->Repaint();
    }
    // Other handlers of the program can run in here too, so a caller must expect its surroundings
    // to change during a report.
    Application->ProcessMessages();
}

// Only records the wish; the window stays until the report object is destroyed.
void TFormStringsPrinterProgress::Button1Click(TObject*) { FCancel = true; }

TProgressFormReport::TProgressFormReport(TStringsPrinter* printer, const std::string& caption)
    : FForm(TFormStringsPrinterProgress::Execute(printer, caption)) {}

TProgressFormReport::~TProgressFormReport() { delete FForm; }

void TProgressFormReport::Progress(const std::string& caption, int maximum, int position) {
    FForm->Progress(caption, maximum, position);
}

bool TProgressFormReport::Cancelled() const { return FForm->Cancelled(); }
