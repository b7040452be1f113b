// Dragging a control: the drag that one control starts, the controls it passes over and the one
// it is dropped on.
#include <cstdlib>
#include <memory>

#include "framework/ui/Control.h"
#include "framework/ui/DragObject.h"
#include "framework/ui/Screen.h"
#include "framework/ui/WinControl.h"

namespace {
constexpr int DefaultDragThreshold = 5;
}  // namespace

// The one drag that can run at a time: the pointer belongs to it until the button comes up.
class TDragSession {
public:
    TDragSession(TControl* source, TDragObject* object, POINT start, int threshold, bool active)
        : Source(source), Object(object), Start(start), Threshold(threshold), Active(active) {}

    // What the drag events name as the thing dragged.
    TObject* Carried() const { return Object ? static_cast<TObject*>(Object) : Source; }
    bool Docking() const { return Source->DragKind() == TDragKind::dkDock; }

    void MoveTo(POINT p);
    void Finish(bool drop);

    TControl* Source;
    TDragObject* Object;
    POINT Start;
    int Threshold;
    bool Active;
    TControl* Target = nullptr;
    bool Accepted = false;
    POINT Last{};
};

namespace {
std::unique_ptr<TDragSession> Session;

// The framework's control under a screen point: a graphic child of the windowed control there
// when one is under it, else that control.
TControl* ControlAtScreen(POINT p) {
    HWND window = WindowFromPoint(p);
    TWinControl* control = nullptr;
    while (window && !(control = FindControl(window))) window = GetParent(window);
    if (!control) return nullptr;
    TControl* child = control->ControlAtPos(control->ScreenToClient({p.x, p.y}), false);
    return child ? child : control;
}

TPoint ClientPoint(const TControl* control, POINT p) { return control->ScreenToClient({p.x, p.y}); }
}  // namespace

void TDragSession::MoveTo(POINT p) {
    Last = p;
    if (!Active) {
        if (std::abs(p.x - Start.x) < Threshold && std::abs(p.y - Start.y) < Threshold) return;
        Active = true;
    }
    if (Docking()) {
        Screen->SetCursor(Source->DragCursor());
        return;
    }
    TControl* now = ControlAtScreen(p);
    if (now != Target && Target) {
        const TPoint at = ClientPoint(Target, p);
        bool ignored = false;
        Target->DragOver(Carried(), at.X, at.Y, TDragState::dsDragLeave, ignored);
    }
    const TDragState state = now == Target ? TDragState::dsDragMove : TDragState::dsDragEnter;
    Target = now;
    Accepted = false;
    if (Target) {
        const TPoint at = ClientPoint(Target, p);
        Target->DragOver(Carried(), at.X, at.Y, state, Accepted);
    }
    Screen->SetCursor(Accepted ? Source->DragCursor() : crNoDrop);
}

void TDragSession::Finish(bool drop) {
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
    if (Docking()) Source->DoEndDock(dropped, at.X, at.Y);
    else Source->DoEndDrag(dropped, at.X, at.Y);
}

void TControl::BeginDrag(bool immediate, int threshold) {
    if (Session) return;
    TDragObject* object = nullptr;
    if (FDragKind == TDragKind::dkDock) DoStartDock(object);
    else DoStartDrag(object);
    // Where the pointer was for the message being handled (the press, for an automatic drag).
    const DWORD at = GetMessagePos();
    const POINT start{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    Session = std::make_unique<TDragSession>(this, object, start, threshold < 0 ? DefaultDragThreshold : threshold,
                                             immediate);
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
