// Whole dezA programs timed from source text to the end of their run (compile, link, run) through
// the script component in this process, beside the same programs written in Lua and run by the
// lua5.4 interpreter as a process of its own, in the same run. Both print their answer, which must
// agree before anything counts. Reported: our time, Lua's, and ours / Lua (the target is 2 or
// less), for the wall clock and the processor time; the best of the runs on each side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/kit/Process.h"
#include "bench/kit/Report.h"
#include "framework/core/Component.h"
#include "script/engine/MessageReporter.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"

namespace {

namespace fs = std::filesystem;

struct TProgram {
    const char* DezA;
    const char* Lua;
};

const TProgram Fib{
    "int fib(int n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }\n"
    "print fib(30);",
    "local function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end\n"
    "print(fib(30))\n"};

// 20 million steps whose values stay within 32 bits: the sum is 90,000,000.
const TProgram Loop{
    "int s = 0;\n"
    "for (int i = 0; i < 20000000; i++) s = s + i % 10;\n"
    "print s;",
    "local s = 0\n"
    "for i = 0, 19999999 do s = s + i % 10 end\n"
    "print(s)\n"};

// Messages the engine would show are printed on standard error instead.
class TStandardErrorReporter : public TVOVMessageReporter {
public:
    void Show(const std::string& caption, const std::string& text, TVOVMessageIcon) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
};

// The engine's unit started once per benchmark.
struct TScripterUnit {
    TScripterUnit() {
        InitScripterUnit();
        SetMessageReporter(&Reporter);
    }
    ~TScripterUnit() {
        SetMessageReporter(nullptr);
        FinishScripterUnit();
    }
    TStandardErrorReporter Reporter;
};

struct TTimes {
    double Wall = std::numeric_limits<double>::max();
    double Processor = std::numeric_limits<double>::max();
    void Keep(double wall, double processor) {
        Wall = std::min(Wall, wall);
        Processor = std::min(Processor, processor);
    }
};

// A fresh component of its own compiles, links and runs the dezA text; what it printed, one text
// a line, or the error.
std::string RunDezA(const std::string& text) {
    TComponent owner(nullptr);
    CreateComponent<TDezA>(&owner);
    auto* scripter = CreateComponent<ROvaVuzozude>(&owner);
    std::string printed;
    scripter->Scripter().OnPrint = [&printed](TObject*, const std::string& s) { printed += s + "\n"; };
    scripter->AddModule("main", "dezA");
    scripter->AddCode("main", text);
    scripter->Run(0, "", 0);
    if (scripter->IsError()) printed += "error: " + scripter->GetErrorDescription() + "\n";
    return printed;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

void CompareWithLua(benchmark::State& state, const TProgram& program) {
    TScripterUnit unit;
    const std::string expected = RunDezA(program.DezA);
    TTimes ours;
    for (auto _ : state) {
        const auto wall = std::chrono::steady_clock::now();
        const std::clock_t processor = std::clock();
        const std::string printed = RunDezA(program.DezA);
        ours.Keep(std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(),
                  static_cast<double>(std::clock() - processor) / CLOCKS_PER_SEC);
        if (printed != expected) return bench::Fail(state, "our runs printed different answers");
    }

    if (!bench::OnSearchPath("lua5.4")) return bench::Fail(state, "lua5.4 is not installed (scripts/install-deps)");
    const std::string script = (fs::temp_directory_path() / "tess-program-bench.lua").string();
    const std::string output = script + ".out";
    WriteFile(script, program.Lua);
    TTimes lua;
    try {
        for (int run = 0; run < 3; ++run) {
            const bench::ProcessTime time = bench::RunTimed({{"lua5.4", script}, {}}, script, output);
            lua.Keep(time.Wall, time.Processor);
            if (ReadFile(output) != expected)
                return bench::Fail(state, "Lua printed \"" + ReadFile(output) + "\", we printed \"" + expected + "\"");
        }
    } catch (const std::runtime_error& error) {
        return bench::Fail(state, error.what());
    }
    state.counters["ours_s"] = ours.Wall;
    state.counters["lua_s"] = lua.Wall;
    state.counters["ours/lua"] = ours.Wall / lua.Wall;
    state.counters["ours/lua_cpu"] = ours.Processor / lua.Processor;
    state.SetLabel("answer " + expected.substr(0, expected.size() - 1));
}

void RecursiveFib30(benchmark::State& state) { CompareWithLua(state, Fib); }
void IntegerLoop20M(benchmark::State& state) { CompareWithLua(state, Loop); }

}  // namespace

BENCHMARK(RecursiveFib30)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(IntegerLoop20M)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
