#pragma once
#include "framework/ui/WinApi.h"

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/StringList.h"
#include "framework/ui/PrintSpooler.h"

class TCanvas;

enum class TPrinterOrientation { poPortrait, poLandscape };

// The printer the program prints on: the installed printers, the chosen one with its device mode
// and device context, and the print job (BeginDoc, NewPage, EndDoc, Abort) drawn on Canvas. With
// no printer installed every query answers a neutral value (no printers, index -1, a page of 0 by
// 0, portrait, no device context) and starting a job raises EPrinter.
class TPrinter : public TObject {
    TESS_CLASS(TPrinter)
public:
    explicit TPrinter(std::unique_ptr<TPrintSpooler> spooler);
    ~TPrinter() override;

    // The device names of the installed printers.
    TStrings* Printers();
    // Reads the list of printers again; the chosen printer stays chosen while it is installed.
    void Refresh();
    // The chosen printer; the default one until another is chosen; -1 when none is installed.
    int PrinterIndex();
    // -1 chooses the default printer.
    void SetPrinterIndex(int index);

    TCanvas* Canvas();
    // The printer's device context; null without a printer.
    HDC Handle();
    int PageWidth();
    int PageHeight();
    int PageNumber() const { return FPageNumber; }
    TPrinterOrientation Orientation();
    void SetOrientation(TPrinterOrientation orientation);
    bool Printing() const { return FPrinting; }
    // Whether the last job was abandoned with Abort; cleared by the next BeginDoc.
    bool Aborted() const { return FAborted; }
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& title) { FTitle = title; }

    void BeginDoc();
    void NewPage();
    void EndDoc();
    void Abort();

    // The chosen printer's names and device mode (a global memory handle that stays the
    // printer's); empty strings and null without a printer.
    void GetPrinter(std::string& device, std::string& driver, std::string& port, HGLOBAL& deviceMode);
    // Chooses the printer named `device` (added to the list when it is not there) with a copy of
    // `deviceMode` (null: the driver's default); the caller keeps its handle.
    void SetPrinter(const std::string& device, const std::string& driver, const std::string& port,
                    HGLOBAL deviceMode);
    // A capability of the chosen printer's driver in its device mode (see TPrintSpooler); -1
    // without a printer.
    int DriverCapabilities(WORD capability, void* output);

private:
    void LoadPrinters();
    const TPrinterDevice* Current();
    HGLOBAL DeviceMode();
    void FreeDeviceMode();
    void FreeHandle();
    void CheckNotPrinting();
    void CheckPrinting();
    void ResetCanvas();
    int DeviceCaps(int index);

    std::unique_ptr<TPrintSpooler> FSpooler;
    std::vector<TPrinterDevice> FDevices;
    std::unique_ptr<TStringList> FPrinters;
    bool FLoaded = false;
    int FPrinterIndex = -1;
    HGLOBAL FDeviceMode = nullptr;
    HDC FHandle = nullptr;
    std::unique_ptr<TCanvas> FCanvas;
    bool FPrinting = false;
    bool FAborted = false;
    int FPageNumber = 0;
    std::string FTitle;
};

// The program's printer object, on the system's spooler, made on first use.
TPrinter* Printer();
// Puts another printer object in place; answers the one it replaces (the caller owns it).
TPrinter* SetPrinter(TPrinter* printer);

class EPrinter : public Exception {
public:
    using Exception::Exception;
};
