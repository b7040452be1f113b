/*
 * Implements the TPrintSpooler interface with the Windows spooler and GDI printing calls. Queries
 * return copied strings and bytes, and failures come back as empty results, null or false instead
 * of exceptions. A print job takes a context from CreateDeviceContext through StartDocument, then
 * StartPage and EndPage for each page, then EndDoc or AbortDoc, and finally DeleteDeviceContext.
 */
#include "framework/ui/PrintSpooler.h"

#include <winspool.h>

namespace {

class TSystemPrintSpooler : public TPrintSpooler {
public:
    std::vector<TPrinterDevice> Printers() override {
        const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
        DWORD needed = 0, count = 0;
        // The first call has no buffer and is only there to learn the size; 0 means there is
        // nothing to list.
        EnumPrintersA(flags, nullptr, 2, nullptr, 0, &needed, &count);
        std::vector<TPrinterDevice> printers;
        if (needed == 0) return printers;
        std::vector<BYTE> buffer(needed);
        // Can still fail, for instance if the list has grown since the size was taken; the result
        // is then empty.
        if (!EnumPrintersA(flags, nullptr, 2, buffer.data(), needed, &needed, &count)) return printers;
        const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
        // The name pointers lead into the buffer, so the texts are copied before it goes.
        for (DWORD i = 0; i < count; ++i)
            printers.push_back({Text(info[i].pPrinterName), Text(info[i].pDriverName), Text(info[i].pPortName)});
        return printers;
    }

    std::string DefaultPrinter() override {
        DWORD size = 0;
        GetDefaultPrinterA(nullptr, &size);
        if (size == 0) return {};
        // The size includes the terminator: "P1" needs 3 characters, and the resize below cuts the
        // string back to 2.
        std::string name(size, '\0');
        if (!GetDefaultPrinterA(name.data(), &size)) return {};
        name.resize(name.find('\0') == std::string::npos ? name.size() : name.find('\0'));
        return name;
    }

    std::vector<char> DefaultDeviceMode(const TPrinterDevice& printer) override {
        HANDLE handle = nullptr;
        std::vector<char> mode;
        if (!OpenPrinterA(const_cast<char*>(printer.Device.c_str()), &handle, nullptr)) return mode;
        // Mode 0 asks for the size alone, which may exceed sizeof(DEVMODEA) because drivers append
        // private data. That is why the result is a byte vector.
        const LONG size = DocumentPropertiesA(nullptr, handle, const_cast<char*>(printer.Device.c_str()), nullptr,
                                              nullptr, 0);
        if (size > 0) {
            mode.resize(static_cast<std::size_t>(size));
            if (DocumentPropertiesA(nullptr, handle, const_cast<char*>(printer.Device.c_str()),
                                    reinterpret_cast<DEVMODEA*>(mode.data()), nullptr, DM_OUT_BUFFER) != IDOK)
                mode.clear();
        }
        // Reached whether or not the mode could be read, so the printer handle is not leaked.
        ClosePrinter(handle);
        return mode;
    }

    HDC CreateDeviceContext(const TPrinterDevice& printer, const DEVMODEA* mode) override {
        return CreateDCA(printer.Driver.c_str(), printer.Device.c_str(), nullptr, mode);
    }
    void DeleteDeviceContext(HDC dc) override { ::DeleteDC(dc); }
    int DriverCapabilities(const TPrinterDevice& printer, WORD capability, void* output,
                           const DEVMODEA* mode) override {
        return ::DeviceCapabilitiesA(printer.Device.c_str(), printer.Port.c_str(), capability,
                                   static_cast<LPSTR>(output), mode);
    }

    bool StartDocument(HDC dc, const std::string& title) override {
        DOCINFOA info{};
        info.cbSize = sizeof info;
        info.lpszDocName = title.c_str();
        return ::StartDocA(dc, &info) > 0;
    }
    // The leading :: is essential: without it the name would find this method, which would call
    // itself for ever.
    bool StartPage(HDC dc) override { return ::StartPage(dc) > 0; }
    bool EndPage(HDC dc) override { return ::EndPage(dc) > 0; }
    bool EndDoc(HDC dc) override { return ::EndDoc(dc) > 0; }
    bool AbortDoc(HDC dc) override { return ::AbortDoc(dc) > 0; }

private:
    // Drivers may leave a name null, and a std::string must not be built from a null pointer.
    static std::string Text(const char* s) { return s ? s : ""; }
};

}  // namespace

// The class is local to this file, so callers see just the interface, and they own the object.
std::unique_ptr<TPrintSpooler> CreateSystemPrintSpooler() { return std::make_unique<TSystemPrintSpooler>(); }
