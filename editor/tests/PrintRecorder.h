#pragma once
#include <memory>
#include <string>
#include <vector>

#include "editor/StringsPrinter.h"
#include "editor/StringsPrinterPlatform.h"

// A surface on which every byte is Advance dots wide, as on a device with a fixed-pitch font:
// measuring costs time in proportion to the text. Widths above OverflowAt come out negative, as
// from a device whose measure overflows. Drawing is recorded.
struct TPrintOp {
    enum Kind { Fill, Text, Band } Op = Fill;
    TPageRect Rect;
    int X = 0;
    int Y = 0;
    std::string Str;
    TColor Color = clNone;
    TColor Bk = clNone;
    TFontStyles Style;
    TPrintTextAlign Align = TPrintTextAlign::Left;
};

class TFixedAdvanceSurface : public TPrintSurface {
public:
    static constexpr int Advance = 10;
    static constexpr int Height = 20;
    int OverflowAt = 0;  // 0: never
    int Measures = 0;
    std::vector<TPrintOp> Ops;

    void SetFont(const TFont& font) override { FStyle = font.Style(); }
    void SetFontStyle(TFontStyles style) override { FStyle = style; }
    int LineHeight() override { return Height; }
    int AverageCharWidth() override { return Advance; }
    int TextWidth(std::string_view text) override;
    void FillRect(const TPageRect& rect, TColor color) override {
        TPrintOp op;
        op.Rect = rect;
        op.Color = color;
        Ops.push_back(op);
    }
    void TextRect(const TPageRect& clip, int x, int y, std::string_view text, TColor color, TColor bk) override {
        Ops.push_back({TPrintOp::Text, clip, x, y, std::string(text), color, bk, FStyle});
    }
    void AlignText(const TPageRect& rect, std::string_view text, TPrintTextAlign align, TColor color, TColor bk) override {
        Ops.push_back({TPrintOp::Band, rect, 0, 0, std::string(text), color, bk, FStyle, align});
    }

private:
    TFontStyles FStyle;
};

class TRecordedPages : public TPrintPages {
public:
    std::vector<std::unique_ptr<TFixedAdvanceSurface>> Pages;
    TFixedAdvanceSurface MeasureSurface;
    int Width = 0;
    int Height = 0;
    bool Ended = false;

    int Count() const override { return static_cast<int>(Pages.size()); }
    TPrintSurface& Measurer(int width, int height) override;
    TPrintSurface& NewPage(int width, int height) override;
    void End() override { Ended = true; }
    void Clear() override { Pages.clear(); }
    // The texts drawn on a page, in order, of one kind.
    std::vector<std::string> Texts(int page, TPrintOp::Kind kind = TPrintOp::Text) const;
};

// A printer with papers, a progress window that can cancel after some reports, and a record of
// what was printed and shown.
class TRecordingPrintPlatform : public TStringsPrinterPlatform {
public:
    class TDevice : public TPrintDevice {
    public:
        int Index = -1;
        std::string Name;
        int Paper = 0;
        std::vector<TPaperItem> Papers;
        int FailAfterPapers = -1;  // raises after adding that many papers; -1 never
        int PaperReads = 0;
        bool IsLandscape = false;
        int PrinterDpi = 0;
        int ScreenDpi = 96;
        int Width = 0;
        int Height = 0;

        int PrinterIndex() override { return Index; }
        std::string PrinterName() override;
        int PaperCode() override { return Paper; }
        void ReadPapers(std::vector<TPaperItem>& papers) override;
        bool Landscape() override { return IsLandscape; }
        int PixelsPerInchX() override { return PrinterDpi; }
        int ScreenPixelsPerInchX() override { return ScreenDpi; }
        int PageWidth() override { return Width; }
        int PageHeight() override { return Height; }
    };

    TDevice Printer;
    int CancelAfter = -1;  // the progress window reports cancelled after that many reports
    int ProgressReports = 0;
    std::vector<int> Printed;
    // The first header or footer text of each printed page.
    std::vector<std::string> PrintedBands;
    int PrintJobs = 0;
    int Previews = 0;
    std::vector<std::string> Errors;

    TPrintDevice& Device() override { return Printer; }
    std::unique_ptr<TPrintPages> CreatePages() override;
    std::unique_ptr<TLayoutProgress> OpenProgress(TStringsPrinter&, const std::string& caption) override;
    void PrintPages(TStringsPrinter&, TPrintPages&, const std::vector<int>& indexes) override;
    void ShowPreview(TStringsPrinter&, TPrintPages&) override { ++Previews; }
    void ShowError(const std::string& message) override { Errors.push_back(message); }
};

// Puts a recording platform into the printer and answers it (the printer owns it).
TRecordingPrintPlatform& UseRecordingPlatform(TStringsPrinter& printer);
