#pragma once
#include "framework/core/Collection.h"
#include "framework/core/Method.h"
#include "framework/core/Persistent.h"

// A persistent object that reports its changes through one OnChange handler. Descendants store a
// new value and call Changed only when it differs from the old one; BeginUpdate/EndUpdate pairs
// nest and fold every change between them into one notification at the outermost EndUpdate.
class TNotifyPersistent : public TPersistent {
    TESS_CLASS(TNotifyPersistent)
public:
    TNotifyEvent OnChange;

    // Calls OnChange (Self as sender) when no update is open.
    virtual void Changed();
    virtual void BeginUpdate();
    // Notifies once the count is back to 0, also when nothing changed in between.
    virtual void EndUpdate();
    // Installed by an owner as the OnChange of its sub-objects, so that their changes surface as
    // the owner's own; a call from the object itself is ignored.
    virtual void ChangedProc(TObject* sender);

    int UpdateCount() const { return FUpdateCount; }

private:
    int FUpdateCount = 0;
};

// A collection that reports its changes through one OnChange handler and streams its items under
// the owner that created it.
class TNotifyCollection : public TCollection {
    TESS_CLASS(TNotifyCollection)
public:
    explicit TNotifyCollection(TClass itemClass, TPersistent* owner = nullptr)
        : TCollection(itemClass), FOwner(owner) {}

    TNotifyEvent OnChange;

    // The collection's Changed, unless the collection itself is the sender.
    virtual void ChangedProc(TObject* sender);
    TPersistent* GetOwner() const override { return FOwner; }

protected:
    void Update(TCollectionItem* item) override;
    void SetOwner(TPersistent* owner) { FOwner = owner; }

private:
    TPersistent* FOwner;
};
