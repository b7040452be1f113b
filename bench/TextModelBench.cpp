// The editor's text model on Japanese text: loading 100 MB with wrap off and at 80 columns, one
// keystroke-sized edit in the middle of ever longer documents (its time should stay flat), and
// undoing a 10,000-line replace. The resident bytes each display row costs are a counter.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "bench/JapaneseText.h"
#include "editor/EditorClient.h"
#include "editor/EditorScreenStrings.h"
#include "editor/fountains/CppFountain.h"

namespace {

// The program's resident memory: what a loaded document really costs, wherever its bytes came
// from (the heap, or large blocks straight from the system).
std::int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

namespace {

// An editor as the model sees it: 40 rows of 16 pixels on the screen, coloured as C source.
class TBenchClient : public TEditorClient {
public:
    TCppFountain Fountain{nullptr};
    TFountain* GetActiveFountain() override { return &Fountain; }
    int TabSpaceCount() const override { return 8; }
    const TCharSet& Delimiters() const override { return DefaultDelimiters(); }
    bool InitBracketsFull() const override { return false; }
    bool Loading() const override { return false; }
    bool Destroying() const override { return false; }
    int ScreenHeight() const override { return 640; }
    int RowHeight() const override { return 16; }
    int TopRow() const override { return 0; }
    int VisibleRowCount() const override { return 40; }
    bool Focused() const override { return true; }
    int Row() const override { return FRow; }
    int Col() const override { return FCol; }
    void SetRow(int row) override { FRow = row; }
    void SetCol(int col) override { FCol = col; }
    void CaretBeginUpdate() override {}
    void CaretEndUpdate() override {}
    void CleanSelection() override {}
    void InitView() override {}
    void DoChange() override {}
    void InvalidateLine(int) override {}
    void InvalidateRow(int, int) override {}
    void InvalidateTextArea() override {}
    void InvalidateLeftbar(int, int) override {}
    bool ImagebarVisible() const override { return false; }
    void ImagebarScroll(int, int) override {}
    void LineScroll(int, int) override {}
    bool LeftbarShowsNumbers() const override { return false; }
    bool LeftbarNumbersRows() const override { return true; }

private:
    int FRow = 0, FCol = 1;
};

constexpr std::size_t LoadSize = 100u << 20;

const std::string& JapaneseFile() {
    static const std::string path = [] {
        const auto file = std::filesystem::temp_directory_path() / "tess-text-model-bench.txt";
        const std::string text = bench::JapaneseText(LoadSize);
        std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
        return file.string();
    }();
    return path;
}

// Loads the 100 MB file, or with range 1 set gives the same text to the model's text setter;
// range 0 is the wrap width, 0 for wrap off.
void LoadJapaneseText(benchmark::State& state) {
    const std::string& path = JapaneseFile();
    const bool setter = state.range(1) != 0;
    const std::string text = setter ? bench::JapaneseText(LoadSize) : std::string();
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    double perRow = 0, overhead = 0;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TBenchClient client;
        {
            const std::int64_t before = ResidentBytes();
            TEditorScreenStrings model;
            model.Reference(&client);
            if (state.range(0) > 0) {
                model.WrapOption()->SetWrapByte(static_cast<int>(state.range(0)));
                model.SetWordWrap(true);
            }
            state.ResumeTiming();
            if (setter) model.SetTextStr(text);
            else model.LoadFromFile(path);
            state.PauseTiming();
            rows = model.Count();
            std::int64_t textBytes = 0;
            for (int i = 0; i < rows; ++i) textBytes += static_cast<std::int64_t>(model.Entry(i).String().size());
            const std::int64_t resident = ResidentBytes() - before;
            perRow = static_cast<double>(resident) / rows;
            overhead = static_cast<double>(resident - textBytes) / rows;
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(bytes * state.iterations());
    state.counters["Rows"] = rows;
    state.counters["ResidentBytesPerRow"] = perRow;
    state.counters["ResidentOverheadPerRow"] = overhead;
}

std::string JapaneseLines(int lines) {
    std::string text;
    const std::string source = bench::JapaneseText(static_cast<std::size_t>(lines) * 60);
    std::size_t at = 0;
    for (int i = 0; i < lines; ++i) {
        std::size_t end = source.find("\r\n", at);
        if (end == std::string::npos) at = 0, end = source.find("\r\n", 0);
        text.append(source, at, end + 2 - at);
        at = end + 2;
    }
    return text;
}

// One character typed and taken away again in the middle of a document of range(0) lines,
// wrapped at 80 columns when range(1) is set.
void KeystrokeInTheMiddle(benchmark::State& state) {
    TBenchClient client;
    TEditorScreenStrings model;
    model.Reference(&client);
    model.SetWordWrap(state.range(1) != 0);
    model.SetTextStr(JapaneseLines(static_cast<int>(state.range(0))));
    const int row = model.RowStart(model.Count() / 2);
    model.UpdateBrackets(row, false);  // the view has been scrolled there and drawn
    const TListInfo line = model.ListInfo(row, -1);
    const std::string typed = "x" + line.Text;
    bool toggle = false;
    for (auto _ : state) {
        const std::string& text = (toggle = !toggle) ? typed : line.Text;
        model.UpdateList(row, model.RowEnd(row) - row + 1, text);
    }
    state.counters["Rows"] = model.Count();
}

// A block comment opened and closed again at the top of a document of range(0) lines: the
// start states below never agree, so each edit renews two screens and drops the rest.
void CommentOpenedAtTheTop(benchmark::State& state) {
    TBenchClient client;
    TEditorScreenStrings model;
    model.Reference(&client);
    model.SetTextStr(JapaneseLines(static_cast<int>(state.range(0))));
    const std::string line = model.ListInfo(0, -1).Text;
    const std::string opened = "/*" + line;
    bool toggle = false;
    for (auto _ : state) model.UpdateList(0, 1, (toggle = !toggle) ? opened : line);
}

// Replaces 10,000 lines in the middle of a 100,000-line document, and times the undo.
void UndoTenThousandLineReplace(benchmark::State& state) {
    TBenchClient client;
    TEditorScreenStrings model;
    model.Reference(&client);
    model.SetWordWrap(state.range(0) != 0);
    model.SetTextStr(JapaneseLines(100'000));
    const std::string replacement = JapaneseLines(10'000);
    const int row = model.RowStart(40'000);
    int end = row;
    for (int i = 0; i < 10'000; ++i) end = model.RowEnd(end) + 1;
    const int count = end - row;
    for (auto _ : state) {
        state.PauseTiming();
        model.UpdateList(row, count, replacement);
        state.ResumeTiming();
        model.Undo();
    }
}

BENCHMARK(LoadJapaneseText)->ArgsProduct({{0, 80}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(KeystrokeInTheMiddle)
    ->ArgsProduct({{10'000, 100'000, 1'000'000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(CommentOpenedAtTheTop)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoTenThousandLineReplace)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
