#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One paper a printer driver offers: its name and its size in millimetres (portrait).
struct TPaperItem {
    std::string Name;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::uint16_t Code = 0;
};

// What the text printer asks of the chosen printer. Every question has a neutral answer when no
// printer is installed, so layout and preview work without one.
class TPrintDevice {
public:
    virtual ~TPrintDevice() = default;
    // The chosen printer's index among the installed ones; -1 when there is none.
    virtual int PrinterIndex() = 0;
    // Raises an exception when the name cannot be read.
    virtual std::string PrinterName() = 0;
    // The paper code of the printer's device mode; 0 when it has no device mode.
    virtual int PaperCode() = 0;
    // Appends the driver's papers one by one; may raise part way, leaving what it appended.
    virtual void ReadPapers(std::vector<TPaperItem>& papers) = 0;
    virtual bool Landscape() = 0;
    // Horizontal dots per inch of the printer, 0 without one.
    virtual int PixelsPerInchX() = 0;
    // Horizontal pixels per inch of the screen the preview and the pages' fonts refer to.
    virtual int ScreenPixelsPerInchX() = 0;
    // The printable page in printer dots; 0 by 0 without a printer.
    virtual int PageWidth() = 0;
    virtual int PageHeight() = 0;
};

// The answers of a machine without a printer, on a screen of `screenPixelsPerInch`.
class TNoPrintDevice : public TPrintDevice {
public:
    explicit TNoPrintDevice(int screenPixelsPerInch = 96) : FScreenPixelsPerInch(screenPixelsPerInch) {}
    int PrinterIndex() override { return -1; }
    std::string PrinterName() override;
    int PaperCode() override { return 0; }
    void ReadPapers(std::vector<TPaperItem>&) override {}
    bool Landscape() override { return false; }
    int PixelsPerInchX() override { return 0; }
    int ScreenPixelsPerInchX() override { return FScreenPixelsPerInch; }
    int PageWidth() override { return 0; }
    int PageHeight() override { return 0; }

private:
    int FScreenPixelsPerInch;
};
