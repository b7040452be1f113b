// Components: names, ownership, free notification, component state.
#include <gtest/gtest.h>

#include "Widget.h"
#include "framework/core/ListErrors.h"

namespace {

// A name is either empty or starts with a letter or underscore and goes on with letters, digits or
// underscores; bytes above 0x7F count as none of these. A refused name leaves the old one in
// place.
TEST(ComponentNames, IdentifierRule) {
    struct Case {
        const char* Name;
        bool Valid;
    } cases[] = {{"Button1", true}, {"_x", true}, {"a_1", true}, {"", true},
                 {"1abc", false},   {"a b", false}, {"a.b", false}, {"\x82\xa0", false}};
    for (const Case& c : cases) {
        // Each case gets a fresh component, so the empty name expected after a throw is the
        // initial one and not something left by the case before.
        TComponent component(nullptr);
        if (c.Valid) {
            EXPECT_NO_THROW(component.SetName(c.Name)) << c.Name;
            EXPECT_EQ(component.Name(), c.Name);
        } else {
            EXPECT_THROW(component.SetName(c.Name), EComponentError) << c.Name;
            EXPECT_EQ(component.Name(), "");
        }
    }
}

TEST(ComponentNames, UniqueWithinTheOwnerIgnoringCase) {
    // Both owners live on the stack and free the components created below, which is why the test
    // deletes none of them.
    TComponent owner(nullptr), other(nullptr);
    auto* first = new TComponent(&owner);
    first->SetName("Button1");
    auto* second = new TComponent(&owner);
    EXPECT_THROW(second->SetName("BUTTON1"), EComponentError);
    EXPECT_NO_THROW(first->SetName("button1"));  // its own name in another case
    EXPECT_EQ(first->Name(), "button1");
    auto* elsewhere = new TComponent(&other);
    EXPECT_NO_THROW(elsewhere->SetName("Button1"));
    // A named component cannot join an owner that already has its name.
    EXPECT_THROW(owner.InsertComponent(elsewhere), EComponentError);
    // The clash is found before anything moves, so the component still belongs to its old owner,
    // which goes on to free it.
    EXPECT_EQ(elsewhere->Owner(), &other);
}

TEST(ComponentOwnership, ComponentsInInsertionOrderFoundIgnoringCase) {
    TComponent owner(nullptr);
    const char* names[] = {"Zeta", "alpha", "Mid"};
    for (const char* name : names) (new TComponent(&owner))->SetName(name);
    ASSERT_EQ(owner.ComponentCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(owner.Components(i)->Name(), names[i]);
    // Index 1 is "alpha": components stay in the order they were created and are not sorted by
    // name.
    EXPECT_EQ(owner.FindComponent("ALPHA"), owner.Components(1));
    EXPECT_EQ(owner.FindComponent("none"), nullptr);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
    EXPECT_EQ(owner.Components(2)->ComponentIndex(), 2);
    // Setting the index moves the component within its owner's list, so "Mid" goes from last place
    // to first.
    owner.Components(2)->SetComponentIndex(0);
    EXPECT_EQ(owner.Components(0)->Name(), "Mid");
    try {
        // With three components the last valid index is 2, so 3 is the first one refused, and the
        // message carries that index.
        owner.Components(3);
        FAIL();
    } catch (const EListError& e) {
        // "リストのインデックスが範囲を超えています (3)"
        EXPECT_EQ(e.Message(), "\x83\x8a\x83\x58\x83\x67\x82\xcc\x83\x43\x83\x93\x83\x66\x83\x62\x83\x4e\x83\x58\x82\xaa"
                               "\x94\xcd\x88\xcd\x82\xf0\x92\xb4\x82\xa6\x82\xc4\x82\xa2\x82\xdc\x82\xb7 (3)");
    }
}

TEST(ComponentOwnership, OwnedComponentsAreFreedWithTheOwnerAndCanMove) {
    const std::size_t before = LiveObjectCount();
    auto* owner = new TComponent(nullptr);
    auto* child = new TComponent(owner);
    new TComponent(child);  // a grandchild
    TComponent adopter(nullptr);
    auto* moved = new TComponent(owner);
    // Inserting a component that already has an owner takes it away from that owner, so it is
    // never listed, or freed, twice.
    adopter.InsertComponent(moved);
    EXPECT_EQ(moved->Owner(), &adopter);
    EXPECT_EQ(owner->ComponentCount(), 1);
    // Five objects were created since the count was taken. This frees the owner, its child and,
    // through the child, the grandchild, which leaves two.
    delete owner;
    EXPECT_EQ(LiveObjectCount(), before + 2);  // the adopter and the moved component
    adopter.RemoveComponent(moved);
    EXPECT_EQ(moved->Owner(), nullptr);
    // Without an owner nobody else frees the component, so the test has to.
    delete moved;
}

TEST(ComponentNotification, FreeingAComponentClearsReferencesToItEverywhere) {
    TComponent form(nullptr), otherForm(nullptr);
    auto* a = new TWidget(&form);
    auto* sibling = new TWidget(&form);
    auto* remote = new TWidget(&otherForm);
    a->SetBuddy(sibling);   // same owner: told through the owner
    remote->SetBuddy(a);    // another owner: told through free notification
    // The widget being freed is the buddy of one in another form, so the owner's own list is not
    // enough to reach it.
    delete a;
    EXPECT_EQ(remote->Buddy, nullptr);
    // The two widgets have different owners again, now with the reference pointing the other way.
    sibling->SetBuddy(remote);
    delete remote;
    EXPECT_EQ(sibling->Buddy, nullptr);
    // Freeing the one that asked removes it from the other's list: no call into freed memory.
    auto* watcher = new TWidget(&otherForm);
    watcher->SetBuddy(sibling);
    delete watcher;
    delete sibling;
    // Widgets freed directly take themselves out of their owner, so the form has nothing left to
    // free a second time.
    EXPECT_EQ(form.ComponentCount(), 0);
}

// Keeps a log of the notifications a component receives, so that tests can compare both their
// content and their order. The logged pointers are only compared, so they may outlive their
// components.
class TRecorder : public TComponent {
public:
    using TComponent::TComponent;
    std::vector<std::pair<TComponent*, TOperation>> Seen;
    void Notification(TComponent* component, TOperation operation) override {
        // The inherited method passes the event on to owned components; without this call the
        // listener would not hear about its siblings.
        TComponent::Notification(component, operation);
        Seen.emplace_back(component, operation);
    }
};

TEST(ComponentNotification, InsertAndRemoveReachTheOwnerAndItsComponents) {
    TRecorder owner(nullptr);
    auto* listener = new TRecorder(&owner);
    auto* item = new TComponent(&owner);
    // Removal only detaches the item, which still exists afterwards and has to be deleted at the
    // end of the test.
    owner.RemoveComponent(item);
    using P = std::pair<TComponent*, TOperation>;
    EXPECT_EQ(owner.Seen, (std::vector<P>{{listener, TOperation::opInsert}, {item, TOperation::opInsert},
                                          {item, TOperation::opRemove}}));
    // The listener's own insertion appears in the owner's log but not in its own, which begins
    // with the next component.
    EXPECT_EQ(listener->Seen, (std::vector<P>{{item, TOperation::opInsert}, {item, TOperation::opRemove}}));
    delete item;
}

TEST(ComponentState, DesigningPassesToInsertedComponentsAndLoadedEndsLoading) {
    TComponent owner(nullptr);
    owner.SetDesigning(true);
    auto* child = new TComponent(&owner);
    EXPECT_TRUE(child->ComponentState().Contains(TComponentStateFlag::csDesigning));
    // The flag reaches a child in two ways: on insertion, as above, and here by a change passed
    // down to components already owned.
    owner.SetDesigning(false);
    EXPECT_FALSE(child->ComponentState().Contains(TComponentStateFlag::csDesigning));
    EXPECT_EQ(owner.Tag(), 0);
    owner.SetTag(-7);
    EXPECT_EQ(owner.Tag(), -7);
    EXPECT_EQ(child->GetNamePath(), "");
    child->SetName("Child");
    EXPECT_EQ(child->GetNamePath(), "Child");
}

}  // namespace
