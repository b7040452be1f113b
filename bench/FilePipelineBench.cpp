// Opening a 10 MB Japanese file into a page's text model (read as lines, detect, convert, line
// ends) and saving the model's text back in the same code. The work is timed in process ("MB/s",
// "seconds" for one file); then our driver program doing the same and iconv converting the same
// bytes are timed as whole processes in the same run, and their outputs must be the same bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "app/FileLoading.h"
#include "app/FileSaving.h"
#include "bench/JapaneseText.h"
#include "bench/kit/Comparison.h"
#include "bench/kit/Report.h"
#include "editor/EditorScreenStrings.h"
#include "framework/platform/Files.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t FileSize = 10u << 20;
const char* const Driver = TESS_BENCH_DRIVER_DIR "/pipeline_driver";

struct TCodeCase {
    const char* Name;
    int Code;
    const char* IconvName;  // iconv's name of the code (the vendor flavours of the code keep every character)
};

const TCodeCase Cases[] = {{"sjis", 5, "CP932"}, {"euc", 4, "EUC-JP-MS"}, {"utf8", 10, "UTF-8"}};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const std::string& ShiftJisText() {
    static const std::string text = bench::JapaneseText(FileSize);
    return text;
}

std::string Scratch(const std::string& name) { return (fs::temp_directory_path() / ("tess-pipeline-" + name)).string(); }

// Our in-process figures, then our driver against iconv as whole processes on the same file.
void Report(benchmark::State& state, double ours, const bench::Command& driver, const char* from, const char* to,
            const std::string& input) {
    const double perFile = ours / static_cast<double>(state.iterations());
    state.counters["MB/s"] = bench::MegabytesPerSecond(FileSize, perFile);
    state.counters["seconds"] = perFile;
    const bench::Comparison comparison{driver, {{"iconv", "-f", from, "-t", to, "{input}"}, {}}, input, {}, {}, 3};
    bench::CompareAndReport(state, "iconv", FileSize, comparison);
}

void Open(benchmark::State& state, const TCodeCase& c) {
    const std::string input = Scratch(std::string(c.Name) + ".txt");
    platform::WriteFileSafely(input, SavedBytes(ShiftJisText(), c.Code, 1));
    double seconds = 0;
    std::string pageText;
    for (auto _ : state) {
        TEditorScreenStrings model;
        const auto start = std::chrono::steady_clock::now();
        std::optional<TLoadedText> loaded = LoadFileText(platform::ReadWholeFile(input, LineEndRoom), TReadMode::Detect,
                                                         [] { return std::optional<int>(); });
        model.TakeText(std::move(loaded->Text));
        seconds += SecondsSince(start);
        state.PauseTiming();
        if (loaded->CharCode != c.Code) bench::Fail(state, "detected code " + std::to_string(loaded->CharCode));
        pageText = model.GetTextStr();
        state.ResumeTiming();
    }
    if (pageText != ShiftJisText()) bench::Fail(state, "the page text differs from the text saved");
    Report(state, seconds, {{Driver, "open", "{input}"}, {}}, c.IconvName, "CP932", input);
    fs::remove(input);
}

void Save(benchmark::State& state, const TCodeCase& c) {
    const std::string sjis = Scratch("page.sjis");
    platform::WriteFileSafely(sjis, ShiftJisText());
    TEditorScreenStrings model;
    model.SetTextStr(ShiftJisText());
    const std::string saved = Scratch(std::string(c.Name) + ".saved");
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        platform::WriteFileSafely(saved, SavedBytes(model.GetTextStr(), c.Code, 1));
        seconds += SecondsSince(start);
    }
    Report(state, seconds, {{Driver, "save", std::to_string(c.Code), "{input}"}, {}}, "CP932", c.IconvName, sjis);
    for (const std::string& path : {sjis, saved}) fs::remove(path);
}

void RegisterAll() {
    for (const TCodeCase& c : Cases) {
        benchmark::RegisterBenchmark((std::string("Open/") + c.Name).c_str(), Open, c)
            ->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
        benchmark::RegisterBenchmark((std::string("Save/") + c.Name).c_str(), Save, c)
            ->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    return bench::RunBenchmarks(argc, argv);
}
