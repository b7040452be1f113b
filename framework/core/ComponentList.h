#pragma once
#include <memory>

#include "framework/core/ObjectList.h"

class TComponent;

// An object list of components that drops a component freed elsewhere: it asks each component
// it holds for free notification and takes every occurrence of the freed one out (extracted,
// so an owning list does not free it twice).
class TComponentList : public TObjectList {
    TESS_CLASS(TComponentList)
public:
    TComponentList();
    explicit TComponentList(bool ownsObjects);
    ~TComponentList() override;

    int Add(TComponent* component);
    void Insert(int index, TComponent* component);
    int Remove(TComponent* component);
    int IndexOf(TComponent* component) const;
    TComponent* Items(int index) const;
    void SetItems(int index, TComponent* component);
    TComponent* operator[](int index) const { return Items(index); }

protected:
    void Notify(void* item, TListNotification action) override;

private:
    class TNexus;
    void Freed(TComponent* component);

    std::unique_ptr<TNexus> FNexus;
};
