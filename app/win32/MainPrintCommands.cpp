// Page setup, preview and printing of the active page through the main window's text printer.
#include "app/win32/MainForm.h"
#include "app/win32/MainTexts.h"
#include "editor/StringsPrinter.h"
#include "editor/win32/Editor.h"
#include "framework/core/Properties.h"
#include "framework/ui/MessageDialogs.h"
#include "framework/ui/PrintDialogs.h"

namespace {

// The text printer takes the page's file name, colours, fountain and font.
TStringsPrinter* PreparedPrinter(TForm1& form) {
    // The printer is looked up by its component name, so renaming sPrint makes this return null
    // and both preview and printing do nothing.
    auto* printer = dynamic_cast<TStringsPrinter*>(form.FindComponent("sPrint"));
    EDITOR_INFO& info = form.ActiveInfo();
    if (!printer || !info.Editor) return nullptr;
    printer->SetFileName(info.Path);
    printer->SetBkColor(info.Editor->Color());
    printer->SetFountain(info.Editor->Fountain());
    printer->SetFont(info.Editor->Font());
    // The colour is set after SetFont, so it holds whatever font that call has put in place.
    printer->Font()->SetColor(info.Editor->Font()->Color());
    return printer;
}

}  // namespace

void TForm1::acEditPageExecute(TObject*) {
    // The dialog's answer is not needed here; without the component the command does nothing.
    if (auto* dialog = dynamic_cast<TCommonDialog*>(FindComponent("PrinterSetupDialog"))) ExecuteDialog(*dialog);
}

void TForm1::acPreviewExecute(TObject*) {
    // A non-null printer also means that the active page has an editor, so Editor needs no test of
    // its own.
    if (TStringsPrinter* printer = PreparedPrinter(*this)) printer->PreviewStrings(ActiveInfo().Editor->Lines());
}

// Two answers can stop the job: cancelling the print dialog, or anything but Yes to the question.
// The printer is prepared after the dialog, from the page active at that moment.
void TForm1::acPrintExecute(TObject*) {
    auto* dialog = dynamic_cast<TCommonDialog*>(FindComponent("PrintDialog1"));
    if (!dialog || !ExecuteDialog(*dialog)) return;
    TStringsPrinter* printer = PreparedPrinter(*this);
    if (!printer) return;
    if (MessageDlg(PrintQuestion, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == mrYes)
        printer->PrintStrings(ActiveInfo().Editor->Lines());
}

std::span<const TMethodEntry> PrintCommandHandlers() {
    // Static, because the caller gets a span over this array and not a copy.
    static const TMethodEntry methods[] = {
        PublishedMethod<&TForm1::acEditPageExecute>("acEditPageExecute"),
        PublishedMethod<&TForm1::acPreviewExecute>("acPreviewExecute"),
        PublishedMethod<&TForm1::acPrintExecute>("acPrintExecute"),
    };
    return methods;
}
