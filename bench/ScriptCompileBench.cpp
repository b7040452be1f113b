// Compiling through the script component: the first compile of a one-line module in a fresh
// engine while the process holds host registrations of the size the application's bindings make
// (3,000 classes, 60,000 definitions), and page scripts of 500 to 5,000 lines compiled, checked
// and linked, reported per line so that the growth shows; a 300-line vezAderAzarir page the same
// way.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ScriptBenchUnit.h"
#include "framework/core/Component.h"
#include "script/host/DefinitionList.h"
#include "script/host/Registration.h"
#include "script/lang/testkit/LanguageHost.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/tests/DezAScripter.h"

namespace {

constexpr int kClasses = 3000;
constexpr int kRoutinesPerClass = 19;  // with the classes themselves, 60,000 definitions

extern "C" int StandInRoutine(int a, int b) { return a + b; }

// The engine unit, started once for the whole run; the stand-in registrations join it when the
// first benchmark that needs them starts (page scripts run before, without them).
struct TEngineUnit {
    TScriptBenchUnit Started;
    void AddStandInRegistrations() {
        if (Registered) return;
        Registered = true;
        for (int c = 0; c < kClasses; ++c) {
            const std::int32_t owner = RegisterNamespace("Unit" + std::to_string(c), -1, 0);
            for (int r = 0; r < kRoutinesPerClass; ++r)
                RegisterRoutine("function R" + std::to_string(r) + "(a, b: Integer): Integer; cdecl;",
                                reinterpret_cast<void*>(&StandInRoutine), owner, 0);
        }
    }
    bool Registered = false;
};

TEngineUnit& Unit() {
    static TEngineUnit unit;
    return unit;
}

// A page script of about `lines` lines: declarations, loops, routines with locals and calls,
// conditions and printing, as pages use them.
std::string PageScript(int lines) {
    std::string text;
    int written = 0;
    for (int block = 0; written < lines; ++block) {
        const std::string n = std::to_string(block);
        text += "int count" + n + " = " + n + ";\n";
        text += "string title" + n + " = \"Section " + n + "\";\n";
        text += "function item" + n + "(int index, string name) {\n";
        text += "  int width = index * 2 + count" + n + ";\n";
        text += "  if (width > 10) { width = width - 10; }\n";
        text += "  return name + \": \" + toString(width);\n";
        text += "}\n";
        text += "for (int i = 0; i < 3; i++) {\n";
        text += "  print item" + n + "(i, title" + n + ");\n";
        text += "}\n";
        written += 10;
    }
    return text;
}

void CompileInFreshComponent(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        TComponent owner(nullptr);
        ROvaVuzozude* scripter = CreateDezAScripter(owner);
        LoadMainModule(*scripter, text);
        if (!scripter->Compile(false)) {
            state.SkipWithError(scripter->GetErrorDescription().c_str());
            return;
        }
    }
}

void PageScriptCompile(benchmark::State& state) {
    Unit();
    const int lines = static_cast<int>(state.range(0));
    CompileInFreshComponent(state, PageScript(lines));
    state.counters["lines"] = lines;
    state.counters["per_line"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PageScriptCompile)->Arg(300)->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same page in zodOvavo, through the component beside all four language components.
std::string ZodOvavoPageScript(int lines) {
    std::string text = "Dim i\n";
    for (int block = 0, written = 1; written < lines; ++block, written += 10) {
        const std::string n = std::to_string(block);
        text += "Dim count" + n + " As Integer = " + n + "\n";
        text += "Dim title" + n + " As String = \"Section " + n + "\"\n";
        text += "Function Item" + n + "(index As Integer, name As String)\n";
        text += "  Dim width As Integer = index * 2 + count" + n + "\n";
        text += "  If width > 10 Then : width = width - 10 : End If\n";
        text += "  Return name & \": \" & width\n";
        text += "End Function\n";
        text += "For i = 0 To 2\n";
        text += "  print Item" + n + "(i, title" + n + ")\n";
        text += "Next\n";
    }
    return text;
}

// The same page in vezAderAzarir: globals, a routine with locals, a function literal, a loop.
std::string VezAderAzarirPageScript(int lines) {
    std::string text;
    for (int block = 0, written = 0; written < lines; ++block, written += 10) {
        const std::string n = std::to_string(block);
        text += "var count" + n + " = " + n + ";\n";
        text += "var title" + n + " = \"Section " + n + "\";\n";
        text += "function item" + n + "(index, name) {\n";
        text += "  var width = index * 2 + count" + n + ";\n";
        text += "  if (width > 10) { width = width - 10; }\n";
        text += "  return name + \": \" + width;\n";
        text += "}\n";
        text += "var twice" + n + " = function (k) { return item" + n + "(k, title" + n + ") + k; };\n";
        text += "for (var i = 0; i < 3; i++) print twice" + n + "(i);\n";
        text += "\n";
    }
    return text;
}

// Compiles the page in the language through the component, beside all four language components.
void CompileLanguagePage(benchmark::State& state, const char* language, const std::string& text) {
    Unit();
    for (auto _ : state) {
        TLanguageHost host(language, text);
        host.AssignScript(nullptr);
        if (!host.Scripter->Compile(false)) {
            state.SkipWithError(host.Scripter->GetErrorDescription().c_str());
            return;
        }
    }
    state.counters["lines"] = static_cast<double>(state.range(0));
}

void ZodOvavoPageScriptCompile(benchmark::State& state) {
    CompileLanguagePage(state, "zodOvavo", ZodOvavoPageScript(static_cast<int>(state.range(0))));
}

void VezAderAzarirPageScriptCompile(benchmark::State& state) {
    CompileLanguagePage(state, "vezAderAzarir", VezAderAzarirPageScript(static_cast<int>(state.range(0))));
}
BENCHMARK(ZodOvavoPageScriptCompile)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(VezAderAzarirPageScriptCompile)->Arg(300)->Unit(benchmark::kMillisecond);

void FirstCompileBesideTheApplicationsRegistrations(benchmark::State& state) {
    Unit().AddStandInRegistrations();
    state.counters["definitions"] = static_cast<double>(DefinitionList->Count());
    CompileInFreshComponent(state, "print 1;");
}
BENCHMARK(FirstCompileBesideTheApplicationsRegistrations)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
