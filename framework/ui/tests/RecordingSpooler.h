/*
 * Stands in for the system's print spooler so that the order of printing calls can be checked as
 * text. The creator hands in the printers and a list of strings; making or deleting a device
 * context and each document or page call append a line to that list. The document and page calls
 * go through Record, which also decides their result, so a failure at a chosen step can be played
 * through.
 */
#pragma once
#include "framework/ui/WinApi.h"

#include <string>
#include <vector>

#include "framework/ui/PrintSpooler.h"

// A spooler that records the calls a print job makes; its printers draw on memory contexts.
class RecordingSpooler : public TPrintSpooler {
public:
    // The list stays the caller's: only its address is kept, so it must outlive the spooler, and
    // calls must not be null.
    RecordingSpooler(std::vector<TPrinterDevice> printers, std::string defaultPrinter, std::vector<std::string>* calls)
        : FPrinters(std::move(printers)), FDefault(std::move(defaultPrinter)), FCalls(calls) {}

    std::vector<TPrinterDevice> Printers() override { return FPrinters; }
    std::string DefaultPrinter() override { return FDefault; }
    std::vector<char> DefaultDeviceMode(const TPrinterDevice&) override {
        // Sixteen bytes follow the structure as the driver's private part. The buffer size and
        // dmDriverExtra must agree, because users of a DEVMODE take its full length as dmSize plus
        // dmDriverExtra.
        std::vector<char> bytes(sizeof(DEVMODEA) + 16);
        auto* mode = reinterpret_cast<DEVMODEA*>(bytes.data());
        mode->dmSize = sizeof(DEVMODEA);
        mode->dmDriverExtra = 16;
        mode->dmFields = DM_ORIENTATION;
        mode->dmOrientation = DMORIENT_PORTRAIT;
        return bytes;
    }
    HDC CreateDeviceContext(const TPrinterDevice& printer, const DEVMODEA* mode) override {
        // A null mode is recorded as portrait, the same as a mode that asks for portrait.
        const bool landscape = mode && mode->dmOrientation == DMORIENT_LANDSCAPE;
        FCalls->push_back("CreateDC " + printer.Device + (landscape ? " landscape" : " portrait"));
        return CreateCompatibleDC(nullptr);
    }
    void DeleteDeviceContext(HDC dc) override {
        FCalls->push_back("DeleteDC");
        ::DeleteDC(dc);
    }
    // DeviceCapabilities answers -1 when it fails, so callers see a driver that tells nothing.
    int DriverCapabilities(const TPrinterDevice&, WORD, void*, const DEVMODEA*) override { return -1; }
    bool StartDocument(HDC, const std::string& title) override { return Record("StartDoc " + title); }
    bool StartPage(HDC) override { return Record("StartPage"); }
    bool EndPage(HDC) override { return Record("EndPage"); }
    bool EndDoc(HDC) override { return Record("EndDoc"); }
    bool AbortDoc(HDC) override { return Record("AbortDoc"); }

    // The call the spooler refuses, as recorded ("EndPage", "EndDoc", ...).
    std::string Refuse;

private:
    // The call is noted before it is refused, so a failed step shows in the list too. The whole
    // text is compared: to refuse a document titled "Report", Refuse must be "StartDoc Report".
    bool Record(const std::string& call) {
        FCalls->push_back(call);
        return call != Refuse;
    }
    std::vector<TPrinterDevice> FPrinters;
    std::string FDefault;
    std::vector<std::string>* FCalls;
};
