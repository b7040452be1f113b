// A host property declared with reader and writer methods is read and written through them, so
// the host object sees every store a script makes and answers every read itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/engine/TypedAdaptor.h"
#include "script/host/Registration.h"
#include "script/scripter/tests/HostForm.h"

namespace {

std::vector<std::string>* AccessLog = nullptr;

class TDial : public TComponent {
    TESS_CLASS(TDial)
public:
    explicit TDial(TComponent* owner) : TComponent(owner) {}
    std::int32_t GetLevel() {
        AccessLog->push_back("get " + std::to_string(Level));
        return Level;
    }
    void SetLevel(std::int32_t value) {
        AccessLog->push_back("set " + std::to_string(value));
        Level = value * 10;  // the host keeps its own form of the value
    }
    std::int32_t Level = 0;
};

}  // namespace

const TClassInfo& TDial::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TDial>("TDial", &TComponent::StaticClass());
    return info;
}

namespace {

class HostPropertyAccessorsTest : public ComponentTest {
protected:
    HostPropertyAccessorsTest() {
        RegisterClassType(&TDial::StaticClass(), -1, 0);
        RegisterMethod(&TDial::StaticClass(), "function GetLevel: Integer;",
                       MakeMethodAdaptor<[](TDial* self) { return self->GetLevel(); }>(), 0);
        RegisterMethod(&TDial::StaticClass(), "procedure SetLevel(Value: Integer);",
                       MakeMethodAdaptor<[](TDial* self, std::int32_t value) { self->SetLevel(value); }>(), 0);
        RegisterProperty(&TDial::StaticClass(), "property Level: Integer read GetLevel write SetLevel;", 0);
    }
};

}  // namespace

TEST_F(HostPropertyAccessorsTest, StoresAndReadsGoThroughTheHostMethods) {
    THostForm form("Dial.Level = 4;\nprint Dial.Level;\nDial.Level += 1;\nprint Dial.Level;");
    TDial dial(nullptr);
    std::vector<std::string> accesses;
    AccessLog = &accesses;
    form.Scripter->RegisterObject("Dial", &dial, -1);
    const std::string printed = form.RunPrinted();
    AccessLog = nullptr;
    EXPECT_EQ(printed, "40\n410\n");
    EXPECT_EQ(dial.Level, 410);
    EXPECT_EQ(accesses, (std::vector<std::string>{"set 4", "get 40", "get 40", "set 41", "get 410"}));
}
