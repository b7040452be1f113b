/*
 * Keeps the chosen printer and runs print jobs on it through the spooler it was given. Its state
 * is built on demand in a chain: the printer list, the chosen index, the device mode, then the
 * device context that the canvas draws on. Changing the printer or the orientation drops the later
 * links, and the next query builds them again. Such changes are refused during a job, because they
 * would delete the context the job is using. A job runs from BeginDoc through NewPage to EndDoc or
 * Abort; a spooler refusal after the job has started ends it through Abort and raises EPrinter.
 */
#include "framework/ui/Printer.h"

#include <cstring>

#include "framework/core/StringRoutines.h"
#include "framework/ui/Canvas.h"

const TClassInfo& TPrinter::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TPrinter>("TPrinter", &TObject::StaticClass(), {});
    return info;
}

namespace {

const char NoPrinterText[] = "There is no default printer currently selected";

// The single slot behind Printer and SetPrinter, handed out by reference so that both can write to
// it.
TPrinter*& CurrentPrinter() {
    static TPrinter* printer = nullptr;
    return printer;
}

// The canvas of the printer: it draws on the printer's device context.
class TPrinterCanvas : public TCanvas {
public:
    explicit TPrinterCanvas(TPrinter* printer) : FPrinter(printer) {}

protected:
    void CreateHandle() override {
        HDC dc = FPrinter->Handle();
        if (!dc) throw EPrinter(NoPrinterText);
        SetHandle(dc);
    }

private:
    TPrinter* FPrinter;
};

// Locks a global memory handle as a device mode for as long as it lives.
class TLockedDeviceMode {
public:
    // A null handle is accepted and makes Get answer null, so callers can pass the result of
    // DeviceMode without testing it first.
    explicit TLockedDeviceMode(HGLOBAL handle)
        : FHandle(handle), FMode(handle ? static_cast<DEVMODEA*>(GlobalLock(handle)) : nullptr) {}
    ~TLockedDeviceMode() {
        if (FMode) GlobalUnlock(FHandle);
    }
    // A copy would unlock the same handle a second time and upset its lock count.
    TLockedDeviceMode(const TLockedDeviceMode&) = delete;
    TLockedDeviceMode& operator=(const TLockedDeviceMode&) = delete;
    DEVMODEA* Get() const { return FMode; }

private:
    HGLOBAL FHandle;
    DEVMODEA* FMode;
};

// Copies the bytes into a new movable, zero-filled global block. The caller owns the returned
// handle and releases it with GlobalFree.
HGLOBAL CopyToGlobal(const void* data, std::size_t size) {
    HGLOBAL handle = GlobalAlloc(GHND, size);
    if (!handle) throw EPrinter("Out of memory for the device mode");
    std::memcpy(GlobalLock(handle), data, size);
    GlobalUnlock(handle);
    return handle;
}

}  // namespace

TPrinter* Printer() {
    // The slot is also empty after SetPrinter(nullptr), in which case the next call here makes a
    // new printer object.
    if (!CurrentPrinter()) CurrentPrinter() = new TPrinter(CreateSystemPrintSpooler());
    return CurrentPrinter();
}

TPrinter* SetPrinter(TPrinter* printer) {
    TPrinter* old = CurrentPrinter();
    CurrentPrinter() = printer;
    return old;
}

TPrinter::TPrinter(std::unique_ptr<TPrintSpooler> spooler)
    : FSpooler(std::move(spooler)), FPrinters(std::make_unique<TStringList>()) {}

TPrinter::~TPrinter() {
    if (FPrinting) {
        try {
            // An exception must not leave a destructor, so whatever Abort raises is dropped and
            // the cleanup below still runs.
            Abort();
        } catch (...) {
        }
    }
    // The canvas goes before the device context it draws on; FreeHandle still needs FSpooler to
    // delete that context.
    FCanvas.reset();
    FreeHandle();
    FreeDeviceMode();
}

void TPrinter::LoadPrinters() {
    FDevices = FSpooler->Printers();
    // FPrinters is filled in the order of FDevices, so one index is valid in both. Code that adds
    // to one list must add to the other.
    FPrinters->Clear();
    for (const TPrinterDevice& device : FDevices) FPrinters->Add(device.Device);
    FLoaded = true;
}

TStrings* TPrinter::Printers() {
    if (!FLoaded) LoadPrinters();
    return FPrinters.get();
}

void TPrinter::Refresh() {
    CheckNotPrinting();
    // The name is remembered rather than the index, since the reloaded list may have another
    // order.
    const std::string chosen = FPrinterIndex >= 0 ? FDevices[static_cast<std::size_t>(FPrinterIndex)].Device : "";
    LoadPrinters();
    const int index = chosen.empty() ? -1 : FPrinters->IndexOf(chosen);
    // If B was at index 1 of A, B and A has gone, B is now at 0: the context and device mode are
    // dropped although the printer is the same. A printer that has vanished gives -1, and
    // PrinterIndex then picks the default again.
    if (index != FPrinterIndex) {
        FreeHandle();
        FreeDeviceMode();
    }
    FPrinterIndex = index;
}

int TPrinter::PrinterIndex() {
    if (!FLoaded) LoadPrinters();
    // Turns "none chosen" into a real index on first query and keeps it. When the default printer
    // is not in the list, the first entry is taken.
    if (FPrinterIndex < 0 && !FDevices.empty()) {
        const int index = FPrinters->IndexOf(FSpooler->DefaultPrinter());
        FPrinterIndex = index >= 0 ? index : 0;
    }
    return FPrinterIndex;
}

void TPrinter::SetPrinterIndex(int index) {
    CheckNotPrinting();
    if (!FLoaded) LoadPrinters();
    // With three printers the accepted values are -1 to 2.
    if (index < -1 || index >= static_cast<int>(FDevices.size())) throw EPrinter("Printer index out of range");
    FreeHandle();
    FreeDeviceMode();
    FPrinterIndex = index;
}

// The pointer leads into FDevices, so it holds only until that list is reloaded or grows.
const TPrinterDevice* TPrinter::Current() {
    const int index = PrinterIndex();
    return index >= 0 ? &FDevices[static_cast<std::size_t>(index)] : nullptr;
}

HGLOBAL TPrinter::DeviceMode() {
    if (!FDeviceMode) {
        const TPrinterDevice* device = Current();
        if (!device) return nullptr;
        const std::vector<char> mode = FSpooler->DefaultDeviceMode(*device);
        // The mode must reach at least to the end of dmFields: 40 bytes before it plus its own 4
        // make 44. A shorter answer, including an empty one, leaves the handle null, and the
        // driver is asked again next time.
        if (mode.size() >= offsetof(DEVMODEA, dmFields) + sizeof(DWORD)) FDeviceMode = CopyToGlobal(mode.data(), mode.size());
    }
    return FDeviceMode;
}

void TPrinter::FreeDeviceMode() {
    if (FDeviceMode) GlobalFree(FDeviceMode);
    FDeviceMode = nullptr;
}

HDC TPrinter::Handle() {
    if (!FHandle) {
        const TPrinterDevice* device = Current();
        if (!device) return nullptr;
        HGLOBAL mode = DeviceMode();
        // The lock lasts until the context has been made, as the spooler reads the mode through
        // this pointer; a null mode is passed on as null.
        TLockedDeviceMode locked(mode);
        FHandle = FSpooler->CreateDeviceContext(*device, locked.Get());
    }
    return FHandle;
}

void TPrinter::FreeHandle() {
    // The canvas lets go first, so that it is not left holding a deleted context.
    if (FCanvas) FCanvas->SetHandle(nullptr);
    if (FHandle) FSpooler->DeleteDeviceContext(FHandle);
    FHandle = nullptr;
}

TCanvas* TPrinter::Canvas() {
    if (!FCanvas) FCanvas = std::make_unique<TPrinterCanvas>(this);
    return FCanvas.get();
}

int TPrinter::DeviceCaps(int index) {
    HDC dc = Handle();
    return dc ? GetDeviceCaps(dc, index) : 0;
}

int TPrinter::PageWidth() { return DeviceCaps(HORZRES); }
int TPrinter::PageHeight() { return DeviceCaps(VERTRES); }

TPrinterOrientation TPrinter::Orientation() {
    TLockedDeviceMode mode(DeviceMode());
    // dmOrientation has a meaning only when its bit in dmFields is set; without the bit, or
    // without a mode, the answer is portrait.
    if (mode.Get() && (mode.Get()->dmFields & DM_ORIENTATION) && mode.Get()->dmOrientation == DMORIENT_LANDSCAPE)
        return TPrinterOrientation::poLandscape;
    return TPrinterOrientation::poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation orientation) {
    CheckNotPrinting();
    HGLOBAL handle = DeviceMode();
    if (!handle) throw EPrinter(NoPrinterText);
    {
        TLockedDeviceMode mode(handle);
        mode.Get()->dmFields |= DM_ORIENTATION;
        mode.Get()->dmOrientation = static_cast<short>(
            orientation == TPrinterOrientation::poLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    }
    FreeHandle();  // the next device context is made in the new orientation
}

// Guards the methods that may free the device context or the device mode, which a running job
// depends on.
void TPrinter::CheckNotPrinting() {
    if (FPrinting) throw EPrinter("Printing in progress");
}

void TPrinter::CheckPrinting() {
    if (!FPrinting) throw EPrinter("Printer is not currently printing");
}

// A page starts with a fresh device context state: the canvas selects its objects again.
void TPrinter::ResetCanvas() {
    if (!FCanvas) return;
    FCanvas->SetHandle(nullptr);
    if (FHandle) FCanvas->SetHandle(FHandle);
}

void TPrinter::BeginDoc() {
    CheckNotPrinting();
    HDC dc = Handle();
    if (!dc) throw EPrinter(NoPrinterText);
    FAborted = false;
    if (!FSpooler->StartDocument(dc, FTitle)) throw EPrinter("The print job could not be started");
    // Set before StartPage, because Abort begins with CheckPrinting and would otherwise raise its
    // own error when the first page is refused.
    FPrinting = true;
    FPageNumber = 1;
    if (!FSpooler->StartPage(dc)) {
        Abort();
        throw EPrinter("The print job could not be started");
    }
    ResetCanvas();
}

// A page or a job the spooler refused is not reported as printed: the job is given up.
void TPrinter::NewPage() {
    CheckPrinting();
    // The old page must end before the next one starts; if EndPage is refused, StartPage is not
    // tried.
    if (!FSpooler->EndPage(FHandle) || !FSpooler->StartPage(FHandle)) {
        Abort();
        throw EPrinter("The page could not be printed");
    }
    ++FPageNumber;
    ResetCanvas();
}

void TPrinter::EndDoc() {
    CheckPrinting();
    if (!FSpooler->EndPage(FHandle) || !FSpooler->EndDoc(FHandle)) {
        Abort();
        throw EPrinter("The print job could not be finished");
    }
    FPrinting = false;
    FPageNumber = 0;
    // The device context is kept after the job, so the next BeginDoc can use it again.
    ResetCanvas();
}

void TPrinter::Abort() {
    CheckPrinting();
    FSpooler->AbortDoc(FHandle);
    FAborted = true;
    FPrinting = false;
    FPageNumber = 0;
    ResetCanvas();
}

void TPrinter::GetPrinter(std::string& device, std::string& driver, std::string& port, HGLOBAL& deviceMode) {
    const TPrinterDevice* current = Current();
    device = current ? current->Device : "";
    driver = current ? current->Driver : "";
    port = current ? current->Port : "";
    deviceMode = current ? DeviceMode() : nullptr;
}

int TPrinter::DriverCapabilities(WORD capability, void* output) {
    const TPrinterDevice* current = Current();
    if (!current) return -1;
    HGLOBAL mode = DeviceMode();
    // The mode stays locked during the call, since the driver reads it through this pointer.
    const auto* devmode = mode ? static_cast<const DEVMODEA*>(GlobalLock(mode)) : nullptr;
    const int answer = FSpooler->DriverCapabilities(*current, capability, output, devmode);
    if (mode) GlobalUnlock(mode);
    return answer;
}

void TPrinter::SetPrinter(const std::string& device, const std::string& driver, const std::string& port,
                          HGLOBAL deviceMode) {
    CheckNotPrinting();
    if (!FLoaded) LoadPrinters();
    int index = -1;
    // The first match wins and keeps its own driver and port; the arguments for those two are used
    // only for a new entry.
    for (std::size_t i = 0; i < FDevices.size() && index < 0; ++i)
        if (SameText(FDevices[i].Device, device)) index = static_cast<int>(i);
    if (index < 0) {
        FDevices.push_back({device, driver, port});
        FPrinters->Add(device);
        index = static_cast<int>(FDevices.size()) - 1;
    }
    FreeHandle();
    FreeDeviceMode();
    FPrinterIndex = index;
    if (deviceMode) {
        TLockedDeviceMode mode(deviceMode);
        // GlobalSize covers the whole block, so the driver's extra bytes behind the DEVMODEA
        // structure are copied too.
        if (mode.Get()) FDeviceMode = CopyToGlobal(mode.Get(), GlobalSize(deviceMode));
    }
}
