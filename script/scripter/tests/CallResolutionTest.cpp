// The pass after compiling: each failure it finds stops the run before any row runs and names
// its line; overloads are chosen by argument types; untyped variables take the assigned type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/host/Registration.h"
#include "script/scripter/tests/HostForm.h"

namespace {

// Host classes: a dog is an animal, a stone is not.
class TAnimal : public TComponent {
    TESS_CLASS(TAnimal)
public:
    explicit TAnimal(TComponent* owner) : TComponent(owner) {}
};
class TDog : public TAnimal {
    TESS_CLASS(TDog)
public:
    explicit TDog(TComponent* owner) : TAnimal(owner) {}
};
class TStone : public TComponent {
    TESS_CLASS(TStone)
public:
    explicit TStone(TComponent* owner) : TComponent(owner) {}
};

// Takes the base class but reports the object's own class name, so feeding a TDog gives "fed
// TDog".
std::string Feed(TAnimal* animal) { return "fed " + animal->ClassName(); }

}  // namespace

// The info is a function-local static, built on the first call and the same object on each later
// one. The second argument links a class to its parent; the chain from TDog through TAnimal to
// TComponent is what lets a dog pass where an animal is declared.
const TClassInfo& TAnimal::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TAnimal>("TAnimal", &TComponent::StaticClass());
    return info;
}
const TClassInfo& TDog::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TDog>("TDog", &TAnimal::StaticClass());
    return info;
}
const TClassInfo& TStone::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TStone>("TStone", &TComponent::StaticClass());
    return info;
}

namespace {

struct TResolutionCase {
    const char* Text;
    const char* Message;
    std::int32_t Line;
    // The column the failing row recorded (0-based scanner column).
    std::int32_t Position;
};

class CallResolutionTest : public ComponentTest {};

}  // namespace

TEST_F(CallResolutionTest, FailuresStopTheRunBeforeAnyRowAndNameTheirLine) {
    // Each program opens with "print 0;", which is valid by itself. If any row ran before the
    // failure was found, a "0" would show up in the log between "assign" and the error entry.
    const TResolutionCase cases[] = {
        {"print 0;\nfunction f(a, b = 1) { }\nf(1, 2, 3);", "Too many parameters", 3, 2},
        {"print 0;\nfunction f(a, b) { }\nf(1);", "Not enough parameters", 3, 2},
        {"print 0;\nfunction f(int a) { }\nfunction f(int a, int b) { }\nf(\"x\", 2, 3);", "Overloaded method not found", 4, 4},
        {"print 0;\nfunction f(int a) { }\nf(\"x\");", "Incompatible types", 3, 4},
        {"print 0;\nint n;\nn = \"s\";", "Incompatible types", 3, 6},
        {"print 0;\nvar v;\nv = 1;\nv = \"s\";", "Incompatible types", 4, 6},
        {"print 0;\nprint \"a\" - 1;", "Incompatible types STRING and INTEGER", 2, 12},
        {"print 0;\nfunction f(Foo x) { }", "Undeclared identifier Foo", 2, 15},
        {"print 0;\nclass K { int n; }\nK o = new K();\nprint o.m;", "Property \"m\" not found", 4, 8},
        {"print 0;\nAnswer = 2;", "Left side cannot be assigned to", 2, 9},
        {"print 0;\nclass K { static int n; }\nwith (K) { print zz; }", "Property \"zz\" not found", 3, 18},
    };
    for (const TResolutionCase& c : cases) {
        THostForm form(c.Text);
        // Registered for every case, though only the program that assigns to Answer uses it: a
        // constant cannot stand on the left side.
        form.Scripter->RegisterConstant("Answer", Variant(3), -1);
        form.Scripter->Run(0, "", 0);
        EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "error@" + std::to_string(c.Line)})) << c.Text;
        EXPECT_EQ(form.Scripter->GetErrorDescription(), c.Message) << c.Text;
        EXPECT_EQ(form.Scripter->Scripter().ErrorRecord().ScriptTime, "Compile-time") << c.Text;
        EXPECT_EQ(form.Scripter->GetErrorPos(), c.Position) << c.Text;
        // After the failure the scripter is back in the state from which it can compile again.
        EXPECT_EQ(form.Scripter->GetScripterState(), ssReadyToCompile) << c.Text;
    }
}

// The calls to f are told apart by type for "x" and 5, and by argument count for (1, 2). The calls
// to g fill missing arguments from the defaults: g(1, 5) is 1 + 5 + 3 = 9 and g(1) is 1 + 2 + 3 =
// 6.
TEST_F(CallResolutionTest, CallsRunTheOverloadTheirArgumentsFit) {
    THostForm form(
        "function f(int a) { return \"int\"; }\n"
        "function f(string s) { return \"string\"; }\n"
        "function f(int a, int b) { return \"two\"; }\n"
        "function g(a, b = 2, c = 3) { return a + b + c; }\n"
        "print f(\"x\");\nprint f(5);\nprint f(1, 2);\nprint g(1, 5);\nprint g(1);");
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "string", "int", "two", "9", "6"}))
        << form.Scripter->GetErrorDescription();
}

// Naming a script class as a variable's type only declares the variable. Without "new" it stays
// undefined, so isUndefined prints true.
TEST_F(CallResolutionTest, ClassTypedDeclarationsOfScriptClassesMakeNoObject) {
    THostForm form("class K { int n; }\nK o;\nprint isUndefined(o);");
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "true"})) << form.Scripter->GetErrorDescription();
}

// Compiles the same subtraction of an integer from a string under both settings of the parser flag
// and calls the check directly, without running anything. With the flag on, the result has no type
// and passes; with it off, the operand types are compared and the check fails.
TEST_F(ScripterFixture, JavaScriptOperatorsLeaveOperatorResultsUntyped) {
    Parser.JavaScriptOperators = true;
    ASSERT_TRUE(Compile("main", "string s = \"a\"; int i = 1; var d = s - i;"));
    Engine->CheckForUndeclared();
    EXPECT_FALSE(Engine->IsError()) << Engine->ErrorRecord().Description;
    // Both modules are compiled in one engine, so its error state is cleared before the second,
    // which also uses variable names of its own.
    Engine->DiscardError();
    Parser.JavaScriptOperators = false;
    ASSERT_TRUE(Compile("other", "string t = \"a\"; int j = 1; var e = t - j;"));
    Engine->CheckForUndeclared();
    EXPECT_EQ(Engine->ErrorRecord().Description, "Incompatible types STRING and INTEGER");
}

TEST_F(CallResolutionTest, AHostClassArgumentMustDeriveFromTheDeclaredClass) {
    RegisterClassType(&TAnimal::StaticClass(), -1, 0);
    RegisterClassType(&TDog::StaticClass(), -1, 0);
    RegisterClassType(&TStone::StaticClass(), -1, 0);
    RegisterRoutine("function Feed(A: TAnimal): String;", MakeRoutineAdaptor<&Feed>(), -1, 0);
    // The host objects are declared before the forms that register their addresses, so they are
    // destroyed after them.
    TDog dog(nullptr);
    TStone stone(nullptr);
    THostForm fine("print Feed(Rex);");
    fine.Scripter->RegisterObject("Rex", &dog, -1);
    fine.Scripter->Run(0, "", 0);
    EXPECT_EQ(fine.Log, (std::vector<std::string>{"assign", "fed TDog"})) << fine.Scripter->GetErrorDescription();
    // TStone shares only TComponent with TAnimal, which is not enough for the parameter. The
    // refusal comes at compile time, so the "0" of the first line is not printed.
    THostForm wrong("print 0;\nprint Feed(Rock);");
    wrong.Scripter->RegisterObject("Rock", &stone, -1);
    wrong.Scripter->Run(0, "", 0);
    EXPECT_EQ(wrong.Log, (std::vector<std::string>{"assign", "error@2"}));
    EXPECT_EQ(wrong.Scripter->GetErrorDescription(), "Incompatible types");
    EXPECT_EQ(wrong.Scripter->Scripter().ErrorRecord().ScriptTime, "Compile-time");
}

// Operator rows type a registered host variable by its declared type (it was taken for VOID, and
// any arithmetic on it failed to compile).
TEST_F(CallResolutionTest, OperatorsTakeTheDeclaredTypeOfAHostVariable) {
    // Registered by address, so it has to stay alive while the script runs. The script reads 3
    // from it: 3 + 5 prints 8, and 3 * 2 prints 6.
    std::int32_t counter = 3;
    RegisterVariable("Counter", "Integer", &counter, -1, 0);
    RegisterConstant("Limit", Variant(5), -1, 0);
    THostForm form("print Counter + Limit;\nint k = Counter * 2;\nprint k;");
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "8", "6"})) << form.Scripter->GetErrorDescription();
}

// A host property declared of a base class may hold a descendant: a member only the descendant
// has is reached through the object's own class, and a name no class of that line has still
// fails before anything runs.
TEST_F(CallResolutionTest, AMemberOfTheHeldDescendantIsReachedThroughABaseTypedProperty) {
    RegisterClassType(&TAnimal::StaticClass(), -1, 0);
    RegisterClassType(&TDog::StaticClass(), -1, 0);
    RegisterClassType(&TStone::StaticClass(), -1, 0);
    // Bark is registered for TDog alone, while the Pet property below is declared as TAnimal, so
    // the call can be resolved only by way of the descendant.
    RegisterMethod(&TDog::StaticClass(), "function Bark: String;", MakeMethodAdaptor<[](TDog*) { return std::string("woof"); }>(), 0);
    RegisterMethod(&TStone::StaticClass(), "function GetPet: TAnimal;",
                   MakeMethodAdaptor<[](TStone* self) { return static_cast<TAnimal*>(self->FindComponent("Rex")); }>(), 0);
    // The property's reader is named in its declaration and is registered just above it.
    RegisterProperty(&TStone::StaticClass(), "property Pet: TAnimal read GetPet;", 0);
    TStone stone(nullptr);
    // The stone is passed as the dog's owner and the dog is named "Rex", because GetPet looks it
    // up with FindComponent on the stone.
    auto* dog = new TDog(&stone);
    dog->SetName("Rex");
    // Bark is reached twice, through an untyped variable and straight through the property, to
    // cover both routes. ClassName then shows that the held object is still seen as a TDog.
    THostForm fine("var p = Rock.Pet;\nprint p.Bark();\nprint Rock.Pet.Bark(), p.ClassName();");
    fine.Scripter->RegisterObject("Rock", &stone, -1);
    fine.Scripter->Run(0, "", 0);
    EXPECT_EQ(fine.Log, (std::vector<std::string>{"assign", "woof", "woof", "TDog"})) << fine.Scripter->GetErrorDescription();
    THostForm wrong("print 0;\nprint Rock.Pet.Purr();");
    wrong.Scripter->RegisterObject("Rock", &stone, -1);
    wrong.Scripter->Run(0, "", 0);
    EXPECT_EQ(wrong.Log, (std::vector<std::string>{"assign", "error@2"}));
    EXPECT_EQ(wrong.Scripter->GetErrorDescription(), "Property \"Purr\" not found");
    EXPECT_EQ(wrong.Scripter->Scripter().ErrorRecord().ScriptTime, "Compile-time");
}
