// What a host asks about the symbols of a compiled dezA program that uses host classes, methods
// and constants: ids of host names, user data, positions, type names, constructors and
// destructors, the routine running at a breakpoint, and the members of host classes and of the
// root namespace by module.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Properties.h"
#include "framework/core/StringList.h"
#include "framework/core/TypeInfo.h"
#include "script/engine/MethodBody.h"
#include "script/host/Registration.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/tests/ScriptedEvents.h"
#include "script/scripter/tests/ScripterFixture.h"

namespace {

class TQueryGadget : public TComponent {
    TESS_CLASS(TQueryGadget)
public:
    explicit TQueryGadget(TComponent* owner) : TComponent(owner) {}
    std::string Caption;
    std::int32_t Size = 0;
};

}  // namespace

const TClassInfo& TQueryGadget::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TQueryGadget::Caption, &TQueryGadget::Caption>("Caption", TypeInfos::String),
        Property<&TQueryGadget::Size, &TQueryGadget::Size>("Size", TypeInfos::Integer)};
    static const TClassInfo info = ClassInfoOf<TQueryGadget>("TQueryGadget", &TComponent::StaticClass(), props);
    return info;
}

namespace {

void Grow(TVOVMethodBody& body) { static_cast<TQueryGadget*>(body.GetSelf())->Size += 1; }

constexpr std::uint32_t kClassData = 51, kMethodData = 52, kConstantData = 53;

const char* const ProgramText =
    "class Box {\n"
    "  function Box(n) { size = n; }\n"
    "  void ~Box() { }\n"
    "  int size;\n"
    "}\n"
    "int g = HostLimit;\n"
    "function f(a) {\n"
    "  var t = a;\n"
    "  return t;\n"
    "}\n"
    "Gadget.Grow();\n"
    "print f(2);\n";

// A member as EnumMembers reports it.
struct TReported {
    std::int32_t ID;
    TVOVMemberKind Kind;
    bool operator==(const TReported&) const = default;
};

class HostSymbolQueries : public ::testing::Test {
protected:
    HostSymbolQueries() {
        InitScripterUnit();
        SetMessageReporter(&Reporter);
        RegisterClassType(&TQueryGadget::StaticClass(), -1, kClassData);
        RegisterStdMethod(&TQueryGadget::StaticClass(), "Grow", &Grow, 0, kMethodData);
        RegisterConstant("HostLimit", Variant(10), -1, kConstantData);
        Scripter = CreateDezAScripter(Owner);
        Scripter->RegisterObject("Gadget", &Gadget, -1);
        LoadMainModule(*Scripter, ProgramText);
    }
    ~HostSymbolQueries() override {
        Owner.DestroyComponents();
        SetMessageReporter(nullptr);
        FinishScripterUnit();
    }
    // The members of `id` in `module` by name, in the order reported.
    std::vector<std::pair<std::string, TReported>> Members(std::int32_t id, std::int32_t module) const {
        std::vector<std::pair<std::string, TReported>> members;
        Scripter->EnumMembers(id, module, [&](const std::string& name, std::int32_t memberID, TVOVMemberKind kind,
                                              TVOVModifierList) { members.push_back({name, {memberID, kind}}); });
        return members;
    }

    TRecordingReporter Reporter;
    TComponent Owner{nullptr};
    TQueryGadget Gadget{nullptr};
    ROvaVuzozude* Scripter;
};

TEST_F(HostSymbolQueries, HostNamesAnswerTheirDefinitionsAndScriptNamesTheirDeclarations) {
    ASSERT_TRUE(Scripter->Compile(false)) << Scripter->GetErrorDescription();
    struct TCase {
        const char* Name;
        bool Host;  // a host definition: a negative id, position 0
        std::uint32_t UserData;
        const char* TypeName;
        const char* DeclaredAt;  // for a script symbol: the text its position points at
        bool Constructor;
        TVOVMemberKind Kind;
    };
    const TCase cases[] = {
        {"TQueryGadget", true, kClassData, "", nullptr, false, mkClass},
        {"TQueryGadget.Grow", true, kMethodData, "", nullptr, false, mkMethod},
        {"hostlimit", true, kConstantData, "INTEGER", nullptr, false, mkConst},  // without regard to case
        {"Box", false, 0, "VARIANT", "Box {", false, mkClass},
        {"Box.Box", false, 0, "VARIANT", "Box(n)", true, mkMethod},
        {"Box.size", false, 0, "INTEGER", "size;", false, mkField},
        {"g", false, 0, "INTEGER", "g =", false, mkField},
        {"f", false, 0, "VARIANT", "f(a)", false, mkMethod},
    };
    // Positions count in the text as the module holds it: lines ending with CR LF.
    TStringList lines;
    lines.SetText(ProgramText);
    const std::string text = lines.Text();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::int32_t id = Scripter->GetMemberID(c.Name);
        ASSERT_NE(id, 0);
        EXPECT_EQ(id < 0, c.Host);
        EXPECT_EQ(Scripter->GetUserData(id), c.UserData);
        EXPECT_EQ(Scripter->GetTypeName(id), c.TypeName);
        EXPECT_EQ(Scripter->GetPosition(id), c.Host ? 0 : static_cast<std::int32_t>(text.find(c.DeclaredAt)));
        EXPECT_EQ(Scripter->IsConstructor(id), c.Constructor);
        EXPECT_FALSE(Scripter->IsDestructor(id));
        // The program's module, or the library of a host definition (-1: the program itself).
        EXPECT_EQ(Scripter->GetModule(id), c.Host ? -1 : 0);
        EXPECT_EQ(Scripter->GetKind(id), c.Kind);
        EXPECT_EQ(Scripter->IsMethod(id), c.Kind == mkMethod);
    }
    EXPECT_EQ(Scripter->GetFullName(Scripter->GetMemberID("TQueryGadget.Grow")), "TQueryGadget.Grow");
    const std::int32_t destructor = Scripter->GetMemberID("Box.~Box");
    EXPECT_TRUE(Scripter->IsDestructor(destructor));
    EXPECT_FALSE(Scripter->IsConstructor(destructor));
    // A host definition is read by its id and never written.
    EXPECT_EQ(Scripter->GetValue("HostLimit").VInteger, 10);
    Scripter->SetValue("HostLimit", Variant(11));
    EXPECT_EQ(Scripter->GetValue("HostLimit").VInteger, 10);
    EXPECT_EQ(Scripter->GetMemberID("Box.Grow"), 0);  // Box derives from no host class
    EXPECT_EQ(Scripter->GetMemberID("HostLimit.x"), -1);  // a constant has no members
    EXPECT_EQ(Scripter->GetPosition(Scripter->IDCount() + 1), 0);

    // A reference to a host member carries the member's user data once it has been run.
    Scripter->Run(0, "", 0);
    EXPECT_EQ(Gadget.Size, 1);
    std::vector<std::uint32_t> grows;
    for (std::int32_t id = 1; id <= Scripter->IDCount(); ++id)
        if (Scripter->GetName(id) == "Grow") {
            grows.push_back(Scripter->GetUserData(id));
            // The wrapper routine the method was registered with is its code.
            EXPECT_EQ(Scripter->GetAddress(id), static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(&Grow)));
        }
    EXPECT_EQ(grows, std::vector<std::uint32_t>{kMethodData});
    // A script variable's address is its value cell.
    const auto* cell = reinterpret_cast<const Variant*>(static_cast<std::uintptr_t>(Scripter->GetAddress(Scripter->GetMemberID("g"))));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->VInteger, 10);
    EXPECT_EQ(Scripter->GetAddress(0), 0);
    EXPECT_EQ(Scripter->GetAddress(Scripter->GetMemberID("HostLimit")), 0);
}

TEST_F(HostSymbolQueries, TheRoutineOnTopOfTheCallStackIsTheOnePausedIn) {
    ASSERT_TRUE(Scripter->Compile(false)) << Scripter->GetErrorDescription();
    EXPECT_EQ(Scripter->GetCurrentProcID(), 0);
    ASSERT_TRUE(Scripter->AddBreakpoint("main", 8));
    Scripter->Run(0, "", 0);
    ASSERT_EQ(Scripter->GetScripterState(), ssPaused);
    EXPECT_EQ(Scripter->GetCurrentProcID(), Scripter->GetMemberID("f"));
    Scripter->RemoveAllBreakpoints();
    Scripter->Run(0, "", 0);
    EXPECT_EQ(Scripter->GetCurrentProcID(), 0);
}

TEST_F(HostSymbolQueries, MembersOfHostClassesAndHostMembersByModule) {
    ASSERT_TRUE(Scripter->Compile(false)) << Scripter->GetErrorDescription();
    const std::int32_t gadgetClass = Scripter->GetMemberID("TQueryGadget");
    const std::int32_t grow = Scripter->GetMemberID("TQueryGadget.Grow");
    // The published properties first (id 0), then the members the host registered, which the
    // program itself registered (library -1).
    const auto hostMembers = Members(gadgetClass, -1);
    ASSERT_GE(hostMembers.size(), 3u);
    const auto last = hostMembers.back();
    EXPECT_EQ(last, (std::pair<std::string, TReported>{"Grow", {grow, mkMethod}}));
    std::map<std::string, TReported> properties;
    for (std::size_t i = 0; i + 1 < hostMembers.size(); ++i) properties.insert(hostMembers[i]);
    EXPECT_EQ(properties.at("Caption"), (TReported{0, mkProp}));
    EXPECT_EQ(properties.at("Size"), (TReported{0, mkProp}));
    EXPECT_EQ(properties.at("Name"), (TReported{0, mkProp}));  // published by an ancestor
    // A script module's index reports the published properties but no host member.
    EXPECT_EQ(Members(gadgetClass, 0).size(), hostMembers.size() - 1);

    struct TCase {
        std::int32_t Module;
        const char* Name;
        bool Reported;
        TVOVMemberKind Kind;
    };
    const TCase cases[] = {
        {0, "Box", true, mkClass},         {0, "g", true, mkField},        {0, "f", true, mkMethod},
        {0, "HostLimit", false, mkConst},  {0, "TQueryGadget", false, mkClass},
        {-1, "HostLimit", true, mkConst},  {-1, "TQueryGadget", true, mkClass}, {-1, "Sleep", true, mkMethod},
        {-1, "g", false, mkField},         {-1, "Box", false, mkClass},
        {1, "Box", true, mkClass},  // classes are reported for any script module
        {1, "g", false, mkField},
    };
    std::map<std::int32_t, std::map<std::string, TReported>> root;
    for (const std::int32_t module : {0, -1, 1})
        for (const auto& [name, member] : Members(Scripter->GetRootID(), module)) root[module].insert({name, member});
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " in module " + std::to_string(c.Module));
        const auto found = root[c.Module].find(c.Name);
        ASSERT_EQ(found != root[c.Module].end(), c.Reported);
        if (c.Reported) {
            EXPECT_EQ(found->second, (TReported{Scripter->GetMemberID(c.Name), c.Kind}));
        }
    }
    EXPECT_TRUE(Members(0, -1).empty());
}

}  // namespace
