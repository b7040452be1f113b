/*
 * Answers questions about the printer, its papers and its resolution. Each one goes through
 * Printer(), so without a fixed printer a change of the global one shows at the next question.
 * ReadPapers asks the driver for parallel arrays and joins them by index into paper items.
 */
#include "editor/win32/SystemPrintDevice.h"

#include "framework/ui/WinApi.h"

#include "framework/base/Exception.h"
#include "framework/ui/Printer.h"

namespace {

constexpr int PaperNameLength = 64;

}  // namespace

// The leading :: picks the global function; without it the member would call itself.
TPrinter& TSystemPrintDevice::Printer() { return FPrinter ? *FPrinter : *::Printer(); }

int TSystemPrintDevice::PrinterIndex() { return Printer().PrinterIndex(); }

std::string TSystemPrintDevice::PrinterName() {
    std::string device, driver, port;
    HGLOBAL mode = nullptr;
    Printer().GetPrinter(device, driver, port, mode);
    if (device.empty()) throw Exception("No printer is chosen");
    return device;
}

int TSystemPrintDevice::PaperCode() {
    std::string device, driver, port;
    HGLOBAL mode = nullptr;
    Printer().GetPrinter(device, driver, port, mode);
    if (!mode) return 0;
    const auto* devmode = static_cast<const DEVMODEA*>(GlobalLock(mode));
    // 0 stands for an unknown paper, both without a mode block and when locking it fails.
    const int code = devmode ? devmode->dmPaperSize : 0;
    GlobalUnlock(mode);
    return code;
}

void TSystemPrintDevice::ReadPapers(std::vector<TPaperItem>& papers) {
    TPrinter& printer = Printer();
    // Without a buffer the driver only answers how many papers it has, which sizes the three
    // arrays.
    const int count = printer.DriverCapabilities(DC_PAPERS, nullptr);
    if (count <= 0) return;
    std::vector<char> names(static_cast<std::size_t>(count) * PaperNameLength + 1, '\0');
    std::vector<POINT> sizes(static_cast<std::size_t>(count));
    std::vector<WORD> codes(static_cast<std::size_t>(count));
    // Entry i of each array describes the same paper, so a differing count would pair names with
    // wrong sizes.
    if (printer.DriverCapabilities(DC_PAPERNAMES, names.data()) != count ||
        printer.DriverCapabilities(DC_PAPERSIZE, sizes.data()) != count ||
        printer.DriverCapabilities(DC_PAPERS, codes.data()) != count)
        throw Exception("The printer driver does not describe its papers");
    for (int i = 0; i < count; ++i) {
        const char* name = &names[static_cast<std::size_t>(i) * PaperNameLength];
        TPaperItem item;
        // A name that fills all 64 bytes has no terminator, so the length is bounded.
        item.Name.assign(name, strnlen(name, PaperNameLength));
        // Adding 0.5 before the cut rounds to the nearest: 2159 tenths become 216 mm, 2794 become
        // 279.
        item.Width = static_cast<int>(sizes[static_cast<std::size_t>(i)].x / 10.0 + 0.5);
        item.Height = static_cast<int>(sizes[static_cast<std::size_t>(i)].y / 10.0 + 0.5);
        item.Code = codes[static_cast<std::size_t>(i)];
        papers.push_back(item);
    }
}

bool TSystemPrintDevice::Landscape() { return Printer().Orientation() == TPrinterOrientation::poLandscape; }

int TSystemPrintDevice::PixelsPerInchX() {
    HDC dc = Printer().Handle();
    // Without a device context the answer is 0, which callers must not divide by.
    return dc ? GetDeviceCaps(dc, LOGPIXELSX) : 0;
}

int TSystemPrintDevice::ScreenPixelsPerInchX() {
    HDC screen = GetDC(nullptr);
    const int perInch = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return perInch;
}

int TSystemPrintDevice::PageWidth() { return Printer().PageWidth(); }

int TSystemPrintDevice::PageHeight() { return Printer().PageHeight(); }
