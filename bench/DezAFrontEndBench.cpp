// The language front ends alone (scan, parse and emit rows; no check pass, no link) on generated
// scripts: routines of 20 lines each, many top-level variables, many string constants. Each
// language gives its own generators of the same programs; dezA is always timed in the same run,
// so a language's figures read against it. Reports lines per second; the time per line at the
// three sizes shows how each scales.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "script/lang/ParserList.h"
#include "script/lang/dezA/DezAParser.h"
#include "script/lang/vezAderAzarir/VezAderAzarirParser.h"
#include "script/lang/testkit/RecordingScripter.h"

namespace {

// One language's parser and its sources of the benchmark's programs.
struct TFrontEndSources {
    const char* Language;
    TVOVParserFactory Parser;
    std::string (*Routines)(int routines);   // `routines` routines of 20 lines each
    std::string (*Variables)(int count);     // `count` top-level variables with initialisers
    std::string (*StringConstants)(int count);  // one variable, then `count` lines storing distinct texts
};

std::string DezARoutines(int routines) {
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

std::string DezAVariables(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "int v" + std::to_string(i) + " = " + std::to_string(i) + ";\n";
    return text;
}

std::string DezAStringConstants(int count) {
    std::string text = "string s;\n";
    for (int i = 0; i < count; ++i) text += "s = \"constant " + std::to_string(i) + "\";\n";
    return text;
}

// Each routine holds a function literal every 10 lines; the first of the two reads arguments.
std::string VezAderAzarirRoutines(int routines) {
    std::string text;
    for (int r = 0; r < routines; ++r) {
        const std::string n = std::to_string(r);
        text += "function f" + n + "(a, b) {\n";
        text += "  var total = 0, s = \"item " + n + "\";\n";
        text += "  var g = function (x) { return x + arguments.length; };\n";
        text += "  for (var i = 0; i < a; i++) {\n    if (i % 2 == 0) total += g(i) * b;\n";
        text += "    else total -= i;\n  }\n";
        text += "  while (total > 100) total = total / 2;\n";
        text += "  switch (total) {\n    case 1: total = 2; break;\n    default: total++;\n  }\n";
        text += "  var h = function (y) { return y * 2; };\n";
        text += "  try {\n    total = total + h(f" + n + "(1, 2)) * 0;\n  } catch (e) {\n    total = -1;\n  }\n";
        text += "  return total;\n}\n";
    }
    return text;
}

std::string VezAderAzarirVariables(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "var v" + std::to_string(i) + " = " + std::to_string(i) + ";\n";
    return text;
}

std::string VezAderAzarirStringConstants(int count) {
    std::string text = "var s;\n";
    for (int i = 0; i < count; ++i) text += "s = \"constant " + std::to_string(i) + "\";\n";
    return text;
}

// A language adds its entry here.
const std::vector<TFrontEndSources>& FrontEnds() {
    static const std::vector<TFrontEndSources> frontEnds = {
        {"dezA", [] { return std::unique_ptr<TVOVParser>(std::make_unique<TVOVCParser>()); }, DezARoutines,
         DezAVariables, DezAStringConstants},
        {"vezAderAzarir", [] { return std::unique_ptr<TVOVParser>(std::make_unique<TVezAderAzarirParser>()); },
         VezAderAzarirRoutines, VezAderAzarirVariables, VezAderAzarirStringConstants},
    };
    return frontEnds;
}

void Compile(const TVOVParserFactory& factory, const std::string& text) {
    TRecordingScripter scripter;
    // The class functions that read arguments make their array of.
    TRecordingScripter::ClassRecord array;
    array.ClassID = -1;
    array.Name = "Array";
    scripter.Classes.push_back(array);
    const std::unique_ptr<TVOVParser> parser = factory();
    parser->SetScripter(&scripter);
    parser->ModuleIndex = 0;
    parser->Scanner->SetSourceCode(text);
    parser->Call_SCANNER();
    parser->Parse_Program();
    benchmark::DoNotOptimize(scripter.Rows.Card);
}

// Times compiling the generated text; `lines` is how many lines of the program it holds.
void TimeCompile(benchmark::State& state, const TVOVParserFactory& factory, const std::string& text, int lines) {
    for (auto _ : state) Compile(factory, text);
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

void RegisterFrontEnd(const TFrontEndSources& frontEnd) {
    const std::string language = frontEnd.Language;
    benchmark::RegisterBenchmark(("FrontEndRoutines/" + language).c_str(), [frontEnd](benchmark::State& state) {
        const auto routines = static_cast<int>(state.range(0));
        TimeCompile(state, frontEnd.Parser, frontEnd.Routines(routines), routines * 20);
    })->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("FrontEndTopLevelVariables/" + language).c_str(), [frontEnd](benchmark::State& state) {
        const auto count = static_cast<int>(state.range(0));
        TimeCompile(state, frontEnd.Parser, frontEnd.Variables(count), count);
    })->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);
    // A module of 100,000 distinct string constants must compile at all, and in time linear in
    // its size.
    benchmark::RegisterBenchmark(("FrontEndStringConstants/" + language).c_str(), [frontEnd](benchmark::State& state) {
        const auto count = static_cast<int>(state.range(0));
        TimeCompile(state, frontEnd.Parser, frontEnd.StringConstants(count), count + 1);
    })->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

// A language beside dezA on the same number of lines, each timed in the same iterations: the
// ratio of their times per line (above 1: the language is slower than dezA).
void RegisterRatioToDezA(const TFrontEndSources& frontEnd, const TFrontEndSources& dezA) {
    benchmark::RegisterBenchmark(("FrontEndRatioToDezA/" + std::string(frontEnd.Language)).c_str(),
                                 [frontEnd, dezA](benchmark::State& state) {
        const int routines = 500;
        const std::string own = frontEnd.Routines(routines);
        const std::string reference = dezA.Routines(routines);
        std::chrono::duration<double> ownTime{0}, referenceTime{0};
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            Compile(frontEnd.Parser, own);
            const auto middle = std::chrono::steady_clock::now();
            Compile(dezA.Parser, reference);
            ownTime += middle - start;
            referenceTime += std::chrono::steady_clock::now() - middle;
        }
        const double lines = static_cast<double>(routines) * 20 * static_cast<double>(state.iterations());
        state.counters["lines/s"] = lines / ownTime.count();
        state.counters["dezA lines/s"] = lines / referenceTime.count();
        state.counters["time/dezA"] = ownTime.count() / referenceTime.count();
    })->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    for (const TFrontEndSources& frontEnd : FrontEnds()) RegisterFrontEnd(frontEnd);
    for (const TFrontEndSources& frontEnd : FrontEnds())
        if (std::string(frontEnd.Language) != "dezA") RegisterRatioToDezA(frontEnd, FrontEnds().front());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
