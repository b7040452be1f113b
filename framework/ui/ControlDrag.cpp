// Dragging a control: the drag that one control starts, the drag object it carries, the
// controls it passes over and the one it is dropped on.
#include <cstdlib>
#include <memory>

#include "framework/ui/Control.h"
#include "framework/ui/DockForm.h"
#include "framework/ui/DragDockObject.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/Mouse.h"
#include "framework/ui/Screen.h"
#include "framework/ui/WinControl.h"

// The one drag that can run at a time: the pointer belongs to it until the button comes up.
class TDragSession {
public:
    TDragSession(TControl* source, TDragObject* object, std::unique_ptr<TDragObject> made, POINT start,
                 int threshold, bool active)
        : Source(source), Object(object), Made(std::move(made)), Start(start), Threshold(threshold) {
        if (active) Activate();
    }
    ~TDragSession() { HideImages(); }

    // What the drag events name as the thing dragged: a drag object a handler gave, the dock
    // object of a dock drag, or for a plain drag without one the control it started from.
    TObject* Carried() const { return Made && !Docking() ? static_cast<TObject*>(Source) : Object; }
    bool Docking() const { return dynamic_cast<TDragDockObject*>(Object) != nullptr; }

    void MoveTo(POINT p);
    void Finish(bool drop);
    // The session for a control that goes away while the drag runs.
    void Forget(TControl* control);
    void Abandon();
    TDragDockObject* DockObject() const { return static_cast<TDragDockObject*>(Object); }

    TControl* Source;
    TDragObject* Object;
    std::unique_ptr<TDragObject> Made;  // the object the drag made itself, when no handler gave one
    POINT Start;
    int Threshold;
    bool Active = false;
    TControl* Target = nullptr;
    bool Accepted = false;
    POINT Last{};

private:
    void Activate();
    void DragMove(POINT p);
    void DockMove(POINT p);
    void FinishDrag(bool drop);
    void FinishDock(bool drop);
    TWinControl* DockTarget = nullptr;
    void MoveImages(POINT p);
    void HideImages();
    TDragImageList* Images = nullptr;
};

namespace {
std::unique_ptr<TDragSession> Session;

TPoint ClientPoint(const TControl* control, POINT p) { return control->ScreenToClient({p.x, p.y}); }

// The dock site under a screen point that a control may be docked into: the innermost site
// showing there, in the window there, other than the control itself, its children and the dock
// forms (which hold only the control floating in them).
TWinControl* FindDockSite(TControl* client, POINT p) {
    HWND under = WindowFromPoint(p);
    HWND top = under ? GetAncestor(under, GA_ROOT) : nullptr;
    auto* clientWindow = dynamic_cast<TWinControl*>(client);
    TWinControl* best = nullptr;
    for (TWinControl* site : DockSites()) {
        if (!site->Showing() || !site->HandleAllocated() || GetAncestor(site->Handle(), GA_ROOT) != top) continue;
        if (site == client || (clientWindow && clientWindow->ContainsControl(site))) continue;
        if (dynamic_cast<TCustomDockForm*>(site)) continue;
        const TPoint at = site->ScreenToClient({p.x, p.y});
        if (!site->ClientRect().Contains(at)) continue;
        if (!best || best->ContainsControl(site)) best = site;
    }
    return best;
}

// The top-level window under a screen point, which a drag image is drawn over.
HWND TopWindowAt(POINT p) {
    HWND window = WindowFromPoint(p);
    HWND top = window ? GetAncestor(window, GA_ROOT) : nullptr;
    return top ? top : GetDesktopWindow();
}

TPoint WindowPoint(HWND window, POINT p) {
    RECT r{};
    GetWindowRect(window, &r);
    return {p.x - r.left, p.y - r.top};
}
}  // namespace

TWinControl* FindFrameworkWindow(const TPoint& pos) {
    HWND window = WindowFromPoint({pos.X, pos.Y});
    while (window) {
        if (TWinControl* control = FindControl(window)) return control;
        window = GetParent(window);
    }
    return nullptr;
}

TControl* FindDragTarget(const TPoint& pos, bool allowDisabled) {
    TWinControl* window = FindFrameworkWindow(pos);
    if (!window) return nullptr;
    TControl* child = window->ControlAtPos(window->ScreenToClient(pos), allowDisabled);
    return child ? child : window;
}

void CancelDrag() {
    if (Session) Session->Source->EndDrag(false);
}

void TDragSession::Activate() {
    Active = true;
    // The pointer's hold on the control, kept so a dock rectangle follows it the same way.
    const TPoint origin = Source->ClientToScreen({0, 0});
    if (Source->Width() > 0 && Source->Height() > 0)
        Object->SetMouseDelta(static_cast<double>(Start.x - origin.X) / Source->Width(),
                              static_cast<double>(Start.y - origin.Y) / Source->Height());
    Images = Object->GetDragImages();
    if (Images && Images->Count() > 0) {
        HWND window = TopWindowAt(Start);
        const TPoint at = WindowPoint(window, Start);
        if (!Images->BeginDrag(window, at.X, at.Y)) Images = nullptr;
    } else {
        Images = nullptr;
    }
}

void TDragSession::MoveImages(POINT p) {
    if (Images && !IsLiveObject(Images)) Images = nullptr;
    if (!Images) return;
    HWND window = TopWindowAt(p);
    const TPoint at = WindowPoint(window, p);
    if (window != Images->DragHandle()) Images->DragLock(window, at.X, at.Y);
    else Images->DragMove(at.X, at.Y);
}

// The images may belong to a control that went before the drag ended; a list that goes ends
// its own drawing.
void TDragSession::HideImages() {
    if (Images && IsLiveObject(Images)) Images->EndDrag();
    Images = nullptr;
}

void TDragSession::MoveTo(POINT p) {
    Last = p;
    if (!Active) {
        if (std::abs(p.x - Start.x) < Threshold && std::abs(p.y - Start.y) < Threshold) return;
        Activate();
    }
    Object->SetDragPos({p.x, p.y});
    Object->SetDragHandle(WindowFromPoint(p));
    MoveImages(p);
    if (Docking()) DockMove(p);
    else DragMove(p);
}

void TDragSession::DragMove(POINT p) {
    TControl* now = FindDragTarget({p.x, p.y}, false);
    if (now != Target && Target) {
        const TPoint at = ClientPoint(Target, p);
        bool ignored = false;
        Target->DragOver(Carried(), at.X, at.Y, TDragState::dsDragLeave, ignored);
    }
    const TDragState state = now == Target ? TDragState::dsDragMove : TDragState::dsDragEnter;
    Target = now;
    Accepted = false;
    Object->SetDragTarget(Target);
    TPoint at{};
    if (Target) {
        at = ClientPoint(Target, p);
        Object->SetDragTargetPos(at);
        Target->DragOver(Carried(), at.X, at.Y, state, Accepted);
    }
    const TCursor cursor = Object->GetDragCursor(Accepted, at.X, at.Y);
    Screen->SetCursor(Accepted && cursor == crDrag ? Source->DragCursor() : cursor);
}

// Over a site that takes it the dock rectangle shows where the control would go; elsewhere it
// shows the control floating at the pointer, held where the drag took it.
void TDragSession::DockMove(POINT p) {
    TDragDockObject* dock = DockObject();
    TWinControl* site = FindDockSite(Source, p);
    if (site != DockTarget && DockTarget) {
        const TPoint at = ClientPoint(DockTarget, p);
        bool ignored = false;
        DockTarget->DockOver(dock, at.X, at.Y, TDragState::dsDragLeave, ignored);
    }
    const TDragState state = site == DockTarget ? TDragState::dsDragMove : TDragState::dsDragEnter;
    DockTarget = site;
    Accepted = false;
    dock->SetDragTarget(site);
    if (site) {
        const TPoint at = ClientPoint(site, p);
        dock->SetDragTargetPos(at);
        Accepted = true;
        site->DockOver(dock, at.X, at.Y, state, Accepted);
    }
    dock->SetFloating(!Accepted);
    if (!Accepted) {
        const int width = Source->UndockWidth(), height = Source->UndockHeight();
        dock->SetDockRect(Bounds(p.x - static_cast<int>(dock->MouseDeltaX() * width),
                                 p.y - static_cast<int>(dock->MouseDeltaY() * height), width, height));
        dock->SetDropAlign(TAlign::alNone);
        dock->SetDropOnControl(nullptr);
    }
    dock->DrawDockImage();
    Screen->SetCursor(Source->DragCursor());
}

void TDragSession::Forget(TControl* control) {
    if (Target == control) Target = nullptr;
    if (DockTarget == control) DockTarget = nullptr;
    if (Docking() && DockObject()->DropOnControl() == control) DockObject()->SetDropOnControl(nullptr);
}

// Nothing is told: the source is half gone, and the target would be handed it.
void TDragSession::Abandon() {
    HideImages();
    if (Docking()) DockObject()->EraseDockImage();
    if (Screen) Screen->SetCursor(crDefault);
}

void TDragSession::Finish(bool drop) {
    Object->SetCancelling(!drop);
    HideImages();
    if (Docking()) FinishDock(drop);
    else FinishDrag(drop);
}

void TDragSession::FinishDock(bool drop) {
    TDragDockObject* dock = DockObject();
    dock->EraseDockImage();
    Screen->SetCursor(crDefault);
    if (Source->MouseCapture()) Source->SetMouseCapture(false);
    TWinControl* docked = nullptr;
    TPoint at{};
    if (Active && DockTarget) {
        at = ClientPoint(DockTarget, Last);
        if (drop && Accepted) docked = DockTarget;
        else DockTarget->DockOver(dock, at.X, at.Y, TDragState::dsDragLeave, Accepted);
    }
    if (docked) docked->DockDrop(dock, at.X, at.Y);
    else if (drop && Active && dock->Floating()) Source->ManualFloat(dock->DockRect());
    if (!docked) at = {};
    Source->DoEndDock(docked, at.X, at.Y);
}

void TDragSession::FinishDrag(bool drop) {
    TControl* dropped = nullptr;
    TPoint at{};
    if (Active && Target) {
        at = ClientPoint(Target, Last);
        if (drop && Accepted) dropped = Target;
        else Target->DragOver(Carried(), at.X, at.Y, TDragState::dsDragLeave, Accepted);
    }
    if (!dropped) at = {};
    Screen->SetCursor(crDefault);
    if (Source->MouseCapture()) Source->SetMouseCapture(false);
    if (dropped) dropped->DragDrop(Carried(), at.X, at.Y);
    Source->DoEndDrag(dropped, at.X, at.Y);
}

void TControl::BeginDrag(bool immediate, int threshold) {
    if (Session) return;
    TDragObject* object = nullptr;
    std::unique_ptr<TDragObject> made;
    if (FDragKind == TDragKind::dkDock) {
        DoStartDock(object);
        if (!object) made = std::make_unique<TDragDockObject>(this);
    } else {
        DoStartDrag(object);
        if (!object) made = std::make_unique<TDragControlObject>(this);
    }
    if (!object) object = made.get();
    // Where the pointer was for the message being handled (the press, for an automatic drag).
    const DWORD at = GetMessagePos();
    const POINT start{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    if (threshold < 0) threshold = Mouse ? Mouse->DragThreshold() : 5;
    Session = std::make_unique<TDragSession>(this, object, std::move(made), start, threshold, immediate);
    SetMouseCapture(true);
    if (immediate) Session->MoveTo(start);
}

void TControl::EndDrag(bool drop) {
    if (!Dragging()) return;
    // The session goes first, so that the end events may start another drag.
    std::unique_ptr<TDragSession> ending = std::move(Session);
    ending->Finish(drop);
}

bool TControl::Dragging() const { return Session && Session->Source == this; }

void TControl::LeaveDrag() {
    if (!Session) return;
    if (Session->Source != this) {
        Session->Forget(this);
        return;
    }
    std::unique_ptr<TDragSession> ending = std::move(Session);
    ending->Abandon();
}

void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
    // A control takes drags only where a handler says it does.
    accept = static_cast<bool>(OnDragOver);
    OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y) { OnDragDrop(this, source, x, y); }

bool TControl::DragMessage(TMessage& message) {
    if (!Dragging()) return false;
    switch (message.Msg) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP: {
            // The message's own point: moves queued together reach the control as one.
            const TPoint at = ClientToScreen({GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)});
            const POINT p{at.X, at.Y};
            if (message.Msg == WM_MOUSEMOVE || p.x != Session->Last.x || p.y != Session->Last.y) Session->MoveTo(p);
            if (message.Msg == WM_LBUTTONUP) EndDrag(true);
            return true;
        }
        case WM_RBUTTONDOWN:
        case WM_CANCELMODE:
            EndDrag(false);
            return true;
        case WM_KEYDOWN:
            if (message.WParam != VK_ESCAPE) return false;
            EndDrag(false);
            return true;
        case WM_CAPTURECHANGED:
            // Another window took the pointer: the drag cannot go on.
            if (reinterpret_cast<HWND>(message.LParam) != nullptr) EndDrag(false);
            return false;
        default:
            return false;
    }
}
