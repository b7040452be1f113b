// A sorted string list filled with 100,000 texts and searched for each of them: once by a dezA
// loop through the classes binding unit, once by the same loop in C++ against the framework, in
// the same process on the same texts. Both count the texts they found (every one must be) and
// the report gives the time of each and the ratio, the binding's cost per call.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "framework/core/StringList.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"

namespace {

constexpr int kTexts = 100000;

// The i-th text: the same in both loops ("k" and the number).
std::string TextOf(int i) { return "k" + std::to_string(i); }

int NativeLoop() {
    TStringList list;
    list.SetSorted(true);
    for (int i = 0; i < kTexts; ++i) list.Add(TextOf(i));
    int found = 0;
    for (int i = 0; i < kTexts; ++i) {
        int index = -1;
        if (list.Find(TextOf(i), index)) ++found;
    }
    return found;
}

const std::string ScriptLoop = "using classes;\nTStringList s = new TStringList();\ns.Sorted = true;\n"
                               "for (int i = 0; i < " + std::to_string(kTexts) + "; i++) s.Add('k' + string(i));\n"
                               "var found = 0;\nvar at = 0;\n"
                               "for (int i = 0; i < " + std::to_string(kTexts) + "; i++) if (s.Find('k' + string(i), at)) found++;\n"
                               "print found;\ns.Free();";

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SortedStringListAddAndFind(benchmark::State& state) {
    bindingtest::TBindingEngine engine;
    bindingtest::TDezAHost host(ScriptLoop);
    double scriptSeconds = 0, nativeSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const bindingtest::TScriptRun run = host.Run();
        scriptSeconds += Seconds(start);
        start = std::chrono::steady_clock::now();
        const int found = NativeLoop();
        nativeSeconds += Seconds(start);
        const std::string expected = std::to_string(kTexts) + "\n";
        if (run.Printed != expected || found != kTexts)
            return state.SkipWithError(("the loops disagree: script " + run.Printed + run.Error + ", C++ " +
                                        std::to_string(found)).c_str());
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["script_ms"] = scriptSeconds / runs * 1e3;
    state.counters["cpp_ms"] = nativeSeconds / runs * 1e3;
    state.counters["ratio"] = scriptSeconds / nativeSeconds;
    // Each loop makes 2 * kTexts list calls.
    state.counters["binding_ns/call"] = (scriptSeconds - nativeSeconds) / runs / (2.0 * kTexts) * 1e9;
}

}  // namespace

BENCHMARK(SortedStringListAddAndFind)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
