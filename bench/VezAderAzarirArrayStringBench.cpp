// vezAderAzarir Arrays and Strings beside the duktape library, in this process, on the same text
// (see VezAderAzarirBeside.h): pushes, split and join of a 100 KB text, a loop of string methods,
// and sort. Only operations on which our rules and standard scripts agree are used: four-digit
// numbers sort alike as numbers and as texts, and indexOf is only tested against -1. Reported
// beside the times: how 10 times the pushes scale (linear growth is at most 12); our time for the
// sort of 1,000 numbers has a target of 0.05 s.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ScriptBenchUnit.h"
#include "bench/VezAderAzarirBeside.h"
#include "bench/kit/Report.h"

namespace {

std::string Pushes(int count) {
    const std::string n = std::to_string(count);
    return "var a = new Array();\nfor (var i = 0; i < " + n + "; i++) a.push(i);\nprint(a.length); print(a[" +
           std::to_string(count - 1) + "]);";
}

// 10,000 pieces of nine bytes between commas: 100 KB.
std::string SplitAndJoin() {
    std::string text;
    for (int i = 0; i < 10000; ++i) text += (i ? "," : "") + std::to_string(100000000 + i);
    return "var t = '" + text + "';\nvar p = t.split(',');\nprint(p.length); print(p.join(',') == t);";
}

const std::string StringLoop =
    "var s = 'Hello, World'; var n = 0; var u = '';\n"
    "for (var i = 0; i < 20000; i++) {\n"
    "  var c = s.charAt(i % 12); n = n + s.charCodeAt(i % 12);\n"
    "  if (s.indexOf('W') != -1) n = n + 1;\n"
    "  u = c.toUpperCase().concat('x');\n"
    "}\nprint(n); print(u);";

// Numbers from 1000 to 9999 of a fixed pseudo-random sequence (every product stays below 2^31).
std::string Sort(int count) {
    return "var a = new Array(); var x = 7;\n"
           "for (var i = 0; i < " + std::to_string(count) + "; i++) { x = (x * 7919 + 12345) % 100003; a.push(1000 + x % 9000); }\n"
           "a.sort();\nprint(a.join());";
}

void Beside(benchmark::State& state, const std::string& text) {
    TScriptBenchUnit unit;
    CompareWithDuktape(state, {text, text});
}

void PushGrowth(benchmark::State& state) {
    TScriptBenchUnit unit;
    double small = 0;
    double large = 0;
    for (auto _ : state) {
        small = BestVezAderAzarirTime(Pushes(10000), "10000\n9999\n", 3);
        large = BestVezAderAzarirTime(Pushes(100000), "100000\n99999\n", 3);
        if (small < 0 || large < 0) return bench::Fail(state, "a push loop printed a wrong answer");
    }
    state.counters["10k_s"] = small;
    state.counters["100k_s"] = large;
    state.counters["100k/10k"] = large / small;
}

}  // namespace

BENCHMARK_CAPTURE(Beside, Push10000, Pushes(10000))->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Beside, Push100000, Pushes(100000))->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PushGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Beside, SplitAndJoin100KB, SplitAndJoin())->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Beside, StringMethodLoop, StringLoop)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Beside, Sort1000, Sort(1000))->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Beside, Sort5000, Sort(5000))->Unit(benchmark::kMillisecond)->Iterations(1);
int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
