// Script values: the plain operators on integers, doubles and texts, and the script conversions,
// in time per operation. Each benchmark also reports the allocations it made per operation:
// arithmetic and comparison of integers, doubles and Booleans must make none.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "framework/core/VariantOps.h"
#include "script/engine/PlainValueEngine.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptPrinting.h"

namespace {

// The kind picks the type and which picks one of two differing values, such as 1000 and 1001 for
// kind 0 or false and true for kind 3. The two texts have equal length and differ only in the last
// letter.
Variant Operand(int kind, int which) {
    switch (kind) {
    case 0: return Variant(1000 + which);
    case 1: return Variant(1000.5 + which);
    case 2: return Variant(which ? "text value b" : "text value a");
    default: return Variant(which != 0);
    }
}

// Indexed by the benchmark argument, so the order must match the cases of Operand.
const char* const kKinds[] = {"integer", "double", "text", "Boolean"};

// The caller takes before once its operands exist, so building them is not counted; the difference
// is divided by the iterations, which are final only after the loop.
void Report(benchmark::State& state, std::size_t before) {
    state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) / state.iterations());
    state.SetLabel(kKinds[state.range(0)]);
}

void Plus(benchmark::State& state) {
    const Variant a = Operand(static_cast<int>(state.range(0)), 0), b = Operand(static_cast<int>(state.range(0)), 1);
    const std::size_t before = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(VarBinaryOp(a, TVarOp::Add, b));
    Report(state, before);
}

void Less(benchmark::State& state) {
    const Variant a = Operand(static_cast<int>(state.range(0)), 0), b = Operand(static_cast<int>(state.range(0)), 1);
    const std::size_t before = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(VarCompare(a, b) < 0);
    Report(state, before);
}

// The operands differ in every kind, so this times the unequal outcome only.
void Equal(benchmark::State& state) {
    const Variant a = Operand(static_cast<int>(state.range(0)), 0), b = Operand(static_cast<int>(state.range(0)), 1);
    const std::size_t before = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(VarEquals(a, b));
    Report(state, before);
}

void ToNumberOf(benchmark::State& state) {
    // Kind 2 gets its own text, because "text value a" does not spell a number.
    const Variant a = state.range(0) == 2 ? Variant("1234.5") : Operand(static_cast<int>(state.range(0)), 0);
    // Declared outside the loop, so each conversion writes over the previous result.
    Variant result;
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        ToNumber(a, result);
        benchmark::DoNotOptimize(result);
    }
    Report(state, before);
}

void ToStrOf(benchmark::State& state) {
    // Built before the count is taken, which keeps its setup out of the allocations per operation.
    TVOVPlainValueEngine engine;
    const Variant a = Operand(static_cast<int>(state.range(0)), 0);
    const std::size_t before = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(ToStr(engine, a));
    Report(state, before);
}

// Both ends are included, giving one run per kind; a new kind needs a case in Operand, a name in
// kKinds and a higher end here.
BENCHMARK(Plus)->DenseRange(0, 3);
BENCHMARK(Less)->DenseRange(0, 3);
BENCHMARK(Equal)->DenseRange(0, 3);
BENCHMARK(ToNumberOf)->DenseRange(0, 3);
BENCHMARK(ToStrOf)->DenseRange(0, 3);

}  // namespace


BENCHMARK_MAIN();
