// Opening a 10 MB Japanese file into a page's text model (read as lines, detect, convert, line
// ends) and saving the model's text back in the same code, against iconv converting the same
// bytes as a whole process in the same run. Our answer must be iconv's, byte for byte.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "app/FileLoading.h"
#include "app/FileSaving.h"
#include "bench/JapaneseText.h"
#include "bench/kit/Process.h"
#include "bench/kit/Report.h"
#include "editor/EditorScreenStrings.h"
#include "framework/platform/Files.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t FileSize = 10u << 20;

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

// iconv over `input` as a whole process, best of three; its output is left in `output`.
double IconvSeconds(const std::string& from, const std::string& to, const std::string& input, const std::string& output) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run)
        best = std::min(best, bench::RunTimed({{"iconv", "-f", from, "-t", to, input}, {}}, "/dev/null", output).Wall);
    return best;
}

void Report(benchmark::State& state, double ours, double iconv) {
    state.counters["MB/s"] = bench::MegabytesPerSecond(FileSize * state.iterations(), ours);
    state.counters["iconv_MB/s"] = bench::MegabytesPerSecond(FileSize, iconv);
    state.counters["x_iconv"] = iconv / (ours / static_cast<double>(state.iterations()));
}

void Open(benchmark::State& state, const TCodeCase& c) {
    const std::string input = Scratch(std::string(c.Name) + ".txt");
    platform::WriteFileSafely(input, SavedBytes(ShiftJisText(), c.Code, 1));
    double seconds = 0;
    std::string pageText;
    for (auto _ : state) {
        TEditorScreenStrings model;
        const auto start = std::chrono::steady_clock::now();
        const std::optional<TLoadedText> loaded =
            LoadText(platform::ReadWholeFile(input), TReadMode::Detect, [] { return std::optional<int>(); });
        model.SetTextStr(loaded->Text);
        seconds += SecondsSince(start);
        state.PauseTiming();
        if (loaded->CharCode != c.Code) bench::Fail(state, "detected code " + std::to_string(loaded->CharCode));
        pageText = model.GetTextStr();
        state.ResumeTiming();
    }
    const std::string output = Scratch(std::string(c.Name) + ".iconv");
    const double iconv = IconvSeconds(c.IconvName, "CP932", input, output);
    if (platform::ReadWholeFile(output) != pageText) bench::Fail(state, "the page text differs from iconv's");
    Report(state, seconds, iconv);
    fs::remove(input);
    fs::remove(output);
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
    const std::string output = Scratch(std::string(c.Name) + ".iconv");
    const double iconv = IconvSeconds("CP932", c.IconvName, sjis, output);
    if (platform::ReadWholeFile(output) != platform::ReadWholeFile(saved)) bench::Fail(state, "the saved bytes differ from iconv's");
    Report(state, seconds, iconv);
    for (const std::string& path : {sjis, saved, output}) fs::remove(path);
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
