// The component's action, system-object and destruction members; the string list's adapter.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/BasicAction.h"
#include "framework/core/StringList.h"

namespace {

// An action that handles one target only and records what it was asked.
class THandlingAction : public TBasicAction {
public:
    // The target is borrowed and compared by address; the action neither owns nor frees it.
    THandlingAction(TComponent* target) : TBasicAction(nullptr), FTarget(target) {}
    bool HandlesTarget(TObject* target) override { return target == FTarget; }
    void ExecuteTarget(TObject*) override { ++Executed; }
    void UpdateTarget(TObject*) override { ++Updated; }
    int Executed = 0;
    int Updated = 0;

private:
    TComponent* FTarget;
};

TEST(ComponentMembers, ActionsReachOnlyTheComponentsTheyHandle) {
    TComponent handled(nullptr), other(nullptr);
    THandlingAction action(&handled);
    EXPECT_TRUE(handled.ExecuteAction(&action));
    EXPECT_TRUE(handled.UpdateAction(&action));
    EXPECT_FALSE(other.ExecuteAction(&action));
    EXPECT_FALSE(other.UpdateAction(&action));
    // Still 1 after the calls on `other`: a component the action does not handle gets false and
    // never reaches ExecuteTarget or UpdateTarget.
    EXPECT_EQ(action.Executed, 1);
    EXPECT_EQ(action.Updated, 1);
}

TEST(ComponentMembers, SystemObjectDesignInfoAndDestruction) {
    TComponent component(nullptr);
    // Caught by hand because the message is checked as well as the type. FAIL leaves the test if
    // no exception comes.
    try {
        component.ComObject();
        FAIL();
    } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message(), "TComponent has not been registered as a COM class");
    }
    int marker = 0;
    // The pointer is just stored and compared here, so the address of an int will do. It is
    // cleared again before FreeOnRelease.
    component.SetFrameworkComObject(&marker);
    EXPECT_EQ(component.FrameworkComObject(), &marker);
    EXPECT_EQ(static_cast<void*>(component.ComObject()), &marker);
    component.SetFrameworkComObject(nullptr);
    component.FreeOnRelease();
    // The result is a signed 32-bit code; the cast lets it compare with the unsigned constant,
    // E_UNEXPECTED on Windows.
    EXPECT_EQ(static_cast<std::uint32_t>(component.SafeCallException(nullptr, nullptr)), 0x8000FFFFu);
    component.SetDesignInfo(0x00140028);
    EXPECT_EQ(component.DesignInfo(), 0x00140028);
    // Called directly, this sets the flag while the object is still alive and can be asked.
    component.BeforeDestruction();
    EXPECT_TRUE(component.ComponentState().Contains(TComponentStateFlag::csDestroying));
}

// Records what the string list tells it.
class TRecordingAdapter : public TInterfacedObject, public IStringsAdapter {
public:
    // The log is held by reference and written even by the destructor, so it must outlive the
    // adapter. The test declares it outside the list's block for that reason.
    explicit TRecordingAdapter(std::string& log) : FLog(log) {}
    ~TRecordingAdapter() override { FLog += "freed;"; }
    // This and the next two forward to TInterfacedObject, so calls made through the adapter
    // interface share one reference count.
    std::int32_t QueryInterface(const TGUID& iid, void** object) override {
        return TInterfacedObject::QueryInterface(iid, object);
    }
    std::uint32_t AddRef() override { return TInterfacedObject::AddRef(); }
    std::uint32_t Release() override { return TInterfacedObject::Release(); }
    void ReferenceStrings(TStrings* strings) override { FLog += "reference " + strings->Text() + ";"; }
    void ReleaseStrings() override { FLog += "release;"; }

private:
    std::string& FLog;
};

TEST(StringsAdapter, HeldWithAReferenceAndToldOfItsList) {
    std::string log;
    {
        TStringList list;
        list.Add("a");
        auto* first = new TRecordingAdapter(log);
        list.SetStringsAdapter(first);
        // The list holds the sole reference. `first` is therefore dangling once another adapter is
        // set and must not be used after that.
        EXPECT_EQ(first->RefCount(), 1);
        EXPECT_EQ(list.StringsAdapter(), static_cast<IStringsAdapter*>(first));
        list.SetStringsAdapter(new TRecordingAdapter(log));  // the first is released and freed
        EXPECT_EQ(list.GetText(), "a\r\n");
    }  // the list lets go of the second
    // The order is part of the check: each adapter hears ReleaseStrings before its last reference
    // goes, and the first is gone before the second is told of the list.
    EXPECT_EQ(log, "reference a\r\n;release;freed;reference a\r\n;release;freed;");
}

}  // namespace
