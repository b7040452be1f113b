/*
 * Implements stacks and queues over one TList whose last element is the next to leave. Pop and
 * Peek are therefore shared, and the two kinds differ only in where PushItem puts a new item. The
 * public methods forward to the virtual PushItem, PopItem and PeekItem.
 */
#include "framework/core/OrderedList.h"

const TClassInfo& TOrderedList::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TOrderedList>("TOrderedList", &TObject::StaticClass());
    return info;
}
const TClassInfo& TStack::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TStack>("TStack", &TOrderedList::StaticClass());
    return info;
}
const TClassInfo& TQueue::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TQueue>("TQueue", &TOrderedList::StaticClass());
    return info;
}
const TClassInfo& TObjectStack::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TObjectStack>("TObjectStack", &TStack::StaticClass());
    return info;
}
const TClassInfo& TObjectQueue::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TObjectQueue>("TObjectQueue", &TQueue::StaticClass());
    return info;
}

TOrderedList::~TOrderedList() = default;

void TOrderedList::Create() { FList = std::make_unique<TList>(); }

void* TOrderedList::Push(void* item) {
    PushItem(item);
    return item;
}

void* TOrderedList::Pop() { return PopItem(); }

void* TOrderedList::Peek() const { return PeekItem(); }

// Both kinds keep the next item to leave at the end of the list.
void* TOrderedList::PeekItem() const { return FList->Get(FList->Count() - 1); }

void* TOrderedList::PopItem() {
    // Read before the deletion; on an empty list the index is -1, and Get raises before Delete is
    // reached.
    void* item = PeekItem();
    FList->Delete(FList->Count() - 1);
    return item;
}

void TStack::PushItem(void* item) { List().Add(item); }

// Pushing 1, 2, 3 gives the list 3, 2, 1, so 1 leaves first.
void TQueue::PushItem(void* item) { List().Insert(0, item); }
