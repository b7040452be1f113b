/*
 * Turns a comparison into benchmark counters and the failures into an exit status.
 * CompareAndReport sends both an exception and a mismatch through Fail, which sets a flag shared
 * by the whole program; RunBenchmarks clears that flag, runs the benchmarks and reads it
 * afterwards.
 */
#include "bench/kit/Report.h"

#include <cstdio>
#include <stdexcept>

namespace bench {
namespace {

bool gFailed = false;

}  // namespace

// In units of a million bytes: 5,000,000 bytes in 2 seconds give 2.5. A time of zero gives 0
// instead of a division by zero.
double MegabytesPerSecond(size_t bytes, double seconds) {
    return seconds > 0 ? static_cast<double>(bytes) / seconds / 1e6 : 0;
}

void Fail(benchmark::State& state, const std::string& why) {
    gFailed = true;
    std::fprintf(stderr, "FAILED: %s\n", why.c_str());
    state.SkipWithError(why.c_str());
}

void CompareAndReport(benchmark::State& state, const std::string& rivalName, size_t inputBytes, const Comparison& comparison) {
    ComparisonResult result;
    try {
        result = Compare(comparison);
    } catch (const std::runtime_error& error) {
        Fail(state, error.what());
        return;
    }
    if (!result.Mismatch.empty()) {
        Fail(state, rivalName + " gave another answer: " + result.Mismatch);
        return;
    }
    state.counters["proc_MB/s"] = MegabytesPerSecond(inputBytes, result.Ours.Wall);
    state.counters[rivalName + "_MB/s"] = MegabytesPerSecond(inputBytes, result.Rival.Wall);
    state.counters["x_" + rivalName] = result.WallRatio();
    state.counters["x_" + rivalName + "_cpu"] = result.ProcessorRatio();
}

int RunBenchmarks(int argc, char** argv) {
    gFailed = false;
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from `argv`, so what remains is unknown. Status 2
    // keeps that apart from the 1 of a failed benchmark.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // No Shutdown: it only frees the context of --benchmark_context, and a program (or a test) may
    // run its benchmarks more than once.
    benchmark::RunSpecifiedBenchmarks();
    return gFailed ? 1 : 0;
}

}  // namespace bench
