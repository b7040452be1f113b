/*
 * Runs the system's print and printer set-up dialogs against the program's current printer. Both
 * Execute methods fill a PRINTDLGA and hand it to RunPrintDialog, which adds the printer's names
 * and device mode, shows the dialog through RunModal and, if it is accepted, passes the chosen
 * printer back to Printer(). The print dialog then also reads copies, range and flags back into
 * its fields. The global memory handles belong to RunPrintDialog, which frees them before it
 * returns.
 */
#include "framework/ui/PrintDialogs.h"

#include "framework/ui/WinApi.h"

#include <commdlg.h>

#include <cstring>
#include <functional>

#include "framework/core/Properties.h"
#include "framework/ui/Printer.h"

namespace {

// Both name tables follow the order of their enums in the header.
constexpr const char* PrintRangeNames[] = {"prAllPages", "prSelection", "prPageNums"};
constexpr const char* PrintDialogOptionNames[] = {"poPrintToFile", "poPageNums", "poSelection",
                                                  "poWarning",     "poHelp",     "poDisablePrintToFile"};

// The printer's names as the system's DEVNAMES block.
HGLOBAL MakeDevNames(const std::string& device, const std::string& driver, const std::string& port) {
    // The three extra bytes are the strings' terminators. With an 8-byte DEVNAMES, driver
    // "winspool", device "P" and port "LPT1:" start at offsets 8, 17 and 19, and the block ends at
    // 25.
    const std::size_t size = sizeof(DEVNAMES) + driver.size() + device.size() + port.size() + 3;
    // The dialog expects movable memory. GHND also zeroes it, so the field not set below,
    // wDefault, is 0.
    HGLOBAL handle = GlobalAlloc(GHND, size);
    if (!handle) return nullptr;
    auto* names = static_cast<DEVNAMES*>(GlobalLock(handle));
    char* text = reinterpret_cast<char*>(names);
    std::size_t offset = sizeof(DEVNAMES);
    // Appends one string with its terminator and records where it starts, counted from the
    // beginning of the block.
    auto put = [&](const std::string& s, WORD& field) {
        field = static_cast<WORD>(offset);
        std::memcpy(text + offset, s.c_str(), s.size() + 1);
        offset += s.size() + 1;
    };
    put(driver, names->wDriverOffset);
    put(device, names->wDeviceOffset);
    put(port, names->wOutputOffset);
    GlobalUnlock(handle);
    return handle;
}

// Duplicates a global block, so that the dialog can alter or replace its device mode without
// touching the printer's own. Null gives null, as does a failed allocation.
HGLOBAL CopyGlobal(HGLOBAL source) {
    if (!source) return nullptr;
    const SIZE_T size = GlobalSize(source);
    HGLOBAL copy = GlobalAlloc(GHND, size);
    if (!copy) return nullptr;
    std::memcpy(GlobalLock(copy), GlobalLock(source), size);
    GlobalUnlock(source);
    GlobalUnlock(copy);
    return copy;
}

// Runs the system's print dialog on the program's printer; an accepted dialog chooses the
// printer and device mode it answers.
bool RunPrintDialog(PRINTDLGA& dialog, const std::function<bool(std::function<bool(HWND)>)>& runModal) {
    std::string device, driver, port;
    HGLOBAL mode = nullptr;
    Printer()->GetPrinter(device, driver, port, mode);
    // With no printer chosen, both handles stay null.
    if (!device.empty()) {
        dialog.hDevMode = CopyGlobal(mode);
        dialog.hDevNames = MakeDevNames(device, driver, port);
    }
    // runModal supplies the owner window and calls back to show the dialog. PrintDlgA writes its
    // answers into the caller's structure, which is captured by reference.
    const bool accepted = runModal([&](HWND owner) {
        dialog.hwndOwner = owner;
        return PrintDlgA(&dialog) != FALSE;
    });
    if (accepted && dialog.hDevNames) {
        const auto* names = static_cast<const DEVNAMES*>(GlobalLock(dialog.hDevNames));
        const char* text = reinterpret_cast<const char*>(names);
        // The names are copied into strings while the block is locked, because the pointers are
        // good only until the unlock.
        const std::string newDevice = text + names->wDeviceOffset, newDriver = text + names->wDriverOffset,
                          newPort = text + names->wOutputOffset;
        GlobalUnlock(dialog.hDevNames);
        // The mode handle is freed just below, so it is valid only during this call.
        Printer()->SetPrinter(newDevice, newDriver, newPort, dialog.hDevMode);
    }
    // Freed whether the dialog was accepted or cancelled. The handles are taken from the structure
    // again because the dialog may have put others there.
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
    return accepted;
}

}  // namespace

namespace TypeInfos {
constexpr TTypeInfo PrintRange = EnumTypeInfo("TPrintRange", PrintRangeNames);
constexpr TTypeInfo PrintDialogOption = EnumTypeInfo("TPrintDialogOption", PrintDialogOptionNames);
// Built from PrintDialogOption, which therefore has to be defined above it.
constexpr TTypeInfo PrintDialogOptions = SetTypeInfo("TPrintDialogOptions", PrintDialogOption);
}  // namespace TypeInfos

const TClassInfo& TPrintDialog::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TPrintDialog::Collate, &TPrintDialog::SetCollate>("Collate", TypeInfos::Boolean, 0),
        Property<&TPrintDialog::Copies, &TPrintDialog::SetCopies>("Copies", TypeInfos::Integer, 0),
        Property<&TPrintDialog::FromPage, &TPrintDialog::SetFromPage>("FromPage", TypeInfos::Integer, 0),
        Property<&TPrintDialog::MaxPage, &TPrintDialog::SetMaxPage>("MaxPage", TypeInfos::Integer, 0),
        Property<&TPrintDialog::MinPage, &TPrintDialog::SetMinPage>("MinPage", TypeInfos::Integer, 0),
        Property<&TPrintDialog::Options, &TPrintDialog::SetOptions>("Options", TypeInfos::PrintDialogOptions, 0),
        Property<&TPrintDialog::PrintRange, &TPrintDialog::SetPrintRange>("PrintRange", TypeInfos::PrintRange, 0),
        Property<&TPrintDialog::PrintToFile, &TPrintDialog::SetPrintToFile>("PrintToFile", TypeInfos::Boolean, 0),
        Property<&TPrintDialog::ToPage, &TPrintDialog::SetToPage>("ToPage", TypeInfos::Integer, 0),
    };
    static const TClassInfo info = ClassInfoOf<TPrintDialog>("TPrintDialog", &TCommonDialog::StaticClass(), props);
    return info;
}

const TClassInfo& TPrinterSetupDialog::StaticClass() {
    static const TClassInfo info =
        ClassInfoOf<TPrinterSetupDialog>("TPrinterSetupDialog", &TCommonDialog::StaticClass(), {});
    return info;
}

// Translates the fields into dialog flags, runs the dialog and translates the answer back.
bool TPrintDialog::Execute() {
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    // The dialog's numbers are 16 bits wide, so larger values wrap: page 70000 would become 4464.
    dialog.nFromPage = static_cast<WORD>(FFromPage);
    dialog.nToPage = static_cast<WORD>(FToPage);
    dialog.nMinPage = static_cast<WORD>(FMinPage);
    dialog.nMaxPage = static_cast<WORD>(FMaxPage);
    // The default of 0 copies, or a negative number, is shown as 1.
    dialog.nCopies = static_cast<WORD>(FCopies > 0 ? FCopies : 1);
    // Leaves copies and collation to the printer driver; the dialog offers them only where the
    // driver supports them.
    dialog.Flags = PD_USEDEVMODECOPIESANDCOLLATE;
    if (FCollate) dialog.Flags |= PD_COLLATE;
    if (FPrintToFile) dialog.Flags |= PD_PRINTTOFILE;
    // All pages has no line of its own, since it is what the dialog assumes when neither range
    // flag is set.
    if (FPrintRange == TPrintRange::prSelection) dialog.Flags |= PD_SELECTION;
    if (FPrintRange == TPrintRange::prPageNums) dialog.Flags |= PD_PAGENUMS;
    // Most of these flags take something away, so they are set when the option is absent. An empty
    // option set therefore hides print-to-file, disables page numbers and selection, and
    // suppresses the no-printer warning.
    if (!FOptions.Contains(TPrintDialogOption::poPrintToFile)) dialog.Flags |= PD_HIDEPRINTTOFILE;
    if (!FOptions.Contains(TPrintDialogOption::poPageNums)) dialog.Flags |= PD_NOPAGENUMS;
    if (!FOptions.Contains(TPrintDialogOption::poSelection)) dialog.Flags |= PD_NOSELECTION;
    if (FOptions.Contains(TPrintDialogOption::poDisablePrintToFile)) dialog.Flags |= PD_DISABLEPRINTTOFILE;
    if (FOptions.Contains(TPrintDialogOption::poHelp)) dialog.Flags |= PD_SHOWHELP;
    if (!FOptions.Contains(TPrintDialogOption::poWarning)) dialog.Flags |= PD_NOWARNING;
    // A cancelled or failed dialog leaves here, before any field is changed.
    if (!RunPrintDialog(dialog, [this](std::function<bool(HWND)> show) { return RunModal(show); })) return false;
    FCollate = (dialog.Flags & PD_COLLATE) != 0;
    FPrintToFile = (dialog.Flags & PD_PRINTTOFILE) != 0;
    // Selection is tested first, then page numbers; with neither flag the range is all pages.
    FPrintRange = (dialog.Flags & PD_SELECTION)  ? TPrintRange::prSelection
                  : (dialog.Flags & PD_PAGENUMS) ? TPrintRange::prPageNums
                                                 : TPrintRange::prAllPages;
    FCopies = dialog.nCopies;
    FFromPage = dialog.nFromPage;
    FToPage = dialog.nToPage;
    return true;
}

bool TPrinterSetupDialog::Execute() {
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    // Turns the same system call into the set-up dialog. The result goes to Printer() alone, so
    // there is nothing to read back here.
    dialog.Flags = PD_PRINTSETUP;
    return RunPrintDialog(dialog, [this](std::function<bool(HWND)> show) { return RunModal(show); });
}
