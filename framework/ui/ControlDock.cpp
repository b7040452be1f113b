// Docking: controls docked into dock sites, floated in dock forms, and the sites' clients.
#include <algorithm>

#include "framework/ui/Application.h"
#include "framework/ui/Control.h"
#include "framework/ui/DockForm.h"
#include "framework/ui/DragDockObject.h"
#include "framework/ui/UiErrors.h"
#include "framework/ui/WinControl.h"

namespace {
std::vector<TWinControl*>& SiteList() {
    static std::vector<TWinControl*> sites;
    return sites;
}

// The floating size a rectangle of the site's zone gave: kept for the next float.
void RememberDockedSize(TControl* control, TAlign side) {
    if (side == TAlign::alLeft || side == TAlign::alRight) control->SetLRDockWidth(control->Width());
    if (side == TAlign::alTop || side == TAlign::alBottom) control->SetTBDockHeight(control->Height());
}
}  // namespace

const std::vector<TWinControl*>& DockSites() { return SiteList(); }

// ---- the docked control

bool TControl::Floating() const {
    return FHostDockSite && FFloatingDockSiteClass && FHostDockSite->InheritsFrom(FFloatingDockSiteClass);
}

void TControl::Dock(TWinControl* newDockSite, const TRect& rect) {
    TWinControl* previous = FHostDockSite;
    if (previous && previous != newDockSite && !previous->DoUnDock(newDockSite, this)) return;
    if ((!previous || Floating()) && previous != newDockSite) {
        // Leaving its own place or a float: that size is the one it floats with next time.
        FUndockWidth = Width();
        FUndockHeight = Height();
    }
    FHostDockSite = newDockSite;
    if (previous == newDockSite) {
        if (newDockSite) newDockSite->DoAddDockClient(this, rect);
        return;
    }
    // The new parent first: a dock form that loses its last client goes away, and must not take
    // the control with it.
    if (newDockSite) newDockSite->DoAddDockClient(this, rect);
    else SetParent(nullptr);
    if (previous) {
        std::erase(previous->FDockClients, this);
        if (previous->FDockManager) previous->FDockManager->RemoveControl(this);
        previous->DoRemoveDockClient(this);
    }
}

bool TControl::ManualFloat(const TRect& screenPos) {
    if (!FFloatingDockSiteClass || !FFloatingDockSiteClass->InheritsFrom(&TWinControl::StaticClass()))
        throw EInvalidOperation(ClassName() + " has no class of window to float in");
    // A floating control that is moved keeps its dock form.
    if (Floating()) {
        FHostDockSite->SetBounds(screenPos.Left, screenPos.Top, FHostDockSite->Width(), FHostDockSite->Height());
        FHostDockSite->SetClientWidth(screenPos.Width());
        FHostDockSite->SetClientHeight(screenPos.Height());
        return true;
    }
    // Dock forms belong to the application, as forms do; an empty one releases itself.
    TWinControl* host = FFloatingDockSiteClass->InheritsFrom(&TCustomForm::StaticClass())
                            ? TCustomForm::CreateOf(FFloatingDockSiteClass, Application)
                            : static_cast<TWinControl*>(CreateObject(FFloatingDockSiteClass, Application));
    host->SetBounds(screenPos.Left, screenPos.Top, host->Width(), host->Height());
    host->SetDockSite(true);
    Dock(host, {0, 0, screenPos.Width(), screenPos.Height()});
    host->SetText(Text());
    host->Show();
    return true;
}

bool TControl::ReplaceDockedControl(TControl* control, TWinControl* newDockSite, TControl* dropControl,
                                    TAlign controlSide) {
    if (!control || control == this) return false;
    TWinControl* site = control->HostDockSite();
    if (!site) return false;
    if (FHostDockSite == site) {
        // A neighbour in the same site gives up its own zone first: it holds one place only.
        std::erase(site->FDockClients, this);
        if (site->FDockManager) site->FDockManager->RemoveControl(this);
    } else if (FHostDockSite) {
        Dock(nullptr, BoundsRect());
    }
    const TRect place = control->BoundsRect();
    TDockTree* tree = site->FDockManager;
    if (tree) tree->ReplaceControl(control, this);
    std::replace(site->FDockClients.begin(), site->FDockClients.end(), control, this);
    FHostDockSite = site;
    SetParent(site);
    SetBounds(place.Left, place.Top, place.Width(), place.Height());
    control->FHostDockSite = nullptr;
    if (newDockSite) {
        control->Dock(newDockSite, control->BoundsRect());
        if (newDockSite->FDockManager) newDockSite->FDockManager->InsertControl(control, controlSide, dropControl);
    } else {
        const TPoint at = site->ClientToScreen({place.Left, place.Top});
        control->SetParent(nullptr);
        control->ManualFloat(Bounds(at.X, at.Y, control->UndockWidth(), control->UndockHeight()));
    }
    if (tree) tree->ResetBounds();
    return true;
}

// A docked control that goes away leaves its site without a word; a dock form left empty goes.
void TWinControl::LoseDockClient(TControl* client) {
    std::erase(FDockClients, client);
    if (FDockManager) FDockManager->RemoveControl(client);
    if (FDockClients.empty() && !ComponentState().Contains(TComponentStateFlag::csDestroying))
        if (auto* form = dynamic_cast<TCustomDockForm*>(this)) form->Release();
}

// The site goes: its clients are docked nowhere, and it is no longer a site to drop on.
void TWinControl::ForgetDockClients() {
    for (TControl* client : FDockClients) client->FHostDockSite = nullptr;
    FDockClients.clear();
    SetDockSite(false);
}

// ---- the dock site

void TWinControl::SetDockSite(bool value) {
    if (value == FDockSite) return;
    FDockSite = value;
    if (value) SiteList().push_back(this);
    else std::erase(SiteList(), this);
    UpdateDockManager();
}

void TWinControl::SetUseDockManager(bool value) {
    if (value == FUseDockManager) return;
    FUseDockManager = value;
    UpdateDockManager();
}

void TWinControl::UpdateDockManager() {
    const bool wanted = FDockSite && FUseDockManager;
    if (wanted && !FDockManager) {
        FDockManager = new TDockTree(this);
        FDockManager->AddRef();
        for (TControl* client : FDockClients) FDockManager->InsertControl(client, client->Align(), nullptr);
    } else if (!wanted && FDockManager) {
        FDockManager->Release();
        FDockManager = nullptr;
    }
    Invalidate();
}

int TWinControl::VisibleDockClientCount() const {
    return static_cast<int>(std::count_if(FDockClients.begin(), FDockClients.end(), [](TControl* c) { return c->Visible(); }));
}

// A managed site gives a control docked from code a zone of its own beside the others.
void TWinControl::DoAddDockClient(TControl* client, const TRect& rect) {
    if (std::find(FDockClients.begin(), FDockClients.end(), client) == FDockClients.end())
        FDockClients.push_back(client);
    client->SetParent(this);
    client->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
    if (FDockManager && !FDockManager->FindControlZone(client))
        FDockManager->InsertControl(client, client->Align(), nullptr);
}

void TWinControl::DoRemoveDockClient(TControl*) {}

bool TWinControl::DoUnDock(TWinControl* newTarget, TControl* client) {
    bool allow = true;
    OnUnDock(this, client, newTarget, allow);
    return allow;
}

void TWinControl::PositionDockRect(TDragDockObject* source) {
    TControl* client = source->Control();
    const TPoint pos = source->DragPos();
    if (FDockManager) {
        TRect rect;
        TAlign align = TAlign::alNone;
        TControl* dropOn = nullptr;
        FDockManager->PositionDockRect(client, pos, rect, align, dropOn);
        source->SetDockRect(rect);
        source->SetDropAlign(align);
        source->SetDropOnControl(dropOn);
        return;
    }
    // Without a manager the control lands where the pointer holds it.
    const int width = client ? client->Width() : 0, height = client ? client->Height() : 0;
    const int left = pos.X - static_cast<int>(source->MouseDeltaX() * width);
    const int top = pos.Y - static_cast<int>(source->MouseDeltaY() * height);
    source->SetDockRect(Bounds(left, top, width, height));
    source->SetDropAlign(client ? client->Align() : TAlign::alNone);
    source->SetDropOnControl(nullptr);
}

void TWinControl::DockOver(TDragDockObject* source, int x, int y, TDragState state, bool& accept) {
    PositionDockRect(source);
    OnDockOver(this, source, x, y, state, accept);
}

void TWinControl::DockDrop(TDragDockObject* source, int x, int y) {
    TControl* client = source->Control();
    if (!client) throw EInvalidOperation("A dock drop without a control");
    const TRect screen = source->DockRect();
    const TPoint origin = ClientToScreen({0, 0});
    client->Dock(this, {screen.Left - origin.X, screen.Top - origin.Y, screen.Right - origin.X, screen.Bottom - origin.Y});
    if (FDockManager) {
        FDockManager->InsertControl(client, source->DropAlign(), source->DropOnControl());
        RememberDockedSize(client, source->DropAlign());
    }
    OnDockDrop(this, source, x, y);
}
