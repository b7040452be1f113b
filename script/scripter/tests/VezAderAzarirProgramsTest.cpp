// Whole vezAderAzarir programs through the script component, on the test kit's host with the
// run-time library: compiled, linked and run to their printed output, with rows rewritten into
// fast forms and without.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/core/VariantConvert.h"
#include "script/scripter/ScriptComponent.h"

#include "script/lang/testkit/Algorithms.h"
#include "script/lang/testkit/LanguageHost.h"

namespace {

class VezAderAzarirPrograms : public ::testing::TestWithParam<TLanguageProgram> {
protected:
    TScriptUnitScope Unit;
};

TEST_P(VezAderAzarirPrograms, PrintWhatTheyShould) {
    const TLanguageProgram& program = GetParam();
    EXPECT_EQ(RunLanguageProgram("vezAderAzarir", program, true), program.Printed) << "fast forms on";
    EXPECT_EQ(RunLanguageProgram("vezAderAzarir", program, false), program.Printed) << "fast forms off";
}

const TLanguageProgram Programs[] = {
    {"Arithmetic", "print 1 + 2 * 3, 7 % 4, \"a\" + 1, +\"2\" + 2, -\"3\";", "7\n3\na1\n4\n-3\n"},
    {"Recursion", "function fib(n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }\nprint fib(15);", "610\n"},
    {"Loops",
     "var s = 0\nfor (var i = 0; i < 5; i++) s += i\nwhile (s > 3) s = s - 3\ndo { s = s + 10 } while (s < 25)\n"
     "print s",
     "31\n"},
    {"LabelledLoops",
     "outer: for (var i = 0; i < 3; i++) {\n  for (var j = 0; j < 3; j++) {\n    if (j == 2) continue outer;\n"
     "    if (i == 2) break outer;\n    print i * 10 + j;\n  }\n}\nprint \"end\";",
     "0\n1\n10\n11\nend\n"},
    {"SwitchGroupsInALoop",
     "for (var k = 0; k < 4; k++) {\n  switch (k) {\n    case 1: print \"one\";\n    case 2: case 3: print \"few\"; break;\n"
     "    default: print \"other\";\n  }\n}",
     "other\none\nother\nfew\nfew\n"},
    {"TryCatchFinallyAndRethrow",
     "function f(k) {\n  try {\n    if (k > 0) throw \"bad\" + k;\n    print \"fine\";\n  } finally {\n    print \"fin\" + k;\n  }\n}\n"
     "try { f(0); f(2); } catch (e) { print \"caught \" + e; }\n"
     "try { try { throw 7; } catch (e) { print e; throw; } } catch (e2) { print \"again \" + e2; }",
     "fine\nfin0\nfin2\ncaught bad2\n7\nagain 7\n"},
    {"OneCatchClauseRuns",
     "try { throw 1; } catch (e) { print \"one\"; } catch (f) { print \"two\"; }\n"
     "try { try { throw 2; } catch (e) { throw e + 1; } catch (f) { print \"inner\"; } } catch (o) { print \"outer \" + o; }",
     "one\nouter 3\n"},
    // Text members read in loops (charCodeAt is a call there, `length` an operand): texts of
    // double-byte characters, positions past the end, a text given a property inside the loop.
    {"TextMembersReadInLoops",
     "function sum(s) { var n = 0; for (var i = 0; i < 6; i++) n = n * 2 + s.charCodeAt(i % 4) + s.length; return n; }\n"
     "print sum(\"ab\x82\xa0\"), sum(\"\x82\xa0x\"), sum(\"\");\n"
     "var t = \"cd\"; var m = 0;\n"
     "for (var i = 0; i < 6; i++) { if (i == 3) t.charCodeAt = 5; m = m * 3 + t.charCodeAt(i % 2); }\n"
     "print m, typeof t.charCodeAt;",
     "6896\n8285\n-63\n36127\nundefined\n"},
    {"ConstructorsAndPrototypes",
     "function Point(x, y) { this.x = x; this.y = y; }\n"
     "Point.prototype.sum = function (k) { return this.x + this.y + k; };\n"
     "var p = new Point(3, 4);\nprint p.x, p.sum(10), p instanceof Point, typeof p.x;",
     "3\n17\ntrue\nnumber\n"},
    // Every object has its own "constructor" first, so for-in lists it too.
    {"Literals",
     "var o = {a: 1, b: \"two\", 3: [4, 5]};\nvar names = \"\";\nfor (var k in o) names = names + k + \";\";\n"
     "print names, o.b, o[3][1], \"a\" in o, \"z\" in o;\nvar e = [];\nprint e.length;",
     "constructor;a;b;3;\ntwo\n5\ntrue\nfalse\n0\n"},
    {"Arguments",
     "function sum() { var s = 0; for (var i = 0; i < arguments.length; i++) s += arguments[i]; return s; }\n"
     "print sum(), sum(1, 2, 3), sum(4, 5, 6, 7, 8, 9, 10, 11, 12, 13);",
     "0\n6\n85\n"},
    {"TopLevelImplicitVariables", "x = 5 y = x * 2\nfunction bump() { x = x + 1; z = 100; return z; }\nbump();\nprint x, y;",
     "6\n10\n"},
    {"NamespaceAndUsing", "namespace N { var v = 4; function twice(a) { return a * 2; } }\nusing N;\nprint twice(v);",
     "8\n"},
    {"RegularExpressionLiteral", "var r = /b+c/;\nprint r.test(\"abbcd\"), r.test(\"ac\");", "true\nfalse\n"},
    // A short-circuit operand that a jump reaches keeps its own assignment.
    {"ShortCircuitAfterShortCircuit", "var a = 1, z = 0;\nprint (a || z) && \"yes\", (z && a) || \"no\";", "yes\nno\n"},
    // A member of a text read as a value makes no object that outlives the read: the count after
    // a thousand turns is what it is after ten.
    {"TextMembersReadAsValuesLeaveNoObjectEach",
     "function f(k) {\n  var s = \"ab\", n = 0;\n  for (var i = 0; i < k; i++) { n = n + s.length; var m = s.length; if (s.length > 1) n = n + m; }\n"
     "  return n;\n}\nvar a = ScriptObjectListCount();\nprint f(10);\nvar b = ScriptObjectListCount();\nprint f(1000);\n"
     "print ScriptObjectListCount() - b <= b - a;",
     "40\n4000\ntrue\n"},
    // Boxes read one after another each give their own text; a box that a row writes through its
    // reference after the read carries nothing to the next text.
    {"TextMembersReadAsValuesSeeTheirOwnText",
     "var a = \"xyz\", b = \"hello\", e = \"\", n = 0;\nfor (var i = 0; i < 3; i++) n = n + a.length * 100 + b.length * 10 + e.length;\n"
     "print n, a.length * b.length;\nvar t = \"q\";\nt.x++;\nvar u = \"cd\";\nprint typeof u.x, u.length;\n"
     "var w = \"ab\";\nw.y = w.length;\nprint typeof \"e\".y;",
     "1050\n15\nundefined\n2\nundefined\n"},
    {"AMemberReadOnAValueThatChangesKind",
     "var v = \"abc\", n = 0;\nfor (var i = 0; i < 6; i++) {\n  if (i == 2) v = 12;\n  if (i == 4) v = null;\n  n = v.length;\n  print n;\n}",
     "3\n3\nnull\nnull\nerror@5: Incompatible types\n"},
    {"CompileErrorAtItsLine", "x = 1;\ny = x + `a`;", "error@2: Illegal character\n"},
    {"RunErrorAtItsLine", "var o = {a: 1};\nprint o.a;\nif (o.a) throw \"boom\";", "1\nerror@3: boom\n"},
    {"MemberOfNullIsARunError", "var o = null;\nprint 1;\no.x = 1;", "1\nerror@3: Incompatible types\n"},
    // Text after the last program block ends with a line break.
    {"TemplatePage", "<b><?vov var n = 2; print n * 3; ?></b><% print \"!\"; %><i>", "<b>\n6\n</b>\n!\n<i>\r\n\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, VezAderAzarirPrograms, ::testing::ValuesIn(Programs),
                         TProgramName());

// The kit's algorithms, which every language runs to the same output.
const std::map<std::string, const char*> AlgorithmTexts = {
    {"Gcd",
     "function gcd(a, b) {\n  while (b != 0) {\n    var t = a % b;\n    a = b;\n    b = t;\n  }\n  return a;\n}\n"
     "print gcd(1071, 462);\nprint gcd(17, 5);\n"},
    {"PrimesBelowFifty",
     "var count = 0;\nfor (var n = 2; n < 50; n++) {\n  var prime = 1;\n"
     "  for (var d = 2; d * d <= n; d++) {\n    if (n % d == 0) {\n      prime = 0;\n      break;\n    }\n  }\n"
     "  if (prime == 1) count++;\n}\nprint count;\n"},
    {"Fibonacci", "var a = 0, b = 1;\nfor (var i = 0; i < 30; i++) {\n  var t = a + b;\n  a = b;\n  b = t;\n}\nprint a;\n"},
    {"CollatzSteps",
     "n = 27\nsteps = 0\nwhile (n != 1) {\n  if (n % 2 == 0) n = n / 2\n  else n = 3 * n + 1\n  steps++\n}\nprint steps\n"},
    {"DigitSumAndReversal",
     "var n = 987654321, sum = 0, reversed = 0;\nwhile (n > 0) {\n  var digit = n % 10;\n"
     "  sum = sum + digit;\n  reversed = reversed * 10 + digit;\n  n = (n - digit) / 10;\n}\nprint sum;\nprint reversed;\n"},
    {"RecursiveFactorial", "var fact = function (k) {\n  if (k <= 1) return 1;\n  return k * fact(k - 1);\n};\nprint fact(12);\n"},
    {"PowerModulo", "var r = 1;\nfor (var i = 0; i < 100; i++) r = r * 2 % 997;\nprint r;\n"},
    {"NestedTriangles",
     "var total = 0;\nfor (var i = 1; i <= 10; i++) {\n  for (var j = 1; j <= i; j++) total += j;\n}\nprint total;\n"},
};

INSTANTIATE_TEST_SUITE_P(Algorithms, VezAderAzarirPrograms, ::testing::ValuesIn(AlgorithmPrograms(AlgorithmTexts)),
                         TProgramName());

// Statements evaluated in a paused program see its running scope; a function declared by them
// takes the program's shared prototype object, and an expression statement gives its value.
TEST(VezAderAzarirEvaluation, SeesTheRunningScope) {
    TScriptUnitScope unit;
    TLanguageHost host("vezAderAzarir",
                       "var g = 5;\nfunction f(a, b) {\n  b = a * 2;\n  print b;\n  return b;\n}\nprint f(10, 0);\nprint g;\n");
    ROvaVuzozude& scripter = *host.Scripter;
    host.AssignScript(nullptr);
    ASSERT_TRUE(scripter.Compile(false)) << scripter.GetErrorDescription();
    ASSERT_TRUE(scripter.AddBreakpoint("main", 3));
    scripter.Run(0, "", 0);
    ASSERT_EQ(scripter.GetScripterState(), ssPaused);
    Variant v;
    EXPECT_TRUE(scripter.Eval("b", "vezAderAzarir", v));
    EXPECT_EQ(VarToText(v), "20");
    // An evaluated expression is a left-hand side: a name, members, elements, calls.
    EXPECT_TRUE(scripter.Eval("g", "vezAderAzarir", v));
    EXPECT_EQ(VarToText(v), "5");
    Variant unassigned("as was");
    EXPECT_FALSE(scripter.Eval(")", "vezAderAzarir", unassigned));
    EXPECT_EQ(VarToText(unassigned), "as was");
    EXPECT_TRUE(scripter.EvalStatementList("g = 7;\nfunction h() { return 1; }\nh.prototype;", "vezAderAzarir"));
    EXPECT_FALSE(scripter.IsError()) << scripter.GetErrorDescription();
    scripter.RemoveAllBreakpoints();
    scripter.Run(0, "", 0);
    EXPECT_EQ(host.Log, (std::vector<std::string>{"assign", "20", "20", "7"}));
}

}  // namespace
