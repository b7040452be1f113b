// Whole dezA programs timed from source text to the end of their run (compile, link, run) through
// the script component in this process, beside the same programs written in Lua and run by the
// Lua 5.4 library in this process too (a fresh state, load, run), in the same run: neither side
// pays for starting a process. Both print their answer, which must agree before anything is timed.
// Reported: our time, Lua's, and ours / Lua (the target is 3 or less for each program and 2 or
// less for their median, which the last benchmark reports), for the wall clock and the processor
// time; the best of the runs on each side, the two run turn about. The programs differ in shape:
// recursion, integer, bitwise and floating-point loops, nested loops, an array read and written by
// index, texts built and compared, method calls and field reads on a script object, exceptions
// thrown and caught, and host routine calls. Then a million calls of a two-integer host routine
// from a dezA loop, through the wrapper protocol and through a typed adaptor: time and allocations
// per call of the run (the compile apart).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include <lua.hpp>

#include "bench/DezAProgram.h"
#include "bench/ScriptBenchUnit.h"
#include "bench/kit/Report.h"
#include "framework/core/Component.h"
#include "script/engine/MethodBody.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/DefinitionList.h"

namespace {

std::int32_t AddTwo(std::int32_t a, std::int32_t b) { return a + b; }

void RegisterAddTwo() {
    DefinitionList->AddAdaptedMethod("function AddTwo(A, B: Integer): Integer;", MakeRoutineAdaptor<&AddTwo>(), nullptr,
                                     nullptr, true);
}

struct TProgram {
    const char* DezA;
    const char* Lua;
    void (*Setup)() = nullptr;  // host registrations the dezA text needs, made before it compiles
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

const TProgram Bitwise{
    "int h = 0;\n"
    "for (int i = 0; i < 5000000; i++) h = ((h << 1) ^ i) & 1048575;\n"
    "print h;",
    "local h = 0\n"
    "for i = 0, 4999999 do h = ((h << 1) ~ i) & 1048575 end\n"
    "print(h)\n"};

// The doubles take the same steps on both sides; the count of those above 100 is the answer.
const TProgram Floating{
    "double x = 0.0;\nint n = 0;\n"
    "for (int i = 1; i <= 2000000; i++) { x = x * 0.5 + i * 0.25; if (x > 100.0) n++; }\n"
    "print n;",
    "local x = 0.0\nlocal n = 0\n"
    "for i = 1, 2000000 do x = x * 0.5 + i * 0.25 if x > 100.0 then n = n + 1 end end\n"
    "print(n)\n"};

const TProgram NestedLoops{
    "int s = 0;\n"
    "for (int i = 0; i < 1000; i++) for (int j = 0; j < 1000; j++) s = (s + i * j) & 65535;\n"
    "print s;",
    "local s = 0\n"
    "for i = 0, 999 do for j = 0, 999 do s = (s + i * j) & 65535 end end\n"
    "print(s)\n"};

// The primes up to a million, over an array of Booleans read and written by index.
const TProgram Sieve{
    "var a = [];\na.length = 1000001;\n"
    "for (int i = 0; i <= 1000000; i++) a[i] = true;\n"
    "int n = 0;\n"
    "for (int i = 2; i <= 1000000; i++) {\n"
    "  if (a[i]) { n++; for (int j = i + i; j <= 1000000; j = j + i) a[j] = false; }\n"
    "}\n"
    "print n;",
    "local a = {}\n"
    "for i = 0, 1000000 do a[i] = true end\n"
    "local n = 0\n"
    "for i = 2, 1000000 do\n"
    "  if a[i] then n = n + 1 for j = i + i, 1000000, i do a[j] = false end end\n"
    "end\n"
    "print(n)\n"};

const TProgram Texts{
    "int n = 0;\n"
    "for (int i = 0; i < 200000; i++) { string t = \"k\" + toString(i % 100); if (t == \"k42\") n++; }\n"
    "print n;",
    "local n = 0\n"
    "for i = 0, 199999 do local t = \"k\" .. tostring(i % 100) if t == \"k42\" then n = n + 1 end end\n"
    "print(n)\n"};

const TProgram MethodCalls{
    "class P { int v = 0; function add(int d) { v = v + d; } }\n"
    "P p = new P();\n"
    "for (int i = 0; i < 1000000; i++) p.add(1);\n"
    "print p.v;",
    "local P = {}\nP.__index = P\n"
    "function P:add(d) self.v = self.v + d end\n"
    "local p = setmetatable({v = 0}, P)\n"
    "for i = 1, 1000000 do p:add(1) end\n"
    "print(p.v)\n"};

const TProgram FieldReads{
    "class C { int f = 3; }\n"
    "C c = new C();\nint x = 0;\n"
    "for (int i = 0; i < 1000000; i++) x = x + c.f;\n"
    "print x;",
    "local c = {f = 3}\nlocal x = 0\n"
    "for i = 1, 1000000 do x = x + c.f end\n"
    "print(x)\n"};

const TProgram Exceptions{
    "int n = 0;\n"
    "for (int i = 0; i < 200000; i++) { try { throw i; } catch (e) { n++; } }\n"
    "print n;",
    "local n = 0\n"
    "for i = 0, 199999 do if not pcall(error, i) then n = n + 1 end end\n"
    "print(n)\n"};

// 200 calls deep, 5,000 times.
const TProgram DeepRecursion{
    "int depth(int n) { if (n == 0) return 0; return 1 + depth(n - 1); }\n"
    "int t = 0;\nfor (int k = 0; k < 5000; k++) t = t + depth(200);\n"
    "print t;",
    "local function depth(n) if n == 0 then return 0 end return 1 + depth(n - 1) end\n"
    "local t = 0\nfor k = 1, 5000 do t = t + depth(200) end\n"
    "print(t)\n"};

const TProgram HostRoutineCalls{
    "int s = 0;\n"
    "for (int i = 0; i < 1000000; i++) s = AddTwo(s, 1);\n"
    "print s;",
    "local s = 0\n"
    "for i = 1, 1000000 do s = AddTwo(s, 1) end\n"
    "print(s)\n",
    RegisterAddTwo};

// The ratios of the programs run so far, for their median.
std::vector<double>& Ratios() {
    static std::vector<double> ratios;
    return ratios;
}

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

int LuaAddTwo(lua_State* state) {
    lua_pushinteger(state, luaL_checkinteger(state, 1) + luaL_checkinteger(state, 2));
    return 1;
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
    lua_register(state, "AddTwo", LuaAddTwo);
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
    if (program.Setup) program.Setup();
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
    Ratios().push_back(ours.Wall / lua.Wall);
    if (calls > 0) state.counters["allocs/call"] = AllocationsPerOperation(program.DezA, calls);
    state.SetLabel("answer " + expected.substr(0, expected.size() - 1));
}

// fib(30) calls fib 2 * fib(31) - 1 times.
void RecursiveFib30(benchmark::State& state) { CompareWithLua(state, Fib, 2.0 * 1346269 - 1); }
void IntegerLoop20M(benchmark::State& state) { CompareWithLua(state, Loop, 0); }
// 200 calls of depth 200 to 1 and one of 0, 5,000 times.
void DeepRecursion1M(benchmark::State& state) { CompareWithLua(state, DeepRecursion, 201.0 * 5000); }
void ProgramBesideLua(benchmark::State& state, const TProgram& program) { CompareWithLua(state, program, 0); }

// The median of the ratios of the programs above (the target is 2 or less).
void MedianRatio(benchmark::State& state) {
    for (auto _ : state) {
    }
    std::vector<double> ratios = Ratios();
    if (ratios.empty()) return bench::Fail(state, "no program ran beside Lua");
    std::sort(ratios.begin(), ratios.end());
    const std::size_t middle = ratios.size() / 2;
    state.counters["median ours/lua"] =
        ratios.size() % 2 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
    state.counters["worst ours/lua"] = ratios.back();
    state.counters["programs"] = static_cast<double>(ratios.size());
}

constexpr int kHostCalls = 1000000;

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
    RegisterAddTwo();
    HostCalls(state, "AddTwo");
}

}  // namespace

BENCHMARK(RecursiveFib30)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(IntegerLoop20M)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(DeepRecursion1M)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, BitwiseLoop5M, Bitwise)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, FloatingLoop2M, Floating)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, NestedLoops1M, NestedLoops)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, ArraySieve1M, Sieve)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, TextsBuiltAndCompared200K, Texts)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, MethodCalls1M, MethodCalls)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, FieldReads1M, FieldReads)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, ThrowAndCatch200K, Exceptions)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, HostRoutineCalls1M, HostRoutineCalls)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(MedianRatio)->Iterations(1);
BENCHMARK(HostCallsThroughTheWrapper)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(HostCallsThroughTheTypedAdaptor)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
