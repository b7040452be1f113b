// Name look-up and constant reuse of the symbol table, as the front ends use them for every
// identifier and literal they bind: the time per look-up must stay the same on tables of 10,000,
// 100,000 and 1,000,000 symbols (a script of 10,000 lines holds about 100,000). The rival is the
// scan of the whole table that the index replaced, run on the same table in the same run for the
// same names; both must give the same answers, and the counters report the scan's time and the
// ratio.
#include <benchmark/benchmark.h>

#include <chrono>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "script/engine/EngineStrings.h"
#include "script/engine/NameList.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"

namespace {

constexpr int kLevels = 100;
constexpr int kProbes = 1024;

// A table of n symbols: one in ten a number constant, one in ten a string constant, the rest
// variables named "name<i>" spread over 100 levels. Built once per size.
struct TFilledTable {
    explicit TFilledTable(int n) {
        InitEngineBase();
        std::vector<std::int32_t> levels;
        for (int i = 0; i < kLevels; ++i) levels.push_back(Table.AppVariant(Variant(), true));
        for (int i = 0; i < n; ++i) {
            if (i % 10 == 0) {
                Table.CodeNumberConst(Variant(i));
            } else if (i % 10 == 1) {
                Table.CodeStringConst("text" + std::to_string(i));
            } else {
                const std::int32_t id = Table.AppVariant(Variant(), false);
                Table.SetName(id, "name" + std::to_string(i));
                Table.SetLevel(id, levels[static_cast<std::size_t>(i % kLevels)]);
                Probes.push_back({"NAME" + std::to_string(i), levels[static_cast<std::size_t>(i % kLevels)]});
            }
        }
    }
    TVOVNameList Names;
    TVOVSymbolTable Table{Names};
    std::vector<std::pair<std::string, std::int32_t>> Probes;
};

TFilledTable& TableOf(int n) {
    static std::map<int, std::unique_ptr<TFilledTable>> tables;
    auto& table = tables[n];
    if (!table) table = std::make_unique<TFilledTable>(n);
    return *table;
}

// The newest variable of that name (ignoring case) at that level, by reading every entry.
std::int32_t ScanTable(const TVOVSymbolTable& table, const std::string& name, std::int32_t level) {
    for (std::int32_t id = table.Card(); id >= 1; --id) {
        const TVOVSymbolRec& rec = table.Rec(id);
        if (rec.NameIndex != 0 && rec.Level == level && rec.Kind == KindVAR &&
            StrEql(table.NameList().Get(rec.NameIndex), name))
            return id;
    }
    return 0;
}

void LookUpID(benchmark::State& state) {
    TFilledTable& filled = TableOf(static_cast<int>(state.range(0)));
    const std::size_t step = filled.Probes.size() / kProbes;
    std::size_t i = 0;
    const auto indexStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto& [name, level] = filled.Probes[(i++ % kProbes) * step];
        benchmark::DoNotOptimize(filled.Table.LookUpID(name, level, true));
    }
    const double indexNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - indexStart).count() /
                           static_cast<double>(state.iterations());
    // The rival on a few of the same names: same answers, and its time per look-up.
    constexpr int kScans = 16;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < kScans; ++k) {
        const auto& [name, level] = filled.Probes[static_cast<std::size_t>(k) * (kProbes / kScans) * step];
        const std::int32_t scanned = ScanTable(filled.Table, name, level);
        if (scanned == 0 || scanned != filled.Table.LookUpID(name, level, true))
            state.SkipWithError("the index and the scan disagree");
    }
    const double scanNs =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kScans;
    state.counters["scan_ns"] = scanNs;
    state.counters["scan_per_index"] = scanNs / indexNs;
}

void ConstantReuse(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TFilledTable& filled = TableOf(n);
    const std::int32_t card = filled.Table.Card();
    int i = 0;
    for (auto _ : state) {
        const int k = (i++ % kProbes) * (n / kProbes) / 10 * 10;
        benchmark::DoNotOptimize(filled.Table.CodeNumberConst(Variant(k)));
        benchmark::DoNotOptimize(filled.Table.CodeStringConst("text" + std::to_string(k + 1)));
    }
    if (filled.Table.Card() != card) state.SkipWithError("a constant was made again instead of reused");
}

BENCHMARK(LookUpID)->Arg(10000)->Arg(100000)->Arg(1000000);
BENCHMARK(ConstantReuse)->Arg(10000)->Arg(100000)->Arg(1000000);

}  // namespace

BENCHMARK_MAIN();
