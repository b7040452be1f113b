// The dezA scanner alone over 1 MB of generated page text: HTML text with script blocks of
// code, strings and comments, half of the strings, comments and HTML text Japanese (Shift-JIS).
// The target is at least 20 MB/s natively; the counter reports the rate.
#include <benchmark/benchmark.h>

#include <string>

#include "script/engine/TypeTables.h"
#include "script/lang/dezA/DezAScanner.h"

namespace {

std::string GeneratedPage(std::size_t size) {
    // "Japanese text" in Shift-JIS, with trail bytes 5C and 7D that look like "\" and "}".
    const std::string japanese = "\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x95\xB6\x8F\xCD\x83\x5C\x81\x7D";
    std::string page = "<html><body>\n";
    for (int block = 0; page.size() < size; ++block) {
        const bool jp = block % 2 == 0;
        const std::string words = jp ? japanese : std::string("plain words");
        page += "<p>" + words + "</p>\n<?vov\n";
        page += "// " + words + "\n/* " + words + "\n   " + words + " */\n";
        page += "var total" + std::to_string(block) + " = count * 3 + offset[" + std::to_string(block % 7) + "];\n";
        page += "if (total >= 100 && flags != 0x1F) { name = \"" + words + "\"; total += 1.5e3; }\n";
        page += "print 'item: ' + items[i++].title, \"\\%d=total\";\n?>\n";
    }
    return page;
}

void BM_DezAScanner(benchmark::State& state) {
    InitEngineBase();
    const std::string page = GeneratedPage(1 << 20);
    TSCScanner scanner(nullptr);
    std::size_t tokens = 0;
    for (auto _ : state) {
        scanner.SetSourceCode(page);
        do {
            scanner.ReadToken();
            ++tokens;
        } while (scanner.Token.ID != ID_EOF || scanner.Token.TokenClass != tcSeparator);
        scanner.FormatItems.clear();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
    state.counters["tokens"] = benchmark::Counter(static_cast<double>(tokens) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DezAScanner)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
