// Compiled programs of N modules of 500 lines each (N = 1, 2, 5, 10: up to 5,000 lines) saved to a
// stream, and loaded into a fresh component and linked (the Compile that loads modules without
// source). The time per module should stay flat as N grows. Each loaded program is run once and
// must print what the program compiled from source printed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/ScriptBenchUnit.h"
#include "bench/kit/Report.h"
#include "framework/core/Component.h"
#include "framework/core/MemoryStream.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/tests/DezAScripter.h"

namespace {

constexpr int kLinesPerModule = 500;

// A component with the dezA language; what it prints is kept.
struct THost {
    THost() : Owner(nullptr) {
        Scripter = CreateDezAScripter(Owner);
        Scripter->Scripter().OnPrint = [this](TObject*, const std::string& s) { Printed += s + "\n"; };
    }
    TComponent Owner;
    ROvaVuzozude* Scripter;
    std::string Printed;
};

// Page-script-like lines: routines of three lines and globals set from them.
std::string ModuleText(int module) {
    std::string text;
    const std::string tag = "m" + std::to_string(module) + "_";
    int line = 0;
    for (int i = 0; line + 5 <= kLinesPerModule; ++i, line += 5) {
        const std::string n = tag + std::to_string(i);
        text += "function f" + n + "(x, s) {\n";
        text += "  return x * " + std::to_string(i + 1) + " + s;\n";
        text += "}\n";
        text += "int v" + n + " = " + std::to_string(i) + " * 3 + 1;\n";
        text += "int t" + n + " = f" + n + "(v" + n + ", " + std::to_string(module) + ");\n";
    }
    return text + "print t" + tag + "0;\n";
}

std::string Compiled(int modules, THost& host) {
    for (int m = 0; m < modules; ++m) {
        const std::string name = "module" + std::to_string(m);
        LoadModule(*host.Scripter, name, ModuleText(m));
    }
    host.Scripter->Run(0, "", 0);
    return host.Printed;
}

void SaveProgram(benchmark::State& state) {
    TScriptBenchUnit unit;
    const int modules = static_cast<int>(state.range(0));
    THost host;
    Compiled(modules, host);
    if (host.Scripter->IsError()) return bench::Fail(state, host.Scripter->GetErrorDescription());
    std::int64_t bytes = 0;
    for (auto _ : state) {
        TMemoryStream stream;
        host.Scripter->SaveToStream(stream);
        bytes = stream.Size();
    }
    state.counters["lines"] = modules * kLinesPerModule;
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["per_module"] = benchmark::Counter(modules, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void LoadProgram(benchmark::State& state) {
    TScriptBenchUnit unit;
    const int modules = static_cast<int>(state.range(0));
    THost source;
    const std::string expected = Compiled(modules, source);
    if (source.Scripter->IsError()) return bench::Fail(state, source.Scripter->GetErrorDescription());
    TMemoryStream stream;
    source.Scripter->SaveToStream(stream);
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<THost>();
        stream.SetPosition(0);
        state.ResumeTiming();
        host->Scripter->LoadFromStream(stream);
        if (!host->Scripter->Compile(false)) return bench::Fail(state, "the loaded program did not link");
        state.PauseTiming();
        host->Scripter->Run(0, "", 0);
        if (host->Printed != expected) return bench::Fail(state, "the loaded program printed \"" + host->Printed + "\"");
        host.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = modules * kLinesPerModule;
    state.counters["per_module"] = benchmark::Counter(modules, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(SaveProgram)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadProgram)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
