#pragma once
#include <vector>

#include "framework/core/Component.h"
#include "framework/ui/ShortCuts.h"

class TBasicAction;
class TContainedAction;
class TImageList;

using TActionEvent = TEvent<TBasicAction*, bool&>;

// The actions of a form in one ordered list: the list's OnExecute and OnUpdate see every action
// first, its images are the actions' images, and its shortcuts are the form's commands.
class TCustomActionList : public TComponent {
    TESS_CLASS(TCustomActionList)
public:
    explicit TCustomActionList(TComponent* owner);
    ~TCustomActionList() override;

    int ActionCount() const { return static_cast<int>(FActions.size()); }
    TContainedAction* Actions(int index) const { return FActions.at(index); }
    int IndexOfAction(const TContainedAction* action) const;
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* images);

    // Answers whether OnExecute (OnUpdate) handled the action.
    virtual bool ExecuteAction(TBasicAction* action);
    virtual bool UpdateAction(TBasicAction* action);
    // The first action in the list that carries the shortcut handles it; answers whether the
    // key was used.
    virtual bool IsShortCut(TShortCut shortCut);

    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
    void SetChildOrder(TComponent* child, int order) override;

    TActionEvent OnExecute;
    TActionEvent OnUpdate;
    TNotifyEvent OnChange;

protected:
    friend class TContainedAction;
    void AddAction(TContainedAction* action);
    void RemoveAction(TContainedAction* action);
    void MoveAction(TContainedAction* action, int index);
    virtual void Change() { OnChange(this); }
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::vector<TContainedAction*> FActions;
    TImageList* FImages = nullptr;
};

class TActionList : public TCustomActionList {
    TESS_CLASS(TActionList)
public:
    explicit TActionList(TComponent* owner) : TCustomActionList(owner) {}
};

namespace TypeInfos {
extern const TTypeInfo ActionEvent;
}
