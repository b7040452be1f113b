/*
 * Keeps one program-wide factory pointer, written by the setter and called by the creator; while
 * it is null, the creator hands out the printerless platform defined here.
 */
#include "editor/StringsPrinterPlatform.h"

#include "framework/base/Exception.h"

namespace {

TStringsPrinterPlatformFactory PlatformFactory = nullptr;

class TNoPrintingPlatform : public TStringsPrinterPlatform {
public:
    // The only override that returns, so a caller can still ask about the printer when there is
    // none.
    TPrintDevice& Device() override { return FDevice; }
    std::unique_ptr<TPrintPages> CreatePages() override { Unavailable(); }
    std::unique_ptr<TLayoutProgress> OpenProgress(TStringsPrinter&, const std::string&) override { Unavailable(); }
    void PrintPages(TStringsPrinter&, TPrintPages&, const std::vector<int>&) override { Unavailable(); }
    void ShowPreview(TStringsPrinter&, TPrintPages&) override { Unavailable(); }
    void ShowError(const std::string& message) override { throw Exception(message); }

private:
    // Marked noreturn so that overrides with a return type may end in this call without returning
    // a value.
    [[noreturn]] static void Unavailable() { throw Exception("Printing is not available on this system"); }
    TNoPrintDevice FDevice;
};

}  // namespace

void SetStringsPrinterPlatformFactory(TStringsPrinterPlatformFactory factory) { PlatformFactory = factory; }

std::unique_ptr<TStringsPrinterPlatform> CreateStringsPrinterPlatform() {
    if (PlatformFactory) return PlatformFactory();
    return std::make_unique<TNoPrintingPlatform>();
}
