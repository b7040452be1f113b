#pragma once
#include <string>
#include <vector>

#include "editor/PrintDevice.h"
#include "framework/core/Component.h"

// The papers of the current printer driver.
class TPaperItemList {
public:
    void Add(const TPaperItem& item) { FItems.push_back(item); }
    // Raises the list index error outside the list.
    const TPaperItem& GetPaperItem(int index) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }
    // Rebuilds the list from the driver; an error leaves it as far as it got, without a message.
    void UpdateList(TPrintDevice& device);
    // The paper of that code; null when the driver offers none.
    const TPaperItem* Find(int code) const;

private:
    std::vector<TPaperItem> FItems;
};

struct TPaperSize {
    int X = 0;
    int Y = 0;
    bool operator==(const TPaperSize&) const = default;
};

// The current printer's paper: from the driver's list while it offers the code, else from the
// system's table of paper codes. Without a printer the paper is A4 and the name "不明".
class TStringsPrinterInfo : public TComponent {
    TESS_CLASS(TStringsPrinterInfo)
public:
    // Without a device it answers as without a printer.
    explicit TStringsPrinterInfo(TComponent* owner, TPrintDevice* device = nullptr);

    int GetPaperIndex();
    std::string GetPaperName();
    // Millimetres, portrait.
    TPaperSize GetPaperSize();
    std::string GetPrinterName();
    // Rebuilds the paper list when another printer has been chosen since the last time.
    void CheckPrinterIndex();
    const TPaperItemList& PaperList() const { return FPaperList; }
    void SetDevice(TPrintDevice* device);

private:
    TPrintDevice* FDevice;
    int FPrinterIndex = -1;
    TPaperItemList FPaperList;
};
