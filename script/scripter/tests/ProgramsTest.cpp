// Whole dezA programs through the script component: compiled, linked and run to their printed
// output, once with rows rewritten into fast forms and once without, which must print the same.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "script/lang/testkit/LanguageHost.h"

namespace {

class ProgramsTest : public ::testing::TestWithParam<TLanguageProgram> {
protected:
    TScriptUnitScope Unit;
};

TEST_P(ProgramsTest, PrintsTheSameWithAndWithoutFastForms) {
    const TLanguageProgram& c = GetParam();
    EXPECT_EQ(RunLanguageProgram("dezA", c, true), c.Printed) << "fast forms on";
    EXPECT_EQ(RunLanguageProgram("dezA", c, false), c.Printed) << "fast forms off";
}

const TLanguageProgram Programs[] = {
    {"Loop", "int s = 0;\nfor (int i = 0; i < 10; i++) s += i % 3;\nprint s;", "9\n"},
    {"Fib",
     "function fib(n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }\nprint fib(20);",
     "6765\n"},
    {"Strings", "string s = \"\";\nfor (int i = 0; i < 5; i++) s = s + \"ab\";\nprint s;", "ababababab\n"},
    {"While", "int i = 0; int p = 1;\nwhile (i < 10) { p = p * 2; i++; }\nprint p;\ndo { p = p / 4; } while (p > 1);\nprint p;", "1024\n1\n"},
    {"Fact", "int fact(int n) { if (n <= 1) return 1; return n * fact(n - 1); }\nprint fact(10);\nprint fact(13);", "3628800\n6227020800\n"},
    {"Locals", "function f(a, b) { int t = a * 10; t += b; return t; }\nfunction g(n) { int s = 0; for (int i = 0; i < n; i++) s = s + f(i, n); return s; }\nprint g(4);", "76\n"},
    {"Switch", "function name(k) { switch (k) { case 1: return \"one\"; case 2: case 3: return \"few\"; default: return \"many\"; } }\nfor (int i = 1; i <= 4; i++) print name(i);", "one\nfew\nfew\nmany\n"},
    {"DeclarationsInATopLevelLoopRunOnEveryPass",
     "for (int i = 0; i < 3; i++) { int k = i * 2; var r = [k]; print r; }", "[0]\n[2]\n[4]\n"},
    {"Doubles", "double d = 0;\nfor (int i = 1; i <= 4; i++) d = d + 1 / i;\nprint d;", "2.08333333333333\n"},
    // Each return leaves the same way on every call: through the finally block or to the end,
    // never through the statements of the routine's last line.
    {"ReturnsRepeated",
     "function f(k) { try { if (k > 1) return k * 10; print \"body\"; } catch (e) { } finally { print \"fin\"; }\n"
     " if (k > 0) return k;\n print \"zero\"; }\n"
     "for (int i = 0; i <= 3; i++) print f(i);",
     "body\nfin\nzero\nnull\nbody\nfin\n1\nfin\n20\nfin\n30\n"},
    // The class's "+" and "<" are called for its objects, in a loop so that the rows run often
    // enough to be rewritten; numbers beside them still add and compare as numbers.
    {"UserOperatorsOfAClass",
     "class V { int x;\n"
     " function V(int a) { x = a; }\n"
     " V operator +(V a, V b) { return new V(a.x + b.x); }\n"
     " bool operator <(V a, V b) { return a.x < b.x; } }\n"
     "V s = new V(0);\nV one = new V(1);\nint n = 0;\n"
     "for (int i = 0; i < 5; i++) { s = s + one; n = n + i; }\n"
     "print s.x, n, s < one, one < s;",
     "5\n10\nfalse\ntrue\n"},
    // Each routine calls the other before the second is declared.
    {"MutualRecursion",
     "function isEven(n) { if (n == 0) return true; return isOdd(n - 1); }\n"
     "function isOdd(n) { if (n == 0) return false; return isEven(n - 1); }\n"
     "for (int i = 0; i < 4; i++) print isEven(i), isOdd(i + 10);",
     "true\nfalse\nfalse\ntrue\ntrue\nfalse\nfalse\ntrue\n"},
    // break and continue leave or skip only their own loop, inside a routine's frame.
    {"NestedLoopsWithBreakAndContinue",
     "function pairs(n) { int count = 0;\n"
     " for (int i = 0; i < n; i++) {\n"
     "  if (i == 1) continue;\n"
     "  for (int j = 0; j < n; j++) { if (j > i) break; if (j == 2) continue; count++; print i * 10 + j; }\n"
     "  if (count > 5) break; }\n"
     " return count; }\n"
     "print pairs(5);\nprint pairs(2);",
     "0\n20\n21\n30\n31\n33\n6\n0\n1\n"},
    // A cast to a whole number rounds, halves to the even neighbour.
    {"Casts",
     "double d = 7.9; double h = -2.5;\nint i = (int) d;\n"
     "print i, (int) h, (double) 3 / 2, (string) 12 + \"3\", (bool) 0, (int) \"42\" + 1;",
     "8\n-2\n1.5\n123\nfalse\n43\n"},
    // A global that starts with a constant has it before the program starts.
    {"ReadAboveItsDeclaration", "print f();\nint g = 5;\nfunction f() { return g; }", "5\n"},
    {"InitialiserRunsOnceWhereItStands",
     "function f() { print \"f\"; return 3; }\nprint \"start\";\nint x = f();\nprint x;", "start\nf\n3\n"},
    // The globals of the modules the program uses start with their initialisers, although only
    // the program's own statements run.
    {"UsedModules",
     "using Lib in \"lib.pc\";\nusing Shapes in \"shapes.pc\";\nprint shifted(5), area();",
     "15\n8\n",
     {{"lib", "namespace Lib { }\nint offset = 10;\nfunction shifted(x) { return x + offset; }"},
      {"shapes",
       "namespace Shapes { }\nclass Box { int w = 2; }\nBox box = new Box();\nvar sizes = [3, 4];\n"
       "function area() { return box.w * sizes[1]; }"}}},
};

// Expressions of every level, their printed values; f prints its argument, so its output shows
// the order of evaluation.
const TLanguageProgram Expressions[] = {
    {"Precedence", "print 1 + 2 * 3, (1 + 2) * 3, 7 - 2 - 1, 2 * 3 % 4, 7 / 2, 2 + 3 == 5;", "7\n9\n4\n2\n3.5\ntrue\n"},
    {"Unary", "int a = 5;\nprint -a, +a, !true, !0, ~a, - -a;", "-5\n5\nfalse\ntrue\n-6\n5\n"},
    {"IncrementDecrement", "int a = 5;\nint b = a++;\nprint a, b;\nb = ++a;\nprint a, b;\nb = a--;\nprint a, b;\nb = --a;\nprint a, b;", "6\n5\n7\n7\n6\n7\n5\n5\n"},
    {"CompoundStores", "int a = 10;\na += 5; print a;\na -= 3; print a;\na *= 2; print a;\na /= 4; print a;\na %= 4; print a;\na <<= 3; print a;\na >>= 1; print a;\na |= 1; print a;\na &= 6; print a;", "15\n12\n24\n6\n2\n16\n8\n9\n0\n"},
    {"Bitwise", "print 6 & 3, 6 | 3, 6 ^ 3, 1 << 4, 256 >> 4, -16 >> 28, -16 >>> 28, 1 << 33;", "2\n7\n5\n16\n16\n15\n-1\n2\n"},
    {"Conditional", "int a = 3;\nprint a > 2 ? \"big\" : \"small\", a > 5 ? 1 : a > 2 ? 2 : 3;", "big\n2\n"},
    {"ShortCircuit", "function f(x) { print x; return x; }\nprint f(false) && f(true);\nprint f(true) || f(false);\nprint f(true) && f(0);\nprint f(false) || f(\"b\");", "false\nfalse\ntrue\ntrue\ntrue\n0\n0\nfalse\nb\nb\n"},
    {"EvaluationOrder", "function f(x) { print x; return x; }\nprint f(1) + f(2) * f(3);\nprint f(4) - f(5) - f(6);\nprint (f(7) & f(8)) | f(9);", "1\n2\n3\n7\n4\n5\n6\n-7\n7\n8\n9\n9\n"},
    {"Comparisons", "print 2 < 3, 3 <= 2, 2 > 1.5, \"ab\" < \"b\", \"a\" == \"a\", 1 != 1.0, null == null;", "true\nfalse\ntrue\ntrue\ntrue\nfalse\ntrue\n"},
    {"Texts", "string s = \"ab\";\ns += \"cd\";\nprint s, s + s, s == \"abcd\";", "abcd\nabcdabcd\ntrue\n"},
    {"Doubles", "double d = 1.5;\nprint d * 2, d / 3, 10 % 4.5, 0.1 + 0.2, 1e300 * 1e10;",
     "3\n0.5\n2\n0.3\nerror@2: Floating point overflow\n"},
    {"IntegerEdges", "int a = 2147483647;\nint b = a + 1;\nprint b, a * 2, -2147483647 - 1;", "2147483648\n4294967294\n-2147483648\n"},
    // The object and the index of a compound store are evaluated once.
    {"CompoundStoresToElements",
     "var a = [1, 2, 3];\nfunction f(x) { print \"f\"; return x; }\na[f(1)] += 10;\nprint a;\nint i = 0;\na[i++] *= 2;\nprint a, i;",
     "f\n[1,12,3]\n[2,12,3]\n1\n"},
    // Without the language's JavaScript operators "+" adds a text and a number as numbers: typed
    // operands are refused when the program is checked, untyped ones convert when the row runs.
    {"TextPlusNumberTyped", "int n = 5;\nprint \"n = \" + n;", "error@2: Incompatible types STRING and INTEGER\n"},
    {"TextPlusNumberUntyped", "function f(x) { return x + 5; }\nprint f(\"2\");\nprint f(\"n\");",
     "7\nerror@1: Could not convert variant of type (String) into type (Double)\n"},
    {"CompoundStoresToProperties",
     "class K { int p; }\nK o = new K();\nfunction g() { print \"g\"; return o; }\no.p += 5; print o.p;\ng().p *= 3;\nprint o.p;",
     "5\ng\n15\n"},
    // A literal with format items runs through the host routine Format.
    {"FormatItems", "int n = 7; string s = \"ab\"; double d = 1.75;\nprint \"n=\\%d=n s=\\%s=s|\\%5.2f=d|\";",
     "n=7 s=ab| 1.75|\n"},
    {"FormatWithAnArray", "print Format(\"%d-%s|%5.2f\", [3, \"x\", 2.5]);\nvar a = [7];\nprint Format(\"<%3d>\", a);",
     "3-x| 2.50\n<  7>\n"},
};

// The statement rules the front ends share.
const TLanguageProgram SharedRules[] = {
    // A label names only the loop or switch right after it; continue passes over a switch.
    {"LabelledBreakAndContinue",
     "int n = 0;\nouter: for (int i = 0; i < 4; i++) {\n for (int j = 0; j < 4; j++) {\n"
     "  switch (j) { case 1: continue outer; case 3: break outer; }\n  n = n * 10 + i;\n }\n}\nprint n;\n"
     "int k = 0;\nscan: while (true) { k++;\n switch (k % 3) { case 0: if (k > 5) break scan; continue scan; default: print k; } }\n"
     "print k;",
     "123\n1\n2\n4\n5\n6\n"},
    // The index is evaluated once although it is a call with arguments, or an element itself.
    {"CompoundStoreWhoseIndexIsACall",
     "var a = [10, 20, 30];\nfunction at(x, y) { print \"at\"; return x + y; }\na[at(0, 1)] += 5;\nprint a;\n"
     "int i = 0;\na[at(i, 1) + i] -= at(1, 1);\nprint a;\nvar b = [0, 1, 2];\nb[b[0] + 1] += 10;\nprint b;",
     "at\n[10,25,30]\nat\nat\n[10,23,30]\n[0,11,2]\n"},
    {"LiteralDefaultsWithAndWithoutASign",
     "function f(int a = -3, double b = +1.5, c = \"s\", d = null, e = true) { print a, b, c, d, e; }\nf();\nf(4, -2.5);",
     "-3\n1.5\ns\nnull\ntrue\n4\n-2.5\ns\nnull\ntrue\n"},
    {"TopLevelInitialisersInProgramOrder",
     "int n = 1;\nn = 2;\nint m = n * 10;\nprint m;\nfor (int i = 0; i < 2; i++) { int k = i + m; print k; }",
     "20\n20\n21\n"},
};

INSTANTIATE_TEST_SUITE_P(SharedRules, ProgramsTest, ::testing::ValuesIn(SharedRules),
                         TProgramName());

INSTANTIATE_TEST_SUITE_P(Expressions, ProgramsTest, ::testing::ValuesIn(Expressions),
                         TProgramName());

INSTANTIATE_TEST_SUITE_P(Programs, ProgramsTest, ::testing::ValuesIn(Programs),
                         TProgramName());

}  // namespace
