// dezA loops over objects, arrays and texts, run through the script component (the compile
// apart): a field of a script object, an element of a script array and a character of a text,
// each read a million times and written a million times; and a million throw-and-catch round
// trips inside one routine. Reported: nanoseconds and allocations per operation (the loop's own
// counting included), which the printed answer checks was done.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/DezAProgram.h"
#include "bench/ScriptBenchUnit.h"
#include "bench/kit/Report.h"

namespace {

constexpr double kOperations = 1000000;

struct TLoop {
    const char* Text;
    const char* Printed;
};

const TLoop FieldRead{"class C { int f = 3; }\nC c = new C();\nint x = 0;\n"
                      "for (int i = 0; i < 1000000; i++) x = c.f;\nprint x;",
                      "3\n"};
const TLoop FieldWrite{"class C { int f = 0; }\nC c = new C();\n"
                       "for (int i = 0; i < 1000000; i++) c.f = i;\nprint c.f;",
                       "999999\n"};
const TLoop ElementRead{"var a = [1, 2, 3];\nvar x = 0;\n"
                        "for (int i = 0; i < 1000000; i++) x = a[1];\nprint x;",
                        "2\n"};
const TLoop ElementWrite{"var a = [1, 2, 3];\n"
                         "for (int i = 0; i < 1000000; i++) a[1] = i;\nprint a[1];",
                         "999999\n"};
const TLoop CharacterRead{"string t = \"abc\";\nstring x = \"\";\n"
                          "for (int i = 0; i < 1000000; i++) x = t[2];\nprint x;",
                          "b\n"};
const TLoop CharacterWrite{"string t = \"abc\";\n"
                           "for (int i = 0; i < 1000000; i++) t[2] = \"z\";\nprint t;",
                           "azc\n"};
const TLoop ThrowAndCatch{"function f() {\n  int n = 0;\n"
                          "  for (int i = 0; i < 1000000; i++) { try { throw i; } catch (e) { n++; } }\n"
                          "  return n;\n}\nprint f();",
                          "1000000\n"};

void RunLoop(benchmark::State& state, const TLoop& loop) {
    TScriptBenchUnit unit;
    double seconds = 0;
    for (auto _ : state) {
        TDezAProgram program(loop.Text);
        if (!program.Compile()) return bench::Fail(state, "the program did not compile: " + program.Run());
        const auto start = std::chrono::steady_clock::now();
        const std::string printed = program.Run();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (printed != loop.Printed) return bench::Fail(state, "the program printed " + printed);
    }
    state.counters["ns/op"] = seconds / static_cast<double>(state.iterations()) / kOperations * 1e9;
    state.counters["allocs/op"] = AllocationsPerOperation(loop.Text, kOperations);
}

}  // namespace

BENCHMARK_CAPTURE(RunLoop, FieldRead, FieldRead)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLoop, FieldWrite, FieldWrite)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLoop, ElementRead, ElementRead)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLoop, ElementWrite, ElementWrite)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLoop, CharacterRead, CharacterRead)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLoop, CharacterWrite, CharacterWrite)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLoop, ThrowAndCatch, ThrowAndCatch)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
