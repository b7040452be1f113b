// Whole-text character-code conversion of the corpus (about 80 MB of real Japanese text), one
// text in and one text out as the editor converts an opened file, with the allocator as a fresh
// process has it. Beside the in-process figure, our driver program and the rival tool are timed as
// whole processes on the same file, and their outputs must be the same bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/CodesDirections.h"
#include "bench/JapaneseText.h"
#include "bench/kit/Corpus.h"
#include "bench/kit/Report.h"
#include "framework/platform/StagedOutput.h"
#include "textlib/codes/CodeCheck.h"

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The time a fresh block of `size` bytes, reserved as the converters reserve their output, takes
// to be written the first time: the bound a whole-text conversion cannot beat.
double FirstTouchSeconds(size_t size) {
    const auto start = std::chrono::steady_clock::now();
    std::string block;
    platform::ReserveLarge(block, size);
    block.append(size, '\1');
    benchmark::DoNotOptimize(block.data());
    return SecondsSince(start);
}

void ConvertWholeText(benchmark::State& state, const bench::CodesDirection& direction) {
    std::string input;
    try {
        input = bench::ReadCorpus(direction.InputCode);
    } catch (const std::exception& error) {
        bench::Fail(state, error.what());
        return;
    }
    double seconds = 0;
    double touchSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bench::Converted output = direction.Convert(input);
        benchmark::DoNotOptimize(output.Bytes().data());
        seconds += SecondsSince(start);
        state.PauseTiming();
        touchSeconds += FirstTouchSeconds(output.Bytes().size());
        state.ResumeTiming();
    }
    state.counters["MB/s"] = bench::MegabytesPerSecond(input.size() * state.iterations(), seconds);
    state.counters["first_touch"] = touchSeconds / seconds;

    const bench::Comparison comparison{{{TESS_BENCH_DRIVER_DIR "/codes_driver", direction.Name, "{input}"}, {}},
                                       {direction.Rival, {}},
                                       bench::CorpusPath(direction.InputCode),
                                       direction.NormalizeOurs,
                                       {},
                                       3};
    bench::CompareAndReport(state, direction.RivalName, input.size(), comparison);
}

// The code test over text it cannot decide, so it reads to the end.
void DetectUndecided(benchmark::State& state) {
    const std::string text = bench::UndecidedText(64u << 20);
    for (auto _ : state) benchmark::DoNotOptimize(codes::InCodeCheckEx(text));
    state.SetBytesProcessed(static_cast<int64_t>(text.size() * state.iterations()));
}

void RegisterAll() {
    for (const bench::CodesDirection& direction : bench::CodesDirections())
        benchmark::RegisterBenchmark(direction.Name.c_str(), ConvertWholeText, direction)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->UseRealTime();
    benchmark::RegisterBenchmark("Detect/undecided", DetectUndecided)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    return bench::RunBenchmarks(argc, argv);
}
