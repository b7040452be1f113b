/*
 * Keeps the settings of a print job and runs it. PrintStrings and PreviewStrings both ask the
 * platform for a page set, let DivideStringsToMetaFiles fill it, and hand it back to the platform
 * only when the layout succeeded. The layout gets its measurements from PageSize, PaperOffset and
 * PrinterDot, which turn device and paper figures into dots. The platform supplies the device that
 * FPrinterInfo also reads, so the two have to be replaced together. The fountain belongs to
 * someone else and is watched through free notifications.
 */
#include "editor/StringsPrinter.h"

#include <algorithm>
#include <cmath>

#include "editor/PrintCells.h"
#include "editor/PrintMacros.h"
#include "editor/fountains/Fountain.h"
#include "framework/core/Properties.h"

const char* const PrintingCaption = "\x88\xf3\x8d\xfc\x92\x86";
const char* const PreviewingCaption = "\x83\x76\x83\x8c\x83\x72\x83\x85\x81\x5b\x82\xf0\x8d\xec\x90\xac\x92\x86";

namespace {

// LastPage is published with this number as its default, and the initializer of FLastPage in the
// header spells it out again, so the two change together.
constexpr int MaxNumber = 999999;
constexpr int MaxMillimetres = 100;
constexpr TTypeInfo FountainType = ClassTypeInfo("TFountain", &TFountain::StaticClass);

// A value equal to the field is left alone before any clamping, so a field may keep an initial
// value outside its range. FLastLine starts at 0 with a range from 1: setting 0 on a fresh printer
// keeps 0, but setting 0 after 5 stores 1.
template <class T>
void StoreClamped(T& field, T value, T low, T high) {
    if (field != value) field = std::clamp(value, low, high);
}

}  // namespace

const TClassInfo& TStringsPrinter::StaticClass() {
    using P = TStringsPrinter;
    using namespace TypeInfos;
    // The defaults given here, such as 4 for ColumnSpace or pmColorToken for PrintMode, repeat the
    // field initializers in the header; change both sides together.
    static const TPropInfo props[] = {
        Property<&P::BkColor, &P::SetBkColor>("BkColor", Color, clWhite),
        Property<&P::ColumnCount, &P::SetColumnCount>("ColumnCount", Integer, 1),
        Property<&P::ColumnSpace, &P::SetColumnSpace>("ColumnSpace", Integer, 4),
        Property<&P::FileName, &P::SetFileName>("FileName", String),
        Property<&P::FirstLineNumber, &P::SetFirstLineNumber>("FirstLineNumber", Integer, 1),
        Property<&P::FirstPageNumber, &P::SetFirstPageNumber>("FirstPageNumber", Integer, 1),
        Property<&P::Font, &P::SetFont>("Font", TypeInfos::Font),
        Property<&P::Footer, &P::SetFooter>("Footer", String),
        Property<&P::FooterAlign, &P::SetFooterAlign>("FooterAlign", StringsPrinterHeaderAlign, 0),
        Property<&P::Fountain, &P::SetFountain>("Fountain", FountainType),
        Property<&P::Header, &P::SetHeader>("Header", String),
        Property<&P::HeaderAlign, &P::SetHeaderAlign>("HeaderAlign", StringsPrinterHeaderAlign, 0),
        Property<&P::HeaderColor, &P::SetHeaderColor>("HeaderColor", Color, clBlack),
        Property<&P::LastLine, &P::SetLastLine>("LastLine", Integer, 0),
        Property<&P::LastPage, &P::SetLastPage>("LastPage", Integer, MaxNumber),
        Property<&P::LineNumber, &P::SetLineNumber>("LineNumber", Boolean, 0),
        Property<&P::LineRangeOption, &P::SetLineRangeOption>("LineRangeOption", StringsPrinterRangeOption, 0),
        Property<&P::MarginBottom, &P::SetMarginBottom>("MarginBottom", Integer, 0),
        Property<&P::MarginLeft, &P::SetMarginLeft>("MarginLeft", Integer, 0),
        Property<&P::MarginLine, &P::SetMarginLine>("MarginLine", Integer, 0),
        Property<&P::MarginRight, &P::SetMarginRight>("MarginRight", Integer, 0),
        Property<&P::MarginTop, &P::SetMarginTop>("MarginTop", Integer, 0),
        Property<&P::PageOption, &P::SetPageOption>("PageOption", StringsPrinterPageOption, 0),
        Property<&P::PrintMode, &P::SetPrintMode>("PrintMode", StringsPrinterPrintMode,
                                                  static_cast<int>(TStringsPrinterPrintMode::pmColorToken)),
        Property<&P::RangeOption, &P::SetRangeOption>("RangeOption", StringsPrinterRangeOption, 0),
        Property<&P::StartLine, &P::SetStartLine>("StartLine", Integer, 1),
        Property<&P::StartPage, &P::SetStartPage>("StartPage", Integer, 1),
        Property<&P::WordBreak, &P::SetWordBreak>("WordBreak", Boolean, 1),
        Property<&P::TabSpaceCount, &P::SetTabSpaceCount>("TabSpaceCount", Integer),
    };
    static const TClassInfo info = ClassInfoOf<P>("TStringsPrinter", &TStoreComponent::StaticClass(), props);
    return info;
}

TStringsPrinter::TStringsPrinter(TComponent* owner)
    : TStoreComponent(owner), FFont(std::make_unique<TFont>()), FPlatform(CreateStringsPrinterPlatform()) {
    // The info gets no owner because the unique_ptr already owns it. It keeps a bare pointer to
    // the platform's device, which works because FPlatform is declared before FPrinterInfo and is
    // therefore built first and destroyed last.
    FPrinterInfo = std::make_unique<TStringsPrinterInfo>(nullptr, &FPlatform->Device());
}

// Withdraws the free notification, so that a fountain outliving the printer does not notify a
// destroyed object.
TStringsPrinter::~TStringsPrinter() { SetFountain(nullptr); }

// Requires a platform, since its device is taken at once.
void TStringsPrinter::SetPlatform(std::unique_ptr<TStringsPrinterPlatform> platform) {
    FPlatform = std::move(platform);
    // The assignment above has destroyed the old platform, so the info must be pointed to the new
    // device before anything asks it for paper; this also drops the papers read from the old one.
    FPrinterInfo->SetDevice(&FPlatform->Device());
}

void TStringsPrinter::SetBkColor(TColor value) { FBkColor = value; }
void TStringsPrinter::SetHeaderColor(TColor value) { FHeaderColor = value; }
void TStringsPrinter::SetColumnCount(int value) { StoreClamped(FColumnCount, value, 1, 3); }
void TStringsPrinter::SetColumnSpace(int value) { StoreClamped(FColumnSpace, value, 0, MaxMillimetres); }
void TStringsPrinter::SetFirstLineNumber(int value) { StoreClamped(FFirstLineNumber, value, 1, MaxNumber); }
void TStringsPrinter::SetFirstPageNumber(int value) { StoreClamped(FFirstPageNumber, value, 1, MaxNumber); }
void TStringsPrinter::SetLastLine(int value) { StoreClamped(FLastLine, value, 1, MaxNumber); }
void TStringsPrinter::SetLastPage(int value) { StoreClamped(FLastPage, value, 1, MaxNumber); }
void TStringsPrinter::SetMarginBottom(int value) { StoreClamped(FMarginBottom, value, 0, MaxMillimetres); }
void TStringsPrinter::SetMarginLeft(int value) { StoreClamped(FMarginLeft, value, 0, MaxMillimetres); }
void TStringsPrinter::SetMarginLine(int value) { StoreClamped(FMarginLine, value, 0, MaxMillimetres); }
void TStringsPrinter::SetMarginRight(int value) { StoreClamped(FMarginRight, value, 0, MaxMillimetres); }
void TStringsPrinter::SetMarginTop(int value) { StoreClamped(FMarginTop, value, 0, MaxMillimetres); }
void TStringsPrinter::SetStartLine(int value) { StoreClamped(FStartLine, value, 1, MaxNumber); }
void TStringsPrinter::SetStartPage(int value) { StoreClamped(FStartPage, value, 1, MaxNumber); }

void TStringsPrinter::SetTabSpaceCount(int value) {
    value = std::clamp(value, 2, 8);
    // Odd counts go down to the next even one: 5 becomes 4 and 7 becomes 6. Clamping first keeps
    // the result from 2 to 8, so 1 gives 2 and 12 gives 8.
    FTabSpaceCount = value - value % 2;
}

void TStringsPrinter::SetFont(TFont* value) {
    if (value) FFont->Assign(value);
}

// The printer only borrows the fountain. The early return avoids registering twice with the same
// one, and the old fountain is released before the pointer is overwritten.
void TStringsPrinter::SetFountain(TFountain* value) {
    if (FFountain == value) return;
    if (FFountain) FFountain->RemoveFreeNotification(this);
    FFountain = value;
    if (FFountain) FFountain->FreeNotification(this);
}

void TStringsPrinter::Notification(TComponent* component, TOperation operation) {
    TStoreComponent::Notification(component, operation);
    // The fountain is being freed, so the pointer is simply dropped; later layouts then run
    // without colouring.
    if (operation == TOperation::opRemove && component == FFountain) FFountain = nullptr;
}

// The fields are copied without clamping because the source's own setters have already limited
// them. The platform, the printer info and the running page and line counters stay those of this
// object.
void TStringsPrinter::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TStringsPrinter*>(source);
    if (!other) {
        TStoreComponent::Assign(source);
        return;
    }
    FBkColor = other->FBkColor;
    FColumnCount = other->FColumnCount;
    FColumnSpace = other->FColumnSpace;
    FFileName = other->FFileName;
    FFirstLineNumber = other->FFirstLineNumber;
    FFirstPageNumber = other->FFirstPageNumber;
    FFont->Assign(other->FFont.get());
    FFooter = other->FFooter;
    FFooterAlign = other->FFooterAlign;
    // Goes through the setter so that this printer registers its own free notification; the
    // fountain is shared, while the font above is copied.
    SetFountain(other->FFountain);
    FHeader = other->FHeader;
    FHeaderAlign = other->FHeaderAlign;
    FHeaderColor = other->FHeaderColor;
    FLastLine = other->FLastLine;
    FLastPage = other->FLastPage;
    FLineNumber = other->FLineNumber;
    FLineRangeOption = other->FLineRangeOption;
    FMarginBottom = other->FMarginBottom;
    FMarginLeft = other->FMarginLeft;
    FMarginLine = other->FMarginLine;
    FMarginRight = other->FMarginRight;
    FMarginTop = other->FMarginTop;
    FPageOption = other->FPageOption;
    FPrintMode = other->FPrintMode;
    FRangeOption = other->FRangeOption;
    FStartLine = other->FStartLine;
    FStartPage = other->FStartPage;
    FWordBreak = other->FWordBreak;
    FTabSpaceCount = other->FTabSpaceCount;
}

// The answer goes into the page geometry as ExtraFontStyle.
bool TStringsPrinter::HasExtraFontStyle() {
    const TFontStyles style = FFont->Style();
    if (style.Contains(TFontStyle::fsBold) || style.Contains(TFontStyle::fsItalic)) return true;
    return FFountain && FFountain->HasItalicFontStyle(FFountain);
}

std::string TStringsPrinter::ParseHeader(const std::string& text) {
    // Runs anew for each header or footer drawn, so FPageNumber has to be right for the page at
    // that moment, and the time is that of the call.
    return ExpandPrintMacros(text, {FFileName, FPageNumber, Now()});
}

std::string TStringsPrinter::StrToAttributes(const std::string& text) const {
    return PrintCells::StrToAttributes(text, FTabSpaceCount);
}

std::string TStringsPrinter::ExpandTab(const std::string& text) const { return PrintCells::ExpandTab(text, FTabSpaceCount); }

// With a 96 dpi screen and a 600 dpi printer this is 0.16; the layout divides the font size by it,
// so size 12 becomes 75.
double TStringsPrinter::Ratio() {
    TPrintDevice& device = FPlatform->Device();
    const int printer = device.PixelsPerInchX();
    if (printer <= 0) return 1.0;
    return static_cast<double>(device.ScreenPixelsPerInchX()) / printer;
}

// At 600 dots per inch, 10 mm give 10 * 600 / 25.4 = 236.2, rounded to 236. The horizontal
// resolution serves for vertical distances too.
int TStringsPrinter::PrinterDot(double millimetres) {
    TPrintDevice& device = FPlatform->Device();
    int perInch = device.PixelsPerInchX();
    if (perInch <= 0) perInch = device.ScreenPixelsPerInchX();
    return static_cast<int>(std::lround(millimetres * perInch / 25.4));
}

// Takes the printable page as centred on the paper, with an odd dot going to the right or bottom.
// Paper 4961 dots wide with a page of 4800 leaves 80 on the left and 81 on the right. A page
// larger than the paper gives 0, and an exception gives a default rectangle.
TPageRect TStringsPrinter::PaperOffset() {
    try {
        TPrintDevice& device = FPlatform->Device();
        TPaperSize paper = FPrinterInfo->GetPaperSize();
        // The info answers in portrait, so the sides are swapped before they are compared with the
        // page, which the device reports as it is turned.
        if (device.Landscape()) std::swap(paper.X, paper.Y);
        const int width = PrinterDot(paper.X);
        const int height = PrinterDot(paper.Y);
        const TPaperSize page = PageSize();
        const int pageWidth = page.X;
        const int pageHeight = page.Y;
        TPageRect strips;
        strips.Left = std::max(0, (width - pageWidth) / 2);
        strips.Top = std::max(0, (height - pageHeight) / 2);
        strips.Right = std::max(0, width - pageWidth - strips.Left);
        strips.Bottom = std::max(0, height - pageHeight - strips.Top);
        return strips;
    } catch (const std::exception&) {
        return {};
    }
}

TPaperSize TStringsPrinter::PageSize() {
    TPrintDevice& device = FPlatform->Device();
    // All three figures must be positive, otherwise the paper size stands in; PaperOffset then
    // compares the paper with itself and finds no strips.
    if (device.PixelsPerInchX() > 0 && device.PageWidth() > 0 && device.PageHeight() > 0)
        return {device.PageWidth(), device.PageHeight()};
    TPaperSize paper = FPrinterInfo->GetPaperSize();
    if (device.Landscape()) std::swap(paper.X, paper.Y);
    return {PrinterDot(paper.X), PrinterDot(paper.Y)};
}

std::vector<int> TStringsPrinter::PagesToPrint(int pageCount) const {
    const bool limited = FRangeOption == TStringsPrinterRangeOption::roLimited;
    std::vector<int> pages;
    for (int i = 0; i < pageCount; ++i) {
        // The number printed on the page, by the same formula that DivideStringsToMetaFiles uses
        // to start FPageNumber. With a limited range, StartPage 3 and FirstPageNumber 1, index 2
        // gets 2 + 1 - 2 = 1. Odd and even are judged by this number, not by the index.
        const int number = i + FFirstPageNumber - (limited ? FStartPage - 1 : 0);
        // StartPage and LastPage count laid-out pages from 1 and are both included, whatever
        // FirstPageNumber says.
        if (limited && (i + 1 < FStartPage || i + 1 > FLastPage)) continue;
        if (number <= 0) continue;
        if (FPageOption == TStringsPrinterPageOption::poOdd && number % 2 == 0) continue;
        if (FPageOption == TStringsPrinterPageOption::poEven && number % 2 != 0) continue;
        pages.push_back(i);
    }
    return pages;
}

bool TStringsPrinter::PrintStrings(TStrings* strings) {
    std::unique_ptr<TPrintPages> pages = FPlatform->CreatePages();
    if (!DivideStringsToMetaFiles(strings, *pages, PrintingCaption)) return false;
    // Every page has been laid out by now and the choice is made only here, so leaving pages out
    // does not shift the text or the numbers of the others. The page set is freed on return.
    FPlatform->PrintPages(*this, *pages, PagesToPrint(pages->Count()));
    return true;
}

bool TStringsPrinter::PreviewStrings(TStrings* strings) {
    std::unique_ptr<TPrintPages> pages = FPlatform->CreatePages();
    if (!DivideStringsToMetaFiles(strings, *pages, PreviewingCaption)) return false;
    // The whole set is passed on; PagesToPrint is not applied here.
    FPlatform->ShowPreview(*this, *pages);
    return true;
}
