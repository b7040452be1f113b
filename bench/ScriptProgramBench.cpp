// Whole dezA programs timed from source text to the end of their run (compile, link, run) through
// the script component in this process, beside the same programs written in Lua and run by the
// Lua 5.4 library in this process too (a fresh state, load, run), in the same run: neither side
// pays for starting a process. Both print their answer, which must agree before anything is timed.
// Reported: our time, Lua's, and ours / Lua (the target is 3 or less for each program and 2 or
// less for their median, which the last benchmark reports), for the wall clock and the processor
// time; the best of the runs on each side, the two run turn about. The programs differ in shape:
// recursion, integer, bitwise and floating-point loops, nested loops, an array read and written by
// index, texts built and compared, method calls and field reads on a script object, exceptions
// thrown and caught, and host routine calls; and shapes common scripts take beyond those: a getter
// method, objects made in a loop, two sorts, a matrix product, texts appended and read by
// character, a while loop calling a routine, an array of objects, a routine called through a
// variable and remainders. Then a million calls of a two-integer host routine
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

// Programs of shapes beyond the ones above, each a common way of writing a small script.

// A method that only returns a field, its result used by the caller.
const TProgram GetterCalls{
    "class P { int v = 3; function value() { return v; } }\n"
    "P p = new P();\nint s = 0;\n"
    "for (int i = 0; i < 1000000; i++) s = s + p.value();\n"
    "print s;",
    "local P = {}\nP.__index = P\n"
    "function P:value() return self.v end\n"
    "local p = setmetatable({v = 3}, P)\nlocal s = 0\n"
    "for i = 1, 1000000 do s = s + p:value() end\n"
    "print(s)\n"};

// An object made by a constructor on every turn, one of its fields read.
const TProgram ObjectsMade{
    "class P { int x = 0; function P(int a) { x = a; } }\n"
    "int s = 0;\n"
    "for (int i = 0; i < 200000; i++) { var q = new P(i); s = (s + q.x) & 1048575; }\n"
    "print s;",
    "local P = {}\nP.__index = P\n"
    "function P.new(a) return setmetatable({x = a}, P) end\n"
    "local s = 0\n"
    "for i = 0, 199999 do local q = P.new(i) s = (s + q.x) & 1048575 end\n"
    "print(s)\n"};

// A recursive quicksort of 200,000 integers made by a congruential generator; the answer counts
// the pairs out of order (none) and sums every thousandth element.
const TProgram QuickSort{
    "var a = [];\na.length = 200001;\nint x = 1;\n"
    "for (int i = 1; i <= 200000; i++) { x = (x * 75 + 74) % 65537; a[i] = x; }\n"
    "function qs(a, int lo, int hi) {\n"
    "  int i = lo; int j = hi; int p = a[(lo + hi) >> 1];\n"
    "  while (i <= j) {\n"
    "    while (a[i] < p) i++;\n"
    "    while (a[j] > p) j--;\n"
    "    if (i <= j) { int t = a[i]; a[i] = a[j]; a[j] = t; i++; j--; }\n"
    "  }\n"
    "  if (lo < j) qs(a, lo, j);\n"
    "  if (i < hi) qs(a, i, hi);\n"
    "}\n"
    "qs(a, 1, 200000);\n"
    "int c = 0;\nfor (int i = 1; i < 200000; i++) if (a[i] > a[i + 1]) c++;\n"
    "int h = 0;\nfor (int i = 1; i <= 200000; i = i + 1000) h = h + a[i];\n"
    "print c;\nprint h;",
    "local a = {}\nlocal x = 1\n"
    "for i = 1, 200000 do x = (x * 75 + 74) % 65537 a[i] = x end\n"
    "local function qs(a, lo, hi)\n"
    "  local i, j = lo, hi\n  local p = a[(lo + hi) >> 1]\n"
    "  while i <= j do\n"
    "    while a[i] < p do i = i + 1 end\n"
    "    while a[j] > p do j = j - 1 end\n"
    "    if i <= j then local t = a[i] a[i] = a[j] a[j] = t i = i + 1 j = j - 1 end\n"
    "  end\n"
    "  if lo < j then qs(a, lo, j) end\n"
    "  if i < hi then qs(a, i, hi) end\n"
    "end\n"
    "qs(a, 1, 200000)\n"
    "local c = 0\nfor i = 1, 199999 do if a[i] > a[i + 1] then c = c + 1 end end\n"
    "local h = 0\nfor i = 1, 200000, 1000 do h = h + a[i] end\n"
    "print(c)\nprint(h)\n"};

// A bubble sort of 1,500 integers: about 1.1 million comparisons and half as many swaps.
const TProgram BubbleSort{
    "var a = [];\na.length = 1501;\nint x = 7;\n"
    "for (int i = 1; i <= 1500; i++) { x = (x * 75 + 74) % 65537; a[i] = x; }\n"
    "for (int i = 1500; i > 1; i--)\n"
    "  for (int j = 1; j < i; j++) if (a[j] > a[j + 1]) { int t = a[j]; a[j] = a[j + 1]; a[j + 1] = t; }\n"
    "print a[1];\nprint a[750];\nprint a[1500];",
    "local a = {}\nlocal x = 7\n"
    "for i = 1, 1500 do x = (x * 75 + 74) % 65537 a[i] = x end\n"
    "for i = 1500, 2, -1 do\n"
    "  for j = 1, i - 1 do if a[j] > a[j + 1] then local t = a[j] a[j] = a[j + 1] a[j + 1] = t end end\n"
    "end\n"
    "print(a[1])\nprint(a[750])\nprint(a[1500])\n"};

// The product of two 100 x 100 matrices of doubles kept row by row in flat arrays; the elements
// are multiples of a power of two, so every sum is exact on both sides.
const TProgram MatrixMultiply{
    "int n = 100;\nvar a = [];\nvar b = [];\nvar c = [];\n"
    "a.length = n * n;\nb.length = n * n;\nc.length = n * n;\n"
    "for (int i = 0; i < n * n; i++) { a[i] = (i % 7) * 0.5; b[i] = (i % 5) * 0.25; c[i] = 0.0; }\n"
    "for (int i = 0; i < n; i++)\n"
    "  for (int j = 0; j < n; j++) {\n"
    "    double s = 0.0;\n"
    "    for (int k = 0; k < n; k++) s = s + a[i * n + k] * b[k * n + j];\n"
    "    c[i * n + j] = s;\n"
    "  }\n"
    "double t = 0.0;\nfor (int i = 0; i < n * n; i++) t = t + c[i];\n"
    "print t;",
    "local n = 100\nlocal a, b, c = {}, {}, {}\n"
    "for i = 0, n * n - 1 do a[i] = (i % 7) * 0.5 b[i] = (i % 5) * 0.25 c[i] = 0.0 end\n"
    "for i = 0, n - 1 do\n"
    "  for j = 0, n - 1 do\n"
    "    local s = 0.0\n"
    "    for k = 0, n - 1 do s = s + a[i * n + k] * b[k * n + j] end\n"
    "    c[i * n + j] = s\n"
    "  end\n"
    "end\n"
    "local t = 0.0\nfor i = 0, n * n - 1 do t = t + c[i] end\n"
    "print(string.format(\"%.15g\", t))\n"};

// A text grown by appending on every turn, then its length.
const TProgram TextAppend{
    "string s = \"\";\n"
    "for (int i = 0; i < 30000; i++) s = s + \"ab\";\n"
    "print Length(s);",
    "local s = \"\"\n"
    "for i = 1, 30000 do s = s .. \"ab\" end\n"
    "print(#s)\n"};

// Characters of a text read one at a time and compared, and short texts put in order.
const TProgram TextCharacters{
    "string t = \"the quick brown fox jumps over the lazy dog\";\n"
    "var w = [\"pear\", \"apple\", \"fig\", \"kiwi\", \"plum\", \"date\", \"lime\", \"pea\"];\n"
    "int n = 0;\nint m = 0;\n"
    "for (int k = 0; k < 10000; k++) {\n"
    "  for (int i = 1; i <= 43; i++) if (t[i] == \"o\") n++;\n"
    "  for (int i = 0; i < 7; i++) if (w[i] < w[i + 1]) m++;\n"
    "}\n"
    "print n;\nprint m;",
    "local t = \"the quick brown fox jumps over the lazy dog\"\n"
    "local w = {\"pear\", \"apple\", \"fig\", \"kiwi\", \"plum\", \"date\", \"lime\", \"pea\"}\n"
    "local n, m = 0, 0\n"
    "for k = 1, 10000 do\n"
    "  for i = 1, 43 do if string.sub(t, i, i) == \"o\" then n = n + 1 end end\n"
    "  for i = 1, 7 do if w[i] < w[i + 1] then m = m + 1 end end\n"
    "end\n"
    "print(n)\nprint(m)\n"};

// A while loop whose every step calls a small routine.
const TProgram WhileCalls{
    "int step(int x) { return (x * 3 + 1) % 1000003; }\n"
    "int x = 1;\nint i = 0;\n"
    "while (i < 1000000) { x = step(x); i++; }\n"
    "print x;",
    "local function step(x) return (x * 3 + 1) % 1000003 end\n"
    "local x, i = 1, 0\n"
    "while i < 1000000 do x = step(x) i = i + 1 end\n"
    "print(x)\n"};

// The points of a 160 x 160 grid inside the Mandelbrot set after at most 100 steps, in doubles.
const TProgram Mandelbrot{
    "int inside = 0;\n"
    "for (int py = 0; py < 160; py++)\n"
    "  for (int px = 0; px < 160; px++) {\n"
    "    double cr = px * 0.01875 - 2.0; double ci = py * 0.01875 - 1.5;\n"
    "    double zr = 0.0; double zi = 0.0; int k = 0;\n"
    "    while (k < 100 && zr * zr + zi * zi < 4.0) { double t = zr * zr - zi * zi + cr; zi = 2.0 * zr * zi + ci; zr = t; k++; }\n"
    "    if (k == 100) inside++;\n"
    "  }\n"
    "print inside;",
    "local inside = 0\n"
    "for py = 0, 159 do\n"
    "  for px = 0, 159 do\n"
    "    local cr, ci = px * 0.01875 - 2.0, py * 0.01875 - 1.5\n"
    "    local zr, zi, k = 0.0, 0.0, 0\n"
    "    while k < 100 and zr * zr + zi * zi < 4.0 do local t = zr * zr - zi * zi + cr zi = 2.0 * zr * zi + ci zr = t k = k + 1 end\n"
    "    if k == 100 then inside = inside + 1 end\n"
    "  end\n"
    "end\n"
    "print(inside)\n"};

// An array of a thousand objects, each read by index and then a field of it, a thousand times.
const TProgram ObjectArrayFields{
    "class Q { int v = 0; }\n"
    "var a = [];\na.length = 1000;\n"
    "for (int i = 0; i < 1000; i++) { var q = new Q(); q.v = i % 13; a[i] = q; }\n"
    "int s = 0;\n"
    "for (int k = 0; k < 1000; k++) for (int i = 0; i < 1000; i++) s = s + a[i].v;\n"
    "print s;",
    "local a = {}\n"
    "for i = 0, 999 do a[i] = {v = i % 13} end\n"
    "local s = 0\n"
    "for k = 1, 1000 do for i = 0, 999 do s = s + a[i].v end end\n"
    "print(s)\n"};

// A routine held in a variable and called through it.
const TProgram RoutineValues{
    "int sq(int n) { int m = n % 1000; return m * m % 997; }\n"
    "var f = sq;\nint s = 0;\n"
    "for (int i = 0; i < 1000000; i++) s = s + f(i);\n"
    "print s;",
    "local function sq(n) local m = n % 1000 return m * m % 997 end\n"
    "local f = sq\nlocal s = 0\n"
    "for i = 0, 999999 do s = s + f(i) end\n"
    "print(s)\n"};

// Remainders by several divisors on every turn.
const TProgram Remainders{
    "int s = 0;\n"
    "for (int i = 1; i < 3000000; i++) s = (s + i % 7 * (i % 13) + i % 1000) % 100003;\n"
    "print s;",
    "local s = 0\n"
    "for i = 1, 2999999 do s = (s + i % 7 * (i % 13) + i % 1000) % 100003 end\n"
    "print(s)\n"};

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
BENCHMARK_CAPTURE(ProgramBesideLua, GetterCalls1M, GetterCalls)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, ObjectsMade200K, ObjectsMade)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, QuickSort200K, QuickSort)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, BubbleSort1500, BubbleSort)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, MatrixMultiply100, MatrixMultiply)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, TextAppend30K, TextAppend)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, TextCharacters10K, TextCharacters)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, WhileCalls1M, WhileCalls)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, Mandelbrot160, Mandelbrot)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, ObjectArrayFields1M, ObjectArrayFields)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, RoutineValues1M, RoutineValues)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, Remainders3M, Remainders)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(MedianRatio)->Iterations(1);
BENCHMARK(HostCallsThroughTheWrapper)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(HostCallsThroughTheTypedAdaptor)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
