// A rich edit's text printed page after page on the program's printer.
#include <richedit.h>

#include "framework/ui/Canvas.h"
#include "framework/ui/Printer.h"
#include "framework/ui/RichEdit.h"
#include "framework/ui/UiErrors.h"

namespace {
// A rectangle in the printer's pixels as the control measures pages: in twips.
RECT Twips(HDC dc, const TRect& pixels) {
    const int x = GetDeviceCaps(dc, LOGPIXELSX), y = GetDeviceCaps(dc, LOGPIXELSY);
    return {MulDiv(pixels.Left, 1440, x), MulDiv(pixels.Top, 1440, y), MulDiv(pixels.Right, 1440, x),
            MulDiv(pixels.Bottom, 1440, y)};
}
EInvalidOperation TooSmall() { return EInvalidOperation("The page is too small to print the text on"); }
}  // namespace

// For a control that formats nothing for another device: the lines one under the other in the
// default text's font, without the formats of their characters.
void TCustomRichEdit::PrintLines(TPrinter& printer, const TRect& page) {
    TCanvas* canvas = printer.Canvas();
    auto takeFont = [&] {
        canvas->Font()->SetPixelsPerInch(GetDeviceCaps(printer.Handle(), LOGPIXELSY));
        canvas->Font()->Assign(FDefAttributes.get());
    };
    takeFont();
    const int lineHeight = canvas->TextHeight("Wg");
    if (lineHeight > page.Height()) throw TooSmall();
    int y = page.Top;
    for (int i = 0; i < Lines()->Count(); ++i) {
        if (y + lineHeight > page.Bottom) {
            printer.NewPage();
            takeFont();
            y = page.Top;
        }
        canvas->TextRect(TRect{page.Left, y, page.Right, y + lineHeight}, page.Left, y, Lines()->Strings(i));
        y += lineHeight;
    }
}

void TCustomRichEdit::Print(const std::string& caption) {
    HWND window = Handle();
    TPrinter* printer = ::Printer();
    printer->SetTitle(caption);
    printer->BeginDoc();
    try {
        HDC dc = printer->Handle();
        const TRect page = FPageRect.Width() > 0 && FPageRect.Height() > 0
                               ? FPageRect
                               : TRect{0, 0, printer->PageWidth(), printer->PageHeight()};
        FORMATRANGE range{};
        range.hdc = range.hdcTarget = dc;
        range.rc = range.rcPage = Twips(dc, page);
        GETTEXTLENGTHEX length{GTL_PRECISE | GTL_NUMCHARS, CP_ACP};
        const LONG total = static_cast<LONG>(SendMessageA(window, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
        LONG next = 0;
        for (;;) {
            range.chrg = {next, -1};
            const LONG after = static_cast<LONG>(SendMessageA(window, EM_FORMATRANGE, TRUE, reinterpret_cast<LPARAM>(&range)));
            if (after <= next && next == 0 && total > 0) {
                PrintLines(*printer, page);
                break;
            }
            // A page that takes no text would be followed by the same page for ever.
            if (after <= next) {
                if (next < total) throw TooSmall();
                break;
            }
            next = after;
            if (next >= total) break;
            printer->NewPage();
        }
        SendMessageA(window, EM_FORMATRANGE, FALSE, 0);
        printer->EndDoc();
    } catch (...) {
        SendMessageA(window, EM_FORMATRANGE, FALSE, 0);
        if (printer->Printing()) printer->Abort();
        throw;
    }
}
