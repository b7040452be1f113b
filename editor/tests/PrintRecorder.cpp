/*
 * Implements the recording side of the print tests: a surface that measures by counting bytes,
 * pages that each keep their own drawing record, and a platform that supplies both to a printer.
 * What the printer draws stays in the pages, and PrintPages reads the bands back from there. The
 * device and the progress object can be set to throw or cancel at a chosen point.
 */
#include "editor/tests/PrintRecorder.h"

#include "framework/base/Exception.h"

int TFixedAdvanceSurface::TextWidth(std::string_view text) {
    ++Measures;
    int width = 0;
    // A null byte adds no width.
    for (char c : text) width += c == '\0' ? 0 : Advance;
    // With a limit of 250, 25 bytes measure 250 and 26 measure -260.
    if (OverflowAt > 0 && width > OverflowAt) return -width;
    return width;
}

TPrintSurface& TRecordedPages::Measurer(int width, int height) {
    Width = width;
    Height = height;
    return MeasureSurface;
}

TPrintSurface& TRecordedPages::NewPage(int width, int height) {
    Width = width;
    Height = height;
    Pages.push_back(std::make_unique<TFixedAdvanceSurface>());
    // Copied when the page is made; a later change of the limit does not reach it.
    Pages.back()->OverflowAt = MeasureSurface.OverflowAt;
    return *Pages.back();
}

std::vector<std::string> TRecordedPages::Texts(int page, TPrintOp::Kind kind) const {
    std::vector<std::string> texts;
    for (const TPrintOp& op : Pages[static_cast<std::size_t>(page)]->Ops)
        if (op.Op == kind) texts.push_back(op.Str);
    return texts;
}

std::string TRecordingPrintPlatform::TDevice::PrinterName() {
    if (Name.empty()) throw Exception("no printer name");
    return Name;
}

void TRecordingPrintPlatform::TDevice::ReadPapers(std::vector<TPaperItem>& papers) {
    ++PaperReads;
    for (std::size_t i = 0; i < Papers.size(); ++i) {
        // With a value of 2, two papers are already in the caller's list when this throws.
        if (FailAfterPapers >= 0 && static_cast<int>(i) == FailAfterPapers) throw Exception("driver failed");
        papers.push_back(Papers[i]);
    }
}

std::unique_ptr<TPrintPages> TRecordingPrintPlatform::CreatePages() {
    return std::make_unique<TRecordedPages>();
}

namespace {

class TCountingProgress : public TLayoutProgress {
public:
    explicit TCountingProgress(TRecordingPrintPlatform& platform) : FPlatform(platform) {}
    void Progress(const std::string&, int, int) override { ++FPlatform.ProgressReports; }
    bool Cancelled() const override {
        // The count lives in the platform, so it runs on across progress objects; 0 cancels before
        // any report.
        return FPlatform.CancelAfter >= 0 && FPlatform.ProgressReports >= FPlatform.CancelAfter;
    }

private:
    TRecordingPrintPlatform& FPlatform;
};

}  // namespace

std::unique_ptr<TLayoutProgress> TRecordingPrintPlatform::OpenProgress(TStringsPrinter&, const std::string&) {
    return std::make_unique<TCountingProgress>(*this);
}

void TRecordingPrintPlatform::PrintPages(TStringsPrinter&, TPrintPages& pages, const std::vector<int>& indexes) {
    ++PrintJobs;
    Printed = indexes;
    // Throws std::bad_cast for pages of another class.
    const auto& recorded = dynamic_cast<TRecordedPages&>(pages);
    for (int index : indexes) {
        const std::vector<std::string> bands = recorded.Texts(index, TPrintOp::Band);
        // A page without bands adds an empty string, which keeps PrintedBands in step with the
        // indexes.
        PrintedBands.push_back(bands.empty() ? std::string() : bands.front());
    }
}

TRecordingPrintPlatform& UseRecordingPlatform(TStringsPrinter& printer) {
    auto platform = std::make_unique<TRecordingPrintPlatform>();
    // Taken before the move, which leaves the pointer empty.
    TRecordingPrintPlatform& result = *platform;
    printer.SetPlatform(std::move(platform));
    return result;
}
