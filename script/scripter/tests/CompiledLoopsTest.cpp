// Loops whose rows run compiled once prepared: every program turns its loops often enough for
// that, and must print what the plain rows print; breakpoints, stepping and the per-row event
// see every row of such a loop as before.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/core/VariantConvert.h"
#include "script/scripter/tests/HostForm.h"

namespace {

class CompiledLoopsTest : public ComponentTest, public ::testing::WithParamInterface<TLanguageProgram> {};

TEST_P(CompiledLoopsTest, PrintsWhatThePlainRowsPrint) {
    const TLanguageProgram& c = GetParam();
    EXPECT_EQ(RunLanguageProgram("dezA", c, true), c.Printed) << "fast forms on";
    EXPECT_EQ(RunLanguageProgram("dezA", c, false), c.Printed) << "fast forms off";
}

// Each prints its texts one a line, then "error@<line>: <text>" for an error.
const TLanguageProgram LoopPrograms[] = {
    // Shifts by counts of 32 and more wrap the count; the values pass 2^31 both ways.
    {"Shifts",
     "int h = 0;\n"
     "for (int i = 0; i < 60; i++) { h = (h << 5) ^ i; h = h + (h >> (i % 40)) - (h >>> (i % 7)); }\n"
     "print h;",
     "157465451\n"},
    // "%" takes the dividend's sign; "/" of two integers divides as doubles.
    {"RemaindersAndQuotientsOfNegativeOperands",
     "int s = 0; int q = 0;\n"
     "for (int i = -30; i < 30; i++) { s = s + (i * 7) % 5 + 100 % (i | 1); q = q + (i - 3) % -4; }\n"
     "print s, q;\n"
     "double d = 0;\n"
     "for (int i = -20; i < 20; i++) d = d + 7 / (i * 2 + 1);\n"
     "print d;",
     "400\n-10\n-2.77555756156289E-17\n"},
    {"DoublesAndIntegersMixed",
     "double x = 0.0; int n = 0; double lo = 1e9;\n"
     "for (int i = 1; i <= 60; i++) { x = x * 0.5 + i * 0.25 - n; if (x > 10.0) n++; if (x < lo) lo = x; }\n"
     "print x, n, lo;",
     "9.76666666666642\n10\n0.25\n"},
    {"NegativeZeroComparesAsZero",
     "double z = 0.0 * -1; int neg = 0; int eq = 0;\n"
     "for (int i = 0; i < 30; i++) { double v = z; if (i % 3 == 0) v = i - 15.5; if (v < 0.0) neg++; if (v == 0.0) eq++; }\n"
     "print neg, eq;",
     "6\n20\n"},
    // The inner loop jumps back on its condition, inside the outer loop's rows.
    {"DoWhileInsideAForLoop",
     "int s = 0; int i = 0;\n"
     "for (int k = 0; k < 20; k++) { i = k; do { s = s + i * 3; i++; } while (i < 25); }\n"
     "print s;",
     "14580\n"},
    // A body ending in an `if` without `else` jumps to the Line row before the loop's jump back;
    // that statement's rows are not yet prepared when the loop is, which must not end the loop.
    {"LoopBodiesEndingInAnIf",
     "int s = 0; int w = 0;\n"
     "while (w < 500) { w = w + 1; if (w % 100 == 0) s = s + 1; }\n"
     "int t = 0;\n"
     "for (int i = 0; i < 300; ) { i++; if (i % 7 == 0) t = t + i; }\n"
     "print w, s, t;",
     "500\n5\n6321\n"},
    {"NestedLoops",
     "int s = 0;\nfor (int i = 0; i < 30; i++) for (int j = 0; j < 30; j++) s = (s + i * j) & 65535;\nprint s;", "58153\n"},
    // Loops and branches on a Boolean constant, left by break and passed by continue.
    {"ConditionsOnConstants",
     "int i = 0; int s = 0; int d = 0;\n"
     "while (true) { i++; if (i >= 40) break; if (i % 3 == 0) continue; if (false) s = s + 1000; if (true) s = s + i; }\n"
     "do { d = d + 2; if (d > 50) break; } while (true);\n"
     "int k = 0;\ndo { k++; } while (false);\nwhile (false) k = k + 100;\n"
     "for (int j = 0; j < 30; j++) { while (true) { k = k + 1; if (k % 4 == 0) break; } }\n"
     "print i, s, d, k;",
     "40\n507\n52\n120\n"},

    // A routine's cells are found anew in each activation; its generic "+" turns double beyond
    // 32 bits, after which the loop's cells hold another type than it was compiled for.
    {"LoopsInRoutines",
     "int mix(int n, int seed) { int h = seed; double f = 1.0;\n"
     " for (int i = 0; i < n; i++) { h = ((h << 3) ^ i) & 1048575; f = f * 1.5 - h % 3; } return h + f; }\n"
     "print mix(50, 7), mix(3, 1);\n"
     "int total(int n) { int t = 0; int k = n; while (k > 0) { t = t + k * k; k--; } return t; }\n"
     "print total(40);\n"
     "int up() { int s = 2147483600; for (int i = 0; i < 100; i++) s = s + 1; return s; }\n"
     "print up();",
     "-931913802.660104\n517.875\n22140\n2147483700\n"},
    {"UntypedCellsOfOtherTypes",
     "var v = \"a\"; int n = 0;\n"
     "for (int i = 0; i < 30; i++) { v = v + \"b\"; n = n + i; }\n"
     "print v, n;\n"
     "function sum(w, k) { for (int i = 0; i < k; i++) w = w + i; return w; }\n"
     "print sum(0, 30), sum(0.5, 30), sum(2147483000, 40);",
     "abbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n435\n435\n435.5\n2147483780\n"},
    // The failing row raises its own error, and the cells hold what the rows before it stored.
    {"DivisionByZeroInsideTheLoop",
     "int s = 0; int i = 0; int t = 0;\n"
     "try {\n"
     "  for (i = 0; i < 40; i++) { t = i * 2; s = s + 1000 % (25 - i); }\n"
     "} catch (e) { print \"caught\", i, s, t; }\n"
     "for (i = 0; i < 40; i++) {\n"
     "  t = i; s = s + 1000 % (30 - i);\n"
     "}",
     "caught\n25\n148\n50\nerror@6: Division by zero\n"},
    // A quotient beyond the finite range leaves its target as it was, for the row's own error.
    {"AnOverflowingQuotientRaisesItsError",
     "double y = 1.0; double z = 1e300; int i = 0;\n"
     "try { for (i = 0; i < 50; i++) { z = z / y; y = y * 0.1; } } catch (e) { print \"caught\", i, z; }\n"
     "double x = 1e300; double w = 0; y = 1.0;\n"
     "try { for (i = 0; i < 50; i++) { w = x / y; y = y * 0.1; } } catch (e) { print \"caught\", i, w; }\n"
     "y = 1.0;\n"
     "for (i = 0; i < 50; i++) { z /= y; y = y * 0.1; }",
     "caught\n4\n1E306\ncaught\n9\n1E308\nerror@6: Floating point overflow\n"},
    // The temporary an element read lent its cell to still names it after the array let its
    // block go; a loop made or entered afterwards must not read it.
    {"AnElementReadBeforeTheArrayIsResized",
     "var a = [1, 0.25, 100, 7, 3, 3];\n"
     "for (int i = 0; i < 13; i++) { a[(i + 1) % 6]++; if (i == 10) a.length = 7; }\n"
     "print a;\n"
     "function grow(b) { for (int i = 0; i < 13; i++) { b[(i + 1) % 6]++; if (i == 10) b.length = 70; } return b[1]; }\n"
     "print grow([1, 2, 3, 4, 5, 6]);",
     "[3,3.25,102,9,5,5,null]\n5\n"},
};

INSTANTIATE_TEST_SUITE_P(Loops, CompiledLoopsTest, ::testing::ValuesIn(LoopPrograms),
                         TProgramName());

// Loops that call pure routines, named or through a variable: the call runs inside the compiled
// loop, and whatever it cannot take (another value in the variable, a result past 32 bits, an
// error, a routine that is not pure) goes to the rows with the cells as the rows leave them.
const TLanguageProgram RoutineCallPrograms[] = {
    {"CallsWithArgumentsComputedAndResultsUsed",
     "int sq(int n) { int m = n % 1000; return m * m % 997; }\n"
     "int add3(int a, int b, int c) { return a + b * 2 + c * 3; }\n"
     "int s = 0; int t = 0; int j = 5;\n"
     "for (int i = 0; i < 40; i++) { s = s + sq(i) + add3(i, j + 1, sq(i + 2)); t = add3(t, i, 1) % 100003; sq(i); }\n"
     "print s, t;\n"
     "int x = 1; int k = 0;\n"
     "while (k < 30) { x = sq(x + k); k++; }\n"
     "print x, k;",
     "55374\n1680\n669\n30\n"},
    // The variable is read at each run of the loop, and a run it changes in hands over to the rows.
    {"AVariableThatHoldsAnotherRoutine",
     "int sq(int n) { return n * n; }\nint cube(int n) { return n * n * n; }\n"
     "int seen = 0; int noted(int n) { seen = seen + 1; return n + 1; }\n"
     "var f = sq; int r = 0;\n"
     "for (int k = 0; k < 3; k++) {\n"
     "  if (k == 1) f = cube;\n"
     "  if (k == 2) f = noted;\n"
     "  for (int i = 1; i <= 20; i++) r = f(i);\n"
     "  print r;\n"
     "}\n"
     "var g = sq; int u = 0;\n"
     "for (int i = 0; i < 30; i++) { if (i == 12) g = cube; u = u + g(i); }\n"
     "print u, seen;",
     "400\n8000\n21\n185375\n20\n"},
    // A routine that is not pure stays the rows'.
    {"CallsTheLoopDoesNotTake",
     "bool odd(int n) { return n % 2 == 1; }\n"
     "int seen = 0; int noted(int n) { seen = seen + 1; return n; }\n"
     "int c = 0; int m = 0;\n"
     "for (int i = 0; i < 40; i++) { if (odd(i)) c++; m = m + noted(i); }\n"
     "print c, seen, m;",
     "20\n40\n780\n"},
    // Boolean results taken by the loop: an if's condition, a Boolean variable, an untyped routine
    // through a variable that comes to hold a routine giving integers (inside a run of the loop
    // and between runs) and one that is not pure.
    {"BooleanResults",
     "bool odd(int n) { return n % 2 == 1; }\n"
     "function third(x) { return x % 3 == 0; }\n"
     "function half(x) { return x >> 1; }\n"
     "int seen = 0; function noted(x) { seen++; return x > 5; }\n"
     "int c = 0; bool last = false; int t = 0;\n"
     "for (int i = 0; i < 40; i++) { if (odd(i)) c++; last = odd(i + 1); }\n"
     "var p = third;\n"
     "for (int k = 0; k < 3; k++) {\n"
     "  for (int i = 0; i < 30; i++) { if (k == 0 && i == 20) p = half; if (p(i)) t = t + i; }\n"
     "  if (k == 1) p = noted; else p = third;\n"
     "}\n"
     "print c, last, t, seen;",
     "20\nfalse\n863\n30\n"},
    // The error is raised at the routine's row, with the loop's cells as the rows left them.
    {"AnErrorInsideTheRoutine",
     "int rem(int n, int d) {\n"
     "  return n % d;\n"
     "}\n"
     "int s = 0; int i = 0;\n"
     "try { for (i = 0; i < 40; i++) s = s + rem(1000, 25 - i); } catch (e) { print \"caught\", i, s; }\n"
     "for (i = 0; i < 40; i++) s = s + rem(7, 30 - i);",
     "caught\n25\n148\nerror@2: Division by zero\n"},
    // The call runs compiled on every turn and the body ends with an if without else.
    {"ACallBeforeAnIfThatEndsTheBody",
     "int inc(int n) { return n + 1; }\nint rem7(int n) { return n % 7; }\n"
     "var q = rem7; int s = 0; int w = 0;\n"
     "while (w < 500) { w = inc(w); if (w % 100 == 0) s = s + q(w); }\n"
     "print w, s;",
     "500\n16\n"},
    // A routine's loop calling through its parameter, met by two routines in turn.
    {"CallsThroughAParameterInARoutinesLoop",
     "int sq(int n) { return n * n % 1009; }\nint twice(int n) { return n + n; }\n"
     "function apply(g, int n) { int s = 0; print \"x\"; for (int i = 0; i < n; i++) s = s + g(i) + twice(i); return s; }\n"
     "print apply(sq, 50), apply(twice, 50);",
     "x\n19668\nx\n4900\n"},
    // `var f = ops[k]; f(x, y)`: the routine changes at every turn, at the top level and in a
    // routine's loop; elements holding a routine counting into a global, one giving a text, an
    // element replaced midway and a number (the call fails at its line); a variable holding an
    // object the loop's first read puts a routine over (the object lives on as the rows leave it).
    {"RoutinesPickedFromAnArrayInTurn",
     "int before = ScriptObjectListCount();\n"
     "function add(a, b) { return a + b; }\nfunction sub(a, b) { return a - b; }\nfunction mul(a, b) { return a * b; }\n"
     "int seen = 0; function noted(a, b) { seen++; return a + b + 1; }\nfunction named(a, b) { return \"t\"; }\n"
     "class P { int v = 1; }\n"
     "var ops = [add, sub, mul]; int acc = 0;\n"
     "for (int i = 0; i < 40; i++) { var f = ops[i % 3]; acc = f(acc, (i & 7) + 1) & 65535; }\n"
     "print acc;\n"
     "function fold(t, int n) { int s = 1; for (int i = 0; i < n; i++) { var g = t[i % t.length]; s = g(s, i) % 10007; if (i == 20) t[1] = sub; } return s; }\n"
     "print fold([add, mul, add], 50), fold([mul, noted, add], 30), seen;\n"
     "var last = 0; var texts = [add, named, sub];\n"
     "for (int i = 0; i < 20; i++) { var f = texts[i % 3]; last = f(i, 2); }\n"
     "print last;\n"
     "var h = new P(); var keep = h;\n"
     "for (int i = 0; i < 20; i++) { h = ops[i % 2]; acc = h(acc, i); }\n"
     "keep = null;\n"
     "print acc, ScriptObjectListCount() - before;\n"
     "var bad = [add, sub, add, 7];\n"
     "for (int i = 0; i < 40; i++) { var f = bad[i % 4]; acc = f(acc, 1); }",
     "47785\n7634\n3890\n7\nt\n47775\n3\nerror@21: Property \"f\" not found\n"},
};

INSTANTIATE_TEST_SUITE_P(RoutineCalls, CompiledLoopsTest, ::testing::ValuesIn(RoutineCallPrograms),
                         TProgramName());

// Loops that read fields of script objects; the inner loop that runs again on another object
// finds its field anew.
const TLanguageProgram FieldReadPrograms[] = {
    {"IntegerAndDoubleFields",
     "class C { int f = 3; double g = 0.25; int h = -2; }\n"
     "C c = new C(); C d = new C(); d.f = 5; int x = 0; double y = 0; int n = 0;\n"
     "for (int i = 0; i < 40; i++) { x = x + c.f * d.f - c.h; y = y + c.g * i; if (d.f > i % 7) n++; }\n"
     "C o = c;\nfor (int k = 0; k < 2; k++) { for (int j = 0; j < 10; j++) n = n + o.f; o = d; }\n"
     "print x, y, n;",
     "680\n195\n110\n"},
    // One routine's loop reads a field of that name of objects of three classes: a plain field,
    // one at another place in its object, and a property whose getter runs at every read.
    {"FieldsOfOneNameInObjectsOfOtherClasses",
     "class A { int f = 1; }\nclass B { int g = 7; int f = 100; }\n"
     "class P { int n = 0; property int f { get { n++; return n; } } }\n"
     "function sum(o) { int s = 0; for (int i = 0; i < 30; i++) s = s + o.f; return s; }\n"
     "P p = new P();\n"
     "print sum(new A()), sum(p), sum(new B()), sum(new A()), p.n;",
     "30\n465\n3000\n30\n30\n"},
    // A static field read through an object, written through its class inside the loop.
    {"AStaticFieldReadThroughAnObject",
     "class C { static int s = 5; int f = 1; }\n"
     "C c = new C(); int x = 0;\n"
     "for (int i = 0; i < 50; i++) { x = x + c.s + c.f; if (i == 25) C.s = 7; }\n"
     "print x;",
     "348\n"},
    // The field holds a double, then an integer again, between runs of a loop whose first turn
    // does not read it; a field of a text or an object is read by the rows.
    {"AFieldThatChangesItsType",
     "class C { var f = 1; var t = \"a\"; var o = null; }\n"
     "C c = new C(); c.o = c; int s = 0; double d = 0; var w = \"\";\n"
     "for (int k = 0; k < 3; k++) {\n"
     "  for (int j = 0; j < 20; j++) if (j > 0) d = d + c.f;\n"
     "  if (k == 0) c.f = 2.5; else c.f = 4;\n"
     "}\n"
     "for (int j = 0; j < 5; j++) { w = w + c.t + c.o.t; s = s + j; }\n"
     "print d, w, s;",
     "142.5\naaaaaaaaaa\n10\n"},
    // The object variable changes, then goes null inside the loop: the read fails as the rows
    // fail it (the error is not one a try catches), at its line.
    {"TheObjectGoneInsideTheLoop",
     "class C { int f = 3; }\n"
     "C c = new C(); C d = new C(); d.f = 10; int s = 0;\n"
     "for (int i = 0; i < 40; i++) { s = s + c.f; if (i == 20) c = d; if (i == 30) { print s; c = null; } }",
     "163\nerror@3: Object is null\n"},
};

INSTANTIATE_TEST_SUITE_P(FieldReads, CompiledLoopsTest, ::testing::ValuesIn(FieldReadPrograms),
                         TProgramName());

// Loops that read and write elements of script arrays by integer indexes. Anything the compiled
// form does not handle itself (a text or an object element, a hole, an index outside the array,
// another value in the array's variable) is the rows' to read, write or fail, at its line (an
// element's errors are not ones a try catches).
const TLanguageProgram ElementPrograms[] = {
    {"Sieve",
     "var a = [];\na.length = 301;\nfor (int i = 0; i <= 300; i++) a[i] = true;\nint n = 0;\n"
     "for (int i = 2; i <= 300; i++) {\n  if (a[i]) { n++; for (int j = i + i; j <= 300; j = j + i) a[j] = false; }\n}\n"
     "print n, a[97], a[98];",
     "62\ntrue\nfalse\n"},
    // The array's index list names the element a loop reached last, read or written, for the
    // host routines that go through the list; an index added after an element access adds to it.
    {"TheIndexListNamesTheLastElementReached",
     "var a = []; a.length = 10; int s = 0;\nfor (int i = 0; i < 10; i++) a[i] = i * 2;\nprint a._Get();\n"
     "for (int i = 0; i < 10; i++) s = s + a[9 - i];\nprint a._Get(), s;\n"
     "a.ClearIndexes(); a.AddIndex(4); print a._Get();\n"
     "for (int i = 0; i < 3; i++) { a.ClearIndexes(); a[7] = i; a.AddIndex(2); }\nprint a._Get();",
     "18\n0\n90\n8\nerror@8: Too many parameters\n"},
    // Integers written into holes, then integer, double and Boolean elements read and written.
    {"IntegerDoubleAndBooleanElements",
     "var a = []; a.length = 8;\nfor (int i = 0; i < 8; i++) a[i] = i * 3;\n"
     "var b = [1.5, 2.5, 3.5, 4.5]; var c = [true, false, false];\nint s = 0; double t = 0.0; int n = 0;\n"
     "for (int k = 0; k < 40; k++) {\n"
     "  s = s + a[k % 8]; a[k % 8] = s % 7;\n  t = t + b[k % 4]; b[k % 4] = t * 0.5;\n"
     "  if (c[k % 3]) n++;\n  c[k % 3] = !c[(k + 1) % 3];\n}\n"
     "print s, t, n, a[3], b[2], c[0], c[1], c[2];",
     "126\n33663.580078125\n20\n0\n13425.4248046875\nfalse\ntrue\nfalse\n"},
    // The first read of each product is a copy of its own, which the second read cannot change.
    {"TwoElementsInOneExpression",
     "var a = [3, 5, 7, 11]; var b = [0.5, 1.5]; int s = 0; double t = 0;\n"
     "for (int i = 0; i < 20; i++) { s = s + a[i % 4] * a[(i + 1) % 4]; t = t + b[i % 2] * b[(i + 1) % 2] + a[i % 4]; }\n"
     "print s, t;",
     "800\n145\n"},
    // A text and an object element are read by the rows; integers written over them release them.
    {"TextAndObjectElements",
     "class P { int v = 4; }\nvar a = [1, \"two\", 3, new P()];\nint s = 0; string t = \"\";\n"
     "for (int i = 0; i < 12; i++) {\n  if (i % 4 == 1) t = t + a[1];\n  if (i % 4 == 3) s = s + a[3].v;\n  s = s + a[0] + a[2];\n}\n"
     "for (int i = 0; i < 6; i++) a[i % 4] = i;\nprint s, t, a[0], a[1], a[2], a[3];",
     "60\ntwotwotwo\n4\n5\n2\n3\n"},
    {"ReadPastTheEnd",
     "var a = [5, 6, 7]; int s = 0;\nfor (int i = 0; i < 10; i++) { if (i == 2) print s; s = s + a[i]; }",
     "11\nerror@2: Index out of range\n"},
    {"ReadAtANegativeIndex",
     "var a = [5, 6, 7]; int s = 0;\nfor (int i = 2; i > -5; i--) { if (i == 0) print s; s = s + a[i]; }",
     "13\nerror@2: Index out of range\n"},
    {"WritePastTheEnd",
     "var a = [5, 6, 7];\nfor (int i = 0; i < 10; i++) { if (i == 3) print a[0], a[2]; a[i] = i * 2; }",
     "0\n4\nerror@2: Index out of range\n"},
    {"AHoleRead",
     "var a = []; a.length = 4; a[0] = 1; a[2] = 3; int s = 0;\n"
     "for (int i = 0; i < 8; i++) { if (i % 2 == 0) s = s + a[i % 4]; else s = s + 100; }\nprint s;\n"
     "for (int i = 0; i < 8; i++) { if (i == 1) print s; s = s + a[i % 4]; }",
     "408\n409\nerror@4: Invalid variant operation\n"},
    // The rows print each element read: the read's result is the element's own cell.
    {"AnElementPrintedInTheLoop",
     "var a = [4, 5, 6]; int s = 0;\nfor (int i = 0; i < 6; i++) { s = s + i; print a[i % 3]; }\nprint s;",
     "4\n5\n6\n4\n5\n6\n15\n"},
    // The array resized between two runs of the loop: the read's result still names an element
    // of the freed block, which no translation or entry may read.
    {"TheArrayResizedBetweenRunsOfTheLoop",
     "var a = [true, false, true]; int n = 0;\nfor (int i = 0; i < 20; i++) { if (a[i % 3]) n++; if (i == 10) a.length = 2000; }\nprint n;",
     "13\n"},
    // Another array, then no array at all, in the variable the loop indexes.
    {"TheArrayReplacedInsideTheLoop",
     "var a = [1, 2, 3, 4]; int s = 0;\nfor (int i = 0; i < 8; i++) { s = s + a[i % 4]; if (i == 3) a = [10, 20, 30, 40]; }\nprint s;\n"
     "for (int i = 0; i < 8; i++) { s = s + a[i % 4]; if (i == 5) { print s; a = 5; } }",
     "110\n240\nerror@4: Property \"a\" not found\n"},
    // The element that holds the array is read through, then overwritten.
    {"AnElementHoldingItsOwnArray",
     "var a = [1, 2, 3]; a[1] = a; int s = 0;\n"
     "for (int i = 0; i < 9; i++) { if (i % 3 == 1 && i < 6) s = s + a[1][2]; else if (i % 3 != 1) s = s + a[i % 3]; if (i == 6) a[1] = 5; }\n"
     "print s, a[1];",
     "18\n5\n"},
    // Loops of routines on an array parameter, one beside a reference parameter to its element.
    {"ElementsInRoutines",
     "function fill(arr, int n) { for (int i = 0; i < n; i++) arr[i] = i * i; }\n"
     "function bump(arr, ref x) { for (int i = 0; i < 5; i++) { arr[0] = arr[0] + 1; x = x + 10; } }\n"
     "var a = []; a.length = 6; fill(a, 6); bump(a, a[0]); print a[0], a[5];",
     "55\n25\n"},
    // Element copies: within one array and between two, an integer over a double element, sorted
    // by swaps through a temporary after comparing two elements.
    {"ElementsCopiedToElements",
     "var a = [5, 3, 8, 1, 9, 2, 7]; var b = []; b.length = 7; var c = [0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5]; var d = [0.25, 1.5, 2];\n"
     "for (int i = 0; i < 7; i++) { b[i] = a[6 - i]; c[i] = a[i] * 2; d[i % 3] = d[(i + 1) % 3] + 0.5; }\n"
     "for (int k = 0; k < 6; k++) for (int j = 0; j < 6; j++) if (a[j] > a[j + 1]) { int t = a[j]; a[j] = a[j + 1]; a[j + 1] = t; }\n"
     "print a, b, c, d;",
     "[1,2,3,5,7,8,9]\n[7,2,9,1,8,3,5]\n[10,6,16,2,18,4,14]\n[3.5,3,3.5]\n"},
    // An element copied onto itself, and elements of one array reached through two variables.
    {"AnElementCopiedOntoItselfAndThroughASecondName",
     "var a = [1, 2, 3, 4]; var b = a; int s = 0;\n"
     "for (int i = 0; i < 20; i++) { a[i % 4] = a[i % 4]; b[(i + 1) % 4] = a[i % 4] + 1; s = s + b[i % 4]; }\n"
     "print a, s;",
     "[21,18,19,20]\n210\n"},
    // Text elements copied, and copied over; numbers copied over texts release them.
    {"TextElementsCopied",
     "var a = [1, \"x\", 3, \"y\"]; var b = [0, 0, 0, 0]; var c = [\"p\", \"q\", 2.5];\n"
     "for (int i = 0; i < 12; i++) { b[i % 4] = a[(i + 1) % 4]; c[i % 3] = a[(i + 2) % 4]; }\n"
     "print b, c;",
     "[x,3,y,1]\n[y,1,x]\n"},
    {"ACopyReadingPastTheEnd",
     "var a = [5, 6, 7]; var b = [0, 0, 0, 0];\nfor (int i = 0; i < 10; i++) {\n  if (i == 3) print b;\n  b[i] = a[i] + 1;\n}",
     "[6,7,8,0]\nerror@4: Index out of range\n"},
    {"ACopyWritingPastTheEnd",
     "var a = [5, 6, 7]; var b = [0, 1, 2, 3, 4];\nfor (int i = 0; i < 10; i++) {\n  if (i == 3) print a;\n  a[i] = b[i + 1];\n}",
     "[1,2,3]\nerror@4: Index out of range\n"},
    // The array read is resized, then is the array written, which is then replaced.
    {"CopiesBetweenArraysResizedAndReplaced",
     "var a = [1, 2, 3, 4]; var b = [10, 20, 30, 40];\n"
     "for (int i = 0; i < 16; i++) { a[i % 4] = b[(i + 1) % 4] + a[i % 4]; if (i == 5) b.length = 800; if (i == 9) b = a; if (i == 12) a = [0.5, 0.5, 0.5, 0.5]; }\n"
     "print a, b;",
     "[0.5,107.5,85.5,153.5]\n[153,92,107,85]\n"},
    // The index is read when the element is written, after the read's index counted it up; a
    // text element read hands such a copy to the rows, which must not count it up twice.
    {"ACopyWhoseValueCountsItsIndexUp",
     "var t = [1, 2, \"x\", 4, 5, 6, 7, 8]; var c = []; c.length = 8; int j = 0;\n"
     "for (int k = 0; k < 6; k++) c[j] = t[j++];\nprint c, j;",
     "[null,1,2,x,4,5,6,null]\n6\n"},
    // Sorts in routines on an array parameter: a recursive one, whose every call starts with its
    // temporaries empty, and one of numbers of two kinds and of texts; a routine's temporary that
    // a branch not yet taken writes.
    {"SortsInRoutines",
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
     "function bubble(b) { for (int i = b.length - 1; i > 0; i--) for (int j = 0; j < i; j++) if (b[j] > b[j + 1]) { var t = b[j]; b[j] = b[j + 1]; b[j + 1] = t; } }\n"
     "function half(int n) { double s = 0; for (int i = 0; i < n; i++) if (i > 5) s = s + i / 2; return s; }\n"
     "var a = []; a.length = 40; int x = 1;\n"
     "for (int i = 0; i < 40; i++) { x = (x * 75 + 74) % 101; a[i] = x; }\n"
     "qs(a, 0, 39); int h = 0;\n"
     "for (int i = 0; i < 40; i++) h = h * 3 + a[i] & 65535;\n"
     "var b = [4, 2.5, 9, 1, 7, 3.25, 8, 0]; var c = [\"pear\", \"fig\", \"apple\", \"kiwi\"];\n"
     "bubble(b); bubble(c);\n"
     "print a[0], a[20], a[39], h, b, c, half(30), half(3);",
     "2\n46\n96\n32466\n[0,1,2.5,3.25,4,7,8,9]\n[apple,fig,kiwi,pear]\n210\n0\n"},
    // The element rows of a routine meet another array at each call: each reads and writes the
    // array it is given, an array of arrays, a text and an index past the end as the rows do.
    {"OneRowMeetingManyArrays",
     "function at(a, int i) { return a[i]; }\n"
     "function put(a, int i, v) { a[i] = v; }\n"
     "var p = [1, 2, 3]; var q = [10, 20, 30, 40]; var m = [[5, 6], [7, 8]]; int s = 0;\n"
     "for (int k = 0; k < 12; k++) { s = s + at(p, k % 3) + at(q, k % 4); if (k % 2 == 0) put(p, k % 3, k); else put(q, k % 4, k * 2); }\n"
     "print s, p, q, at(m, 1)[0], at(\"abc\", 1), at(p, 2);\n"
     "print at(q, 4);",
     "246\n[6,10,8]\n[10,18,30,22]\n7\na\n8\nerror@1: Index out of range\n"},
    // A loop translated in one activation runs in the next on that activation's own arrays: ones
    // made anew per call and read again after a deeper call returned, one called from inside its
    // own loop, parameters of other lengths (the short one must fail at its line), and a merge
    // sort, whose every call makes, reads and writes arrays of its own.
    {"LoopsOnEachActivationsOwnArrays",
     "function fill(int n) { var a = []; a.length = n; int s = 0; for (int i = 0; i < n; i++) a[i] = i * n;\n"
     " for (int j = 0; j < n; j++) s = s + a[j]; if (n > 1) s = s + fill(n - 1); for (int k = 0; k < n; k++) s = s + a[k]; return s; }\n"
     "function walk(int d) { var a = []; a.length = 20; int s = 0;\n"
     " for (int i = 0; i < 20; i++) { a[i] = d * 100 + i; if (i == 10 && d > 0) s = s + walk(d - 1); s = s + a[i]; } return s; }\n"
     "function msort(a) { int n = a.length; if (n < 2) return a; int h = n >> 1;\n"
     " var l = []; l.length = h; var r = []; r.length = n - h;\n"
     " for (int p = 0; p < h; p++) l[p] = a[p]; for (int q = h; q < n; q++) r[q - h] = a[q];\n"
     " l = msort(l); r = msort(r); var o = []; o.length = n; int i = 0; int j = 0; int k = 0;\n"
     " while (i < h && j < n - h) { if (l[i] <= r[j]) { o[k] = l[i]; i++; } else { o[k] = r[j]; j++; } k++; }\n"
     " while (i < h) { o[k] = l[i]; i++; k++; } while (j < n - h) { o[k] = r[j]; j++; k++; } return o; }\n"
     "var m = []; m.length = 300; int x = 3; for (int i = 0; i < 300; i++) { x = (x * 75 + 74) % 1009; m[i] = x; }\n"
     "var s = msort(m); int bad = 0; int h = 0; for (int i = 0; i < 300; i++) { if (i > 0 && s[i - 1] > s[i]) bad++; h = (h * 7 + s[i]) & 65535; }\n"
     "print fill(30), walk(4), bad, s[0], s[299], h;\n"
     "function total(a, int n) { int t = 0;\n"
     " for (int i = 0; i < n; i++) t = t + a[i]; return t; }\n"
     "var p = []; p.length = 40; for (int i = 0; i < 40; i++) p[i] = i;\n"
     "print total(p, 40), total([5, 6, 7], 3), total(p, 30);\n"
     "print total([5, 6, 7], 30);",
     "206770\n20950\n0\n0\n1004\n40622\n780\n18\n435\nerror@15: Index out of range\n"},
    // Arrays of arrays: an element of an inner array read and written by two indexes (numbers
    // of each kind), one row array held by two outer elements, rows of other lengths, an inner
    // element that holds no array (a text, read by the rows), a row replaced inside the loop, and
    // an inner element a reference parameter names beside the loop's writes into it.
    {"ArraysOfArraysReadAndWritten",
     "var g = []; g.length = 4;\n"
     "for (int i = 0; i < 4; i++) { var r = []; r.length = 5; for (int j = 0; j < 5; j++) r[j] = i * 10 + j; g[i] = r; }\n"
     "int s = 0; var b = [[true, false], [false, true]]; int n = 0; var d = [[0.5, 1.5], [2.5, 3.5]]; double t = 0;\n"
     "for (int k = 0; k < 3; k++)\n"
     "  for (int i = 0; i < 4; i++)\n"
     "    for (int j = 0; j < 5; j++) {\n"
     "      s = s + g[i][j]; g[i][j] = g[(i + 1) % 4][(j + 2) % 5] + k;\n"
     "      if (b[i % 2][j % 2]) n++; b[j % 2][i % 2] = !b[i % 2][j % 2];\n"
     "      t = t + d[j % 2][i % 2]; d[i % 2][j % 2] = d[j % 2][i % 2] + 0.25;\n"
     "    }\n"
     "print s, n, t, g[0][0], g[3][4], g[2], b, d;",
     "1195\n33\n222.75\n34\n37\n[27,28,24,25,26]\n[[true,false],[true,true]]\n[[5,5.25],[5.5,6.5]]\n"},
    {"ARowHeldByTwoOuterElements",
     "var r = [0, 0, 0]; var g = [r, r, [0, 0, 0]];\n"
     "for (int i = 0; i < 30; i++) g[i % 3][i % 3] = g[(i + 1) % 3][i % 3] + 1;\n"
     "print r, g[2];",
     "[10,1,0]\n[0,0,1]\n"},
    {"RowsOfOtherLengths",
     "var g = [[1, 2, 3], [4]]; int s = 0;\nfor (int i = 0; i < 6; i++) { print s; s = s + g[i % 2][i % 3]; }",
     "0\n1\nerror@2: Index out of range\n"},
    {"AnInnerElementHoldingAText",
     "var g = [[1, 2], [3, 4], \"xyz\"]; string s = \"\";\nfor (int i = 0; i < 6; i++) s = s + toString(g[i % 3][1]);\nprint s;",
     "24x24x\n"},
    {"ARowReplacedInsideTheLoop",
     "var g = [[1, 2], [3, 4]]; int s = 0;\n"
     "for (int i = 0; i < 8; i++) { s = s + g[i % 2][1]; g[0][0] = s; if (i == 3) g[1] = [7, 8]; }\nprint s, g;",
     "32\n[[32,2],[7,8]]\n"},
    {"AnInnerElementPassedByReference",
     "function bump(ref x, g) { for (int i = 0; i < 4; i++) { g[0][1] = g[0][1] + 1; x = x + 10; } return x; }\n"
     "var g = [[1, 2], [3, 4]]; print bump(g[0][1], g), g[0];",
     "42\n[1,6]\n"},
};

// Loops over texts run compiled: texts read from elements (lent or copied), compared, put into
// variables and written into elements.
const TLanguageProgram TextRegisterPrograms[] = {
    // Insertion sorts by each of the four orders, over double-byte (Shift-JIS), empty, equal, case-
    // and length-differing texts: the bytes order unsigned, then the length.
    {"TextsSortedByEveryOrder",
     "var k = [\"\x83\x41\", \"\x83\x41\x83\x42\", \"\", \"a\", \"A\", \"ab\", \"\x82\xa0\", \"z\", \"a\", \"\x83\x40\", \"a\x83\x41\", \"\x82\x9f\"];\n"
     "var w = []; w.length = 60; int x = 7; for (int i = 0; i < 60; i++) { x = (x * 75 + 74) % 101; w[i] = k[x % 12]; }\n"
     "function show(a) { string r = \"\"; for (int i = 0; i < a.length; i++) r = r + a[i] + \"|\"; return r; }\n"
     "var u = []; u.length = 60;\n"
     "for (int i = 0; i < 60; i++) u[i] = w[i];\n"
     "for (int i = 1; i < 60; i++) { string v = u[i]; int j = i - 1; while (j >= 0 && u[j] > v) { u[j + 1] = u[j]; j--; } u[j + 1] = v; }\n"
     "print show(u);\n"
     "for (int i = 0; i < 60; i++) u[i] = w[i];\n"
     "for (int i = 1; i < 60; i++) { string v = u[i]; int j = i - 1; while (j >= 0 && u[j] < v) { u[j + 1] = u[j]; j--; } u[j + 1] = v; }\n"
     "print show(u);\n"
     "for (int i = 0; i < 60; i++) u[i] = w[i];\n"
     "for (int i = 1; i < 60; i++) { string v = u[i]; int j = i - 1; while (j >= 0 && v <= u[j]) { u[j + 1] = u[j]; j--; } u[j + 1] = v; }\n"
     "print show(u);\n"
     "for (int i = 0; i < 60; i++) u[i] = w[i];\n"
     "for (int i = 1; i < 60; i++) { string v = u[i]; int j = i - 1; while (j >= 0 && v >= u[j]) { u[j + 1] = u[j]; j--; } u[j + 1] = v; }\n"
     "print show(u);",
     "|||||A|A|A|A|A|A|A|a|a|a|a|a|a|a|a|a|a|ab|ab|ab|ab|ab|ab|a\x83" "A|a\x83" "A|a\x83" "A|a\x83" "A|z|z|z|z|z|z|\x82\x9F|\x82\x9F|\x82\x9F|\x82\x9F|\x82\xA0|\x82\xA0|\x82\xA0|\x82\xA0|\x82\xA0|\x82\xA0|\x83@|\x83@|\x83@|\x83" "A|\x83" "A|\x83" "A|\x83" "A|\x83" "A|\x83" "A\x83" "B|\x83" "A\x83" "B|\x83" "A\x83" "B|\x83" "A\x83" "B|\n\x83" "A\x83" "B|\x83" "A\x83" "B|\x83" "A\x83" "B|\x83" "A\x83" "B|\x83" "A|\x83" "A|\x83" "A|\x83" "A|\x83" "A|\x83@|\x83@|\x83@|\x82\xA0|\x82\xA0|\x82\xA0|\x82\xA0|\x82\xA0|\x82\xA0|\x82\x9F|\x82\x9F|\x82\x9F|\x82\x9F|z|z|z|z|z|z|a\x83" "A|a\x83" "A|a\x83" "A|a\x83" "A|ab|ab|ab|ab|ab|ab|a|a|a|a|a|a|a|a|a|a|A|A|A|A|A|A|A||||||\n|||||A|A|A|A|A|A|A|a|a|a|a|a|a|a|a|a|a|ab|ab|ab|ab|ab|ab|a\x83" "A|a\x83" "A|a\x83" "A|a\x83" "A|z|z|z|z|z|z|\x82\x9F|\x82\x9F|\x82\x9F|\x82\x9F|\x82\xA0|\x82\xA0|\x82\xA0|\x82\xA0|\x82\xA0|\x82\xA0|\x83@|\x83@|\x83@|\x83" "A|\x83" "A|\x83" "A|\x83" "A|\x83" "A|\x83" "A\x83" "B|\x83" "A\x83" "B|\x83" "A\x83" "B|\x83" "A\x83" "B|\n\x83" "A\x83" "B|\x83" "A\x83" "B|\x83" "A\x83" "B|\x83" "A\x83" "B|\x83" "A|\x83" "A|\x83" "A|\x83" "A|\x83" "A|\x83@|\x83@|\x83@|\x82\xA0|\x82\xA0|\x82\xA0|\x82\xA0|\x82\xA0|\x82\xA0|\x82\x9F|\x82\x9F|\x82\x9F|\x82\x9F|z|z|z|z|z|z|a\x83" "A|a\x83" "A|a\x83" "A|a\x83" "A|ab|ab|ab|ab|ab|ab|a|a|a|a|a|a|a|a|a|a|A|A|A|A|A|A|A||||||\n"},
    {"TextsSortedByInsertion",
     "string letters = \"etaoinshrdlucmfw\";\n"
     "var w = []; w.length = 60; int x = 5;\n"
     "for (int i = 0; i < 60; i++) {\n"
     "  string s = \"\";\n"
     "  for (int j = 0; j < 5; j++) { x = (x * 75 + 74) % 65537; s = s + letters[x % 16 + 1]; }\n"
     "  w[i] = s;\n"
     "}\n"
     "for (int i = 1; i < 60; i++) { string v = w[i]; int j = i - 1; while (j >= 0 && w[j] > v) { w[j + 1] = w[j]; j--; } w[j + 1] = v; }\n"
     "print w[0], w[30], w[59];",
     "afsmc\nmeshw\nwcmdt\n"},
    // A sort in a routine, on its array parameter, with texts of its own.
    {"TextsSortedInARoutine",
     "function isort(a) { for (int i = 1; i < a.length; i++) { var v = a[i]; int j = i - 1; while (j >= 0 && a[j] > v) { a[j + 1] = a[j]; j--; } a[j + 1] = v; } return a; }\n"
     "var k = [\"q\", \"\x83\x41\", \"b\", \"\", \"qq\", \"B\"]; var w = []; w.length = 30; for (int i = 0; i < 30; i++) w[i] = k[(i * 7) % 6];\n"
     "print isort(w), isort([\"b\", \"a\", \"\x83\x41\", \"\", \"a\"]);",
     "[,,,,,B,B,B,B,B,b,b,b,b,b,q,q,q,q,q,qq,qq,qq,qq,qq,\x83" "A,\x83" "A,\x83" "A,\x83" "A,\x83" "A]\n[,a,a,b,\x83" "A]\n"},
    // An element read at index 0, then up to past the end; a write past the end.
    {"TextsReadAndWrittenAtIndexZeroAndPastTheEnd",
     "var w = [\"p\", \"q\", \"r\"]; string t = \"\"; int n = 0;\n"
     "for (int i = 0; i < 30; i++) { if (w[i % 3] > t) n++; t = w[i % 3]; if (w[0] < t) n = n + 10; }\nprint n, t;\n"
     "for (int i = 0; i < 30; i++) { t = w[i]; if (t > \"a\") n++; }\n",
     "221\nr\nerror@4: Index out of range\n"},
    {"ATextWrittenPastTheEnd",
     "var w = [\"p\", \"q\", \"r\"]; string t = \"s\";\n"
     "for (int i = 0; i < 30; i++) { if (i == 2) print w; w[i] = t; }\n",
     "[s,s,r]\nerror@2: Index out of range\n"},
    // Elements given a number between runs of the loop and inside it, and a text variable copied
    // from one: each compare or copy meets what the rows meet.
    {"TextElementsGivenNumbers",
     "var w = [\"d\", \"b\", \"c\", \"a\"]; int n = 0; string v = \"b\";\n"
     "for (int i = 0; i < 30; i++) { if (w[i % 4] > v) n++; w[(i + 1) % 4] = w[i % 4]; }\nprint n, w;\n"
     "w[2] = 5; for (int i = 0; i < 30; i++) { v = w[(i + 2) % 4]; w[i % 4] = v; }\nprint w, v;\n"
     "var k = [\"x\", \"y\", 7]; var t = \"s\"; for (int i = 0; i < 30; i++) { t = k[i % 3]; if (i == 25) print t; }\nprint t;\n"
     "w = [\"d\", \"b\", \"c\", \"a\"]; for (int i = 0; i < 30; i++) { if (i == 12) w[1] = 3; if (w[i % 4] > \"b\") n++; }\nprint n;",
     "30\n[d,d,d,d]\n[5,d,5,d]\nd\ny\n7\nerror@8: Could not convert variant of type (String) into type (Double)\n"},
    // Every byte of a text holding double-byte characters, by its 1-based position; position 0,
    // one past the end and a position of the empty text fail at their lines.
    {"DoubleByteTextsIndexedAtEveryPosition",
     "string g = \"\x83\x41z\x82\xa0\"; string r = \"\"; int n = 0;\n"
     "for (int k = 0; k < 8; k++) for (int i = 1; i <= 5; i++) { string c = g[i]; r = r + c; if (c > \"z\") n++; }\n"
     "print r == g + g + g + g + g + g + g + g, n;\n"
     "for (int i = 0; i < 30; i++) { r = g[i % 6 + 1]; }\n",
     "true\n24\nerror@4: Index out of range\n"},
    {"TextsIndexedAtZeroAndInTheEmptyText",
     "string g = \"abc\"; string e = \"\"; string r = \"\";\n"
     "for (int i = 0; i < 30; i++) { r = r + g[i % 3 + 1]; if (i == 25) print r; if (i == 26) r = g[0]; }\n"
     "for (int i = 0; i < 30; i++) { r = g[i % 3 + 1]; if (i == 25) r = e[1]; }\n",
     "abcabcabcabcabcabcabcabcab\nerror@2: Index out of range\n"},
    // Texts joined onto themselves, onto others and before them, with a copy of the text kept
    // before each join, and the empty text; then a number met mid-loop.
    {"TextsJoined",
     "var k = [\"a\", \"\x82\xa0\", \"\"]; string s = \"\"; string t = \"\"; string u = \"\"; string p = \"\"; string q = \"\";\n"
     "for (int i = 0; i < 40; i++) { u = s; s = s + k[i % 3]; t = s + \"|\"; p = k[i % 3] + p; }\n"
     "for (int i = 0; i < 40; i++) q = q + k[i % 3];\n"
     "print s, t == s + \"|\", u.length, p.length, p == s, q == s;\n"
     "k[2] = 5; for (int i = 0; i < 40; i++) { q = q + k[i % 3]; }\n",
     "a\x82\xA0" "a\x82\xA0" "a\x82\xA0" "a\x82\xA0" "a\x82\xA0" "a\x82\xA0" "a\x82\xA0" "a\x82\xA0" "a\x82\xA0" "a\x82\xA0" "a\x82\xA0" "a\x82\xA0" "a\x82\xA0" "a\ntrue\n39\n40\ntrue\ntrue\nerror@5: Could not convert variant of type (String) into type (Double)\n"},
    {"AnArrayReplacedBetweenAndInsideRunsOfTheLoop",
     "var w = [\"d\", \"b\", \"c\", \"a\"]; var o = [\"z\", \"y\"]; int n = 0;\n"
     "for (int r = 0; r < 3; r++) {\n"
     "  for (int i = 0; i < 20; i++) { if (w[i % 2] > w[(i + 1) % 2]) { string t = w[i % 2]; w[i % 2] = w[(i + 1) % 2]; w[(i + 1) % 2] = t; n++; } if (r == 1 && i == 9) w = o; }\n"
     "  print n, w; if (r == 0) w = [\"q\", \"p\", \"o\"];\n"
     "}\n"
     "for (int i = 0; i < 20; i++) { if (i == 7) w = 5; if (w[i % 2] > \"a\") n++; }",
     "20\n[d,b,c,a]\n40\n[z,y]\n60\n[z,y]\nerror@6: Property \"w\" not found\n"},
};

INSTANTIATE_TEST_SUITE_P(TextRegisters, CompiledLoopsTest, ::testing::ValuesIn(TextRegisterPrograms),
                         TProgramName());

INSTANTIATE_TEST_SUITE_P(Elements, CompiledLoopsTest, ::testing::ValuesIn(ElementPrograms),
                         TProgramName());

// Loops whose condition reads the length of an array a variable holds, and loops handing elements
// to routines held in variables. The length is read at each turn: an array grown, shrunk,
// replaced or no array any more inside the loop is met at once, and a routine variable given
// another routine, one that is not pure or no routine at all goes on as the rows go on.
const TLanguageProgram ArrayLengthPrograms[] = {
    // Parameters of integer, Boolean, double and mixed elements, an empty array, the name in
    // other cases, and a text element that fails the sum at the routine's line.
    {"LengthsOfArrayParameters",
     "function total(a) { int s = 0; for (int i = 0; i < a.length; i++) s = s + a[i]; return s; }\n"
     "function trues(a) { int n = 0; for (int i = 0; i < a.Length; i++) if (a[i]) n++; return n; }\n"
     "var e = []; var b = [true, false, true, true]; var d = [0.5, 2, 1.25];\n"
     "print total([3, 4, 5]), total(e), trues(b), total(d);\n"
     "var m = []; m.length = 30; for (int i = 0; i < m.LENGTH; i++) m[i] = i; print total(m);\n"
     "print total([1, 2.5, \"x\"]);",
     "12\n0\n3\n3.75\n435\nerror@1: Could not convert variant of type (String) into type (Double)\n"},
    {"TheArrayResizedReplacedOrANumberInsideTheLoop",
     "var a = [1, 2, 3]; int s = 0;\n"
     "for (int i = 0; i < a.length; i++) { s = s + a[i]; if (i == 1) { a.length = 6; a[3] = 10; a[4] = 20; a[5] = 30; } }\n"
     "print s, a;\n"
     "for (int i = 0; i < a.length; i++) { s = s + a[i]; if (i == 3) a.length = 4; }\n"
     "print s, a.length;\n"
     "for (int i = 0; i < a.length; i++) { if (i == 2) a = [7, 8, 9, 10, 11]; s = s + a[i]; }\n"
     "print s;\n"
     "function walk(b) { int t = 0; for (int i = 0; i < b.length; i++) { t = t + i; if (i == 3) b = 7; } return t; }\n"
     "print walk([1, 2, 3]);\n"
     "print walk([1, 2, 3, 4, 5, 6]);",
     "66\n[1,2,3,10,20,30]\n82\n4\n115\n3\nerror@8: Invalid variant operation\n"},
    // `r[i] = f(a[i])` and `if (p(a[i]))` with the routine in a parameter: replaced by another
    // pure routine, by one counting into a global, by a number (the call fails at its line).
    {"RoutineValuesCalledOnElements",
     "function twice(x) { return x * 2 + 1; }\n"
     "function neg(x) { return -x; }\n"
     "int seen = 0; function noted(x) { seen++; return x + 100; }\n"
     "function map(a, f) { var r = []; r.length = a.length; for (int i = 0; i < a.length; i++) { if (i == 5) f = neg; if (i == 8) f = noted; r[i] = f(a[i]); } return r; }\n"
     "var a = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11];\n"
     "print map(a, twice), seen;\n"
     "function third(x) { return x % 3 == 0; }\n"
     "function count(a, p) { int c = 0; for (int i = 0; i < a.length; i++) if (p(a[i])) c++; return c; }\n"
     "print count(a, third), count([3, \"6\", 9, 2.5, 12], third);\n"
     "function mapTo(a, f) {\n"
     "  var r = []; r.length = a.length;\n"
     "  for (int i = 0; i < a.length; i++) { if (i == 4) f = 12; r[i] = f(a[i]); }\n"
     "  return r;\n"
     "}\n"
     "print mapTo(a, twice);",
     "[1,3,5,7,9,-5,-6,-7,108,109,110,111]\n4\n4\n4\nerror@12: Property \"f\" not found\n"},
    // An element handed to a routine that takes it by reference is that element itself.
    {"ElementsPassedByReference",
     "function inc(ref x) { x = x + 1; return x; }\n"
     "function big(ref x) { return x > 3; }\n"
     "var a = [1, 2, 3, 4, 5, 6]; var r = []; r.length = 6; int c = 0;\n"
     "for (int i = 0; i < a.length; i++) r[i] = inc(a[i]);\n"
     "for (int k = 0; k < 3; k++) for (int i = 0; i < a.length; i++) if (big(a[i])) c++;\n"
     "print a, r, c;",
     "[2,3,4,5,6,7]\n[2,3,4,5,6,7]\n12\n"},
    // A reference parameter given an element of the array the loop writes, read and written
    // beside the element writes.
    {"AReferenceParameterThatIsAnElementOfTheArrayWritten",
     "function bump(ref x, a) {\n  for (int i = 0; i < 4; i++) { a[1] = a[1] + 1; x = x + 10; }\n  return x;\n}\n"
     "var a = [1, 2, 3]; int y = 5;\nprint bump(a[1], a), a;\nprint bump(y, a), y, a;\nprint bump(a[2], a), a;\n"
     "function sum(ref x, a) {\n  int s = 0;\n  for (int i = 0; i < 4; i++) { a[1] = a[1] + 1; s = s + x; }\n  return s;\n}\n"
     "var r = [0];\nfor (int k = 0; k < 2; k++) r[0] = r[0] + sum(a[1], a);\nprint r[0], a;\nfor (int k = 0; k < 2; k++) r[0] = r[0] + sum(a[2], a);\nprint r[0], a;",
     "42\n[1,6,3]\n45\n45\n[1,10,3]\n43\n[1,14,3]\n128\n[1,22,3]\n152\n[1,30,3]\n"},
    // A recursion making and sizing arrays of its own in every call, its loops bounded by their
    // lengths: the arrays made are those the rows make.
    {"ArraysMadeInARecursion",
     "int before = ScriptObjectListCount();\n"
     "function msort(a) { int n = a.length; if (n < 2) return a; int h = n >> 1;\n"
     " var l = []; l.length = h; var r = []; r.length = n - h;\n"
     " for (int p = 0; p < l.length; p++) l[p] = a[p]; for (int q = 0; q < r.length; q++) r[q] = a[q + h];\n"
     " l = msort(l); r = msort(r); var o = []; o.length = n; int i = 0; int j = 0; int k = 0;\n"
     " while (i < l.length && j < r.length) { if (l[i] <= r[j]) { o[k] = l[i]; i++; } else { o[k] = r[j]; j++; } k++; }\n"
     " while (i < l.length) { o[k] = l[i]; i++; k++; } while (j < r.length) { o[k] = r[j]; j++; k++; } return o; }\n"
     "var m = []; m.length = 50; int x = 3; for (int i = 0; i < m.length; i++) { x = (x * 75 + 74) % 1009; m[i] = x; }\n"
     "var s = msort(m);\n"
     "print s[0], s[25], s[49], ScriptObjectListCount() - before;\n"
     "var t = msort([5, 4.5, 3, 2.25, 1]);\n"
     "print t, ScriptObjectListCount() - before;",
     "27\n602\n1003\n148\n[1,2.25,3,4.5,5]\n160\n"},
};

INSTANTIATE_TEST_SUITE_P(ArrayLengths, CompiledLoopsTest, ::testing::ValuesIn(ArrayLengthPrograms),
                         TProgramName());

// Loops that read members of texts (`k.length`, `k.charCodeAt(i)`): texts of double-byte
// characters and empty ones, positions before and past the end, two texts in turn, a variable
// given another text or a number inside the loop (the read fails at its line), a text written by
// the loop itself; no read leaves an object the rows would not.
const TLanguageProgram TextMemberPrograms[] = {
    {"TextMembersOfDoubleByteAndEmptyTexts",
     "int before = ScriptObjectListCount();\n"
     "function code(string k) { int h = 0; for (int i = -2; i < k.length + 2; i++) h = h * 3 + k.charCodeAt(i) + k.length; return h; }\n"
     "print code(\"ab\"), code(\"\x82\xa0\x82\xa2x\"), code(\"\");\n"
     "string g = \"\x83\x41z\"; int n = 0;\n"
     "for (int i = 0; i < 12; i++) n = n + g.charCodeAt(i % 5 - 1) * g.length;\n"
     "print n, ScriptObjectListCount() - before;",
     "3901\n190087\n-40\n2286\n1\n"},
    {"TwoTextsReadInTurn",
     "function mix(string a, string b) { int s = 0; for (int i = 0; i < 7; i++) s = s * 5 + a.charCodeAt(i) - b.charCodeAt(i + 1) + a.length * b.length; return s; }\n"
     "print mix(\"hello\", \"\x82\xa0-\"), mix(\"\", \"ab\");",
     "-322485\n-1546875\n"},
    {"AVariableGivenAnotherTextOrANumberInsideTheLoop",
     "var a = [\"abcd\", \"xy\", \"\x82\xa0\", \"long text\", 25]; var v = a[0]; int n = 0;\n"
     "for (int i = 0; i < 8; i++) { if (i == 2) v = a[1]; if (i == 4) v = a[2]; if (i == 6) v = a[3]; n = n * 3 + v.length + v.charCodeAt(i % 3); }\n"
     "print n;\n"
     "for (int i = 0; i < 6; i++) { if (i == 3) v = a[4]; n = n + v.charCodeAt(0); }\n"
     "print n;",
     "310224\nerror@4: Invalid variant operation\n"},
    {"ATextTheLoopWritesItself",
     "string t = \"a\"; int n = 0;\n"
     "for (int i = 0; i < 6; i++) { n = n * 2 + t.length + t.charCodeAt(i); t = t + \"\x82\xa0\"; }\n"
     "print n, t.length;",
     "7611\n13\n"},
    {"AClassOfTheScriptNamedString",
     "function sum(string k) { int n = 0; for (int i = 0; i < 6; i++) n = n * 2 + k.charCodeAt(i % 3); return n; }\n"
     "class String { function charCodeAt(int i) { return i + 5; } }\n"
     "print sum(\"abc\");\n",
     "351\n"},
    // A probe of an open hash table, run again and again: elements holding a number, null, an
    // array, an object, texts equal to the key but for their length, double-byte texts and an
    // empty one, compared with typed and untyped texts both ways round.
    {"ElementsComparedWithTextsInAHashProbe",
     "class P { int v = 1; }\n"
     "var keys = [\"\", 1, null, [\"ab\"], new P(), \"ab\", \"abc\", \"a\", \"\x82\xa0\", \"\x82\xa0\x82\xa2\", \"0\", \"\"];\n"
     "function slot(string k) {\n"
     "  int h = 0;\n"
     "  for (int i = 0; i < k.length; i++) h = (h * 31 + k.charCodeAt(i)) % 11;\n"
     "  int steps = 0;\n"
     "  while (keys[h] != \"\" && keys[h] != k && steps < 12) { h = (h + 1) % 12; steps++; }\n"
     "  return h * 100 + steps;\n"
     "}\n"
     "function same(v, string k) { int n = 0; for (int i = 0; i < 3; i++) { if (v == k) n = n + 1; if (k != v) n = n + 10; } return n; }\n"
     "string seen = \"\"; int total = 0;\n"
     "var wl = [\"ab\", \"abc\", \"a\", \"abcd\", \"\x82\xa0\", \"\x82\xa0\x82\xa2\", \"0\", \"00\", \"\"];\n"
     "for (int p = 0; p < 20; p++) for (int w = 0; w < wl.length; w++) total = total + slot(wl[w]);\n"
     "for (int i = 0; i < keys.length; i++) seen = seen + toString(same(keys[i], \"ab\")) + \",\";\n"
     "print total, seen;",
     "148520\n30,30,30,30,30,3,30,30,30,30,30,30,\n"},
};

INSTANTIATE_TEST_SUITE_P(TextMembers, CompiledLoopsTest, ::testing::ValuesIn(TextMemberPrograms),
                         TProgramName());

// Loops that read a field of the object an element holds (`a[i].v`). An element that holds no
// object of the class the read was made for, a field of another type, an index outside the array
// or an object destroyed is the rows' to read or fail, at its line.
const TLanguageProgram ElementFieldPrograms[] = {
    // An element replaced by an object of a class whose field sits at another place, and a field
    // that turns integer where it held doubles.
    {"FieldsOfObjectsInElements",
     "class Q { int v = 0; var d = 0.5; }\nclass R { int w = 7; double d = 2; int v = 100; }\n"
     "var a = []; a.length = 6;\nfor (int i = 0; i < 6; i++) { var q = new Q(); q.v = i; q.d = i * 0.25; a[i] = q; }\n"
     "int s = 0; double t = 0;\n"
     "for (int k = 0; k < 4; k++) {\n"
     "  for (int i = 0; i < 6; i++) { s = s + a[i].v; t = t + a[i].d; }\n"
     "  if (k == 1) a[2] = new R();\n  if (k == 2) a[4].d = 3;\n}\n"
     "print s, t;",
     "256\n20\n"},
    // Loops of routines over arrays of two classes, a field of one name at two places.
    {"ElementFieldsInRoutines",
     "class Q { int v = 0; }\nclass R { double x = 0.5; double v = 1.25; }\n"
     "function total(arr, int n) { int s = 0; for (int i = 0; i < n; i++) s = s + arr[i].v; return s; }\n"
     "function sum(arr, int n) { double s = 0; for (int i = 0; i < n; i++) s = s + arr[i].v; return s; }\n"
     "var a = []; a.length = 30; var b = []; b.length = 30;\n"
     "for (int i = 0; i < 30; i++) { var q = new Q(); q.v = i * 2; a[i] = q; var r = new R(); r.v = i * 0.5; b[i] = r; }\n"
     "print total(a, 30), total(a, 10), sum(b, 30), sum(a, 30);",
     "870\n90\n217.5\n870\n"},
    {"AnElementFieldOfANumber",
     "class Q { int v = 1; }\nvar a = [new Q(), new Q(), new Q(), 5, new Q()]; int s = 0;\n"
     "for (int i = 0; i < 5; i++) {\n  if (i == 3) print s;\n  s = s + a[i].v;\n}",
     "3\nerror@5: Invalid variant operation\n"},
    {"AnElementFieldOfANullElement",
     "class Q { int v = 1; }\nvar a = [new Q(), new Q(), new Q(), null]; int s = 0;\n"
     "for (int i = 0; i < 4; i++) {\n  if (i == 3) print s;\n  s = s + a[i].v;\n}",
     "3\nerror@5: Object is null\n"},
    {"AnElementFieldPastTheEnd",
     "class Q { int v = 2; }\nvar a = [new Q(), new Q(), new Q()]; int s = 0;\n"
     "for (int i = 0; i < 9; i++) {\n  if (i == 3) print s;\n  s = s + a[i].v;\n}",
     "6\nerror@5: Index out of range\n"},
    {"AnElementsObjectDestroyedInsideTheLoop",
     "class Q { int v = 3; }\nvar a = [new Q(), new Q(), new Q(), new Q(), new Q()]; int s = 0;\n"
     "for (int i = 0; i < 5; i++) {\n  if (i == 3) { print s; var d = a[4]; delete d; }\n  s = s + a[i].v;\n}",
     "9\nerror@5: Object has been destroyed\n"},
};

INSTANTIATE_TEST_SUITE_P(ElementFields, CompiledLoopsTest, ::testing::ValuesIn(ElementFieldPrograms),
                         TProgramName());

// Loops that move a variable along the links of script objects (`p = p.next`), read fields of
// the object it holds at each turn and compare it with null or another object. Anything else (a
// node of another class, a value that is no object, a destroyed object, a method call) is the
// rows' to do or fail, at its line.
const TLanguageProgram ObjectWalkPrograms[] = {
    // Walks along `next` to null, at the top level, in a routine, on an empty list, and with null on
    // either side of the test; an integer and a double field read at each node.
    {"ListWalksEndingAtNull",
     "class Node { var value; var next; double w = 0.5; }\n"
     "function build(int n) { var h = null; for (int i = 0; i < n; i++) { var x = new Node(); x.value = i * 3 % 7; x.w = i * 0.25; x.next = h; h = x; } return h; }\n"
     "function total(h) { int s = 0; var p = h; while (p != null) { s = s + p.value; p = p.next; } return s; }\n"
     "var head = build(30); int s = 0; double t = 0; int c = 0;\n"
     "for (int k = 0; k < 3; k++) { var p = head; while (p != null) { s = s + p.value * (k + 1); t = t + p.w; c++; p = p.next; } }\n"
     "for (var q = head; null != q; q = q.next) c++;\n"
     "var r = head; while (!(r == null)) { c = c + r.value; r = r.next; }\n"
     "print s, t, c, total(head), total(null), r == null;",
     "522\n326.25\n207\n87\n0\ntrue\n"},
    // The last node's link holds a number: the walk fails where the rows fail, at its line.
    {"AWalkReachingANumber",
     "class Node { var value; var next; }\n"
     "var head = null;\n"
     "for (int i = 0; i < 20; i++) { var x = new Node(); x.value = i; x.next = head; head = x; }\n"
     "var p = head; while (p.next != null) p = p.next;\n"
     "p.next = 5; int s = 0;\n"
     "p = head;\n"
     "while (p != null) {\n"
     "  s = s + p.value;\n"
     "  p = p.next;\n"
     "}\n"
     "print s;",
     "error@8: Invalid variant operation\n"},
    // A node of a class with the fields at other places, then one without the field read.
    {"NodesOfOtherClasses",
     "class Node { var value; var next; }\n"
     "class Other { var extra = 1; var next; var value; }\n"
     "class Bare { var next; }\n"
     "var head = null;\n"
     "for (int i = 0; i < 20; i++) { var x = null; if (i == 7) x = new Other(); else x = new Node(); x.value = i; x.next = head; head = x; }\n"
     "int s = 0;\n"
     "for (int k = 0; k < 4; k++) { var p = head; while (p != null) { s = s + p.value; p = p.next; } }\n"
     "print s;\n"
     "var b = new Bare(); b.next = head; var last = head; while (last.next != null) last = last.next;\n"
     "last.next = b;\n"
     "var p = head; s = 0;\n"
     "while (p != null) {\n"
     "  s = s + p.value;\n"
     "  p = p.next;\n"
     "}\n"
     "print s;",
     "760\nerror@13: Property \"value\" not found\n"},
    // The walk turns some values into doubles and puts a node of another class into the list.
    {"FieldsAndLinksChangedByTheWalk",
     "class Node { var value; var next; }\n"
     "class Other { var value; var next; int tag = 9; }\n"
     "var head = null;\n"
     "for (int i = 0; i < 24; i++) { var x = new Node(); x.value = i; x.next = head; head = x; }\n"
     "double s = 0; int swaps = 0;\n"
     "for (int k = 0; k < 5; k++) {\n"
     "  var p = head;\n"
     "  while (p != null) {\n"
     "    s = s + p.value;\n"
     "    if (k == 1 && p.value % 5 == 0) p.value = p.value + 0.5;\n"
     "    if (k == 2 && p.next != null && p.next.value == 9) { var o = new Other(); o.value = 100; o.next = p.next.next; p.next = o; swaps++; }\n"
     "    p = p.next;\n"
     "  }\n"
     "}\n"
     "print s, swaps;",
     "1660.5\n1\n"},
    // A list reversed in place, then every second node unlinked.
    {"WalksThatRewriteLinks",
     "class Node { int value = 0; var next = null; }\n"
     "var head = null;\n"
     "for (int i = 1; i <= 12; i++) { var x = new Node(); x.value = i; x.next = head; head = x; }\n"
     "var prev = null; var p = head;\n"
     "while (p != null) { var nx = p.next; p.next = prev; prev = p; p = nx; }\n"
     "head = prev; var txt = \"\";\n"
     "p = head; while (p != null) { txt = txt + toString(p.value) + \" \"; p = p.next; }\n"
     "print txt;\n"
     "p = head; while (p != null && p.next != null) { p.next = p.next.next; p = p.next; }\n"
     "int s = 0; int n = 0; p = head; while (p != null) { s = s + p.value; n++; p = p.next; }\n"
     "print s, n;",
     "1 2 3 4 5 6 7 8 9 10 11 12 \n36\n6\n"},
    // A throw caught outside the walk, then a node ahead destroyed by the walk itself.
    {"AnErrorAndAThrowInsideTheWalk",
     "class Node { int value = 0; var next = null; }\n"
     "var head = null;\n"
     "for (int i = 0; i < 15; i++) { var x = new Node(); x.value = 14 - i; x.next = head; head = x; }\n"
     "int s = 0;\n"
     "try { var p = head; while (p != null) { if (p.value == 11) throw \"eleven\"; s = s + p.value; p = p.next; } } catch (e) { print e, s; }\n"
     "var q = head; int c = 0;\n"
     "while (q != null) {\n"
     "  if (c == 6) { var d = q.next; delete d; }\n"
     "  c = c + q.value;\n"
     "  q = q.next;\n"
     "}\n"
     "print c;",
     "eleven\n55\nerror@10: Object has been destroyed\n"},
    {"ADivisionByZeroInsideTheWalk",
     "class Node { int value = 0; var next = null; }\n"
     "var head = null;\n"
     "for (int i = 0; i < 15; i++) { var x = new Node(); x.value = 14 - i; x.next = head; head = x; }\n"
     "int s = 0;\n"
     "var p = head;\n"
     "while (p != null) {\n"
     "  s = s + 60 % (p.value - 9);\n"
     "  p = p.next;\n"
     "}\n"
     "print s;",
     "error@7: Division by zero\n"},
    // A tree built by a recursive insert, searched by a loop in a routine that takes the left or
    // the right link.
    {"SearchesDownATreeBuiltRecursively",
     "class T { int key = 0; var left = null; var right = null; }\n"
     "function ins(t, int k) {\n"
     "  if (t == null) { var n = new T(); n.key = k; return n; }\n"
     "  if (k < t.key) t.left = ins(t.left, k); else t.right = ins(t.right, k);\n"
     "  return t;\n"
     "}\n"
     "function depthOf(root, int k) { int d = 0; var t = root; while (t != null && t.key != k) { if (k < t.key) t = t.left; else t = t.right; d++; } if (t == null) return -1; return d; }\n"
     "var root = null; int x = 1;\n"
     "for (int i = 0; i < 200; i++) { x = (x * 75 + 74) % 65537; root = ins(root, x % 1000); }\n"
     "int s = 0; int missing = 0;\n"
     "for (int k = 0; k < 1000; k += 7) { int d = depthOf(root, k); if (d < 0) missing++; else s = s + d; }\n"
     "var t = root; while (t.left != null) t = t.left; int lo = t.key;\n"
     "t = root; while (t.right != null) t = t.right;\n"
     "print s, missing, lo, t.key;",
     "221\n119\n3\n996\n"},
    // Two variables holding objects compared (the same node, another, two arrays compared by
    // their elements), and a method called on each node of a walk.
    {"ComparisonsOfTwoVariablesAndMethodCalls",
     "class Node { int value = 0; var next = null; function twice() { return value * 2; } }\n"
     "var head = null;\n"
     "for (int i = 0; i < 20; i++) { var x = new Node(); x.value = i; x.next = head; head = x; }\n"
     "var stop = head.next.next.next; var p = head; int n = 0;\n"
     "while (p != stop) { n++; p = p.next; }\n"
     "int same = 0; var q = head; var r = head;\n"
     "for (int i = 0; i < 25; i++) { if (q == r) same++; if (i % 2 == 1) r = r.next; q = q.next; if (q == null) q = head; if (r == null) r = head; }\n"
     "var a = [1, 2]; var b = [1, 2]; int eq = 0;\n"
     "for (int i = 0; i < 20; i++) if (a == b) eq++;\n"
     "int s = 0; p = head;\n"
     "while (p != null) { s = s + p.twice(); p = p.next; }\n"
     "print n, same, eq, s;",
     "3\n1\n20\n380\n"},
};

INSTANTIATE_TEST_SUITE_P(ObjectWalks, CompiledLoopsTest, ::testing::ValuesIn(ObjectWalkPrograms),
                         TProgramName());

// Loops over arrays of objects whose double fields they update (`var p = a[i]; p.x = p.x + p.vx`),
// and loops calling routines of doubles. A field or element holding anything else midway (a text,
// null, an integer, a destroyed object, an object of another class), a value past the doubles'
// range and a zero divisor go to the rows, which give what they always give, at their lines.
const TLanguageProgram DoublesInObjectsPrograms[] = {
    {"ParticlesMovedInPlace",
     "class P { double x = 0.0; double y = 0.0; double vx = 0.0; double vy = 0.0; int hits = 0; }\n"
     "var ps = []; ps.length = 40;\n"
     "for (int i = 0; i < 40; i++) { var p = new P(); p.x = i * 0.5; p.vx = (i % 10) * 0.25; p.vy = (i % 7) * 0.125 - 0.25; ps[i] = p; }\n"
     "for (int s = 0; s < 60; s++)\n"
     "  for (int i = 0; i < 40; i++) {\n"
     "    var p = ps[i];\n"
     "    p.x = p.x + p.vx; p.y = p.y + p.vy;\n"
     "    if (p.y > 3.0 || p.y < -2.0) { p.vy = -p.vy; p.hits = p.hits + 1; }\n"
     "  }\n"
     "double t = 0.0; int h = 0;\n"
     "for (int i = 0; i < 40; i++) { t = t + ps[i].x + ps[i].y; h = h + ps[i].hits; }\n"
     "print t, h;",
     "3117.5\n99\n"},
    // A field read between the reference's binding and the write through it meets an integer:
    // the rows go on from the read and write through the reference the stretch bound.
    {"AFieldOfAnotherKindBetweenTheBindingAndTheWrite",
     "class P { double x = 0.0; var k = 0.5; }\n"
     "var ps = []; ps.length = 10;\n"
     "for (int i = 0; i < 10; i++) { var p = new P(); p.k = i * 0.25; ps[i] = p; }\n"
     "for (int s = 0; s < 20; s++)\n"
     "  for (int i = 0; i < 10; i++) {\n"
     "    var p = ps[i];\n"
     "    if (s == 8 && i == 4) p.k = 3;\n"
     "    p.x = p.x + p.k;\n"
     "  }\n"
     "for (int i = 0; i < 10; i++) print ps[i].x;",
     "0\n5\n10\n15\n44\n25\n30\n35\n40\n45\n"},
    // Compound writes (`p.x += v`) read the field through the reference they write through; a read
    // meeting another kind midway sends the whole statement back to the rows.
    {"CompoundWritesOfFields",
     "class P { double x = 0.5; var k = 0.25; int n = 0; }\n"
     "var ps = []; ps.length = 8;\n"
     "for (int i = 0; i < 8; i++) { var p = new P(); p.k = i * 0.5; ps[i] = p; }\n"
     "for (int s = 0; s < 24; s++)\n"
     "  for (int i = 0; i < 8; i++) {\n"
     "    var p = ps[i];\n"
     "    if (s == 9 && i == 3) p.k = 2;\n"
     "    if (s == 15 && i == 5) p.x = 7;\n"
     "    p.x += p.k; p.n += i; p.x -= 0.125 * p.n;\n"
     "  }\n"
     "for (int i = 0; i < 8; i++) print ps[i].x, ps[i].n;",
     "0.5\n0\n-25\n24\n-50.5\n48\n-68.5\n72\n-101.5\n96\n-83\n120\n-152.5\n144\n-178\n168\n"},
    {"FieldsAndElementsHoldingOtherValuesMidway",
     "class P { double x = 0.5; var n = 1; }\nclass Q { var n = 7; double x = 2.0; }\n"
     "var ps = []; ps.length = 12;\n"
     "for (int i = 0; i < 12; i++) { var p = new P(); p.x = i * 1.5; ps[i] = p; }\n"
     "var keep = ps[5];\n"
     "for (int s = 0; s < 30; s++) {\n"
     "  if (s == 10) ps[3].x = \"t\";\n"
     "  if (s == 12) ps[3].x = 1.25;\n"
     "  if (s == 14) ps[4].x = null;\n"
     "  if (s == 16) ps[4].x = 3;\n"
     "  if (s == 18) ps[5] = new Q();\n"
     "  if (s == 20) ps[5] = keep;\n"
     "  if (s == 22) ps[6] = 0.5;\n"
     "  if (s == 24) ps[6] = keep;\n"
     "  for (int i = 0; i < 12; i++) {\n"
     "    var p = ps[i];\n"
     "    try { p.x = p.x + 0.75; p.n = p.n * 2 % 1000 + 0.5; } catch (e) { print s, i; }\n"
     "  }\n"
     "}\n"
     "for (int i = 0; i < 12; i++) print ps[i].x, ps[i].n;\n"
     "ps[2] = null;\n"
     "for (int i = 0; i < 12; i++) {\n"
     "  var p = ps[i]; p.x = p.x + 1;\n"
     "}",
     "10\n3\n11\n3\n14\n4\n15\n4\n22\n6\n23\n6\n22.5\n735.5\n24\n735.5\n25.5\n735.5\n14.75\n183.5\n13.5\n183.5\n33\n775.5\n"
     "33\n775.5\n33\n735.5\n34.5\n735.5\n36\n735.5\n37.5\n735.5\n39\n735.5\nerror@23: Object is null\n"},
    {"PastTheDoublesRangeInAFieldWrite",
     "class P { double x = 1.0; double f = 1e30; }\n"
     "var ps = []; ps.length = 5;\n"
     "for (int i = 0; i < 5; i++) { var p = new P(); p.f = 1e30 * (i + 1); ps[i] = p; }\n"
     "for (int s = 0; s < 20; s++)\n"
     "  for (int i = 0; i < 5; i++) {\n"
     "    var p = ps[i];\n"
     "    p.x = p.x * p.f;\n"
     "  }",
     "error@7: Floating point overflow\n"},
    {"AZeroDivisorInAFieldWrite",
     "class P { double x = 100.0; int d = 3; }\n"
     "var ps = []; ps.length = 6;\n"
     "for (int i = 0; i < 6; i++) { var p = new P(); p.d = 5 - i; ps[i] = p; }\n"
     "for (int s = 0; s < 4; s++)\n"
     "  for (int i = 0; i < 6; i++) {\n"
     "    var p = ps[i];\n"
     "    p.x = p.x / p.d;\n"
     "  }",
     "error@7: Floating point division by zero\n"},
    {"ADestroyedObjectInTheArray",
     "class P { double x = 1.0; }\n"
     "var ps = []; ps.length = 6;\n"
     "for (int i = 0; i < 6; i++) ps[i] = new P();\n"
     "for (int s = 0; s < 20; s++) {\n"
     "  if (s == 9) delete ps[4];\n"
     "  for (int i = 0; i < 6; i++) {\n"
     "    var p = ps[i];\n"
     "    p.x = p.x + i * 0.5;\n"
     "  }\n"
     "}",
     "error@7: Object has been destroyed\n"},
    // A routine of doubles whose temporaries hold an integer and then a double, called in nested
    // loops over double elements; a call giving a value past the doubles' range and a zero divisor.
    {"ARoutineOfDoublesInNestedLoops",
     "function a(int i, int j) { int ij = i + j; return 1.0 / (ij * (ij + 1) / 2 + i + 1); }\n"
     "function b(int i, int k) { return 1.0 / (k - i); }\nfunction c(double x) { return x * x * 1e10; }\n"
     "int n = 20; var u = []; u.length = n; var v = []; v.length = n;\n"
     "for (int i = 0; i < n; i++) { u[i] = 1.0; v[i] = 0.0; }\n"
     "for (int it = 0; it < 3; it++) {\n"
     "  for (int i = 0; i < n; i++) { double s = 0.0; for (int j = 0; j < n; j++) s = s + a(i, j) * u[j]; v[i] = s; }\n"
     "  for (int i = 0; i < n; i++) { double s = 0.0; for (int j = 0; j < n; j++) s = s + a(j, i) * v[j]; u[i] = s; }\n"
     "}\n"
     "double vv = 0.0; for (int i = 0; i < n; i++) vv = vv + u[i] * v[i];\n"
     "print vv;\n"
     "double w = 0.0; int i = 0;\n"
     "try { for (i = 0; i < 30; i++) w = w + b(i, 25); } catch (e) { print \"caught\", i, w; }\n"
     "double big = 1e20; for (i = 0; i < 30; i++) big = c(big);",
     "61.469209055822\ncaught\n25\n3.81595817775351\nerror@3: Floating point overflow\n"},
};

INSTANTIATE_TEST_SUITE_P(DoublesInObjects, CompiledLoopsTest, ::testing::ValuesIn(DoublesInObjectsPrograms),
                         TProgramName());

// Switch statements, "/" of integers (a double), integers compared with doubles and the
// library's maths routines inside loops: the loop runs compiled, and what it cannot take (a
// text, an error) goes to the rows at the statement's line.
const TLanguageProgram SwitchAndMathsPrograms[] = {
    // The clauses are tried in turn, as dezA's switch does: a case without a break goes on to
    // the next clause's test, and a default ahead of the cases takes every value.
    {"SwitchesWithBreaksAndDefaultsAnywhere",
     "int a = 0; int b = 0; int c = 0; int d = 0; int t = 0;\n"
     "for (int i = 0; i < 60; i++) {\n"
     "  switch (i % 6) { case 0: a++; case 1: b++; break; case 2: c = c + i; default: d++; }\n"
     "}\n"
     "print a, b, c, d;\n"
     "for (int i = 0; i < 40; i++) {\n"
     "  switch (i % 4) { default: d = d + 10; break; case 1: a = a + 100; break; }\n"
     "  switch (i % 5) { case 0: t++; break; default: t = t + 2; case 3: t = t + 1000; }\n"
     "  switch (i % 3) { case 0: b = b + 7; break; case 1: c = c - 1; }\n"
     "}\n"
     "print a, b, c, d, t;",
     "10\n10\n290\n50\n10\n108\n277\n450\n8072\n"},
    // The inner loop's break closes its own scope only; the case values are read on each pass.
    {"ABreakInALoopInsideACaseAndCaseValuesComputed",
     "int a = 0; int b = 0; int c = 0; int t = 0; int k = 2;\n"
     "for (int i = 0; i < 30; i++) {\n"
     "  switch (i % 7) {\n"
     "    case k: a++; break;\n"
     "    case k + 2: k = 3; b++; break;\n"
     "    case 6: for (int j = 0; j < 10; j++) { if (j == i % 4) break; t++; } c++; break;\n"
     "  }\n"
     "}\n"
     "print a, b, c, k, t;",
     "4\n5\n4\n3\n6\n"},
    // A break out of an inner loop in a method's switch, with fields on either side of it.
    {"ABreakFromAnInnerLoopInAMethod",
     "class Acc { int total = 0; int seen = 0;\n"
     "  function run(int n) {\n"
     "    for (int i = 0; i < n; i++) {\n"
     "      switch (i % 3) {\n"
     "        case 0: for (int j = 0; j < 5; j++) { if (j == 2) break; seen++; } break;\n"
     "        default: seen = seen + 10;\n"
     "      }\n"
     "    }\n"
     "    total = seen * 2;\n"
     "    return total;\n"
     "  }\n"
     "}\n"
     "Acc a = new Acc(); print a.run(30), a.total, a.seen;",
     "440\n440\n220\n"},
    // A continue jumps back to the loop's step or test, also from inside a switch.
    {"ContinueInLoopsAndSwitches",
     "int s = 0;\n"
     "for (int i = 0; i < 50; i++) { if (i % 3 == 0) continue; s = s + i; }\n"
     "int k = 0; int t = 0;\n"
     "while (k < 50) { k++; switch (k % 4) { case 0: continue; default: t = t + k; } t++; }\n"
     "print s, t;",
     "817\n1001\n"},
    {"CasesOnTextsAndOnDoubles",
     "int a = 0; int b = 0; int c = 0; int d = 0; var w = \"a\";\n"
     "for (int i = 0; i < 30; i++) {\n"
     "  if (i % 3 == 0) w = \"a\"; else if (i % 3 == 1) w = \"bc\"; else w = \"z\";\n"
     "  switch (w) { case \"a\": a++; break; case \"b\" + \"c\": b = b + 2; break; default: c++; }\n"
     "  switch (i / 2) { case 1.5: d = d + 100; break; case 2: d = d + 10; break; case 3: d++; }\n"
     "}\n"
     "print a, b, c, d;",
     "10\n20\n10\n111\n"},
    // "/" gives a double, also where the quotient is whole or leaves 32 bits; a zero divisor
    // fails at its row, with the cells as the rows before it left them.
    {"QuotientsOfIntegersAndTheirZeroDivisors",
     "int c = 0; int s = 0; double hs = 0;\n"
     "for (int i = 1; i < 60; i++) { int q = i % 7; double h = i / 4; hs = hs + h; if (h > q * 1.5) c++; if (i % 3 == 0 && q < 2.5) s = s + q; }\n"
     "print c, s, hs;\n"
     "int big = 2147483647; int low = -2147483647 - 1; double r = 0;\n"
     "for (int i = 1; i < 8; i++) { r = r + big / i + low / -i; }\n"
     "print r, low / -1, big / 2;\n"
     "int t = 0; int i = 0;\n"
     "try { for (i = 0; i < 10; i++) { t = t + 10 / (5 - i); } } catch (e) { print \"caught\", i, t; }\n"
     "double d = 0;\n"
     "try { for (i = 0; i < 10; i++) { d = d + 1.5 / (3.0 - i); } } catch (e) { print \"caught\", i, d; }\n"
     "for (i = 0; i < 10; i++) { t = t + 7 / (6 - i); }",
     "41\n9\n442.5\n11136236629.1786\n2147483648\n1073741823.5\ncaught\n5\n22.8333333333333\ncaught\n3\n2.75\n"
     "error@11: Floating point division by zero\n"},
    // At the edges, and in a routine, where even two doubles compare in the generic form.
    {"IntegersComparedWithDoubles",
     "int edges = 0;\n"
     "for (int i = 0; i < 8; i++) { if (i < 2.5) edges++; if (i <= 3.0) edges = edges + 10; if (i >= 5.0) edges = edges + 100;\n"
     "  if (i > 6.999999999) edges = edges + 1000; if (2147483647.5 > i * 300000000) edges = edges + 10000; }\n"
     "print edges;\n"
     "function steps(double lim) { int n = 0; double x = 0.0; while (x <= lim) { x = x + 0.25; if (x >= 2) n = n + 10; n++; } return n; }\n"
     "print steps(3.0), steps(0.1);",
     "81343\n73\n1\n"},
    // Arguments of both kinds; a routine failing on its argument fails at the call's line.
    {"MathsRoutinesInLoops",
     "double s = 0.0; int n = 0;\n"
     "for (int i = 1; i <= 40; i++) { double x = i * 0.1; double y = sqrt(x) * sin(x) + cos(i) / (1.0 + x) - atan2(x, i) + exp(-x) * log(x); s = s + y; if (y > 0.5) n++; }\n"
     "print n, s;\n"
     "double w = 0.0; int k = 0;\n"
     "try { for (k = 5; k > -5; k--) { w = w + log(k); } } catch (e) { print \"caught\", k, w; }\n"
     "try { for (k = 5; k > -5; k--) { w = w + sqrt(k - 1.5); } } catch (e) { print \"caught\", k, w; }\n"
     "var a = [2.25, 4, 9, 16, 1e-4, 100, \"abc\", 1];\n"
     "try { for (k = 0; k < 8; k++) { w = w + sqrt(a[k]); } } catch (e) { print \"caught\", k, w; }\n"
     "a[6] = null;\n"
     "for (k = 0; k < 8; k++) { w = w + sqrt(a[k]); } print w;\n"
     "function g(int m) { double t = 0.0; for (int j = 1; j <= m; j++) t = t + sin(j) * cos(j * 0.5); return t; }\n"
     "print g(30), g(3);\n"
     "for (k = 0; k < 10; k++) { w = w + exp(k * 100); }",
     "19\n8.59009660410083\ncaught\n0\n4.78749174278205\ncaught\n1\n10.1713109188313\ncaught\n6\n30.6813109188313\n"
     "52.1913109188313\n2.22555487088057\n1.23973819350749\nerror@13: Floating point overflow\n"},
    // A switch on a text and texts compared for equality: with texts of every length (an empty
    // one, one holding a NUL byte) and with null, which the variable takes later; in a routine,
    // elements compared with a parameter and with another element.
    {"SwitchOnATextAndTextsCompared",
     "var words = [\"add\", \"sub\", \"mul\", \"nop\"]; int acc = 1;\n"
     "for (int i = 0; i < 20; i++) { string w = words[i % 4]; switch (w) { case \"add\": acc = acc + i; break; case \"sub\": acc = acc - 3; break; case \"mul\": acc = acc * 2; break; default: acc = acc + 100; } }\n"
     "var v = \"5\"; int n = 0; int m = 0; int c = 0; var e = [\"a\", null, \"ab\", \"\", \"a\\u0000b\"];\n"
     "for (int i = 0; i < 12; i++) { if (v == \"5\") n++; if (v != \"x\") m++; if (i == 5) v = \"x\"; if (i == 8) v = null; var t = e[i % 5]; if (t == \"a\" || t != \"ab\") c++; }\n"
     "function count(a, string k) { int f = 0; for (int i = 0; i < a.length; i++) if (a[i] == k || a[i] != a[0]) f++; return f; }\n"
     "print acc, n, m, c, count([\"x\", \"y\", \"x\", \"xy\", \"x\"], \"x\"), count(e, \"ab\");",
     "3154\n6\n9\n10\n5\n4\n"},
    // Texts built from character codes: codes beyond a byte and below zero, a NUL byte, the two
    // bytes of a double-byte (Shift-JIS) character read back by position, in a routine, and
    // elements of other kinds (a text, null, a double, an array), which the call converts.
    {"TextsBuiltFromCharacterCodes",
     "string t = \"\"; int n = 0;\n"
     "for (int i = 0; i < 40; i++) { string c = Chr(i * 37 - 300); t = t + c + Chr(i); n = n * 7 % 100003 + c.charCodeAt(0); }\n"
     "print t.length, n;\n"
     "string j = \"\";\n"
     "for (int i = 0; i < 6; i++) j = j + Chr(130) + Chr(160 + i * 2);\n"
     "print j, j.length, j.charCodeAt(0), j.charCodeAt(1);\n"
     "int m = 0;\n"
     "for (int i = 0; i < j.length; i++) m = m * 3 + j.charCodeAt(i);\n"
     "print m;\n"
     "function codes(int from) { string s = \"\"; for (int k = from; k < from + 5; k++) s = s + Chr(k) + Chr(k + 256); return s; }\n"
     "print codes(65), codes(-3).length;\n"
     "var a = [66, 67, \"x\", null, 2.5]; string w = \"\"; int i = 0;\n"
     "for (i = 0; i < 8; i++) w = w + Chr(a[i % 5]);\n"
     "print w.charCodeAt(1), w.charCodeAt(2), w.charCodeAt(3), w.charCodeAt(4), w.length, i;\n"
     "a[3] = [1];\n"
     "for (i = 0; i < 8; i++) w = w + Chr(a[i % 4]);\n"
     "print w.length;",
     "80\n83836\n\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8\x82\xaa\n12\n130\n160\n36553106\nAABBCCDDEE\n10\n"
     "67\n0\n0\n2\n8\n8\n16\n"},
    // Numbers made texts and joined: negative and long ones, read back by length and position;
    // elements of other kinds, which the routine reads as they are; a join into a variable whose
    // text another variable shares now and then, which keeps its own.
    {"TextsBuiltFromNumbers",
     "string s = \"\"; int n = 0;\n"
     "for (int i = -20; i < 3000; i++) { string t = toString(i * 7919); s = s + t + \",\"; n = n + t.length; }\n"
     "print n, s.length, s.charCodeAt(5);\n"
     "var a = [1, 2.5, \"x\", null, true]; string u = \"\";\n"
     "for (int i = 0; i < 10; i++) u = u + toString(a[i % 5]) + \";\";\n"
     "print u;\n"
     "string w = \"\"; string keep = \"\";\n"
     "for (int i = 0; i < 52; i++) { w = keep + toString(i % 10); if (i % 7 == 0) keep = w; }\n"
     "print w, keep;",
     "22719\n25739\n56\n1;2.5;x;;true;1;2.5;x;;true;\n074185291\n07418529\n"},
    {"AScriptRoutineNamedChr",
     "function Chr(c) { return \"<\" + toString(c) + \">\"; }\n"
     "string t = \"\";\n"
     "for (int i = 0; i < 12; i++) t = t + Chr(i % 3);\n"
     "print t;",
     "<0><1><2><0><1><2><0><1><2><0><1><2>\n"},
    {"ScriptRoutinesNamedLikeMathsRoutines",
     "function sqrt(x) { return x * 2; }\n"
     "double cos(double x) { return 0.5; }\n"
     "double s = 0.0;\n"
     "for (int i = 1; i <= 20; i++) { s = s + sqrt(i) + cos(i * 0.1) + sin(i); }\n"
     "print s;",
     "430.99822188442\n"},
};

INSTANTIATE_TEST_SUITE_P(SwitchesAndMaths, CompiledLoopsTest, ::testing::ValuesIn(SwitchAndMathsPrograms),
                         TProgramName());

// Rows rewritten as they run between two entries of one loop (a call row that meets an array
// becomes an element row, a member row that meets an array a published one), and arrays made,
// sized smaller, larger and to nothing in a recursion and returned: each entry runs the rows as
// they are then.
const TLanguageProgram RewrittenRowPrograms[] = {
    {"ACallRowTurnedElementRowBetweenEntries",
     "function twice(x) { return x * 2; }\n"
     "function run(f, int n) { int s = 0; for (int i = 0; i < n; i++) s = s + f(i); return s; }\n"
     "print run(twice, 10), run(twice, 10), run([5, 6, 7, 8], 4), run(twice, 5), run([1, 2], 2);\n"
     "print run(twice, 3), run(7, 2);",
     "90\n90\n26\n20\n3\n6\nerror@2: Property \"f\" not found\n"},
    // Rows of a branch that earlier calls never took are prepared on a later call's first turn.
    {"ABranchFirstTakenInALaterCall",
     "function f(a, int m) { int s = 0; for (int i = 0; i < a.length; i++) { if (m > 0) s = s + i * m; else s = s - i; } return s; }\n"
     "var a = []; a.length = 10; for (int i = 0; i < 10; i++) a[i] = i;\n"
     "var ms = [0, 0, 3, 3, 0, 2]; for (int k = 0; k < ms.length; k++) print f(a, ms[k]);",
     "-45\n-45\n135\n135\n-45\n90\n"},
    {"AMemberReadOfArraysAndObjectsInTurn",
     "class L { int length = 3; }\n"
     "function count(a) { int c = 0; for (int i = 0; i < a.length; i++) c = c + i; return c; }\n"
     "print count([1, 2, 3, 4]), count(new L()), count([1, 2]), count(new L()), count([]);",
     "6\n3\n1\n3\n0\n"},
    {"ArraysSizedInARecursionAndReturned",
     "function build(int n) {\n"
     "  var b = []; b.length = n + 2;\n"
     "  if (n == 0) { b.length = 0; return b; }\n"
     "  var a = build(n - 1);\n"
     "  for (int i = 0; i < a.length; i++) b[i] = a[i] + 1;\n"
     "  b.length = n; b[n - 1] = 1;\n"
     "  return b;\n"
     "}\n"
     "var r = build(6); print r;\n"
     "r.length = 0; int c = 0; for (int i = 0; i < r.length; i++) c++; print c, r;\n"
     "r.length = 3; for (int i = 0; i < r.length; i++) r[i] = i * 10; print r;\n"
     "r.length = 8; for (int i = 3; i < r.length; i++) r[i] = r[i - 3] + 1; print r;\n"
     "r.length = 2; int s = 0; for (int i = 0; i < r.length; i++) s = s + r[i]; print s, r;\n"
     "print r[2];",
     "[6,5,4,3,2,1]\n0\n[]\n[0,10,20]\n[0,10,20,1,11,21,2,12]\n10\n[0,10]\nerror@14: Index out of range\n"},
};

INSTANTIATE_TEST_SUITE_P(RewrittenRows, CompiledLoopsTest, ::testing::ValuesIn(RewrittenRowPrograms),
                         TProgramName());

// Short loops in routines called often run compiled from their head once their turns are known:
// loops of no turn and of one, a probe right after another loop, a loop left at once by a break or
// a return, and a first turn that fails (at its line, with its text, as the rows fail).
const TLanguageProgram LoopHeadPrograms[] = {
    {"LoopsOfNoTurnOneTurnAndMore",
     "function hash(string k) { int h = 7; for (int i = 0; i < k.length; i++) h = (h * 31 + k.charCodeAt(i)) & 4095; return h; }\n"
     "function sum(int n) { int s = 0; int i = 0; while (i < n) { s = s + i * i; i++; } return s; }\n"
     "int t = 0;\n"
     "for (int n = 0; n < 60; n++) t = (t + hash(\"w\" + toString(n % 13)) + sum(n % 5 + 2)) & 65535;\n"
     "print t, hash(\"\"), hash(\"a\"), sum(0), sum(1);",
     "55548\n7\n314\n0\n0\n"},
    // The probe's loop follows the hashing loop at once, and compares texts of elements.
    {"AProbeRightAfterAnotherLoop",
     "var keys = []; keys.length = 64;\n"
     "for (int i = 0; i < 64; i++) keys[i] = \"\";\n"
     "function slot(string k) {\n"
     "  int h = 0;\n"
     "  for (int i = 0; i < k.length; i++) h = (h * 31 + k.charCodeAt(i)) & 63;\n"
     "  while (keys[h] != \"\" && keys[h] != k) h = (h + 1) & 63;\n"
     "  return h;\n"
     "}\n"
     "int fresh = 0; int sum = 0;\n"
     "for (int n = 0; n < 120; n++) { string k = \"k\" + toString(n % 45); int h = slot(k); if (keys[h] == \"\") fresh++; keys[h] = k; sum = sum + h; }\n"
     "print fresh, sum, slot(\"k7\"), slot(\"none\"), keys[slot(\"k44\")];",
     "45\n4225\n44\n62\nk44\n"},
    {"LoopsLeftAtOnceByABreakOrAReturn",
     "function first(int n, int stop) { int i = 0; while (i < n) { if (i == stop) return i * 10 + n; if (i > stop + 2) break; i++; } return -i; }\n"
     "function upTo(int n, int stop) { int s = 0; for (int i = 0; i < n; i++) { if (i >= stop) break; s = s + i + 1; } return s; }\n"
     "int t = 0;\n"
     "for (int k = 0; k < 60; k++) t = t + first(k % 7 + 1, k % 4) + upTo(k % 6 + 1, k % 5);\n"
     "print t, first(5, 0), first(0, 0), first(9, 3), upTo(4, 0), upTo(0, 2);",
     "994\n5\n0\n39\n0\n0\n"},
    {"AFirstTurnThatFails",
     "function rem(int n, int d) {\n"
     "  int s = 0;\n"
     "  for (int i = 0; i < n; i++) s = s + 1000 % (d - i);\n"
     "  return s;\n"
     "}\n"
     "int t = 0;\n"
     "for (int k = 0; k < 40; k++) t = t + rem(3, 10 + k);\n"
     "print t, rem(2, 5);\n"
     "print rem(2, 0);",
     "1509\n0\nerror@3: Division by zero\n"},
    // Each call of a recursive routine runs its short loops (of no turn, one and more) over arrays
    // of its own, made in that call.
    {"ShortLoopsInARecursiveRoutine",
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
     "var a = []; a.length = 300; int x = 7;\n"
     "for (int i = 0; i < 300; i++) { x = (x * 75 + 74) % 65537; a[i] = x % 1000; }\n"
     "var b = msort(a);\n"
     "int c = 0; for (int m = 1; m < 300; m++) if (b[m - 1] > b[m]) c++;\n"
     "print c, b[0], b[150], b[299];",
     "0\n1\n447\n999\n"},
    // One loop meets another array at each entry: two in turn, one replaced by a new array, one
    // shortened, and at last an index the shortened array no longer holds.
    {"ArraysReplacedBetweenEntries",
     "function total(a, int n) { int s = 0; for (int i = 0; i < n; i++) s = s + a[i]; return s; }\n"
     "var x = []; x.length = 5; var y = []; y.length = 4;\n"
     "for (int i = 0; i < 5; i++) { x[i] = i + 1; y[i % 4] = 10 * (i + 1); }\n"
     "int t = 0;\n"
     "for (int k = 0; k < 60; k++) {\n"
     "  if (k % 3 == 0) t = t + total(x, k % 6); else if (k < 45) t = t + total(y, k % 5); else t = t + total(y, k % 3);\n"
     "  if (k == 30) { x = []; x.length = 5; for (int i = 0; i < 5; i++) x[i] = 100 + i; }\n"
     "  if (k == 45) y.length = 2;\n"
     "}\n"
     "print t, total(x, 5), total(y, 2);\n"
     "print total(y, 3);",
     "4305\n510\n70\nerror@1: Index out of range\n"},
    // A loop around short loops, whose flag is negated (`!more`, `!z` of an integer) on every
    // turn, runs as one stretch with the short loops inside.
    {"NegatedFlagsAroundShortLoops",
     "function scan(int n, int step) {\n"
     "  int found = 0; int turns = 0;\n"
     "  while (true) {\n"
     "    bool more = false;\n"
     "    int b = 0;\n"
     "    while (b < n) { if ((b * step + turns) % 7 == 3) { more = true; break; } b++; }\n"
     "    if (!more) return found * 1000 + turns;\n"
     "    found = found + b;\n"
     "    int z = turns % 3;\n"
     "    if (!z) found = found + 10;\n"
     "    turns++;\n"
     "    if (turns > 40) return -found;\n"
     "  }\n"
     "}\n"
     "int t = 0;\n"
     "for (int k = 0; k < 30; k++) t = t + scan(k % 5, k % 3 + 1);\n"
     "print t, scan(4, 5), scan(1, 1), scan(0, 2);",
     "124016\n12001\n0\n0\n"},
};

INSTANTIATE_TEST_SUITE_P(LoopHeads, CompiledLoopsTest, ::testing::ValuesIn(LoopHeadPrograms), TProgramName());

// Elements keep the kind of value written into them: an integral double stays a double, a
// Boolean a Boolean, whatever the element held before.
TEST_F(CompiledLoopsTest, WrittenElementsKeepTheirValuesKinds) {
    const char* const text =
        "var a = []; a.length = 6; int k = 0; double d = 0.25; bool f = true;\n"
        "for (int i = 0; i < 30; i++) { a[i % 6] = k; a[(i + 2) % 6] = d; a[(i + 4) % 6] = f; k = k + 1; d = d * 2; f = !f; }\n"
        "var e0 = a[0]; var e2 = a[2]; var e4 = a[4];";
    for (const bool optimization : {true, false}) {
        SCOPED_TRACE(optimization ? "fast forms on" : "fast forms off");
        THostForm form(text);
        form.Scripter->SetOptimization(optimization);
        EXPECT_EQ(form.RunPrinted(), "");
        const Variant e0 = form.Scripter->GetValue("e0"), e2 = form.Scripter->GetValue("e2"), e4 = form.Scripter->GetValue("e4");
        EXPECT_EQ(e0.VType, varDouble);
        EXPECT_EQ(e0.VDouble, 67108864.0);
        EXPECT_EQ(e2.VType, varBoolean);
        EXPECT_EQ(e2.VBoolean, -1);
        EXPECT_EQ(e4.VType, varInteger);
        EXPECT_EQ(e4.VInteger, 28);
    }
}

// The typed integer forms of top-level rows wrap at 32 bits where the plain rows turn to doubles.
TEST_F(CompiledLoopsTest, TopLevelTypedIntegersWrapAsTheirFastForms) {
    const TLanguageProgram wrapping{"Wrapping", "int h = 1;\nfor (int i = 0; i < 40; i++) h = h * 31 + i;\nprint h;", ""};
    EXPECT_EQ(RunLanguageProgram("dezA", wrapping, true), "1655644949\n");
}

const char* const kCounting = "int s = 0;\nint i = 0;\nfor (i = 0; i < 30; i++) {\n  s = s + i;\n}\nprint s;";

// The line and the values of i and s where the run stands.
std::string Where(ROvaVuzozude& scripter) {
    return std::to_string(scripter.GetCurrentSourceLine()) + ":" + VarToText(scripter.GetValue("i")) + "," +
           VarToText(scripter.GetValue("s"));
}

// Runs the counting program to its end once (its loop compiled), sets a breakpoint in the body
// and makes runs in the `modes`, the breakpoint taken away after the first `kept` of them; gives
// where each run stopped.
std::vector<std::string> Stops(THostForm& form, bool optimization, int kept, std::initializer_list<int> modes) {
    form.Scripter->SetOptimization(optimization);
    EXPECT_TRUE(form.Scripter->Compile(false));
    form.Scripter->Run(0, "", 0);
    EXPECT_TRUE(form.Scripter->AddBreakpoint("main", 3));
    std::vector<std::string> stops;
    for (const int mode : modes) {
        if (int(stops.size()) == kept) form.Scripter->RemoveAllBreakpoints();
        form.Scripter->Run(mode, "", 0);
        if (form.Scripter->GetScripterState() != ssPaused) break;
        stops.push_back(Where(*form.Scripter));
    }
    return stops;
}

// A breakpoint in the body stops on each pass, also after the loop ran compiled in an earlier
// run; once it is gone, the rest runs to the same sum.
TEST_F(CompiledLoopsTest, ABreakpointInTheBodyStopsOnEveryPass) {
    struct TCase {
        const char* Text;
        std::vector<std::string> Stops;
        std::string Sum;
    };
    const TCase cases[] = {
        {kCounting, {"3:0,0", "3:1,0", "3:2,1"}, "435"},
        // The body reads a field: the same lines, the same stops.
        {"class C { int f = 2; } C c = new C(); int s = 0;\nint i = 0;\nfor (i = 0; i < 30; i++) {\n  s = s + c.f;\n}\nprint s;",
         {"3:0,0", "3:1,2", "3:2,4"}, "60"},
        // The body reads and writes elements.
        {"var a = [2, 1]; int s = 0;\nint i = 0;\nfor (i = 0; i < 30; i++) {\n  s = s + a[i % 2]; a[i % 2] = i;\n}\nprint s;",
         {"3:0,0", "3:1,2", "3:2,3"}, "381"},
        // The body compares texts and swaps them.
        // The body writes a double field of an object it reads from an array.
        {"class P { double x = 0.5; } var ps = [new P(), new P()]; double s = 0;\nint i = 0;\nfor (i = 0; i < 30; i++) {\n"
         "  var p = ps[i % 2]; p.x = p.x + 1.5; s = s + p.x;\n}\nprint s;",
         {"3:0,0", "3:1,2", "3:2,4"}, "375"},
        {"var a = [\"b\", \"a\"]; int s = 0;\nint i = 0;\nfor (i = 0; i < 30; i++) {\n"
         "  if (a[i % 2] >= a[(i + 1) % 2]) { string t = a[0]; a[0] = a[1]; a[1] = t; s = s + 1; } else s = s + 3;\n}\nprint s;",
         {"3:0,0", "3:1,1", "3:2,2"}, "30"},
        // The body joins characters made from codes: the text stands whole at each stop.
        {"string s = \"\";\nint i = 0;\nfor (i = 0; i < 30; i++) {\n  s = s + Chr(65 + i % 26);\n}\nprint s;",
         {"3:0,", "3:1,A", "3:2,AB"}, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"},
    };
    for (const TCase& c : cases) {
        for (const bool optimization : {true, false}) {
            SCOPED_TRACE(std::string(c.Text) + (optimization ? ": fast forms on" : ": fast forms off"));
            THostForm form(c.Text);
            EXPECT_EQ(Stops(form, optimization, 3, {0, 0, 0, 0}), c.Stops);
            EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", c.Sum, c.Sum}));
        }
    }
}

// Stepping from a stop in the body goes through the loop's lines one at a time.
TEST_F(CompiledLoopsTest, SteppingPassesEveryLine) {
    for (const bool optimization : {true, false}) {
        SCOPED_TRACE(optimization ? "fast forms on" : "fast forms off");
        THostForm form(kCounting);
        EXPECT_EQ(Stops(form, optimization, 1, {0, 1, 1, 2, 2, 1}),
                  (std::vector<std::string>{"3:0,0", "5:0,0", "3:1,0", "5:1,1", "3:2,1", "5:2,3"}));
    }
}

class TRowCounter : public TObject {
public:
    void Count(TObject*) { ++Rows; }
    int Rows = 0;
};

// With the per-row event on, every row of the loop raises it, as the plain rows do.
TEST_F(CompiledLoopsTest, ThePerRowEventCountsEveryRow) {
    std::vector<int> counts;
    for (const bool optimization : {true, false}) {
        THostForm form(kCounting);
        form.Scripter->SetOptimization(optimization);
        TRowCounter counter;
        form.Scripter->SetOnRunningUpdateActive(true);
        form.Scripter->SetEngineEvent<&TVOVScripterEvents::OnRunningUpdate>(TNotifyEvent::Of<&TRowCounter::Count>(&counter));
        EXPECT_EQ(form.RunPrinted(), "435\n");
        counts.push_back(counter.Rows);
    }
    EXPECT_EQ(counts[0], counts[1]);
    EXPECT_GT(counts[0], 30 * 4);
}

// The line and the values of n and s where a run paused inside sum stands.
std::string WhereInSum(ROvaVuzozude& scripter) {
    Variant n, s;
    const bool seen = scripter.Eval("n", "dezA", n) && scripter.Eval("s", "dezA", s);
    return std::to_string(scripter.GetCurrentSourceLine()) + ":" + (seen ? VarToText(n) + "," + VarToText(s) : "-");
}

// A routine whose loop ran compiled in an earlier run, paused after its loop: a breakpoint set
// then in the loop's body stops there on the next call, stepping goes through the body's lines,
// and once the breakpoints are gone the rest runs to the same total.
TEST_F(CompiledLoopsTest, ABreakpointSetWhilePausedInsideARoutineWhoseLoopRanCompiled) {
    const char* const text = "int total = 0;\nfunction sum(int n) {\n  int s = 0;\n  for (int i = 0; i < n; i++) {\n"
                             "    s = s + i;\n  }\n  total = total + s;\n  return s;\n}\n"
                             "for (int k = 0; k < 8; k++) sum(10 + k);\nprint total;";
    std::vector<std::string> seen[2];
    for (const bool optimization : {true, false}) {
        SCOPED_TRACE(optimization ? "fast forms on" : "fast forms off");
        THostForm form(text);
        ROvaVuzozude& scripter = *form.Scripter;
        scripter.SetOptimization(optimization);
        ASSERT_TRUE(scripter.Compile(false));
        scripter.Run(0, "", 0);
        ASSERT_TRUE(scripter.AddBreakpoint("main", 7));
        scripter.Run(0, "", 0);
        ASSERT_EQ(scripter.GetScripterState(), ssPaused);
        std::vector<std::string>& stops = seen[optimization ? 1 : 0];
        stops.push_back(WhereInSum(scripter));
        scripter.RemoveAllBreakpoints();
        ASSERT_TRUE(scripter.AddBreakpoint("main", 4));
        for (const int mode : {0, 1, 1, 0}) {
            scripter.Run(mode, "", 0);
            ASSERT_EQ(scripter.GetScripterState(), ssPaused);
            stops.push_back(WhereInSum(scripter));
        }
        scripter.RemoveAllBreakpoints();
        scripter.Run(0, "", 0);
        EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "696", "696"}));
    }
    EXPECT_EQ(seen[1], (std::vector<std::string>{"7:10,45", "4:11,0", "6:11,0", "4:11,0", "4:11,1"}));
    EXPECT_EQ(seen[0], seen[1]);
}

// A routine whose short loop runs compiled from its head (every call turns it): a breakpoint on
// the loop's line stops there on the next call and stepping goes on line by line, as the rows do;
// once the breakpoints are gone the rest runs to the same total.
const char* const kShortLoopCalls = "int total = 0;\nfunction sum(int n) {\n  int s = 0;\n"
                                    "  for (int i = 0; i < n; i++) s = s + i;\n  total = total + s;\n  return s;\n}\n"
                                    "for (int k = 0; k < 40; k++) sum(k % 3 + 2);\nprint total;";

TEST_F(CompiledLoopsTest, ABreakpointOnTheLineOfALoopEnteredAtItsHead) {
    std::vector<std::string> seen[2];
    for (const bool optimization : {true, false}) {
        SCOPED_TRACE(optimization ? "fast forms on" : "fast forms off");
        THostForm form(kShortLoopCalls);
        ROvaVuzozude& scripter = *form.Scripter;
        scripter.SetOptimization(optimization);
        ASSERT_TRUE(scripter.Compile(false));
        scripter.Run(0, "", 0);
        ASSERT_TRUE(scripter.AddBreakpoint("main", 3));
        std::vector<std::string>& stops = seen[optimization ? 1 : 0];
        for (const int mode : {0, 1, 1, 0}) {
            scripter.Run(mode, "", 0);
            ASSERT_EQ(scripter.GetScripterState(), ssPaused);
            stops.push_back(WhereInSum(scripter));
        }
        scripter.RemoveAllBreakpoints();
        scripter.Run(0, "", 0);
        EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "131", "131"}));
    }
    EXPECT_EQ(seen[1], (std::vector<std::string>{"3:2,0", "4:2,0", "4:2,1", "3:3,0"}));
    EXPECT_EQ(seen[0], seen[1]);
}

// An evaluation in a paused run gives the variable a compiled loop calls through another routine:
// the loop's next entries call that one, whether the run paused inside the routine or outside it.
TEST_F(CompiledLoopsTest, AnEvaluationReplacesTheRoutineACompiledLoopCalls) {
    const char* const text = "function twice(x) { return x * 2; }\nfunction thrice(x) { return x * 3; }\n"
                             "var f = twice; int total = 0;\nfunction run(int n) {\n  int s = 0;\n"
                             "  for (int i = 0; i < n; i++) s = s + f(i);\n  total = total + s;\n  return s;\n}\n"
                             "for (int k = 0; k < 6; k++) {\n  run(10);\n}\nprint total;";
    struct TCase {
        int Line;
        const char* Printed;
    };
    for (const TCase& c : {TCase{10, "810"}, TCase{7, "765"}}) {
        for (const bool optimization : {true, false}) {
            SCOPED_TRACE(std::to_string(c.Line) + (optimization ? ": fast forms on" : ": fast forms off"));
            THostForm form(text);
            ROvaVuzozude& scripter = *form.Scripter;
            scripter.SetOptimization(optimization);
            ASSERT_TRUE(scripter.Compile(false));
            scripter.Run(0, "", 0);
            ASSERT_TRUE(scripter.AddBreakpoint("main", c.Line));
            scripter.Run(0, "", 0);
            ASSERT_EQ(scripter.GetScripterState(), ssPaused);
            EXPECT_TRUE(scripter.EvalStatementList("f = thrice;", "dezA"));
            scripter.RemoveAllBreakpoints();
            scripter.Run(0, "", 0);
            EXPECT_FALSE(scripter.IsError()) << scripter.GetErrorDescription();
            EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "540", c.Printed}));
        }
    }
}

// A loop reading members of texts keeps what it found on the box between its runs, and so does
// a read row of a loop left to the rows (its text joined): a program compiled anew whose class
// String answers the members itself is met at its first run.
TEST_F(CompiledLoopsTest, TextMembersFoundOnceAreFoundAgainInAProgramCompiledAnew) {
    for (const char* const reads :
         {"function sum(string k) { int n = 0; for (int i = 0; i < 4; i++) n = n * 2 + k.charCodeAt(i % 3) + k.length; return n; }\n",
          "function sum(string k) { int n = 0; string j = \"\"; for (int i = 0; i < 4; i++) { n = n * 2 + k.charCodeAt(i % 3) + k.length; j = j + \"-\"; } return n; }\n"})
    for (const bool optimization : {true, false}) {
        SCOPED_TRACE(std::string(optimization ? "fast forms on: " : "fast forms off: ") + reads);
        THostForm form(std::string(reads) + "int t = 0; for (int k = 0; k < 5; k++) t = t + sum(\"abc\");\n"
                       "print t, sum(\"abc\");");
        form.Scripter->SetOptimization(optimization);
        EXPECT_EQ(form.RunPrinted(), "7540\n1508\n");
        form.Text = std::string(reads) + "class String { function charCodeAt(int i) { return i + 5; } function length() { return 2; } }\n"
                    "int t = 0; for (int k = 0; k < 5; k++) t = t + sum(\"abc\"); print t;";
        EXPECT_EQ(form.RunPrinted(), "565\n");
    }
}

// Another program compiled into the same component puts other rows where the loops of the first
// stood: each run runs its own.
TEST_F(CompiledLoopsTest, AProgramCompiledAnewRunsItsOwnLoops) {
    for (const bool optimization : {true, false}) {
        SCOPED_TRACE(optimization ? "fast forms on" : "fast forms off");
        THostForm form("function f(int n) { int s = 0; for (int i = 0; i < n; i++) s = s + i; return s; }\n"
                       "int t = 0; for (int k = 0; k < 5; k++) t = t + f(20); print t;");
        form.Scripter->SetOptimization(optimization);
        EXPECT_EQ(form.RunPrinted(), "950\n");
        form.Text = "function f(int n) { int s = 1; for (int i = 1; i < n; i++) s = s * 2; return s; }\n"
                    "int t = 0; for (int k = 0; k < 5; k++) t = t + f(20); print t;";
        EXPECT_EQ(form.RunPrinted(), "2621440\n");
    }
}

}  // namespace
