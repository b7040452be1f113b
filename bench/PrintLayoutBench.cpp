// Page layout of 1,000 lines of C source, some of them 2,000 characters long, on a surface whose
// measure costs time in proportion to the text, as a device's does. Reports the measurements per
// printed row, the number the layout's speed hangs on.
#include <benchmark/benchmark.h>

#include <string>

#include "editor/StringsPrinter.h"
#include "editor/fountains/CppFountain.h"
#include "editor/tests/PrintRecorder.h"
#include "framework/core/StringList.h"

namespace {

// FillSource picks from these by i % 10, so adding or removing an entry means changing that
// divisor too.
const char* const SourceLines[] = {
    "/* ring buffer: a fixed-size queue of bytes kept in one array */",
    "#include <stdio.h>",
    "static int ring_put(struct ring *r, const unsigned char *data, int length)",
    "{",
    "\tint i;",
    "\tfor (i = 0; i < length; ++i) {",
    "\t\tr->bytes[(r->head + i) % RING_SIZE] = data[i];  // wraps at the end",
    "\t}",
    "\treturn printf(\"put %d bytes at %d\\n\", length, r->head);",
    "}",
};

// Every 50 lines hold one banner and one table, so 1,000 lines have 20 of each among 960 short
// ones.
void FillSource(TStringList& lines) {
    for (int i = 0; lines.Count() < 1000; ++i) {
        if (i % 50 == 49) {
            std::string table = "static const int table[] = {";
            while (table.size() < 2000) table += std::to_string(table.size()) + ", ";
            // Each number is the offset it is written at (28, 32, 36 and so on), and the cut makes
            // the line exactly 2,000 characters, many short tokens in all.
            lines.Add(table.substr(0, 2000));
        } else if (i % 50 == 24) {
            // The opposite case to the table: nearly the whole line is a single string literal.
            lines.Add("const char *banner = \"" + std::string(1977, 'x') + "\";");
        } else {
            // The long lines take the place of entries 4 and 9 in the rounds where they fall.
            lines.Add(SourceLines[i % 10]);
        }
    }
}

void BM_LayoutCSource(benchmark::State& state) {
    TStringList lines;
    FillSource(lines);
    TCppFountain fountain(nullptr);
    TStringsPrinter printer(nullptr);
    TRecordingPrintPlatform& platform = UseRecordingPlatform(printer);
    platform.Printer.Index = 0;
    platform.Printer.Paper = 9;
    platform.Printer.PrinterDpi = 600;
    platform.Printer.Width = 4760;
    platform.Printer.Height = 6779;
    printer.SetFountain(&fountain);
    printer.SetPrintMode(TStringsPrinterPrintMode::pmColorToken);
    printer.SetLineNumber(true);
    printer.SetHeader("%F  %p");
    printer.SetHeaderAlign(TStringsPrinterHeaderAlign::haRight);
    printer.SetMarginLeft(20);
    printer.SetMarginRight(15);
    printer.SetFileName("ring.c");
    long long measures = 0;
    long long rows = 0;
    int pages = 0;
    for (auto _ : state) {
        // Fresh pages for each pass keep the measure counts to one layout instead of a running
        // sum.
        TRecordedPages out;
        // SkipWithError does not leave the loop body, so the lines below still run once after a
        // failure.
        if (!printer.DivideStringsToMetaFiles(&lines, out, "layout")) state.SkipWithError("layout failed");
        // Measurements are made both on the separate measuring surface and on the pages
        // themselves, so the two are added.
        measures = out.MeasureSurface.Measures;
        for (const auto& page : out.Pages) measures += page->Measures;
        // One progress report counts as one printed row. The platform outlives the pass, so its
        // count is set back to 0 for the next.
        rows = platform.ProgressReports;
        platform.ProgressReports = 0;
        pages = out.Count();
    }
    // These figures describe the last pass, not an average; 3,000 measurements over 1,000 rows
    // would show as 3.
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["pages"] = pages;
    state.counters["measures_per_row"] = static_cast<double>(measures) / static_cast<double>(rows);
}
BENCHMARK(BM_LayoutCSource)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
