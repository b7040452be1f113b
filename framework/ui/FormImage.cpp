#include <algorithm>

#include "framework/ui/Bitmap.h"
#include "framework/ui/Form.h"
#include "framework/ui/Printer.h"
#include "framework/ui/Screen.h"

// The form and its children paint into the bitmap themselves, so the picture does not depend on
// what covers the form on the screen.
std::unique_ptr<TBitmap> TCustomForm::GetFormImage() {
    auto image = std::make_unique<TBitmap>();
    image->SetSize(ClientWidth(), ClientHeight());
    TCanvas* canvas = image->Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(TRect(0, 0, ClientWidth(), ClientHeight()));
    if (HandleAllocated()) PaintTo(canvas->Handle(), 0, 0);
    return image;
}

namespace {

// The rectangle on the page the picture fills under `scale`.
TRect PrintRect(TPrintScale scale, int width, int height, int pageWidth, int pageHeight, int printerPixelsPerInch,
                int screenPixelsPerInch) {
    switch (scale) {
        case TPrintScale::poNone:
            return TRect(0, 0, width, height);
        case TPrintScale::poProportional:
            return TRect(0, 0, MulDiv(width, printerPixelsPerInch, screenPixelsPerInch),
                         MulDiv(height, printerPixelsPerInch, screenPixelsPerInch));
        case TPrintScale::poPrintToFit:
            break;
    }
    if (width <= 0 || height <= 0) return TRect(0, 0, 0, 0);
    // The whole page along the side that fills first, keeping the picture's proportions.
    if (static_cast<long long>(pageWidth) * height <= static_cast<long long>(pageHeight) * width)
        return TRect(0, 0, pageWidth, MulDiv(height, pageWidth, width));
    return TRect(0, 0, MulDiv(width, pageHeight, height), pageHeight);
}

}  // namespace

void TCustomForm::Print() {
    std::unique_ptr<TBitmap> image = GetFormImage();
    TPrinter* printer = ::Printer();
    printer->SetTitle(Caption());
    printer->BeginDoc();
    try {
        const TRect rect = PrintRect(FPrintScale, image->Width(), image->Height(), printer->PageWidth(),
                                     printer->PageHeight(), GetDeviceCaps(printer->Handle(), LOGPIXELSX),
                                     Screen->PixelsPerInch());
        printer->Canvas()->StretchDraw(rect, image.get());
    } catch (...) {
        printer->Abort();
        throw;
    }
    printer->EndDoc();
}
