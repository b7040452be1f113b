#pragma once
#include <memory>

#include "framework/core/List.h"

// A list whose items leave in an order of its own: a stack gives back the last item pushed, a
// queue the first. Pop and Peek on an empty list raise EListError. The list does not own what
// it holds.
class TOrderedList : public TObject {
    TESS_CLASS(TOrderedList)
public:
    TOrderedList() { Create(); }
    ~TOrderedList() override;

    // The constructor's own step, for an instance that is already allocated: starts an empty
    // item list (the items of one already there are dropped).
    void Create();

    int Count() const { return FList->Count(); }
    bool AtLeast(int count) const { return Count() >= count; }
    // Returns the item pushed.
    void* Push(void* item);
    void* Pop();
    void* Peek() const;

protected:
    virtual void PushItem(void* item) = 0;
    virtual void* PopItem();
    virtual void* PeekItem() const;
    TList& List() const { return *FList; }

private:
    std::unique_ptr<TList> FList;
};

// Last in, first out.
class TStack : public TOrderedList {
    TESS_CLASS(TStack)
public:
    TStack() = default;

protected:
    void PushItem(void* item) override;
};

// First in, first out.
class TQueue : public TOrderedList {
    TESS_CLASS(TQueue)
public:
    TQueue() = default;

protected:
    void PushItem(void* item) override;
};

// A stack of framework objects; it does not own them.
class TObjectStack : public TStack {
    TESS_CLASS(TObjectStack)
public:
    TObjectStack() = default;

    void Push(TObject* object) { TOrderedList::Push(object); }
    TObject* Pop() { return static_cast<TObject*>(TOrderedList::Pop()); }
    TObject* Peek() const { return static_cast<TObject*>(TOrderedList::Peek()); }
};

// A queue of framework objects; it does not own them.
class TObjectQueue : public TQueue {
    TESS_CLASS(TObjectQueue)
public:
    TObjectQueue() = default;

    void Push(TObject* object) { TOrderedList::Push(object); }
    TObject* Pop() { return static_cast<TObject*>(TOrderedList::Pop()); }
    TObject* Peek() const { return static_cast<TObject*>(TOrderedList::Peek()); }
};
