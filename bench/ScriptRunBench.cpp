// The run loop and the symbol table: time per dispatched row of a program of a million SKIP and
// pragma rows run in mode 0 (and the same with a SEPARATOR before every row, the cost of a line
// without breakpoints), with the allocations per row, which must be zero; and a symbol lookup by
// name among 10,000 symbols; and label linking with the peephole pass over 10,000 and 100,000
// rows of statements, whose time must grow linearly with the rows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

// Statements of five rows each: a line, a sum into a temporary assigned to a variable, a call
// whose result nobody reads, and a jump back to the line.
void LinkAndOptimize(benchmark::State& state) {
    InitEngineBase();
    const auto statements = static_cast<int>(state.range(0)) / 5;
    TVOVNameList names;
    TVOVSymbolTable table(names);
    TVOVPlainValueEngine values;
    TVOVCode code(table, values);
    const std::int32_t a = table.AppVariant(Variant(), true), x = table.AppVariant(Variant(), true);
    std::vector<TVOVCodeRec> rows;
    for (int i = 0; i < statements; ++i) {
        const std::int32_t sum = table.AppVariant(Variant(), true), result = table.AppVariant(Variant(), true);
        table.SetName(sum, "$$" + std::to_string(sum));
        const std::int32_t line = code.Add(OP_SEPARATOR, 1, i, 0);
        const std::int32_t label = table.AppLabel();
        table.PutVariant(label, Variant(line));
        code.Add(OP_PLUS, a, x, sum);
        code.Add(OP_ASSIGN, x, sum, x);
        code.Add(OP_CALL, a, 0, result);
        code.Add(OP_GO_FALSE, label, x, 0);
    }
    for (std::int32_t n = 1; n <= code.Card; ++n) rows.push_back(code.Row(n));
    for (auto _ : state) {
        state.PauseTiming();
        for (std::int32_t n = 1; n <= code.Card; ++n) code.Row(n) = rows[static_cast<std::size_t>(n - 1)];
        state.ResumeTiming();
        code.LinkGoTo(1, code.Card);
        code.PeepholeOptimization(1, code.Card);
    }
    state.SetComplexityN(code.Card);
}

BENCHMARK(LinkAndOptimize)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(RunRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LookUpAmong10000)->Unit(benchmark::kMicrosecond);

}  // namespace


BENCHMARK_MAIN();
