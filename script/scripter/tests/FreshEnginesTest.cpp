// Engines made one after another in a process: each holds the host classes and names the first
// one derived from the registrations, sees registrations made since, and nothing of another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/engine/ClassList.h"
#include "script/scripter/tests/HostForm.h"

namespace {

class TKennel : public TComponent {
    TESS_CLASS(TKennel)
public:
    explicit TKennel(TComponent* owner) : TComponent(owner) {}
};

std::int32_t Twice(std::int32_t n) { return 2 * n; }

}  // namespace

const TClassInfo& TKennel::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TKennel>("TKennel", &TComponent::StaticClass());
    return info;
}

namespace {

class FreshEnginesTest : public ComponentTest {
protected:
    static std::vector<std::string> Names(THostForm& form) {
        const TVOVNameList& names = form.Scripter->Scripter().Names;
        std::vector<std::string> all;
        for (int i = 0; i < names.Count(); ++i) all.push_back(names.Get(i));
        return all;
    }
    static std::string Classes(THostForm& form) { return form.Scripter->Scripter().Classes.DumpText(); }
    // The published properties the record of TKennel holds itself.
    static int KennelPublished(THostForm& form) {
        const TVOVClassRec* kennel = form.Scripter->Scripter().Classes.FindClassByName("TKennel");
        int count = 0;
        for (int i = 0; kennel && i < kennel->MemberList.Count(); ++i) count += kennel->MemberList.GetRecord(i)->IsPublished;
        return count;
    }
};

// A host class with a method and a constant of its own, a routine and a top-level constant.
void RegisterKennel() {
    RegisterClassType(&TKennel::StaticClass(), -1, 0);
    RegisterMethod(&TKennel::StaticClass(), "function Bark: String;",
                   MakeMethodAdaptor<[](TKennel*) { return std::string("woof"); }>(), 0);
    RegisterRoutine("function Twice(N: Integer): Integer;", MakeRoutineAdaptor<&Twice>(), -1, 0);
    RegisterConstant("Answer", Variant(42), -1, 0);
}

constexpr const char* kKennelProgram = "class Pup { int n; }\nPup p = new Pup();\nprint Rex.Bark(), Twice(Answer), Rex.ClassName();";

// A form running the program with the kennel `rex` as its object Rex.
struct TKennelForm : THostForm {
    explicit TKennelForm(TKennel& rex) : THostForm(kKennelProgram) { Scripter->RegisterObject("Rex", &rex, -1); }
};

}  // namespace

TEST_F(FreshEnginesTest, EachEngineHoldsWhatTheFirstDerived) {
    RegisterKennel();
    TKennel rex(nullptr);
    std::string printed, classes;
    std::vector<std::string> names;
    {
        TKennelForm first(rex);
        printed = first.RunPrinted();
        classes = Classes(first);
        names = Names(first);
    }
    EXPECT_EQ(printed, "woof\n84\nTKennel\n");
    for (int i = 0; i < 2; ++i) {
        TKennelForm next(rex);
        EXPECT_EQ(next.RunPrinted(), printed);
        EXPECT_EQ(Classes(next), classes);
        EXPECT_EQ(Names(next), names);
    }
}

TEST_F(FreshEnginesTest, AnEngineSeesNothingAnotherDeclared) {
    THostForm declaring("class Pup { int n; }\nfunction Extra() { return 5; }\nprint Extra();");
    EXPECT_EQ(declaring.RunPrinted(), "5\n");
    THostForm other("print 1;\nprint Extra();");
    EXPECT_EQ(other.RunPrinted(), "error@2: Property \"Extra\" not found\n");
    THostForm third("print 1;\nPup p = new Pup();");
    EXPECT_EQ(third.RunPrinted(), "error@2: Undeclared identifier Pup\n");
}

TEST_F(FreshEnginesTest, RegistrationsMadeAfterAnEngineReachTheNextOne) {
    THostForm before("print 1;");
    EXPECT_EQ(before.RunPrinted(), "1\n");
    RegisterKennel();
    TKennel rex(nullptr);
    TKennelForm after(rex);
    EXPECT_EQ(after.RunPrinted(), "woof\n84\nTKennel\n");
    EXPECT_EQ(before.RunPrinted(), "1\n");
}

// Taking a host class again by its name alone drops its host class, so the next engine's record
// of it has no published properties.
TEST_F(FreshEnginesTest, AClassTakenAgainByNameReachesTheNextEngine) {
    RegisterKennel();
    THostForm before("print 1;");
    EXPECT_EQ(before.RunPrinted(), "1\n");
    EXPECT_GT(KennelPublished(before), 0);
    DefinitionList->AddClass1("TKennel", nullptr, nullptr, nullptr, nullptr);
    THostForm after("print 1;");
    EXPECT_EQ(after.RunPrinted(), "1\n");
    EXPECT_EQ(KennelPublished(after), 0);
}
