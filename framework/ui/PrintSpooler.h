#pragma once
#include "framework/ui/WinApi.h"

#include <memory>
#include <string>
#include <vector>

// One installed printer as the spooler names it.
struct TPrinterDevice {
    std::string Device;
    std::string Driver;
    std::string Port;
};

// The narrow seam between the printer object and the system's print spooler: the list of
// printers, their device modes and device contexts, and the calls that make a print job. The
// program uses the system's spooler; tests put a recording stand-in in its place.
class TPrintSpooler {
public:
    virtual ~TPrintSpooler() = default;
    virtual std::vector<TPrinterDevice> Printers() = 0;
    // The device name of the default printer; empty when there is none.
    virtual std::string DefaultPrinter() = 0;
    // The driver's default device mode (DEVMODEA with the driver's extra bytes); empty when the
    // driver gives none.
    virtual std::vector<char> DefaultDeviceMode(const TPrinterDevice& printer) = 0;
    // A device context of the printer in `mode` (may be null); null when it cannot be made.
    virtual HDC CreateDeviceContext(const TPrinterDevice& printer, const DEVMODEA* mode) = 0;
    virtual void DeleteDeviceContext(HDC dc) = 0;
    // A capability of the printer's driver in `mode` (may be null), as DeviceCapabilities answers
    // it: with a null output the number of entries, else the entries written to `output`; -1 when
    // the driver cannot tell.
    virtual int DriverCapabilities(const TPrinterDevice& printer, WORD capability, void* output,
                                   const DEVMODEA* mode) = 0;
    // Each answers whether the spooler took the call.
    virtual bool StartDocument(HDC dc, const std::string& title) = 0;
    virtual bool StartPage(HDC dc) = 0;
    virtual bool EndPage(HDC dc) = 0;
    virtual bool EndDoc(HDC dc) = 0;
    virtual bool AbortDoc(HDC dc) = 0;
};

std::unique_ptr<TPrintSpooler> CreateSystemPrintSpooler();
