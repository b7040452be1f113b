/*
 * Ties a control to a system window: creates and destroys the window, lays out and paints the
 * children, and turns window messages into method calls. A message enters at InitWndProc, which
 * finds the control through a window property; WndProc passes mouse messages over graphic children
 * to them, Dispatch looks up handlers in a table, and DefaultHandler gives what is left to the
 * window class's original procedure. Notifications from child controls return to the child as CN_
 * messages. FHandle stays null until a window is needed, and fields such as FText and the bounds
 * carry the state from one window to the next.
 */
#include "framework/ui/WinControl.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <shellapi.h>

#include "framework/core/Properties.h"
#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/ui/GdiObjects.h"
#include "framework/ui/ImeMode.h"
#include "framework/ui/Screen.h"

namespace {

// The property of a window that holds its control, named by the global atom of the name.
LPCSTR ControlProperty() { return MAKEINTATOM(ControlAtom()); }

// For a handle that names no window the process id stays 0, which is not the current process, so
// the answer is false.
bool IsOwnWindow(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

// The control whose window is being created: its window procedure learns its control from here
// for the messages that arrive before CreateWindowEx returns.
thread_local TWinControl* CreationControl = nullptr;

// The notification header a parent is handing back to its child as CN_NOTIFY. Anyone may send
// CN_NOTIFY with any parameter; only this one is read as a header.
thread_local LPARAM ReflectedNotification = 0;

// The graphic control that holds the mouse. Having no window, it borrows its parent's for the
// system capture, and this remembers which child it is for. It is null when a windowed control has
// the capture.
TControl* CaptureControl = nullptr;

}  // namespace

// The name holds this module's instance and the thread that first asked, so no other module's
// property (nor another copy of ours) is read as one of our pointers.
const std::string& ControlPropertyName() {
    // Built once and then kept, so the thread part does not change when other threads ask. The
    // text needs 10 letters, 16 and 8 hex digits and the closing zero, 35 bytes of the 48.
    static const std::string name = [] {
        char text[48];
        snprintf(text, sizeof text, "ControlOfs%016llX%08lX",
                 static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr))),
                 static_cast<unsigned long>(GetCurrentThreadId()));
        return std::string(text);
    }();
    return name;
}

ATOM ControlAtom() {
    static const ATOM atom = GlobalAddAtomA(ControlPropertyName().c_str());
    return atom;
}

// The window procedure of the window classes CreateWnd registers. It looks the control up in the
// window's property, or adopts CreationControl for a window still being created, and lets the
// control's WindowProc fill in the result.
LRESULT CALLBACK InitWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* control = static_cast<TWinControl*>(GetPropA(window, ControlProperty()));
    if (!control && CreationControl) {
        control = CreationControl;
        // Cleared with the first message, so that a window created while this one handles its
        // creation messages is not taken for the same control.
        CreationControl = nullptr;
        control->FHandle = window;
        SetPropA(window, ControlProperty(), control);
    }
    // A window with no control attached, such as one whose property WMNCDestroy has removed, still
    // needs an answer.
    if (!control) return DefWindowProcA(window, msg, wParam, lParam);
    TMessage message{msg, wParam, lParam, 0};
    try {
        control->WindowProc(message);
    } catch (...) {
        // Nothing may unwind through the system's code: the application reports it instead.
        Application->HandleException(control);
    }
    return message.Result;
}

// Only a window of this process can hold one of our controls: the property of another process's
// window would be that process's pointer.
TWinControl* FindControl(HWND handle) {
    if (!handle || !IsOwnWindow(handle)) return nullptr;
    return static_cast<TWinControl*>(GetPropA(handle, ControlProperty()));
}

// The system's capture decides, not CaptureControl: the capture can move without passing through
// SetCaptureControl. The remembered graphic child counts only while its parent's window is the one
// that holds the capture; otherwise it is forgotten and the control of the capturing window, if it
// is one of ours, is returned.
TControl* GetCaptureControl() {
    HWND capture = GetCapture();
    if (!capture) {
        CaptureControl = nullptr;
        return nullptr;
    }
    if (CaptureControl && CaptureControl->Parent() && CaptureControl->Parent()->HandleAllocated() &&
        CaptureControl->Parent()->Handle() == capture)
        return CaptureControl;
    CaptureControl = nullptr;
    return FindControl(capture);
}

void SetCaptureControl(TControl* control) {
    // Reset first, so that the windowed case and the early returns below leave no graphic child
    // remembered.
    CaptureControl = nullptr;
    if (!control) {
        ReleaseCapture();
        return;
    }
    if (auto* win = dynamic_cast<TWinControl*>(control)) {
        SetCapture(win->Handle());
        return;
    }
    // A graphic control without a parent has no window to borrow, so the system capture stays
    // where it was.
    if (!control->Parent()) return;
    SetCapture(control->Parent()->Handle());
    CaptureControl = control;
}

// Both tables are built on the first call. TControl's record is asked for while this one is being
// made, so the base record exists before the derived one.
const TClassInfo& TWinControl::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TWinControl::Ctl3D, &TWinControl::SetCtl3D>("Ctl3D", TypeInfos::Boolean, 1),
        Property<&TWinControl::DockSite, &TWinControl::SetDockSite>("DockSite", TypeInfos::Boolean, 0),
        Property<&TWinControl::ImeMode, &TWinControl::SetImeMode>("ImeMode", TypeInfos::ImeMode, 3),
        Property<&TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D>("ParentCtl3D", TypeInfos::Boolean, 1),
        Property<&TWinControl::TabOrder, &TWinControl::SetTabOrder>("TabOrder", TypeInfos::Integer, -1),
        Property<&TWinControl::TabStop, &TWinControl::SetTabStop>("TabStop", TypeInfos::Boolean, 0),
        Property<&TWinControl::UseDockManager, &TWinControl::SetUseDockManager>("UseDockManager",
                                                                                TypeInfos::Boolean, 0),
        Property<&TWinControl::OnDockDrop, &TWinControl::OnDockDrop>("OnDockDrop", TypeInfos::DockDropEvent),
        Property<&TWinControl::OnDockOver, &TWinControl::OnDockOver>("OnDockOver", TypeInfos::DockOverEvent),
        Property<&TWinControl::OnEnter, &TWinControl::OnEnter>("OnEnter", TypeInfos::NotifyEvent),
        Property<&TWinControl::OnExit, &TWinControl::OnExit>("OnExit", TypeInfos::NotifyEvent),
        Property<&TWinControl::OnKeyDown, &TWinControl::OnKeyDown>("OnKeyDown", TypeInfos::KeyEvent),
        Property<&TWinControl::OnKeyPress, &TWinControl::OnKeyPress>("OnKeyPress", TypeInfos::KeyPressEvent),
        Property<&TWinControl::OnKeyUp, &TWinControl::OnKeyUp>("OnKeyUp", TypeInfos::KeyEvent),
        Property<&TWinControl::OnMouseWheel, &TWinControl::OnMouseWheel>("OnMouseWheel", TypeInfos::MouseWheelEvent),
        Property<&TWinControl::OnMouseWheelDown, &TWinControl::OnMouseWheelDown>("OnMouseWheelDown",
                                                                                 TypeInfos::MouseWheelUpDownEvent),
        Property<&TWinControl::OnMouseWheelUp, &TWinControl::OnMouseWheelUp>("OnMouseWheelUp",
                                                                             TypeInfos::MouseWheelUpDownEvent),
        Property<&TWinControl::OnUnDock, &TWinControl::OnUnDock>("OnUnDock", TypeInfos::UnDockEvent),
    };
    static const TClassInfo info = ClassInfoOf<TWinControl>("TWinControl", &TControl::StaticClass(), props);
    return info;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

// The order matters: the control leaves its parent and loses its window while its children still
// exist, then the children go, then the other owned components. Virtual calls from here reach this
// class's versions only, so a derived class that overrides DestroyWnd has to destroy the window in
// its own destructor.
TWinControl::~TWinControl() {
    Destroying();
    ForgetDockClients();
    // Leaving takes the control out of the parent's FControls, which is also what lets the loop
    // below come to an end when a parent deletes its children.
    if (FParent) SetParent(nullptr);
    DestroyHandle();
    // Child controls go with their parent; owned components that are not children follow.
    while (!FControls.empty()) delete FControls.back();
    DestroyComponents();
    // Last, since windows may use the font and brush up to the moment they are destroyed.
    ReleaseGdiObjects();
}

// Setting the handles to null makes a second call harmless and lets BrushHandle make a new brush
// when asked.
void TWinControl::ReleaseGdiObjects() {
    if (FBrush) DeleteObject(FBrush);
    FBrush = nullptr;
    if (FFontHandle) DeleteObject(FFontHandle);
    FFontHandle = nullptr;
}

// Creates the window, and those of the parents, when there is none yet, so merely asking for the
// handle can have large effects or raise an error. Code that only wants to know whether there is a
// window should test FHandle.
HWND TWinControl::Handle() {
    HandleNeeded();
    return FHandle;
}

void TWinControl::HandleNeeded() {
    if (FHandle) return;
    // From the top down, as a child window cannot be created before its parent's.
    if (FParent) FParent->HandleNeeded();
    CreateHandle();
}

// For a control placed in a window that is not one of our controls. It is ignored when there is a
// parent control. An existing window is destroyed, since it sits in the old place, and
// UpdateControlState makes a new one if the control should show.
void TWinControl::SetParentWindow(HWND window) {
    if (FParent || window == FParentWindow) return;
    FParentWindow = window;
    if (FHandle) {
        DestroyHandle();
    }
    UpdateControlState();
}

// The window holds the current text while it exists, as the user may have typed into it; FText is
// then only the copy from before. DestroyWnd and WMDestroy bring FText up to date.
std::string TWinControl::GetText() const {
    if (!FHandle) return FText;
    const int length = GetWindowTextLengthA(FHandle);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    // GetWindowTextA returns the number of characters really copied, which may be less than the
    // length announced; the resize also drops the closing zero.
    text.resize(static_cast<std::size_t>(GetWindowTextA(FHandle, text.data(), length + 1)));
    return text;
}

void TWinControl::StoreText(const std::string& text) {
    FText = text;
    if (FHandle) SetWindowTextA(FHandle, text.c_str());
}

// Describes the window from the control's fields without creating it. An override calls this first
// and then changes what it needs. ClientRect calls it too, when there is no window, so an override
// must not rely on a window being created afterwards.
void TWinControl::CreateParams(TCreateParams& params) {
    params.Caption = FText;
    params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    // A container leaves its windowed children's area out of its own painting, which would
    // otherwise run over them.
    if (FControlStyle.Contains(TControlStyleFlag::csAcceptsControls)) params.Style |= WS_CLIPCHILDREN;
    if (!Enabled()) params.Style |= WS_DISABLED;
    if (TabStop()) params.Style |= WS_TABSTOP;
    params.ExStyle |= BiDiExStyle();
    params.X = Left();
    params.Y = Top();
    params.Width = Width();
    params.Height = Height();
    params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    // Becomes FDefWndProc in CreateWnd, and PaintWindow recognises by it a window that is not
    // built on a system class.
    params.WindowClass.lpfnWndProc = DefWindowProcA;
    params.WindowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    // Each control class gets a window class under its own name, even when it is built on a system
    // class.
    params.WinClassName = ClassName();
}

// Bases the window on an existing class, looked for first among this module's classes and then
// among the system's. The whole WindowClass is replaced, so changes to its style or cursor must
// come after this call. The class's own procedure ends up as FDefWndProc, which is how the
// system's behaviour stays reachable.
void TWinControl::CreateSubClass(TCreateParams& params, const char* baseClassName) {
    WNDCLASSA base{};
    if (!GetClassInfoA(GetModuleHandleA(nullptr), baseClassName, &base) && !GetClassInfoA(nullptr, baseClassName, &base))
        throw Exception(std::string("The window class ") + baseClassName + " is unknown");
    params.WindowClass = base;
    params.BaseClassName = baseClassName;
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    if (params.Style & WS_CHILD) {
        // The parent's Handle() creates its window if necessary. A top-level window, whose
        // CreateParams has dropped WS_CHILD, skips this and needs no parent.
        if (FParent) params.WndParent = FParent->Handle();
        else params.WndParent = FParentWindow;
        if (!params.WndParent) throw Exception("Control '" + Name() + "' has no parent window");
    }
    // Kept before the class is registered with InitWndProc in its place; DefaultHandler calls it
    // for messages no handler used up.
    FDefWndProc = params.WindowClass.lpfnWndProc;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA registered{};
    const bool known = GetClassInfoA(instance, params.WinClassName.c_str(), &registered);
    // A class already registered with our procedure is reused as it stands, so the style and
    // cursor in params count only for the first window of that name. A class of that name with
    // another procedure is removed and registered anew; while windows of it exist the system
    // refuses, and the registration then fails with the exception below.
    if (!known || registered.lpfnWndProc != InitWndProc) {
        if (known) UnregisterClassA(params.WinClassName.c_str(), instance);
        WNDCLASSA windowClass = params.WindowClass;
        windowClass.lpfnWndProc = InitWndProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = params.WinClassName.c_str();
        if (!RegisterClassA(&windowClass)) throw Exception("Cannot register the window class " + params.WinClassName);
    }
    CreateWindowHandle(params);
    if (!FHandle) throw Exception("Error creating the window of '" + Name() + "'");
}

// Creates the window with CreationControl set, so that InitWndProc can attach the control on the
// first message and the creation messages already reach its handlers.
void TWinControl::CreateWindowHandle(const TCreateParams& params) {
    CreationControl = this;
    HWND window = CreateWindowExA(params.ExStyle, params.WinClassName.c_str(), params.Caption.c_str(), params.Style,
                                  params.X, params.Y, params.Width, params.Height, params.WndParent, nullptr,
                                  GetModuleHandleA(nullptr), params.Param);
    // Reset even when creation failed before a message came, or the next window created would be
    // bound to this control.
    CreationControl = nullptr;
    // Only needed when no message came through InitWndProc during creation, which would have set
    // both already.
    if (window && !FHandle) {
        FHandle = window;
        SetPropA(window, ControlProperty(), this);
    }
}

// Creates the window and then gives it what the creation parameters cannot carry: the font, the
// acceptance of dropped files and the place among its siblings. csCreating is set only while
// CreateWnd runs and is taken away on failure too.
void TWinControl::CreateHandle() {
    if (FHandle) return;
    FControlState.Include(TControlStateFlag::csCreating);
    try {
        CreateWnd();
    } catch (...) {
        FControlState.Exclude(TControlStateFlag::csCreating);
        throw;
    }
    FControlState.Exclude(TControlStateFlag::csCreating);
    SendMessageA(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandleOf(*Font(), FFontHandle)), 0);
    if (FAcceptFiles) DragAcceptFiles(FHandle, TRUE);
    if (FParent) {
        // Keep the windows' z-order the order of the controls.
        HWND after = HWND_BOTTOM;
        for (TControl* sibling : FParent->FControls) {
            if (sibling == this) break;
            if (auto* win = dynamic_cast<TWinControl*>(sibling); win && win->FHandle) after = win->FHandle;
        }
        SetWindowPos(FHandle, after == HWND_BOTTOM ? HWND_BOTTOM : after, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    // The system may have given the window another size or place than asked for, so the fields are
    // read back.
    UpdateBounds();
}

void TWinControl::DestroyHandle() {
    if (!FHandle) return;
    // Children first and one by one: the system would destroy their windows together with this
    // one, but their DestroyWnd overrides would not run and could not release what they hold.
    for (TControl* child : FControls)
        if (auto* win = dynamic_cast<TWinControl*>(child)) win->DestroyHandle();
    DestroyWnd();
}

void TWinControl::DestroyWnd() {
    // Must come before the window goes, as the text is lost with it; CreateParams uses FText as
    // the caption of the next window.
    FText = GetText();
    DestroyWindowHandle();
}

void TWinControl::DestroyWindowHandle() {
    FControlState.Include(TControlStateFlag::csDestroyingHandle);
    HWND window = FHandle;
    if (window) DestroyWindow(window);
    FControlState.Exclude(TControlStateFlag::csDestroyingHandle);
    // WMNCDestroy has normally cleared the handle during DestroyWindow. This covers the case where
    // that message did not reach it.
    if (FHandle == window && window) {
        RemovePropA(window, ControlProperty());
        FHandle = nullptr;
    }
    FShowing = false;
}

void TWinControl::RecreateWnd() {
    // Sent as a message, so a control can handle it in its own way. Without a window there is
    // nothing to do, as the next one is created from the current fields anyway.
    if (FHandle) Perform(CM_RECREATEWND, 0, 0);
}

// The focus is noted before the window goes and given back only if there is a new one. A control
// that should not show stays without a window until something asks for its handle.
void TWinControl::CMRecreateWnd(TMessage&) {
    const bool wasFocused = Focused();
    DestroyHandle();
    UpdateControlState();
    if (wasFocused && FHandle) ::SetFocus(FHandle);
}

// Adds the control at the end, which makes it the topmost graphic child and the last in tab order.
// FParent is set first, because the calls that follow look at the parent.
void TWinControl::InsertControl(TControl* control) {
    control->FParent = this;
    FControls.push_back(control);
    if (auto* win = dynamic_cast<TWinControl*>(control)) {
        FTabList.push_back(win);
        // While the parent is being loaded the child's window is left for later, since its
        // properties may not be set yet.
        if (FHandle && !ComponentState().Contains(TComponentStateFlag::csLoading)) win->UpdateControlState();
    }
    // A child being read from a description is not told of the parent's settings at this point;
    // otherwise it is told at once, so that it can follow them.
    if (!control->ComponentState().Contains(TComponentStateFlag::csReading)) {
        control->Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
        control->Perform(CM_PARENTCOLORCHANGED, 0, 0);
        control->Perform(CM_PARENTFONTCHANGED, 0, 0);
        control->Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
        control->Perform(CM_PARENTCTL3DCHANGED, 0, 0);
    }
    control->UpdateAnchorRules();
    control->Invalidate();
    Realign();
}

// The steps before FParent is cleared need the parent: the form moves the focus away before the
// window is destroyed, and a graphic child asks for repainting of the area it leaves.
void TWinControl::RemoveControl(TControl* control) {
    if (auto* win = dynamic_cast<TWinControl*>(control)) {
        if (TCustomForm* form = GetParentForm(this)) form->DefocusControl(win, true);
        win->DestroyHandle();
        std::erase(FTabList, win);
    } else {
        control->Invalidate();
    }
    // A removed control must not go on receiving mouse messages, and it may be about to be
    // deleted.
    if (CaptureControl == control) CaptureControl = nullptr;
    std::erase(FControls, control);
    control->FParent = nullptr;
    Realign();
}

// Climbs the parents from the given control. A control counts as containing itself, and null is
// contained in nothing.
bool TWinControl::ContainsControl(const TControl* control) const {
    while (control && control != this) control = control->Parent();
    return control == this;
}

// Searches from the last child to the first, the reverse of the order PaintControls paints in, so
// the topmost of two overlapping graphic children wins. With allowDisabled false a disabled child
// is passed over and one beneath it may be found.
TControl* TWinControl::ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (!allowWinControls && dynamic_cast<TWinControl*>(c)) continue;
        if (!c->Visible() || (!allowDisabled && !c->Enabled())) continue;
        if (!c->BoundsRect().Contains(pos)) continue;
        // The child gets the position in its own coordinates and may refuse it by answering 0.
        // With the position (30, 12) and a child at (20, 10), it is asked about (10, 2).
        TMessage hit{CM_HITTEST, 0, MAKELPARAM(pos.X - c->Left(), pos.Y - c->Top()), 0};
        c->WindowProc(hit);
        if (hit.Result != 0) return c;
    }
    return nullptr;
}

// Without a window only the fields change and the children are laid out directly. With one, the
// window is moved first and the fields follow from what the system made of it.
void TWinControl::SetBounds(int left, int top, int width, int height) {
    CheckNewSize(width, height);
    if (left == Left() && top == Top() && width == Width() && height == Height()) return;
    if (!FHandle) {
        TControl::SetBounds(left, top, width, height);
        Realign();
        return;
    }
    // What the change uncovers is painted with the next paint, not at once: a resized parent
    // resizes its children one by one, and each immediate paint would paint the siblings' frames
    // (scroll bars and all) again.
    SetWindowPos(FHandle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE);
    UpdateBounds();
    // An anchor distance is measured anew only when the change came from elsewhere than the
    // parent's layout. Measuring during the layout would turn its results into the new rule, and
    // the child would drift as the parent is resized.
    if (FParent && !FParent->FRealigning) UpdateAnchorRules();
    RequestAlign();
}

// Takes the window as the truth and copies its rectangle into the fields. A child's rectangle is
// turned from screen into parent coordinates: (110, 220) to (210, 250) with the parent's client
// area at (100, 200) gives left 10, top 20, width 100 and height 30.
void TWinControl::UpdateBounds() {
    if (!FHandle) return;
    RECT r;
    GetWindowRect(FHandle, &r);
    if (GetWindowLongPtrA(FHandle, GWL_STYLE) & WS_CHILD) {
        HWND parent = GetParent(FHandle);
        if (parent) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    }
    FLeft = r.left;
    FTop = r.top;
    FWidth = r.right - r.left;
    FHeight = r.bottom - r.top;
}

TRect TWinControl::ClientRect() const {
    if (FHandle) {
        RECT r;
        GetClientRect(FHandle, &r);
        return TRect::From(r);
    }
    // Without a window the frame the window will have is taken off the bounds.
    TCreateParams params;
    const_cast<TWinControl*>(this)->CreateParams(params);
    RECT frame{0, 0, 0, 0};
    // Applied to an empty rectangle, this yields the frame alone. A frame of one pixel on each
    // side gives -1, -1, 1, 1, so bounds of 100 by 40 leave 98 by 38; the result does not go below
    // zero.
    AdjustWindowRectEx(&frame, params.Style, FALSE, params.ExStyle);
    return {0, 0, std::max(0, Width() - static_cast<int>(frame.right - frame.left)),
            std::max(0, Height() - static_cast<int>(frame.bottom - frame.top))};
}

TPoint TWinControl::ClientOrigin() const {
    if (FHandle) {
        POINT p{0, 0};
        ::ClientToScreen(FHandle, &p);
        return {p.x, p.y};
    }
    return TControl::ClientOrigin();
}

void TWinControl::Invalidate() {
    // The background is erased too, unless the control is opaque and covers its whole area itself,
    // where erasing would only flicker.
    if (FHandle) InvalidateRect(FHandle, nullptr, !FControlStyle.Contains(TControlStyleFlag::csOpaque));
}

void TWinControl::Update() {
    if (FHandle) UpdateWindow(FHandle);
}

void TWinControl::Repaint() {
    Invalidate();
    Update();
}

// Lays out the children now, or only notes that it is due while alignment is held back, a layout
// is running, or the control is being loaded or destroyed. The running-layout test stops the
// recursion that children resized by the layout would otherwise start.
void TWinControl::Realign() {
    if (FAlignLevel > 0 || FRealigning ||
        ComponentState().Contains(TComponentStateFlag::csLoading) ||
        ComponentState().Contains(TComponentStateFlag::csDestroying)) {
        FControlState.Include(TControlStateFlag::csAlignmentNeeded);
        return;
    }
    FControlState.Exclude(TControlStateFlag::csAlignmentNeeded);
    TRect rect = ClientRect();
    AdjustClientRect(rect);
    AlignControls(nullptr, rect);
    if (FDockManager) FDockManager->ResetBounds();
}

void TWinControl::EnableAlign() {
    // Holds nest: at level 2 the first call only brings it to 1, and the second reaches 0 and does
    // the layout, if one was asked for meanwhile. A call too many leaves the level at 0.
    if (FAlignLevel > 0 && --FAlignLevel == 0 && FControlState.Contains(TControlStateFlag::csAlignmentNeeded)) Realign();
}

// Works in two passes. Aligned children are placed first, in the fixed order top, bottom, left,
// right, client, each taking its strip off rect; then children without alignment are moved by
// their anchors. FRealigning is set throughout, which keeps SetBounds from remeasuring anchors and
// Realign from starting again.
void TWinControl::AlignControls(TControl*, TRect& rect) {
    FRealigning = true;
    const TAlign order[] = {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient};
    for (TAlign align : order) {
        std::vector<TControl*> list;
        for (TControl* c : FControls)
            if (c->Align() == align && c->Visible()) list.push_back(c);
        // Controls of one alignment keep the order they show in: the top one of alTop first, …
        auto key = [align](const TControl* c) {
            switch (align) {
                case TAlign::alTop: return c->Top();
                // Negated so that the lowest comes first: bottoms at 100 and 80 give -100 and -80,
                // and the control at 100 keeps the edge.
                case TAlign::alBottom: return -(c->Top() + c->Height());
                case TAlign::alLeft: return c->Left();
                case TAlign::alRight: return -(c->Left() + c->Width());
                default: return 0;
            }
        };
        // Stable, so controls with equal keys stay in the order of FControls; for alClient the
        // keys are all 0.
        std::stable_sort(list.begin(), list.end(), [&](TControl* a, TControl* b) { return key(a) < key(b); });
        for (TControl* c : list) AlignOne(c, rect);
    }
    // Anchors go by the whole client area, not by what the aligned children left in rect.
    const TRect client = ClientRect();
    for (TControl* c : FControls) {
        if (c->Align() != TAlign::alNone) continue;
        // The first layout that meets a child only measures its distances; there is nothing yet to
        // hold it to.
        if (!c->FAnchorsKnown) {
            c->UpdateAnchorRules();
            continue;
        }
        const TAnchors anchors = c->Anchors();
        int left = c->Left(), top = c->Top(), width = c->Width(), height = c->Height();
        // FAnchorRight is the gap to keep on the right. Take a gap of 140, left 10, width 50 and a
        // client area now 260 wide: anchored right only, the child moves to left 70; anchored on
        // both sides it stays at 10 and grows to 110.
        if (anchors.Contains(TAnchorKind::akRight)) {
            if (anchors.Contains(TAnchorKind::akLeft)) width = client.Width() - c->FAnchorRight - left;
            else left = client.Width() - c->FAnchorRight - width;
        }
        if (anchors.Contains(TAnchorKind::akBottom)) {
            if (anchors.Contains(TAnchorKind::akTop)) height = client.Height() - c->FAnchorBottom - top;
            else top = client.Height() - c->FAnchorBottom - height;
        }
        c->SetBounds(left, top, std::max(0, width), std::max(0, height));
    }
    FRealigning = false;
}

// Places one child and shortens rect by the space it takes. In an area of 200 by 100, a top child
// 20 high gets 200 by 20, then a left child 50 wide gets 50 by 80 at (0, 20), and a client child
// the remaining 150 by 80 at (50, 20).
void TWinControl::AlignOne(TControl* c, TRect& rect) {
    switch (c->Align()) {
        case TAlign::alTop:
            c->SetBounds(rect.Left, rect.Top, rect.Width(), c->Height());
            // The height is read again after SetBounds, so a control that settled on another
            // height still reserves what it really occupies.
            rect.Top += c->Height();
            break;
        case TAlign::alBottom:
            c->SetBounds(rect.Left, rect.Bottom - c->Height(), rect.Width(), c->Height());
            rect.Bottom -= c->Height();
            break;
        case TAlign::alLeft:
            c->SetBounds(rect.Left, rect.Top, c->Width(), rect.Height());
            rect.Left += c->Width();
            break;
        case TAlign::alRight:
            c->SetBounds(rect.Right - c->Width(), rect.Top, c->Width(), rect.Height());
            rect.Right -= c->Width();
            break;
        case TAlign::alClient:
            // Leaves rect as it is, so several client children lie over one another in the same
            // area.
            c->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
            break;
        case TAlign::alNone:
            break;
    }
}

// The usual way in when visibility, parent or window changes. Under a parent that is not showing
// nothing happens yet: the parent's own UpdateShowing visits its children.
void TWinControl::UpdateControlState() {
    if (FParent && !FParent->FShowing) return;  // shown with the parent later
    UpdateShowing();
}

// Works out whether the control should show and brings its window and its children into line. To
// show, the windows are created from the parent down and the children are shown before their
// parent, so the whole appears at once. To hide, the control goes first and the children follow.
void TWinControl::UpdateShowing() {
    const bool show = Visible() && (!FParent || FParent->FShowing) && !ComponentState().Contains(TComponentStateFlag::csLoading);
    if (show) {
        HandleNeeded();
        FShowing = true;  // children look at their parent's showing state
        for (TControl* c : FControls)
            if (auto* win = dynamic_cast<TWinControl*>(c)) win->UpdateShowing();
        // Put back so that the test below sees a change. As a result a control that already shows
        // gets CM_SHOWINGCHANGED again.
        FShowing = false;
    }
    if (FHandle && FShowing != show) {
        FShowing = show;
        try {
            Perform(CM_SHOWINGCHANGED, 0, 0);
        } catch (...) {
            // If the change fails, the field returns to its former value, so a later call tries
            // again.
            FShowing = !show;
            throw;
        }
        if (!show)
            for (TControl* c : FControls)
                if (auto* win = dynamic_cast<TWinControl*>(c)) win->UpdateShowing();
    }
}

void TWinControl::CMShowingChanged(TMessage&) {
    // Only the visibility changes: position, size, z-order and activation are left alone.
    SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | (FShowing ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void TWinControl::CMVisibleChanged(TMessage& message) {
    // The form has to take the focus away before the window is hidden, or it would stay on a
    // control that cannot be seen.
    if (!Visible() && FParent) {
        if (TCustomForm* form = GetParentForm(this)) form->DefocusControl(this, false);
    }
    UpdateControlState();
    TControl::Dispatch(message);
}

void TWinControl::CMEnabledChanged(TMessage& message) {
    // As with hiding, the focus leaves before the window is disabled, as a disabled window
    // receives no keys.
    if (!Enabled() && FParent) {
        if (TCustomForm* form = GetParentForm(this)) form->DefocusControl(this, false);
    }
    if (FHandle) EnableWindow(FHandle, Enabled());
    NotifyChildren(CM_ENABLEDCHANGED);
    TControl::Dispatch(message);
}

void TWinControl::CMColorChanged(TMessage& message) {
    NotifyChildren(CM_PARENTCOLORCHANGED);
    TControl::Dispatch(message);
}

void TWinControl::CMFontChanged(TMessage& message) {
    // The system keeps only the font's handle, so the window has to be told when the font changes.
    if (FHandle) SendMessageA(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandleOf(*Font(), FFontHandle)), 0);
    NotifyChildren(CM_PARENTFONTCHANGED);
    TControl::Dispatch(message);
}

void TWinControl::SetCtl3D(bool value) {
    if (value == FCtl3D) return;
    FCtl3D = value;
    // A value set directly ends following the parent; otherwise the parent's next change would
    // overwrite it.
    FParentCtl3D = false;
    Perform(CM_CTL3DCHANGED, 0, 0);
}

void TWinControl::SetParentCtl3D(bool value) {
    if (value == FParentCtl3D) return;
    FParentCtl3D = value;
    // Turning the flag on asks for the parent's value at once; turning it off keeps the present
    // value.
    if (value && FParent) Perform(CM_PARENTCTL3DCHANGED, 0, 0);
}

void TWinControl::CMCtl3DChanged(TMessage&) {
    NotifyChildren(CM_PARENTCTL3DCHANGED);
    Invalidate();
}

void TWinControl::NotifyChildren(UINT msg) {
    for (TControl* c : FControls) c->Perform(msg, 0, 0);
}

void TWinControl::SetAcceptsDroppedFiles(bool value) {
    // Remembered, so that CreateHandle can apply it again to each new window.
    FAcceptFiles = value;
    if (FHandle) DragAcceptFiles(FHandle, value);
}

// Inside a form, this control and its parents up to the top must be visible and enabled, since one
// hidden parent is enough to make the focus impossible. Without a form only the control's own
// state is asked.
bool TWinControl::CanFocus() const {
    const TCustomForm* form = GetParentForm(this);
    if (!form) return Visible() && Enabled();
    for (const TWinControl* c = this; c; c = c->FParent)
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

bool TWinControl::Focused() const { return FHandle && GetFocus() == FHandle; }

// Inside a form the form does the work, so that it knows its active control. The form itself, or a
// control without one, sets the system focus directly, after the parent has had its turn.
void TWinControl::SetFocus() {
    if (TCustomForm* form = GetParentForm(this); form && form != this) {
        form->FocusControl(this);
        return;
    }
    if (FParent) FParent->SetFocus();
    ::SetFocus(Handle());
}

// The position among the windowed siblings, counted from 0, or -1 without a parent.
int TWinControl::TabOrder() const {
    if (!FParent) return -1;
    const auto& list = FParent->FTabList;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order) {
    if (!FParent) return;
    auto& list = FParent->FTabList;
    std::erase(list, this);
    // Clamped after the control is taken out, so the position counts the others only. In A, B, C,
    // moving A to 2 or to 99 gives B, C, A, and a negative order puts it first.
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
}

void TWinControl::SetTabStop(bool value) {
    if (value == FTabStop) return;
    FTabStop = value;
    // The system reads the style bit, so an existing window needs it changed as well; a later one
    // gets it from CreateParams.
    if (FHandle) {
        LONG_PTR style = GetWindowLongPtrA(FHandle, GWL_STYLE);
        SetWindowLongPtrA(FHandle, GWL_STYLE, value ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    }
    Perform(CM_TABSTOPCHANGED, 0, 0);
}

// Appends each control followed directly by its own descendants, so tabbing goes through a panel's
// contents before it moves on to the panel's neighbour.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
    for (TWinControl* c : FTabList) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

// Walks round the flattened tab list from current and returns the first control that passes the
// tests, or null when it comes back to current without finding one. With three entries and current
// the last, forward continues at (2 + 1) % 3 = 0 and backward at (2 + 2) % 3 = 1.
TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty()) return nullptr;
    const int count = static_cast<int>(list.size());
    int start = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
    // A current that is null or not in the list starts just outside, so the first step lands on
    // the first control going forward and on the last going backward.
    if (start == count) start = goForward ? count - 1 : 0;
    int i = start;
    for (int step = 0; step < count; ++step) {
        i = goForward ? (i + 1) % count : (i + count - 1) % count;
        TWinControl* c = list[i];
        if (c == current) break;
        if ((!checkTabStop || c->TabStop()) && (!checkParent || c->FParent == this) && c->CanFocus()) return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
    // When tab stops do not matter, the search is limited to direct children, so the focus stays
    // within the group.
    if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop)) next->SetFocus();
}

// The child controls, then, for the root of a description, the components it owns that sit on
// no parent (menus, action lists, timers), which would otherwise be lost when it is written.
void TWinControl::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    // A child owned by another component than root is left out, since it belongs to that owner's
    // description.
    for (TControl* c : FControls)
        if (c->Owner() == root) proc(c);
    TComponent::GetChildren(proc, root);
}

// Changes the place among the children, and with it the order in which graphic children are
// painted and hit. The tab order is a list of its own and stays as it is. Anything but a direct
// child is ignored.
void TWinControl::SetChildOrder(TComponent* child, int order) {
    auto* control = dynamic_cast<TControl*>(child);
    if (!control || control->Parent() != this) return;
    std::erase(FControls, control);
    order = std::clamp(order, 0, static_cast<int>(FControls.size()));
    FControls.insert(FControls.begin() + order, control);
}

HBRUSH TWinControl::BrushHandle() {
    // The brush is kept until the colour changes. It stays the control's property: callers, and
    // the system when it gets it from a colour message, must not delete it.
    if (FBrush && FBrushColor == Color()) return FBrush;
    if (FBrush) DeleteObject(FBrush);
    FBrushColor = Color();
    FBrush = CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(FBrushColor)));
    return FBrush;
}

// Sees messages before Dispatch does. Its main work is to give mouse messages to graphic children,
// which have no window to receive them; the rest goes on to the inherited method.
void TWinControl::WndProc(TMessage& message) {
    switch (message.Msg) {
        case CN_NOTIFY:
            // Not a notification this control's parent reflected: nothing to read at LParam.
            if (message.LParam == 0 || message.LParam != ReflectedNotification) {
                DefaultHandler(message);
                return;
            }
            break;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK: {
            // Mouse messages over a graphic child, or while one holds the mouse, are its own.
            TPoint p{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
            // A press on a docked control's grabber drags the control out.
            if (message.Msg == WM_LBUTTONDOWN && FDockManager)
                if (TControl* client = FDockManager->GrabberAt(p); client && client->DragKind() == TDragKind::dkDock) {
                    client->BeginDrag(false);
                    return;
                }
            TControl* target = GetCaptureControl();
            if (target == this) target = nullptr;
            if (target && target->Parent() != this) target = nullptr;
            if (!target && GetCapture() != FHandle) target = ControlAtPos(p, false);
            if (!target && GetCapture() == FHandle && CaptureControl && CaptureControl->Parent() == this)
                target = CaptureControl;
            if (target && !dynamic_cast<TWinControl*>(target)) {
                TMessage forwarded = message;
                // The child expects its own coordinates: a click at (30, 12) on a child at (20,
                // 10) arrives as (10, 2). The answer is copied back, as the child worked on a copy
                // of the message.
                forwarded.LParam = MAKELPARAM(p.X - target->Left(), p.Y - target->Top());
                target->WindowProc(forwarded);
                message.Result = forwarded.Result;
                return;
            }
            break;
        }
    }
    TControl::WndProc(message);
}

// Finds the handler for a message in the table; a message without an entry goes to TControl.
// Scroll messages share WMCommand, and owner-draw and colour messages share one handler each,
// because they only need to find the child concerned.
void TWinControl::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TWinControl> table[] = {
        {WM_PAINT, &TWinControl::WMPaint},
        {WM_ERASEBKGND, &TWinControl::WMEraseBkgnd},
        {WM_SIZE, &TWinControl::WMSize},
        {WM_MOVE, &TWinControl::WMMove},
        {WM_WINDOWPOSCHANGED, &TWinControl::WMWindowPosChanged},
        {WM_WINDOWPOSCHANGING, &TWinControl::WMWindowPosChanging},
        {WM_GETMINMAXINFO, &TWinControl::WMGetMinMaxInfo},
        {WM_SETFOCUS, &TWinControl::WMSetFocus},
        {WM_KILLFOCUS, &TWinControl::WMKillFocus},
        {WM_KEYDOWN, &TWinControl::WMKeyDown},
        {WM_SYSKEYDOWN, &TWinControl::WMSysKeyDown},
        {WM_KEYUP, &TWinControl::WMKeyUp},
        {WM_SYSKEYUP, &TWinControl::WMKeyUp},
        {WM_CHAR, &TWinControl::WMChar},
        {WM_MOUSEWHEEL, &TWinControl::WMMouseWheel},
        {WM_SETCURSOR, &TWinControl::WMSetCursor},
        {WM_COMMAND, &TWinControl::WMCommand},
        {WM_HSCROLL, &TWinControl::WMCommand},
        {WM_VSCROLL, &TWinControl::WMCommand},
        {WM_NOTIFY, &TWinControl::WMNotify},
        {WM_DRAWITEM, &TWinControl::WMOwnerItem},
        {WM_MEASUREITEM, &TWinControl::WMOwnerItem},
        {WM_DELETEITEM, &TWinControl::WMOwnerItem},
        {WM_COMPAREITEM, &TWinControl::WMOwnerItem},
        {WM_CTLCOLORBTN, &TWinControl::WMCtlColor},
        {WM_CTLCOLORDLG, &TWinControl::WMCtlColor},
        {WM_CTLCOLOREDIT, &TWinControl::WMCtlColor},
        {WM_CTLCOLORLISTBOX, &TWinControl::WMCtlColor},
        {WM_CTLCOLORMSGBOX, &TWinControl::WMCtlColor},
        {WM_CTLCOLORSCROLLBAR, &TWinControl::WMCtlColor},
        {WM_CTLCOLORSTATIC, &TWinControl::WMCtlColor},
        {WM_DESTROY, &TWinControl::WMDestroy},
        {WM_NCDESTROY, &TWinControl::WMNCDestroy},
        {CN_KEYDOWN, &TWinControl::CNKeyDown},
        {CN_SYSKEYDOWN, &TWinControl::CNKeyDown},
        {CN_CHAR, &TWinControl::CNChar},
        {CN_SYSCHAR, &TWinControl::CNChar},
        {CM_ENTER, &TWinControl::CMEnter},
        {CM_EXIT, &TWinControl::CMExit},
        {CM_SHOWINGCHANGED, &TWinControl::CMShowingChanged},
        {CM_VISIBLECHANGED, &TWinControl::CMVisibleChanged},
        {CM_ENABLEDCHANGED, &TWinControl::CMEnabledChanged},
        {CM_COLORCHANGED, &TWinControl::CMColorChanged},
        {CM_FONTCHANGED, &TWinControl::CMFontChanged},
        {CM_CTL3DCHANGED, &TWinControl::CMCtl3DChanged},
        {CM_RECREATEWND, &TWinControl::CMRecreateWnd},
        {CM_BIDIMODECHANGED, &TWinControl::CMBiDiModeChanged},
    };
    if (!DispatchTo(this, table, message)) TControl::Dispatch(message);
}

// The end of the line for messages no handler used up. It answers a few framework messages itself
// and gives the system's own to the original window procedure; without a window only the inherited
// default is left.
void TWinControl::DefaultHandler(TMessage& message) {
    if (!FHandle) {
        TControl::DefaultHandler(message);
        return;
    }
    switch (message.Msg) {
        case CN_CTLCOLORBTN:
        case CN_CTLCOLORDLG:
        case CN_CTLCOLOREDIT:
        case CN_CTLCOLORLISTBOX:
        case CN_CTLCOLORMSGBOX:
        case CN_CTLCOLORSCROLLBAR:
        case CN_CTLCOLORSTATIC: {
            // The parent has sent the colour question back to this control. The colours are set in
            // the device context about to be used, and the brush for the background is the answer.
            HDC dc = reinterpret_cast<HDC>(message.WParam);
            SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(Font()->Color())));
            SetBkColor(dc, static_cast<COLORREF>(ColorToRGB(Color())));
            message.Result = reinterpret_cast<LRESULT>(BrushHandle());
            return;
        }
        case CM_CHILDKEY:
            // Climbs from parent to parent, so a control further out can take the key, until one
            // handles it or the top is reached.
            if (FParent) message.Result = FParent->Perform(CM_CHILDKEY, message.WParam, message.LParam);
            return;
        case CM_DIALOGKEY:
        case CM_DIALOGCHAR:
            // A default button or an accelerator may sit inside a panel or a group box.
            for (std::size_t i = 0; i < FControls.size() && !message.Result; ++i)
                message.Result = FControls[i]->Perform(message.Msg, message.WParam, message.LParam);
            return;
        case WM_DROPFILES:
            // Files no handler took: the drop's memory is still ours to give back.
            DragFinish(reinterpret_cast<HDROP>(message.WParam));
            message.Result = 0;
            return;
    }
    if (message.Msg >= CM_BASE) return;  // the framework's own messages mean nothing to the system
    // Goes to the class's procedure directly; sending the message to the window again would only
    // come back here.
    message.Result = CallWindowProcA(FDefWndProc, FHandle, message.Msg, message.WParam, message.LParam);
}

// A window with nothing of ours to paint leaves WM_PAINT to the system. Graphic children, a dock
// manager, custom painting or a ready device context in WParam call for PaintHandler.
void TWinControl::WMPaint(TMessage& message) {
    const bool hasGraphicChildren =
        std::any_of(FControls.begin(), FControls.end(), [](TControl* c) { return !dynamic_cast<TWinControl*>(c); });
    if (!hasGraphicChildren && !FDockManager && !FControlState.Contains(TControlStateFlag::csCustomPaint) &&
        !message.WParam) {
        DefaultHandler(message);
        return;
    }
    PaintHandler(message);
}

// A device context in WParam is painted into as it is (its origin, its clipping) and handed back
// as it came; without one the window paints its invalid part on its own.
void TWinControl::PaintHandler(TMessage& message) {
    // PaintDoubleBuffered sends WM_PAINT again with its bitmap's context in WParam, so the second
    // visit passes this test and does the real painting.
    if (FDoubleBuffered && !message.WParam) {
        PaintDoubleBuffered();
        return;
    }
    HDC dc = reinterpret_cast<HDC>(message.WParam);
    PAINTSTRUCT paint{};
    if (!dc) dc = BeginPaint(FHandle, &paint);
    const int outer = SaveDC(dc);
    try {
        const int saved = SaveDC(dc);
        // Windowed children paint themselves: keep their area out of this window's painting.
        for (TControl* c : FControls)
            if (auto* win = dynamic_cast<TWinControl*>(c); win && win->Visible() && win->FHandle)
                ExcludeClipRect(dc, c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height());
        PaintWindow(dc);
        // Drops the exclusion of the windowed children, which was meant for PaintWindow only,
        // before the graphic children are painted.
        RestoreDC(dc, saved);
        PaintControls(dc, nullptr);
        if (FDockManager) FDockManager->PaintSite(dc);
    } catch (...) {
        RestoreDC(dc, outer);
        // BeginPaint has to be matched by EndPaint on the way out of an error as well; a context
        // passed in by the caller is not ours to end.
        if (!message.WParam) EndPaint(FHandle, &paint);
        throw;
    }
    RestoreDC(dc, outer);
    if (!message.WParam) EndPaint(FHandle, &paint);
}

// The background is erased and the window painted into a bitmap, which then goes to the screen
// in one piece. The erase into the bitmap carries its device context in both parameters.
void TWinControl::PaintDoubleBuffered() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(FHandle, &paint);
    RECT client{};
    GetClientRect(FHandle, &client);
    HDC memory = CreateCompatibleDC(dc);
    // Made from the screen's context: a new memory context holds a monochrome bitmap, and one
    // compatible with it would lose the colours. The size is at least 1 by 1, even for an empty
    // client area.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1));
    HGDIOBJ old = SelectObject(memory, bitmap);
    try {
        Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), reinterpret_cast<LPARAM>(memory));
        Perform(WM_PAINT, reinterpret_cast<WPARAM>(memory), 0);
        BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    } catch (...) {
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        EndPaint(FHandle, &paint);
        throw;
    }
    // The old bitmap goes back first, as a bitmap cannot be deleted while it is selected into a
    // context.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(FHandle, &paint);
}

// A window of no system class has nothing the system would paint; its default procedure would
// only begin and end a paint of its own, validating the window behind the caller's back.
// A system control clips its painting to its client area taken in device coordinates, so into a
// context whose origin is moved it paints at the origin of a scratch bitmap (over a copy of what
// the context shows there), which then goes to the context's own origin.
void TWinControl::PaintWindow(HDC dc) {
    if (FDefWndProc == DefWindowProcA) return;
    POINT origin{};
    GetViewportOrgEx(dc, &origin);
    RECT client{};
    GetClientRect(FHandle, &client);
    // With the origin unmoved, or nothing to paint, the system control can paint straight into the
    // context.
    if ((origin.x == 0 && origin.y == 0) || client.right <= 0 || client.bottom <= 0) {
        TMessage paint{WM_PAINT, reinterpret_cast<WPARAM>(dc), 0, 0};
        // Called directly rather than through Perform, which would lead back to WMPaint and from
        // there to this method.
        DefaultHandler(paint);
        return;
    }
    HDC scratch = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ old = SelectObject(scratch, bitmap);
    // Both copies use the context's logical coordinates: with the origin at (40, 25), its point
    // (0, 0) is the pixel (40, 25), so the picture is fetched from and returned to the right
    // place.
    BitBlt(scratch, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    TMessage paint{WM_PAINT, reinterpret_cast<WPARAM>(scratch), 0, 0};
    try {
        DefaultHandler(paint);
    } catch (...) {
        SelectObject(scratch, old);
        DeleteObject(bitmap);
        DeleteDC(scratch);
        throw;
    }
    BitBlt(dc, 0, 0, client.right, client.bottom, scratch, 0, 0, SRCCOPY);
    SelectObject(scratch, old);
    DeleteObject(bitmap);
    DeleteDC(scratch);
}

// Paints the visible graphic children from first on, or all of them when first is null, in list
// order, so later ones lie on top. If first is not a child, nothing is painted.
void TWinControl::PaintControls(HDC dc, TControl* first) {
    auto it = first ? std::find(FControls.begin(), FControls.end(), first) : FControls.begin();
    for (; it != FControls.end(); ++it) {
        TControl* c = *it;
        if (dynamic_cast<TWinControl*>(c) || !c->Visible()) continue;
        const RECT bounds = c->BoundsRect().ToRECT();
        // Children wholly outside the area being painted are skipped.
        if (!RectVisible(dc, &bounds)) continue;
        const int saved = SaveDC(dc);
        // Added to the present origin, so the child paints from its own (0, 0) wherever the
        // context started. The clipping after it uses the moved coordinates, and RestoreDC undoes
        // both for the next child.
        OffsetViewportOrgEx(dc, c->Left(), c->Top(), nullptr);
        IntersectClipRect(dc, 0, 0, c->Width(), c->Height());
        c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
        RestoreDC(dc, saved);
    }
}

void TWinControl::WMEraseBkgnd(TMessage& message) {
    // Painted through a bitmap, the window is erased there and not on the screen.
    if (FDoubleBuffered && message.WParam != static_cast<WPARAM>(message.LParam)) {
        message.Result = 1;
        return;
    }
    RECT r;
    GetClientRect(FHandle, &r);
    FillRect(reinterpret_cast<HDC>(message.WParam), &r, BrushHandle());
    message.Result = 1;
}

// The fields are brought up to date before the layout, which depends on the new size, and Resize
// comes last, so its handlers find the children already placed where the layout was not put off.
void TWinControl::WMSize(TMessage& message) {
    DefaultHandler(message);
    UpdateBounds();
    Realign();
    Resize();
}

void TWinControl::WMMove(TMessage& message) {
    DefaultHandler(message);
    UpdateBounds();
}

void TWinControl::WMWindowPosChanged(TMessage& message) {
    // The system's default handling of this message is what sends WM_SIZE and WM_MOVE, so leaving
    // it out would silence WMSize and WMMove.
    DefaultHandler(message);
    UpdateBounds();
}

void TWinControl::WMSetFocus(TMessage& message) {
    // The form hears of the focus first, so that it is right about its active control even when
    // the system or a mouse click moved the focus.
    if (TCustomForm* form = GetParentForm(this); form && form != this) form->SetFocusedControl(this);
    ::SetImeMode(FHandle, FImeMode);
    DefaultHandler(message);
}

void TWinControl::WMKillFocus(TMessage& message) { DefaultHandler(message); }

void TWinControl::CMEnter(TMessage&) { DoEnter(); }
void TWinControl::CMExit(TMessage&) { DoExit(); }

// The key is passed by reference: a handler sets it to 0 to use it up, or to another value to
// replace it.
void TWinControl::KeyDown(WORD& key, TShiftState shift) { OnKeyDown(this, key, shift); }
void TWinControl::KeyPress(char& key) { OnKeyPress(this, key); }
void TWinControl::KeyUp(WORD& key, TShiftState shift) { OnKeyUp(this, key, shift); }

// Returns true when the key has been used up. A form with KeyPreview sees it first, and the test
// against this keeps the form from asking itself. A key changed by the handler is written back
// into the message, so the default handling sees the new one.
bool TWinControl::DoKeyDown(TMessage& message) {
    TCustomForm* form = GetParentForm(this);
    if (form && form != this && form->KeyPreview() && form->DoKeyDown(message)) return true;
    if (FControlStyle.Contains(TControlStyleFlag::csNoStdEvents)) return false;
    WORD key = static_cast<WORD>(message.WParam);
    KeyDown(key, KeyDataToShiftState(message.LParam));
    if (key == 0) return true;
    message.WParam = key;
    return false;
}

bool TWinControl::DoKeyPress(TMessage& message) {
    TCustomForm* form = GetParentForm(this);
    if (form && form != this && form->KeyPreview() && form->DoKeyPress(message)) return true;
    if (FControlStyle.Contains(TControlStyleFlag::csNoStdEvents)) return false;
    char key = static_cast<char>(message.WParam);
    KeyPress(key);
    if (key == 0) return true;
    // Goes through unsigned char, because a plain char may be signed: the character 0xE9 would
    // otherwise widen to a negative number instead of 233.
    message.WParam = static_cast<unsigned char>(key);
    return false;
}

// Follows the same path as DoKeyDown, the form's preview included, for the release of the key.
bool TWinControl::DoKeyUp(TMessage& message) {
    TCustomForm* form = GetParentForm(this);
    if (form && form != this && form->KeyPreview() && form->DoKeyUp(message)) return true;
    if (FControlStyle.Contains(TControlStyleFlag::csNoStdEvents)) return false;
    WORD key = static_cast<WORD>(message.WParam);
    KeyUp(key, KeyDataToShiftState(message.LParam));
    if (key == 0) return true;
    message.WParam = key;
    return false;
}

void TWinControl::WMKeyDown(TMessage& message) {
    if (!DoKeyDown(message)) DefaultHandler(message);
}

void TWinControl::WMSysKeyDown(TMessage& message) {
    // A key nobody used must reach the system here, which opens menus and handles combinations
    // such as Alt+F4 from this message.
    if (!DoKeyDown(message)) DefaultHandler(message);
}

void TWinControl::WMKeyUp(TMessage& message) {
    if (!DoKeyUp(message)) DefaultHandler(message);
}

void TWinControl::WMChar(TMessage& message) {
    if (!DoKeyPress(message)) DefaultHandler(message);
}

// The message loop hands a key to the focused control first as CN_KEYDOWN: a nonzero answer
// means the key was used (for moving between controls, say) and is not dispatched.
void TWinControl::CNKeyDown(TMessage& message) {
    // Set beforehand, so that each early return below reports the key as used; only the end of the
    // method resets it.
    message.Result = 1;
    // The order decides who wins: first the parents, then the form's shortcuts, and last the
    // dialog keys such as Tab and Enter.
    if (Perform(CM_CHILDKEY, message.WParam, reinterpret_cast<LPARAM>(this)) != 0) return;
    TCustomForm* form = GetParentForm(this);
    if (form && form->IsShortCut(message)) return;
    UINT mask = 0;
    switch (message.WParam) {
        case VK_TAB: mask = DLGC_WANTTAB; break;
        case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: mask = DLGC_WANTARROWS; break;
        case VK_RETURN: case VK_EXECUTE: case VK_ESCAPE: case VK_CANCEL: mask = DLGC_WANTALLKEYS; break;
    }
    // The form gets a dialog key only if the control does not claim it, either by answering
    // CM_WANTSPECIALKEY or through its dialog code. For Tab in a control that answers DLGC_WANTTAB
    // the result is 0, and the key is dispatched to the control as usual. Keys with no mask also
    // end there.
    if (mask && Perform(CM_WANTSPECIALKEY, message.WParam, message.LParam) == 0 &&
        (Perform(WM_GETDLGCODE, 0, 0) & mask) == 0 && form &&
        form->Perform(CM_DIALOGKEY, message.WParam, message.LParam) != 0)
        return;
    message.Result = 0;
}

void TWinControl::CNChar(TMessage& message) {
    message.Result = 1;
    TCustomForm* form = GetParentForm(this);
    // A plain character is an accelerator only where the focused control does not type it.
    const bool typed = message.Msg == CN_CHAR && (Perform(WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS) != 0;
    // A system character, typed with Alt, is offered to the form in each case; a plain one only if
    // the control does not want characters.
    if (form && !typed && form->Perform(CM_DIALOGCHAR, message.WParam, message.LParam) != 0) return;
    message.Result = 0;
}

// OnMouseWheel sees each movement first and can take it whole, in which case nothing is added up.
// Otherwise the parts collect: three movements of 40 make one step up at 120, and one of -300
// makes two steps down and leaves -60 for the next time.
bool TWinControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
    bool handled = false;
    OnMouseWheel(this, shift, wheelDelta, mousePos, handled);
    if (handled) return true;
    // Fine-grained wheels turn in parts of a notch: a whole notch makes one step down or up.
    FWheelAccumulator += wheelDelta;
    while (FWheelAccumulator >= WHEEL_DELTA || FWheelAccumulator <= -WHEEL_DELTA) {
        const bool down = FWheelAccumulator < 0;
        FWheelAccumulator += down ? WHEEL_DELTA : -WHEEL_DELTA;
        const bool taken = down ? DoMouseWheelDown(shift, mousePos) : DoMouseWheelUp(shift, mousePos);
        handled = handled || taken;
    }
    return handled;
}

bool TWinControl::DoMouseWheelDown(TShiftState shift, TPoint mousePos) {
    bool handled = false;
    OnMouseWheelDown(this, shift, mousePos, handled);
    return handled;
}

bool TWinControl::DoMouseWheelUp(TShiftState shift, TPoint mousePos) {
    bool handled = false;
    OnMouseWheelUp(this, shift, mousePos, handled);
    return handled;
}

void TWinControl::WMMouseWheel(TMessage& message) { MouseWheelHandler(message); }

void TWinControl::MouseWheelHandler(TMessage& message) {
    const TPoint pos{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
    const int delta = GET_WHEEL_DELTA_WPARAM(message.WParam);
    // The position stays in screen coordinates, as the system delivers it for this message.
    if (DoMouseWheel(KeysToShiftState(GET_KEYSTATE_WPARAM(message.WParam)), delta, pos)) {
        message.Result = 1;
        return;
    }
    DefaultHandler(message);  // the system passes it on to the parent window
}

// The cursor is chosen in three stages: the one set for the whole screen, then that of the graphic
// child under the mouse, then the control's own. If it is still crDefault, or the mouse is not in
// this window's client area, the system decides.
void TWinControl::WMSetCursor(TMessage& message) {
    if (reinterpret_cast<HWND>(message.WParam) == FHandle && LOWORD(message.LParam) == HTCLIENT) {
        TCursor cursor = Screen->Cursor();
        if (cursor == crDefault) {
            // The message does not carry the mouse position, so it is asked for and turned into
            // client coordinates.
            POINT p;
            GetCursorPos(&p);
            ::ScreenToClient(FHandle, &p);
            TControl* c = ControlAtPos({p.x, p.y}, false);
            cursor = c ? c->Cursor() : Cursor();
        }
        if (cursor != crDefault) {
            ::SetCursor(Screen->Cursors(cursor));
            message.Result = 1;
            return;
        }
    }
    DefaultHandler(message);
}

// Notifications of system child controls go back to the child that sent them as CN_ messages.
void TWinControl::WMCommand(TMessage& message) {
    if (TWinControl* child = FindControl(reinterpret_cast<HWND>(message.LParam)); child && child != this) {
        message.Result = child->Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
        return;
    }
    DefaultHandler(message);
}

void TWinControl::WMNotify(TMessage& message) {
    const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
    if (TWinControl* child = header ? FindControl(header->hwndFrom) : nullptr; child && child != this) {
        // A child may cause a further notification while it handles this one. Saving the outer
        // header and putting it back, on errors too, keeps WndProc accepting the right one at each
        // level.
        const LPARAM outer = ReflectedNotification;
        ReflectedNotification = message.LParam;
        try {
            message.Result = child->Perform(CN_NOTIFY, message.WParam, message.LParam);
        } catch (...) {
            ReflectedNotification = outer;
            throw;
        }
        ReflectedNotification = outer;
        return;
    }
    DefaultHandler(message);
}

// Owner-drawn system controls ask their parent to draw and measure their items: the control
// that owns the item answers. Menus (no window of their own) are left to the parent.
void TWinControl::WMOwnerItem(TMessage& message) {
    HWND item = nullptr;
    switch (message.Msg) {
        case WM_DRAWITEM: {
            const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
            // For a menu, hwndItem holds a menu handle and not a window, so it must not be looked
            // up as one.
            if (draw->CtlType != ODT_MENU) item = draw->hwndItem;
            break;
        }
        case WM_DELETEITEM: item = reinterpret_cast<const DELETEITEMSTRUCT*>(message.LParam)->hwndItem; break;
        case WM_COMPAREITEM: item = reinterpret_cast<const COMPAREITEMSTRUCT*>(message.LParam)->hwndItem; break;
        case WM_MEASUREITEM: {
            const auto* measure = reinterpret_cast<const MEASUREITEMSTRUCT*>(message.LParam);
            // This structure carries no window handle, only the control's identifier, so the child
            // is looked up by that. An identifier of 0 is not looked up.
            if (measure->CtlType != ODT_MENU && measure->CtlID != 0) item = GetDlgItem(FHandle, measure->CtlID);
            break;
        }
    }
    if (TWinControl* child = FindControl(item); child && child != this) {
        message.Result = child->Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
        return;
    }
    DefaultHandler(message);
}

// LParam names the child about to be painted. The child gets the question as a CN_ message and
// answers in its DefaultHandler, so each control decides its own colours.
void TWinControl::WMCtlColor(TMessage& message) {
    if (TWinControl* child = FindControl(reinterpret_cast<HWND>(message.LParam)); child && child != this) {
        message.Result = child->Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
        return;
    }
    DefaultHandler(message);
}

// Saves the text even when the window is destroyed from outside, without passing through
// DestroyWnd; the window can still answer at this point.
void TWinControl::WMDestroy(TMessage& message) {
    FText = GetText();
    DefaultHandler(message);
}

// The last message a window receives. The default handling comes first, as it needs FHandle; then
// the link between window and control is cut, so a later HandleNeeded creates a new window instead
// of using a dead handle.
void TWinControl::WMNCDestroy(TMessage& message) {
    HWND window = FHandle;
    DefaultHandler(message);
    RemovePropA(window, ControlProperty());
    FHandle = nullptr;
    FShowing = false;
}
