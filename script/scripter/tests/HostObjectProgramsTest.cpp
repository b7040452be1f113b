// dezA programs on host objects: host classes with a property registered on an ancestor, a script
// class derived from a host class that builds its components the way a converted form does, and
// with blocks over host objects. The host side is checked as well as the printed output.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "framework/core/Component.h"
#include "framework/core/Properties.h"
#include "framework/core/TypeInfo.h"
#include "framework/core/VariantArray.h"
#include "script/engine/MethodBody.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/DefinitionList.h"
#include "script/host/Registration.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/VovRtti.h"
#include "script/scripter/tests/DezAScripter.h"
#include "script/scripter/tests/ScripterFixture.h"

namespace {

// A component linked to another one; the link is a host property of this class, so classes
// below it reach it only through their ancestor.
class TLinkNode : public TComponent {
    TESS_CLASS(TLinkNode)
public:
    explicit TLinkNode(TComponent* owner) : TComponent(owner) {}
    TComponent* Link = nullptr;
    std::int32_t Count = 0;  // a host field, reached by its offset
};

class TLinkLeaf : public TLinkNode {
    TESS_CLASS(TLinkLeaf)
public:
    explicit TLinkLeaf(TComponent* owner) : TLinkNode(owner) {}
};

// A host object whose published property is a variant: it holds whatever a program stores.
class TValueHolder : public TComponent {
    TESS_CLASS(TValueHolder)
public:
    explicit TValueHolder(TComponent* owner) : TComponent(owner) {}
    Variant Value;
};

const TClassInfo& TValueHolder::StaticClass() {
    static const TPropInfo props[] = {Property<&TValueHolder::Value, &TValueHolder::Value>("Value", TypeInfos::Variant)};
    static const TClassInfo info = ClassInfoOf<TValueHolder>("TValueHolder", &TComponent::StaticClass(), props);
    return info;
}

const TClassInfo& TLinkNode::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TLinkNode>("TLinkNode", &TComponent::StaticClass());
    return info;
}

const TClassInfo& TLinkLeaf::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TLinkLeaf>("TLinkLeaf", &TLinkNode::StaticClass());
    return info;
}

TObject* ObjectArgument(TVOVMethodBody& body, int i) { return static_cast<TObject*>(body.GetParameter(i).GetAsPointer()); }

template <class C>
void Construct(TVOVMethodBody& body) {
    body.SetSelf(new C(dynamic_cast<TComponent*>(ObjectArgument(body, 0))));
}

void GetLink(TVOVMethodBody& body) { body.Result->SetAsPointer(static_cast<TLinkNode*>(body.GetSelf())->Link); }
void SetLink(TVOVMethodBody& body) {
    static_cast<TLinkNode*>(body.GetSelf())->Link = dynamic_cast<TComponent*>(ObjectArgument(body, 0));
}

void Twice(TVOVMethodBody& body) { body.Result->SetAsInteger(body.GetParameter(0).GetAsInteger() * 2); }

std::int32_t CountOffset() {
    TLinkNode node(nullptr);
    return static_cast<std::int32_t>(reinterpret_cast<const char*>(&node.Count) -
                                     reinterpret_cast<const char*>(static_cast<TObject*>(&node)));
}

// A host variable of the class TLinkNode.
std::int32_t HostTotal = 0;

// The engine a host routine calls back into, as an event of the host would.
ROvaVuzozude* CalledBack = nullptr;
void CallBack() { CalledBack->CallFunction("Handler", {}); }

// A host routine that reads its argument's cell only after the script's handler ran, and one that
// takes its argument by reference.
Variant EchoAfterCallBack(const Variant& value) {
    CallBack();
    return value;
}
void AddTen(Variant& value) { value = Variant(value.VInteger + 10); }

// Host routines that call the handler while their own arguments are in native form: texts only,
// and an integer by reference.
std::string TextAfterCallBack(const std::string& text) {
    CallBack();
    return text + "!";
}
void AddAroundCallBack(std::int32_t& n) {
    n += 5;
    CallBack();
    n *= 10;
}

// A host routine that reads a script object's property and copes with its failure itself.
std::string PeekedFailure;
void Peek(Variant object) {
    try {
        Vov_rtti::GetVovObjectProperty(object, "p");
    } catch (const Exception& e) {
        PeekedFailure = e.what();
    }
}

// TLinkNode has a member of every definition kind: a method, a property with getter and setter,
// a field, a variable and a constant.
void RegisterLinkClasses() {
    RegisterClassType(&TComponent::StaticClass(), -1, 0);
    const std::int32_t node = RegisterClassType(&TLinkNode::StaticClass(), -1, 0);
    RegisterClassType(&TLinkLeaf::StaticClass(), -1, 0);
    RegisterStdMethod(&TLinkNode::StaticClass(), "Create", &Construct<TLinkNode>, 1, 0);
    RegisterStdMethod(&TLinkLeaf::StaticClass(), "Create", &Construct<TLinkLeaf>, 1, 0);
    RegisterStdMethod(&TLinkNode::StaticClass(), "Twice", &Twice, 1, 0);
    DefinitionList->AddProperty1(&TLinkNode::StaticClass(), "Link", &GetLink, 0, &SetLink, 1, false);
    RegisterField(&TLinkNode::StaticClass(), "Count", "Integer", CountOffset(), 0);
    RegisterVariable("Total", "Integer", &HostTotal, node, 0);
    RegisterConstant("Limit", Variant(10), node, 0);
    RegisterRoutine("procedure CallBack;", MakeRoutineAdaptor<&CallBack>(), -1, 0);
    RegisterRoutine("procedure Peek(O: Variant);", MakeRoutineAdaptor<&Peek>(), -1, 0);
    RegisterRoutine("function EchoAfterCallBack(V: Variant): Variant;", MakeRoutineAdaptor<&EchoAfterCallBack>(), -1, 0);
    RegisterRoutine("procedure AddTen(var V: Variant);", MakeRoutineAdaptor<&AddTen>(), -1, 0);
    RegisterRoutine("function TextAfterCallBack(S: String): String;", MakeRoutineAdaptor<&TextAfterCallBack>(), -1, 0);
    RegisterRoutine("procedure AddAroundCallBack(var N: Integer);", MakeRoutineAdaptor<&AddAroundCallBack>(), -1, 0);
    RegisterRoutine("function NoPointer: Pointer;", MakeRoutineAdaptor<[] { return static_cast<void*>(nullptr); }>(), -1, 0);
}

class HostObjectPrograms : public ::testing::Test {
protected:
    HostObjectPrograms() {
        InitScripterUnit();
        SetMessageReporter(&Reporter);
        RegisterLinkClasses();
        Root.SetName("Root");
        Other.SetName("Other");
        Global.SetName("Global");
        Scripter = CreateDezAScripter(Host);
        CalledBack = Scripter;
        Scripter->Scripter().OnPrint = [this](TObject*, const std::string& s) { Printed += s + "\n"; };
    }
    ~HostObjectPrograms() override {
        Host.DestroyComponents();
        SetMessageReporter(nullptr);
        FinishScripterUnit();
    }

    // Runs the text with Root and Other registered on this engine; the printed texts one a line.
    std::string Run(const std::string& text) {
        Scripter->RegisterObject("Root", &Root, -1);
        Scripter->RegisterObject("Other", &Other, -1);
        LoadMainModule(*Scripter, text);
        Scripter->Run(0, "", 0);
        if (Scripter->IsError())
            Printed += "error@" + std::to_string(Scripter->GetErrorLine()) + ": " + Scripter->GetErrorDescription() + "\n";
        return Printed;
    }

    TRecordingReporter Reporter;
    TComponent Host{nullptr};
    TLinkLeaf Root{nullptr};
    TLinkLeaf Other{nullptr};
    TLinkLeaf Global{nullptr};
    ROvaVuzozude* Scripter = nullptr;
    std::string Printed;
};

TEST_F(HostObjectPrograms, AStoreIntoAPropertyOfTheAncestorClassCallsItsSetter) {
    EXPECT_EQ(Run("Root.Link = Other;\nprint Root.Link.Name;"), "Other\n");
    EXPECT_EQ(Root.Link, &Other);
}

TEST_F(HostObjectPrograms, AVariantPropertyIsReadAndWrittenAsTheValueItself) {
    TValueHolder holder(nullptr);
    Scripter->RegisterObject("Holder", &holder, -1);
    const std::int32_t bounds[] = {0, 1};
    holder.Value = VarArrayCreate(bounds);
    const std::int32_t at[] = {1};
    VarArrayPut(holder.Value, at, Variant("second"));
    EXPECT_EQ(Run("print Holder.Value[1];\n"
                  "Holder.Value = 5;\nprint Holder.Value + 1;\n"
                  "Holder.Value = 'text';\nprint Holder.Value + '!';\n"
                  "Holder.Value = Other;\nprint Holder.Value.Name;\n"
                  "Holder.Value = 2.5;\n"),
              "second\n6\ntext!\nOther\n");
    EXPECT_EQ(holder.Value.Type(), varDouble);
    EXPECT_EQ(holder.Value.VDouble, 2.5);
}

// A host can hand over a double that is no number. Compared with an integer it takes the
// variant comparison, in a loop run compiled as in the rows: neither below nor above, so "<="
// and ">=" hold.
TEST_F(HostObjectPrograms, ANumberThatIsNoNumberComparesWithIntegersAsTheRowsCompareIt) {
    TValueHolder holder(nullptr);
    Scripter->RegisterObject("Holder", &holder, -1);
    holder.Value = Variant(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Run("var n = Holder.Value; int lt = 0; int le = 0; int ge = 0; int gt = 0;\n"
                  "for (int i = 0; i < 20; i++) { if (n < i) lt++; if (n <= i) le++; if (i >= n) ge++; if (i > n) gt++; }\n"
                  "print lt, le, ge, gt;"),
              "0\n20\n20\n0\n");
}

// Compared with a double, a number that is no number answers as the emitted rows answer on every
// turn of a loop, however the loop runs: neither below nor above, so "<=", ">=" and "=" hold. A
// text joined first keeps the loop's comparisons in their rows, where they take their fast forms.
TEST_F(HostObjectPrograms, ANumberThatIsNoNumberComparesWithDoublesAsTheRowsCompareIt) {
    TValueHolder holder(nullptr);
    Scripter->RegisterObject("Holder", &holder, -1);
    holder.Value = Variant(std::numeric_limits<double>::quiet_NaN());
    for (const std::string first : {"", "t = t + \"x\";"}) {
        Printed.clear();
        EXPECT_EQ(Run("var n = Holder.Value; double m = 1.5; string t = \"\";\n"
                      "int lt = 0; int le = 0; int gt = 0; int ge = 0; int eq = 0; int ne = 0;\n"
                      "for (int i = 0; i < 20; i++) { " + first + " if (n < m) lt++; if (n <= m) le++; if (m > n) gt++;\n"
                      "  if (m >= n) ge++; if (n == m) eq++; if (m != n) ne++; bool same = n == n; if (same) eq++; }\n"
                      "print lt, le, gt, ge, eq, ne;\n"
                      "function count(double x, double y) { int k = 0;\n"
                      "  for (int i = 0; i < 20; i++) { " + first + " if (x <= y) k++; if (y >= x) k++; if (x == y) k++; if (x < y) k = k + 100; }\n"
                      "  return k; }\n"
                      "for (int j = 0; j < 2; j++) print count(n, m), count(m, n), count(1.0, 2.0);"),
                  "0\n20\n0\n20\n40\n0\n60\n60\n2040\n60\n60\n2040\n")
            << first;
        Scripter->ResetScripter();
    }
}

// An infinity and a number that is no number from a host, given to a routine of doubles: its
// comparisons answer as the rows', and a sum the rows would not give as it is is theirs.
TEST_F(HostObjectPrograms, AnInfinityAndANumberThatIsNoNumberGivenToARoutineOfDoubles) {
    TValueHolder nan(nullptr);
    TValueHolder infinity(nullptr);
    Scripter->RegisterObject("NaN", &nan, -1);
    Scripter->RegisterObject("Inf", &infinity, -1);
    nan.Value = Variant(std::numeric_limits<double>::quiet_NaN());
    infinity.Value = Variant(std::numeric_limits<double>::infinity());
    EXPECT_EQ(Run("var n = NaN.Value; var i = Inf.Value;\n"
                  "function order(double x, double y) { if (x < y) return 1; if (x > y) return 2; if (x == y) return 3; return 4; }\n"
                  "function grow(double x) { double y = x + 1.0; return y > 0; }\n"
                  "for (int k = 0; k < 2; k++) print order(n, 1.5), order(i, 1.5), order(i, i), order(-1.5, i);\n"
                  "for (int k = 0; k < 2; k++) { try { print grow(i); } catch (e) { print \"caught\"; } }\n"
                  "for (int k = 0; k < 2; k++) { try { print grow(n); } catch (e) { print \"caught\"; } }\n"
                  // The same calls made by compiled loops.
                  "int c = 0; for (int k = 0; k < 4; k++) c = c + order(n, 1.5) * 10 + order(i, i); print c;\n"
                  "double plus(double x) { return x + 1.0; }\nvar g = 0.0; for (int k = 0; k < 3; k++) g = plus(i); print g > 1e308;\n"
                  "bool b = true; for (int k = 0; k < 3; k++) b = grow(n); print b;"),
              "3\n2\n3\n1\n3\n2\n3\n1\ntrue\ntrue\nfalse\nfalse\n132\ntrue\nfalse\n");
}

// The shape a converted form has: components made in the constructor of a script class derived
// from a host class, each given `this` or an outer component inside nested with blocks.
TEST_F(HostObjectPrograms, AScriptClassBuildsItsComponentsAsAConvertedFormDoes) {
    const std::string printed = Run(
        "class TPage :TLinkNode\n{\n  TLinkLeaf Menu1;\n  TLinkLeaf File1;\n"
        "  void TPage(TComponent AOwner)\n  {\n    this = base.Create(AOwner);\n"
        "    Menu1 = new TLinkLeaf(this);\n    Menu1.Name = 'Menu1';\n    Menu1.Link = this;\n"
        "    with (Menu1)\n    {\n      File1 = new TLinkLeaf(Menu1);\n      File1.Name = 'File1';\n"
        "      Menu1.Link = File1;\n      with (File1)\n      {\n        Name = 'Open1';\n      }\n    }\n  }\n}\n"
        "TPage Page1 = new TPage(Root);\nprint Page1.Menu1.Link.Name;");
    EXPECT_EQ(printed, "Open1\n");
    ASSERT_EQ(Root.ComponentCount(), 1);
    auto* page = dynamic_cast<TLinkNode*>(Root.Components(0));
    ASSERT_NE(page, nullptr);
    auto* menu = dynamic_cast<TLinkLeaf*>(page->FindComponent("Menu1"));
    ASSERT_NE(menu, nullptr);
    auto* file = dynamic_cast<TLinkLeaf*>(menu->FindComponent("Open1"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(menu->Link, file);
}

// A script handler the host calls during a run fails inside its with block; the host goes on,
// and so does the run, in its own with block.
TEST_F(HostObjectPrograms, AHandlerFailingInsideAWithBlockLeavesTheRunsScopes) {
    const std::string printed = Run("class A { int v = 1; }\nclass B { int v = 2; }\nA a = new A(); B b = new B();\n"
                                    "function Handler() { with (b) { print v; var z = [1]; print z[4]; } }\n"
                                    "with (a) { CallBack(); print v; }");
    EXPECT_EQ(printed.substr(0, 4), "2\n1\n") << printed;
}

// A member of a host class that a script class derived from it reaches, unregistered while the
// run is paused after a call row found it: the row looks again and finds it gone.
TEST_F(HostObjectPrograms, AnAncestorsMemberUnregisteredWhilePausedIsGoneForTheNextCall) {
    for (const bool fast : {true, false}) {
        Printed.clear();
        Scripter->ResetScripter();
        Scripter->SetOptimization(fast);
        const TVOVClassDefinition* node = DefinitionList->FindClassDef(&TLinkNode::StaticClass());
        ASSERT_NE(node, nullptr);
        Scripter->RegisterObject("Extra", &Other, node->Index);
        Scripter->RegisterObject("Root", &Root, -1);
        LoadMainModule(*Scripter, "class P : TLinkNode { int v = 1; }\nP p = new P();\nfunction f() {\n  return p.Extra;\n}\n"
                                  "for (int i = 0; i < 3; i++) print f().Name;\nfor (int i = 0; i < 3; i++) print f().Name;");
        ASSERT_TRUE(Scripter->Compile(false)) << Scripter->GetErrorDescription();
        ASSERT_TRUE(Scripter->AddBreakpoint("main", 7));
        Scripter->Run(0, "", 0);
        ASSERT_EQ(Scripter->GetScripterState(), ssPaused);
        Scripter->UnregisterObject("Extra", node->Index);
        Scripter->RemoveAllBreakpoints();
        Scripter->Run(0, "", 0);
        if (Scripter->IsError())
            Printed += "error@" + std::to_string(Scripter->GetErrorLine()) + ": " + Scripter->GetErrorDescription() + "\n";
        EXPECT_EQ(Printed, "null\nnull\nnull\nnull\nerror@4: Property \"Extra\" not found\n")
            << (fast ? "fast forms on" : "fast forms off");
    }
}

// An element passed to a host routine whose handler grows the array before the routine reads its
// argument: the routine reads the value the element had. A by-reference parameter is the element.
TEST_F(HostObjectPrograms, AnElementPassedToAHostRoutineKeepsItsValueAcrossTheHandler) {
    for (const bool fast : {true, false}) {
        Printed.clear();
        Scripter->ResetScripter();
        Scripter->SetOptimization(fast);
        EXPECT_EQ(Run("var a = [1, 2];\nfunction Handler() { a.length = 100000; }\nprint EchoAfterCallBack(a[1]);\n"
                      "a = [1, 2];\nAddTen(a[1]);\nprint a[1];"),
                  "2\n12\n")
            << (fast ? "fast forms on" : "fast forms off");
    }
}

// A handler run from inside a host call makes host calls of texts of its own: the outer call's
// arguments and result are its own still, whether it takes texts only or an integer by reference.
TEST_F(HostObjectPrograms, TextCallsOfAHandlerLeaveTheOuterHostCallItsValues) {
    for (const bool fast : {true, false}) {
        Printed.clear();
        Scripter->ResetScripter();
        Scripter->SetOptimization(fast);
        EXPECT_EQ(Run("string h = \"\";\nfunction Handler() { h = h + toupper(\"in\") + toString(atoi(\"12\")); }\n"
                      "int n = 1;\nAddAroundCallBack(n);\nprint n, TextAfterCallBack(\"t\"), TextAfterCallBack(tolower(\"AB\")), h;"),
                  "60\nt!\nab!\nIN12IN12IN12\n")
            << (fast ? "fast forms on" : "fast forms off");
    }
}

// A getter's failure the host caught and kept to itself is over: the program's next failure is
// recorded and reported as its own, at its own line.
TEST_F(HostObjectPrograms, AGetterFailureTheHostSwallowedLeavesTheNextFailureRecorded) {
    const std::string printed = Run("class G { function get p() { throw 'getter'; } }\nG g = new G();\n"
                                    "Peek(g);\nprint 'on';\nthrow 'later';");
    EXPECT_EQ(PeekedFailure, "getter");
    EXPECT_EQ(printed, "on\nerror@5: later\n");
}

// The members of every kind read and written through an object registered for every engine
// of the process and through one registered on this engine alone; the class itself in a with
// block answers for the constant its ancestor holds.
TEST_F(HostObjectPrograms, MembersOfEveryDefinitionKindOnGlobalAndEngineObjects) {
    DefinitionList->AddObject("Global1", &Global, nullptr, nullptr);
    for (auto [name, object] : {std::pair{"Global1", &Global}, std::pair{"Root", &Root}}) {
        SCOPED_TRACE(name);
        object->Count = 3;
        HostTotal = 4;
        Printed.clear();
        const std::string o = name;
        EXPECT_EQ(Run("print " + o + ".Count;\n" + o + ".Count = 5;\nprint " + o + ".Twice(" + o + ".Count);\n" + o +
                      ".Link = Other;\nprint " + o + ".Link.Name;\nprint " + o + ".Total;\n" + o + ".Total = 9;\nprint " +
                      o + ".Limit;\nwith (" + o + ") { print Count + Limit; print Name; }\nwith (TLinkLeaf) { print Limit; }"),
                  "3\n10\nOther\n4\n10\n15\n" + object->Name() + "\n10\n");
        EXPECT_EQ(object->Count, 5);
        EXPECT_EQ(object->Link, &Other);
        EXPECT_EQ(HostTotal, 9);
        Scripter->ResetScripter();
    }
}

// The same rows read and store members of host objects and of script objects in turn.
TEST_F(HostObjectPrograms, TheSameRowMeetsAHostObjectAndThenAScriptObject) {
    Root.Count = 3;
    EXPECT_EQ(Run("class S { string Name = 'script'; int Count = 7; }\nvar s = new S();\n"
                  "function show(o) { print o.Name, o.Count; }\nfunction store(o, n) { o.Name = n; o.Count = o.Count + 1; }\n"
                  "for (int i = 0; i < 2; i++) { show(Root); show(s); store(Root, 'R' + (string) i); store(s, 's' + (string) i); }\n"
                  "show(Root); show(s);"),
              "Root\n3\nscript\n7\nR0\n4\ns0\n8\nR1\n5\ns1\n9\n");
    EXPECT_EQ(Root.Name(), "R1");
    EXPECT_EQ(Root.Count, 5);
}

// The same rows read and write published properties by names in any case on host objects of two
// classes in turn; a name one of the classes does not publish fails there as before.
TEST_F(HostObjectPrograms, PublishedPropertiesByNameOnHostObjectsOfTwoClasses) {
    for (const bool optimization : {true, false}) {
        SCOPED_TRACE(optimization ? "fast forms on" : "fast forms off");
        TValueHolder holder(nullptr);
        holder.SetName("H");
        Root.SetName("Root");
        Printed.clear();
        Scripter->SetOptimization(optimization);
        Scripter->RegisterObject("Holder", &holder, -1);
        EXPECT_EQ(Run("function nameOf(o) { return o.name; }\nfunction rename(o, n) { o.NAME = n; }\n"
                      "for (int i = 0; i < 3; i++) { rename(Root, 'r' + (string) i); print nameOf(Root), nameOf(Holder); "
                      "rename(Holder, 'h' + (string) i); }\n"
                      "function val(o) { return o.Value; }\nHolder.value = 4;\nprint val(Holder) + 1;\nprint val(Root);"),
                  "r0\nH\nr1\nh0\nr2\nh1\n5\nerror@4: Property \"Value\" not found\n");
        EXPECT_EQ(Root.Name(), "r2");
        EXPECT_EQ(holder.Name(), "h2");
        Scripter->ResetScripter();
    }
}

// Deleting or freeing a host object through one variable leaves the other holder with a
// destroyed object, never with the freed host instance.
TEST_F(HostObjectPrograms, DeleteOrFreeLeavesASecondHolderWithADestroyedObject) {
    for (const char* destroy : {"delete a;", "a.Free();"}) {
        SCOPED_TRACE(destroy);
        Printed.clear();
        EXPECT_EQ(Run(std::string("TLinkLeaf a = new TLinkLeaf(null);\na.Name = 'gone';\nvar b = a;\n") + destroy +
                      "\nprint b;\nprint b.Name;"),
                  "nil\nerror@6: Object has been destroyed\n");
        Scripter->ResetScripter();
    }
}

// A host address comes as a 64-bit integer; it compares with script numbers by value, so a nil
// address equals 0.
TEST_F(HostObjectPrograms, ANilHostAddressEqualsZero) {
    EXPECT_EQ(Run("var p = NoPointer();\nprint p, p == 0, 0 == p, p == 1, p == 0.0;"), "0\ntrue\ntrue\nfalse\ntrue\n");
}

// An object the program publishes by name lives as long as the program: a script's free is
// refused with a script error, and the object still answers afterwards.
TEST_F(HostObjectPrograms, AnObjectTheProgramPublishesByNameIsNotTheScriptsToFree) {
    DefinitionList->AddObject("Global1", &Global, nullptr, nullptr);
    for (const char* destroy : {"Global1.Free();", "Global1.Destroy();", "var g = Global1; g.Free();", "delete Global1;"}) {
        SCOPED_TRACE(destroy);
        Printed.clear();
        EXPECT_EQ(Run(std::string(destroy) + "\nprint 'after';"),
                  "error@1: \"Global1\" belongs to the program and cannot be freed\n");
        Scripter->ResetScripter();
        Printed.clear();
        EXPECT_EQ(Run("print Global1.Name;"), "Global\n");
        Scripter->ResetScripter();
    }
}

}  // namespace
