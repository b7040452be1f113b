// Thread lists, interface lists, bit sets, stacks and queues, component and class lists.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "framework/core/AbstractError.h"
#include "framework/core/Bits.h"
#include "framework/core/ClassList.h"
#include "framework/core/Component.h"
#include "framework/core/ComponentList.h"
#include "framework/core/InterfaceList.h"
#include "framework/core/OrderedList.h"
#include "framework/core/Stream.h"
#include "framework/core/Strings.h"
#include "framework/core/ThreadList.h"

namespace {

// These two pack a small number into a list item and take it out again. The pointers are never
// dereferenced; going through intptr_t matches the pointer's width.
void* P(int value) { return reinterpret_cast<void*>(static_cast<intptr_t>(value)); }
int V(void* item) { return static_cast<int>(reinterpret_cast<intptr_t>(item)); }

// The message is a format with one %d, filled from the second argument, so 7 gives "Bad item 7".
// One form takes a string, the other a pointer to a resource string.
TEST(List, ErrorRaisesTheListErrorWithTheDataInBothForms) {
    TList list;
    static const TResStringRec message{"Bad item %d"};
    try {
        list.Error(std::string("Bad item %d"), 7);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "Bad item 7");
    }
    try {
        TList::Error(&message, -2);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "Bad item -2");
    }
    list.Add(P(5));
    list.Add(P(6));
    EXPECT_EQ(V(list.List()[1]), 6);
}

TEST(ThreadList, DuplicatesAreIgnoredAcceptedOrRefused) {
    struct Case {
        TDuplicates Duplicates;
        std::vector<int> After;
        bool Raises;
    } cases[] = {{dupIgnore, {1, 2}, false}, {dupAccept, {1, 2, 1}, false}, {dupError, {1, 2}, true}};
    // Each case adds 1, 2 and then 1 again. Ignoring leaves 1, 2, accepting gives 1, 2, 1, and
    // refusing raises while leaving 1, 2 untouched.
    for (const Case& c : cases) {
        TThreadList list;
        list.SetDuplicates(c.Duplicates);
        list.Add(P(1));
        list.Add(P(2));
        if (c.Raises) EXPECT_THROW(list.Add(P(1)), EListError);
        else list.Add(P(1));
        std::vector<int> values;
        // The items are reached through the locked inner list. They are copied out first, so the
        // lock is released before anything is compared.
        TList* locked = list.LockList();
        for (int i = 0; i < locked->Count(); ++i) values.push_back(V(locked->Get(i)));
        list.UnlockList();
        EXPECT_EQ(values, c.After) << c.Duplicates;
    }
}

TEST(ThreadList, LockListHoldsOtherThreadsOff) {
    TThreadList list;
    TList* locked = list.LockList();
    EXPECT_EQ(list.LockList(), locked);  // the holder may take it again
    // This undoes only the second of the two locks; the list stays locked until the matching call
    // after the edits.
    list.UnlockList();
    // Whether this thread starts early and waits in Add or starts late, its item can only arrive
    // after the lock is released.
    std::thread adder([&] { list.Add(P(9)); });
    locked->Add(P(1));
    locked->Add(P(2));
    list.UnlockList();
    // Joining before the last unlock would hang, as the thread could be waiting for the lock held
    // here.
    adder.join();
    locked = list.LockList();
    EXPECT_EQ(V(locked->Last()), 9);  // the other thread came after the locked edits
    EXPECT_EQ(locked->Count(), 3);
    list.UnlockList();
    list.Remove(P(1));
    list.Clear();
    EXPECT_EQ(list.LockList()->Count(), 0);
    list.UnlockList();
}

// Counts its references; frees itself at the last, as interfaced objects do.
class TCounted : public TInterfacedObject {
public:
    explicit TCounted(int& alive) : FAlive(alive) { ++FAlive; }
    ~TCounted() override { --FAlive; }

private:
    // Refers to the test's own counter, which must outlive the object because the destructor still
    // writes to it.
    int& FAlive;
};

TEST(InterfaceList, HoldsAReferenceToEachItemWhileListed) {
    int alive = 0;
    auto* list = new TInterfaceList;
    // The list is reference counted too. This reference keeps it alive until the Release near the
    // end of the test.
    list->AddRef();
    auto* a = new TCounted(alive);
    auto* b = new TCounted(alive);
    a->AddRef();  // the test's own reference keeps `a` beyond the list
    list->Add(a);
    list->Add(b);
    list->Insert(1, a);
    // One reference is the test's own and two come from the list, which now holds a, a, b. Listing
    // an item twice counts twice.
    EXPECT_EQ(a->RefCount(), 3);
    EXPECT_EQ(b->RefCount(), 1);
    EXPECT_EQ(list->IndexOf(b), 2);
    EXPECT_EQ(list->Items(0), static_cast<IInterface*>(a));
    // Swapping only changes places, giving b, a, a.
    list->Exchange(0, 2);
    EXPECT_EQ(list->First(), static_cast<IInterface*>(b));
    EXPECT_EQ(list->Last(), static_cast<IInterface*>(a));
    list->SetItems(0, nullptr);  // b's last reference goes
    EXPECT_EQ(alive, 1);
    // Growing fills the new places with null: the list is now null, a, a, null, null.
    list->SetCount(5);
    EXPECT_EQ(list->Count(), 5);
    EXPECT_EQ(list->Items(4), nullptr);
    list->SetCount(2);  // cuts off the second reference to a
    EXPECT_EQ(a->RefCount(), 2);
    // Remove returns the index at which the item was found, here 1 after the null, and -1 once it
    // is no longer listed.
    EXPECT_EQ(list->Remove(a), 1);
    EXPECT_EQ(list->Remove(a), -1);
    EXPECT_THROW(list->Delete(3), EListError);
    EXPECT_THROW(list->SetCount(-1), EListError);
    list->Lock();
    // Adding while the same thread holds the lock must not block, so the lock has to allow being
    // taken again by its holder.
    list->Add(a);
    list->Unlock();
    list->Release();  // the list goes and lets go of a
    EXPECT_EQ(a->RefCount(), 1);
    a->Release();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(std::string(TInterfaceList::StaticClass().Parent->Name), "TInterfacedObject");
}

TEST(Bits, BitsAcrossWordBoundaries) {
    TBits bits;
    EXPECT_EQ(bits.OpenBit(), 0);
    // Setting a bit beyond the end grows the row to index + 1, so 95 gives a size of 96. The
    // indexes lie on both sides of the 32-bit word boundaries.
    for (int index : {0, 31, 32, 33, 63, 64, 95}) bits.SetBits(index, true);
    EXPECT_EQ(bits.Size(), 96);
    for (int index = 0; index < 96; ++index) {
        const bool set = index == 0 || index == 31 || index == 32 || index == 33 || index == 63 || index == 64 ||
                         index == 95;
        EXPECT_EQ(bits[index], set) << index;
    }
    EXPECT_EQ(bits.OpenBit(), 1);
    // Bits 0 to 39 are now set, so the first open one is 40 although some higher bits are set as
    // well.
    for (int index = 0; index < 40; ++index) bits.SetBits(index, true);
    EXPECT_EQ(bits.OpenBit(), 40);
    // Bits 33 to 39, 63, 64 and 95 were set before this cut. Growing again must not bring them
    // back, even those sharing a word with bit 32, which stays.
    bits.SetSize(33);  // the bits cut off come back false
    bits.SetSize(70);
    EXPECT_TRUE(bits[32]);
    EXPECT_FALSE(bits[33]);
    EXPECT_FALSE(bits[64]);
    bits.SetSize(32);
    EXPECT_EQ(bits.OpenBit(), 32);  // every bit set: the open bit is Size
    bits.SetBits(31, false);
    EXPECT_EQ(bits.OpenBit(), 31);
}

TEST(Bits, OutsideTheRowRaisesTheBitsError) {
    TBits bits;
    bits.SetSize(10);
    // Reading at Size is refused, although writing there would grow the row; for writing, the
    // index refused here is a negative one.
    EXPECT_THROW(bits.Bits(10), EBitsError);
    EXPECT_THROW(bits.Bits(-1), EBitsError);
    EXPECT_THROW(bits.SetBits(-1, true), EBitsError);
    EXPECT_THROW(bits.SetSize(-1), EBitsError);
    EXPECT_EQ(bits.Size(), 10);
}

TEST(OrderedList, StacksAndQueuesGiveItemsBackInTheirOrders) {
    TStack stack;
    TQueue queue;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(V(stack.Push(P(i))), i);
        queue.Push(P(i));
    }
    EXPECT_EQ(stack.Count(), 4);
    EXPECT_TRUE(queue.AtLeast(4));
    EXPECT_FALSE(queue.AtLeast(5));
    // Peek leaves the item where it is, so the loops below still get all four back.
    EXPECT_EQ(V(stack.Peek()), 4);
    EXPECT_EQ(V(queue.Peek()), 1);
    std::vector<int> fromStack, fromQueue;
    while (stack.AtLeast(1)) fromStack.push_back(V(stack.Pop()));
    while (queue.Count() > 0) fromQueue.push_back(V(queue.Pop()));
    EXPECT_EQ(fromStack, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(fromQueue, (std::vector<int>{1, 2, 3, 4}));
    // The loops have emptied both containers, and taking or peeking at nothing raises the list
    // error.
    EXPECT_THROW(stack.Pop(), EListError);
    EXPECT_THROW(queue.Peek(), EListError);
    stack.Push(P(7));
    stack.Create();  // the constructor's step again: an empty list
    EXPECT_EQ(stack.Count(), 0);
}

TEST(OrderedList, ObjectStacksAndQueuesAreTypedAndOwnNothing) {
    // The objects are locals declared before the containers. One is still in the stack and the
    // other in the queue when these are destroyed, so a container that freed its items would
    // delete a local.
    TObject a, b;
    TObjectStack stack;
    TObjectQueue queue;
    for (TObject* object : {&a, &b}) {
        stack.Push(object);
        queue.Push(object);
    }
    EXPECT_EQ(stack.Peek(), &b);
    EXPECT_EQ(stack.Pop(), &b);
    EXPECT_EQ(queue.Pop(), &a);
    EXPECT_EQ(queue.Peek(), &b);
    EXPECT_EQ(std::string(TObjectQueue::StaticClass().Parent->Name), "TQueue");
    EXPECT_TRUE(TObjectStack::StaticClass().InheritsFrom(&TOrderedList::StaticClass()));
    EXPECT_EQ(CreateInstanceOf<TOrderedList>(nullptr), nullptr);  // abstract: no instance
}

TEST(ComponentList, DropsAComponentFreedElsewhere) {
    for (bool owns : {true, false}) {
        TComponent owner(nullptr);
        auto* a = new TComponent(&owner);
        auto* b = new TComponent(&owner);
        // Declared after the owner and so destroyed before it, while the remaining component still
        // exists.
        TComponentList list(owns);
        EXPECT_EQ(list.OwnsObjects(), owns);
        list.Add(a);
        list.Add(b);
        list.Insert(0, b);
        delete b;  // freed elsewhere: both occurrences go
        // The list held b, a, b, so one deletion has to remove two entries.
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list[0], a);
        EXPECT_EQ(list.IndexOf(a), 0);
        list.Remove(a);  // an owning list frees it; the owner then no longer holds it
        EXPECT_EQ(owner.ComponentCount(), owns ? 0 : 1);
    }
}

TEST(ComponentList, AComponentRemovedIsNoLongerWatched) {
    TComponent* a = new TComponent(nullptr);
    {
        TComponentList list(false);
        list.Add(a);
        // Extract gives the item up without freeing it and ends the watch; adding it again starts
        // a new one, which the list's destructor has to end.
        list.Extract(a);
        list.Add(a);
    }  // the list is gone; freeing a must not reach it
    delete a;
    // A list made without an argument owns its components.
    TComponentList owning;
    EXPECT_TRUE(owning.OwnsObjects());
    owning.Add(new TComponent(nullptr));  // freed with the list
}

TEST(ClassList, HoldsClasses) {
    TClassList list;
    // The entries are the addresses of class records, so looking one up compares addresses and
    // creates no object.
    list.Add(&TList::StaticClass());
    list.Insert(0, &TBits::StaticClass());
    EXPECT_EQ(list[1], &TList::StaticClass());
    EXPECT_EQ(list.IndexOf(&TBits::StaticClass()), 0);
    list.SetItems(0, &TStack::StaticClass());
    EXPECT_EQ(list.Remove(&TStack::StaticClass()), 0);
    EXPECT_EQ(list.Count(), 1);
}

TEST(PlainConstructor, RootsOfStreamsAndStringListsRaiseTheAbstractError) {
    // A class with abstract methods can still be created through its class record; the error comes
    // only when such a method is called.
    TObject* stream = CreateObject(&TStream::StaticClass());
    char byte = 0;
    EXPECT_THROW(static_cast<TStream*>(stream)->Read(&byte, 1), EAbstractError);
    EXPECT_THROW(static_cast<TStream*>(stream)->Write(&byte, 1), EAbstractError);
    delete stream;
    TObject* strings = CreateObject(&TStrings::StaticClass());
    EXPECT_THROW(static_cast<TStrings*>(strings)->Add("x"), EAbstractError);
    EXPECT_THROW(static_cast<TStrings*>(strings)->Count(), EAbstractError);
    delete strings;
    // By contrast, this class is complete, so an object created the same way works as an empty
    // list.
    TObject* list = CreateObject(&TList::StaticClass());
    EXPECT_EQ(static_cast<TList*>(list)->Count(), 0);
    delete list;
}

}  // namespace
