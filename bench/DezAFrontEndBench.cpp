// The language front ends alone (scan, parse and emit rows; no check pass, no link) on generated
// scripts: routines of 20 lines each, many top-level variables, many string constants. Each
// language gives its own generators of the same programs; dezA is always timed in the same run,
// so a language's figures read against it. Reports lines per second, and for the declaration
// series the growth of the compile's time per doubling of the declarations.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "script/engine/SymbolTable.h"
#include "script/lang/ParserList.h"
#include "script/lang/dezA/DezAParser.h"
#include "script/lang/vezAderAzarir/VezAderAzarirParser.h"
#include "script/lang/vuvEdevad/VuvEdevadParser.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/zodOvavo/ZodOvavoParser.h"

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

std::string ZodOvavoRoutines(int routines) {
    std::string text;
    for (int r = 0; r < routines; ++r) {
        const std::string n = std::to_string(r);
        text += "Function F" + n + "(a, b)\n";
        text += "  Dim total = 0, i, s As String = \"item " + n + "\"\n";
        text += "  For i = 0 To a - 1\n    If i Mod 2 = 0 Then\n      total += i * b\n";
        text += "    Else\n      total -= i\n    End If\n  Next\n";
        text += "  Do While total > 100\n    total = total / 2\n  Loop\n";
        text += "  Select Case total\n    Case 1\n      total = 2\n    Case Else\n      total += 1\n  End Select\n";
        text += "  Return total\nEnd Function\n";
    }
    return text;
}

// A vuvEdevad routine of 20 lines named f<n>.
std::string VuvEdevadRoutine(const std::string& n) {
    std::string text = "function f" + n + "(a, b: Integer): Integer;\n";
    text += "var total, i: Integer;\n  s: String;\nbegin\n";
    text += "  total := 0; s := 'item " + n + "';\n";
    text += "  for i := 0 to a - 1 do\n    if i mod 2 = 0 then total := total + i * b\n";
    text += "    else total := total - i;\n";
    text += "  while total > 100 do total := total div 2;\n";
    text += "  repeat total := total + 1 until total > 3;\n";
    text += "  case total of\n    1: total := 2;\n    4..9: total := 3;\n  else total := total + 1;\n  end;\n";
    text += "  if total > 50 then\n    total := 50;\n  s := s + 'x';\n";
    text += "  Result := total;\nend;\n";
    return text;
}

std::string VuvEdevadRoutines(int routines) {
    std::string text;
    for (int r = 0; r < routines; ++r) text += VuvEdevadRoutine(std::to_string(r));
    return text;
}

// `lines` lines of vuvEdevad in blocks of 100: each opens with a static array type, every other
// one also with a class whose three methods are declared in its body and defined after it; the
// rest of a block is routines of 20 lines and single statements.
std::string VuvEdevadTypedProgram(int lines) {
    std::string text = "var v: Integer;\n";
    int routine = 0;
    for (int block = 0; block < lines / 100; ++block) {
        const std::string b = std::to_string(block);
        text += "type TA" + b + " = array[1..10, 0..v + 3] of Integer;\n";
        int used = 1;
        if (block % 2 == 0) {
            text += "type TC" + b + " = class\n  F: Integer;\n  procedure SetF(x: Integer);\n  function GetF: Integer;\n";
            text += "  function Twice: Integer;\nend;\n";
            text += "procedure TC" + b + ".SetF(x: Integer); begin F := x; end;\n";
            text += "function TC" + b + ".GetF: Integer; begin Result := F; end;\n";
            text += "function TC" + b + ".Twice: Integer; begin Result := 2 * F; end;\n";
            used += 9;
        }
        for (; used + 20 <= 100; used += 20) text += VuvEdevadRoutine(std::to_string(routine++));
        for (; used < 100; ++used) text += "v := v + 1;\n";
    }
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

std::string ZodOvavoVariables(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "Dim v" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    return text;
}

std::string ZodOvavoStringConstants(int count) {
    std::string text = "Dim s As String\n";
    for (int i = 0; i < count; ++i) text += "s = \"constant " + std::to_string(i) + "\"\n";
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

std::string VuvEdevadVariables(int count) {
    std::string text = "var\n";
    for (int i = 0; i < count; ++i) text += "  v" + std::to_string(i) + ": Integer = " + std::to_string(i) + ";\n";
    return text;
}

std::string VuvEdevadStringConstants(int count) {
    std::string text = "var s: String;\n";
    for (int i = 0; i < count; ++i) text += "s := 'constant " + std::to_string(i) + "';\n";
    return text;
}

// A language adds its entry here.
const std::vector<TFrontEndSources>& FrontEnds() {
    static const std::vector<TFrontEndSources> frontEnds = {
        {"dezA", [] { return std::unique_ptr<TVOVParser>(std::make_unique<TVOVCParser>()); }, DezARoutines,
         DezAVariables, DezAStringConstants},
        {"zodOvavo", [] { return std::unique_ptr<TVOVParser>(std::make_unique<TZODOvavoParser>()); }, ZodOvavoRoutines,
         ZodOvavoVariables, ZodOvavoStringConstants},
        {"vezAderAzarir", [] { return std::unique_ptr<TVOVParser>(std::make_unique<TVezAderAzarirParser>()); },
         VezAderAzarirRoutines, VezAderAzarirVariables, VezAderAzarirStringConstants},
        {"vuvEdevad", [] { return std::unique_ptr<TVOVParser>(std::make_unique<TVUVEdevadParser>()); },
         VuvEdevadRoutines, VuvEdevadVariables, VuvEdevadStringConstants},
    };
    return frontEnds;
}

// Compiles the text; the number of routines it declared.
int Compile(const TVOVParserFactory& factory, const std::string& text) {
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
    int routines = 0;
    for (std::int32_t id = 1; id <= scripter.Table.Card(); ++id) routines += scripter.Table.GetKind(id) == KindSUB;
    return routines;
}

// The language's front end and dezA's on the same program in their own texts, timed in turn in
// each iteration: "ratio" is dezA's time over the language's (above 1: the language is faster).
// Both must have declared every routine (function literals count as routines too).
void TimeAgainstDezA(benchmark::State& state, const TFrontEndSources& frontEnd, const TFrontEndSources& dezA) {
    const auto routines = static_cast<int>(state.range(0));
    const std::string text = frontEnd.Routines(routines), dezAText = dezA.Routines(routines);
    double languageSeconds = 0, dezASeconds = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        const int declared = Compile(frontEnd.Parser, text);
        const auto middle = Clock::now();
        const int dezADeclared = Compile(dezA.Parser, dezAText);
        const auto end = Clock::now();
        if (declared < routines || dezADeclared != routines) {
            state.SkipWithError("the two front ends did not declare every routine");
            return;
        }
        languageSeconds += std::chrono::duration<double>(middle - start).count();
        dezASeconds += std::chrono::duration<double>(end - middle).count();
    }
    const double lines = static_cast<double>(routines) * 20 * static_cast<double>(state.iterations());
    state.counters["lines/s"] = lines / languageSeconds;
    state.counters["dezA lines/s"] = lines / dezASeconds;
    state.counters["ratio"] = dezASeconds / languageSeconds;
}

// Times compiling the generated text; `lines` is how many lines of the program it holds.
void TimeCompile(benchmark::State& state, const TVOVParserFactory& factory, const std::string& text, int lines) {
    for (auto _ : state) Compile(factory, text);
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

// Hands the memory the last compile freed back to the system, so that the next one touches fresh
// pages as a module compiled once does. Without it a size whose buffers fit under the allocator's
// ceiling for mapping blocks of their own reuses pages already touched by its earlier iterations,
// while a bigger one maps and touches its pages anew every time: the growth measured between the
// two is that difference, not the compile's (first touches cost tens of microseconds a page on a
// virtual machine).
void ReleaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Times a compile of `count` declarations of one series, every iteration on released memory, and
// reports its growth over the series' size half as big timed before it in this run. The growth is
// of processor time (the process's, where the C library counts it so), which a machine shared with
// other work leaves steadier than the time on the clock.
void TimeDoubling(benchmark::State& state, const std::string& series, const TVOVParserFactory& factory, const std::string& text,
                  int count, int lines) {
    static std::map<std::pair<std::string, int>, double> secondsBySize;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ReleaseFreedMemory();
        state.ResumeTiming();
        const std::clock_t start = std::clock();
        Compile(factory, text);
        seconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    }
    seconds /= static_cast<double>(state.iterations());
    secondsBySize[{series, count}] = seconds;
    state.counters["lines/s"] = static_cast<double>(lines) / seconds;
    const auto half = secondsBySize.find({series, count / 2});
    if (count % 2 == 0 && half != secondsBySize.end()) state.counters["x per doubling"] = seconds / half->second;
}

void RegisterFrontEnd(const TFrontEndSources& frontEnd) {
    const std::string language = frontEnd.Language;
    benchmark::RegisterBenchmark(("FrontEndRoutines/" + language).c_str(), [frontEnd](benchmark::State& state) {
        const auto routines = static_cast<int>(state.range(0));
        TimeCompile(state, frontEnd.Parser, frontEnd.Routines(routines), routines * 20);
    })->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
    // Doublings up to 100,000, each size run as often as the others: a size timed once, cold,
    // against another timed many times, warm, shows a growth that is the allocator's first touch.
    const std::string variables = "FrontEndTopLevelVariables/" + language;
    benchmark::RegisterBenchmark(variables.c_str(), [frontEnd, variables](benchmark::State& state) {
        const auto count = static_cast<int>(state.range(0));
        TimeDoubling(state, variables, frontEnd.Parser, frontEnd.Variables(count), count, count);
    })->Arg(12500)->Arg(25000)->Arg(50000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
    // A module of 100,000 distinct string constants must compile at all, and in time linear in
    // its size.
    const std::string constants = "FrontEndStringConstants/" + language;
    benchmark::RegisterBenchmark(constants.c_str(), [frontEnd, constants](benchmark::State& state) {
        const auto count = static_cast<int>(state.range(0));
        TimeDoubling(state, constants, frontEnd.Parser, frontEnd.StringConstants(count), count, count + 1);
    })->Arg(12500)->Arg(25000)->Arg(50000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
}

}  // namespace

// vuvEdevad with static array types and classes against dezA routines of as many lines, timed in
// turn in each iteration; both must have compiled every routine.
void TimeTypedVuvEdevadAgainstDezA(benchmark::State& state, const TFrontEndSources& vuvEdevad, const TFrontEndSources& dezA) {
    const auto lines = static_cast<int>(state.range(0));
    const std::string text = VuvEdevadTypedProgram(lines), dezAText = dezA.Routines(lines / 20);
    double vuvEdevadSeconds = 0, dezASeconds = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        const int declared = Compile(vuvEdevad.Parser, text);
        const auto middle = Clock::now();
        const int dezADeclared = Compile(dezA.Parser, dezAText);
        const auto end = Clock::now();
        if (declared < lines / 100 * 4 || dezADeclared != lines / 20) {
            state.SkipWithError("a front end did not declare every routine");
            return;
        }
        vuvEdevadSeconds += std::chrono::duration<double>(middle - start).count();
        dezASeconds += std::chrono::duration<double>(end - middle).count();
    }
    const double total = static_cast<double>(lines) * static_cast<double>(state.iterations());
    state.counters["lines/s"] = total / vuvEdevadSeconds;
    state.counters["dezA lines/s"] = total / dezASeconds;
    state.counters["ratio"] = dezASeconds / vuvEdevadSeconds;
}

int main(int argc, char** argv) {
    for (const TFrontEndSources& frontEnd : FrontEnds()) RegisterFrontEnd(frontEnd);
    const TFrontEndSources& dezA = FrontEnds().front();
    for (const TFrontEndSources& frontEnd : FrontEnds()) {
        if (&frontEnd == &dezA) continue;
        benchmark::RegisterBenchmark(("FrontEndRoutinesAgainstDezA/" + std::string(frontEnd.Language)).c_str(),
                                     [frontEnd, dezA](benchmark::State& state) { TimeAgainstDezA(state, frontEnd, dezA); })
            ->Arg(500)
            ->Unit(benchmark::kMillisecond);
    }
    for (const TFrontEndSources& frontEnd : FrontEnds())
        if (std::string(frontEnd.Language) == "vuvEdevad")
            benchmark::RegisterBenchmark("FrontEndTypesAgainstDezA/vuvEdevad", [frontEnd, dezA](benchmark::State& state) {
                TimeTypedVuvEdevadAgainstDezA(state, frontEnd, dezA);
            })->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
