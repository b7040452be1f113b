// The dezA front end alone (scan, parse and emit rows; no check pass, no link) on generated
// page scripts of routines with 20 lines each, and on many top-level variables. Reports lines
// per second; the time per line at 10k, 20k and 40k lines shows how it scales.
#include <benchmark/benchmark.h>

#include <string>

#include "script/lang/dezA/DezAParser.h"
#include "script/lang/testkit/RecordingScripter.h"

namespace {

// `routines` routines of 20 lines each.
std::string RoutinesSource(int routines) {
    std::string text;
    for (int r = 0; r < routines; ++r) {
        const std::string n = std::to_string(r);
        text += "int f" + n + "(int a, b) {\n";
        text += "  int total = 0;\n  string s = \"item " + n + "\";\n";
        text += "  for (int i = 0; i < a; i++) {\n    if (i % 2 == 0) total += i * b;\n";
        text += "    else total -= i;\n  }\n";
        text += "  while (total > 100) total = total / 2;\n";
        text += "  switch (total) {\n    case 1: total = 2; break;\n    default: total++;\n  }\n";
        text += "  try {\n    total = total + f" + n + "(1, 2) * 0;\n  } catch (e) {\n    total = -1;\n  }\n";
        text += "  return total;\n}\n";
    }
    return text;
}

std::string VariablesSource(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "int v" + std::to_string(i) + " = " + std::to_string(i) + ";\n";
    return text;
}

void Compile(const std::string& text) {
    TRecordingScripter scripter;
    TVOVCParser parser;
    parser.SetScripter(&scripter);
    parser.ModuleIndex = 0;
    parser.Scanner->SetSourceCode(text);
    parser.Call_SCANNER();
    parser.Parse_Program();
    benchmark::DoNotOptimize(scripter.Rows.Card);
}

void Report(benchmark::State& state, int lines) {
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

void BM_DezAFrontEndRoutines(benchmark::State& state) {
    const auto routines = static_cast<int>(state.range(0));
    const std::string text = RoutinesSource(routines);
    for (auto _ : state) Compile(text);
    Report(state, routines * 20);
}
BENCHMARK(BM_DezAFrontEndRoutines)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_DezAFrontEndTopLevelVariables(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const std::string text = VariablesSource(count);
    for (auto _ : state) Compile(text);
    Report(state, count);
}
BENCHMARK(BM_DezAFrontEndTopLevelVariables)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

// A module of 100,000 distinct string constants must compile at all, and in time linear in its size.
void BM_DezAFrontEndStringConstants(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    std::string text = "string s;\n";
    for (int i = 0; i < count; ++i) text += "s = \"constant " + std::to_string(i) + "\";\n";
    for (auto _ : state) Compile(text);
    Report(state, count + 1);
}
BENCHMARK(BM_DezAFrontEndStringConstants)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
