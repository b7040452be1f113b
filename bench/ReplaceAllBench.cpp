// Replace all on a page of about 5 MB of Japanese text holding 100,000 matches, through the
// editor core: every match found, then the page changed in one edit. Plainly, and with matches
// that may run over blanks and line ends, which a window of the text does not bound.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/ReplaceAll.h"
#include "bench/JapaneseText.h"
#include "bench/kit/Report.h"
#include "editor/SearchTables.h"
#include "editor/tests/RecordingView.h"
#include "framework/platform/CodePage.h"

namespace {

constexpr int Matches = 100'000;

const std::string& Pattern() {
    static const std::string pattern = platform::Utf8ToAnsi("置換前");
    return pattern;
}

// Lines of prose, each after the pattern and three in ten also ending with it, up to 100,000
// matches: about 5 MB.
const std::string& PageText() {
    static const std::string text = [] {
        const std::string prose = bench::JapaneseText(Matches * 48);
        std::string page;
        std::size_t at = 0;
        for (int line = 0, matches = 0; matches < Matches; ++line) {
            const std::size_t end = prose.find("\r\n", at);
            page.append(Pattern()).append(prose, at, end - at);
            ++matches;
            if (line % 10 < 3 && matches < Matches) {
                page.append(Pattern());
                ++matches;
            }
            page.append("\r\n");
            at = end + 2;
        }
        return page;
    }();
    return text;
}

void ReplaceAllOnPage(benchmark::State& state, TSearchOptions options) {
    search::InitSearchTables();
    const std::string& text = PageText();
    const std::string& pattern = Pattern();
    const std::string replacement = platform::Utf8ToAnsi("置換後の語");
    TRecordingView view;
    TTestEditor page(view);
    for (auto _ : state) {
        page.Lines()->SetTextStr(text);
        page.SetSelStart(0);
        const auto start = std::chrono::steady_clock::now();
        const int count = ReplaceAllInEditor(page, pattern, replacement, options);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (count != Matches) bench::Fail(state, "replaced " + std::to_string(count) + " matches, not " + std::to_string(Matches));
    }
    const std::string after = page.Lines()->Text();
    if (after.size() != text.size() + Matches * (replacement.size() - pattern.size()) || after.find(pattern) != std::string::npos)
        bench::Fail(state, "the page does not hold the replaced text");
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

void RegisterAll() {
    const struct {
        const char* Name;
        TSearchOptions Options;
    } cases[] = {{"ReplaceAll/plain", {}}, {"ReplaceAll/over_blanks_and_line_ends", {sfrIncludeCRLF, sfrIncludeSpace}}};
    for (const auto& c : cases)
        benchmark::RegisterBenchmark(c.Name, ReplaceAllOnPage, c.Options)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->UseManualTime();
}

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    return bench::RunBenchmarks(argc, argv);
}
