// The run loop and the symbol table: time per dispatched row of a program of a million SKIP and
// pragma rows run in mode 0 (and the same with a SEPARATOR before every row, the cost of a line
// without breakpoints), with the allocations per row, which must be zero; and a symbol lookup by
// name among 10,000 symbols.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "script/engine/Code.h"
#include "script/engine/NameList.h"
#include "script/engine/Operations.h"
#include "script/engine/PlainValueEngine.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"

namespace {

constexpr int kRows = 1000000;

void RunRows(benchmark::State& state) {
    InitEngineBase();
    const bool separators = state.range(0) != 0;
    TVOVNameList names;
    TVOVSymbolTable table(names);
    TVOVPlainValueEngine values;
    TVOVCode code(table, values);
    for (int i = 0; i < kRows; ++i) {
        if (separators) code.Add(OP_SEPARATOR, 1, i, 0);
        code.Add(i % 2 ? OP_SKIP : OP_DECLARE_ON, 0, 0, 0);
    }
    code.Add(OP_HALT, 0, 0, 0);
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        code.N = 0;
        code.Terminated = false;
        code.Run(0);
    }
    const std::size_t made = AllocationCount() - before;
    const double rows = static_cast<double>(state.iterations()) * kRows;
    state.counters["ns/row"] = benchmark::Counter(rows, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/row"] = benchmark::Counter(static_cast<double>(made) / rows);
    state.SetLabel(separators ? "with a SEPARATOR before every row" : "rows only");
}

void LookUpAmong10000(benchmark::State& state) {
    InitEngineBase();
    TVOVNameList names;
    TVOVSymbolTable table(names);
    for (int i = 0; i < 10000; ++i) table.SetName(table.AppVariant(Variant(), false), "symbol" + std::to_string(i));
    const std::string wanted = "SYMBOL5000";
    for (auto _ : state) benchmark::DoNotOptimize(table.LookUpID(wanted, 0, true));
}

BENCHMARK(RunRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LookUpAmong10000)->Unit(benchmark::kMicrosecond);

}  // namespace


BENCHMARK_MAIN();
