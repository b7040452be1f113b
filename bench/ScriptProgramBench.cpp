// Whole dezA programs timed from source text to the end of their run (compile, link, run) through
// the script component in this process, beside the same programs written in Lua and run by the
// Lua 5.4 library in this process too (a fresh state, load, run), in the same run: neither side
// pays for starting a process. Both print their answer, which must agree before anything is timed.
// Reported: our time, Lua's, and ours / Lua (the target is 2 or less), for the wall clock and the
// processor time; the best of the runs on each side, the two run turn about. Then a
// million calls of a two-integer host routine from a dezA loop, through the wrapper protocol and
// through a typed adaptor: time and allocations per call of the run (the compile apart).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <string>

#include <lua.hpp>

#include "bench/DezAProgram.h"
#include "bench/ScriptBenchUnit.h"
#include "bench/kit/Report.h"
#include "framework/core/Component.h"
#include "script/engine/MethodBody.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/DefinitionList.h"

namespace {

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

struct TTimes {
    double Wall = std::numeric_limits<double>::max();
    double Processor = std::numeric_limits<double>::max();
    void Keep(double wall, double processor) {
        Wall = std::min(Wall, wall);
        Processor = std::min(Processor, processor);
    }
};

std::string RunDezA(const std::string& text) { return TDezAProgram(text).Run(); }

// Lua's print, collecting what it prints the way our side does (values apart by tabs, a line each).
int CollectPrint(lua_State* state) {
    auto* printed = static_cast<std::string*>(lua_touserdata(state, lua_upvalueindex(1)));
    const int count = lua_gettop(state);
    for (int i = 1; i <= count; ++i) {
        if (i > 1) *printed += '\t';
        *printed += luaL_tolstring(state, i, nullptr);
        lua_pop(state, 1);
    }
    *printed += '\n';
    return 0;
}

// A fresh Lua state with its standard libraries: the text loaded and run; what it printed, and
// the error.
std::string RunLua(const std::string& text) {
    std::string printed;
    lua_State* state = luaL_newstate();
    luaL_openlibs(state);
    lua_pushlightuserdata(state, &printed);
    lua_pushcclosure(state, CollectPrint, 1);
    lua_setglobal(state, "print");
    if (luaL_loadstring(state, text.c_str()) != LUA_OK || lua_pcall(state, 0, 0, 0) != LUA_OK)
        printed += std::string("error: ") + lua_tostring(state, -1) + "\n";
    lua_close(state);
    return printed;
}

// Runs `run` once, keeping its times in `times`; what it printed.
template <typename Run>
std::string Timed(TTimes& times, Run run) {
    const auto wall = std::chrono::steady_clock::now();
    const std::clock_t processor = std::clock();
    std::string printed = run();
    times.Keep(std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(),
               static_cast<double>(std::clock() - processor) / CLOCKS_PER_SEC);
    return printed;
}

void CompareWithLua(benchmark::State& state, const TProgram& program, double calls) {
    TScriptBenchUnit unit;
    const std::string expected = RunDezA(program.DezA);
    const std::string luaPrinted = RunLua(program.Lua);
    if (luaPrinted != expected)
        return bench::Fail(state, "Lua printed \"" + luaPrinted + "\", we printed \"" + expected + "\"");
    TTimes ours;
    TTimes lua;
    for (auto _ : state) {
        if (Timed(ours, [&] { return RunDezA(program.DezA); }) != expected)
            return bench::Fail(state, "our runs printed different answers");
        if (Timed(lua, [&] { return RunLua(program.Lua); }) != expected)
            return bench::Fail(state, "Lua's runs printed different answers");
    }
    state.counters["ours_s"] = ours.Wall;
    state.counters["lua_s"] = lua.Wall;
    state.counters["ours/lua"] = ours.Wall / lua.Wall;
    state.counters["ours/lua_cpu"] = ours.Processor / lua.Processor;
    if (calls > 0) state.counters["allocs/call"] = AllocationsPerOperation(program.DezA, calls);
    state.SetLabel("answer " + expected.substr(0, expected.size() - 1));
}

// fib(30) calls fib 2 * fib(31) - 1 times.
void RecursiveFib30(benchmark::State& state) { CompareWithLua(state, Fib, 2.0 * 1346269 - 1); }
void IntegerLoop20M(benchmark::State& state) { CompareWithLua(state, Loop, 0); }

constexpr int kHostCalls = 1000000;

std::int32_t AddTwo(std::int32_t a, std::int32_t b) { return a + b; }

void AddTwoWrapped(TVOVMethodBody& body) {
    body.Result->SetAsInteger(body.GetParameter(0).GetAsInteger() + body.GetParameter(1).GetAsInteger());
}

// The routine named `name` registered before the program compiles; the loop's answer is the
// number of calls.
void HostCalls(benchmark::State& state, const std::string& name) {
    const std::string text = "int s = 0;\nfor (int i = 0; i < 1000000; i++) s = " + name + "(s, 1);\nprint s;";
    const std::string expected = std::to_string(kHostCalls) + "\n";
    double seconds = 0;
    for (auto _ : state) {
        TDezAProgram program(text);
        if (!program.Compile()) return bench::Fail(state, "the program did not compile: " + program.Run());
        const auto start = std::chrono::steady_clock::now();
        const std::string printed = program.Run();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (printed != expected) return bench::Fail(state, "the program printed " + printed);
    }
    const double perRun = seconds / static_cast<double>(state.iterations());
    state.counters["ns/call"] = perRun / kHostCalls * 1e9;
    state.counters["s/million"] = perRun;
    state.counters["allocs/call"] = AllocationsPerOperation(text, kHostCalls);
    if (perRun > 2) bench::Fail(state, "a million calls took more than 2 s");
}

void HostCallsThroughTheWrapper(benchmark::State& state) {
    TScriptBenchUnit unit;
    DefinitionList->AddMethod3("AddTwoWrapped", AddTwoWrapped, 2, nullptr, true);
    HostCalls(state, "AddTwoWrapped");
}

void HostCallsThroughTheTypedAdaptor(benchmark::State& state) {
    TScriptBenchUnit unit;
    DefinitionList->AddAdaptedMethod("function AddTwo(A, B: Integer): Integer;", MakeRoutineAdaptor<&AddTwo>(), nullptr,
                                     nullptr, true);
    HostCalls(state, "AddTwo");
}

}  // namespace

BENCHMARK(RecursiveFib30)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(IntegerLoop20M)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(HostCallsThroughTheWrapper)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(HostCallsThroughTheTypedAdaptor)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
