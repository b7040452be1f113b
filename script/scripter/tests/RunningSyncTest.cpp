// Rows that reach host registrations carrying user data are handed to the host's running-sync
// handler, which runs them itself.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "script/engine/TypedAdaptor.h"
#include "script/host/Registration.h"
#include "script/scripter/tests/HostForm.h"

namespace {

std::vector<std::string>* HostLog = nullptr;

std::int32_t Tagged(std::int32_t n) {
    HostLog->push_back("tagged " + std::to_string(n));
    return n + 1;
}

std::int32_t Plain(std::int32_t n) {
    HostLog->push_back("plain " + std::to_string(n));
    return n;
}

// A host object whose method carries user data.
class TGauge : public TComponent {
    TESS_CLASS(TGauge)
public:
    explicit TGauge(TComponent* owner) : TComponent(owner) {}
    std::int32_t Bump(std::int32_t by) {
        Level += by;
        HostLog->push_back("bump " + std::to_string(Level));
        return Level;
    }
    std::int32_t GetLevel() const { return Level; }
    void SetLevel(std::int32_t value) { Level = value; }
    std::int32_t Level = 0;
};

}  // namespace

const TClassInfo& TGauge::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TGauge>("TGauge", &TComponent::StaticClass());
    return info;
}

namespace {

// The host of a worker-thread run: it sees each handed row and runs it, except that it lets
// the first `HoldBack` hand-overs pass without running the row.
class TSyncHost : public THostForm {
public:
    explicit TSyncHost(const std::string& text) : THostForm(text) {
        HostLog = &Log;
        Scripter->SetEngineEvent<&TVOVScripterEvents::OnRunningSync>(TNotifyEvent::Of<&TSyncHost::Sync>(this));
        // Binding the published events replaced the engine's print handler.
        Scripter->Scripter().OnPrint = [this](TObject*, const std::string& s) { Log.push_back(s); };
    }
    ~TSyncHost() override { HostLog = nullptr; }
    void Sync(TObject* sender) {
        EXPECT_EQ(sender, Scripter);
        Log.push_back("sync");
        Ops.push_back(Scripter->GetInstruction(Scripter->CurrentInstructionNumber()).Op);
        if (HoldBack > 0) {
            --HoldBack;
            return;
        }
        Scripter->RunInstruction();
    }
    int HoldBack = 0;
    std::vector<std::int32_t> Ops;  // the operation of each row handed over
};

class RunningSyncTest : public ComponentTest {
protected:
    RunningSyncTest() {
        RegisterRoutine("function Tagged(N: Integer): Integer;", MakeRoutineAdaptor<&Tagged>(), -1, 7);
        RegisterRoutine("function Plain(N: Integer): Integer;", MakeRoutineAdaptor<&Plain>(), -1, 0);
        RegisterClassType(&TGauge::StaticClass(), -1, 0);
        RegisterMethod(&TGauge::StaticClass(), "function Bump(By: Integer): Integer;",
                       MakeMethodAdaptor<[](TGauge* self, std::int32_t by) { return self->Bump(by); }>(), 9);
    }
};

}  // namespace

TEST_F(RunningSyncTest, CallsOfTaggedRoutinesAreRunByTheHost) {
    TSyncHost form("print Plain(1);\nprint Tagged(2);\nprint Tagged(5);");
    form.HoldBack = 1;  // the machine meets the row again until the host runs it
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "plain 1", "1", "sync", "sync", "tagged 2", "3", "sync",
                                                  "tagged 5", "6"}))
        << form.Scripter->GetErrorDescription();
}

TEST_F(RunningSyncTest, WithoutAHandlerTaggedRoutinesRunPlainly) {
    THostForm form("print Tagged(2);");
    HostLog = &form.Log;
    form.Scripter->Run(0, "", 0);
    HostLog = nullptr;
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "tagged 2", "3"}));
}

TEST_F(RunningSyncTest, MemberCallsOfTaggedMethodsAreRunByTheHost) {
    TSyncHost form("print Gauge.Bump(2);");
    TGauge gauge(nullptr);
    form.Scripter->RegisterObject("Gauge", &gauge, -1);
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "sync", "bump 2", "2"}))
        << form.Scripter->GetErrorDescription();
}

// The host reads the user data of a registration back through the symbol that stands for it.
TEST_F(RunningSyncTest, TheSymbolOfAHostVariableCarriesItsUserData) {
    std::int32_t counter = 3;
    RegisterVariable("Counter", "Integer", &counter, -1, 21);
    THostForm form("print Counter;");
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "3"})) << form.Scripter->GetErrorDescription();
    std::vector<std::uint32_t> found;
    for (std::int32_t id = 1; id <= form.Scripter->IDCount(); ++id)
        if (form.Scripter->GetName(id) == "Counter") found.push_back(form.Scripter->GetUserData(id));
    EXPECT_EQ(found, std::vector<std::uint32_t>{21u});
}

// A store into a registered property carrying user data is handed to the host as a call is (and
// met again until the host runs it). The published properties of the same object come from its
// type information, not from a registration, so their rows never carry user data and run plainly.
TEST_F(RunningSyncTest, StoresIntoTaggedPropertiesAreRunByTheHost) {
    RegisterMethod(&TGauge::StaticClass(), "function GetLevel: Integer;",
                   MakeMethodAdaptor<[](TGauge* self) { return self->GetLevel(); }>(), 0);
    RegisterMethod(&TGauge::StaticClass(), "procedure SetLevel(Value: Integer);",
                   MakeMethodAdaptor<[](TGauge* self, std::int32_t value) { self->SetLevel(value); }>(), 0);
    RegisterProperty(&TGauge::StaticClass(), "property Level: Integer read GetLevel write SetLevel;", 11);
    TSyncHost form("Gauge.Level = 4;\nGauge.Name = \"g\";\nprint Gauge.Name;\nprint Gauge.Level;");
    TGauge gauge(nullptr);
    form.Scripter->RegisterObject("Gauge", &gauge, -1);
    form.HoldBack = 1;
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "sync", "sync", "g", "sync", "4"}))
        << form.Scripter->GetErrorDescription();
    EXPECT_EQ(form.Ops, (std::vector<std::int32_t>{_OP_PUT_PROPERTY, _OP_PUT_PROPERTY, _OP_CALL}));
    EXPECT_EQ(gauge.Level, 4);
    EXPECT_EQ(gauge.Name(), "g");
}

// The component's own registrations stand behind symbols of their own kinds, and each symbol
// carries the user data of its definition.
TEST_F(RunningSyncTest, TheSymbolsOfTheComponentsRegistrationsCarryTheirUserData) {
    const TGUID iid{0x5a1e0001, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    RegisterInterfaceType("IHeld", iid, "", TGUID(), -1, 0);
    THostForm form("print Limit + Level;");
    std::int32_t level = 2;
    IInterface* held = nullptr;
    TGauge gauge(nullptr);
    form.Scripter->RegisterConstant("Limit", Variant(9), -1)->UserData = 31;
    form.Scripter->RegisterInterfaceVar("Held", &held, iid, -1)->UserData = 32;
    form.Scripter->RegisterVariable("Level", "Integer", &level, -1)->UserData = 33;
    form.Scripter->RegisterObject("Gauge", &gauge, -1)->UserData = 34;
    form.Scripter->Run(0, "", 0);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"assign", "11"})) << form.Scripter->GetErrorDescription();
    const struct {
        const char* Name;
        std::int32_t Kind;
        std::uint32_t UserData;
    } cases[] = {{"Limit", KindHCONST, 31}, {"Held", KindHINTF, 32}, {"Level", KindHVAR, 33}, {"Gauge", KindHOBJECT, 34}};
    const TVOVSymbolTable& symbols = form.Scripter->Scripter().Symbols;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::pair<std::int32_t, std::uint32_t>> found;
        for (std::int32_t id = 1; id <= form.Scripter->IDCount(); ++id)
            if (form.Scripter->GetName(id) == c.Name) found.emplace_back(symbols.GetKind(id), form.Scripter->GetUserData(id));
        EXPECT_EQ(found, (std::vector<std::pair<std::int32_t, std::uint32_t>>{{c.Kind, c.UserData}}));
    }
}
