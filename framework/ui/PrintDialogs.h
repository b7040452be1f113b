#pragma once
#include "framework/core/Set.h"
#include "framework/ui/CommonDialog.h"

enum class TPrintRange { prAllPages, prSelection, prPageNums };
enum class TPrintDialogOption { poPrintToFile, poPageNums, poSelection, poWarning, poHelp, poDisablePrintToFile };
using TPrintDialogOptions = TSet<TPrintDialogOption>;

namespace TypeInfos {
extern const TTypeInfo PrintRange, PrintDialogOption, PrintDialogOptions;
}

// The system's print dialog on the program's printer (Printer()): it starts on the chosen
// printer with its device mode, and an accepted dialog chooses the printer and device mode the
// user set, with the copies, the range and print-to-file read back. Without a printer the
// system refuses the dialog and Execute answers false.
class TPrintDialog : public TCommonDialog {
    TESS_CLASS(TPrintDialog)
public:
    explicit TPrintDialog(TComponent* owner) : TCommonDialog(owner) {}

    bool Execute() override;

    bool Collate() const { return FCollate; }
    void SetCollate(bool value) { FCollate = value; }
    int Copies() const { return FCopies; }
    void SetCopies(int value) { FCopies = value; }
    int FromPage() const { return FFromPage; }
    void SetFromPage(int value) { FFromPage = value; }
    int ToPage() const { return FToPage; }
    void SetToPage(int value) { FToPage = value; }
    int MinPage() const { return FMinPage; }
    void SetMinPage(int value) { FMinPage = value; }
    int MaxPage() const { return FMaxPage; }
    void SetMaxPage(int value) { FMaxPage = value; }
    TPrintDialogOptions Options() const { return FOptions; }
    void SetOptions(TPrintDialogOptions value) { FOptions = value; }
    TPrintRange PrintRange() const { return FPrintRange; }
    void SetPrintRange(TPrintRange value) { FPrintRange = value; }
    bool PrintToFile() const { return FPrintToFile; }
    void SetPrintToFile(bool value) { FPrintToFile = value; }

private:
    bool FCollate = false;
    int FCopies = 0;
    int FFromPage = 0;
    int FToPage = 0;
    int FMinPage = 0;
    int FMaxPage = 0;
    TPrintDialogOptions FOptions;
    TPrintRange FPrintRange = TPrintRange::prAllPages;
    bool FPrintToFile = false;
};

// The system's printer set-up dialog on the program's printer.
class TPrinterSetupDialog : public TCommonDialog {
    TESS_CLASS(TPrinterSetupDialog)
public:
    explicit TPrinterSetupDialog(TComponent* owner) : TCommonDialog(owner) {}

    bool Execute() override;
};
