// Whole dezA programs of objects, arrays, texts, scopes and exceptions: compiled, linked and run
// through the script component to their printed output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "framework/core/VariantConvert.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/FieldList.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptObject.h"
#include "script/scripter/tests/HostForm.h"

namespace {

struct TObjectProgram {
    const char* Name;
    const char* Text;
    const char* Printed;  // the printed texts one a line, then "error@<line>: <text>" for an error
};

class ObjectProgramsTest : public ComponentTest, public ::testing::WithParamInterface<TObjectProgram> {
protected:
    static std::string Run(const std::string& text, bool optimization) {
        THostForm form(text);
        form.Scripter->SetOptimization(optimization);
        return form.RunPrinted();
    }
};

TEST_P(ObjectProgramsTest, PrintsItsExpectedOutput) {
    const TObjectProgram& c = GetParam();
    EXPECT_EQ(Run(c.Text, true), c.Printed) << "fast forms on";
    EXPECT_EQ(Run(c.Text, false), c.Printed) << "fast forms off";
}

const TObjectProgram Programs[] = {
    {"TryCatch", "try { throw \"bad\"; } catch (e) { print e; }\nprint 2;", "bad\n2\n"},
    {"ThrowInACalledRoutineReachesTheCallersCatch",
     "function f(n) { if (n > 2) throw n * 10; return f(n + 1); }\n"
     "try { print f(0); print \"not here\"; } catch (e) { print \"caught\"; print e; }\nprint \"after\";",
     "caught\n30\nafter\n"},
    {"UncaughtThrowEndsTheRunWithTheError", "print 1;\nthrow \"gone\";\nprint 2;", "1\nerror@2: gone\n"},
    {"FinallyRunsAfterTheCatchAndAfterNoError",
     "try { print 1; } catch (e) { print 2; } finally { print 3; }\n"
     "try { throw 4; } catch (e) { print e; } finally { print 5; }\nprint 6;",
     "1\n3\n4\n5\n6\n"},
    {"AnErrorInACatchHandlerRunsTheFinallyAndGoesOutward",
     "try {\n try { throw 1; } catch (e) { print e; throw 2; } finally { print \"fin\"; }\n"
     "print \"skipped\";\n} catch (e) { print e; }",
     "1\nfin\n2\n"},
    {"AnErrorWithoutCatchPassesThroughFinally",
     "function f() { try { throw \"x\"; } catch (e) { throw e + \"y\"; } finally { print \"f\"; } }\n"
     "try { f(); } catch (e) { print e; }",
     "f\nxy\n"},
    {"ReturnInsideTryLeavesNoStaleBlock",
     "function f() { try { return 1; } catch (e) { print \"wrong\"; } }\n"
     "function g() { f(); throw \"late\"; }\n"
     "try { g(); } catch (e) { print \"caught \" + e; }",
     "caught late\n"},
    {"ReturnThroughFinallyRunsItAndReturns",
     "function f() { try { print \"try\"; return 7; } catch (e) { } finally { print \"fin\"; }\n print \"not here\"; }\n"
     "print f();\nprint \"end\";",
     "try\nfin\n7\nend\n"},
    {"BreakOutOfATryBlockLeavesItsBlock",
     "for (int i = 0; i < 3; i++) { try { if (i == 1) break; print i; } catch (e) { } }\n"
     "try { throw \"t\"; } catch (e) { print \"caught \" + e; }",
     "0\ncaught t\n"},
    {"OneHundredNestedTryBlocksStillCatch",
     "function f(n) { try { if (n == 100) throw \"deep\"; f(n + 1); } catch (e) { if (n == 100) print e, n; } }\nf(1);\n"
     "print \"end\";",
     "deep\n100\nend\n"},
    // A recursive routine's callee runs the same rows: its search passes the CATCH and FINALLY
    // rows of the caller's block, which are not its own to run.
    {"HandlersRunInTheActivationThatEnteredTheirBlock",
     "function g(int t, int d) { if (d == 0) throw \"deep\"; try { g(t + 1, d - 1); } catch (e) { print e, t; } return t; }\n"
     "print g(1, 2);\n"
     "function h(int d) { if (d == 0) throw \"x\"; try { h(d - 1); } catch (e) { print \"c\", d; throw; } finally { print \"fin\", d; } }\n"
     "try { h(2); } catch (e) { print e; }",
     "deep\n2\n1\nc\n1\nfin\n1\nc\n2\nfin\n2\nx\n"},
    // A try statement after the failing row was never entered: its handlers are not the error's.
    {"TryStatementsAfterTheFailingRowDoNotCatchIt",
     "function f() { if (true) throw \"a\"; try { print 0; } catch (e) { print \"wrong\", e; } finally { print \"wrong fin\"; }\n"
     " print \"after\"; }\n"
     "try { f(); } catch (e) { print \"right\", e; }\n"
     "int i = 0;\n"
     "try { if (i == 0) throw \"b\"; try { print 0; } catch (e) { print \"wrong\", e; } print \"after\"; } catch (e) { print \"right\", e; }",
     "right\na\nright\nb\n"},
    {"RethrowGivesTheSameValue",
     "try { try { throw 5; } catch (e) { throw; } } catch (f) { print f; }", "5\n"},
    {"EngineFailuresAreNotCaught",
     "var a = [1];\ntry { print 1;\n print a[5]; } catch (e) { print \"caught\"; } finally { print \"fin\"; }\nprint 2;",
     "1\nerror@3: Index out of range\n"},
    {"DeepNestingPastTheBoundEndsTheRun",
     "function f(n) { try { f(n + 1); } catch (e) { print \"caught at \" + n; } }\nf(1);",
     "error@1: Too many nested try blocks\n"},
    {"AThrowInsideAUserOperatorReachesTheCallersCatch",
     "class V { int x;\n function V(int a) { x = a; }\n"
     " V operator +(V a, V b) { if (b.x < 0) throw \"negative\"; return new V(a.x + b.x); } }\n"
     "V one = new V(1); V bad = new V(-1); V s = new V(0);\n"
     "for (int i = 0; i < 3; i++) { try { s = s + one; s = s + bad; print \"not here\"; } catch (e) { print e, s.x; } }\n"
     "s = s + bad;\nprint \"not here\";",
     "negative\n1\nnegative\n2\nnegative\n3\nerror@3: negative\n"},
    {"AFailureInsideACatchHandlerReplacesThePendingError",
     "function g(x) { return x + 5; }\n"
     "try { try { throw \"first\"; } catch (e) { print e; g(\"n\"); print \"not here\"; } } catch (e) { print e.Message; }\n"
     "function h() { try { throw 1; } catch (e) { throw e + 1; } }\n"
     "try { h(); } catch (e) { print e; }",
     "first\nCould not convert variant of type (String) into type (Double)\n2\n"},
    // Several catch clauses: the one that takes an error is the only one to run, and an error
    // raised in it goes outward (through the finally block) rather than to the next clause.
    {"OneCatchClauseRunsAndItsErrorsGoOutward",
     "try { throw \"a\"; } catch (e) { print \"one \" + e; } catch (f) { print \"two\"; }\n"
     "try { try { throw \"b\"; } catch (e) { throw e + \"!\"; } catch (f) { print \"inner\"; }"
     " finally { print \"finally\"; } } catch (o) { print \"outer \" + o; }\n"
     "function h() { try { throw 1; } catch (e) { throw e + 1; } catch (f) { return -1; } }\n"
     "try { print h(); } catch (e) { print e; }\n"
     "for (int i = 0; i < 3; i++) { try { if (i == 1) throw i; print i; } catch (e) { print \"caught\", e; }"
     " catch (f) { print \"never\"; } }\n"
     "try { throw \"c\"; } catch (e) { try { throw e + \"d\"; } catch (f) { print f; } throw \"e\"; }"
     " catch (g) { print \"never\"; }\n"
     "print \"not here\";",
     "one a\nfinally\nouter b!\n2\n0\ncaught\n1\n2\ncd\nerror@6: e\n"},
    // A member the object's class does not have fails the run, read through an untyped holder or
    // called for no result, as it fails at compile time where the holder's class is known.
    {"AMemberTheObjectLacksIsReadFromAnUntypedHolder",
     "class A { var x = 1; }\nclass B { var y = 2; }\nfunction f(p) { return p.y; }\n"
     "for (int i = 0; i < 3; i++) print f(new B());\nprint f(new A());\nprint \"not here\";",
     "2\n2\n2\nerror@3: Property \"y\" not found\n"},
    {"AMethodTheObjectLacksIsCalledForNoResult",
     "class A { var x = 1; function grow(k) { x = x + k; } }\nclass B { var x = 5; }\n"
     "function g(p) { p.grow(1); return p.x; }\nprint g(new A());\nprint g(new B());\nprint \"not here\";",
     "2\nerror@3: Property \"grow\" not found\n"},
    {"AnArrayHasNoPush",
     "var a = [1, 2, 3];\na[1] = 7; print a;\na.push(4);\nprint \"not here\";",
     "[1,7,3]\nerror@3: Property \"push\" not found\n"},
    // Objects put into variables: constructors of texts run by the rows give each object its
    // own fields; a structure is copied, an object shared; a variable meets an object, then an
    // integer; a destroyed object cannot be put anywhere.
    {"AssignedObjectsAreSharedCopiedOrRefused",
     "class T { var name = \"\"; int k = 0; function T(s, int j) { name = s; k = j; } }\n"
     "var ts = [0, 0, 0];\n"
     "for (int i = 0; i < 3; i++) ts[i] = new T(\"t\" + toString(i), i);\n"
     "for (int i = 0; i < 3; i++) print ts[i].name + toString(ts[i].k);\n"
     "structure S { int v = 1; }\n"
     "S s1 = new S(); var s2 = s1; s2.v = 9; print s1.v;\n"
     "class P { int x = 1; }\n"
     "var p = new P(); var q = p; q.x = 5; print p.x;\n"
     "var u; for (int i = 0; i < 4; i++) { var v; if (i < 2) v = new P(); else v = i; u = v; } print u;\n"
     "var w = p; delete p; print q;\n"
     "var z = q;\n"
     "print \"not here\";",
     "t00\nt11\nt22\n1\n5\n3\nnil\nerror@11: Object has been destroyed\n"},
    {"DeleteLeavesASecondHolderWithADestroyedObject",
     "class C { int x = 1; }\nC a = new C(); C b = a;\ndelete a;\nprint a;\nprint b;\nprint b.x;",
     "null\nnil\nerror@6: Object has been destroyed\n"},
    // Deleting through the second holder after the first frees nothing twice; an array element
    // still holding a deleted object prints it as nil.
    {"DeleteThroughBothHoldersAndFromAnArraysElement",
     "class C { int x = 1; }\nC a = new C(); C b = a;\ndelete a;\ndelete b;\na = new C();\nprint a.x;\nvar arr = [a];\ndelete a;\nprint arr;\nprint b;",
     "1\n[nil]\nnull\n"},
    {"StaticMembersOfAClassInAWithBlock",
     "class C { static int k = 5; static function f() { return 6; } }\nwith (C) { print k; print f(); k = 7; }\nprint C.k;",
     "5\n6\n7\n"},
    {"RecursionPastTheStackBoundInsideATryEndsTheRun",
     "function f(n) { return f(n + 1); }\ntry { f(1); } catch (e) { print \"caught\"; } finally { print \"fin\"; }",
     "error@1: Stack overflow\n"},
    // Parameters a routine never assigns are re-pointed at the caller's cells, two words each:
    // the bound falls in the middle of a call's words, and still ends the run as an overflow.
    {"RecursionRepointingFourParametersPastTheStackBoundEndsTheRun",
     "int deep(int n, int a, int b, int c) { if (n == 0) return 0; return 1 + deep(n - 1, a, b, c); }\nprint deep(150, 1, 2, 3);",
     "error@1: Stack overflow\n"},
    // Each call of a recursion has its own texts, objects and arrays, in named locals and in the
    // compiler's temporaries, and finds its own after the calls it makes return.
    {"EachCallOfARecursionKeepsItsTextsObjectsAndArrays",
     "class Box { var v; }\n"
     "function walk(n) {\n  string s = \"<\" + toString(n) + \">\";\n  Box b = new Box(); b.v = n * 2;\n  var a = [n, s];\n"
     "  if (n == 0) return s + toString(b.v + a.length);\n  var inner = walk(n - 1);\n"
     "  return s + inner + toString(b.v) + a[1] + (s + \"!\");\n}\nprint walk(3);\nprint walk(1);",
     "<3><2><1><0>22<1><1>!4<2><2>!6<3><3>!\n<1><0>22<1><1>!\n"},
    // A recursion deep enough that its frames reach far into the frame block finds each call's
    // own values there after the calls below it return.
    {"ADeepRecursionFindsEachCallsOwnValuesDeepInTheFrameBlock",
     "function deep(n) {\n  string s = \"f\" + toString(n); var a = [s, n]; string t = s + s;\n  if (n == 0) return 0;\n"
     "  int r = deep(n - 1);\n  if (a[0] + a[0] != t || a[1] != n) return -100000;\n  return r + 1;\n}\nprint deep(150);\nprint deep(2);",
     "150\n2\n"},
    // A throw deep in a recursion leaves every frame, the next calls start from empty frames, and an
    // engine failure deep inside names its own line.
    {"AThrowOrAFailureDeepInARecursionLeavesEveryFrame",
     "function dive(n, m, k) {\n  string s = \"d\" + toString(n);\n  var a = [s, n];\n  if (n == m) throw s + toString(a[1]);\n"
     "  if (n == 0) return a[k];\n  return dive(n - 1, m, k) + s;\n}\n"
     "try { print dive(4, 2, 0); } catch (e) { print \"caught \" + e; }\nprint dive(3, -1, 0);\nprint dive(3, -1, 7);",
     "caught d22\nd0d1d2d3\nerror@5: Index out of range\n"},
    // Calls run for a row on a nested run (a getter named in a with block, property accessors):
    // their error fails that row, and the caller's catch takes it.
    {"AThrowInsideAGetterOrAccessorFailsTheRowThatCalledIt",
     "class G { int f = 1; function total() { throw \"bad\"; }\n"
     " function get p() { throw \"getter\"; } function set p(v) { throw v; } }\nG g = new G();\n"
     "try { with (g) { print total; } print \"not here\"; } catch (e) { print \"caught \" + e; }\n"
     "function h() { return g.p; }\n"
     "try { print h(); print \"not here\"; } catch (e) { print \"caught \" + e; }\n"
     "try { g.p = \"setter\"; print \"not here\"; } catch (e) { print \"caught \" + e; }\n"
     "try { with (g) { print p; } print \"not here\"; } catch (e) { print \"caught \" + e; }\n"
     "try { with (g) { p = \"in with\"; } print \"not here\"; } catch (e) { print \"caught \" + e; }\n"
     "with (g) { print f; print total; }\nprint \"not here\";",
     "caught bad\ncaught getter\ncaught setter\ncaught getter\ncaught in with\n1\nerror@1: bad\n"},
    {"AThrowInsideAConstructorReachesTheCallersCatch",
     "class G { int v; function G(int a) { if (a < 0) throw \"neg\"; v = a; } }\n"
     "try { G g = new G(-1); print \"not here\"; } catch (e) { print \"caught \" + e; }\nprint \"end\";",
     "caught neg\nend\n"},
    // A throw while an object is made (a field initialiser, the constructor block) fails the row
    // that creates it: the creating code's catch takes it, also through a routine; a throw caught
    // inside the making leaves the object made.
    {"AThrowWhileAnObjectIsMadeReachesTheCreatingCodesCatch",
     "function bad(s) { throw s; }\nclass F { int v = bad(\"field\"); }\n"
     "class K { function Initialize() { throw \"block\"; } }\n"
     "class Q { int v = 5; function Initialize() { try { bad(\"inner\"); } catch (e) { print \"in \" + e; } } }\n"
     "function make() { K k = new K(); return k; }\n"
     "try { F f = new F(); print \"not here\"; } catch (e) { print \"caught \" + e; }\n"
     "try { make(); print \"not here\"; } catch (e) { print \"caught \" + e; }\n"
     "Q q = new Q();\nprint q.v;",
     "caught field\ncaught block\nin inner\n5\n"},
    {"AnEngineFailureWhileAnObjectIsMadeEndsTheRunInsideATry",
     "var a = [1];\nclass F { int v = a[5]; }\n"
     "try { F f = new F(); } catch (e) { print \"caught\"; } finally { print \"fin\"; }\nprint \"after\";",
     "error@2: Index out of range\n"},
    {"AnUncaughtThrowInAFieldInitialiserEndsTheRunAtTheThrow",
     "function bad(s) { throw s; }\nclass F { int v = bad(\"field\"); }\nprint 1;\nF f = new F();\nprint \"not here\";",
     "1\nerror@1: field\n"},
    {"AnUncaughtThrowInTheConstructorBlockEndsTheRunAtTheThrow",
     "class K {\n function Initialize() { throw \"block\"; } }\nprint 1;\nK k = new K();\nprint \"not here\";",
     "1\nerror@2: block\n"},
    {"AThrowInsideAnOperatorWithAFinallyAndInNestedOperators",
     "class V { int x;\n function V(int a) { x = a; }\n"
     " V operator +(V a, V b) { try { if (b.x < 0) throw \"negative\"; } catch (e) { throw e + \"!\"; } finally { print \"fin\"; }\n"
     "  return new V(a.x + b.x); }\n"
     " V operator *(V a, V b) { return a + b; } }\n"
     "V one = new V(1); V bad = new V(-1);\n"
     "try { V s = one * bad; print \"not here\"; } catch (e) { print \"caught \" + e; }\nV t = one * one;\nprint t.x;",
     "fin\ncaught negative!\nfin\n2\n"},
    // Fields set by constants, by an expression and by nothing, in a class and its descendant; an
    // object made while the field's symbol stands for a field of the object a method runs on.
    {"FieldsTakeTheirInitialValuesInEachNewObject",
     "int k = 4;\n"
     "class A { int n = 5; double d = 1; string s = \"x\"; bool b = true; int z; var u = null; int e = k * 2; double h = 2.5; }\n"
     "class B : A { int n = 9; string t = \"t\"; }\n"
     "A a = new A(); B b = new B();\n"
     "print a.n, a.d / 2, a.s, a.b, a.z, a.u, a.e, a.h;\nprint b.n, b.s, b.t, b.e;\n"
     "a.n = 7; k = 1; A c = new A(); print a.n, c.n, c.e;\n"
     "class C { int n = 1; function make() { n = 5; C o = new C(); return o.n * 10 + n; } }\n"
     "C x = new C(); print x.make(); print x.n;",
     "5\n0.5\nx\ntrue\n0\nnull\n8\n2.5\n9\nx\nt\n8\n7\n5\n2\n15\n5\n"},
    // Each object's constant start values are its own: a character written into one object's text,
    // fields changed through a method that makes another object while its names stand for the
    // fields of its own, and a descendant's field hiding the ancestor's.
    {"ConstantStartValuesAreEachObjectsOwn",
     "class T { string s = \"abc\"; int n = 3; bool b = false;\n"
     "  function touch() { s[2] = \"y\"; n = n + 1; b = true; T o = new T(); print o.s, o.n, o.b; return n; } }\n"
     "T a = new T();\na.s[1] = \"z\";\nT c = new T();\nprint a.s, c.s;\nprint a.touch(), a.s, a.n, a.b;\n"
     "T d = new T();\nprint d.s, d.n, d.b, c.s, c.n;\n"
     "class U : T { string s = \"uvw\"; }\nU u = new U(); print u.s, u.n; u.touch(); print u.s, u.n;\n"
     "T e = new T(); print e.s;",
     "zbc\nabc\nabc\n3\nfalse\n4\nzyc\n4\ntrue\nabc\n3\nfalse\nabc\n3\nuvw\n3\nabc\n3\nfalse\nuyw\n4\nabc\n"},
    // The constructor block is the first one along the class's line: a descendant without one
    // runs its ancestor's, after every start value of the line is in place.
    {"TheConstructorBlockComesFromTheClassOrItsAncestors",
     "class A { int v = 1; int w = 7; function Initialize() { print \"A\", v; v = v + 10; } }\n"
     "class B : A { int w = 2; }\n"
     "class C : B { int x = 3; function Initialize() { print \"C\", v, w, x; } }\n"
     "B b = new B(); print b.v, b.w;\nC c = new C(); print c.v, c.w, c.x;\nA a = new A(); print a.v, a.w;",
     "A\n1\n11\n2\nC\n1\n2\n3\n1\n2\n3\nA\n1\n11\n7\n"},
    // More objects than a run keeps at hand, met in turn; one destroyed among them is found gone.
    {"AnObjectDestroyedAmongManyIsFoundGone",
     "class Q { int v = 0; }\nvar a = [];\na.length = 1500;\n"
     "for (int i = 0; i < 1500; i++) { var q = new Q(); q.v = i; a[i] = q; }\n"
     "int s = 0;\nfor (int k = 0; k < 2; k++) for (int i = 0; i < 1500; i++) s = s + a[i].v;\nprint s;\n"
     "var d = a[1200];\ndelete d;\n"
     "s = 0;\nfor (int i = 0; i < 1500; i = i + 100) if (i != 1200) s = s + a[i].v;\nprint s;\n"
     "print a[1200].v;",
     "2248500\n9300\nerror@13: Object has been destroyed\n"},
    // Start values run once for each object, class by class along its line and in member order,
    // also those that run rows; the objects of a line made often keep their own values.
    {"StartValuesRunOnceForEachObjectInTheirOrder",
     "int made = 0;\nfunction next(string tag) { made = made + 1; print tag; return made; }\n"
     "class A { int a1 = next(\"a\"); int c = 7; static int k = 3; int a2 = next(\"b\"); function f() { return a1 + a2; } }\n"
     "class B : A { int b1 = next(\"c\"); string t = \"t\"; }\n"
     "B x = new B();\nB y = new B();\nA z = new A();\n"
     "int s = 0;\nfor (int i = 0; i < 2; i++) { B w = new B(); s = s + w.b1 - w.a1 + w.f() + w.c; }\n"
     "print x.a1, x.a2, x.b1, x.c, y.a1, y.b1, z.a2, z.f(), made, s, x, y;",
     "c\na\nb\nc\na\nb\na\nb\nc\na\nb\nc\na\nb\n2\n3\n1\n7\n5\n4\n8\n15\n14\n60\nObject of B = {1,t,2,7,3,3}\nObject of B = {4,t,5,7,3,6}\n"},
    // Start values read globals as they stand when each object is made.
    {"StartValuesReadGlobalsAsTheyStand",
     "int g = 1;\nclass P { int a = g * 10; int b = g + g; var arr = [g, 7]; string s = \"s\"; }\n"
     "P p1 = new P();\ng = 2;\nP p2 = new P();\np2.a = 100;\nP p3 = new P();\n"
     "for (int i = 0; i < 3; i++) { g = g + 1; P q = new P(); print q.a, q.b, q.arr, q.s; }\n"
     "print p1.a, p1.b, p1.arr, p2.a, p2.b, p3.a, p3.b, p3.arr;",
     "30\n6\n[3,7]\ns\n40\n8\n[4,7]\ns\n50\n10\n[5,7]\ns\n10\n2\n[1,7]\n100\n4\n20\n4\n[2,7]\n"},
    // A constructor that throws leaves the objects made as the rows make them: the count goes on
    // by each object begun, and the next object is made as before.
    {"AConstructorThatThrowsLeavesTheObjectsAsMade",
     "class C { int v = 1; int w = 2; function C(int n) { if (n < 0) throw n * 10; v = n; } }\n"
     "int before = ScriptObjectListCount();\nC a = new C(1);\nint after = ScriptObjectListCount();\n"
     "for (int i = 0; i < 4; i++) { try { C b = new C(i - 2); print b.v; } catch (e) { print e; } }\n"
     "C d = new C(3);\nprint after - before, ScriptObjectListCount() - before, a.v, a.w, d.v, d.w;\n"
     "C bad = new C(-9);\nprint \"not here\";",
     "-20\n-10\n0\n1\n1\n6\n1\n2\n3\n2\nerror@1: -90\n"},
    // A constructor given fewer arguments than it names takes its defaults; the start values are
    // in place before it runs.
    {"AConstructorWithDefaultArgumentsSeesTheStartValues",
     "class D { int a = 5; int b = 6; var c; function D(int x = 1, y = null) { a = a + x; if (y != null) b = y; c = a * b; } }\n"
     "int s = 0;\nfor (int i = 0; i < 5; i++) { D d = new D(); D e = new D(i); D f = new D(i, 2); s = s + d.c + e.c + f.c; }\n"
     "D last = new D(10, 3);\nprint s, last.a, last.b, last.c, last;",
     "460\n15\n3\n45\nObject of D = {15,3,45}\n"},
    // Rows making objects of classes without a constructor of their own (one derived from a class
    // with one, one whose ancestor has a routine named like it) meet the same class again and
    // again; a class with a constructor has it called every time.
    {"ObjectsOfClassesWithoutAConstructorMadeInALoop",
     "class A { int n = 1; function A(int k = 4) { n = k; } }\nclass B : A { int m = 2; }\nclass C { var v; }\nclass D : C { }\n"
     "class F { function G() { return 9; } }\nclass G : F { int g = 1; }\n"
     "int before = ScriptObjectListCount(); int s = 0;\n"
     "for (int i = 0; i < 6; i++) {\n  var c = new C(); c.v = i; var d = new D(); d.v = i * 2; var b = new B(); var a = new A(i); var g = new G();\n"
     "  s = s + c.v + d.v + b.m + b.n + a.n + g.g;\n}\n"
     "var d = new D(); var g = new G();\nprint s, ScriptObjectListCount() - before, d, g;",
     "84\n32\nObject of D = {null}\nObject of G = {1}\n"},
    // Objects made by constructors row after row: taking no, one and two arguments, one given a
    // double on some turns (which its compiled form does not take), one that throws on a turn; a
    // field read right after each making, and the objects counted as the rows count them.
    {"ConstructorsRunAsEachObjectIsMade",
     "class P { int x = 0; function P(int a) { x = a; } }\n"
     "class Q { int x = 1; int y = 2; function Q(int a, int b) { x = a * 2; y = b - x; } }\n"
     "class R { int n = 4; function R() { n = n + 1; } }\n"
     "class W { var w = 0; function W(a) { w = a + 1; } }\n"
     "class E { int v = 0; function E(int a) { if (a == 2) throw \"two\"; v = a; } }\n"
     "int before = ScriptObjectListCount(); var s = 0; int seven = 7;\n"
     "for (int i = 0; i < 4; i++) {\n"
     "  var k = i; if (i == 1) k = i + 0.5;\n"
     "  var p = new P(i); var q = new Q(i, seven); var r = new R(); var w = new W(k);\n"
     "  s = s + p.x * 1000 + q.x * 100 + q.y * 10 + r.n + w.w;\n"
     "  try { var e = new E(i); s = s + e.v; } catch (x) { print x; }\n"
     "}\n"
     "print s, ScriptObjectListCount() - before;",
     "two\n7394.5\n20\n"},
    // One call row meets objects of a class that has the member, then one of a class that has
    // not: that object fails the call at its line.
    {"ACallRowMeetsObjectsWithAndWithoutTheMember",
     "class A { int k = 2; function f() { return k; } }\nclass B { int k = 3; }\n"
     "function call(o) {\n  return o.f();\n}\n"
     "var items = [new A(), new A(), new B(), new A()];\nint s = 0;\n"
     "for (int i = 0; i < 4; i++) { print i; s = s + call(items[i]); print s; }",
     "0\n2\n1\n4\n2\nerror@4: Property \"f\" not found\n"},
    {"Array", "var a = [1, 2, 3];\nprint a[1];\na[1] = 7;\nprint a;", "2\n[1,7,3]\n"},
    // Arrays made and sized over and over, in a loop and in recursion: each is one of its own.
    {"ArraysMadeInALoopAndInRecursionAreEachTheirOwn",
     "function make(int n) { var r = []; r.length = n; for (int i = 0; i < n; i++) r[i] = n * 10 + i; return r; }\n"
     "var keep = []; keep.length = 4;\nfor (int k = 0; k < 4; k++) keep[k] = make(k + 1);\nprint keep[0], keep[3], keep.length;\n"
     "function nest(int d) { var a = []; a.length = 2; a[0] = d; if (d > 0) a[1] = nest(d - 1); else a[1] = \"end\"; return a; }\n"
     "print nest(3);",
     "[10]\n[40,41,42,43]\n4\n[3,[2,[1,[0,end]]]]\n"},
    {"ALengthGrownOrShrunkKeepsOrDropsTheElements",
     "var a = [1, 2, 3];\na.length = 5; a[4] = 9;\nprint a.length, a[2], a[4];\n"
     "a.length = 2;\nprint a, a.length;\na.length = 3; a[2] = 4;\nprint a;\nprint a[3];",
     "5\n3\n9\n[1,2]\n2\n[1,2,4]\nerror@8: Index out of range\n"},
    // The same row sizes an array again and again, the last time to a length no array has.
    {"ALengthSetToANegativeNumberFailsAtItsLine",
     "function size(v, int n) {\n  v.length = n;\n  return v.length;\n}\n"
     "var a = [7];\nfor (int i = 2; i >= -1; i--) print size(a, i);\nprint \"not here\";",
     "2\n1\n0\nerror@2: Index out of range\n"},
    // One row sizes an array again and again: to a larger, a smaller and the same length, to values
    // the length is converted from, then to a length no array has.
    {"ALengthWrittenByOneRowTakesEveryKindOfValue",
     "function size(v, n) {\n  v.length = n;\n  return v.length;\n}\n"
     "var a = [1, 2, 3];\nprint size(a, 5), a[2];\nprint size(a, 2), a;\nprint size(a, 2);\n"
     "print size(a, 4.7), a;\nprint size(a, \"3\"), a;\nprint size(a, true);\nprint size(a, \"x\");\nprint size(a, -2);\nprint \"not here\";",
     "5\n3\n2\n[1,2]\n2\n5\n[1,2,null,null,null]\n3\n[1,2,null]\n1\n0\nerror@2: Index out of range\n"},
    // The same rows size and read arrays and objects whose class has a length of its own in turn,
    // then a number (which has no length to set).
    {"ALengthOfArraysAndObjectsInTurn",
     "class L { var length = 7; }\nfunction setlen(v, n) {\n  v.length = n;\n  return v.length;\n}\n"
     "var a = [];\nL o = new L();\n"
     "for (int i = 0; i < 3; i++) print setlen(a, i + 1), setlen(o, i * 10), setlen([9], i);\n"
     "print a, o.length;\nprint setlen(3, 1);",
     "1\n0\n0\n2\n10\n1\n3\n20\n2\n[null,null,null]\n20\nnull\n"},
    // Arrays made and sized in a recursion, most of them left behind: as many objects stay either
    // way.
    {"ArraysMadeAndSizedInARecursionLeaveTheSameObjects",
     "function part(int n) {\n  var r = []; r.length = n;\n  for (int i = 0; i < n; i++) r[i] = i * n;\n"
     "  if (n > 1) { var l = part(n - 1); r[0] = l.length; l.length = 0; }\n  return r;\n}\n"
     "int before = ScriptObjectListCount();\nfor (int k = 0; k < 3; k++) print part(4);\n"
     "print ScriptObjectListCount() - before;",
     "[3,4,8,12]\n[3,4,8,12]\n[3,4,8,12]\n12\n"},
    // Arrays of two and three dimensions keep each element at its indexes; a new length changes the
    // first dimension, and one whose elements no array can count fails at its line.
    {"ArraysOfSeveralDimensionsKeepTheirShapeThroughANewLength",
     "var g[1, 2];\ng[1, 2] = 5; g[0, 1] = 3;\nprint g, g.length, g.dimcount;\n"
     "var h[1, 1, 2];\nh[1, 0, 2] = 7; h[0, 1, 0] = 4;\nprint h, h.dimcount;\nh.length = 3;\nprint h.length, h;\n"
     "g.length = 1000000000;\nprint \"not here\";",
     "[[null,null],[3,null],[null,5]]\n2\n2\n[[[null,null],[4,null]],[[null,null],[null,null]],[[null,7],[null,null]]]\n3\n3\n"
     "[[[null,null,4],[null,null,null]],[[null,null,null],[7,null,null]],[[null,null,null],[null,null,null]]]\n"
     "error@9: Index out of range\n"},
    {"AnArrayTooLargeToCountFailsAtItsLine", "var a = [];\nprint a.length;\nvar b[2147483647];\nprint \"not here\";",
     "0\nerror@3: Index out of range\n"},
    // Arrays made by the start value of a field are each object's own; sized to nothing, they print
    // empty and grow again.
    {"ArraysHeldByObjectsAreEachTheirOwnAndTakeALengthOfNothing",
     "class Box { var items = []; function fill(int n) { items.length = n; for (int i = 0; i < n; i++) items[i] = i * i; return items; } }\n"
     "var boxes = []; boxes.length = 3;\n"
     "for (int k = 0; k < 3; k++) { var b = new Box(); b.fill(k + 2); boxes[k] = b; }\n"
     "print boxes[0].items, boxes[2].items, boxes[1].items.length;\n"
     "var inner = boxes[1].items;\ninner.length = 0;\nprint boxes[1].items, boxes[1].items.length;\n"
     "var z = []; z.length = 0; print z, z.length;\nz.length = 2; print z; z.length = 0; print z.length, z;",
     "[0,1]\n[0,1,4,9]\n3\n[]\n0\n[]\n0\n[null,null]\n0\n[]\n"},
    // An array's members are its published properties: names in any case, a name it has not fails.
    {"AnArraysPublishedMembersAreFoundInAnyCase",
     "var a = [5, 6, 7];\nprint a.Length, a.LENGTH, a.length, a.dimcount;\n"
     "function len(v) { return v.lEnGtH; }\nprint len(a), len([1]);\n"
     "a.LENGTH = 1;\nprint a;\nprint a.lenght;",
     "3\n3\n3\n1\n3\n1\n[5]\nerror@7: Property \"lenght\" not found\n"},
    // Objects of classes without start values take their slots as the class line gives them.
    {"ObjectsOfClassesWithoutStartValuesHaveEveryMember",
     "class A { static int made = 0; var x; function part() { return x; } function twice() { return part() * 2; } }\n"
     "class B : A { var y; function part() { return x + y; } }\n"
     "int s = 0;\n"
     "for (int i = 0; i < 5; i++) { B b = new B(); b.x = i; b.y = 10; A.made = A.made + 1; s = s + b.twice(); }\n"
     "A a = new A(); a.x = 3;\nB last = new B(); last.x = 1; last.y = 2;\nprint s, A.made, a.twice(), last.twice(), a, last;",
     "20\n5\n6\n2\nObject of A = {5,3}\nObject of B = {2,5,1}\n"},
    {"Text", "string s = \"abc\";\nprint s[2];", "b\n"},
    {"ACharacterWrittenIntoASharedTextLeavesTheOtherHolder",
     "string s = \"abc\";\nstring t = s;\ns[1] = \"z\";\nprint s;\nprint t;\nprint \"abc\";", "zbc\nabc\nabc\n"},
    {"ArrayIndexOutOfRange", "var a = [1, 2];\nprint a[1];\nprint a[2];", "2\nerror@3: Index out of range\n"},
    {"TextIndexOutOfRange", "string s = \"ab\";\nprint s[2];\nprint s[3];", "b\nerror@3: Index out of range\n"},
    // Each character read is a text of its own: the copies kept of earlier ones stay as read.
    {"CharactersReadInTurnKeepTheirCopies",
     "string t = \"hello\"; string keep = \"\"; var seen = []; seen.length = 5; string last = \"\";\n"
     "for (int i = 1; i <= 5; i++) { string c = t[i]; seen[i - 1] = c; last = last + c; if (i == 2) keep = c; }\n"
     "print seen, last, keep;",
     "[h,e,l,l,o]\nhello\ne\n"},
    // Texts compared by the same rows that later compare integers.
    {"TextsComparedThenNumbersInTheSameRows",
     "var w = [\"pear\", \"apple\", \"fig\", \"kiwi\", \"plum\", \"pear\"]; int m = 0; int e = 0;\n"
     "for (int i = 0; i < 5; i++) { if (w[i] < w[i + 1]) m++; if (w[i] == w[5 - i]) e++; }\n"
     "function count(x, y) { int n = 0; for (int i = 0; i < 8; i++) { if (x < y) n++; if (x == y) n = n + 10; } return n; }\n"
     "print m, e, count(\"a\", \"b\"), count(2, 2), count(\"b\", \"b\"), count(1, 2.5);",
     "3\n1\n8\n80\n80\n8\n"},
    {"ReadingATypedElementInALoopKeepsOneCell",
     "int a[3];\na[1] = 5;\nint x = 0;\nfor (int i = 0; i < 50000; i++) x = a[1];\nprint x;", "5\n"},
    // Each use of a field in a method binds its name again; a use repeating the one before it
    // binds the same field, a use of another name its own.
    {"FieldsUsedTwiceInAnExpressionAreReadAtEachUse",
     "class P { int v = 2; int w = 5; function f(int d) { v = v * v + w; w = w + w + d; } }\n"
     "P p = new P();\np.f(1);\np.f(1);\nprint p.v;\nprint p.w;",
     "92\n23\n"},
    {"AFieldOfANullObjectFails", "class C { int f; }\nC c;\nprint c.f;", "error@3: Object is null\n"},
    {"AMethodOfANullObjectFails", "class C { function g() { return 1; } }\nC c;\nprint c.g();",
     "error@3: Object is null\n"},
    {"AStoreIntoANullObjectFails", "class C { int f; }\nC c = null;\nc.f = 2;", "error@3: Object is null\n"},
    {"TheSameRowMeetsTextsAndArrays",
     "function f(x) { return x[2]; }\nprint f(\"abc\");\nprint f([5, 6, 7]);\nprint f(\"xyz\");\nprint f([8, 9, 10]);",
     "b\n7\ny\n10\n"},
    {"TheSameRowStoresIntoTextsAndArrays",
     "function f(x) { x[2] = \"Q\"; return x; }\nprint f(\"abc\");\nprint f([5, 6, 7]);\nprint f(\"xyz\");",
     "aQc\n[5,6,Q]\nxQz\n"},
    // The constructor binds the field's name to the object it runs on; making the next object
    // must not write that object's field.
    {"ASecondObjectLeavesTheFieldsOfTheFirst",
     "class V { int x; function V(int a) { x = a; } }\nV s = new V(1);\nV t = new V(2);\nprint s.x, t.x;", "1\n2\n"},
    {"ClassWithFieldAndMethod",
     "class P { int x = 1; function calc() { return x + 5; } }\n"
     "P p = new P();\nprint p.x;\nprint p.calc();",
     "1\n6\n"},
    {"AMethodCallsAnotherAndStoresAField",
     "class C { int n = 2; function twice() { return n * 2; } function bump() { n = twice() + 1; return n; } }\n"
     "C c = new C();\nprint c.bump();\nprint c.n;",
     "5\n5\n"},
    // Methods calling methods of their own object: the name finds the member of the object's class
    // (overridden, inherited), recursion through one method and through two, and a call the inner
    // method cannot finish on integers, which the whole outer call leaves to the rows (each field
    // written once).
    {"MethodsOfThisCalledFindTheObjectsClassMember",
     "class A { int v = 0; function inc() { return 1; } function run(int n) { int i = 0; while (i < n) { v = v + inc(); i++; } return v; } }\n"
     "class B : A { function inc() { return 10; } }\nclass C : A { }\n"
     "var objs = [new B(), new A(), new C(), new B()];\nstring s = \"\";\n"
     "for (int i = 0; i < 8; i++) s = s + toString(objs[i % 4].run(2)) + \",\";\nprint s;",
     "2,2,2,2,4,4,4,4,\n"},
    {"MethodsOfThisRecurse",
     "class F { int calls = 0; int first = 1;\n"
     "  function fib(int n) { calls++; if (n < 2) return first; return fib(n - 1) + fib(n - 2); }\n"
     "  function twice(int n) { return fib(n) + fib(n); }\n"
     "  function even(int n) { calls++; if (n == 0) return 1; return odd(n - 1); }\n"
     "  function odd(int n) { calls++; if (n == 0) return 0; return even(n - 1); } }\n"
     "F f = new F(); print f.twice(15); print f.calls; print f.even(7); print f.odd(7); print f.calls;",
     "1974\n3946\n0\n1\n3962\n"},
    {"AMethodOfThisRecursingTooDeepOverflowsAsTheRowsDo",
     "class D { int n = 0; function down(int k) { n++; if (k == 0) return n; return down(k - 1); } }\n"
     "D d = new D(); print d.down(10);\nprint d.down(10000000);",
     "11\nerror@1: Stack overflow\n"},
    {"AnInnerMethodTheCompiledCallCannotFinishLeavesTheWholeCallToTheRows",
     "class E { int k = 0; int big = 2147483000;\n"
     "  function m(int d) { k++; return 7 % d; }\n"
     "  function grow(int d) { k++; return big + d; }\n"
     "  function o(int d) { k++; big = grow(d); return m(d) + k; } }\n"
     "E e = new E(); int s = 0;\n"
     "try { for (int i = 3; i >= 0; i--) { s = s + e.o(i * 300); print e.k, e.big; } } catch (x) { print \"caught\"; }\nprint s, e.k, e.big;",
     "3\n2147483900\n6\n2147484500\n9\n2147484800\ncaught\n39\n12\n2147484800\n"},
    // Routine values read from an array into a variable that held an object, and called through
    // it; then one element is no routine any more.
    {"RoutineValuesTakenFromAnArrayAndCalled",
     "function add(a, b) { return a + b; }\nfunction sub(a, b) { return a - b; }\nclass K { int n = 1; }\n"
     "var ops = [add, sub, add];\nint acc = 0;\nvar f = new K();\n"
     "for (int i = 0; i < 9; i++) { f = ops[i % 3]; acc = f(acc, i); }\nprint acc;\n"
     "ops[1] = 5;\nfor (int i = 0; i < 3; i++) { f = ops[i]; acc = f(acc, 1); print acc; }",
     "12\n13\nerror@10: Property \"f\" not found\n"},
    {"NestedWithBlocksResolveToTheInnerObject",
     "class A { int v = 1; int a = 10; }\nclass B { int v = 2; }\n"
     "A x = new A(); B y = new B();\nwith (x) { with (y) { print v; print a; } print v; }",
     "2\n10\n1\n"},
    {"AParameterlessMethodNamedInAWithBlockIsCalled",
     "class G { int k = 4; function total() { return k + 1; } }\nG g = new G();\n"
     "with (g) { print total; print total(); }",
     "5\n5\n"},
    {"ANameFromAUsedNamespace",
     "namespace N { int v = 3; function f(a) { return a + v; } }\nusing N;\nprint v;\nprint f(1);\nprint f(2);",
     "3\n4\n5\n"},
    {"ANameInNoScopeIsUndeclared",
     "class A { int v = 1; int zz = 2; }\nclass B { int v = 3; }\nvar o = new A();\no = new B();\n"
     "with (o) { print v;\nprint zz; }",
     "3\nerror@6: Undeclared identifier zz\n"},
    {"InAndInstanceOf",
     "class P { int a = 1; }\nclass Q : P { }\nP p = new P();\nQ q = new Q();\n"
     "print p instanceof P;\nprint q instanceof P;\nprint q instanceof Q;\nprint \"a\" in p;\nprint \"zz\" in p;",
     "true\nfalse\ntrue\ntrue\nfalse\n"},
    {"ACatchOutsideAWithBlockLeavesItsScope",
     "class A { int v = 1; }\nclass B { int v = 2; }\nA a = new A(); B b = new B();\n"
     "function f() { with (b) { throw \"y\"; } }\n"
     "with (a) { try { with (b) { throw \"x\"; } } catch (e) { print e; } print v;\n"
     "try { f(); } catch (e) { print e; } print v; }",
     "x\n1\ny\n1\n"},
    {"AnArrayTellsAndTakesItsLength", "var a = [1, 2, 3];\nprint a.length;\na.Length = 2;\nprint a;", "3\n[1,2]\n"},
    {"AWithBlockOnAnArrayReadsItsLength", "var a = [1, 2, 3];\nwith (a) { print length; }", "3\n"},
    // Each text boxed for a member finds its class's members, a method whatever its case; the
    // engines of the two runs (and of earlier cases) number the box's own names differently.
    {"TheMembersOfABoxedTextAreFound",
     "string s = \"abc\"; int n = 0;\nfor (int i = 0; i < 3; i++) n = n + s.length + s.charCodeAt(i) + s.CharCodeAt(i);\n"
     "print n;",
     "597\n"},
    // Members of texts read in loops, where one box may serve many reads: each read sees the text
    // of its own row, a member of an untyped value goes by what the value holds, and a member
    // that fails reports its own line.
    {"TextMembersReadInLoopsSeeTheirOwnText",
     "var w = [\"a\", \"bb\", \"\", \"dddd\", \"ce\"];\nint n = 0;\n"
     "for (int k = 0; k < 5; k++) { string s = w[k]; for (int i = 0; i < s.length; i++) n = (n * 3 + s.charCodeAt(i) % 7 + s.length) % 100000; }\n"
     "print n;\nstring t = w[3] + w[1];\nint m = 0;\nwhile (m < t.length && t.charCodeAt(m) != 98) m++;\n"
     "print m, t.length, t.substring(m, 2).length;",
     "53933\n4\n6\n2\n"},
    {"MembersOfAnUntypedValueGoByWhatItHolds",
     "function len(x) { return x.length; }\nfunction code(x, i) { return x.charCodeAt(i); }\n"
     "var a = [\"abc\", 12, 4.5, true, \"\", \"xyzw\"];\nfor (int i = 0; i < 6; i++) print len(a[i]);\n"
     "print code(\"AB\", 1), code(65, 0), code(true, 0);\nint n = 0;\n"
     "for (int k = 0; k < 6; k++) { var e = a[k]; n = n + e.toString().length; }\nprint n;",
     "3\nnull\nnull\nnull\n0\n4\n66\nnull\nnull\n16\n"},
    // A text's members read character by character, on a long text, on one the loop changes as
    // it reads, on two-byte Shift-JIS characters (a trail byte equal to a letter's): each read
    // sees the text as it is at its row.
    {"TextsScannedCharacterByCharacter",
     "string s = \"ab\"; for (int r = 0; r < 10; r++) s = s + s + \"Zq\";\nint n = 0; int sum = 0;\n"
     "for (int i = 0; i < s.length; i++) { int c = s.charCodeAt(i); if (c == 90) n++; sum = (sum * 7 + c + s.length) % 100003; }\n"
     "print s.length, n, sum, s.charCodeAt(s.length - 1), s.substring(s.length - 3, 2);\n"
     "string t = \"abcdef\"; string seen = \"\";\n"
     "for (int i = 0; i < t.length; i++) { seen = seen + toString(t.charCodeAt(i)) + \",\"; if (i == 1) t = t + \"gh\"; "
     "if (i == 4) t = t.substring(0, 6); if (i == 2) t = \"xyz\" + t; }\nprint seen, t;\n"
     "string j = \"a\x82\xa0" "b\x83\x41\"; int h = 0;\nfor (int i = 0; i < j.length; i++) h = (h * 3 + j.charCodeAt(i)) % 100003;\n"
     "print j.length, h, j.charCodeAt(1), j.charCodeAt(5), j.substring(1, 2).length, j.substring(1, 2).charCodeAt(1), j.substring(3).charCodeAt(1);",
     "4094\n1023\n76847\n113\nZq\n97,98,99,97,98,99,\nxyzabc\n6\n39761\n130\n65\n2\n130\n98\n"},
    // A character code beyond either end, with no position, with a position of another kind or
    // read from an array's element, into a variable of another type: as the routine gives it.
    {"CharacterCodesAtOddPositions",
     "string s = \"abc\"; int n = 0;\nfor (int i = 0; i < 3; i++) n = n + s.charCodeAt() + s.length;\nprint n;\nvar a = [0, 2, 5];\n"
     "print s.charCodeAt(-1), s.charCodeAt(3), s.charCodeAt(2), s.charCodeAt(1.6), s.charCodeAt(\"1\"), s.charCodeAt();\n"
     "for (int i = 0; i < 3; i++) print s.charCodeAt(a[i]), s.charCodeAt(i - 1), \"\".charCodeAt(0);\n"
     "double d = s.charCodeAt(0); print d + 0.5;",
     "6\n-1\n-1\n99\n99\n98\n-1\n97\n-1\n-1\n99\n97\n-1\n-1\n98\n-1\n97.5\n"},
    // Members of texts read on a number, a Boolean or null: a number's text has them, the values
    // themselves not, and null fails at its line.
    {"TextMembersOfValuesThatAreNoTexts",
     "var n = 1234; var b = true; print n.length, b.length;\n"
     "for (int i = 0; i < 2; i++) { var v = 25 + i; print v.toString().charCodeAt(1), v.length; }\nvar z = null;\nprint z.charCodeAt(0);",
     "null\nnull\n53\nnull\n54\nnull\nerror@4: Object is null\n"},
    // The length read by one row of a value that is a text, then a Shift-JIS text, an array and a
    // text again: each as its own kind gives it.
    {"LengthsReadByOneRowOfAValueChangingKind",
     "var a = [1, 2, 3]; string seen = \"\"; var v = \"abc\";\n"
     "for (int i = 0; i < 5; i++) { if (i == 1) v = \"\x82\xa0xyz\"; if (i == 2) v = a; if (i == 3) v = \"q\";\n"
     "seen = seen + \"-\"; int n = v.length; print n, seen.substring(0, 9); }",
     "3\n-\n5\n--\n3\n---\n1\n----\n1\n-----\n"},
    {"SubstringsFromBeforeTheStartToBeyondTheEnd",
     "string s = \"hello\";\n"
     "for (int i = -1; i < 7; i++) print s.substring(i, 2) + \"|\" + s.substring(i) + \"|\" + s.substring(2, i) + \"|\" + toString(s.substring(i, 9).length);",
     "he|hello||5\nhe|hello||5\nhe|hello|e|5\nel|ello|el|4\nll|llo|ell|3\nlo|lo|ello|2\no|o|ello|1\n||ello|0\n"},
    // A text pattern replaced in a loop: each pattern its own, one that fails fails every time.
    {"TextPatternsReplacedInALoopEachReplaceTheirOwn",
     "string s = \"a;b;c.d\";\nstring r = \"\";\n"
     "for (int i = 0; i < 3; i++) r = r + s.replace(\";\", \",\") + \"|\" + s.replace(\".\", \"!\") + \"|\" + s.replace(\";\", \"\") + \"|\";\n"
     "print r;\nfor (int i = 0; i < 2; i++) { try { print \"x(y\".replace(\"(\", \"[\"); } catch (e) { print \"caught\"; } print \"x(y\".replace(\"x\", \"w\"); }\n"
     "print \"x(y\".replace(\"(\", \"[\");\nprint \"after\";",
     "a,b,c.d|!!!!!!!|abc.d|a,b,c.d|!!!!!!!|abc.d|a,b,c.d|!!!!!!!|abc.d|\ncaught\nw(y\ncaught\nw(y\n"
     "error@6: TRegExpr(comp): ParseReg Unmatched () (pos 1)\n"},
    // Every pattern method in a loop: each call its own pattern, a search from the start of its
    // text, and a pattern that fails to compile failing every time without hindering the next.
    {"TextPatternsOfEveryMethodInALoopEachTheirOwn",
     "string s = \"a1b22c3\";\nstring r = \"\";\n"
     "for (int i = 0; i < 2; i++) r = r + toString(s.search(\"[0-9]\")) + toString(s.search(\"[0-9]\")) + toString(s.search(\"c\")) + "
     "toString(s.match(\"[0-9]+\").index) + toString(s.split(\"[a-z]\").length) + s.replace(\"[0-9]+\", \"-\") + "
     "toString(s.match(\"b\").index) + \"|\";\nprint r;\n"
     "for (int i = 0; i < 2; i++) { try { print \"x(y\".split(\"(\").length; } catch (e) { print \"caught\"; } print \"x1y\".split(\"1\").length; }",
     "22624a-b-c-3|22624a-b-c-3|\ncaught\n2\ncaught\n2\n"},
    // Patterns that are plain texts, replaced in a loop byte for byte: a double-byte character's
    // second byte that equals the pattern is replaced like any other byte, matches do not overlap,
    // case counts, the replacement is taken as it stands; an empty pattern fails at its line.
    {"PlainTextPatternsReplacedByteForByte",
     "string j = \"\x82\xa0@\x81\x40" "a\";\nstring r = \"\";\n"
     "for (int i = 0; i < 2; i++) r = r + j.replace(\"@\", \"#\") + \"|\" + \"aaa\".replace(\"aa\", \"b\") + \"|\" + "
     "\"abcabc\".replace(\"abc\", \"\") + \"|\" + \"abc\".replace(\"abcd\", \"x\") + \"|\" + \"xAx\".replace(\"a\", \"-\") + \"|\" + "
     "\"ab\".replace(\"b\", \"[$&]\") + \"|\" + \"\".replace(\"a\", \"b\") + \"|\" + j.replace(\"\x82\xa0\", \"\") + \"|\";\n"
     "print r;\ntry { print \"abc\".replace(\"\", \"x\"); } catch (e) { print \"caught\"; }\n"
     "print \"abc\".replace(\"\", \"x\");",
     "\x82\xa0#\x81#a|ba||abc|xAx|a[$&]||@\x81@a|\x82\xa0#\x81#a|ba||abc|xAx|a[$&]||@\x81@a|\ncaught\n"
     "error@6: TRegExpr(exec): Not Assigned Expression Property\n"},
    // Texts split in a loop at plain-text patterns, byte for byte: a double-byte character's second
    // byte that equals the pattern splits it like any other byte, empty pieces stay, matches do not
    // overlap, case counts, a text without the pattern is one piece; a pattern that is no plain
    // text is matched as such; an empty pattern fails at its line.
    {"PlainTextPatternsSplitByteForByte",
     "string j = \"\x82\xa0@\x81\x40" "a,,b\";\nstring r = \"\";\n"
     "for (int i = 0; i < 2; i++) {\n"
     "  var p = j.split(\"@\"); r = r + toString(p.length) + \":\" + p[0] + \"/\" + p[1] + \"/\" + p[2] + \"|\";\n"
     "  var q = \",a,,b,\".split(\",\"); r = r + toString(q.length) + \":\" + q[0] + q[1] + q[2] + q[3] + q[4] + \"|\";\n"
     "  var w = \"aaa\".split(\"aa\"); r = r + toString(w.length) + w[0] + w[1] + \"|\" + \"abc\".split(\";\")[0] + \"|\";\n"
     "  r = r + toString(\"xAx\".split(\"a\").length) + toString(\"a.b\".split(\".\").length) + toString(\"\".split(\",\").length) + "
     "toString(\"a--b\".split(\"--\").length) + \"|\";\n}\n"
     "print r;\ntry { print \"abc\".split(\"\").length; } catch (e) { print \"caught\"; }\n"
     "print \"abc\".split(\"\").length;",
     "3:\x82\xa0/\x81/a,,b|5:ab|2a|abc|1412|3:\x82\xa0/\x81/a,,b|5:ab|2a|abc|1412|\ncaught\n"
     "error@11: TRegExpr(exec): Not Assigned Expression Property\n"},
    // Elements of an array split gives, read by number in a loop: a number written as a text, one
    // past the end (which lengthens it), through an array holding it, one beyond any integer, and
    // a negative one, which names no element.
    {"ElementsOfASplitArrayReadByNumber",
     "var a = \"x,y\".split(\",\");\nstring r = \"\";\n"
     "for (int i = 0; i < 2; i++) { r = r + a[0] + a[1] + \"|\" + a[\"01\"] + \"|\" + toString(a.length) + \"|\"; }\n"
     "print r;\nvar e = a[4];\nprint a.length, e;\nvar n = [a, 5];\nprint n[0][1];\n"
     "try { print a[\"99999999999\"]; } catch (x) { print \"caught\"; }\nprint a[-1];\nprint a[\"99999999999\"];",
     "xy|y|2|xy|y|2|\n5\nnull\ny\ncaught\nnull\nerror@11: '99999999999' is not a valid integer value\n"},
    // Texts joined onto themselves in loops while other variables, an element and a text taken
    // mid-loop hold what they held; a text joined with itself; toString of integers and others.
    {"TextsJoinedInLoopsLeaveTheirHoldersTheirText",
     "string s = \"a\"; string t = s; var w = [s];\n"
     "for (int i = 0; i < 3; i++) { s = s + \"b\"; t = t + toString(i); }\nprint s, t, w[0];\n"
     "string k = \"\";\nfor (int i = 0; i < 4; i++) { s = s + \"c\"; if (i == 1) k = s; }\nprint s, k;\n"
     "string u = \"x\";\nfor (int i = 0; i < 3; i++) { string v = u; u = u + u; print v.length, u.length; }\n"
     "string d = \"\x82\xa0\"; string e = \"\";\nfor (int i = 0; i < 2; i++) { d = d + e + \"\x82\xa2\"; e = e + d; }\nprint d, e.length;\n"
     "print toString(-2147483647 - 1), toString(0), toString(-5) + toString(7), toString(2.5), toString(\"t\"), toString(true);",
     "abbb\na012\na\nabbbcccc\nabbbcc\n1\n2\n2\n4\n4\n8\n\x82\xa0\x82\xa2\x82\xa0\x82\xa2\x82\xa2\n14\n-2147483648\n0\n-57\n2.5\nt\ntrue\n"},
    // A variable that holds a text, then a number, an array and texts again, copied in a loop; a
    // text member of values of every kind; a class of the script named String answers its own.
    {"TextsCopiedAndReplacedAmongValuesOfOtherKinds",
     "var w = [\"p\", \"p\", 7, [1, 2], \"q\", \"\"]; string r = \"\";\n"
     "for (int i = 0; i < 6; i++) { var b = w[i]; var c = b; r = r + toString(c) + \",\"; }\nprint r;\n"
     "function rep(x) { return x.replace(\";\", \",\"); }\nvar v = [\"x;y\", \"\", \"a;;b\", 12];\n"
     "for (int i = 0; i < 4; i++) print rep(v[i]);\n"
     "string j = \"\x82\xa0@\x81\x40" "a\";\n"
     "print j.indexOf(\"@\"), j.indexOf(\"\"), \"\".indexOf(\"a\"), j.substring(-1, 2), j.substring(5, 9), j.substring(2, -1), "
     "j.indexOf(\"a\", 99), j.indexOf(\"a\", -3);",
     "p,p,7,[1,2],q,,\nx,y\n\na,,b\nnull\n3\n1\n-1\n\x82\xa0\n@a\n\n-1\n6\n"},
    {"AClassOfTheScriptNamedStringReplacesItsOwnWay",
     "class String { function replace(a, b) { return \"mine\"; } }\nstring s = \"a;b\"; string r = \"\";\n"
     "for (int i = 0; i < 2; i++) r = r + s.replace(\";\", \",\");\nprint r;",
     "minemine\n"},
    // Members of texts of double-byte characters (bytes to these members), of an empty text and
    // past the end, read in loops that alternate texts; compares of texts that differ in case or
    // length only, between elements and variables.
    {"TextMembersOfEveryKindOfText",
     "string j = \"\x82\xa0\x82\xa2x\";\nstring e = \"\";\nint n = 0; int z = 0;\n"
     "for (int i = 0; i < j.length; i++) n = n + j.charCodeAt(i);\n"
     "for (int i = 0; i < 3; i++) z = z + e.length + j.length + e.charCodeAt(i) + j.charCodeAt(i + 4);\n"
     "print n, z, j.length, j.charCodeAt(1), j.charCodeAt(5), e.length, e.charCodeAt(0), j.charAt(4), e.charAt(0) == \"\";\n"
     "var w = [\"abc\", \"ABC\", \"ab\", \"abd\"];\nstring v = \"abc\";\nstring r = \"\";\n"
     "for (int k = 0; k < 4; k++) { if (w[k] > v) r = r + \">\"; if (w[k] < v) r = r + \"<\"; if (w[k] != v) r = r + \"!\"; if (w[k] == v) r = r + \"=\"; }\n"
     "print r;",
     "702\n130\n5\n160\n-1\n0\n-1\nx\ntrue\n=<!<!>!\n"},
    // Texts sorted by moving elements, compared as the rows compare them: by their bytes taken
    // unsigned (double-byte characters after every ASCII one), then by length; empty and equal texts
    // among them. Each of the six compares of texts, at the top level and in a routine.
    {"TextsSortedByElementMovesInByteOrder",
     "var w = [\"b\", \"\x82\xa0\", \"\", \"ab\", \"B\", \"a\x82\xa0\", \"ab\", \"\x82\x9f\", \"a\", \"\"];\n"
     "for (int i = 1; i < w.length; i++) { string v = w[i]; int j = i - 1; while (j >= 0 && w[j] > v) { w[j + 1] = w[j]; j--; } w[j + 1] = v; }\n"
     "int s = 0;\nfor (int k = 0; k < w.length; k++) s = s * 3 + w[k].length * 1000 + w[k].charCodeAt(w[k].length - 1);\n"
     "print s;",
     "3888402\n"},
    {"EveryCompareOfTextsAtTheTopAndInARoutine",
     "var t = [\"\", \"a\", \"ab\", \"B\", \"\x82\xa0\", \"\x82\x9fx\", \"ab\"];\nint s = 0;\n"
     "for (int i = 0; i < 7; i++) for (int k = 0; k < 7; k++) { string a = t[i]; string b = t[k]; int n = 0; if (a < b) n = n + 1; if (a <= b) n = n + 2; if (a > b) n = n + 4; if (a >= b) n = n + 8; if (a == b) n = n + 16; if (a != b) n = n + 32; s = s * 3 % 1000003 + n; }\n"
     "print s;\n"
     "function order(string a, string b) { int n = 0; if (a < b) n = n + 1; if (a <= b) n = n + 2; if (a > b) n = n + 4; if (a >= b) n = n + 8; if (a == b) n = n + 16; if (a != b) n = n + 32; return n; }\n"
     "int q = 0;\nfor (int i = 0; i < 7; i++) for (int k = 0; k < 7; k++) q = q * 3 % 1000003 + order(t[i], t[k]);\nprint q;",
     "980654\n980654\n"},
    // A compare of texts that meets an element of another kind, an array replaced in the loop, an
    // index turned double and one past the end: as the rows do each.
    {"ACompareOfTextsMeetsANumberElement",
     "var w = [\"b\", \"c\", 3, \"a\", null, \"c\", 2.5, \"\", \"b\"];\nstring v = \"b\"; int n = 0;\n"
     "for (int k = 0; k < 9; k++) { if (k == 2 || k == 4 || k == 6) continue; if (w[k] > v) n = n + 1; if (w[k] <= v) n = n + 10; if (w[k] == v) n = n + 100; }\n"
     "print n;\nfor (int k = 0; k < 9; k++) { if (w[k] > v) n = n + 1; }",
     "242\nerror@5: Could not convert variant of type (String) into type (Double)\n"},
    {"ACompareOfTextsMeetsAnArrayReplacedAndANullElement",
     "var w = [\"d\", \"c\", \"b\", \"a\"];\nvar u = [\"z\", \"y\", \"x\", null];\nstring v = \"c\"; int n = 0;\n"
     "for (int k = 0; k < 6; k++) { if (k == 2) w = u; if (w[k] > v) n = n + 1; print n; }",
     "1\n1\n2\nerror@4: Invalid variant operation\n"},
    {"ATextElementReadAtADoubleIndexAndPastTheEnd",
     "var w = [\"a\", \"b\", \"c\", \"d\"];\nvar i = 0; int n = 0;\n"
     "while (i < 5) { if (w[i] > \"b\") n = n + 1; print n; i = i + 1.0; }",
     "0\n0\n1\n2\nerror@3: Index out of range\n"},
    {"AMemberOfAVariableThatChangesKindInALoop",
     "var a = [\"abc\", \"de\", 12, 3.5, null];\nvar v;\nfor (int i = 0; i < 5; i++) {\n  v = a[i];\n  print v.length;\n}",
     "3\n2\nnull\nnull\nerror@5: Object is null\n"},
    // A box lent on from a read carries no earlier text, nor a property a box was given since.
    {"ABoxLentFromAReadCarriesNothingOfItsLastText",
     "string s = \"abc\";\nint n = s.length;\ns.y = 5;\nvar u = s.y;\n"
     "print n, \"de\".length, u, \"f\".y, s.length, s.nothing, \"gh\".charCodeAt(1), s.length;",
     "3\n2\nnull\nnull\n3\nnull\n104\n3\n"},
    {"AFailingTextMemberReportsItsLine",
     "string s = \"abc\";\nint n = 0;\nfor (int i = 0; i < 3; i++) n = n + s.length + s.charCodeAt(i);\nprint n;\n"
     "print s.match();\nprint 9;",
     "303\nerror@5: TRegExpr(exec): Not Assigned Expression Property\n"},
    // Indexes a number cannot take are dropped: left on the argument stack they filled it.
    {"IndexesOfAFieldThatTakesNoneAreDropped",
     "class A { int n = 1; }\nvar a = new A();\nvar i; var x;\nfor (i = 0; i < 3000; i++) { x = a.n(1); a.n[1] = 2; }\nprint x;\nprint a.n;",
     "1\n1\n"},
    {"AnArrayKeepsWhatItsOwnerSlotIsGiven",
     "class T { int v = 7; }\nvar a = [1, 2];\nprint a.Owner;\na.Owner = new T();\nprint a.Owner.v;\n"
     "a.Owner = 'me';\nwith (a) { print Owner; }\nprint a;",
     "null\n7\nme\n[1,2]\n"},
    {"ANameTheWithObjectLacksComesFromTheOuterScopes",
     "class K { int a = 1; }\nclass H { K k; int f = 5; function m() { k = new K(); with (k) { print a; print f; } } }\n"
     "H h = new H();\nh.m();\nK g = new K();\nint top = 7;\nwith (g) { print a; print top; }",
     "1\n5\n1\n7\n"},
    // A row that read a field of one class meets objects of another class (the field elsewhere
    // in the object), a text field changed between reads, and a field turning into an array.
    {"AFieldReadRowFollowsTheObjectItMeets",
     "class A { int f = 1; string t = \"a\"; }\nclass B { string t = \"b\"; int g = 0; int f = 20; }\n"
     "function fieldOf(o) { return o.f; }\n"
     "var o = new A();\nint s = 0;\n"
     "for (int i = 0; i < 6; i++) { if (i == 2) o = new B(); if (i == 4) o = new A(); s = s + o.f + fieldOf(o) * 100; print o.t; }\n"
     "print s;\n"
     "A a = new A();\nstring u;\n"
     "for (int i = 0; i < 3; i++) { u = a.t; u = u + \"x\"; a.t = a.t + \"y\"; print u; }\nprint a.t;\n"
     "class H { var f = 5; }\nH h = new H();\n"
     "for (int i = 0; i < 3; i++) { if (i == 1) h.f = [7, 8]; if (i == 2) h.f = 9; var v = h.f; print v; }",
     "a\na\nb\nb\na\na\n4444\nax\nayx\nayyx\nayyy\n5\n[7,8]\n9\n"},
    // Element rows that meet one array and then another, and conditions read from elements.
    {"ElementRowsFollowTheArrayTheyMeet",
     "var x = [1, 2];\nvar y = [3, 4, 5];\nvar a;\n"
     "for (int i = 0; i < 4; i++) { if (i % 2 == 0) a = x; else a = y; a[0] = a[0] + 10; print a[1]; }\n"
     "print x;\nprint y;\n"
     "var c = [true, false, 0, 2, 0.0, 0.5, -1];\nstring s = \"\";\n"
     "for (int i = 0; i < 7; i++) { if (c[i]) s = s + \"1\"; else s = s + \"0\"; }\nprint s;",
     "2\n4\n2\n4\n[21,2]\n[23,4,5]\n1001011\n"},
    // An element read whose result is used after other rows ran, and a call row on a field that
    // becomes an element read when the field comes to hold an array: each pass reads the element
    // of its own index.
    {"ElementReadsGiveTheElementOfThisPass",
     "var a = [1, 2, 3, 4];\nint b = 10; int c = 100;\nint x = 0;\n"
     "for (int i = 0; i < 4; i++) x = x + (a[i] + (b + c));\nprint x;\n"
     "for (int i = 0; i < 4; i++) { int y = a[i] + (b + c); print y; }\n"
     "class H { var f = 5; }\nH h = new H();\nx = 0;\n"
     "for (int i = 0; i < 4; i++) { if (i == 2) h.f = [7, 8]; x = x + h.f(1); }\nprint x;",
     "450\n111\n112\n113\n114\n26\n"},
    // The operands of a bitwise operator are made integers first: an element among them is read
    // anew on each pass.
    {"BitwiseOperandsReadTheElementOfThisPass",
     "var a = [1, 2, 3, 4];\nfor (int i = 0; i < 4; i++) print a[i] & 1;\n"
     "int m = 0;\nfor (int i = 0; i < 4; i++) m = m | a[i];\nprint m;",
     "1\n0\n1\n0\n7\n"},
    // A pointer that points at one variable and then another: what is written and read through
    // it is the variable it points at on this pass.
    {"APointerReachesTheVariableItPointsAtOnThisPass",
     "int x = 1; int y = 2; var p; int a = 3; int k = 0;\n"
     "for (int i = 0; i < 4; i++) { if (i % 2 == 0) p = &x; else p = &y; *p = a + i; print x, y; }\n"
     "for (int i = 0; i < 4; i++) { if (i % 2 == 0) p = &x; else p = &y; k = i * 10; *p = k; print x, y; }\n"
     "for (int i = 0; i < 4; i++) { if (i % 2 == 0) p = &x; else p = &y; int v = *p; print v; }\n"
     "for (int i = 0; i < 4; i++) { if (i % 2 == 0) p = &x; else p = &y; int v = *p + 1; print v; }",
     "3\n2\n3\n4\n5\n4\n5\n6\n0\n6\n0\n10\n20\n10\n20\n30\n20\n30\n20\n30\n21\n31\n21\n31\n"},
    // An element read whose use waits for a call: the call grows, shrinks or replaces the array, or
    // drops the object holding it, and the use still sees the element as it was read.
    {"AnElementReadKeepsItsValueAcrossTheCallBeforeItsUse",
     "var a = [1, 2];\nfunction grow() { a.length = 100000; return 1; }\nfunction cut() { a.length = 0; return 10; }\n"
     "function swap() { a = [7, 8]; return 100; }\nfunction pair(x, y) { return x * 1000 + y; }\n"
     "print a[0] + grow();\nprint a[1] + cut();\na = [3, 4];\nprint a[1] + swap();\na = [5, 6];\nprint pair(a[1], swap());\n"
     "a = [9];\nif (a[0] == cut() - 1) print \"same\";\n"
     "class H { var f = [4, 5]; }\nH h = new H();\nfunction drop() { h.f = 0; return 1; }\nfunction kill() { delete h; return 2; }\n"
     "print h.f[1] + drop();\nh = new H();\nprint h.f[0] + kill();\n"
     "a = [1, 2];\nprint pair(a[0], grow());\na = [1, 2];\nfunction keep(x) { a.length = 100000; return x; }\nprint keep(a[1]);",
     "2\n12\n104\n6100\nsame\n6\n6\n1001\n2\n"},
    // The same inside routines: a parameter's array emptied by the call, a recursive call between
    // the read and its use (each activation adds its own element), and a method of an element
    // that empties the array holding its object. An element passed straight to a by-reference
    // parameter is still the element itself.
    {"AnElementReadInARoutineKeepsItsValueAcrossTheCallBeforeItsUse",
     "function empty(v) { v.length = 0; return 1; }\nfunction first(v) { return v[0] + empty(v); }\nprint first([4, 5]);\n"
     "var a = [0, 1, 2, 3];\nfunction sum(n) { if (n == 0) return 0; return a[n] + sum(n - 1); }\nprint sum(3);\n"
     "class C { int v = 3; function m() { b.length = 0; return v; } }\nvar b = [new C()];\nprint b[0].m();\n"
     "function inc(ref x) { x = x + 10; return 0; }\ninc(a[1]);\nprint a[1];",
     "5\n6\n3\n11\n"},
    // An element passed to a routine the call finds only when it runs (a method, a property's
    // accessor, a routine held in a variable) that grows the array: the routine gets the value
    // the element had; a method's by-reference parameter is the element itself.
    {"AnElementPassedToARoutineFoundAtTheCallKeepsItsValue",
     "var a = [1, 2];\nclass C { var d = [5, 6];\n  function m(x) { a.length = 100000; return x; }\n"
     "  function inc(ref x) { x = x + 10; return 0; }\n  function get item(i) { a.length = 100000; return d[i]; } }\n"
     "C c = new C();\nfunction keep(x) { a.length = 100000; return x; }\nvar h = keep;\n"
     "print c.m(a[0]);\na = [1, 2];\nprint c.item[a[0]];\na = [1, 2];\nprint h(a[1]);\n"
     "for (int i = 0; i < 2; i++) { a = [1, 2]; print c.m(a[i]); }\nc.inc(a[1]);\nprint a[1];",
     "1\n6\n2\n1\n2\n12\n"},
    // An element row that met a script array and passed its element on, then meets a typed
    // array: its call gets the typed element's value, never the earlier array's element.
    {"AnElementRowMeetingATypedArrayPassesNoEarlierElement",
     "var a = [1, 2];\nvar b = a;\nint t[2];\nfunction inc(ref x) { x = x + 10; }\n"
     "for (int i = 0; i < 2; i++) { if (i == 1) a = t; inc(a[0]); }\nprint b[0], t[0];\n"
     "function grow(ref x) { x = x + 10; a.length = 100000; }\na = [1, 2];\n"
     "for (int i = 0; i < 2; i++) { if (i == 1) a = t; grow(a[0]); }\nprint t[0];",
     "11\n0\n0\n"},
    // One element row meets indexes of every kind, values of every kind (an object stays shared),
    // a typed array and an index past the end; the array's index list names the element written.
    {"ElementRowsTakeEveryKindOfIndexAndValue",
     "class K { int k = 1; }\nfunction put(x, i, v) { x[i] = v; return x[i]; }\n"
     "var a = [0, 0, 0];\nvar idx = [0, 2, 1.0, \"1\", 2, 0];\nvar vals = [5, \"s\", 2.5, true, new K(), null];\n"
     "string s = \"\";\n"
     "for (int i = 0; i < 6; i++) { a[idx[i]] = vals[i]; s = s + toString(a[idx[i]]) + \",\" + toString(a._Get()) + \";\"; }\n"
     "print s;\na[2].k = 9;\nprint vals[4].k;\nint t[3];\n"
     "print put(a, 1, 7), put(t, 1, 7), put(a, 0, 8), put(t, 2, 3.0);\nprint a[0], t;\nprint put(a, 3, 1);",
     "5,5;s,s;2.5,2.5;true,true;Object of K = {1},Object of K = {1};,;\n9\n7\n7\n8\n3\n8\narray\n"
     "error@2: Index out of range\n"},
    // Member rows bind their reference to the same object pass after pass until it is destroyed.
    {"AMemberRowMeetsItsObjectDestroyedBetweenPasses",
     "class C { int x = 1; function val() { return x; } }\nC c = new C();\nvar d = c;\n"
     "for (int i = 0; i < 3; i++) { print d.val(); print d.x; if (i == 1) delete c; }",
     "1\n1\n1\n1\nerror@4: Object has been destroyed\n"},
    // A method's field name meets objects of its class, of a subclass declaring the field again,
    // and of another class with a method of the same name.
    {"AMethodsFieldNameFollowsTheObjectsClass",
     "class A { int v = 1; function val() { return v; } function bump(int d) { v = v + d; } }\n"
     "class B : A { int w = 5; int v = 2; }\nclass C { int v = 30; function val() { return v; } }\n"
     "var o;\nstring s = \"\";\n"
     "for (int i = 0; i < 6; i++) { if (i % 3 == 0) o = new A(); else if (i % 3 == 1) o = new B(); else o = new C();"
     " int k = o.val(); s = s + toString(k) + \",\"; }\n"
     "print s;\nB b = new B();\nb.bump(10);\nprint b.val();\nprint b.v;",
     "1,2,30,1,2,30,\n12\n12\n"},
    // One method's field uses and one call row meet objects of the class, of a subclass (the
    // field's list longer), of a subclass whose name is a property with accessors, and of an
    // unrelated class with a method and field of the same names; then field writes through a
    // variable meeting them all.
    {"FieldUsesAndCallRowsFollowTheObjectsTheyMeet",
     "class A { int v = 1; function bump(int d) { v = v + d; return v; } }\nclass B : A { int w = 5; }\n"
     "class E : A { int n = 0; property int v { get { return n; } set { n = value * 2; } } }\n"
     "class C { string t = \"c\"; var v = 0.5; function bump(int d) { v = v + d; return v; } }\n"
     "var objs = [new A(), new B(), new E(), new C(), new A()];\nstring s = \"\";\n"
     "for (int i = 0; i < 10; i++) { var o = objs[i % 5]; s = s + toString(o.bump(1)) + \",\"; }\nprint s;\ns = \"\";\n"
     "for (int i = 0; i < 10; i++) { var o = objs[i % 5]; o.v = o.v + 1; s = s + toString(o.v) + \",\"; }\nprint s;",
     "2,2,2,1.5,2,3,3,6,2.5,3,\n4,4,14,3.5,4,5,5,30,4.5,5,\n"},
    // Integer arithmetic on a method's fields: 32 bits turn double where they overflow, fields of
    // other types take the general way, results go to fields and to locals.
    {"FieldArithmeticInsideMethodsKeepsItsTypes",
     "class K { int v = 2147483600; int w = 70000; var s = \"a\"; double x = 0.5; int n = 0;\n"
     "  function step(int d) { v = v + d; w = w * d; int t = w - d; s = s + toString(d); x = x - d; n = t - n; return t; } }\n"
     "K k = new K();\nprint k.step(100); print k.v; print k.w; print k.s; print k.x; print k.n;\n"
     "print k.step(70000); print k.v; print k.w; print k.n;\nprint k.step(-1); print k.v; print k.w; print k.s;",
     "6999900\n2147483700\n7000000\na100\n-99.5\n6999900\n489999930000\n2147553700\n490000000000\n489992930100\n"
     "-489999999999\n2147553699\n-490000000000\na10070000-1\n"},
    // A method recursing on its own object, then called on another object of its class: after
    // each inner call the method reads its own object's field.
    {"MethodsCalledOnTheirOwnObjectAndOnAnotherKeepTheirThis",
     "class T { int v = 0;\n"
     "  function walk(int d) { if (d == 0) return v; int a = walk(d - 1); return a + v; }\n"
     "  function both(int d, T o) { int a = walk(d); int b = o.walk(d); return a * 1000 + b + v; } }\n"
     "T p = new T(); p.v = 2; T q = new T(); q.v = 5;\n"
     "print p.walk(3); print p.both(2, q); print q.both(1, p); print p.v; print q.v;",
     "8\n6017\n10009\n2\n5\n"},
    // The object a method runs on destroyed in its middle: the next use of a field fails.
    {"AFieldUsedAfterItsObjectWasDestroyedInTheMethodFails",
     "class D { int v = 1; function f(int d) { v = v + d; if (d > 2) delete g; v = v + d; return v; } }\n"
     "D g = new D();\nprint g.f(1); print g.f(3);",
     "3\nerror@1: Object has been destroyed\n"},
    // A routine's member references are one symbol each for all its calls: a recursive call
    // between a reference's binding or read and its use must leave the caller's binding as it was.
    {"ARecursiveCallKeepsAParameterPassedAsAMember",
     "class T { var left; int k = 0; }\n"
     "function f(t) { if (t == null) return 0; f(t.left); print t.k; return 1; }\n"
     "var a = new T(); a.k = 1; var b = new T(); b.k = 2; var c = new T(); c.k = 3; a.left = b; b.left = c;\n"
     "f(a); print a.left.k, b.left.k;",
     "3\n2\n1\n2\n3\n"},
    {"AMemberReadBeforeARecursiveCallKeepsItsValue",
     "class T { var left; var right; int k = 0; string name = \"\"; }\n"
     "function sum(t) { if (t == null) return 0; return t.k + sum(t.left) + sum(t.right); }\n"
     "function names(t) { if (t == null) return \"\"; return t.name + \"(\" + names(t.left) + names(t.right) + \")\"; }\n"
     "function node(int k, l, r) { var n = new T(); n.k = k; n.name = \"n\" + toString(k); n.left = l; n.right = r; return n; }\n"
     "var root = node(1, node(2, null, node(8, null, null)), node(4, null, null));\n"
     "print sum(root); print names(root);",
     "15\nn1(n2(n8())n4())\n"},
    {"ARecursiveCallInsideAMemberAssignmentWritesTheCallersObject",
     "class T { int key = 0; var left = null; var right = null; }\n"
     "function ins(t, int k) {\n"
     "  if (t == null) { var n = new T(); n.key = k; return n; }\n"
     "  if (k < t.key) t.left = ins(t.left, k); else t.right = ins(t.right, k);\n"
     "  return t;\n}\n"
     "function show(t) { if (t == null) return \".\"; return \"(\" + show(t.left) + toString(t.key) + show(t.right) + \")\"; }\n"
     "var root = null; var keys = [5, 3, 8, 1, 4, 7, 9, 2, 6];\n"
     "for (int i = 0; i < 9; i++) root = ins(root, keys[i]);\nprint show(root);",
     "(((.1(.2.))3(.4.))5(((.6.)7.)8(.9.)))\n"},
    // Two routines calling each other on members: each one's references survive the other's calls
    // back into it.
    {"MutuallyRecursiveRoutinesKeepTheirMemberReads",
     "class T { var next; int k = 0; }\n"
     "function g(u) { if (u == null) return 0; return u.k * 10 + f(u.next); }\n"
     "function f(t) { if (t == null) return 0; return t.k + g(t.next); }\n"
     "var a = null; for (int i = 1; i <= 5; i++) { var n = new T(); n.k = i; n.next = a; a = n; }\nprint f(a);",
     "69\n"},
    // A method called again on the next object of its list: after that call its this is still
    // its own object, however its field is named.
    {"AMethodRecursingOnAnotherObjectKeepsItsThis",
     "class C { int id = 0; var next; function walk() { if (next != null) next.walk(); print id; return 0; }\n"
     " function walkThis() { if (this.next != null) this.next.walkThis(); print this.id; return 0; } }\n"
     "var a = new C(); a.id = 1; var b = new C(); b.id = 2; var c = new C(); c.id = 3; a.next = b; b.next = c;\n"
     "a.walk(); a.walkThis();",
     "3\n2\n1\n3\n2\n1\n"},
    // On its own object a method's this needs no copy: its recursion goes as deep as a routine's.
    {"AMethodRecursingOnItsOwnObjectGoesAsDeep",
     "class R { int v = 7; function down(int n) { if (n == 0) return v; return this.down(n - 1); } }\n"
     "R r = new R(); print r.down(300);",
     "7\n"},
    // One reference called on the method's own object, then, one level deeper, on another: each
    // level's this is the object it was called on.
    {"AMethodRecursingOnItsOwnObjectThenAnother",
     "class N { int id = 0; var other;\n"
     " function m(int d) { var t = this; if (d == 1) t = other; if (d < 2) t.m(d + 1); print id; return 0; } }\n"
     "var a = new N(); a.id = 1; var b = new N(); b.id = 2; a.other = b; b.other = a;\n"
     "a.m(0);",
     "2\n1\n1\n"},
    // "=" and "<>" on a variable that holds objects, null, a number, a text and an array in turn:
    // the same object, another, null on either side, and two arrays equal by their elements.
    {"EqualityOfObjectsNullAndOtherValues",
     "class C { int v = 1; }\n"
     "var a = new C(); var b = a; var c = new C(); var x = [1, 2]; var y = [1, 2];\n"
     "var vals = [a, c, null, 3, \"t\", x];\n"
     "int n = 0;\n"
     "for (int k = 0; k < 2; k++)\n"
     "  for (int i = 0; i < 6; i++) {\n"
     "    var u = vals[i];\n"
     "    if (u == a) n = n + 1;\n"
     "    if (u != null) n = n + 10;\n"
     "    if (null == u) n = n + 100;\n"
     "    if (b == u) n = n + 1000;\n"
     "    if (u == y) n = n + 10000;\n"
     "  }\n"
     "print n;",
     "22302\n"},
    // A field holding an object is read in one step as the call row reads it: an object, an array
    // indexed after the read, and a destroyed object, which the read reports.
    {"FieldsHoldingObjectsReadAgainAndAgain",
     "class Box { var v; }\n"
     "class Item { int n = 4; }\n"
     "\n"
     "var b = new Box(); var it = new Item(); int s = 0; var got = null;\n"
     "for (int k = 0; k < 6; k++) {\n"
     "  if (k == 2) b.v = it;\n"
     "  if (k == 4) { var g = [1, 7, 3]; b.v = g; }\n"
     "  got = b.v;\n"
     "  if (k == 2 || k == 3) s = s + got.n;\n"
     "  if (k == 4 || k == 5) s = s + got[1];\n"
     "}\n"
     "var dead = new Item(); b.v = dead; got = b.v; s = s + got.n;\n"
     "print s;\n"
     "delete dead;\n"
     "got = b.v;\n"
     "print \"not here\";",
     "26\nerror@15: Object has been destroyed\n"},
    // A field holding a routine is called by its read, as the call row calls it.
    {"AFieldHoldingARoutineIsCalledByItsRead",
     "class Box { var v; }\n"
     "class Item { int n = 4; }\n"
     "function twice(x) { return x * 2; }\n"
     "var b = new Box(); b.v = new Item(); var got = null; int s = 0;\n"
     "for (int k = 0; k < 6; k++) {\n"
     "  got = b.v;\n"
     "  s = s + got.n;\n"
     "  if (k == 3) b.v = twice;\n"
     "}",
     "error@6: Not enough parameters\n"},
    // One field write row meets objects of classes with the field at other places, a property
    // whose setter runs, a typed field given a double and a text, and a class without the field.
    {"FieldWritesMeetOtherClassesAndAccessors",
     "class A { var f = 0; var g = 0; }\n"
     "class B { var g = 0; var h = 0; var f = 0; }\n"
     "class C { int n = 0; property int f { get { return n; } set { n = value * 2; } } }\n"
     "class I { int f = 0; }\n"
     "class D { var g = 0; }\n"
     "function put(o, v) { o.f = v; }\n"
     "var a = new A(); var b = new B(); var c = new C(); var i = new I();\n"
     "var items = [a, b, a, c, b, a, c, i, i, a];\n"
     "var values = [1, 2, 3, 4, 5, 6, 7, 2.5, \"t\", 10];\n"
     "for (int k = 0; k < 10; k++) put(items[k], values[k]);\n"
     "print a.f; print a.g; print b.f; print b.h; print c.n; print i.f;\n"
     "put(new D(), 9);\n"
     "print \"after\";",
     "10\n0\n5\n0\n14\nt\nerror@6: Property \"f\" not found\n"},
    // The remembered write stores into the object the reference holds at that run: a destroyed
    // object and null fail at the writing row as the named way fails, and a number takes the
    // write without a word, as the named way does.
    {"FieldWritesOnWhatIsNoLongerAnObject",
     "class T { var left = null; int key = 0; }\n"
     "function link(t, v) { t.left = v; return t; }\n"
     "var r = new T(); var d = new T(); int n = 0;\n"
     "for (int k = 0; k < 4; k++) { link(r, d); link(d, k); n = n + d.left; }\n"
     "print n;\n"
     "var gone = new T(); var kept = gone; link(gone, 1); delete gone;\n"
     "link(kept, 2);",
     "6\nerror@2: Object has been destroyed\n"},
    {"AFieldWriteOnNull",
     "class T { var left = null; int key = 0; }\n"
     "function link(t, v) { t.left = v; return t; }\n"
     "var r = new T(); for (int k = 0; k < 4; k++) link(r, k);\n"
     "print r.left; link(null, 1);",
     "3\nerror@2: Object is null\n"},
    {"AFieldWriteOnANumber",
     "class T { var left = null; int key = 0; }\n"
     "function link(t, v) { t.left = v; return t; }\n"
     "var r = new T(); for (int k = 0; k < 4; k++) link(r, k);\n"
     "print r.left; link(7, 1); print \"after\";",
     "3\nafter\n"},
    // Recursive routines over a tree whose nodes are of two classes (fields at other places, one
    // with a field more), with null links at every depth: inserts write the links they read.
    {"TreesOfNodesOfTwoClasses",
     "class T { int key = 0; var left = null; var right = null; }\n"
     "class U { var right = null; var extra = 1; var left = null; int key = 0; }\n"
     "function ins(t, int k) {\n"
     "  if (t == null) { var n = null; if (k % 3 == 0) n = new U(); else n = new T(); n.key = k; return n; }\n"
     "  if (k < t.key) t.left = ins(t.left, k); else t.right = ins(t.right, k);\n"
     "  return t;\n"
     "}\n"
     "function total(t) { if (t == null) return 0; return t.key % 100 + total(t.left) + total(t.right); }\n"
     "function nulls(t) { if (t == null) return 1; return nulls(t.left) + nulls(t.right); }\n"
     "var root = null; int x = 1;\n"
     "for (int i = 0; i < 300; i++) { x = (x * 75 + 74) % 65537; root = ins(root, x); }\n"
     "print total(root); print nulls(root);",
     "14848\n301\n"},
    // Nodes replaced by a node of another class, and deleted, while the recursion runs over them:
    // the walk reads the new node's fields, then fails at the row reading the deleted one.
    {"NodesReplacedAndDeletedMidRecursion",
     "class T { int key = 0; var left = null; var right = null; }\n"
     "class V { var left = null; var right = null; int key = 0; }\n"
     "function ins(t, int k) {\n"
     "  if (t == null) { var n = new T(); n.key = k; return n; }\n"
     "  if (k < t.key) t.left = ins(t.left, k); else t.right = ins(t.right, k);\n"
     "  return t;\n"
     "}\n"
     "function swap(t) {\n"
     "  if (t == null) return 0;\n"
     "  if (t.left != null && t.key % 5 == 0) { var v = new V(); v.key = t.left.key + 1000; v.left = t.left.left; v.right = t.left.right; t.left = v; }\n"
     "  return t.key + swap(t.left) + swap(t.right);\n"
     "}\n"
     "function cut(t, int d) {\n"
     "  if (t == null) return 0;\n"
     "  if (d == 3 && t.left != null) delete t.left;\n"
     "  return t.key + cut(t.left, d + 1) + cut(t.right, d + 1);\n"
     "}\n"
     "var root = null; int x = 1;\n"
     "for (int i = 0; i < 60; i++) { x = (x * 75 + 74) % 65537; root = ins(root, x); }\n"
     "print swap(root); print swap(root);\n"
     "print cut(root, 0);",
     "1803105\n1808105\nerror@16: Object has been destroyed\n"},
    // An error deep in a recursion stops the run at its row; a parameter given a number or a text
    // where an object is read; a recursion past the engine's depth.
    {"AnErrorDeepInsideARecursion",
     "class T { int key = 0; var next = null; }\n"
     "function chain(int n) { var t = new T(); t.key = n; if (n > 0) t.next = chain(n - 1); return t; }\n"
     "function sum(t) {\n"
     "  if (t == null) return 0;\n"
     "  if (t.key == 2) return t.missing + 1;\n"
     "  return t.key + sum(t.next);\n"
     "}\n"
     "var c = chain(40); print sum(c.next.next.next);\n"
     "print sum(c);",
     "error@5: Property \"missing\" not found\n"},
    // A field read before a recursive call is used after it: each activation gets back the text,
    // number or null its own read left, texts long enough to be shared and short ones alike; a
    // field changed by the inner calls, then an error deep inside, with texts kept at every level.
    {"FieldsReadBeforeARecursiveCallAreTheirsAfterIt",
     "class N { var name = null; var next = null; }\n"
     "function chain(int n) { var t = new N(); if (n % 2 == 0) t.name = \"even, and long enough to own its text\"; else t.name = \"odd\";\n"
     "  if (n == 2) t.name = \"\"; if (n > 0) t.next = chain(n - 1); return t; }\n"
     "function joined(t) { if (t == null) return \"|\"; return t.name + joined(t.next); }\n"
     "function renamed(t) { if (t == null) return \"|\"; var s = t.name + renamed(t.next); t.name = \"x\"; return s + t.name; }\n"
     "function broken(t) {\n"
     "  if (t.next == null) return t.name + t.missing;\n"
     "  return t.name + broken(t.next);\n"
     "}\n"
     "var c = chain(5); print joined(c); print renamed(c.next); print joined(c);\n"
     "print broken(c);",
     "oddeven, and long enough to own its textoddoddeven, and long enough to own its text|\n"
     "even, and long enough to own its textoddoddeven, and long enough to own its text|xxxxx\n"
     "oddxxxxx|\n"
     "error@7: Property \"missing\" not found\n"},
    {"AnObjectParameterGivenANumberOrAText",
     "class T { int key = 3; var next = null; }\n"
     "function sum(t) { if (t == null) return 0; return t.key + sum(t.next); }\n"
     "var a = new T(); a.next = new T(); print sum(a);\n"
     "a.next.next = \"x\";\n"
     "print sum(a);",
     "6\nerror@2: Invalid variant operation\n"},
    {"ARecursionPastTheDepthLimit",
     "class T { int key = 1; var next = null; }\n"
     "function down(t, int n) { if (t == null) return n; t.next = new T(); return down(t.next, n + 1); }\n"
     "print down(new T(), 0);",
     "error@2: Stack overflow\n"},
    // A walk over thousands of objects; a node deleted while a variable still holds it, and a new
    // node that may take its place, are each what they are.
    {"AWalkOverThousandsOfNodesAndOneDeleted",
     "class N { int v = 0; var next = null; }\n"
     "var head = null; for (int i = 0; i < 5000; i++) { var n = new N(); n.v = i; n.next = head; head = n; }\n"
     "function walk(h) { int s = 0; var p = h; while (p != null) { s = s + p.v; p = p.next; } return s; }\n"
     "print walk(head);\n"
     "var old = head.next; var held = old; head.next = old.next; delete old;\n"
     "var fresh = new N(); fresh.v = 7; print fresh.v; print walk(head);\n"
     "print held.v;",
     "12497500\n7\n12492502\nerror@7: Object has been destroyed\n"},
    // Objects made and destroyed one after another, each taking what the one before left: a
    // variable holding the last one destroyed finds it destroyed.
    {"ObjectsMadeAndDestroyedInALoop",
     "class N { int v = 0; }\n"
     "int s = 0; var last = null;\n"
     "for (int i = 0; i < 3000; i++) { var t = new N(); t.v = i; s = s + t.v; last = t; delete t; }\n"
     "var fresh = new N(); fresh.v = 9; print s; print fresh.v;\n"
     "print last.v;",
     "4498500\n9\nerror@5: Object has been destroyed\n"},
    // Routines that link nodes by writing the fields of the objects they hold, making a node at
    // the end of the link: at the tail, at the head, in order; a node made by one routine and
    // returned through another.
    {"ListsBuiltByRoutinesThatWriteLinks",
     "class N { int v = 0; var next = null; }\n"
     "function node(int v) { var n = new N(); n.v = v; return n; }\n"
     "function push(h, int v) { var n = new N(); n.v = v; n.next = h; return n; }\n"
     "function append(h, int v) { if (h == null) return node(v); h.next = append(h.next, v); return h; }\n"
     "function put(h, int v) { if (h == null) { var n = new N(); n.v = v; return n; }"
     " if (v < h.v) { var m = new N(); m.v = v; m.next = h; return m; } h.next = put(h.next, v); return h; }\n"
     "function show(h) { if (h == null) return \"|\"; return toString(h.v) + \",\" + show(h.next); }\n"
     "var a = null; var b = null; var c = null; int x = 7;\n"
     "for (int i = 0; i < 40; i++) { x = (x * 75 + 74) % 101; a = append(a, x); b = push(b, x); c = put(c, x); }\n"
     "print show(a); print show(b); print show(c);",
     "94,54,84,11,91,31,76,17,36,47,64,26,4,71,46,90,57,6,19,85,86,60,29,27,79,40,44,41,18,10,16,62,78,66,75,43,67,49,12,65,|\n"
     "65,12,49,67,43,75,66,78,62,16,10,18,41,44,40,79,27,29,60,86,85,19,6,57,90,46,71,4,26,64,47,36,17,76,31,91,11,84,54,94,|\n"
     "4,6,10,11,12,16,17,18,19,26,27,29,31,36,40,41,43,44,46,47,49,54,57,60,62,64,65,66,67,71,75,76,78,79,84,85,86,90,91,94,|\n"},
    // Tree inserts making nodes of a class without a constructor and of one with a constructor,
    // and an insert into a node of another class that lacks a field the insert reads.
    {"TreeInsertsMeetConstructorsAndOtherClasses",
     "class T { int key = 0; var left = null; var right = null; }\n"
     "class C { int key = 0; var left = null; var right = null; function C(int k) { key = k; } }\n"
     "class K { var left = null; int key = 0; }\n"
     "function ins(t, int k) {\n"
     "  if (t == null) { var n = new T(); n.key = k; return n; }\n"
     "  if (k < t.key) t.left = ins(t.left, k); else t.right = ins(t.right, k);\n"
     "  return t;\n"
     "}\n"
     "function insc(t, int k) {\n"
     "  if (t == null) return new C(k);\n"
     "  if (k < t.key) t.left = insc(t.left, k); else t.right = insc(t.right, k);\n"
     "  return t;\n"
     "}\n"
     "function total(t) { if (t == null) return 0; return t.key + total(t.left) + total(t.right); }\n"
     "var r = null; var s = null; int x = 3;\n"
     "for (int i = 0; i < 60; i++) { x = (x * 75 + 74) % 1009; r = ins(r, x); s = insc(s, x); }\n"
     "print total(r), total(s);\n"
     "var k = new K(); k.key = 500; for (int i = 0; i < 5; i++) ins(k, i * 90); print k.left.key, total(k.left);\n"
     "ins(k, 900);\n"
     "print \"not here\";",
     "30777\n30777\n0\n900\nerror@6: Property \"right\" not found\n"},
    // An insert that meets a number where a node was, or a node deleted meanwhile, fails at the
    // row that reads it, with every link it wrote on the way as the rows write them.
    {"AnInsertReachingANumberOrADeletedNodeFailsAtItsRow",
     "class T { int key = 0; var left = null; var right = null; }\n"
     "function ins(t, int k) {\n"
     "  if (t == null) { var n = new T(); n.key = k; return n; }\n"
     "  if (k < t.key) t.left = ins(t.left, k); else t.right = ins(t.right, k);\n"
     "  return t;\n"
     "}\n"
     "var r = null; for (int i = 0; i < 20; i++) r = ins(r, (i * 7) % 20);\n"
     "r.right.left.right = 5; print r.right.left.key;\n"
     "try { r = ins(r, 3); } catch (e) { print \"caught\"; } print r.right.left.right;\n"
     "r.right.left.right = null; var gone = r.right.right; delete gone; r = ins(r, 4); print r.right.left.right.key;\n"
     "r = ins(r, 19);\n"
     "print \"not here\";",
     "1\ncaught\n5\n4\nerror@4: Object has been destroyed\n"},
    // A typed integer field takes an object as the rows' remembered write puts it; the integer
    // operation on it then fails.
    {"AnIntegerFieldWrittenWithAnObject",
     "class T { int key = 0; var left = null; }\n"
     "function put(t, u) { t.key = u; return t; }\n"
     "function link(t, int k) { if (t == null) { var n = new T(); n.key = k; return n; } t.left = link(t.left, k); return t; }\n"
     "var a = new T(); var b = new T(); b.key = 4;\n"
     "for (int i = 0; i < 3; i++) { link(a, i); put(a, b); }\n"
     "print a.key.key, a.left.left.key;\n"
     "print a.key + 1;",
     "4\n1\nerror@7: Invalid variant operation\n"},
    // An array written in an argument list lives on where the routine called kept it.
    {"AnArrayArgumentTheRoutineReturnedLivesOn",
     "function id(a) { return a; }\n"
     "var e = id([]); print e.length;\n"
     "var nested = id([[10, 11]]); print nested[0][1];\n"
     "function twice() { var mine = id([12]); return mine[0] + id([id([13])])[0][0]; }\n"
     "print twice();\n"
     "function pair() { return id([14, 15]); }\nvar p = pair(); print p[1];\n"
     "var f = id; var viaValue = f([16]); print viaValue[0];\n"
     "print Format(\"%d\", [17]), id(Format(\"%d\", [18]));",
     "0\n11\n25\n15\n16\n17\n18\n"},
    {"AnArrayArgumentTheRoutineStoredLivesOn",
     "var g; function keep(a) { g = a; return 0; }\n"
     "class Box { var items; function put(a) { items = a; } }\n"
     "var b = new Box(); var c = new Box();\n"
     "function into(a) { c.items = a; return 1; }\n"
     "var arr = [0, 0]; function elem(a) { arr[1] = a; return 2; }\n"
     "function len(a) { var copy = a; return copy.length; }\n"
     "function passOn(a) { var k = a; keep(k); }\n"
     "keep([1, 2, 3]); print g.length;\n"
     "b.put([4]); into([5, 6]); print b.items[0], c.items[1];\n"
     "elem([7]); print arr[1][0], len([8, 9]);\n"
     "passOn([[20, 21]]); print g[0][1];\n"
     "later([30]); print g[0];\n"
     "function later(a) { g = a; }",
     "3\n4\n6\n7\n2\n21\n30\n"},
    // A method's bare field name bound before a call that runs a routine of the same class on
    // another object (its constructor, itself, a method reached through a routine) is written on
    // the method's own object.
    {"AFieldWrittenFromACallOnAnotherObjectOfTheClassStaysOnItsObject",
     "class Node { int val = 0; var next = null; function Node(int v) { val = v; next = null; }\n"
     "  function add(int v) { next = new Node(v); return next; } }\n"
     "var a = new Node(1); var b = a.add(2); print a.next == b, b.next == null, a.next.val;\n"
     "class U { int v = 0; var next = null; function U(int d) { v = d; if (d > 0) next = new U(d - 1); } }\n"
     "var u = new U(2); print u.v, u.next.v, u.next.next.v, u.next.next.next == null;\n"
     "class R { int v = 0; var next = null; function R(int d) { if (d > 0) next = new R(d - 1); v = d; } }\n"
     "var r = new R(2); print r.v, r.next.v, r.next.next.v;\n"
     "class S { int v = 0; var next = null; function S(int d) { v = d; }\n"
     "  function grow(int d) { if (d > 0) next = mk(d - 1); return this; } }\n"
     "function mk(int d) { var s = new S(d); s.grow(d); return s; }\n"
     "var s = mk(2); print s.v, s.next.v, s.next.next.v, s.next.next.next == null;\n"
     "class C { int n = 0; function C(int k) { n = k; } function bump(C o) { n = n + o.inc(); return n; }\n"
     "  function inc() { n = n + 100; return n; } }\n"
     "var c1 = new C(1); var c2 = new C(2); print c1.bump(c2), c1.n, c2.n;",
     "true\ntrue\n2\n2\n1\n0\ntrue\n2\n1\n0\n2\n1\n0\ntrue\n103\n103\n102\n"},
    // An error inside the routine given the array is reported at its own line.
    {"AnArrayArgumentTheRoutineFailsOn",
     "function second(a) {\n  var n = a.length;\n  return a[n + 1];\n}\n"
     "print second([1, 2]);",
     "error@3: Index out of range\n"},
};

// Engine failures end the run inside any try block, in its protected part or in its catch
// handler: neither a catch nor a finally part runs.
TEST_F(ObjectProgramsTest, EngineFailuresInsideTryBlocksEndTheRun) {
    struct Case {
        const char* Setup;
        const char* Failing;
        const char* Error;
    };
    const Case cases[] = {
        {"var a = [1];", "print a[5];", "Index out of range"},
        {"class C { int x; }\nC c = new C(); var d = c; delete c;", "print d.x;", "Object has been destroyed"},
        {"class A { int zz = 1; }\nclass B { int v = 3; }\nvar o = new A();\no = new B();", "with (o) { print zz; }",
         "Undeclared identifier zz"},
        {"class C { int f; }\nC c;", "print c.f;", "Object is null"},
        {"string s = \"ab\";", "print s(1, 2);", "Too many actual parameters"},
    };
    for (const Case& c : cases)
        for (bool inHandler : {false, true}) {
            const std::string failing = c.Failing;
            const std::string program = std::string(c.Setup) + "\ntry { print \"in\";" +
                                        (inHandler ? " throw 1; } catch (e) { print e;\n" + failing
                                                   : "\n" + failing + " } catch (e) { print \"caught\";") +
                                        " } finally { print \"fin\"; }\nprint \"after\";";
            const std::string lines = std::to_string(std::count(c.Setup, c.Setup + std::strlen(c.Setup), '\n') + 3);
            EXPECT_EQ(Run(program, true), std::string(inHandler ? "in\n1\n" : "in\n") + "error@" + lines + ": " + c.Error + "\n")
                << program;
        }
}

// The component's undeclared-identifier event takes a name no scope knows, and the run goes on.
class TUndeclaredNames : public TObject {
public:
    void Undeclared(TObject*, std::int32_t id) { Names.push_back(Scripter->Scripter().Symbols.GetName(id)); }
    ROvaVuzozude* Scripter = nullptr;
    std::vector<std::string> Names;
};

TEST_F(ObjectProgramsTest, TheUndeclaredIdentifierEventTakesANameNoScopeKnows) {
    THostForm form("class A { int v = 1; int zz = 2; }\nclass B { int v = 3; }\nvar o = new A();\no = new B();\n"
                   "with (o) { zz; print v; }");
    TUndeclaredNames names;
    names.Scripter = form.Scripter;
    names.Scripter->SetEngineEvent<&TVOVScripterEvents::OnUndeclaredIdentifier>(
        ROvaVuzozudeVarEvent::Of<&TUndeclaredNames::Undeclared>(&names));
    EXPECT_EQ(form.RunPrinted(), "3\n");
    EXPECT_EQ(names.Names, std::vector<std::string>{"zz"});
}

// A routine's declared local is given back at its end also when the run stopped in it before.
TEST_F(ObjectProgramsTest, ARoutineWithADeclaredLocalGoesOnAfterABreakpoint) {
    THostForm form("function f(a) {\n  int b = a * 2;\n  print b;\n  return b;\n}\nprint f(3);");
    form.AssignScript(nullptr);
    ROvaVuzozude* scripter = form.Scripter;
    ASSERT_TRUE(scripter->Compile(false));
    ASSERT_TRUE(scripter->AddBreakpoint("main", 2));
    scripter->Run(0, "", 0);
    ASSERT_EQ(scripter->GetScripterState(), ssPaused);
    scripter->RemoveAllBreakpoints();
    scripter->Run(0, "", 0);
    EXPECT_FALSE(scripter->IsError()) << scripter->GetErrorDescription();
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "6", "6"}));
}

// A class of more fields than a list is scanned for, and a line of classes deeper than the usual:
// each object made keeps every field its own, a hidden one at the descendant's value.
TEST_F(ObjectProgramsTest, WideClassesAndDeepLinesKeepEveryField) {
    std::string wide = "class W {";
    for (int i = 0; i < 140; ++i) wide += " int f" + std::to_string(i) + " = " + std::to_string(i) + ";";
    wide += " function sum() { return f0 + f70 + f139; } }\n"
            "W a = new W();\nW b = new W();\na.f139 = 1000;\nb.f0 = 7;\nprint a.sum(), b.sum(), a.f70 + b.f139;";
    std::string deep = "class L0 { int v0 = 100; }\n";
    for (int i = 1; i <= 10; ++i)
        deep += "class L" + std::to_string(i) + " : L" + std::to_string(i - 1) + " { int v" + std::to_string(i) +
                " = " + std::to_string(i) + "; }\n";
    deep += "class L11 : L10 { int v11 = 11; int v0 = 5; }\n"
            "L11 d = new L11();\nprint d.v0, d.v1, d.v10, d.v11;\nL3 e = new L3();\nprint e.v0, e.v3;\n"
            "d.v10 = 40;\nprint d.v10, new L11().v10;";
    for (const bool optimization : {true, false}) {
        EXPECT_EQ(Run(wide, optimization), "1070\n216\n209\n") << "fast forms " << optimization;
        EXPECT_EQ(Run(deep, optimization), "5\n1\n10\n11\n100\n3\n40\n10\n") << "fast forms " << optimization;
    }
}

// Members of texts, numbers and Booleans read in a loop leave no object each in the engine until
// the run ends: a loop over the characters of a long text would hold a box per character.
TEST_F(ObjectProgramsTest, MembersOfPrimitivesReadInALoopLeaveNoObjectEach) {
    const auto objectsAfter = [](int rounds, bool optimization) {
        THostForm form("string s = \"ab\"; int n = 0; var t = true;\nfor (int i = 0; i < " + std::to_string(rounds) +
                       "; i++) {\n  n = n + s.length + s.charCodeAt(i % 2) + s.indexOf(\"b\");\n"
                       "  if (s.nothing == null && t.nothing == null) n++;\n}\nprint n;");
        form.Scripter->SetOptimization(optimization);
        EXPECT_EQ(form.RunPrinted(), std::to_string(rounds * 102 + rounds / 2) + "\n");
        return form.Scripter->Scripter().ObjectList().Count();
    };
    for (const bool optimization : {true, false})
        EXPECT_EQ(objectsAfter(1000, optimization), objectsAfter(10, optimization)) << "fast forms " << optimization;
}

// Arrays written in argument lists are left behind, a statement run in a loop, only as many as
// the routines called keep; the rest go after their statement, whichever way the rows run.
// Compiled inserts make each node once, as the rows do, and leave as many objects behind.
TEST_F(ObjectProgramsTest, InsertsLeaveAsManyObjectsAsTheRows) {
    const auto objectsAfter = [](int inserts, bool optimization) {
        THostForm form("class T { int key = 0; var left = null; var right = null; }\n"
                       "function ins(t, int k) { if (t == null) { var n = new T(); n.key = k; return n; }\n"
                       "  if (k < t.key) t.left = ins(t.left, k); else t.right = ins(t.right, k); return t; }\n"
                       "var r = null; int x = 1;\nfor (int i = 0; i < " + std::to_string(inserts) +
                       "; i++) { x = (x * 75 + 74) % 65537; r = ins(r, x); }\nprint r.key;");
        form.Scripter->SetOptimization(optimization);
        EXPECT_EQ(form.RunPrinted(), "149\n");
        return form.Scripter->Scripter().ObjectList().Count();
    };
    EXPECT_EQ(objectsAfter(500, true), objectsAfter(500, false));
    EXPECT_EQ(objectsAfter(500, true) - objectsAfter(5, true), 495);
}

TEST_F(ObjectProgramsTest, ArrayArgumentsLeftBehindAreTheOnesKept) {
    const std::string routines =
        "function id(a) { return a; }\nfunction len(a) { return a.length + a[0]; }\n"
        "function copyLen(a) { var copy = a; return copy.length; }\n"
        "function wrapped(int i) { return len([i]); }\nfunction handedOn(int i) { return id([i]); }\n"
        "var g; function keep(a) { g = a; }\nfunction passOn(a) { keep(a); }\n"
        "class Box { var items; function put(a) { items = a; } function first(a) { return a[0]; } }\n"
        "var b = new Box(); var arr = [0]; function elem(a) { arr[0] = a; }\n"
        "function viaFormat(a) { return Format(\"%d-%d\", a); }\n"
        "var q; int n = 0;\n";
    struct Case {
        const char* Statement;
        int KeptEach;
    };
    const Case cases[] = {
        {"n = n + len([i, 2]);", 0},
        {"n = n + id([i])[0];", 0},
        {"n = n + id([i]).length;", 0},
        {"id([i]);", 0},
        {"n = n + copyLen([i, 1]);", 0},
        {"n = n + id([[i], 2])[1];", 0},
        {"n = n + b.first([i]);", 0},
        {"n = n + wrapped(i);", 0},
        {"n = n + Format(\"%d\", [i]).length;", 0},
        {"n = n + viaFormat([i, 1]).length;", 0},
        {"q = id([i]);", 1},
        {"q = handedOn(i);", 1},
        {"keep([i]);", 1},
        {"passOn([i]);", 1},
        {"b.put([i]);", 1},
        {"elem([i]);", 1},
        {"q = id([[i], 2]);", 2},
    };
    const auto objectsAfter = [&](const Case& c, int rounds, bool optimization) {
        THostForm form(routines + "for (int i = 0; i < " + std::to_string(rounds) + "; i++) { " + c.Statement +
                       " }\nprint \"done\";");
        form.Scripter->SetOptimization(optimization);
        EXPECT_EQ(form.RunPrinted(), "done\n") << c.Statement;
        return form.Scripter->Scripter().ObjectList().Count();
    };
    for (const Case& c : cases)
        for (const bool optimization : {true, false})
            EXPECT_EQ(objectsAfter(c, 30, optimization) - objectsAfter(c, 10, optimization), 20 * c.KeptEach)
                << c.Statement << " fast forms " << optimization;
}

// A routine called a million times with an array it only reads leaves none of them behind. The
// rows run as the test program's switch says (the plain-rows run of the tests takes the other
// way), since a million calls take long in the checked build.
TEST_F(ObjectProgramsTest, AMillionCallsWithArraysReadOnlyLeaveNoObjects) {
    const auto run = [](int calls) {
        THostForm form("function f(a) { return a[1] + a.length; }\n"
                       "function loop(int k) { int s = 0; for (int i = 0; i < k; i++) s = s + f([i, 2]); return s; }\n"
                       "print loop(" +
                       std::to_string(calls) + ");");
        return std::make_pair(form.RunPrinted(), form.Scripter->Scripter().ObjectList().Count());
    };
    const auto [printedFew, few] = run(10);
    const auto [printedMany, many] = run(1000000);
    EXPECT_EQ(printedFew, "40\n");
    EXPECT_EQ(printedMany, "4000000\n");
    EXPECT_EQ(many, few);
}

// What the form printed, a line each.
std::string Printed(const THostForm& form) {
    std::string printed;
    for (const std::string& line : form.Log)
        if (line != "assign") printed += line + "\n";
    return printed;
}

// Every live script object's class and slot names in order, read while the run is paused.
std::vector<std::string> SlotsOfEveryObject(ROvaVuzozude& scripter) {
    std::vector<std::string> lines;
    TZOVOrovuzObjectList& objects = scripter.Scripter().ObjectList();
    for (int i = 0; i < objects.Count(); ++i) {
        const TZOVOrovuzObject& object = *objects.Get(i);
        if (object.IsClassObject || !object.ClassRec || object.IsImported()) continue;
        std::string line = object.ClassRec->Name + ":";
        for (int k = 0; k < object.PropertyList.Count(); ++k) line += " " + object.GetPropertyName(k);
        lines.push_back(line);
    }
    return lines;
}

// Compiles the form's program with fast forms on or off and runs it to a breakpoint on `line` of
// the main module, where a test changes something before the run goes on.
void RunToBreakpoint(THostForm& form, bool optimization, int line) {
    form.AssignScript(nullptr);
    ROvaVuzozude& scripter = *form.Scripter;
    scripter.SetOptimization(optimization);
    ASSERT_TRUE(scripter.Compile(false)) << scripter.GetErrorDescription();
    ASSERT_TRUE(scripter.AddBreakpoint("main", line));
    scripter.Run(0, "", 0);
    ASSERT_EQ(scripter.GetScripterState(), ssPaused);
}

// Objects are made by their class's plan, or the whole way while the host has registered fields
// (those depend on the object's name): both give every object the same slots in the same order,
// and the same values.
TEST_F(ObjectProgramsTest, ObjectsMadeByThePlanOrTheWholeWayHaveTheSameSlots) {
    const std::string text =
        "class A { int n = 1; static int k = 2; var p; function f() { return n; } static function g() { return 1; }\n"
        "  property int v { get { return n; } set { n = value; } } }\n"
        "int g = 6;\nclass B : A { int n = 3; string t = \"t\"; function f() { return n * 2; } }\n"
        "class C : B { var q = [g, 1]; int V = 4; }\n"
        "A a = new A(); B b = new B(); C c = new C();\nprint a, b, c, c.f(), c.v;\nprint 1;";
    std::vector<std::string> slots[2];
    std::string printed[2];
    for (int wholeWay = 0; wholeWay < 2; ++wholeWay) {
        THostForm form(text);
        form.AssignScript(nullptr);
        ROvaVuzozude& scripter = *form.Scripter;
        ASSERT_TRUE(scripter.Compile(false)) << scripter.GetErrorDescription();
        if (wholeWay) scripter.Scripter().FieldList().AddRec("Nobody", "TNobody", "Nothing", "Integer", nullptr);
        ASSERT_TRUE(scripter.AddBreakpoint("main", 7));
        scripter.Run(0, "", 0);
        ASSERT_EQ(scripter.GetScripterState(), ssPaused);
        slots[wholeWay] = SlotsOfEveryObject(scripter);
        scripter.RemoveAllBreakpoints();
        scripter.Run(0, "", 0);
        printed[wholeWay] = Printed(form);
    }
    EXPECT_EQ(slots[0], (std::vector<std::string>{"A: n k p f v v_get v_set", "B: n t f k p v v_get v_set",
                                                  "C: q V n t f k p v v_get v_set"}));
    EXPECT_EQ(slots[0], slots[1]);
    EXPECT_EQ(printed[0], printed[1]);
}

// A start value that takes the class's object plan away while an object of the class is made
// (an evaluation in a paused run adds rows) leaves that object and the next made as before.
TEST_F(ObjectProgramsTest, StartValuesAfterAnEvaluationInAPausedRun) {
    for (const bool optimization : {true, false}) {
        THostForm form("int g = 1;\nclass P { int a = g * 10; int c = 3; }\nint s = 0;\n"
                       "function add() {\n  P p = new P();\n  s = s + p.a + p.c;\n}\n"
                       "for (int i = 0; i < 4; i++) add();\nprint s;");
        ASSERT_NO_FATAL_FAILURE(RunToBreakpoint(form, optimization, 6));
        ROvaVuzozude& scripter = *form.Scripter;
        EXPECT_TRUE(scripter.EvalStatementList("g = 5;\nP e = new P();\nprint e.a;", "dezA"));
        scripter.RemoveAllBreakpoints();
        scripter.Run(0, "", 0);
        EXPECT_FALSE(scripter.IsError()) << scripter.GetErrorDescription();
        EXPECT_EQ(Printed(form), "50\n172\n") << optimization;
    }
}

// A class changed between two runs of one scripter: the second run's objects take the start
// values, slots and constructor the class has now.
TEST_F(ObjectProgramsTest, AClassChangedBetweenRunsMakesItsObjectsAsItIsNow) {
    for (const bool optimization : {true, false}) {
        THostForm form("class P { int x = 1; function P(int a) { x = x + a; } }\nint s = 0;\n"
                       "for (int i = 0; i < 3; i++) { var q = new P(i); s = s + q.x; }\nprint s;");
        form.Scripter->SetOptimization(optimization);
        EXPECT_EQ(form.RunPrinted(), "6\n") << optimization;
        form.Text = "class P { int y = 2; int x = 10; function P(int a, int b) { x = x * a + b; } }\nint s = 0; int one = 1;\n"
                    "for (int i = 0; i < 3; i++) { var q = new P(i, one); s = s + q.x + q.y; }\nprint s;";
        EXPECT_EQ(form.RunPrinted(), "39\n") << optimization;
    }
}

// A watcher of changed variables sees the changes the rows make to the fields' names while objects
// with constant start values and a constructor are made in a loop, also once it is set between
// two runs of the same rows; the same whichever form runs.
class TChangedFields : public TObject {
public:
    void Changed(TObject*, std::int32_t id) {
        const std::string name = Scripter->Scripter().Symbols.GetName(id);
        if (name == "x" || name == "y") Names += name + " ";
    }
    ROvaVuzozude* Scripter = nullptr;
    std::string Names;
};

TEST_F(ObjectProgramsTest, AWatcherSeesTheChangesOfObjectsMadeInALoop) {
    std::string seen[2];
    for (const bool optimization : {false, true}) {
        THostForm form("class P { int x = 5; int y = 0; function P(int a) { y = a; } }\nint s = 0;\n"
                       "for (int i = 0; i < 3; i++) { var q = new P(i); s = s + q.x + q.y; }\nprint s;");
        form.Scripter->SetOptimization(optimization);
        EXPECT_EQ(form.RunPrinted(), "18\n") << optimization;
        TChangedFields names;
        names.Scripter = form.Scripter;
        form.Scripter->SetEngineEvent<&TVOVScripterEvents::OnChangedVariable>(
            ROvaVuzozudeVarEvent::Of<&TChangedFields::Changed>(&names));
        EXPECT_EQ(form.RunPrinted(), "18\n") << optimization;
        seen[optimization] = names.Names;
    }
    EXPECT_EQ(seen[0], "x y y x y y x y y ");
    EXPECT_EQ(seen[1], seen[0]);
}

// A watcher set while the run is paused sees the start values of the objects made after it as the
// rows give them, though objects of the class were made before the pause.
TEST_F(ObjectProgramsTest, AWatcherSetWhilePausedSeesTheStartValuesOfTheObjectsMadeAfter) {
    for (const bool optimization : {true, false}) {
        THostForm form("class P { int x = 5; int y = 0; function P(int a) { y = a; } }\nint s = 0;\n"
                       "for (int i = 0; i < 3; i++) { var q = new P(i); s = s + q.x + q.y; }\n"
                       "print s;\n"
                       "for (int i = 0; i < 2; i++) { var q = new P(i); s = s + q.x + q.y; }\nprint s;");
        ASSERT_NO_FATAL_FAILURE(RunToBreakpoint(form, optimization, 4));
        TChangedFields names;
        names.Scripter = form.Scripter;
        form.Scripter->SetEngineEvent<&TVOVScripterEvents::OnChangedVariable>(
            ROvaVuzozudeVarEvent::Of<&TChangedFields::Changed>(&names));
        form.Scripter->RemoveAllBreakpoints();
        form.Scripter->Run(0, "", 0);
        EXPECT_FALSE(form.Scripter->IsError()) << form.Scripter->GetErrorDescription();
        EXPECT_EQ(Printed(form), "18\n29\n") << optimization;
        EXPECT_EQ(names.Names, "x y y x y y ") << optimization;
    }
}

// Paused at the bottom of a recursion (the breakpoint is met once per call), the routine's symbols
// read the innermost call's values; an evaluation that compiles a routine of its own meanwhile
// leaves every open frame to close as it opened, each outer call finding its own values again.
TEST_F(ObjectProgramsTest, APauseAtTheBottomOfARecursionReadsTheInnermostCall) {
    for (const bool optimization : {true, false}) {
        const std::string text = "function down(int n) {\n  string s = \"s\" + toString(n);\n  var a = [n];\n  if (n == 0) {\n"
                       "    print s;\n  }\n  if (n == 0) return s;\n  return down(n - 1) + s + toString(a[0]);\n}\nprint down(3);\nprint down(0);";
        THostForm form(text);
        ASSERT_NO_FATAL_FAILURE(RunToBreakpoint(form, optimization, 6));
        ROvaVuzozude& scripter = *form.Scripter;
        for (int deeper = 0; deeper < 3; ++deeper) {
            scripter.Run(0, "", 0);
            ASSERT_EQ(scripter.GetScripterState(), ssPaused);
        }
        EXPECT_TRUE(scripter.EvalStatementList("function twice(x) { var t = x + x; return t; }\nprint twice(s), a[0], n;", "dezA"))
            << scripter.GetErrorDescription();
        scripter.RemoveAllBreakpoints();
        scripter.Run(0, "", 0);
        EXPECT_FALSE(scripter.IsError()) << scripter.GetErrorDescription();
        EXPECT_EQ(Printed(form), "s0\ns0s0\n0\n0\ns0s11s22s33\ns0\ns0\n") << (optimization ? "fast forms on" : "fast forms off");
    }
}

// A call the evaluation makes of the routine the run is paused in passes the breakpoint too; it
// runs through as a recursive call would, or ends in an error nothing catches, and the paused
// call goes on with its own parameters, locals and member references.
TEST_F(ObjectProgramsTest, AnEvaluationCallingThePausedRoutineLeavesThatCallAsItWas) {
    struct TCase {
        const char* Program;
        int Line;
        const char* Statements;
        const char* Error;  // the evaluation's, when it fails
        const char* Printed;
    };
    const TCase cases[] = {
        {"function f(int k) {\n  int a = k * 2;\n  print \"in f\", k, a;\n  return a + k;\n}\nprint f(1);", 1,
         "var z = f(100); print z;", nullptr, "in f\n100\n200\n300\nin f\n1\n2\n3\n"},
        {"class T { int key = 0; }\nfunction f(T t, int k) {\n  int a = k * 2;\n  var b = t.key + a;\n"
         "  print \"in f\", k, a, b;\n  return b;\n}\nT o = new T(); o.key = 10;\nprint f(o, 1);",
         3, "T u = new T(); u.key = 5; var z = f(u, 100); print z;", nullptr,
         "in f\n100\n200\n205\n205\nin f\n1\n2\n12\n12\n"},
        {"function f(int k) {\n  int a = k * 2;\n  if (k > 50) a = a + undefinedThing();\n  print k, a;\n"
         "  return a + k;\n}\nfunction undefinedThing() { throw \"bad\"; }\nprint f(1);\nprint f(2);",
         2, "var z = f(100);", "bad", "1\n2\n3\n2\n4\n6\n"},
        {"function f(int n) {\n  var a = n * 2; var b = [n];\n  if (n == 0) {\n    print \"bottom\";\n    return 0;\n  }\n"
         "  return f(n - 1) + b[0] + a;\n}\nfunction g(int n) { var x = n; if (n == 0) return 0; return g(n - 1) + x; }\n"
         "print f(20);",
         3, "var z = g(5000);", "Stack overflow", "bottom\n630\n"},
        {"function f(int n) {\n  var a = n * 2; var b = [n];\n  if (n == 0) {\n    print \"bottom\";\n    return 0;\n  }\n"
         "  return f(n - 1) + b[0] + a;\n}\nfunction h() { return h() + 1; }\nprint f(20);",
         3, "var z = h();", "Stack overflow", "bottom\n630\n"},
    };
    for (const TCase& c : cases)
        for (const bool optimization : {true, false}) {
            THostForm form(c.Program);
            ASSERT_NO_FATAL_FAILURE(RunToBreakpoint(form, optimization, c.Line));
            ROvaVuzozude& scripter = *form.Scripter;
            EXPECT_EQ(scripter.EvalStatementList(c.Statements, "dezA"), c.Error == nullptr) << c.Statements;
            if (c.Error) EXPECT_EQ(scripter.GetErrorDescription(), c.Error) << c.Statements;
            scripter.RemoveAllBreakpoints();
            scripter.Run(0, "", 0);
            EXPECT_FALSE(scripter.IsError()) << scripter.GetErrorDescription();
            EXPECT_EQ(Printed(form), c.Printed) << c.Program << (optimization ? " fast forms on" : " fast forms off");
        }
}

// A row that found no member named like the class (the class has no constructor) finds one the
// class gained while the run was paused; one its ancestor gained is not the class's constructor.
TEST_F(ObjectProgramsTest, AMemberAddedToAClassLineWhilePausedIsFoundByTheNextObject) {
    for (const char* gaining : {"Base", "Node"})
        for (const bool optimization : {true, false}) {
            THostForm form("class Base { int b = 1; }\nclass Node : Base { var v; function init() { print \"init\"; return this; } }\n"
                           "int s = 0;\nfunction add(int i) {\n  var n = new Node();\n  n.v = i; s = s + n.v + n.b;\n}\n"
                           "for (int i = 0; i < 4; i++) add(i);\nprint s;");
            ASSERT_NO_FATAL_FAILURE(RunToBreakpoint(form, optimization, 6));
            ROvaVuzozude& scripter = *form.Scripter;
            // As a host's registration adds a member: the routine init, named Node.
            TVOVClassList& classes = scripter.Scripter().ClassList();
            TVOVClassRec* base = classes.FindClassByName("Base");
            TVOVClassRec* node = classes.FindClassByName("Node");
            ASSERT_TRUE(base && node);
            const TVOVMemberRec* init = node->FindMember(CreateNameIndex("init", scripter.Scripter()), maAny, false);
            ASSERT_NE(init, nullptr);
            classes.FindClassByName(gaining)->AddMember(node->NameIndex, init->ID, KindSUB, 0, false);
            scripter.RemoveAllBreakpoints();
            scripter.Run(0, "", 0);
            EXPECT_FALSE(scripter.IsError()) << scripter.GetErrorDescription();
            // A constructor is looked up in its own class only.
            EXPECT_EQ(Printed(form), gaining == std::string("Node") ? "init\ninit\ninit\n10\n" : "10\n")
                << gaining << (optimization ? " fast forms on" : " fast forms off");
        }
}

// A method's calls of methods of its object, made compiled by the first calls, go on calling the
// routine the rows call when the member they name is removed from the class, or replaced by
// another routine, while the run is paused.
TEST_F(ObjectProgramsTest, MethodsOfThisFollowAMemberChangedWhilePaused) {
    for (const bool replacing : {false, true})
        for (const bool optimization : {true, false}) {
            THostForm form("class A { int v = 0; function inc() { return 1; } function ten() { return 10; }\n"
                           "  function run(int n) { int i = 0; while (i < n) { v = v + inc(); i++; } return v; } }\n"
                           "class B : A { function inc() { return 100; } }\n"
                           "class C : A { }\n"
                           "B b = new B(); C c = new C(); int s = 0;\n"
                           "for (int i = 0; i < 4; i++) {\n  s = s + b.run(2) * 1000 + c.run(2);\n  print s;\n}");
            ASSERT_NO_FATAL_FAILURE(RunToBreakpoint(form, optimization, 7));
            ROvaVuzozude& scripter = *form.Scripter;
            TVOVClassRec* a = scripter.Scripter().ClassList().FindClassByName("A");
            ASSERT_NE(a, nullptr);
            const std::int32_t inc = CreateNameIndex("inc", scripter.Scripter());
            const TVOVMemberRec* ten = a->FindMember(CreateNameIndex("ten", scripter.Scripter()), maAny, false);
            ASSERT_TRUE(ten && a->GetMember(inc, false));
            a->DeleteMember(a->GetMember(inc, false)->ID);
            if (replacing) a->AddMember(inc, ten->ID, KindSUB, 0, false);
            scripter.RemoveAllBreakpoints();
            scripter.Run(0, "", 0);
            EXPECT_EQ(Printed(form), "2002\n6006\n12012\n20020\n")
                << (replacing ? "replacing" : "removing") << (optimization ? " fast forms on" : " fast forms off");
        }
}

// A breakpoint set, while paused, in a method that a compiled method calls stops there: the
// fields read there are what the calls before left.
TEST_F(ObjectProgramsTest, ABreakpointInAMethodOfThisStopsItsCaller) {
    for (const bool optimization : {true, false}) {
        THostForm form("class C { int calls = 0; int total = 0;\n"
                       "  function inner(int d) { calls++;\n"
                       "    return d * 2; }\n"
                       "  function outer(int d) { total = total + inner(d); return total; } }\n"
                       "C c = new C(); int s = 0;\n"
                       "function many(int n) { int k = 0; while (k < n) { s = s + c.outer(k); k++; } return s; }\n"
                       "many(50);\n"
                       "print s;\n"
                       "many(3);\n"
                       "print s, c.calls, c.total;");
        ASSERT_NO_FATAL_FAILURE(RunToBreakpoint(form, optimization, 7));
        ROvaVuzozude& scripter = *form.Scripter;
        ASSERT_TRUE(scripter.AddBreakpoint("main", 2));
        scripter.Run(0, "", 0);
        ASSERT_EQ(scripter.GetScripterState(), ssPaused);
        EXPECT_EQ(scripter.GetCurrentSourceLine(), 2);
        Variant calls, total, d;
        ASSERT_TRUE(scripter.Eval("c.calls", "dezA", calls) && scripter.Eval("c.total", "dezA", total) && scripter.Eval("d", "dezA", d));
        EXPECT_EQ(VarToText(calls) + "," + VarToText(total) + "," + VarToText(d), "51,2450,0");
        scripter.RemoveAllBreakpoints();
        scripter.Run(0, "", 0);
        EXPECT_FALSE(scripter.IsError()) << scripter.GetErrorDescription();
        EXPECT_EQ(Printed(form), "41650\n49008\n53\n2456\n") << (optimization ? "fast forms on" : "fast forms off");
    }
}

// A routine's value put over a variable holding an object the run made, in a routine that
// returns before the next: the objects left when the loop is done, and what it printed, are the
// rows' general way's.
TEST_F(ObjectProgramsTest, RoutineValuesPutOverAnObjectCountItAsTheRowsDo) {
    std::string printed[2];
    int objects[2] = {};
    for (const bool optimization : {true, false}) {
        THostForm form("function add(a, b) { return a + b; }\nclass K { int n = 1; }\n"
                       "function step(int i) { var f = new K(); var g = f; f = add; return f(i, g.n); }\n"
                       "int s = 0;\nfor (int i = 0; i < 20; i++) s = s + step(i);\nprint s;");
        ASSERT_NO_FATAL_FAILURE(RunToBreakpoint(form, optimization, 5));
        objects[optimization] = form.Scripter->Scripter().ObjectList().Count();
        form.Scripter->RemoveAllBreakpoints();
        form.Scripter->Run(0, "", 0);
        printed[optimization] = Printed(form);
    }
    EXPECT_EQ(printed[1], "210\n");
    EXPECT_EQ(printed[0], printed[1]);
    EXPECT_EQ(objects[0], objects[1]);
}

INSTANTIATE_TEST_SUITE_P(Objects, ObjectProgramsTest, ::testing::ValuesIn(Programs),
                         TProgramName());

}  // namespace


