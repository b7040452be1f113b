// Methods that compute on integers, their own and their object's, run compiled for the class of
// the object they were first called on. Whatever they print, fail with or stop at must be what
// the rows give: each program runs with fast forms on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/engine/CompiledRoutine.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/RoutineValues.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/testkit/LanguageHost.h"
#include "script/scripter/tests/CompiledFormProbes.h"
#include "script/scripter/tests/HostForm.h"

namespace {

const TLanguageProgram MethodPrograms[] = {
    // One call row meets objects of two classes whose methods share a name, of a subclass that
    // overrides the method, and of subclasses that inherit it and declare its field again, once
    // as a field and once as a property with accessors.
    {"ACallRowMeetsTwoClassesAndSubclasses",
     "class A { int v = 0; function add(int d) { v = v + d; } }\n"
     "class B { int v = 100; function add(int d) { v = v - d * 2; } }\n"
     "class S : A { function add(int d) { v = v + d * 10; } }\n"
     "class T : A { int w = 5; int v = 1000; }\n"
     "class E : A { int n = 0; property int v { get { return n; } set { n = value * 2; } } }\n"
     "var objs = [new A(), new B(), new A(), new S(), new T(), new E()];\n"
     "for (int i = 1; i <= 12; i++) { var o = objs[i % 6]; o.add(i); }\n"
     "for (int i = 0; i < 6; i++) print objs[i].v;",
     "18\n84\n10\n120\n1014\n42\n"},
    // The fields are written when the method returns: one that gives up after changing a field in
    // its registers leaves the rows to change it once. Past 32 bits a field turns double.
    {"AMethodThatFailsOrOverflowsChangesItsFieldsOnce",
     "class P { int v = 0; int w = 10; function step(int d) { v = v + 1; w = w % d; } }\n"
     "P p = new P();\n"
     "for (int i = 3; i >= 0; i--) { try { p.step(i); } catch (e) { print \"caught \" + toString(p.v) + \" \" + toString(p.w); } }\n"
     "class Q { int v = 2147483640; function add(int d) { v = v + d; } }\n"
     "Q q = new Q();\nfor (int i = 0; i < 3; i++) { q.add(4); print q.v; }\n"
     "p.step(0);",
     "caught 4 0\n2147483644\n2147483648\n2147483652\nerror@1: Division by zero\n"},
    // A call row whose object turns null after its calls ran compiled.
    {"AMethodCalledOnNullFails",
     "class P { int v = 0; function add(int d) { v = v + d; } }\n"
     "P p = new P(); P q = p;\n"
     "for (int i = 0; i < 4; i++) { if (i == 3) q = null; q.add(1); print p.v; }",
     "1\n2\n3\nerror@3: Object is null\n"},
    // Methods the compiled form takes, and look-alikes it leaves to the rows.
    {"MethodsOfAllKindsGiveWhatTheyGave",
     "int g = 5;\n"
     "class M { int v = 1; string s = \"a\"; private int h = 2;\n"
     "  function add(int d) { v = v + d; }\n"
     "  function current() { return v; }\n"
     "  function big(int d) { return v > d; }\n"
     "  function sum(int n) { for (int i = 0; i < n; i++) v = v + i; }\n"
     "  function readsGlobal(int d) { v = v + g; }\n"
     "  function prints(int d) { print v + d; }\n"
     "  function takesRef(ref int d) { d = d + v; }\n"
     "  function grows(int d) { s = s + toString(d); }\n"
     "  function hidden(int d) { h = h + d; v = h; }\n"
     "  function calls(int d) { this.add(d); v = v * 2; } }\n"
     "M m = new M();\nint x = 1;\nvar a = [10, 20];\n"
     "for (int i = 0; i < 2; i++) { m.add(3); m.sum(4); m.readsGlobal(0); m.prints(1); m.takesRef(x); m.grows(i);"
     " m.hidden(1); m.calls(1); m.add(a[1]); print m.current(); print m.big(60); }\n"
     "print x; print m.s;",
     "16\n28\nfalse\n43\n30\nfalse\n58\na01\n"},
    // The receiver of one call row turns to an object of another class between the turns of a
    // loop whose earlier calls ran compiled.
    {"AReceiverChangesClassInsideTheLoop",
     "class A { int v = 0; function add(int d) { v = v + d; } }\n"
     "class B { int v = 0; function add(int d) { v = v - d; } }\n"
     "A a = new A(); B b = new B(); var o = a;\n"
     "for (int i = 0; i < 10; i++) { if (i == 4) o = b; o.add(i); }\n"
     "print a.v; print b.v;",
     "6\n-39\n"},
    // A method failing inside a loop is caught outside it, with the loop's counter and the
    // fields as the calls before left them.
    {"AMethodFailingInsideALoopIsCaughtOutsideIt",
     "class P { int v = 0; function add(int d) { v = v + 100 % d; } }\n"
     "P p = new P(); int i = 0;\n"
     "try { for (i = 7; i >= -3; i--) p.add(i); } catch (e) { print \"caught \" + toString(i) + \" \" + toString(p.v); }\n"
     "print p.v;",
     "caught 0 7\n7\n"},
    // Methods that return a value (a class's methods declare no result type): of one kind on
    // every path, of two kinds, on some paths only, past 32 bits, overridden, failing; a call row
    // whose receiver turns to an object of the subclass.
    {"MethodsReturningValuesGiveWhatTheyGave",
     "class G { int v = 3;\n"
     "  function value() { return v; }\n"
     "  function big(int d) { return v > d; }\n"
     "  function grown(int d) { return v + d; }\n"
     "  function half() { if (v > 2) return v; }\n"
     "  function kind(int d) { if (d > 0) return d; return false; }\n"
     "  function ratio(int d) { return 100 % d; } }\n"
     "class H : G { function value() { return v * 10; } }\n"
     "G g = new G(); H h = new H(); int s = 0;\n"
     "for (int i = 0; i < 6; i++) { if (i == 3) g.v = 1; s = s + g.value() + h.value(); print g.big(i); }\n"
     "print s; print g.value() / 2;\n"
     "print g.grown(2147483647); print g.half(); print h.half(); print g.kind(1); print g.kind(0);\n"
     "var o = h; for (int i = 0; i < 4; i++) { if (i == 2) o = g; print o.value(); }\n"
     "for (int i = 3; i >= 0; i--) print g.ratio(i);",
     "true\ntrue\ntrue\nfalse\nfalse\nfalse\n192\n0.5\n2147483648\nnull\n3\n1\nfalse\n30\n30\n1\n1\n1\n0\n0\n"
     "error@7: Division by zero\n"},
    // Constructors give the object they made, with its fields as they set them, object after
    // object; one that returns a value, one of a subclass, one past 32 bits, one failing.
    {"ConstructorsGiveTheirObjectWithItsFields",
     "class P { int x = 0; int y = 7; function P(int a) { x = a; y = y + a; } }\n"
     "class R { int x = 0; function R(int a) { x = a; if (a > 1) return 5; } }\n"
     "class S : P { function S(int a) { x = a * 2; } }\n"
     "class B { int x = 0; function B(int a) { x = a * a; } }\n"
     "class D { int x = 0; function D(int a) { x = 100 % a; } }\n"
     "var list = [0, 0, 0, 0]; for (int i = 0; i < 4; i++) list[i] = new P(i * 10);\n"
     "for (int i = 0; i < 4; i++) print list[i].x + list[i].y;\n"
     "for (int i = 0; i < 3; i++) { var r = new R(i); print r; }\n"
     "for (int i = 0; i < 3; i++) { var s = new S(i); print s.x + s.y; }\n"
     "for (int i = 46339; i < 46343; i++) { var b = new B(i); print b.x; }\n"
     "for (int i = 2; i >= 0; i--) { var d = new D(i); print d.x; }",
     "7\n27\n47\n67\nObject of R = {0}\nObject of R = {1}\nObject of R = {2}\n7\n9\n11\n"
     "2147302921\n2147395600\n2147488281\n2147580964\n0\n0\nerror@5: Division by zero\n"},
    // One call row meets another object of the class at every turn; a method the rows run then
    // reads the fields of its own object.
    {"MethodsOnManyObjectsKeepEachObjectsFields",
     "class C { int n = 0; function add(int k) { n = n + k; } function show() { print \"n=\" + toString(n); } }\n"
     "var a = new C(); var b = new C();\n"
     "for (int i = 1; i <= 4; i++) { a.add(i); b.add(10 * i); a.show(); }\n"
     "b.show();\n"
     "var cs = [new C(), new C(), new C()];\n"
     "for (int i = 0; i < 9; i++) cs[i % 3].add(i);\n"
     "for (int i = 0; i < 3; i++) cs[i].show();",
     "n=1\nn=3\nn=6\nn=10\nn=100\nn=9\nn=12\nn=15\n"},
    // One call row's receiver turns to another object of the same class, then to a new object
    // made after the first was deleted: each call changes the fields of the object it was made on.
    {"ACallRowMeetsOtherObjectsOfItsClass",
     "class P { int v = 0; int w = 1; function add(int d) { v = v + d; w = w * 2; } function value() { return v + w; } }\n"
     "P a = new P(); P b = new P(); var o = a; int s = 0;\n"
     "for (int i = 0; i < 8; i++) { if (i == 3) o = b; if (i == 5) { delete a; a = new P(); o = a; } o.add(i); s = s + o.value(); }\n"
     "print a.v; print a.w; print b.v; print b.w; print s;",
     "18\n8\n7\n4\n82\n"},
    // Method calls inside loops the loop runs compiled: with arguments computed in place and
    // results used, on objects of a class and a subclass met by one inner loop in turn, past 32
    // bits, in a routine, and through this.
    {"MethodCallsInsideCompiledLoops",
     "class P { int v = 0; function add(int d) { v = v + d; } function value() { return v; } function grown(int d) { return v + d; } }\n"
     "class Q : P { function value() { return v * 2; } }\n"
     "var objs = [new P(), new Q(), new P()];\nint s = 0;\n"
     "for (int k = 0; k < 3; k++) { var o = objs[k]; for (int i = 0; i < 30; i++) { o.add(i * 2 + 1); s = s + o.value() + o.grown(i) - 5; } }\n"
     "print s; print objs[0].v; print objs[1].v;\n"
     "P big = new P(); big.v = 2147483000;\nfor (int i = 0; i < 40; i++) s = s + big.grown(i * 20);\nprint s;\n"
     "function inside(P q, int count) { int t = 0; for (int i = 0; i < count; i++) t = t + q.grown(i) + q.value(); return t; }\n"
     "print inside(objs[1], 25); print inside(objs[2], 25);\n"
     "class R { int w = 1; function twice() { return w * 2; }"
     " function sum(int count) { int t = 0; for (int i = 0; i < count; i++) t = t + this.twice(); return t; } }\n"
     "R r = new R(); print r.sum(30);",
     "67040\n900\n900\n85899402640\n45300\n45300\n60\n"},
    // A statement the rows run again from its start after a later row of it failed, or whose
    // arguments change a variable: each call is made once.
    {"AMethodCallIsMadeOnceAStatement",
     "class P { int v = 0; int n = 0; function add(int d) { v = v + d; } function next() { n = n + 1; return n; } }\n"
     "P p = new P(); var a = [0, 0, 0, 0, 0]; int j = 0;\n"
     "try { for (int i = 0; i < 5; i++) a[i] = p.next() % (3 - i); } catch (e) { print \"caught \" + toString(p.n) + \" \" + toString(a[2]); }\n"
     "for (int i = 0; i < 10; i++) p.add(j++);\nprint p.v; print j;",
     "caught 4 0\n45\n10\n"},
    // One call row in a routine's loop meets a method giving integers and, on objects of a
    // subclass, one giving Booleans: each result keeps its type, in an if's condition too.
    {"MethodResultsOfBothKindsInOneLoop",
     "class P { int v = 1; function big(int i) { return i + v; } }\n"
     "class Q : P { function big(int i) { return i > v + 2; } }\n"
     "function run(o) { var last = 0; int n = 0; for (int i = 0; i < 10; i++) { last = o.big(i); if (o.big(i)) n++; } return toString(last) + \" \" + toString(n); }\n"
     "P p = new P(); Q q = new Q();\n"
     "print run(p), run(q), run(q), run(p), run(q);",
     "10 10\ntrue 6\ntrue 6\n10 10\ntrue 6\n"},
};

INSTANTIATE_TEST_SUITE_P(Methods, CompiledFormProgramsTest, ::testing::ValuesIn(MethodPrograms), TProgramName());

// The object in global variable `name` of a program that has run.
TZOVOrovuzObject* GlobalObject(ROvaVuzozude& scripter, const std::string& name) {
    TVOVSymbolTable& symbols = scripter.Scripter().Symbols;
    for (std::int32_t id = 1; id <= symbols.Card(); ++id)
        if (symbols.GetKind(id) == KindVAR && symbols.GetName(id) == name) return LiveScriptObject(*GetTerminal(symbols.Rec(id).Addr));
    return nullptr;
}

// Whether method `name` compiles for `receiver`'s class.
bool CompilesFor(ROvaVuzozude& scripter, TCompiledRoutines& routines, TZOVOrovuzObject& receiver, const std::string& name) {
    TVOVSymbolTable& symbols = scripter.Scripter().Symbols;
    for (std::int32_t id = 1; id <= symbols.Card(); ++id) {
        if (symbols.GetKind(id) != KindSUB || symbols.GetName(id) != name) continue;
        const TVOVDelegate* delegate = RoutineDelegate(*GetTerminal(symbols.Rec(id).Addr));
        return delegate && routines.FindMethod(scripter.Scripter().Rows, symbols, id, delegate->HostIndex, receiver) >= 0;
    }
    ADD_FAILURE() << "no method " << name;
    return false;
}

TEST_F(ComponentTest, OnlyMethodsOfIntegersAndIntegerFieldsCompile) {
    THostForm form(MethodPrograms[3].Text);
    form.Scripter->SetOptimization(true);  // fields are found through the fast forms' slot memos
    ASSERT_TRUE(form.Scripter->Compile(false));
    form.Scripter->Run(0, "", 0);
    TZOVOrovuzObject* m = GlobalObject(*form.Scripter, "m");
    ASSERT_NE(m, nullptr);
    TCompiledRoutines routines;
    for (const char* compiled : {"add", "sum", "current", "big"}) EXPECT_TRUE(CompilesFor(*form.Scripter, routines, *m, compiled)) << compiled;
    for (const char* left : {"readsGlobal", "prints", "takesRef", "grows", "hidden", "calls"})
        EXPECT_FALSE(CompilesFor(*form.Scripter, routines, *m, left)) << left;
}

// A constructor compiles like a method, unless it returns a value of its own.
TEST_F(ComponentTest, ConstructorsCompileUnlessTheyReturnAValue) {
    THostForm form("class P { int x = 0; function P(int a) { x = a; } }\n"
                   "class R { int x = 0; function R(int a) { x = a; return 5; } }\n"
                   "P p = new P(1); R r = new R(2);\nprint p.x + r.x;");
    form.Scripter->SetOptimization(true);
    ASSERT_TRUE(form.Scripter->Compile(false));
    form.Scripter->Run(0, "", 0);
    TZOVOrovuzObject* p = GlobalObject(*form.Scripter, "p");
    TZOVOrovuzObject* r = GlobalObject(*form.Scripter, "r");
    ASSERT_TRUE(p && r);
    TCompiledRoutines routines;
    EXPECT_TRUE(CompilesFor(*form.Scripter, routines, *p, "P"));
    EXPECT_FALSE(CompilesFor(*form.Scripter, routines, *r, "R"));
}

// A recursion through methods the rows run, each level calling a compiled one: the compiled
// calls give up before the rows run out, and the rows then fail where they always do.
TEST(CompiledMethodDepthTest, OverflowsAtTheRowsDepth) {
    TScriptUnitScope unit;
    const std::string program =
        "class R { int v = 0; function leaf(int d) { v = v + d; }\n"
        "  function down(int n, int limit) { this.leaf(1); if (n == limit) return v; return this.down(n + 1, limit); } }\n"
        "R r = new R();\nprint r.down(1, DEPTH);";
    const int rows = FirstFailingDepth(program);
    ASSERT_LT(rows, 1024);
    EXPECT_EQ(RunAtDepth(program, rows - 1, true), std::to_string(rows - 1) + "\n");
    const std::string printed = RunAtDepth(program, rows, true);
    EXPECT_NE(printed.find(": Stack overflow"), std::string::npos) << printed;
    EXPECT_EQ(printed, RunAtDepth(program, rows, false));
}

// A breakpoint set in a method after its calls ran compiled stops there, with its argument.
TEST_F(ComponentTest, BreakpointInACompiledMethodStopsWithItsArgument) {
    for (const bool fastForms : {true, false}) {
        THostForm form("class P { int v = 0;\n"
                       "  function add(int d) {\n"
                       "    v = v + d;\n"
                       "  }\n"
                       "}\n"
                       "P p = new P();\n"
                       "for (int i = 1; i <= 3; i++) p.add(i);\n"
                       "print p.v;\n");
        form.Scripter->SetOptimization(fastForms);
        ASSERT_TRUE(form.Scripter->Compile(false));
        form.Scripter->Run(0, "", 0);
        ASSERT_NO_FATAL_FAILURE(RunToBreakpoint(form, 2, "d", 1));
        form.Scripter->ExtractCallStack();
        ASSERT_GE(form.Scripter->CallStack().GetCount(), 1);
        EXPECT_EQ(form.Scripter->CallStack().GetRecord(0)->ProcName, "add");
        ASSERT_TRUE(form.Scripter->RemoveBreakpoint("main", 2));
        form.Scripter->Run(0, "", 0);
        EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "6", "6"})) << fastForms;
    }
}

// The per-row event sees every row of a method, as without fast forms.
TEST_F(ComponentTest, PerRowEventSeesTheMethodsRows) {
    const char* text = "class P { int v = 0; function add(int d) { v = v + d; } }\nP p = new P();\n"
                       "for (int i = 0; i < 20; i++) p.add(i);\nprint p.v;";
    ExpectEveryRowSeen(text, "190", 20 * 5);  // every call runs several rows
}

// The per-row event sees every row of a constructor, as without fast forms.
TEST_F(ComponentTest, PerRowEventSeesTheConstructorsRows) {
    const char* text = "class P { int x = 0; function P(int a) { x = a; } }\nint s = 0;\n"
                       "for (int i = 0; i < 20; i++) { var q = new P(i); s = s + q.x; }\nprint s;";
    ExpectEveryRowSeen(text, "190", 20 * 8);
}

// A field read is two rows, the member reference and the read: the per-row event sees both.
TEST_F(ComponentTest, PerRowEventSeesBothRowsOfAFieldRead) {
    const char* text = "class P { int v = 3; }\nP p = new P();\nint s = 0;\n"
                       "for (int i = 0; i < 20; i++) s = s + p.v;\nprint s;";
    ExpectEveryRowSeen(text, "60", 20 * 3);
}

}  // namespace
