/*
 * Answers questions about the current printer's paper and name, with a fallback when the driver
 * fails or does not know the code. The paper queries first call CheckPrinterIndex, which rereads
 * the driver's list only after the printer index has changed, then look the code up in that list
 * and finally in the fallback table. Standard exceptions from the device end here, so callers get
 * a default instead.
 */
#include "editor/StringsPrinterInfo.h"

#include "editor/PaperTable.h"
#include "framework/core/Format.h"
#include "framework/core/ListErrors.h"

const TPaperItem& TPaperItemList::GetPaperItem(int index) const {
    if (index < 0 || index >= Count()) throw EListError(Format(SListIndexError, {index}));
    return FItems[static_cast<std::size_t>(index)];
}

void TPaperItemList::UpdateList(TPrintDevice& device) {
    Clear();
    try {
        device.ReadPapers(FItems);
    } catch (const std::exception&) {
    }
}

// The pointer leads into the list and is valid only until the list is next changed.
const TPaperItem* TPaperItemList::Find(int code) const {
    for (const TPaperItem& item : FItems)
        if (item.Code == code) return &item;
    return nullptr;
}

const TClassInfo& TStringsPrinterInfo::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TStringsPrinterInfo>("TStringsPrinterInfo", &TComponent::StaticClass());
    return info;
}

namespace {
// Takes the place of a null device, so FDevice can be used without a check.
TNoPrintDevice NoPrinter;
}

TStringsPrinterInfo::TStringsPrinterInfo(TComponent* owner, TPrintDevice* device)
    : TComponent(owner), FDevice(device ? device : &NoPrinter) {}

void TStringsPrinterInfo::SetDevice(TPrintDevice* device) {
    FDevice = device ? device : &NoPrinter;
    // Forgets the printer along with its papers, so the next query reads the new device's list
    // unless that device also reports -1.
    FPrinterIndex = -1;
    FPaperList.Clear();
}

void TStringsPrinterInfo::CheckPrinterIndex() {
    try {
        const int index = FDevice->PrinterIndex();
        if (index == FPrinterIndex) return;
        FPrinterIndex = index;
        FPaperList.UpdateList(*FDevice);
    } catch (const std::exception&) {
        FPaperList.Clear();
    }
}

int TStringsPrinterInfo::GetPaperIndex() {
    try {
        const int code = FDevice->PaperCode();
        return code > 0 ? code : DefaultPaperCode;
    } catch (const std::exception&) {
        return DefaultPaperCode;
    }
}

std::string TStringsPrinterInfo::GetPaperName() {
    CheckPrinterIndex();
    const int code = GetPaperIndex();
    if (const TPaperItem* item = FPaperList.Find(code)) return item->Name;
    if (const TPaperTableEntry* paper = FallbackPaper(code)) return paper->Name;
    // Used without a null check, so the fallback table must contain DefaultPaperCode.
    return FallbackPaper(DefaultPaperCode)->Name;
}

TPaperSize TStringsPrinterInfo::GetPaperSize() {
    CheckPrinterIndex();
    const int code = GetPaperIndex();
    if (const TPaperItem* item = FPaperList.Find(code)) return {item->Width, item->Height};
    const TPaperTableEntry* paper = FallbackPaper(code);
    if (!paper) paper = FallbackPaper(DefaultPaperCode);
    return {paper->Width, paper->Height};
}

std::string TStringsPrinterInfo::GetPrinterName() {
    try {
        return FDevice->PrinterName();
    } catch (const std::exception&) {
        return "\x95\x73\x96\xbe";  // "不明"
    }
}
