#pragma once
#include <memory>
#include <string>
#include <vector>

#include "editor/PrintDevice.h"
#include "editor/PrintSurface.h"

class TStringsPrinter;

// What the text printer needs of the platform: the printer, pages to lay out into, the progress
// window, the print job and the preview window. The program's start-up registers the system's
// implementation; tests use a recording stand-in.
class TStringsPrinterPlatform {
public:
    virtual ~TStringsPrinterPlatform() = default;
    virtual TPrintDevice& Device() = 0;
    virtual std::unique_ptr<TPrintPages> CreatePages() = 0;
    virtual std::unique_ptr<TLayoutProgress> OpenProgress(TStringsPrinter& printer, const std::string& caption) = 0;
    // One print job with the pages of `indexes`, each on a sheet of its own.
    virtual void PrintPages(TStringsPrinter& printer, TPrintPages& pages, const std::vector<int>& indexes) = 0;
    // Shows the pages modally.
    virtual void ShowPreview(TStringsPrinter& printer, TPrintPages& pages) = 0;
    virtual void ShowError(const std::string& message) = 0;
};

using TStringsPrinterPlatformFactory = std::unique_ptr<TStringsPrinterPlatform> (*)();

// Registered by the start-up list; text printers made afterwards use it.
void SetStringsPrinterPlatformFactory(TStringsPrinterPlatformFactory factory);
// The registered platform, or one without a printer that can lay out nothing and raises an
// exception for every page operation.
std::unique_ptr<TStringsPrinterPlatform> CreateStringsPrinterPlatform();
