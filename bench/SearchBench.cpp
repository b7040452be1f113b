// The plain-text search over 10 MB of real Japanese text (Shift-JIS) with a pattern it does not
// hold, so every candidate is tried: SearchText exact, folding case and folding widths, each
// beside grep -F on the same file in the same run (whole processes, same answer required); and
// an editor holding the same text searched from top to bottom in chunks of rows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/SearchModes.h"
#include "bench/kit/Corpus.h"
#include "bench/kit/Report.h"
#include "editor/SearchTables.h"
#include "editor/tests/RecordingView.h"
#include "framework/platform/CodePage.h"
#include "framework/platform/Files.h"

namespace {

constexpr std::size_t TextBytes = 10u << 20;

// A phrase of kanji, kana and Latin letters the corpus does not hold.
std::string Pattern() { return platform::Utf8ToAnsi("検索語ｶﾞzq"); }

struct Text {
    std::string Bytes;
    std::string Path;
};

// The corpus's first 10 MB, cut after a line end, and a file holding just those bytes.
const Text& TheText() {
    static const Text text = [] {
        Text t;
        t.Bytes = bench::ReadCorpus("sjis");
        t.Bytes.resize(t.Bytes.rfind('\n', TextBytes) + 1);
        t.Path = bench::CorpusPath("sjis") + ".10mb";
        platform::WriteFileSafely(t.Path, t.Bytes);
        return t;
    }();
    return text;
}

// The corpus, or null with the benchmark failed when it cannot be made.
const Text* TextOrFail(benchmark::State& state) {
    try {
        return &TheText();
    } catch (const std::exception& error) {
        bench::Fail(state, error.what());
        return nullptr;
    }
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SearchWholeText(benchmark::State& state, const bench::SearchMode& mode) {
    search::InitSearchTables();
    const Text* text = TextOrFail(state);
    if (!text) return;
    const std::string pattern = Pattern();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        TSearchInfo info{0, 0};
        const bool found = SearchText(text->Bytes, info, pattern, mode.Options);
        benchmark::DoNotOptimize(found);
        seconds += SecondsSince(start);
        if (found) bench::Fail(state, "the pattern was found in the corpus");
    }
    state.counters["MB/s"] = bench::MegabytesPerSecond(text->Bytes.size() * state.iterations(), seconds);

    std::vector<std::string> rival = mode.Rival;
    rival.insert(rival.end(), {pattern, "{input}"});
    const bench::Comparison comparison{{{TESS_BENCH_DRIVER_DIR "/search_driver", mode.Name, pattern, "{input}"}, {}},
                                       {rival, {"LC_ALL=C"}},
                                       text->Path,
                                       {},
                                       {1},
                                       3};
    bench::CompareAndReport(state, "grep", text->Bytes.size(), comparison);
}

// An editor's text searched from the first row to the last without a match.
void EditorSearchTopToBottom(benchmark::State& state) {
    search::InitSearchTables();
    const Text* text = TextOrFail(state);
    if (!text) return;
    TRecordingView view;
    TTestEditor editor(view);
    editor.Lines()->SetTextStr(text->Bytes);
    const std::string pattern = Pattern();
    for (auto _ : state) {
        editor.SetRowCol(0, 0);
        if (editor.Search(pattern, TSearchOptions{sfrDown})) bench::Fail(state, "the pattern was found in the corpus");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(text->Bytes.size() * state.iterations()));
    state.counters["rows"] = editor.ListCount();
}

void RegisterAll() {
    for (const bench::SearchMode& mode : bench::SearchModes())
        benchmark::RegisterBenchmark(("SearchText/" + mode.Name).c_str(), SearchWholeText, mode)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5)
            ->UseRealTime();
    benchmark::RegisterBenchmark("EditorSearch/top_to_bottom", EditorSearchTopToBottom)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5)
        ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    return bench::RunBenchmarks(argc, argv);
}
