#pragma once
#include <vector>

#include "framework/core/Component.h"

class TBasicAction;

// The tie between an action and one of its clients (a menu item, a control): the client's
// properties follow the action through the link's setters, and the client executes and updates
// the action through it.
class TBasicActionLink : public TObject {
    TESS_CLASS(TBasicActionLink)
public:
    using TCreateArg = TObject*;
    explicit TBasicActionLink(TObject* client);
    ~TBasicActionLink() override;

    TBasicAction* Action() const { return FAction; }
    void SetAction(TBasicAction* action);
    TObject* Client() const { return FClient; }
    // Executes the action for the component that was used (the client's own component by default).
    virtual bool Execute(TComponent* component = nullptr);
    virtual bool Update();

    TNotifyEvent OnChange;

protected:
    friend class TBasicAction;
    // The action changed: subclasses copy what they keep in step.
    virtual void ActionChanged() { OnChange(this); }
    virtual bool IsOnExecuteLinked() const { return true; }
    virtual void SetOnExecute(const TNotifyEvent&) {}

    TBasicAction* FAction = nullptr;
    TObject* FClient = nullptr;
};

// A command that controls and menu items share: OnExecute does it, OnUpdate brings its state up
// to date. Its links keep the clients informed of every change.
class TBasicAction : public TComponent {
    TESS_CLASS(TBasicAction)
public:
    explicit TBasicAction(TComponent* owner);
    ~TBasicAction() override;

    virtual bool HandlesTarget(TObject*) { return false; }
    virtual void UpdateTarget(TObject*) {}
    virtual void ExecuteTarget(TObject*) {}
    // Runs OnExecute; answers whether a handler ran.
    virtual bool Execute();
    // Runs OnUpdate; answers whether a handler ran.
    virtual bool Update();
    void RegisterChanges(TBasicActionLink* link);
    void UnRegisterChanges(TBasicActionLink* link);
    int ClientCount() const { return static_cast<int>(FClients.size()); }
    // The component whose use is executing the action now (a menu item, a button), or null.
    TComponent* ActionComponent() const { return FActionComponent; }
    void SetActionComponent(TComponent* component) { FActionComponent = component; }

    const TNotifyEvent& OnExecute() const { return FOnExecute; }
    void SetOnExecute(const TNotifyEvent& handler);
    TNotifyEvent OnUpdate;

protected:
    // Tells every link that the action changed.
    virtual void Change();
    void Notification(TComponent* component, TOperation operation) override;
    std::vector<TBasicActionLink*> FClients;

private:
    TNotifyEvent FOnExecute;
    TComponent* FActionComponent = nullptr;
};

namespace TypeInfos {
inline constexpr TTypeInfo BasicActionRef = ClassTypeInfo("TBasicAction", &TBasicAction::StaticClass);
}
