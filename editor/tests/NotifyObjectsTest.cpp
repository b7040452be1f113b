// Change notification: one notification per change or Assign, none for an unchanged value, one
// at the end of a batch, listeners called in order with the owner as sender.
#include <gtest/gtest.h>

#include <vector>

#include "SampleSettings.h"
#include "editor/NotifyEventList.h"

namespace {

// Keeps the sender of each notification. Listeners that share one Order vector also append their
// Id to it, which shows the order in which they were called.
struct Listener : TObject {
    std::vector<TObject*> Senders;
    std::vector<int>* Order = nullptr;
    int Id = 0;
    void Heard(TObject* sender) {
        Senders.push_back(sender);
        if (Order) Order->push_back(Id);
    }
    // Events made by separate calls on the same listener compare as the same handler, which is
    // what lets Remove find an entry added earlier.
    TNotifyEvent Event() { return TNotifyEvent::Of<&Listener::Heard>(this); }
};

TEST(NotifyPersistent, NotifiesOncePerChangeAndNotForAnUnchangedValue) {
    TSampleMargin margin;
    margin.Changed();  // no handler: nothing happens
    Listener listener;
    margin.OnChange = listener.Event();

    margin.SetLeft(19);  // the value it has
    EXPECT_TRUE(listener.Senders.empty());
    margin.SetLeft(4);
    margin.SetLine(2);
    ASSERT_EQ(listener.Senders.size(), 2u);
    EXPECT_EQ(listener.Senders[0], &margin);

    TSampleMargin other;
    other.SetLeft(30);
    other.SetLine(7);
    // Two values differ, yet Assign adds a single notification: the count goes from 2 to 3.
    margin.Assign(&other);
    EXPECT_EQ(listener.Senders.size(), 3u);
    EXPECT_EQ(margin.Left(), 30);
    EXPECT_EQ(margin.Line(), 7);
}

TEST(NotifyPersistent, NestedUpdatesNotifyOnceAtTheOutermostEnd) {
    TSampleMargin margin;
    Listener listener;
    margin.OnChange = listener.Event();
    margin.BeginUpdate();
    margin.BeginUpdate();
    margin.SetLeft(1);
    margin.SetLine(1);
    // The inner end leaves one update open, so both changes wait for the outer end and are told
    // together.
    margin.EndUpdate();
    EXPECT_TRUE(listener.Senders.empty());
    margin.EndUpdate();
    EXPECT_EQ(listener.Senders.size(), 1u);

    margin.BeginUpdate();  // a batch that changed nothing still notifies
    margin.EndUpdate();
    EXPECT_EQ(listener.Senders.size(), 2u);
}

TEST(NotifyPersistent, ChangedProcPassesOnOnlyOthersChanges) {
    TSampleMargin margin;
    Listener listener;
    margin.OnChange = listener.Event();
    // A notice that names the object itself as sender is dropped. One from another object is
    // passed on, and the listener then sees margin, not sub, as the sender.
    margin.ChangedProc(&margin);
    EXPECT_TRUE(listener.Senders.empty());
    TSampleMargin sub;
    margin.ChangedProc(&sub);
    ASSERT_EQ(listener.Senders.size(), 1u);
    EXPECT_EQ(listener.Senders[0], &margin);
}

TEST(NotifyCollection, ReportsChangesOutsideUpdatesAndStreamsUnderItsOwner) {
    TSampleSettings owner(nullptr);
    TNotifyCollection& brackets = *owner.Brackets();
    Listener listener;
    brackets.OnChange = listener.Event();

    brackets.Add();
    ASSERT_EQ(listener.Senders.size(), 1u);
    EXPECT_EQ(listener.Senders[0], &brackets);

    // Both adds are held back: the count stays at 1 until EndUpdate makes it 2.
    brackets.BeginUpdate();
    brackets.Add();
    brackets.Add();
    EXPECT_EQ(listener.Senders.size(), 1u);
    brackets.EndUpdate();
    EXPECT_EQ(listener.Senders.size(), 2u);

    // The same rule as for a single object: its own notice is ignored, one from any other sender
    // counts.
    brackets.ChangedProc(&brackets);
    EXPECT_EQ(listener.Senders.size(), 2u);
    brackets.ChangedProc(&owner);
    EXPECT_EQ(listener.Senders.size(), 3u);

    EXPECT_EQ(brackets.GetOwner(), &owner);
}

TEST(NotifyEventList, CallsEveryListenerInOrderWithTheOwnerAsSender) {
    TSampleSettings owner(nullptr);
    TNotifyEventList list(&owner);
    std::vector<int> order;
    Listener a, b, own;
    a.Order = b.Order = &order;
    a.Id = 1;
    b.Id = 2;
    list.OnChange = own.Event();
    list.Add(a.Event());
    list.Add(b.Event());
    list.Add(a.Event());  // twice: called twice

    list.Changed();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(a.Senders, (std::vector<TObject*>{&owner, &owner}));
    EXPECT_TRUE(own.Senders.empty());  // its own handler is not a listener

    order.clear();
    // From 1, 2, 1 this leaves 1, 2; taking the first entry instead would leave 2, 1, so the order
    // check tells the two apart.
    list.Remove(a.Event());  // takes away the later of the two
    list.Changed();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    order.clear();
    list.BeginUpdate();
    // Inside an update the call is only remembered, and EndUpdate makes the one walk.
    list.Changed();
    EXPECT_TRUE(order.empty());
    list.EndUpdate();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    Listener stranger;
    list.Remove(stranger.Event());  // not there: nothing happens
    EXPECT_EQ(list.Count(), 2);
}

// A listener that leaves the list while it is being told must not disturb the walk.
struct Leaver : TObject {
    // Must be set before the first notification, since Heard uses it unchecked.
    TNotifyEventList* List = nullptr;
    int Calls = 0;
    void Heard(TObject*) {
        ++Calls;
        List->Remove(TNotifyEvent::Of<&Leaver::Heard>(this));
    }
};

TEST(NotifyEventList, ListenerMayRemoveItselfWhileBeingTold) {
    TNotifyEventList list(nullptr);
    Leaver leaver;
    leaver.List = &list;
    Listener after;
    list.Add(TNotifyEvent::Of<&Leaver::Heard>(&leaver));
    // Stands behind the leaver on purpose: a walk by index over the shrunken list would skip it,
    // and its count after the first Changed would be 0.
    list.Add(after.Event());
    list.Changed();
    EXPECT_EQ(leaver.Calls, 1);
    EXPECT_EQ(after.Senders.size(), 1u);
    // The leaver is gone by now, so its count stays at 1 while the other reaches 2.
    list.Changed();
    EXPECT_EQ(leaver.Calls, 1);
    EXPECT_EQ(after.Senders.size(), 2u);
}

}  // namespace
