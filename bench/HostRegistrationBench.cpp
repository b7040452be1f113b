// Host registration at start-up size: classes of 20 members each (10 methods by heading, 10
// properties by declaration reading them), registered into a fresh definition list the way the
// bindings do. RegisterClasses reports the total and the time per registration for 3,000 classes
// (63,000 registrations); RegisterIntoFilledList times the same 100 classes registered into lists
// that already hold 0, 3,000 and 30,000 classes: the time per registration must not grow with
// the list.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Object.h"
#include "script/engine/DeclarationLists.h"
#include "script/engine/TypeAliases.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionList.h"

namespace {

constexpr int kMembers = 10;  // methods; as many properties
constexpr int kRegistrationsPerClass = 1 + 2 * kMembers;

// Framework classes made for the benchmark, named TBound<i>, alive for the process.
class TBoundClasses {
public:
    TClass Get(int i) {
        while (static_cast<int>(FInfos.size()) <= i) {
            FNames.push_back("TBound" + std::to_string(FInfos.size()));
            FInfos.push_back(std::make_unique<TClassInfo>(FNames.back().c_str(), &TObject::StaticClass(),
                                                          sizeof(TObject), nullptr, std::span<const TPropInfo>(),
                                                          std::span<const TMethodEntry>()));
        }
        return FInfos[static_cast<std::size_t>(i)].get();
    }

private:
    std::deque<std::string> FNames;
    std::vector<std::unique_ptr<TClassInfo>> FInfos;
};

TBoundClasses& Classes() {
    static TBoundClasses classes;
    return classes;
}

const std::vector<std::string>& Headings() {
    static const std::vector<std::string> headings = [] {
        std::vector<std::string> h;
        for (int m = 0; m < kMembers; ++m)
            h.push_back("function GetValue" + std::to_string(m) +
                        "(Index: Integer; const Name: string; var Found: Boolean): Integer; stdcall;");
        return h;
    }();
    return headings;
}

const std::vector<std::string>& Declarations() {
    static const std::vector<std::string> declarations = [] {
        std::vector<std::string> d;
        for (int m = 0; m < kMembers; ++m)
            d.push_back("property Value" + std::to_string(m) + ": Integer read GetValue" + std::to_string(m) + ";");
        return d;
    }();
    return declarations;
}

void RegisterClass(TVOVDefinitionList& list, TClass cls) {
    list.AddClass2(cls, nullptr, nullptr, nullptr, ckClass);
    for (const std::string& heading : Headings()) list.AddMethod2(cls, heading, nullptr);
    for (const std::string& declaration : Declarations()) list.AddProperty3(cls, declaration);
}

struct TStarted {
    TStarted() {
        InitEngineBase();
        InitTypeAliases();
        InitDeclarationLists();
    }
};

void RegisterClasses(benchmark::State& state) {
    static TStarted started;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) Classes().Get(i);
    for (auto _ : state) {
        TVOVDefinitionList list(true);
        for (int i = 0; i < count; ++i) RegisterClass(list, Classes().Get(i));
        benchmark::DoNotOptimize(list.Count());
        state.PauseTiming();
        list.Clear();
        state.ResumeTiming();
    }
    state.counters["registrations"] = count * kRegistrationsPerClass;
    state.counters["ns_per_registration"] = benchmark::Counter(
        static_cast<double>(count) * kRegistrationsPerClass,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RegisterIntoFilledList(benchmark::State& state) {
    static TStarted started;
    constexpr int kBatch = 100;
    const int filled = static_cast<int>(state.range(0));
    // Each timed batch registers classes the list has not seen yet.
    TVOVDefinitionList list(true);
    for (int i = 0; i < filled; ++i) RegisterClass(list, Classes().Get(i));
    int next = filled;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) RegisterClass(list, Classes().Get(next++));
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["ns_per_registration"] = benchmark::Counter(
        static_cast<double>(kBatch) * kRegistrationsPerClass,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(RegisterClasses)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RegisterIntoFilledList)->Arg(0)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
