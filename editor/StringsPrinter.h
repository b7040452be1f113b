#pragma once
#include <memory>
#include <string>
#include <vector>

#include "editor/PrintSurface.h"
#include "editor/StoreComponent.h"
#include "editor/StringsPrinterInfo.h"
#include "editor/StringsPrinterPlatform.h"
#include "editor/StringsPrinterTypes.h"
#include "framework/core/Color.h"
#include "framework/core/GraphicsObjects.h"

class TFountain;
class TRowAttributeStringList;
class TStrings;

// Prints or previews the lines of a document as pages: laid out once, in printer dots, into one
// page each (a metafile on Windows), with margins in millimetres from the paper's edge, header
// and footer with % macros, line numbers, one to three columns, wrap by measured width and the
// colours or styles of a fountain; the pages are then stretched onto the printer or previewed.
class TStringsPrinter : public TStoreComponent {
    TESS_CLASS(TStringsPrinter)
public:
    explicit TStringsPrinter(TComponent* owner);
    ~TStringsPrinter() override;

    TColor BkColor() const { return FBkColor; }
    void SetBkColor(TColor value);
    int ColumnCount() const { return FColumnCount; }
    void SetColumnCount(int value);
    int ColumnSpace() const { return FColumnSpace; }
    void SetColumnSpace(int value);
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& value) { FFileName = value; }
    int FirstLineNumber() const { return FFirstLineNumber; }
    void SetFirstLineNumber(int value);
    int FirstPageNumber() const { return FFirstPageNumber; }
    void SetFirstPageNumber(int value);
    TFont* Font() const { return FFont.get(); }
    // Copies the font; null changes nothing.
    void SetFont(TFont* value);
    const std::string& Footer() const { return FFooter; }
    void SetFooter(const std::string& value) { FFooter = value; }
    TStringsPrinterHeaderAlign FooterAlign() const { return FFooterAlign; }
    void SetFooterAlign(TStringsPrinterHeaderAlign value) { FFooterAlign = value; }
    TFountain* Fountain() const { return FFountain; }
    void SetFountain(TFountain* value);
    const std::string& Header() const { return FHeader; }
    void SetHeader(const std::string& value) { FHeader = value; }
    TStringsPrinterHeaderAlign HeaderAlign() const { return FHeaderAlign; }
    void SetHeaderAlign(TStringsPrinterHeaderAlign value) { FHeaderAlign = value; }
    TColor HeaderColor() const { return FHeaderColor; }
    void SetHeaderColor(TColor value);
    int LastLine() const { return FLastLine; }
    void SetLastLine(int value);
    int LastPage() const { return FLastPage; }
    void SetLastPage(int value);
    bool LineNumber() const { return FLineNumber; }
    void SetLineNumber(bool value) { FLineNumber = value; }
    TStringsPrinterRangeOption LineRangeOption() const { return FLineRangeOption; }
    void SetLineRangeOption(TStringsPrinterRangeOption value) { FLineRangeOption = value; }
    int MarginBottom() const { return FMarginBottom; }
    void SetMarginBottom(int value);
    int MarginLeft() const { return FMarginLeft; }
    void SetMarginLeft(int value);
    int MarginLine() const { return FMarginLine; }
    void SetMarginLine(int value);
    int MarginRight() const { return FMarginRight; }
    void SetMarginRight(int value);
    int MarginTop() const { return FMarginTop; }
    void SetMarginTop(int value);
    TStringsPrinterPageOption PageOption() const { return FPageOption; }
    void SetPageOption(TStringsPrinterPageOption value) { FPageOption = value; }
    TStringsPrinterPrintMode PrintMode() const { return FPrintMode; }
    void SetPrintMode(TStringsPrinterPrintMode value) { FPrintMode = value; }
    TStringsPrinterRangeOption RangeOption() const { return FRangeOption; }
    void SetRangeOption(TStringsPrinterRangeOption value) { FRangeOption = value; }
    int StartLine() const { return FStartLine; }
    void SetStartLine(int value);
    int StartPage() const { return FStartPage; }
    void SetStartPage(int value);
    bool WordBreak() const { return FWordBreak; }
    void SetWordBreak(bool value) { FWordBreak = value; }
    int TabSpaceCount() const { return FTabSpaceCount; }
    void SetTabSpaceCount(int value);

    TStringsPrinterInfo* PrinterInfo() const { return FPrinterInfo.get(); }
    // The number of the page being laid out, as %p prints it.
    int PageNumber() const { return FPageNumber; }

    void Assign(const TPersistent* source) override;

    virtual bool HasExtraFontStyle();
    virtual void InitBrackets(TRowAttributeStringList& rows);
    virtual void StringsToWrapList(TStrings* strings, TRowAttributeStringList& rows, const TPageRect& rect,
                                   TPrintSurface& surface);
    // Lays the lines out into `pages`; false, with no page left, when the user cancels or the
    // margins leave no room for text.
    virtual bool DivideStringsToMetaFiles(TStrings* strings, TPrintPages& pages, const std::string& caption);
    virtual std::string ParseHeader(const std::string& text);
    virtual bool PreviewStrings(TStrings* strings);
    virtual bool PrintStrings(TStrings* strings);

    // Screen pixels per inch over printer dots per inch; 1 without a printer.
    double Ratio();
    // Millimetres in printer dots (screen pixels without a printer).
    int PrinterDot(double millimetres);
    // The width of the unprintable strip on each side of the printable page, in printer dots.
    TPageRect PaperOffset();
    // The printable page in printer dots; without a printer the whole paper.
    TPaperSize PageSize();
    std::string StrToAttributes(const std::string& text) const;
    std::string ExpandTab(const std::string& text) const;
    // The indexes of the laid-out pages that range and page options choose for printing.
    std::vector<int> PagesToPrint(int pageCount) const;

    TStringsPrinterPlatform& Platform() { return *FPlatform; }
    void SetPlatform(std::unique_ptr<TStringsPrinterPlatform> platform);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TPageFiller;

    TColor FBkColor = clWhite;
    int FColumnCount = 1;
    int FColumnSpace = 4;
    std::string FFileName;
    int FFirstLineNumber = 1;
    int FFirstPageNumber = 1;
    std::unique_ptr<TFont> FFont;
    std::string FFooter;
    TStringsPrinterHeaderAlign FFooterAlign = TStringsPrinterHeaderAlign::haNone;
    TFountain* FFountain = nullptr;
    std::string FHeader;
    TStringsPrinterHeaderAlign FHeaderAlign = TStringsPrinterHeaderAlign::haNone;
    TColor FHeaderColor = clBlack;
    int FLastLine = 0;
    int FLastPage = 999999;
    bool FLineNumber = false;
    TStringsPrinterRangeOption FLineRangeOption = TStringsPrinterRangeOption::roWhole;
    int FMarginBottom = 0;
    int FMarginLeft = 0;
    int FMarginLine = 0;
    int FMarginRight = 0;
    int FMarginTop = 0;
    TStringsPrinterPageOption FPageOption = TStringsPrinterPageOption::poBoth;
    std::unique_ptr<TStringsPrinterPlatform> FPlatform;
    std::unique_ptr<TStringsPrinterInfo> FPrinterInfo;
    TStringsPrinterPrintMode FPrintMode = TStringsPrinterPrintMode::pmColorToken;
    TStringsPrinterRangeOption FRangeOption = TStringsPrinterRangeOption::roWhole;
    int FStartLine = 1;
    int FStartPage = 1;
    bool FWordBreak = true;
    int FTabSpaceCount = 8;
    int FPageNumber = 0;
    int FLineCounter = 0;
};

namespace TypeInfos {
inline constexpr TTypeInfo StringsPrinter = ClassTypeInfo("TStringsPrinter", &TStringsPrinter::StaticClass);
}  // namespace TypeInfos

// "印刷中", "プレビューを作成中": the progress captions of printing and of the preview.
extern const char* const PrintingCaption;
extern const char* const PreviewingCaption;
