// The windowed control's members for callers outside the framework's own flow: controls in foreign
// windows, messages to every child, painting into a device context, scaling and scrolling.
#include <algorithm>

#include "framework/core/StringRoutines.h"
#include "framework/ui/ControlActionLink.h"
#include "framework/ui/UiErrors.h"
#include "framework/ui/WinControl.h"

TWinControl* TWinControl::CreateParentedControl(TClass cls, HWND parentWindow) {
    // The class is checked before anything is created, so the cast below holds. A null class takes
    // the same exception, with "?" in place of its name.
    if (!cls || !cls->InheritsFrom(&TWinControl::StaticClass()))
        throw EInvalidOperation(std::string(cls ? cls->Name : "?") + " is not a windowed control class");
    auto* control = static_cast<TWinControl*>(CreateObject(cls, nullptr));
    control->SetParentWindow(parentWindow);
    return control;
}

// The brush is made on the first call and stays owned by the control. Its color is set again on
// each call, so a color the caller gives it lasts until Brush is next called.
TBrush* TWinControl::Brush() {
    if (!FBrushObject) FBrushObject = std::make_unique<TBrush>();
    FBrushObject->SetColor(Color());
    return FBrushObject.get();
}

void TWinControl::Broadcast(TMessage& message) {
    // The loop runs over a copy of the list, because a handler may add or remove children. The
    // first child that leaves a nonzero Result ends the broadcast.
    for (TControl* child : std::vector<TControl*>(FControls)) {
        child->WindowProc(message);
        if (message.Result != 0) return;
    }
}

TControl* TWinControl::FindChildControl(const std::string& name) const {
    for (TControl* child : FControls)
        if (SameText(child->Name(), name)) return child;
    return nullptr;
}

void TWinControl::PaintTo(HDC dc, int x, int y) {
    FControlState.Include(TControlStateFlag::csPaintCopy);
    const int saved = SaveDC(dc);
    // From here the control's own (0, 0) lies at (x, y), and the clip below is in these shifted
    // coordinates. Nested calls add up: painted at 10, a child whose Left is 5 starts at 15.
    MoveWindowOrg(dc, x, y);
    IntersectClipRect(dc, 0, 0, Width(), Height());
    try {
        Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dc));
        Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
        for (TControl* child : FControls)
            if (auto* win = dynamic_cast<TWinControl*>(child); win && win->Visible())
                win->PaintTo(dc, win->Left(), win->Top());
    } catch (...) {
        RestoreDC(dc, saved);
        FControlState.Exclude(TControlStateFlag::csPaintCopy);
        throw;
    }
    RestoreDC(dc, saved);
    FControlState.Exclude(TControlStateFlag::csPaintCopy);
}

void TWinControl::ChangeScale(int m, int d) {
    DisableAlign();
    for (TControl* child : FControls) child->ChangeScale(m, d);
    TControl::ChangeScale(m, d);
    EnableAlign();
}

// The control keeps its place; what is inside it grows or shrinks with it.
void TWinControl::ScaleBy(int m, int d) {
    // MulDiv reports a zero divisor as -1, which would otherwise become the new size.
    if (d == 0) return;
    DisableAlign();
    for (TControl* child : FControls) child->ChangeScale(m, d);
    // With m = 3 and d = 2 a width of 200 becomes 300; MulDiv rounds to the nearest whole number.
    SetBounds(Left(), Top(), MulDiv(Width(), m, d), MulDiv(Height(), m, d));
    if (!ParentFont()) Font()->SetHeight(MulDiv(Font()->Height(), m, d));
    EnableAlign();
}

// The system moves the pixels and the child windows; windowless children and children without a
// window yet only change their place.
void TWinControl::ScrollBy(int deltaX, int deltaY) {
    const bool shown = FHandle && IsWindowVisible(FHandle);
    if (shown) ScrollWindow(FHandle, deltaX, deltaY, nullptr, nullptr);
    for (TControl* child : std::vector<TControl*>(FControls)) {
        auto* win = dynamic_cast<TWinControl*>(child);
        // ScrollWindow has already moved this child's window, so adding the delta here would count
        // it twice. UpdateBounds takes up the new place after the loop.
        if (win && win->FHandle && shown) continue;
        child->FLeft += deltaX;
        child->FTop += deltaY;
        if (win && win->FHandle)
            SetWindowPos(win->FHandle, nullptr, win->Left(), win->Top(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (shown) {
        for (TControl* child : FControls)
            if (auto* win = dynamic_cast<TWinControl*>(child); win && win->FHandle) win->UpdateBounds();
        UpdateWindow(FHandle);
    }
}

std::unique_ptr<TActionLink> TWinControl::CreateActionLink() { return std::make_unique<TWinControlActionLink>(this); }
