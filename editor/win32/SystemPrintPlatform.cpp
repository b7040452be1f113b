/*
 * Supplies the text printer with its Windows parts: the device, metafile pages, progress and
 * preview windows, and the error box. Pages made by CreatePages come back to PrintPages or
 * ShowPreview, which take out their metafile list. Printing then runs as one job in
 * PrintMetafilePages.
 */
#include "editor/win32/SystemPrintPlatform.h"

#include "editor/StringsPrinter.h"
#include "editor/win32/MetaFileList.h"
#include "editor/win32/StringsPrinterPreview.h"
#include "editor/win32/StringsPrinterProgress.h"
#include "editor/win32/SystemPrintDevice.h"
#include "framework/core/FileNames.h"
#include "framework/ui/MessageDialogs.h"
#include "framework/ui/Printer.h"

namespace {

// The page sets passed in must be TMetafilePages, as CreatePages makes them; the reference casts
// throw std::bad_cast for another type.
class TSystemPrintPlatform : public TStringsPrinterPlatform {
public:
    TPrintDevice& Device() override { return FDevice; }
    std::unique_ptr<TPrintPages> CreatePages() override { return std::make_unique<TMetafilePages>(); }
    std::unique_ptr<TLayoutProgress> OpenProgress(TStringsPrinter& printer, const std::string& caption) override {
        return std::make_unique<TProgressFormReport>(&printer, caption);
    }
    void PrintPages(TStringsPrinter& printer, TPrintPages& pages, const std::vector<int>& indexes) override {
        const std::string name = ExtractFileName(printer.FileName());
        PrintMetafilePages(*Printer(), dynamic_cast<TMetafilePages&>(pages).List(), indexes,
                           name.empty() ? "TStringsPrinter" : name);
    }
    void ShowPreview(TStringsPrinter& printer, TPrintPages& pages) override {
        TFormStringsPrinterPreview::Execute(&printer, &dynamic_cast<TMetafilePages&>(pages).List());
    }
    void ShowError(const std::string& message) override { MessageDlg(message, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, 0); }

private:
    TSystemPrintDevice FDevice;
};

}  // namespace

std::unique_ptr<TStringsPrinterPlatform> CreateSystemPrintPlatform() { return std::make_unique<TSystemPrintPlatform>(); }

void PrintMetafilePages(TPrinter& printer, TMetaFileList& pages, const std::vector<int>& indexes,
                        const std::string& title) {
    printer.SetTitle(title);
    // Stays outside the try block, so a job that failed to begin is not ended.
    printer.BeginDoc();
    try {
        bool first = true;
        for (int index : indexes) {
            // BeginDoc has already opened the first page; calling this for it too would give a
            // blank sheet.
            if (!first) printer.NewPage();
            first = false;
            TMetafile* page = pages.GetMetaFile(index);
            printer.Canvas()->StretchDraw({0, 0, page->Width(), page->Height()}, page);
        }
    } catch (...) {
        // A second failure while ending the job is swallowed, so that the caller gets the first
        // one.
        try {
            printer.EndDoc();
        } catch (...) {
        }
        throw;
    }
    // Outside the try block, so a failure here does not lead to a second EndDoc.
    printer.EndDoc();
}
