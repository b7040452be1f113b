// Taking a control over, the message flow through the skinner, and giving the control back.
#include "framework/ui/ObjectInstance.h"
#include "framework/ui/WinControl.h"
#include "theme/controls/win32/WinSubClass.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/Skinners.h"

// Puts a skinner between a window and its messages and restores the window afterwards. Init swaps
// the WindowProc of the framework control that owns the skinner, Inithwnd replaces the window
// procedure of a bare handle, and both lead to NewWndProc. While FSkinOn is set, a message passes
// through BeforeProc, the old procedure (Default) and AfterProc, which paints over the result. The
// destructor undoes whichever hook was installed, judging by FOldWindowProc and FObjectInstance.
// FStatus is 1 once hooked and 6 once the window has been destroyed.
const TClassInfo& TSkinControl::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinControl>("TSkinControl", &TComponent::StaticClass());
    return info;
}

TSkinControl::TSkinControl(TComponent* owner) : TComponent(owner) {}

TSkinControl::~TSkinControl() {
    if (FOldWindowProc) {
        if (FControl) FControl->WindowProc = FOldWindowProc;
        FOldWindowProc = {};
    }
    if (FObjectInstance) {
        // A window that is gone has no procedure to give back (and its handle may be another's).
        if (FStatus != 6 && IsWindow(FHandle)) {
            const auto old = reinterpret_cast<LONG_PTR>(FOldWndProc);
            if (FUnicode)
                SetWindowLongPtrW(FHandle, GWLP_WNDPROC, old);
            else
                SetWindowLongPtrA(FHandle, GWLP_WNDPROC, old);
        }
        // Freed only after the window has its old procedure back, since a window still pointing at
        // the instance would call freed memory.
        FreeObjectInstance(FObjectInstance);
        FObjectInstance = nullptr;
    }
    // Takes back the entry made by AddControlList, so the form keeps no pointer to a dead skinner.
    if (FSkinForm) FSkinForm->DeleteControl(this);
}

// The system colour stands in when there is no theme, so fills still work after Notification has
// cleared FSkinData.
TColor TSkinControl::FaceColour() const { return FSkinData ? FSkinData->Colors[csButtonFace] : clBtnFace; }

// Works only when the owner is a TWinControl; otherwise it returns with FInited still false and
// nothing hooked. A second call does nothing.
void TSkinControl::Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) {
    if (FInited) return;
    auto* control = dynamic_cast<TWinControl*>(Owner());
    if (!control) return;
    FChangeColor = changeColor;
    FollowTheme(skinData);
    FSkinForm = skinForm;
    FCanvas = canvas;
    FControl = control;
    FHandle = control->Handle();
    FUnicode = IsWindowUnicode(FHandle);
    // Saved before the swap: Default calls this, and reading it afterwards would make NewWndProc
    // call itself.
    FOldWindowProc = control->WindowProc;
    control->WindowProc = TEvent<TMessage&>::Of<&TSkinControl::NewWndProc>(this);
    if (FSkinForm) FSkinForm->AddControlList(this);
    if (FChangeColor) {
        SetParentBK(true);
        // Must be read before SetColor, as Unsubclass gives this colour back.
        FOldColor = control->Color();
        control->SetColor(FaceColour());
    }
    control->Invalidate();
    FInited = true;
    FStatus = 1;
}

void TSkinControl::Inithwnd(HWND window, TSkinData* skinData, TCanvas* canvas, TFormSkinner* skinForm) {
    if (FInited) return;
    FollowTheme(skinData);
    FCanvas = canvas;
    FSkinForm = skinForm;
    FHandle = window;
    FEnabled = true;
    FMode = 0;
    if (FSkinForm) FSkinForm->AddControlList(this);
    FUnicode = IsWindowUnicode(window);
    FCaption = GetWndText(window);
    FObjectInstance = MakeObjectInstance(TEvent<TMessage&>::Of<&TSkinControl::NewWndProc>(this));
    const auto instance = reinterpret_cast<LONG_PTR>(FObjectInstance);
    // The old procedure is stored before the new one goes in, because a message may arrive at once
    // and Default needs it. The A or W call has to match the window, or the value read may not be
    // a plain procedure address.
    FOldWndProc = reinterpret_cast<WNDPROC>(FUnicode ? GetWindowLongPtrW(window, GWLP_WNDPROC)
                                                     : GetWindowLongPtrA(window, GWLP_WNDPROC));
    if (FUnicode)
        SetWindowLongPtrW(window, GWLP_WNDPROC, instance);
    else
        SetWindowLongPtrA(window, GWLP_WNDPROC, instance);
    if (FHandle) InvalidateRect(FHandle, nullptr, TRUE);
    FInited = true;
    FStatus = 1;
}

void TSkinControl::FollowTheme(TSkinData* skinData) {
    FSkinData = skinData;
    if (skinData) skinData->FreeNotification(this);
}

// Fills the same fields as Init but installs no hook and leaves FInited alone, so the destructor
// has no procedure to restore on its account.
void TSkinControl::TakeControl(TWinControl* control, TSkinData* skinData, TFormSkinner* skinForm, TCanvas* canvas) {
    FControl = control;
    FollowTheme(skinData);
    FSkinForm = skinForm;
    FCanvas = canvas;
    FHandle = control->Handle();
    FUnicode = IsWindowUnicode(FHandle);
    if (FSkinForm) FSkinForm->AddControlList(this);
}

void TSkinControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != TOperation::opRemove || !FSkinData || component != static_cast<TComponent*>(FSkinData)) return;
    // The theme is gone before the control: from now on the control paints and behaves as its own.
    FSkinData = nullptr;
    // With the flag off NewWndProc passes messages straight to the old procedure, so the repaint
    // below brings back the control's own look.
    FSkinOn = false;
    if (FGraphicControl)
        FGraphicControl->Invalidate();
    else if (FHandle && IsWindow(FHandle))
        InvalidateRect(FHandle, nullptr, TRUE);
}

void TSkinControl::NewWndProc(TMessage& message) {
    // Handled before the FSkinOn test, as a skinner that is off could otherwise not be switched on
    // again. Without a theme it stays off whatever WParam says.
    if (message.Msg == CN_SkinEnable) {
        FSkinOn = message.WParam > 0 && FSkinData;
        if (FSkinOn) Invalidate();
        return;
    }
    if (!FSkinOn) {
        Default(message);
        return;
    }
    if (BeforeProc(message)) {
        Default(message);
        AfterProc(message);
    }
}

void TSkinControl::Default(TMessage& message) {
    if (FOldWindowProc)
        FOldWindowProc(message);
    else
        message.Result = CallWindowProcA(FOldWndProc, FHandle, message.Msg, message.WParam, message.LParam);
}

bool TSkinControl::BeforeProc(TMessage& message) {
    switch (message.Msg) {
    case WM_NCDESTROY:
        // The old procedure finishes its clean-up before status 6 marks the handle as dead for the
        // destructor. Returning false keeps it from getting the message twice.
        Default(message);
        FSkinOn = false;
        FStatus = 6;
        Unsubclass();
        return false;
    case CN_IsSkinned:
        message.Result = 1;
        return false;
    default:
        return true;
    }
}

void TSkinControl::AfterProc(TMessage& message) {
    switch (message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case CM_ENABLEDCHANGED: Invalidate(); break;
    // WParam is normally 0 here, and PaintControl then fetches a window context, because the old
    // procedure has already ended its own paint.
    case WM_PAINT: PaintControl(reinterpret_cast<HDC>(message.WParam)); break;
    default: break;
    }
}

// Gives back only the colour; the procedure itself is restored in the destructor.
void TSkinControl::Unsubclass() {
    if (FChangeColor && FControl) {
        SetParentBK(false);
        FControl->SetColor(FOldColor);
    }
}

void TSkinControl::SkinChange() {
    if (FChangeColor && FControl) FControl->SetColor(FaceColour());
    // A control that shows nothing now (hidden, or its window drawing nothing while the theme
    // changes) is painted whole when it shows again; repainting it here would draw nothing.
    if (FGraphicControl || IsWindowVisible(FHandle)) Invalidate();
}

void TSkinControl::Invalidate() {
    if (FGraphicControl) {
        FGraphicControl->Invalidate();
        return;
    }
    InvalidateRect(FHandle, nullptr, TRUE);
    // Sends WM_PAINT at once, so NewWndProc is entered again before this returns; state that
    // painting reads must be set before the call.
    UpdateWindow(FHandle);
}

void TSkinControl::MouseLeave() { SendMessageA(FHandle, CM_MOUSELEAVE, 0, 0); }

LONG_PTR TSkinControl::GetWindowLongEx(HWND window, int index) const {
    return FUnicode ? GetWindowLongPtrW(window, index) : GetWindowLongPtrA(window, index);
}
