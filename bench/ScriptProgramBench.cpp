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
// variable and remainders; and further shapes: texts searched and replaced, a hash table of
// words, a linked list and a binary tree of objects, routines passed as arguments, a switch, the
// maths library, mixed integer and double comparisons, finally blocks, globals written by a
// routine, a merge sort making arrays and texts put in order; a switch on texts, a grid kept as an
// array of arrays and a while (true) loop left by a break. Then a million calls of a
// two-integer host routine from a dezA loop, through the wrapper protocol and through a typed
// adaptor: time and allocations per call of the run (the compile apart).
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

// Shapes a user writes beyond the ones above: texts searched, hash tables, linked structures of
// objects, routines as arguments, switches, library maths, mixed numbers, finally blocks, globals
// written by a routine, arrays made in recursion and texts sorted.

// Texts built by concatenation, then searched, cut and replaced by the string routines.
const TProgram TextSearch{
    "int n = 0; int total = 0;\n"
    "for (int k = 0; k < 10000; k++) {\n"
    "  string line = \"id=\" + toString(k) + \";name=item\" + toString(k % 97) + \";end\";\n"
    "  int p = line.indexOf(\"name=\");\n"
    "  string name = line.substring(p + 5, 6);\n"
    "  if (name == \"item42\") n++;\n"
    "  string r = line.replace(\";\", \",\");\n"
    "  total = total + r.length;\n"
    "}\n"
    "print n; print total;",
    "local n, total = 0, 0\n"
    "for k = 0, 9999 do\n"
    "  local line = \"id=\" .. tostring(k) .. \";name=item\" .. tostring(k % 97) .. \";end\"\n"
    "  local p = string.find(line, \"name=\", 1, true)\n"
    "  local name = string.sub(line, p + 5, p + 10)\n"
    "  if name == \"item42\" then n = n + 1 end\n"
    "  local r = string.gsub(line, \";\", \",\")\n"
    "  total = total + #r\n"
    "end\n"
    "print(n) print(total)\n"};

// Words counted in a hash table of two arrays, the hash made from the characters' codes.
const TProgram HashedWords{
    "var keys = []; keys.length = 4096; var vals = []; vals.length = 4096;\n"
    "for (int i = 0; i < 4096; i++) { keys[i] = \"\"; vals[i] = 0; }\n"
    "function slot(string k) {\n"
    "  int h = 0;\n"
    "  for (int i = 0; i < k.length; i++) h = (h * 31 + k.charCodeAt(i)) & 4095;\n"
    "  while (keys[h] != \"\" && keys[h] != k) h = (h + 1) & 4095;\n"
    "  return h;\n"
    "}\n"
    "function add(string k, int d) { int h = slot(k); keys[h] = k; vals[h] = vals[h] + d; }\n"
    "for (int i = 0; i < 5000; i++) add(\"w\" + toString(i % 1500), 1);\n"
    "int c = 0; int m = 0;\n"
    "for (int i = 0; i < 4096; i++) if (keys[i] != \"\") { c++; if (vals[i] > m) m = vals[i]; }\n"
    "print c; print m; print vals[slot(\"w7\")];",
    "local keys, vals = {}, {}\n"
    "for i = 0, 4095 do keys[i] = \"\" vals[i] = 0 end\n"
    "local function slot(k)\n"
    "  local h = 0\n"
    "  for i = 1, #k do h = (h * 31 + string.byte(k, i)) & 4095 end\n"
    "  while keys[h] ~= \"\" and keys[h] ~= k do h = (h + 1) & 4095 end\n"
    "  return h\n"
    "end\n"
    "local function add(k, d) local h = slot(k) keys[h] = k vals[h] = vals[h] + d end\n"
    "for i = 0, 4999 do add(\"w\" .. tostring(i % 1500), 1) end\n"
    "local c, m = 0, 0\n"
    "for i = 0, 4095 do if keys[i] ~= \"\" then c = c + 1 if vals[i] > m then m = vals[i] end end end\n"
    "print(c) print(m) print(vals[slot(\"w7\")])\n"};

// A linked list of objects built, then walked through its links.
const TProgram LinkedListWalk{
    "class Node { var value; var next; }\n"
    "var head = null;\n"
    "for (int i = 0; i < 10000; i++) { var n = new Node(); n.value = i % 1000; n.next = head; head = n; }\n"
    "int s = 0; int c = 0;\n"
    "for (int k = 0; k < 10; k++) { var p = head; while (p != null) { s = (s + p.value) & 1048575; c++; p = p.next; } }\n"
    "print s; print c;",
    "local head = nil\n"
    "for i = 0, 9999 do head = {value = i % 1000, next = head} end\n"
    "local s, c = 0, 0\n"
    "for k = 1, 10 do local p = head while p ~= nil do s = (s + p.value) & 1048575 c = c + 1 p = p.next end end\n"
    "print(s) print(c)\n"};

// A binary search tree of objects: recursive inserts, then recursive walks.
const TProgram BinaryTree{
    "class T { int key = 0; var left = null; var right = null; }\n"
    "function ins(t, int k) {\n"
    "  if (t == null) { var n = new T(); n.key = k; return n; }\n"
    "  if (k < t.key) t.left = ins(t.left, k); else t.right = ins(t.right, k);\n"
    "  return t;\n"
    "}\n"
    "function total(t) { if (t == null) return 0; return t.key % 100 + total(t.left) + total(t.right); }\n"
    "function depth(t) { if (t == null) return 0; int a = depth(t.left); int b = depth(t.right); if (a > b) return a + 1; return b + 1; }\n"
    "var root = null; int x = 1;\n"
    "for (int i = 0; i < 5000; i++) { x = (x * 75 + 74) % 65537; root = ins(root, x); }\n"
    "int s = 0;\n"
    "for (int k = 0; k < 4; k++) s = s + total(root);\n"
    "print s; print depth(root);",
    "local function ins(t, k)\n"
    "  if t == nil then return {key = k} end\n"
    "  if k < t.key then t.left = ins(t.left, k) else t.right = ins(t.right, k) end\n"
    "  return t\n"
    "end\n"
    "local function total(t) if t == nil then return 0 end return t.key % 100 + total(t.left) + total(t.right) end\n"
    "local function depth(t) if t == nil then return 0 end local a, b = depth(t.left), depth(t.right) if a > b then return a + 1 end return b + 1 end\n"
    "local root, x = nil, 1\n"
    "for i = 0, 4999 do x = (x * 75 + 74) % 65537 root = ins(root, x) end\n"
    "local s = 0\n"
    "for k = 1, 4 do s = s + total(root) end\n"
    "print(s) print(depth(root))\n"};

// Routines passed as arguments to a map and a count over an array.
const TProgram RoutineArguments{
    "function map(a, f) { var r = []; r.length = a.length; for (int i = 0; i < a.length; i++) r[i] = f(a[i]); return r; }\n"
    "function count(a, p) { int c = 0; for (int i = 0; i < a.length; i++) if (p(a[i])) c++; return c; }\n"
    "function twice(x) { return x * 2 + 1; }\n"
    "function third(x) { return x % 3 == 0; }\n"
    "var a = []; a.length = 1000;\n"
    "for (int i = 0; i < 1000; i++) a[i] = i;\n"
    "int s = 0;\n"
    "for (int k = 0; k < 50; k++) { var b = map(a, twice); s = s + count(b, third); }\n"
    "print s;",
    "local function map(a, f) local r = {} for i = 0, #a do r[i] = f(a[i]) end return r end\n"
    "local function count(a, p) local c = 0 for i = 0, #a do if p(a[i]) then c = c + 1 end end return c end\n"
    "local function twice(x) return x * 2 + 1 end\n"
    "local function third(x) return x % 3 == 0 end\n"
    "local a = {}\n"
    "for i = 0, 999 do a[i] = i end\n"
    "local s = 0\n"
    "for k = 1, 50 do local b = map(a, twice) s = s + count(b, third) end\n"
    "print(s)\n"};

// A routine with integer, double and text parameters and locals of each kind.
const TProgram MixedArgumentCalls{
    "function blend(int a, double w, string tag, int b) {\n"
    "  double x = a * w; int y = b % 7; string t = tag + \"x\";\n"
    "  if (t == \"abx\") y = y + 1;\n"
    "  return x + y;\n"
    "}\n"
    "double s = 0.0;\n"
    "for (int i = 0; i < 100000; i++) s = s + blend(i % 100, 0.5, \"ab\", i);\n"
    "print s * 2;",
    "local function blend(a, w, tag, b)\n"
    "  local x = a * w local y = b % 7 local t = tag .. \"x\"\n"
    "  if t == \"abx\" then y = y + 1 end\n"
    "  return x + y\n"
    "end\n"
    "local s = 0.0\n"
    "for i = 0, 99999 do s = s + blend(i % 100, 0.5, \"ab\", i) end\n"
    "print(math.tointeger(s * 2))\n"};

// A switch on a remainder in a loop, one of its cases with two labels.
const TProgram SwitchInALoop{
    "int a = 0; int b = 0; int c = 0;\n"
    "for (int i = 0; i < 500000; i++) {\n"
    "  switch (i % 5) { case 0: a++; break; case 1: case 2: b = b + 2; break; default: c = c + i % 3; }\n"
    "}\n"
    "print a; print b; print c;",
    "local a, b, c = 0, 0, 0\n"
    "for i = 0, 499999 do\n"
    "  local m = i % 5\n"
    "  if m == 0 then a = a + 1 elseif m == 1 or m == 2 then b = b + 2 else c = c + i % 3 end\n"
    "end\n"
    "print(a) print(b) print(c)\n"};

// Doubles through the library's square root, sine and cosine.
const TProgram MathRoutines{
    "double s = 0.0; int n = 0;\n"
    "for (int i = 1; i <= 100000; i++) { double x = i * 0.001; double y = sqrt(x) * sin(x) + cos(x) / (1.0 + x); s = s + y; if (y > 0.5) n++; }\n"
    "print n; print s > 30.0;",
    "local s, n = 0.0, 0\n"
    "for i = 1, 100000 do local x = i * 0.001 local y = math.sqrt(x) * math.sin(x) + math.cos(x) / (1.0 + x) s = s + y if y > 0.5 then n = n + 1 end end\n"
    "print(n) print(s > 30.0)\n"};

// Divisions giving doubles compared with integers and products of both.
const TProgram MixedNumberCompare{
    "int c = 0; int s = 0;\n"
    "for (int i = 1; i < 400000; i++) { int q = i % 7; double h = i / 4; if (h > q * 1.5) c++; if (i % 3 == 0 && q < 2.5) s = s + q; }\n"
    "print c; print s;",
    "local c, s = 0, 0\n"
    "for i = 1, 399999 do local q = i % 7 local h = i / 4 if h > q * 1.5 then c = c + 1 end if i % 3 == 0 and q < 2.5 then s = s + q end end\n"
    "print(c) print(s)\n"};

// A try block with a catch and a finally on every turn, one turn in a hundred throwing.
const TProgram TryFinally{
    "int n = 0; int f = 0;\n"
    "for (int i = 0; i < 200000; i++) { try { if (i % 100 == 0) throw i; n++; } catch (e) { n = n + 2; } finally { f++; } }\n"
    "print n; print f;",
    "local n, f = 0, 0\n"
    "for i = 0, 199999 do\n"
    "  local ok = pcall(function() if i % 100 == 0 then error(i) end n = n + 1 end)\n"
    "  if not ok then n = n + 2 end\n"
    "  f = f + 1\n"
    "end\n"
    "print(n) print(f)\n"};

// A routine counting into global variables, called from a loop.
const TProgram GlobalsInARoutine{
    "int counter = 0; int total = 0;\n"
    "function tick(int d) { counter++; total = total + d; }\n"
    "for (int i = 0; i < 500000; i++) tick(i & 7);\n"
    "print counter; print total;",
    "counter = 0 total = 0\n"
    "function tick(d) counter = counter + 1 total = total + d end\n"
    "for i = 0, 499999 do tick(i & 7) end\n"
    "print(counter) print(total)\n"};

// A recursive merge sort making and returning new arrays.
const TProgram MergeSort{
    "function msort(a) {\n"
    "  int n = a.length;\n"
    "  if (n < 2) return a;\n"
    "  int h = n >> 1;\n"
    "  var l = []; l.length = h; var r = []; r.length = n - h;\n"
    "  for (int p = 0; p < h; p++) l[p] = a[p];\n"
    "  for (int q = h; q < n; q++) r[q - h] = a[q];\n"
    "  l = msort(l); r = msort(r);\n"
    "  var o = []; o.length = n;\n"
    "  int i = 0; int j = 0; int k = 0;\n"
    "  while (i < h && j < n - h) { if (l[i] <= r[j]) { o[k] = l[i]; i++; } else { o[k] = r[j]; j++; } k++; }\n"
    "  while (i < h) { o[k] = l[i]; i++; k++; }\n"
    "  while (j < n - h) { o[k] = r[j]; j++; k++; }\n"
    "  return o;\n"
    "}\n"
    "var a = []; a.length = 2000; int x = 3;\n"
    "for (int i = 0; i < 2000; i++) { x = (x * 75 + 74) % 65537; a[i] = x; }\n"
    "var b = msort(a);\n"
    "int c = 0; for (int m = 1; m < 2000; m++) if (b[m - 1] > b[m]) c++;\n"
    "print c; print b[0]; print b[1000]; print b[1999];",
    "local function msort(a, n)\n"
    "  if n < 2 then return a end\n"
    "  local h = n >> 1\n"
    "  local l, r = {}, {}\n"
    "  for i = 0, h - 1 do l[i] = a[i] end\n"
    "  for i = h, n - 1 do r[i - h] = a[i] end\n"
    "  l = msort(l, h) r = msort(r, n - h)\n"
    "  local o = {}\n"
    "  local i, j, k = 0, 0, 0\n"
    "  while i < h and j < n - h do if l[i] <= r[j] then o[k] = l[i] i = i + 1 else o[k] = r[j] j = j + 1 end k = k + 1 end\n"
    "  while i < h do o[k] = l[i] i = i + 1 k = k + 1 end\n"
    "  while j < n - h do o[k] = r[j] j = j + 1 k = k + 1 end\n"
    "  return o\n"
    "end\n"
    "local a, x = {}, 3\n"
    "for i = 0, 1999 do x = (x * 75 + 74) % 65537 a[i] = x end\n"
    "local b = msort(a, 2000)\n"
    "local c = 0 for i = 1, 1999 do if b[i - 1] > b[i] then c = c + 1 end end\n"
    "print(c) print(b[0]) print(b[1000]) print(b[1999])\n"};

// Texts made character by character, then put in order by an insertion sort.
const TProgram TextInsertionSort{
    "string letters = \"etaoinshrdlucmfw\";\n"
    "var w = []; w.length = 1000; int x = 5;\n"
    "for (int i = 0; i < 1000; i++) {\n"
    "  string s = \"\";\n"
    "  for (int j = 0; j < 5; j++) { x = (x * 75 + 74) % 65537; s = s + letters[x % 16 + 1]; }\n"
    "  w[i] = s;\n"
    "}\n"
    "for (int i = 1; i < 1000; i++) { string v = w[i]; int j = i - 1; while (j >= 0 && w[j] > v) { w[j + 1] = w[j]; j--; } w[j + 1] = v; }\n"
    "print w[0]; print w[500]; print w[999];",
    "local letters = \"etaoinshrdlucmfw\"\n"
    "local w, x = {}, 5\n"
    "for i = 0, 999 do\n"
    "  local s = \"\"\n"
    "  for j = 1, 5 do x = (x * 75 + 74) % 65537 local p = x % 16 + 1 s = s .. string.sub(letters, p, p) end\n"
    "  w[i] = s\n"
    "end\n"
    "for i = 1, 999 do local v = w[i] local j = i - 1 while j >= 0 and w[j] > v do w[j + 1] = w[j] j = j - 1 end w[j + 1] = v end\n"
    "print(w[0]) print(w[500]) print(w[999])\n"};

// A switch on a text taken from an array of words, one case falling to the default.
const TProgram SwitchOnTexts{
    "var words = [\"add\", \"sub\", \"mul\", \"nop\", \"neg\"];\n"
    "int acc = 1;\n"
    "for (int i = 0; i < 300000; i++) {\n"
    "  string w = words[i % 5];\n"
    "  switch (w) { case \"add\": acc = acc + i; break; case \"sub\": acc = acc - 3; break; case \"mul\": acc = acc * 3; break; case \"neg\": acc = -acc; break; default: break; }\n"
    "  acc = acc & 65535;\n"
    "}\n"
    "print acc;",
    "local words = {\"add\", \"sub\", \"mul\", \"nop\", \"neg\"}\n"
    "local acc = 1\n"
    "for i = 0, 299999 do\n"
    "  local w = words[i % 5 + 1]\n"
    "  if w == \"add\" then acc = acc + i elseif w == \"sub\" then acc = acc - 3 elseif w == \"mul\" then acc = acc * 3 elseif w == \"neg\" then acc = -acc end\n"
    "  acc = acc & 65535\n"
    "end\n"
    "print(acc)\n"};

// Sixty generations of a 64 x 64 game of life on a wrapping grid kept as an array of row arrays,
// read and written by two indexes.
const TProgram LifeGrid{
    "int n = 64;\n"
    "var g = []; g.length = n; var h = []; h.length = n;\n"
    "int x = 1;\n"
    "for (int i = 0; i < n; i++) {\n"
    "  var r = []; r.length = n; var q = []; q.length = n;\n"
    "  for (int j = 0; j < n; j++) { x = (x * 75 + 74) % 65537; if (x % 3 == 0) r[j] = 1; else r[j] = 0; q[j] = 0; }\n"
    "  g[i] = r; h[i] = q;\n"
    "}\n"
    "for (int gen = 0; gen < 60; gen++) {\n"
    "  for (int i = 0; i < n; i++) {\n"
    "    int u = (i + n - 1) % n; int d = (i + 1) % n;\n"
    "    for (int j = 0; j < n; j++) {\n"
    "      int l = (j + n - 1) % n; int r = (j + 1) % n;\n"
    "      int c = g[u][l] + g[u][j] + g[u][r] + g[i][l] + g[i][r] + g[d][l] + g[d][j] + g[d][r];\n"
    "      if (c == 3 || (c == 2 && g[i][j] == 1)) h[i][j] = 1; else h[i][j] = 0;\n"
    "    }\n"
    "  }\n"
    "  var t = g; g = h; h = t;\n"
    "}\n"
    "int alive = 0;\n"
    "for (int i = 0; i < n; i++) for (int j = 0; j < n; j++) alive = alive + g[i][j];\n"
    "print alive;",
    "local n = 64\n"
    "local g, h = {}, {}\n"
    "local x = 1\n"
    "for i = 0, n - 1 do\n"
    "  local r, q = {}, {}\n"
    "  for j = 0, n - 1 do x = (x * 75 + 74) % 65537 if x % 3 == 0 then r[j] = 1 else r[j] = 0 end q[j] = 0 end\n"
    "  g[i] = r h[i] = q\n"
    "end\n"
    "for gen = 1, 60 do\n"
    "  for i = 0, n - 1 do\n"
    "    local u, d = (i + n - 1) % n, (i + 1) % n\n"
    "    for j = 0, n - 1 do\n"
    "      local l, r = (j + n - 1) % n, (j + 1) % n\n"
    "      local c = g[u][l] + g[u][j] + g[u][r] + g[i][l] + g[i][r] + g[d][l] + g[d][j] + g[d][r]\n"
    "      if c == 3 or (c == 2 and g[i][j] == 1) then h[i][j] = 1 else h[i][j] = 0 end\n"
    "    end\n"
    "  end\n"
    "  g, h = h, g\n"
    "end\n"
    "local alive = 0\n"
    "for i = 0, n - 1 do for j = 0, n - 1 do alive = alive + g[i][j] end end\n"
    "print(alive)\n"};

// A while (true) loop left by a break, one turn in three passed by a continue.
const TProgram WhileTrueBreak{
    "int i = 0; int s = 0;\n"
    "while (true) { i++; if (i >= 3000000) break; if (i % 3 == 0) continue; s = (s + i) & 65535; }\n"
    "print s;",
    "local i, s = 0, 0\n"
    "while true do i = i + 1 if i >= 3000000 then break end if i % 3 ~= 0 then s = (s + i) & 65535 end end\n"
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
BENCHMARK_CAPTURE(ProgramBesideLua, TextSearch10K, TextSearch)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, HashedWords5K, HashedWords)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, LinkedListWalk100K, LinkedListWalk)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, BinaryTree5K, BinaryTree)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, RoutineArguments50, RoutineArguments)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, MixedArgumentCalls100K, MixedArgumentCalls)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, SwitchInALoop500K, SwitchInALoop)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, MathRoutines100K, MathRoutines)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, MixedNumberCompare400K, MixedNumberCompare)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, TryFinally200K, TryFinally)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, GlobalsInARoutine500K, GlobalsInARoutine)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, MergeSort2000, MergeSort)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, TextInsertionSort1000, TextInsertionSort)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, SwitchOnTexts300K, SwitchOnTexts)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, LifeGrid64, LifeGrid)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramBesideLua, WhileTrueBreak3M, WhileTrueBreak)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(MedianRatio)->Iterations(1);
BENCHMARK(HostCallsThroughTheWrapper)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(HostCallsThroughTheTypedAdaptor)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
