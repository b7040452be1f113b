#pragma once
#include "editor/PrintDevice.h"

class TPrinter;

// The text printer's questions answered by the program's printer object and its driver.
class TSystemPrintDevice : public TPrintDevice {
public:
    // Null: the program's printer, looked up at every question.
    explicit TSystemPrintDevice(TPrinter* printer = nullptr) : FPrinter(printer) {}

    int PrinterIndex() override;
    std::string PrinterName() override;
    int PaperCode() override;
    // The driver's paper names (64 bytes each), sizes (tenths of a millimetre, rounded to whole
    // millimetres) and codes.
    void ReadPapers(std::vector<TPaperItem>& papers) override;
    bool Landscape() override;
    int PixelsPerInchX() override;
    int ScreenPixelsPerInchX() override;
    int PageWidth() override;
    int PageHeight() override;

private:
    TPrinter& Printer();
    TPrinter* FPrinter;
};
