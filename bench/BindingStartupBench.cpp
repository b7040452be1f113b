// What start-up and every page script pay for the binding units and the script libraries, each
// timed on its own (nothing else does this work to compare with): every registration of the
// script libraries at start-up, per unit and in total; linking and running a page script that is
// the header line only; a hundred consecutive runs of one page script, with the time of the first
// and the last ten runs and the heap in use after the first, the second and the last run.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/ScriptBenchUnit.h"
#ifdef _WIN32
#include "framework/ui/Startup.h"
#endif
#include "script/host/DefinitionList.h"
#include "script/lib/ScriptLibraries.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/tests/PageHost.h"

namespace {

std::atomic<std::int64_t> liveBytes{0};

}  // namespace

// Every block counted by the size asked for while it lives, so that the heap in use can be read
// between runs. The size is kept in front of the block.
void* operator new(std::size_t size) {
    auto* block = static_cast<std::max_align_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (!block) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    liveBytes += static_cast<std::int64_t>(size);
    return block + 1;
}

// The replacement operator new above takes every block from malloc, so free gives it back.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    if (!p) return;
    std::max_align_t* block = static_cast<std::max_align_t*>(p) - 1;
    liveBytes -= static_cast<std::int64_t>(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}
#pragma GCC diagnostic pop

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

void Fail(benchmark::State& state, const std::string& why) { state.SkipWithError(why.c_str()); }

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Where there are windows, the application and the screen that the Forms unit offers.
void StartFramework() {
#ifdef _WIN32
    static const TStartupStep steps[] = {UserInterfaceStep};
    RunStartup(steps);
#endif
}

// The engine unit, then every unit of the script libraries' start-up list timed on its own; the
// engine unit's own time (its tables, the definition list, the host definitions and RegExp) apart.
void StartUpRegistrations(benchmark::State& state) {
    StartFramework();
    const auto units = ScriptLibraryUnits();
    std::vector<double> perUnit(units.size());
    double engine = 0, libraries = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        InitScriptEngineUnit();
        engine += Seconds(start);
        for (std::size_t i = 0; i < units.size(); ++i) {
            start = std::chrono::steady_clock::now();
            units[i].Init();
            const double seconds = Seconds(start);
            perUnit[i] += seconds;
            libraries += seconds;
        }
        state.PauseTiming();
        if (!DefinitionList->FindClassDefByName("TStringList")) return Fail(state, "the classes unit registered nothing");
        FinishScripterUnit();
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    for (std::size_t i = 0; i < units.size(); ++i) state.counters[std::string("ms_") + units[i].Name] = perUnit[i] / runs * 1e3;
    state.counters["ms_engine_unit"] = engine / runs * 1e3;
    state.counters["ms_libraries_total"] = libraries / runs * 1e3;
    if (libraries / runs > 0.150) Fail(state, "the libraries' registrations took more than 150 ms");
}

// A page script of the header line alone, reset, linked (the definitions copied into the engine)
// and run as the application runs a page.
void EmptyPageScript(benchmark::State& state) {
    StartFramework();
    TScriptBenchUnit unit;
    TPageForm form(nullptr);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        form.Page.RunScriptText("");
        seconds += Seconds(start);
        if (form.Page.ZirEvadirer1->IsError()) return Fail(state, form.Page.ZirEvadirer1->GetErrorDescription());
    }
    const double perRun = seconds / static_cast<double>(state.iterations());
    state.counters["ms/run"] = perRun * 1e3;
    state.counters["definitions"] = DefinitionList->Count();
    if (perRun > 0.050) Fail(state, "an empty page script took more than 50 ms");
}

constexpr int kPageRuns = 100;

const char* const PageText =
    "TStringList s = new TStringList();\n"
    "s.Add(FormatFloat(\"0.00\", 4.5) + CurrencyString);\n"
    "var t = s[0];\n"
    "p(t);\n"
    "s.Free();\n"
    "try { StrToInt(\"x\"); } catch (e) { p(e.Description); }\n";

double MeanMilliseconds(const std::vector<double>& times, std::size_t from) {
    double sum = 0;
    for (std::size_t i = from; i < from + 10; ++i) sum += times[i];
    return sum / 10 * 1e3;
}

void HundredPageRuns(benchmark::State& state) {
    StartFramework();
    TScriptBenchUnit unit;
    for (auto _ : state) {
        TPageForm form(nullptr);
        std::vector<double> times;
        times.reserve(kPageRuns);
        std::vector<std::int64_t> heaps;
        heaps.reserve(kPageRuns);
        std::vector<std::string> firstPane;
        for (int run = 0; run < kPageRuns; ++run) {
            form.Page.Pane.clear();
            const auto start = std::chrono::steady_clock::now();
            form.Page.RunScriptText(PageText);
            times.push_back(Seconds(start));
            if (run == 0) firstPane = form.Page.Pane;
            heaps.push_back(liveBytes.load());
            if (form.Page.Pane != firstPane || form.Page.Pane.size() != 2)
                return Fail(state, "run " + std::to_string(run + 1) + " went otherwise: " +
                                              (form.Page.Pane.empty() ? "" : form.Page.Pane[0]));
        }
        const std::int64_t heapAfterFirst = heaps.front(), heapAfterSecond = heaps[1], heapAfterLast = heaps.back();
        state.counters["ms/run_first10"] = MeanMilliseconds(times, 0);
        state.counters["ms/run_last10"] = MeanMilliseconds(times, kPageRuns - 10);
        state.counters["last/first"] = state.counters["ms/run_last10"] / state.counters["ms/run_first10"];
        state.counters["heap_after_first_B"] = static_cast<double>(heapAfterFirst);
        state.counters["heap_after_second_B"] = static_cast<double>(heapAfterSecond);
        state.counters["heap_after_last_B"] = static_cast<double>(heapAfterLast);
        state.counters["heap_last_minus_first_B"] = static_cast<double>(heapAfterLast - heapAfterFirst);
        // The second run sizes once what later runs reuse: the page's objects registered again
        // free their places first, and the definition list's list of free places keeps room for
        // one (an int); from then on the heap must stay put.
        std::string moves;
        for (int run = 2; run < kPageRuns; ++run)
            if (heaps[run] != heaps[run - 1]) moves += " run " + std::to_string(run + 1) + ": " + std::to_string(heaps[run] - heaps[run - 1]);
        if (!moves.empty())
            return Fail(state, "the heap in use moved by " + std::to_string(heapAfterLast - heapAfterSecond) +
                                          " bytes over the runs:" + moves);
    }
}

}  // namespace

BENCHMARK(StartUpRegistrations)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(EmptyPageScript)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(HundredPageRuns)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
