// Routines of integers that touch nothing but their own symbols run compiled, outside the rows'
// frames. Whatever they print, fail with or stop at must be what the rows give: each program runs
// with fast forms on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/engine/CompiledRoutine.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/RoutineValues.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/testkit/LanguageHost.h"
#include "script/scripter/tests/CompiledFormProbes.h"
#include "script/scripter/tests/HostForm.h"

namespace {

const TLanguageProgram Programs[] = {
    {"Fib", "int fib(int n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }\nprint fib(20);", "6765\n"},
    // A sum past 32 bits turns double in the rows: the compiled call gives it back to them.
    {"SumsPast32Bits",
     "int twice(int n) { return n * 2; }\nint wrap(int a, int b) { return twice(a) + b; }\n"
     "print wrap(1073741823, 1); print wrap(1073741823, 2); print wrap(-1073741824, -1);",
     "2147483647\n2147483648\n-2147483649\n"},
    {"RemaindersTakeTheDividendsSign",
     "int rem(int a, int b) { return a % b; }\n"
     "print rem(7, 3); print rem(-7, 3); print rem(7, -3); print rem(-7, -3); print rem(-2147483648, -1);",
     "1\n-1\n1\n-1\n0\n"},
    {"ShiftCountsModulo32AndTheSignFill",
     "int shl(int a, int b) { return a << b; }\nint shr(int a, int b) { return a >> b; }\n"
     "int sar(int a, int b) { return a >>> b; }\n"
     "print shl(1, 31); print shl(1, 32); print shl(3, -1);\n"
     "print shr(-8, 1); print shr(-8, 33); print shr(8, -1);\n"
     "print sar(-8, 1); print sar(-8, 40); print sar(8, 2); print sar(-8, -1);",
     "-2147483648\n1\n-2147483648\n2147483644\n2147483644\n0\n-4\n-1\n2\n1.71E308\n"},
    {"LoopsBooleansAndARoutineWithoutResult",
     "int sum(int n) { int s = 0; for (int i = 0; i < n; i++) { s = s + i * 3; if (s > 1000) s = s - 1000; } return s; }\n"
     "bool odd(int n) { return (n & 1) == 1; }\n"
     "int pick(int n) { if (odd(n) && n > 3 || n == 0) return -n; return ~n ^ 5; }\n"
     "void nothing(int a) { int b = a + 1; }\n"
     "print sum(100); print odd(7); print pick(5); print pick(2); print pick(0);\nnothing(3);\nprint \"done\";",
     "850\ntrue\n-5\n-8\n0\ndone\n"},
    {"MutualRecursion",
     "int ev(int n) { if (n == 0) return 1; return od(n - 1); }\nint od(int n) { if (n == 0) return 0; return ev(n - 1); }\n"
     "print ev(10); print od(7);",
     "1\n1\n"},
    {"LookAlikesRunAsBefore",
     "int g = 5;\nint readsGlobal(int a) { return a + g; }\nint writesGlobal(int a) { g = a; return a; }\n"
     "int prints(int a) { print a; return a; }\nfunction untyped(a) { return a + 1; }\n"
     "int callsUntyped(int a) { return untyped(a); }\nint takesRef(ref int a) { a = a + 1; return a; }\n"
     "int plus1(int a) { return a + 1; }\n"
     "print readsGlobal(1); print writesGlobal(7); print g; print prints(3); print callsUntyped(4);\n"
     "int x = 1; print takesRef(x); print x;\n"
     "function pass(v) { return plus1(v); }\nprint pass(2.5); print pass(\"7\"); print plus1(2147483647);",
     "6\n7\n7\n3\n3\n5\n2\n2\n3.5\n8\n2147483648\n"},
    {"DivisionByZeroDeepInARecursion",
     "int f(int n) { if (n == 0) return 10 % n; return f(n - 1) + 1; }\nprint 1;\n"
     "try { print f(50); } catch (e) { print \"caught\"; }\nprint f(50);",
     "1\ncaught\nerror@1: Division by zero\n"},
    // One call row through a variable meets a pure routine, another one, one the rows run and,
    // last, a value that is no routine; then calls past 32 bits, with a double argument, of a
    // Boolean routine, of one failing inside, and a call row whose result is a text from one
    // routine and an integer from the next.
    {"CallsThroughAVariable",
     "int sq(int n) { int m = n % 1000; return m * m % 997; }\nint twice(int n) { return n * 2; }\n"
     "bool odd(int n) { return (n & 1) == 1; }\nint prints(int n) { print n; return n; }\nint rem(int a, int b) { return a % b; }"
     " string name(int n) { return \"n\" + toString(n); }\n"
     "var f = sq; int s = 0;\n"
     "for (int i = 0; i < 10; i++) { if (i == 3) f = twice; if (i == 6) f = prints; s = s + f(i); }\n"
     "print s;\nf = twice; print f(1073741823); print f(1073741824); print f(2.5);\n"
     "var g = odd; for (int i = 0; i < 2; i++) print g(i);\n"
     "var h = rem; print h(7, 3);\ntry { print h(7, 0); } catch (e) { print \"caught\"; }\n"
     "var fs = [name, twice]; for (int i = 0; i < 4; i++) { var k = fs[i % 2]; print k(i); }\n"
     "for (int i = 0; i < 3; i++) { if (i == 2) f = 5; print f(i); }",
     "6\n7\n8\n9\n59\n2147483646\n2147483648\n5\nfalse\ntrue\n1\ncaught\nn0\n2\nn2\n6\n0\n2\n"
     "error@14: Property \"f\" not found\n"},
    // Untyped parameters, locals and results hold what they are given: integers run compiled, any
    // other value (a double, a text, an object, null, a Boolean) goes to the rows, and so does a
    // sum past 32 bits (the rows turn it double). A local of one kind in one branch and another in
    // the other, or read before it is written, leaves its routine to the rows.
    {"UntypedParametersLocalsAndResults",
     "function twice(x) { var y = x * 2; return y + 1; }\n"
     "function third(x) { return x % 3 == 0; }\n"
     "function fib(n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }\n"
     "function mixed(x) { var y = 0; if (x > 2) y = x; else y = x < 0; return y; }\n"
     "function unset(x) { var y; if (x > 0) y = x; return y; }\n"
     "function bump(x) { x = x + 1; return x; }\n"
     "function join(x, y) { return x + y; }\n"
     "class P { int v = 4; }\n"
     "int s = 0; for (int i = 0; i < 30; i++) { s = s + twice(i); if (third(i)) s = s + 100; }\n"
     "print s, fib(15), twice(1073741823), twice(2.5), join(1, 2), join(\"a\", \"b\"), third(true), bump(2147483647);\n"
     "print mixed(5), mixed(1), mixed(-1), unset(3), unset(0), bump(-1);\n"
     "print twice(new P());",
     "1900\n610\n2147483647\n6\n3\nab\nfalse\n2147483648\n5\nfalse\ntrue\n3\nnull\n0\nerror@1: Invalid variant operation\n"},
    // Routines that read and write typed variables of the program (each call row runs more than
    // once: a row's first call is always the rows'): a call through a variable, a global passed as
    // the argument of a routine that writes it, a sum that turns double in the rows, a global typed
    // by its first value, one of a text, a routine calling one that writes globals, a loop reading a
    // global a routine it calls writes, and a routine failing after its first write.
    {"RoutinesOfGlobals",
     "int counter = 0; int total = 0; bool flag = false; var loose = 0; string name = \"n\";\n"
     "function tick(int d) { counter++; total = total + d; flag = !flag; }\n"
     "function rename(int d) { counter = counter + d; name = name + \"x\"; }\n"
     "int peek(int x) { return x + counter; }\n"
     "int grab(int x) { counter = counter + 1; return x + counter; }\n"
     "function big(int d) { total = total + d; }\n"
     "function loosely(int d) { loose = loose + d; }\n"
     "int calls(int d) { tick(d); return counter; }\n"
     "int bad(int d) { counter = counter + 1; return total % d; }\n"
     "for (int i = 0; i < 41; i++) tick(i & 7);\nprint counter, total, flag;\n"
     "for (int k = 0; k < 3; k++) print peek(5), grab(counter), counter, grab(3);\n"
     "var f = tick; for (int i = 0; i < 10; i++) f(1);\nprint counter, total;\n"
     "int s = 0; for (int i = 0; i < 10; i++) { tick(1); s = s + counter; }\nprint s, counter;\n"
     "for (int k = 0; k < 2; k++) { loosely(4); rename(2); print loose, calls(2), counter, name; }\n"
     "for (int k = 3; k >= 0; k--) { try { print bad(k); } catch (e) { print \"caught\", counter; } }\n"
     "total = 2147483000; for (int k = 0; k < 3; k++) { big(500); print total; }",
     "41\n140\ntrue\n46\n84\n42\n46\n48\n88\n44\n48\n50\n92\n46\n50\n57\n150\n625\n67\n4\n70\n70\nnx\n8\n73\n73\nnxx\n"
     "2\n0\n0\ncaught\n77\n2147483500\n2147484000\n2147484500\n"},
    // Routines of doubles and texts (each call row runs more than once: a row's first call is
    // always the rows'): every parameter kind, integers taking part in doubles, "/" of integers,
    // comparisons of doubles and of texts, a text parameter written by its routine (the caller's
    // text stays), an untyped local given a double, a Boolean result and one of no value.
    {"DoublesAndTexts",
     "function blend(int a, double w, string tag, int b) { double x = a * w; int y = b % 7; string t = tag + \"x\";\n"
     "  if (t == \"abx\") y = y + 1; return x + y; }\n"
     "double s = 0.0; for (int i = 0; i < 40; i++) s = s + blend(i % 10, 0.5, i % 3 == 0 ? \"ab\" : \"b\", i);\nprint s;\n"
     "string shout(string w, int n) { for (int i = 0; i < n; i++) w = w + \"!\"; return w; }\n"
     "string word = \"hi\"; for (int k = 0; k < 3; k++) print shout(word, k), word;\n"
     "double half(int a, int b) { return a / b; }\nfunction mean(double a, double b) { var m = (a + b) / 2; return m; }\n"
     "bool above(double a, int b) { return a > b || a == b * 2; }\nbool differ(string a, string b) { return a != b; }\n"
     "function neg(double a) { return -a; }\nvoid nothing(double a) { double b = a * 2; }\n"
     "for (int k = 0; k < 2; k++) { print half(7, 2), half(6, 3), mean(1.5, 2), above(2.5, 2), above(2.0, 1), above(1.5, 2);\n"
     "  print differ(\"a\", \"a\"), differ(\"a\", \"b\"), neg(0.25), neg(-0.0); nothing(1.5); }",
     "219\nhi\nhi\nhi!\nhi\nhi!!\nhi\n3.5\n2\n1.75\ntrue\ntrue\nfalse\nfalse\ntrue\n-0.25\n0\n3.5\n2\n1.75\ntrue\ntrue\nfalse\nfalse\ntrue\n-0.25\n0\n"},
    // Compiler temporaries written with an integer and then a double (`ij * (ij + 1) / 2`), and one
    // given an integer on one branch and a double on the other, read where the two meet (the rows'
    // cell holds what its branch wrote); a named variable keeps its one kind.
    {"TemporariesOfTwoKinds",
     "function a(int i, int j) { int ij = i + j; return 1.0 / (ij * (ij + 1) / 2 + i + 1); }\n"
     "function pick(int i) { return (i > 2 ? i * 3 : i / 2) + 1; }\n"
     "function q(int i) { return (i > 2 ? i * 3 / 2 : i * 5) + 1; }\nfunction r(int i) { return (i > 2 ? i * 5 : i * 3 / 2) + 1; }\n"
     "function halves(int n) { var s = 0; for (int k = 0; k < n; k++) s = s + k * k / 2; return s; }\n"
     "for (int k = 0; k < 2; k++) print a(2, 3), a(0, 0), pick(1), pick(4), halves(5), q(1), q(3), r(1), r(3);",
     "0.0555555555555556\n1\n1.5\n13\n15\n6\n5.5\n2.5\n16\n0.0555555555555556\n1\n1.5\n13\n15\n6\n5.5\n2.5\n16\n"},
    // Arguments of other kinds than the parameters' (as the rows convert them or fail), a result
    // past the finite range, a zero divisor, an integer sum past 32 bits, and recursions holding
    // doubles and texts (the rows' own).
    {"DoublesAndTextsGivenOtherKinds",
     "double twice(double x) { return x * 2; }\nint inc(int n, double w) { return n + 1; }\nstring tag(string t) { return t + \"x\"; }\n"
     "double ratio(double a, double b) { double q = a / b; return q; }\nint sq(int a, double w) { int y = a * a; return y; }\n"
     "var v = [3, 2.5, 5]; var three = v[0]; var frac = v[1]; var five = v[2];\n"
     "for (int k = 0; k < 2; k++) {\n"
     "  try { print twice(three); } catch (e) { print \"no twice\"; } try { print inc(frac, 1.0); } catch (e) { print \"no inc\"; }\n"
     "  try { print inc(2, three); } catch (e) { print \"no inc\"; } try { print tag(five); } catch (e) { print \"no tag\"; }\n"
     "  print twice(frac), tag(\"a\"), sq(3, 0.5), sq(65536, 0.5); }\n"
     "double fact(int n) { if (n < 2) return 1.0; return n * fact(n - 1); }\n"
     "string rep(string t, int n) { if (n == 0) return \"\"; string r = t + rep(t, n - 1); return r; }\n"
     "print fact(20), rep(\"ab\", 3);\n"
     "for (int k = 0; k < 2; k++) { try { print ratio(1.0, 4.0); print ratio(1.0, 0.0); } catch (e) { print \"caught\"; } }\n"
     "double sqr(double x) { return x * x; }\nfor (int k = 0; k < 2; k++) print sqr(1e150);\nprint sqr(1e160);",
     "6\n3.5\n3\nno tag\n5\nax\n9\n4294967296\n6\n3.5\n3\nno tag\n5\nax\n9\n4294967296\n2.43290200817664E18\nababab\n"
     "0.25\ncaught\n0.25\ncaught\n1E300\n1E300\nerror@15: Floating point overflow\n"},
    // A variable holding one routine of doubles and texts, then another; a routine of doubles
    // taking and giving integers, called by a compiled routine before any other call (which
    // leaves such a call to the rows) and in a compiled loop.
    {"DoublesAndTextsThroughAVariableAndInLoops",
     "double scale(double x, string u) { if (u == \"k\") return x * 1000; return x; }\n"
     "double shift(double x, string u) { string t = u + \"!\"; if (t == \"k!\") return x + 1; return x - 1; }\n"
     "int cnt(int n) { double h = n * 0.5; if (h > 3.5) return 1; return 0; }\nint outer(int n) { return cnt(n) + 1; }\n"
     "var f = scale; for (int i = 0; i < 6; i++) { if (i == 3) f = shift; print f(1.5, i % 2 == 0 ? \"k\" : \"m\"); }\n"
     "int o = 0; for (int i = 0; i < 20; i++) o = o + outer(i);\nint c = 0; for (int i = 0; i < 20; i++) c = c + cnt(i);\nprint c, o;",
     "1500\n1.5\n1500\n0.5\n2.5\n0.5\n12\n32\n"},
    // One routine's arguments taken before another argument of another kind leaves the call to
    // the rows (which take an integer for a text), in the registers another routine keeps its
    // constants in.
    {"ArgumentsOfOneRoutineOverTheConstantsOfAnother",
     "double a(int n) { return n + 0.25 + 0.5; }\n"
     "double b(double p, double q, double r, double s, double t, double w, double x, double y, string u) { return p + y; }\n"
     "var v = [7]; var seven = v[0];\n"
     "for (int k = 0; k < 3; k++) { print a(1); try { print b(9.0, 9.0, 9.0, 9.0, 9.0, 9.0, 9.0, 9.0, seven); } catch (e) { print \"no b\"; } }",
     "1.75\n18\n1.75\n18\n1.75\n18\n"},
    // Routines of doubles and texts called in compiled loops: a double constant and a text
    // constant (the rows copy it into a temporary) or variable as arguments, a result into a
    // double or a Boolean; an integer given for a double and a double for an integer (the rows
    // convert neither), a routine joining to its text parameter (the caller's text stays), a
    // variable switched between routines of other kinds, a text variable given an integer
    // half-way, and failures inside the routine at its own line.
    {"DoublesAndTextsCalledByCompiledLoops",
     "function blend(int a, double w, string tag, int b) { double x = a * w; int y = b % 7; string t = tag + \"x\";\n"
     "  if (t == \"abx\") y = y + 1; return x + y; }\n"
     "double s = 0.0; for (int i = 0; i < 30; i++) s = s + blend(i % 10, 0.5, \"ab\", i); print s;\n"
     "string w = \"ab\"; for (int i = 0; i < 30; i++) s = s + blend(i % 4, 1.5, w, i); print s, w;\n"
     "double twice(double x) { return x * 2; }\nint inc(int n, double d) { return n + 1; }\n"
     "double t = 0.0; for (int i = 0; i < 4; i++) t = t + twice(i); print t;\n"
     "var hs = [0.5]; var h = hs[0]; var v = 0; for (int i = 0; i < 4; i++) { v = v + inc(h, 1.0); h = h + 1; } print v;\n"
     "bool above(double a, int b) { return a > b || a == b * 2; }\nint n = 0;\n"
     "for (int i = 0; i < 20; i++) { if (above(i * 0.5, 3)) n++; } print n;\n"
     "int ends(string t, int k) { t = t + \"x\"; if (t == \"abx\") return k; return 0; }\n"
     "int e = 0; for (int i = 0; i < 10; i++) e = e + ends(w, i) + ends(\"b\", 100); print e, w;\n"
     "double scale(double x, string u) { if (u == \"k\") return x * 1000; return x; }\nint cnt(int m) { double q = m * 0.5; if (q > 1.5) return 1; return 0; }\n"
     "double mul(int x, string u) { if (u == \"k\") return x + 0.25; return x; }\n"
     "var f = scale; double g = 0.0; for (int i = 0; i < 6; i++) { g = g + f(1.5, \"k\"); if (i == 2) f = mul; } print g;\n"
     "var us = [\"k\", 7]; var u = us[0]; g = 0.0;\n"
     "for (int i = 0; i < 6; i++) { try { g = g + scale(0.5, u); } catch (x) { print \"no scale\"; } if (i == 3) u = us[1]; } print g;\n"
     "int c = 0; for (int i = 0; i < 8; i++) c = c + cnt(i); print c;\n"
     "double sqr(double x) { return x * x; }\ndouble ratio(double a, double b) { double q = a / b; return q; }\n"
     "double acc = 0.0; for (int i = 3; i >= 0; i--) { try { acc = acc + ratio(1.0, i * 1.0); } catch (x) { print \"caught\", i, acc; } }\n"
     "double big = 1e70; for (int i = 0; i < 9; i++) big = sqr(big);",
     "182.5\n362\nab\n12\n12\n13\n45\nab\n4505.25\n2001\n4\ncaught\n0\n1.83333333333333\nerror@21: Floating point overflow\n"},
    // Recursions over objects (each call row runs more than once: a row's first call is always the
    // rows'): trees with null links at every depth, a node of a class with its fields at other
    // places, a key holding a double, a link holding a number, a text or an object of a class
    // without the field, and a node destroyed between two walks.
    {"RecursionsOverTreesOfObjects",
     "class T { int key = 0; var left = null; var right = null; }\n"
     "class U { var right = null; int pad = 0; var left = null; int key = 0; }\nclass W { int key = 4; }\n"
     "function ins(t, int k) { if (t == null) { var n = new T(); n.key = k; return n; }\n"
     "  if (k < t.key) t.left = ins(t.left, k); else t.right = ins(t.right, k); return t; }\n"
     "function total(t) { if (t == null) return 0; return t.key % 100 + total(t.left) + total(t.right); }\n"
     "function depth(t) { if (t == null) return 0; int a = depth(t.left); int b = depth(t.right); if (a > b) return a + 1; return b + 1; }\n"
     "function leaves(t, int d) { if (null == t) return d; if (t.left != null) return leaves(t.left, d + 1) + leaves(t.right, d); return leaves(t.right, d + 1); }\n"
     "var root = null; int x = 1;\n"
     "for (int i = 0; i < 300; i++) { x = (x * 75 + 74) % 65537; root = ins(root, x); }\n"
     "for (int k = 0; k < 2; k++) print total(root), depth(root), leaves(root, 0), total(null), depth(root.right.left);\n"
     "var u = new U(); u.key = 5; u.left = root.right.left.left; u.right = root.right.left.right; root.right.left = u;\n"
     "for (int k = 0; k < 2; k++) print total(root), depth(root), leaves(root, 0), total(u);\n"
     "var m = root.right.right; int mk = m.key; m.key = 2.5; try { print total(root); } catch (e) { print \"caught\"; } print depth(root); m.key = mk;\n"
     "var keep = m.left; m.left = 7; try { print depth(root); } catch (e) { print \"caught\"; }\n"
     "m.left = \"x\"; try { print total(root); } catch (e) { print \"caught\"; }\n"
     "m.left = keep; print total(root); root.right.right.left = new W(); print depth(root);",
     "14848\n18\n1045\n0\n11\n14848\n18\n1045\n0\n11\n14852\n18\n1045\n2061\n14852\n18\n1045\n2061\n14849\n18\n14\ncaught\n14852\n"
     "error@7: Property \"left\" not found\n"},
    // A node destroyed between two walks (the walk meets it deep down); walks down chains up to and
    // past the depth the rows allow (the compiled walk gives up before the rows' overflow).
    {"RecursionsOverObjectsMeetADestroyedNode",
     "class T { int key = 1; var next = null; }\n"
     "function sum(t) { if (t == null) return 0; return t.key + sum(t.next); }\n"
     "var head = null; for (int i = 0; i < 60; i++) { var c = new T(); c.key = i; c.next = head; head = c; }\n"
     "for (int k = 0; k < 2; k++) print sum(head);\nvar d = head.next.next.next.next.next; delete d.next;\n"
     "try { print sum(head); } catch (e) { print \"caught\"; }",
     "1770\n1770\nerror@2: Object has been destroyed\n"},
    {"ARecursionOverObjectsPastTheDepthLimit",
     "class T { int key = 1; var next = null; }\n"
     "function sum(t) { if (t == null) return 0; return t.key + sum(t.next); }\n"
     "var chain = null;\n"
     "for (int i = 0; i < 5000; i++) { var c = new T(); c.next = chain; chain = c; int s = sum(chain); if (s % 100 == 0) print s; }",
     "100\n200\n300\nerror@2: Stack overflow\n"},
};

INSTANTIATE_TEST_SUITE_P(PureRoutines, CompiledFormProgramsTest, ::testing::ValuesIn(Programs), TProgramName());

// A program of the table by its name, so a row added to the table changes no other test.
const char* ProgramText(const std::string& name) {
    for (const TLanguageProgram& program : Programs)
        if (name == program.Name) return program.Text;
    ADD_FAILURE() << "no program " << name;
    return "";
}

// The routine named `name` of a compiled program, looked at for compiling.
bool Compiles(ROvaVuzozude& scripter, TCompiledRoutines& routines, const std::string& name) {
    TVOVSymbolTable& symbols = scripter.Scripter().Symbols;
    for (std::int32_t id = 1; id <= symbols.Card(); ++id) {
        if (symbols.GetKind(id) != KindSUB || symbols.GetName(id) != name) continue;
        const TVOVDelegate* delegate = RoutineDelegate(*GetTerminal(symbols.Rec(id).Addr));
        return delegate && routines.Find(scripter.Scripter().Rows, symbols, id, delegate->HostIndex) >= 0;
    }
    ADD_FAILURE() << "no routine " << name;
    return false;
}

TEST_F(ComponentTest, OnlyRoutinesOfIntegersCompile) {
    THostForm form(std::string(ProgramText("LoopsBooleansAndARoutineWithoutResult")) + "\n" + ProgramText("LookAlikesRunAsBefore"));
    ASSERT_TRUE(form.Scripter->Compile(false));
    TCompiledRoutines routines;
    for (const char* pure : {"sum", "odd", "pick", "nothing", "plus1", "untyped", "callsUntyped", "pass", "readsGlobal", "writesGlobal"})
        EXPECT_TRUE(Compiles(*form.Scripter, routines, pure)) << pure;
    for (const char* impure : {"prints", "takesRef"})
        EXPECT_FALSE(Compiles(*form.Scripter, routines, impure)) << impure;
}

TEST_F(ComponentTest, UntypedRoutinesOfIntegersCompile) {
    THostForm form(ProgramText("UntypedParametersLocalsAndResults"));
    ASSERT_TRUE(form.Scripter->Compile(false));
    TCompiledRoutines routines;
    for (const char* pure : {"twice", "third", "fib", "bump", "join"}) EXPECT_TRUE(Compiles(*form.Scripter, routines, pure)) << pure;
    for (const char* impure : {"mixed", "unset"}) EXPECT_FALSE(Compiles(*form.Scripter, routines, impure)) << impure;
}

TEST_F(ComponentTest, RoutinesOfDoublesAndTextsCompileWhenTheyCallNothing) {
    struct TCase {
        const char* Program;
        std::vector<const char*> Pure, Impure;
    };
    // The rows' "/" of two integers gives a double to a temporary the compiler typed integer: its
    // register of doubles takes it. A temporary meeting a read with either kind stays the rows'.
    for (const TCase& c : {TCase{"DoublesAndTexts", {"blend", "shout", "mean", "above", "differ", "neg", "nothing", "half"}, {}},
                           TCase{"DoublesAndTextsGivenOtherKinds", {"twice", "inc", "tag", "ratio", "sq", "sqr"}, {"fact", "rep"}},
                           TCase{"TemporariesOfTwoKinds", {"a"}, {"pick", "halves"}}}) {
        THostForm form(ProgramText(c.Program));
        ASSERT_TRUE(form.Scripter->Compile(false));
        TCompiledRoutines routines;
        for (const char* pure : c.Pure) EXPECT_TRUE(Compiles(*form.Scripter, routines, pure)) << pure;
        for (const char* impure : c.Impure) EXPECT_FALSE(Compiles(*form.Scripter, routines, impure)) << impure;
    }
}

TEST_F(ComponentTest, RoutinesOfGlobalsCompileWhenTheyCallNothing) {
    THostForm form(ProgramText("RoutinesOfGlobals"));
    ASSERT_TRUE(form.Scripter->Compile(false));
    TCompiledRoutines routines;
    for (const char* pure : {"tick", "peek", "grab", "big", "bad", "loosely"}) EXPECT_TRUE(Compiles(*form.Scripter, routines, pure)) << pure;
    for (const char* impure : {"rename", "calls"}) EXPECT_FALSE(Compiles(*form.Scripter, routines, impure)) << impure;
}

// Routines that read fields of objects, compare them with null and call themselves compile, and
// so does one that writes fields of the objects it holds and makes objects of a class without a
// constructor.
TEST_F(ComponentTest, RoutinesReadingObjectsCompile) {
    THostForm form(ProgramText("RecursionsOverTreesOfObjects"));
    ASSERT_TRUE(form.Scripter->Compile(false));
    TCompiledRoutines routines;
    for (const char* pure : {"total", "depth", "leaves", "ins"}) EXPECT_TRUE(Compiles(*form.Scripter, routines, pure)) << pure;
}

// An evaluation in a paused run adds rows, among them a routine of the same name (the evaluation's
// own): the program's routine over objects, compiled before, is compiled anew for the rows and
// gives what the rows give.
TEST_F(ComponentTest, ARoutineOverObjectsAfterAnEvaluationAddedRows) {
    std::vector<std::vector<std::string>> logs;
    for (const bool optimization : {true, false}) {
        THostForm form("class T { int key = 1; var next = null; }\n"
                       "function sum(t) { if (t == null) return 0; return t.key + sum(t.next); }\n"
                       "var head = null; for (int i = 0; i < 20; i++) { var c = new T(); c.key = i; c.next = head; head = c; }\n"
                       "print sum(head);\nprint sum(head);\nprint sum(head);\nprint sum(head);");
        form.AssignScript(nullptr);
        form.Scripter->SetOptimization(optimization);
        ASSERT_TRUE(form.Scripter->Compile(false));
        ASSERT_TRUE(form.Scripter->AddBreakpoint("main", 6));
        form.Scripter->Run(0, "", 0);
        ASSERT_EQ(form.Scripter->GetScripterState(), ssPaused);
        EXPECT_TRUE(form.Scripter->EvalStatementList("function sum(t) { if (t == null) return 100; return 1 + sum(t.next); }", "dezA"));
        form.Scripter->RemoveAllBreakpoints();
        form.Scripter->Run(0, "", 0);
        EXPECT_FALSE(form.Scripter->IsError()) << form.Scripter->GetErrorDescription();
        logs.push_back(form.Log);
    }
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(logs[0], (std::vector<std::string>{"assign", "190", "190", "190", "190"}));
}

// The per-row event sees every row of a routine over objects.
TEST_F(ComponentTest, PerRowEventSeesTheRowsOfARoutineOverObjects) {
    const char* text = "class T { int key = 1; var next = null; }\n"
                       "function sum(t) { if (t == null) return 0; return t.key + sum(t.next); }\n"
                       "var head = null; for (int i = 0; i < 5; i++) { var c = new T(); c.next = head; head = c; }\n"
                       "int s = 0; for (int k = 0; k < 3; k++) s = s + sum(head);\nprint s;";
    ExpectEveryRowSeen(text, "15", 100);
}

// The same for a routine that makes objects and writes their fields; a breakpoint set in it stops
// there with its arguments, and the run goes on to what it always printed.
TEST_F(ComponentTest, PerRowEventSeesTheRowsOfARoutineWritingObjects) {
    const char* text = "class T { int key = 0; var left = null; var right = null; }\n"
                       "function ins(t, int k) { if (t == null) { var n = new T(); n.key = k; return n; }\n"
                       "  if (k < t.key) t.left = ins(t.left, k); else t.right = ins(t.right, k); return t; }\n"
                       "function total(t) { if (t == null) return 0; return t.key + total(t.left) + total(t.right); }\n"
                       "var r = null; for (int i = 0; i < 12; i++) r = ins(r, i * 37 % 101);\nprint total(r);";
    ExpectEveryRowSeen(text, "523", 300);
}

TEST_F(ComponentTest, BreakpointInARoutineWritingObjectsStopsWithItsArguments) {
    THostForm form("class T { int key = 0; var left = null; var right = null; }\n"
                   "function ins(t, int k) {\n"
                   "  if (t == null) { var n = new T(); n.key = k; return n; }\n"
                   "  if (k < t.key) t.left = ins(t.left, k); else t.right = ins(t.right, k);\n"
                   "  return t;\n"
                   "}\n"
                   "var r = null; for (int i = 0; i < 30; i++) r = ins(r, i * 37 % 101);\n"
                   "r = ins(r, 50);\n"
                   "print r.right.key;\n");
    ASSERT_TRUE(form.Scripter->Compile(false));
    ASSERT_TRUE(form.Scripter->AddBreakpoint("main", 7));
    form.Scripter->Run(0, "", 0);
    ASSERT_EQ(form.Scripter->GetScripterState(), ssPaused);
    ASSERT_NO_FATAL_FAILURE(RunToBreakpoint(form, 2, "k", 37));
    ASSERT_TRUE(form.Scripter->RemoveBreakpoint("main", 2));
    ASSERT_TRUE(form.Scripter->RemoveBreakpoint("main", 7));
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "37"}));
}

class PureRecursionDepthTest : public ::testing::TestWithParam<const char*> {
protected:
    TScriptUnitScope Unit;
};

// The compiled calls give up before the rows run out, and the rows then fail where they always do.
TEST_P(PureRecursionDepthTest, OverflowsAtTheRowsDepth) {
    // A routine down(n, limit) called as down(0, depth).
    const std::string program = std::string(GetParam()) + "\nprint down(0, DEPTH);";
    const int rows = FirstFailingDepth(program);
    ASSERT_LT(rows, 1024);
    EXPECT_EQ(RunAtDepth(program, rows - 1, true), std::to_string(rows - 1) + "\n");
    const std::string printed = RunAtDepth(program, rows, true);
    EXPECT_NE(printed.find(": Stack overflow"), std::string::npos) << printed;
    EXPECT_EQ(printed, RunAtDepth(program, rows, false));
}

// Plain recursion, recursion with an argument waiting on the stack beside each call, recursion
// entered from a loop of a routine the rows run (the loop runs compiled), recursion that writes a
// field on its way back and makes an object at its bottom, and one that writes a field on its way
// down (which a call given up deep inside would have written twice).
INSTANTIATE_TEST_SUITE_P(Shapes, PureRecursionDepthTest,
                         ::testing::Values("int down(int n, int limit) { if (n == limit) return n; return down(n + 1, limit) + 0; }",
                                           "int pair(int a, int b) { return b; }\n"
                                           "int down(int n, int limit) { if (n == limit) return n; return pair(n, down(n + 1, limit)); }",
                                           "int dive(int n, int limit) { if (n == limit) return n; return dive(n + 1, limit) + 0; }\n"
                                           "function down(int n, int limit) { int r = 0; string s = \"\";\n"
                                           "  for (int k = 0; k < 3; k++) r = dive(n, limit); return r; }",
                                           "class L { int v = 0; var next = null; }\n"
                                           "function grow(t, int n) { if (t == null) { var e = new L(); e.v = n; return e; }"
                                           " t.next = grow(t.next, n); return t; }\n"
                                           "function down(int n, int limit) { var h = null; for (int i = n; i < limit; i++) { var e = new L(); e.next = h; h = e; }\n"
                                           "  h = grow(h, limit); var p = h; while (p.next != null) p = p.next; return p.v; }",
                                           "class C { int k = 0; }\n"
                                           "function bump(t, int n, int limit) { if (n == limit) return t.k; t.k = t.k + 1; return bump(t, n + 1, limit); }\n"
                                           "function down(int n, int limit) { var c = new C(); return bump(c, n, limit); }"));

// A breakpoint set in a routine whose call rows a first pass prepared (where it would run
// compiled) stops there, with the arguments and the calls that led there.
TEST_F(ComponentTest, BreakpointInAPureRoutineStopsWithItsArguments) {
    THostForm form("int twice(int a) {\n"
                   "  int b = a * 2;\n"
                   "  return b;\n"
                   "}\n"
                   "int outer(int n) { return twice(n + 1); }\n"
                   "print outer(1);\n"
                   "print outer(2);\n");
    ASSERT_TRUE(form.Scripter->Compile(false));
    ASSERT_TRUE(form.Scripter->AddBreakpoint("main", 6));
    form.Scripter->Run(0, "", 0);
    ASSERT_EQ(form.Scripter->GetScripterState(), ssPaused);
    ASSERT_NO_FATAL_FAILURE(RunToBreakpoint(form, 1, "a", 3));
    form.Scripter->ExtractCallStack();
    ASSERT_EQ(form.Scripter->CallStack().GetCount(), 2);
    EXPECT_EQ(form.Scripter->CallStack().GetRecord(0)->ProcName, "twice");
    EXPECT_EQ(form.Scripter->CallStack().GetRecord(1)->ProcName, "outer");
    ASSERT_TRUE(form.Scripter->RemoveBreakpoint("main", 1));
    ASSERT_TRUE(form.Scripter->RemoveBreakpoint("main", 6));
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "4", "6"}));
}

// The per-row event sees every row of a pure routine, as without fast forms.
TEST_F(ComponentTest, PerRowEventSeesThePureRoutinesRows) {
    const char* text = "int fib(int n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }\nprint fib(10);";
    ExpectEveryRowSeen(text, "55", 177 * 5);  // every call runs several rows
}

TEST_F(ComponentTest, PerRowEventSeesTheRowsOfARoutineCalledThroughAVariable) {
    const char* text = "int sq(int n) { int m = n % 10; return m * m; }\nvar f = sq;\nint s = 0;\n"
                       "for (int i = 0; i < 20; i++) s = s + f(i);\nprint s;";
    ExpectEveryRowSeen(text, "570", 20 * 5);
}

// A breakpoint set in a routine after its calls through a variable ran compiled stops there.
TEST_F(ComponentTest, BreakpointInARoutineCalledThroughAVariableStops) {
    THostForm form("int twice(int a) {\n"
                   "  return a * 2;\n"
                   "}\n"
                   "var f = twice;\nint s = 0;\n"
                   "for (int i = 1; i <= 3; i++) s = s + f(i);\n"
                   "print s;\n");
    ASSERT_TRUE(form.Scripter->Compile(false));
    form.Scripter->Run(0, "", 0);
    ASSERT_NO_FATAL_FAILURE(RunToBreakpoint(form, 1, "a", 1));
    ASSERT_TRUE(form.Scripter->RemoveBreakpoint("main", 1));
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "12", "12"}));
}

}  // namespace
