// The editor's row list: appending rows, and inserting and deleting rows at one place of a long
// list as typing Enter and deleting lines does. The time per row should not grow with the list.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "editor/RowAttributeStringList.h"

namespace {

const std::string Row = "\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x8d\x73 int main(void) { return 0; }";  // "日本語の行 ..."

void Fill(TRowAttributeStringList& list, int rows) {
    for (int i = 0; i < rows; ++i) {
        list.Add(Row);
        list.SetRows(i, raCrlf);
    }
}

void AppendRows(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TRowAttributeStringList list;
        Fill(list, rows);
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(rows) * state.iterations());
}

// Each round inserts 64 rows one after another at a place in the middle, then deletes them
// again, so the list keeps its length.
void InsertRowsInTheMiddle(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    constexpr int Burst = 64;
    TRowAttributeStringList list;
    Fill(list, rows);
    int round = 0;
    for (auto _ : state) {
        // The next round a row further on, as the caret moves, within the list's middle half.
        const int place = rows / 4 + round++ % (rows / 2);
        for (int i = 0; i < Burst; ++i) {
            list.Insert(place + i, Row);
            list.SetRows(place + i, raWrapped);
        }
        for (int i = 0; i < Burst; ++i) list.Delete(place);
    }
    state.SetItemsProcessed(2 * Burst * state.iterations());
}

BENCHMARK(AppendRows)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(InsertRowsInTheMiddle)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
