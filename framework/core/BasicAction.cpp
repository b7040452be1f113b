/*
 * Ties an action to the links of its clients and passes changes and execution between them.
 * SetAction enters the link in the action's list, and both sides hold plain pointers, so whichever
 * is destroyed first clears the other's. A new OnExecute handler goes to the links one by one,
 * after which Change calls ActionChanged on each. In the other direction a link's Execute names
 * the component used, for the length of the call, and runs the handler.
 */
#include "framework/core/BasicAction.h"

#include <algorithm>

#include "framework/core/Properties.h"

const TClassInfo& TBasicActionLink::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TBasicActionLink>("TBasicActionLink", &TObject::StaticClass());
    return info;
}

TBasicActionLink::TBasicActionLink(TObject* client) : FClient(client) {}

TBasicActionLink::~TBasicActionLink() {
    if (FAction) FAction->UnRegisterChanges(this);
}

void TBasicActionLink::SetAction(TBasicAction* action) {
    if (action == FAction) return;
    if (FAction) FAction->UnRegisterChanges(this);
    FAction = action;
    if (action) action->RegisterChanges(this);
}

bool TBasicActionLink::Execute(TComponent* component) {
    if (!FAction) return false;
    FAction->SetActionComponent(component ? component : dynamic_cast<TComponent*>(FClient));
    try {
        const bool handled = FAction->Execute();
        FAction->SetActionComponent(nullptr);
        return handled;
    } catch (...) {
        if (FAction) FAction->SetActionComponent(nullptr);
        throw;
    }
}

bool TBasicActionLink::Update() { return FAction && FAction->Update(); }

const TClassInfo& TBasicAction::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TBasicAction::OnExecute, &TBasicAction::SetOnExecute>("OnExecute", TypeInfos::NotifyEvent),
        Property<&TBasicAction::OnUpdate, &TBasicAction::OnUpdate>("OnUpdate", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TBasicAction>("TBasicAction", &TComponent::StaticClass(), props);
    return info;
}

TBasicAction::TBasicAction(TComponent* owner) : TComponent(owner) {}

TBasicAction::~TBasicAction() {
    Destroying();
    // The clients drop their links' hold before the action goes.
    while (!FClients.empty()) {
        // The link is off the list and its FAction null before ActionChanged runs, so the link no
        // longer sees the dying action.
        TBasicActionLink* link = FClients.back();
        FClients.pop_back();
        link->FAction = nullptr;
        link->ActionChanged();
    }
}

bool TBasicAction::Execute() {
    if (!FOnExecute) return false;
    FOnExecute(this);
    return true;
}

bool TBasicAction::Update() {
    if (!OnUpdate) return false;
    OnUpdate(this);
    return true;
}

void TBasicAction::RegisterChanges(TBasicActionLink* link) {
    if (std::find(FClients.begin(), FClients.end(), link) == FClients.end()) FClients.push_back(link);
}

void TBasicAction::UnRegisterChanges(TBasicActionLink* link) { std::erase(FClients, link); }

void TBasicAction::SetOnExecute(const TNotifyEvent& handler) {
    if (handler == FOnExecute) return;
    // The links get the new handler while OnExecute() still answers the old one, so they can
    // compare against it.
    for (TBasicActionLink* link : FClients) link->SetOnExecute(handler);
    FOnExecute = handler;
    Change();
}

void TBasicAction::Change() {
    // ActionChanged may add or remove links, so the loop walks a copy and skips those no longer
    // registered, which may have been freed.
    const std::vector<TBasicActionLink*> links = FClients;
    for (TBasicActionLink* link : links)
        if (std::find(FClients.begin(), FClients.end(), link) != FClients.end()) link->ActionChanged();
}

void TBasicAction::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // Keeps FActionComponent from dangling when the component is removed during its own execution.
    if (operation == TOperation::opRemove && component == FActionComponent) FActionComponent = nullptr;
}
