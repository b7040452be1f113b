#pragma once
#include <memory>

#include "editor/NotifyPersistent.h"
#include "framework/core/List.h"
#include "framework/core/Method.h"

// A list of method pointers, each held as a copy of its own. Duplicates are allowed.
class TMethodList : public TList {
    TESS_CLASS(TMethodList)
public:
    TMethodList() = default;
    ~TMethodList() override;

    virtual int Add(const TMethod& method);
    // Takes away the last entry equal in code and object; nothing when none matches.
    virtual void Remove(const TMethod& method);
    TMethod Methods(int index) const { return *static_cast<const TMethod*>(Get(index)); }
    bool Contains(const TMethod& method) const;

protected:
    void Notify(void* item, TListNotification action) override;
};

// A notifying object that calls any number of listeners, in the order they were added, each with
// the owner as the sender, so a listener can tell which object changed. Listeners are not told
// when the list goes away: each removes itself first.
class TNotifyEventList : public TNotifyPersistent {
    TESS_CLASS(TNotifyEventList)
public:
    explicit TNotifyEventList(TPersistent* owner);

    virtual void Add(const TNotifyEvent& event);
    virtual void Remove(const TNotifyEvent& event);
    int Count() const { return FList->Count(); }

    void Changed() override;
    TPersistent* GetOwner() const override { return FOwner; }

private:
    std::unique_ptr<TMethodList> FList = std::make_unique<TMethodList>();
    TPersistent* FOwner;
};
