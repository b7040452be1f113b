// The run loop and the symbol table: time per dispatched row of a program of a million SKIP and
// pragma rows run in mode 0 (and the same with a SEPARATOR before every row, the cost of a line
// without breakpoints), with the allocations per row, which must be zero; and a symbol lookup by
// name among 10,000 symbols; and label linking with the peephole pass over 10,000 and 100,000
// rows of statements, whose time must grow linearly with the rows; and a loop of integer steps
// through the operator rows, generic and fast.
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

// A loop of integer steps in the main program, "i = i + 1; t = i MOD 10; s = s + t; c = i < n",
// closed by a conditional jump back, run with the operator rows rewritten into fast forms
// (range 1) and with optimization off (range 0, the generic handlers at every step). The jump row
// is given in its fast form, since the generic jumps belong to the routine-call rows. Reports the
// time per step and the allocations per row, which must be zero.
void IntegerLoop(benchmark::State& state) {
    InitEngineBase();
    constexpr int kSteps = 1000000;
    TVOVNameList names;
    TVOVSymbolTable table(names);
    TVOVPlainValueEngine values;
    TVOVCode code(table, values);
    const auto variable = [&table](const char* name) {
        const std::int32_t id = table.AppVariant(Variant(0), true);
        table.SetName(id, name);
        return id;
    };
    const auto constant = [&table](std::int32_t value) {
        const std::int32_t id = table.AppVariant(Variant(value), true);
        table.SetKind(id, KindCONST);
        return id;
    };
    const std::int32_t i = variable("i"), t = variable("t"), s = variable("s"), c = variable("c");
    const std::int32_t one = constant(1), ten = constant(10), n = constant(kSteps);
    table.PutVariant(c, Variant(false));
    const std::int32_t top = code.Add(OP_PLUS, i, one, i);
    code.Add(OP_MOD, i, ten, t);
    code.Add(OP_PLUS, s, t, s);
    code.Add(OP_LT, i, n, c);
    code.N = code.Add(OP_GO_TRUE, top, c, 0);
    code.SetFOP(OP_GO_TRUE, false);
    code.Add(OP_HALT, 0, 0, 0);
    const bool fast = state.range(0) != 0;
    std::size_t made = 0;
    for (auto _ : state) {
        table.PutVariant(i, Variant(0));
        table.PutVariant(s, Variant(0));
        code.Optimization = fast;
        code.N = 0;
        code.Terminated = false;
        const std::size_t before = AllocationCount();
        code.Run(0);
        made += AllocationCount() - before;
    }
    Variant sum;
    table.GetVariant(s, sum);
    if (sum.VType != varInteger || sum.VInteger != 4500000) state.SkipWithError("wrong sum");
    const double steps = static_cast<double>(state.iterations()) * kSteps;
    state.counters["ns/step"] = benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/row"] = benchmark::Counter(static_cast<double>(made) / (steps * 5));
    state.SetLabel(fast ? "fast forms" : "generic handlers");
}

BENCHMARK(IntegerLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(LinkAndOptimize)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(RunRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LookUpAmong10000)->Unit(benchmark::kMicrosecond);

}  // namespace


BENCHMARK_MAIN();
