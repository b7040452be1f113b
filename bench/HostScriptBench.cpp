// A host and its scripts together, each timed on its own (nothing else does this work to compare
// with): 10,000 reads of Form1.Button1.Caption from a dezA loop on a form shaped like the
// application's; a host event of two parameters served by a script routine, fired 100,000 times;
// a thousand consecutive page-script runs through the component, with the time of the first and
// the last ten runs, the heap in use after the first and after the last run, and its growth per
// run once the first runs have warmed up.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/ScriptBenchUnit.h"
#include "bench/kit/Report.h"
#include "framework/core/Component.h"
#include "framework/core/Properties.h"
#include "framework/core/TypeInfo.h"
#include "script/engine/ScriptConversions.h"
#include "script/host/DefinitionList.h"
#include "script/host/Registration.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/tests/PageHost.h"
#include "script/scripter/tests/ScriptedEvents.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Bytes the heap has handed out and not taken back.
std::size_t HeapInUse() { return mallinfo2().uordblks; }

constexpr int kReads = 10000;

void ButtonCaptionReads(benchmark::State& state) {
    TScriptBenchUnit unit;
    TPageForm form(nullptr);
    const std::string text = "var c = \"\";\nfor (int i = 0; i < " + std::to_string(kReads) +
                             "; i++) c = Form1.Button1.Caption;\np(c);\n";
    double seconds = 0;
    for (auto _ : state) {
        form.Page.Pane.clear();
        const auto start = std::chrono::steady_clock::now();
        form.Page.RunScriptText(text);
        seconds += Seconds(start);
        if (form.Page.Pane != std::vector<std::string>{">Run"})
            return bench::Fail(state, "the loop did not read the caption: " + (form.Page.Pane.empty() ? "" : form.Page.Pane[0]));
    }
    const double perRun = seconds / static_cast<double>(state.iterations());
    state.counters["s/10k_reads"] = perRun;
    state.counters["ns/read"] = perRun / kReads * 1e9;
    if (perRun > 0.2) bench::Fail(state, "10,000 reads (with the compile) took more than 0.2 s");
}

// A host object whose event has two parameters: the sender and a step.
using TStepEvent = TEvent<TObject*, std::int32_t>;
constexpr TParamInfo StepParams[] = {{0, "Sender", "TObject"}, {0, "Step", "Integer"}};
constexpr TTypeInfo StepType = MethodTypeInfo<TStepEvent>("TStepEvent", StepParams);

class TStepper : public TComponent {
    TESS_CLASS(TStepper)
public:
    explicit TStepper(TComponent* owner) : TComponent(owner) {}
    TStepEvent OnStep;
};

}  // namespace

const TClassInfo& TStepper::StaticClass() {
    static const TPropInfo props[] = {Property<&TStepper::OnStep, &TStepper::OnStep>("OnStep", StepType)};
    static const TClassInfo info = ClassInfoOf<TStepper>("TStepper", &TComponent::StaticClass(), props);
    return info;
}

namespace {

constexpr int kEvents = 100000;

void ScriptHandledEvents(benchmark::State& state) {
    TScriptBenchUnit unit;
    // As a binding registers its classes.
    RegisterClassType(&TStepper::StaticClass(), -1, 0);
    TComponent owner(nullptr);
    ROvaVuzozude* scripter = CreateDezAScripter(owner);
    LoadMainModule(*scripter, "int total = 0;\nfunction stepped(sender, step) { total = total + step; }\n");
    scripter->Run(0, "", 0);
    TStepper stepper(nullptr);
    HandleEvent(*scripter, stepper, "OnStep", "stepped");
    double seconds = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        scripter->SetValue("total", Variant(0));
        const std::size_t before = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kEvents; ++i) stepper.OnStep(&stepper, 1);
        seconds += Seconds(start);
        allocations += AllocationCount() - before;
        if (scripter->GetValue("total").VInteger != kEvents) return bench::Fail(state, "the routine missed events");
    }
    const double events = static_cast<double>(state.iterations()) * kEvents;
    state.counters["ns/event"] = seconds / events * 1e9;
    state.counters["allocs/event"] = static_cast<double>(allocations) / events;
}

constexpr int kPageRuns = 1000;
// The first runs fill what is made once and then reused (containers reaching their working
// capacity, the allocator's caches); growth is counted from here on.
constexpr int kWarmUpRuns = 10;

const char* const PageText =
    "Form1.Label1.Caption = \"run\";\n"
    "p(Form1.Edit1.Text + Form1.Button1.Caption);\n"
    "function Clicked(Sender) { Form1.Label1.Caption = Sender.Caption; }\n"
    "Form1.Button1.OnClick = Clicked;\n"
    "if (CanUndo()) Clear();\n";

double MeanMilliseconds(const std::vector<double>& times, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += times[i];
    return sum / static_cast<double>(count) * 1e3;
}

void ConsecutivePageRuns(benchmark::State& state) {
    TScriptBenchUnit unit;
    for (auto _ : state) {
        TPageForm form(nullptr);
        form.Edit1->Text = "typed";
        // Reserved up front: the benchmark's own bookkeeping must not show up as the heap's growth.
        std::vector<double> times;
        times.reserve(kPageRuns);
        std::size_t heapAfterFirst = 0, heapAfterWarmUp = 0;
        int definitionsAfterFirst = 0;
        for (int run = 0; run < kPageRuns; ++run) {
            form.Page.Pane.clear();
            const auto start = std::chrono::steady_clock::now();
            form.Page.RunScriptText(PageText);
            form.Button1->Click();
            times.push_back(Seconds(start));
            if (form.Page.Pane != std::vector<std::string>{">typedRun", "cleared"} || form.Label1->Caption != "Run")
                return bench::Fail(state, "run " + std::to_string(run + 1) + " went wrong: " +
                                              (form.Page.Pane.empty() ? "" : form.Page.Pane[0]));
            if (run == 0) {
                heapAfterFirst = HeapInUse();
                definitionsAfterFirst = DefinitionList->Count();
            }
            if (run == kWarmUpRuns - 1) heapAfterWarmUp = HeapInUse();
        }
        const auto heapAfterLast = static_cast<double>(HeapInUse());
        const double growth = heapAfterLast - static_cast<double>(heapAfterWarmUp);
        const double perRun = growth / (kPageRuns - kWarmUpRuns);
        state.counters["ms/run_first10"] = MeanMilliseconds(times, 0, 10);
        state.counters["ms/run_last10"] = MeanMilliseconds(times, kPageRuns - 10, 10);
        state.counters["last/first"] = state.counters["ms/run_last10"] / state.counters["ms/run_first10"];
        state.counters["heap_after_first_B"] = static_cast<double>(heapAfterFirst);
        state.counters["heap_after_last_B"] = heapAfterLast;
        state.counters["heap_growth_B/run"] = perRun;
        state.counters["definitions_added"] = DefinitionList->Count() - definitionsAfterFirst;
        if (DefinitionList->Count() != definitionsAfterFirst) return bench::Fail(state, "repeated registrations added definitions");
        // A leak of even one small block per run grows the heap by 32 bytes a run or more; the
        // allocator's caches move it by a few hundred bytes at most in all.
        if (perRun > 2) return bench::Fail(state, "the heap grew by " + std::to_string(perRun) + " bytes per run");
    }
}

}  // namespace

BENCHMARK(ButtonCaptionReads)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ScriptHandledEvents)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ConsecutivePageRuns)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
