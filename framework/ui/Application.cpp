/*
 * Runs the program's message loop and keeps what belongs to the whole program: its window, main
 * form, hints, hooks and the handling of exceptions. Run takes messages one at a time, offers each
 * to the keyboard, dialog and MDI handling before dispatching it, and does idle work when the
 * queue is empty. Hints follow FMouseControl, the control under the mouse, and two timers on the
 * application's window show and hide them. Exceptions from messages and idle work end in
 * HandleException, so one failing handler doesn't stop the loop.
 */
#include "framework/ui/Application.h"

#include <algorithm>
#include <typeinfo>

#include "framework/core/FormatSettings.h"
#include "framework/core/LibraryTypeInfos.h"
#include "framework/core/Properties.h"
#include "framework/ui/Action.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Form.h"
#include "framework/ui/HintAction.h"
#include "framework/ui/Mouse.h"
#include "framework/ui/ModelessDialogs.h"
#include "framework/ui/Screen.h"
#include "framework/ui/WinControl.h"

// The window procedure reaches the object through this pointer and has to allow for null.
TApplication* Application = nullptr;

namespace {

const char AppWindowClass[] = "TApplication";

// The timers of the application's window: the pause before a hint shows and the time it stays.
constexpr UINT_PTR HintPauseTimer = 1, HintHideTimer = 2;
// The hint window sits this far below the cursor's hot spot.
constexpr int HintCursorOffset = 20;
// The width a hint's lines break within.
constexpr int HintMaxWidth = 300;

constexpr const char* TimerModeNames[] = {"tmShow", "tmHide"};

}  // namespace

namespace TypeInfos {
constexpr TTypeInfo TimerMode = EnumTypeInfo("TTimerMode", TimerModeNames);
}

const TClassInfo& TApplication::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TApplication::AllowTesting, &TApplication::SetAllowTesting>("AllowTesting", TypeInfos::Boolean),
        Property<&TApplication::BiDiMode, &TApplication::SetBiDiMode>("BiDiMode", TypeInfos::BiDiMode),
        Property<&TApplication::BiDiKeyboard, &TApplication::SetBiDiKeyboard>("BiDiKeyboard", TypeInfos::String),
        Property<&TApplication::HelpFile, &TApplication::SetHelpFile>("HelpFile", TypeInfos::String),
        Property<&TApplication::Hint, &TApplication::SetHint>("Hint", TypeInfos::String),
        Property<&TApplication::HintColor, &TApplication::SetHintColor>("HintColor", TypeInfos::Color),
        Property<&TApplication::HintHidePause, &TApplication::SetHintHidePause>("HintHidePause", TypeInfos::Integer),
        Property<&TApplication::HintPause, &TApplication::SetHintPause>("HintPause", TypeInfos::Integer),
        Property<&TApplication::HintShortCuts, &TApplication::SetHintShortCuts>("HintShortCuts", TypeInfos::Boolean),
        Property<&TApplication::HintShortPause, &TApplication::SetHintShortPause>("HintShortPause", TypeInfos::Integer),
        Property<&TApplication::NonBiDiKeyboard, &TApplication::SetNonBiDiKeyboard>("NonBiDiKeyboard", TypeInfos::String),
        Property<&TApplication::ShowHint, &TApplication::SetShowHint>("ShowHint", TypeInfos::Boolean),
        Property<&TApplication::ShowMainForm, &TApplication::SetShowMainForm>("ShowMainForm", TypeInfos::Boolean),
        Property<&TApplication::Title, &TApplication::SetTitle>("Title", TypeInfos::String),
        Property<&TApplication::UpdateFormatSettings, &TApplication::SetUpdateFormatSettings>("UpdateFormatSettings",
                                                                                             TypeInfos::Boolean),
        Property<&TApplication::UpdateMetricSettings, &TApplication::SetUpdateMetricSettings>("UpdateMetricSettings",
                                                                                             TypeInfos::Boolean),
    };
    static const TClassInfo info = ClassInfoOf<TApplication>("TApplication", &TComponent::StaticClass(), props);
    return info;
}

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string name = path;
    // The title defaults to the program's file name without folder and extension:
    // "C:\Tools\Report.exe" gives "Report". With no separator, npos + 1 wraps to 0 and the whole
    // name is kept; with no dot, the name isn't cut.
    name = name.substr(name.find_last_of("\\/") + 1);
    FTitle = name.substr(0, name.find_last_of('.'));
    FHintWindow = std::make_unique<THintWindow>(nullptr);
    FHelpSystem = CreateSystemHelp();
    FIcon = std::make_unique<TIcon>();
    // The window takes FTitle as its text, so the title must be ready by now.
    CreateHandle();
}

TApplication::~TApplication() {
    // The forms go first, while the application they report to is still whole.
    DestroyComponents();
    // The global still points here while the window goes, so the messages of its destruction can
    // reach the hooks.
    if (FWindow) DestroyWindow(FWindow);
    if (Application == this) Application = nullptr;
}

void TApplication::CreateHandle() {
    if (FWindow) return;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = AppWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = AppWindowClass;
    WNDCLASSA existing{};
    // A window class can be registered once per module; a second application object in the same
    // program uses the one that is there.
    if (!GetClassInfoA(windowClass.hInstance, AppWindowClass, &existing)) RegisterClassA(&windowClass);
    // The window has no size and isn't made visible. It receives messages and timers and serves as
    // the owner of message boxes when no window is active.
    FWindow = CreateWindowExA(WS_EX_TOOLWINDOW, AppWindowClass, FTitle.c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0,
                              nullptr, nullptr, windowClass.hInstance, nullptr);
    FHandle = FWindow;
}

// Hooks see a message first and can end its handling with their own result. No C++ exception may
// leave this function, since its caller is the system; the calls into handlers therefore catch and
// report. A hook that throws doesn't use up the message, which goes on to the handling below.
LRESULT CALLBACK TApplication::AppWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The first messages arrive while CreateHandle is still running inside the constructor, when
    // the global may not be set.
    if (Application) {
        TMessage message{msg, wParam, lParam, 0};
        try {
            if (Application->CallHooks(message)) return message.Result;
        } catch (...) {
            Application->HandleException(Application);
        }
    }
    if (msg == WM_ACTIVATEAPP && Application) {
        try {
            Application->FActive = wParam != 0;
            if (wParam) Application->OnActivate(Application);
            else Application->OnDeactivate(Application);
        } catch (...) {
            Application->HandleException(Application);
        }
        return 0;
    }
    // There is no return here: the default procedure gets the message as well.
    if (msg == WM_SETTINGCHANGE && Application) Application->SettingChanged(wParam, lParam);
    if (msg == WM_TIMER && Application && (wParam == HintPauseTimer || wParam == HintHideTimer)) {
        try {
            Application->HintTimerExpired(wParam);
        } catch (...) {
            Application->HandleException(Application);
        }
        return 0;
    }
    return DefWindowProcA(window, msg, wParam, lParam);
}

void TApplication::Initialize() {}

void TApplication::SetTitle(const std::string& title) {
    FTitle = title;
    if (FWindow) SetWindowTextA(FWindow, title.c_str());
}

std::string TApplication::ExeName() const {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

void TApplication::CreateForm(TClass formClass, TComponent** reference) {
    // This test is what permits the static_cast below. A null class is reported with "?" in place
    // of its name.
    if (!formClass || !formClass->InheritsFrom(&TCustomForm::StaticClass()))
        throw Exception(std::string(formClass ? formClass->Name : "?") + " is not a form class");
    auto* form = static_cast<TCustomForm*>(CreateObject(formClass, this));
    // The caller's variable is set before AfterConstruction, so code that runs in there can
    // already use it. If that throws, the variable goes back to null before the form is deleted
    // and never points to a freed form.
    if (reference) *reference = form;
    try {
        form->AfterConstruction();
    } catch (...) {
        if (reference) *reference = nullptr;
        delete form;
        throw;
    }
    // The first TForm becomes the main form. A form that is a TCustomForm but no TForm casts to
    // null, which leaves the place for a later one.
    if (!FMainForm) FMainForm = dynamic_cast<TForm*>(form);
}

// The loop ends after ProcessMessage has met WM_QUIT, so the message being handled when Terminate
// is called is still finished.
void TApplication::Run() {
    FRunning = true;
    if (FMainForm && FShowMainForm) FMainForm->Show();
    while (!FTerminated) HandleMessage();
    FRunning = false;
}

// Answers whether a message was taken from the queue, even if nobody handled it; false means the
// queue was empty.
bool TApplication::ProcessMessage(MSG& msg) {
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    if (msg.message == WM_QUIT) {
        // WM_QUIT belongs to no window, so it is noted here and not dispatched.
        FTerminated = true;
        return true;
    }
    try {
        // A key, a click or a command takes a showing hint away.
        if (FHintWindow->Showing() && FHintWindow->IsHintMsg(msg)) {
            StopHintTimers();
            FHintWindow->ReleaseHandle();
        }
        // The order matters: the first to use the message stops the rest, and it is then neither
        // translated nor dispatched. A key taken by a control thus never reaches the dialog or MDI
        // handling.
        if (!IsKeyMsg(msg) && !IsModelessDialogMessage(msg) && !IsMDIMsg(msg) &&
            !(FDialogHandle && IsDialogMessageA(FDialogHandle, &msg))) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // Entering and leaving follow the mouse also in loops that never go idle.
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) UpdateMouseControl();
    } catch (...) {
        HandleException(this);
    }
    return true;
}

// Empties the queue without idle work or waiting, for code that runs long and wants the windows to
// respond meanwhile.
void TApplication::ProcessMessages() {
    MSG msg;
    while (ProcessMessage(msg)) {
    }
}

void TApplication::HandleMessage() {
    MSG msg;
    if (!ProcessMessage(msg)) Idle(msg);
}

// FTerminated isn't set here but when the loop takes the posted WM_QUIT, so further calls until
// then just post again.
void TApplication::Terminate() {
    if (FTerminated) return;
    PostQuitMessage(0);
}

// A key message goes first to the framework control that has the focus, as the CN_ copy of the
// message; when the control answers it, the message is used up and not dispatched.
bool TApplication::IsKeyMsg(MSG& msg) {
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
    // A window of this thread that has captured the mouse takes the place of the one the key was
    // sent to.
    HWND window = GetCapture();
    if (!window) window = msg.hwnd;
    TWinControl* control = nullptr;
    // Windows the framework doesn't know are climbed through their parents, so a key for a foreign
    // inner window reaches the nearest framework control around it.
    for (HWND h = window; h && !control; h = GetParent(h)) control = FindControl(h);
    if (!control) return false;
    return control->Perform(CN_BASE + msg.message, msg.wParam, msg.lParam) != 0;
}

// The keys of the MDI children's system menus (Ctrl+F4, Ctrl+F6) go to the main form's client.
bool TApplication::IsMDIMsg(MSG& msg) {
    if (!FMainForm || FMainForm->FormStyle() != TFormStyle::fsMDIForm || !FMainForm->ClientHandle()) return false;
    return TranslateMDISysAccel(FMainForm->ClientHandle(), &msg) != FALSE;
}

void TApplication::Idle(const MSG&) {
    // WaitMessage sleeps until something new arrives. If an OnIdle handler clears done, the sleep
    // is left out and idle work comes round again at once.
    if (DoIdleWork()) WaitMessage();
}

bool TApplication::DoIdleWork() {
    bool done = true;
    try {
        UpdateMouseControl();
        OnIdle(this, done);
        // The count is read again on each pass because updating a form's actions runs handlers
        // that may open or close forms.
        for (int i = 0; i < Screen->CustomFormCount(); ++i) Screen->CustomForms(i)->UpdateActions();
        TControlCanvas::FreeDeviceContexts();
    } catch (...) {
        HandleException(this);
    }
    return done;
}

// The control under the mouse hears CM_MOUSEENTER and the one it left CM_MOUSELEAVE; the
// application's hint becomes the new control's.
void TApplication::UpdateMouseControl() {
    POINT p;
    GetCursorPos(&p);
    TControl* control = nullptr;
    if (TWinControl* win = FindControl(WindowFromPoint(p))) {
        POINT local = p;
        ScreenToClient(win->Handle(), &local);
        // A control without a window of its own is found by its place within the window control;
        // if there is none at the point, the window control itself counts.
        control = win->ControlAtPos({local.x, local.y}, false);
        if (!control) control = win;
    }
    if (control == FMouseControl) return;
    // This is read before the hint window is released below, because it decides between the short
    // and the full pause.
    const bool hintShowing = FHintWindow->Showing();
    TControl* old = FMouseControl;
    // The new control is stored before any handler runs. If the leave handler destroys that
    // control, ControlDestroyed clears FMouseControl and the comparison below fails, so the freed
    // control isn't called.
    FMouseControl = control;
    if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
    if (control && FMouseControl == control) {
        control->Perform(CM_MOUSEENTER, 0, 0);
        SetHint(GetLongHint(control->Hint()));
    } else {
        SetHint("");
    }
    // Moving on from a shown hint, the next one follows after the short pause.
    StopHintTimers();
    FHintWindow->ReleaseHandle();
    StartHintPause(hintShowing ? FHintShortPause : FHintPause);
}

// Takes the hint away but starts the full pause again, so it can come back over the same control;
// HideHint leaves the pause off.
void TApplication::CancelHint() {
    StopHintTimers();
    FHintWindow->ReleaseHandle();
    StartHintPause(FHintPause);
}

void TApplication::HideHint() {
    StopHintTimers();
    FHintWindow->ReleaseHandle();
}

// Does the tracking of UpdateMouseControl for a control that is handed in instead of looked up at
// the cursor. Movement within the same control keeps the hint, and a press of a button hides it
// without a new pause.
void TApplication::HintMouseMessage(TControl* control, TMessage& message) {
    if (message.Msg == WM_MOUSEMOVE) {
        if (control == FMouseControl) return;
        TControl* old = FMouseControl;
        FMouseControl = control;
        if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
        if (control && FMouseControl == control) control->Perform(CM_MOUSEENTER, 0, 0);
        CancelHint();
    } else if (message.Msg == WM_LBUTTONDOWN || message.Msg == WM_RBUTTONDOWN || message.Msg == WM_MBUTTONDOWN) {
        HideHint();
    }
}

// Setting a timer with the same number replaces the one that is running, so repeated calls start
// the pause over. A pause of 0 or less becomes 1 millisecond.
void TApplication::StartHintPause(int pause) {
    if (FShowHint && FMouseControl && FMouseControl->ShowHint() && FWindow)
        SetTimer(FWindow, HintPauseTimer, static_cast<UINT>(std::max(pause, 1)), nullptr);
}

// A hint "Copy" on an action with Ctrl+Ins becomes "Copy (Ctrl+Ins)". An empty hint stays empty,
// since the shortcut alone would otherwise open a hint window.
std::string TApplication::HintWithShortCut(TControl* control) const {
    std::string hint = GetShortHint(control->Hint());
    auto* action = dynamic_cast<TCustomAction*>(control->Action());
    if (FHintShortCuts && action && action->ShortCut() != 0 && !hint.empty())
        hint += " (" + ShortCutToText(action->ShortCut()) + ")";
    return hint;
}

void TApplication::StopHintTimers() {
    if (!FWindow) return;
    KillTimer(FWindow, HintPauseTimer);
    KillTimer(FWindow, HintHideTimer);
}

void TApplication::HintTimerExpired(UINT_PTR id) {
    // System timers repeat until killed; stopping them first makes each one work as a single shot.
    StopHintTimers();
    POINT cursor;
    GetCursorPos(&cursor);
    if (id == HintPauseTimer) ActivateHint({cursor.x, cursor.y});
    else FHintWindow->ReleaseHandle();
}

// The control under the mouse may refuse its hint, or change it, through CM_HINTSHOW.
void TApplication::ActivateHint(TPoint cursorPos) {
    if (!FMouseControl || !FMouseControl->ShowHint()) return;
    THintInfo info;
    info.HintControl = FMouseControl;
    info.HintColor = FHintColor;
    info.CursorPos = FMouseControl->ScreenToClient(cursorPos);
    info.CursorRect = FMouseControl->ClientRect();
    // With the cursor at 200, 100 the hint starts at 200, 120.
    info.HintPos = {cursorPos.X, cursorPos.Y + HintCursorOffset};
    info.HintStr = HintWithShortCut(FMouseControl);
    info.HintMaxWidth = HintMaxWidth;
    // The message carries a pointer to info, so its receiver can change text, colour, place and
    // times before they are used below. A nonzero answer or an emptied text means no hint.
    if (FMouseControl->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)) != 0 || info.HintStr.empty()) return;
    FHintWindow->SetColor(info.HintColor);
    const TRect size = FHintWindow->CalcHintRect(info.HintMaxWidth, info.HintStr, nullptr);
    FHintWindow->ActivateHint(Bounds(info.HintPos.X, info.HintPos.Y, size.Width(), size.Height()), info.HintStr);
    // A time set by the control goes before the application's. If neither is above 0, no timer is
    // set and the hint stays until something else takes it away.
    const int hide = info.HideTimeout > 0 ? info.HideTimeout : FHintHidePause;
    if (hide > 0) SetTimer(FWindow, HintHideTimer, static_cast<UINT>(hide), nullptr);
}

void TApplication::SetHint(const std::string& hint) {
    // The mouse can pass between controls with the same hint; the handlers hear of it once.
    if (hint == FHint) return;
    FHint = hint;
    if (OnHint) {
        OnHint(this);
        return;
    }
    // Without a handler of its own the program's hint goes to whatever shows hints: the active
    // form's controls first, then the main form's.
    THintAction action(nullptr);
    action.SetHint(hint);
    // OnActionExecute may take the hint first; the forms are asked if it doesn't mark the action
    // as handled.
    if (ExecuteAction(&action)) return;
    TForm* active = Screen ? Screen->ActiveForm() : nullptr;
    if (active && OfferToControls(*active, action)) return;
    // When the main form is also the active one it has been asked already.
    if (FMainForm && FMainForm != active) OfferToControls(*FMainForm, action);
}

void TApplication::ControlDestroyed(TControl* control) {
    // CancelHint is called after the pointer is cleared: it stops the timers and removes the
    // window, and StartHintPause then finds no control and starts nothing.
    if (FMouseControl == control) {
        FMouseControl = nullptr;
        CancelHint();
    }
    if (static_cast<TControl*>(FMainForm) == control) FMainForm = nullptr;
    // Screen is tested because controls can be destroyed when it is not there.
    if (Screen) Screen->ControlDestroyed(control);
}

// Called inside a catch block: the exception being handled is passed on.
void TApplication::HandleException(TObject* sender) {
    if (FHandlingException) return;  // a failing handler does not start another round
    if (!std::current_exception()) return;  // called where no exception is being handled
    FHandlingException = true;
    try {
        try {
            // Throwing again inside the inner try sorts the exception by type. What isn't a
            // std::exception is replaced by an Exception, so OnException gets the same kind of
            // argument in both cases.
            throw;
        } catch (const std::exception& e) {
            if (OnException) OnException(sender, e);
            else ShowException(e);
        } catch (...) {
            const Exception unknown("Unknown exception");
            if (OnException) OnException(sender, unknown);
            else ShowException(unknown);
        }
    } catch (...) {
        // An exception from the handler itself is dropped: it must not unwind through the loop.
    }
    FHandlingException = false;
}

void TApplication::ShowException(const std::exception& e) {
    std::string message = e.what();
    // Adds a full stop when the last character's code is above that of ".": "File not found" gets
    // one, a text ending in "." or "!" doesn't. The cast makes bytes above 127 count as large
    // values where char is signed.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    MessageBox(message, FTitle, MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, UINT flags) {
    // The active window becomes the owner, so the box stays in front of it and blocks it.
    HWND owner = GetActiveWindow();
    if (!owner) owner = FHandle;
    return ::MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
}

void TApplication::BringToFront() {
    if (Screen->ActiveCustomForm() && Screen->ActiveCustomForm()->HandleAllocated())
        SetForegroundWindow(Screen->ActiveCustomForm()->Handle());
}

// It is the main form's window that is minimized, not the application's own, which has no visible
// size.
void TApplication::Minimize() {
    if (FMainForm && FMainForm->HandleAllocated()) ShowWindow(FMainForm->Handle(), SW_MINIMIZE);
}

void TApplication::Restore() {
    if (FMainForm && FMainForm->HandleAllocated()) ShowWindow(FMainForm->Handle(), SW_RESTORE);
}

void TApplication::SetIcon(TIcon* icon) {
    FIcon->Assign(icon);
    if (FWindow) {
        // The window gets the handle, not a copy, so FIcon must keep its icon for as long as the
        // window shows it.
        SendMessageA(FWindow, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(FIcon->Handle()));
        SendMessageA(FWindow, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(FIcon->Handle()));
    }
}

// The answer is false unless a handler sets it, and SetHint relies on that to go on to the forms.
bool TApplication::ExecuteAction(TBasicAction* action) {
    bool handled = false;
    OnActionExecute(action, handled);
    return handled;
}

bool TApplication::UpdateAction(TBasicAction* action) {
    bool handled = false;
    OnActionUpdate(action, handled);
    return handled;
}

void TApplication::HookMainWindow(const TWindowHook& hook) {
    if (hook) FWindowHooks.push_back(hook);
}

void TApplication::UnhookMainWindow(const TWindowHook& hook) {
    // Searching from the end removes the hook added last: A, B, A without A becomes A, B.
    // std::next(it).base() is the forward iterator to the element the reverse one stands for;
    // it.base() would be one past it.
    auto it = std::find(FWindowHooks.rbegin(), FWindowHooks.rend(), hook);
    if (it != FWindowHooks.rend()) FWindowHooks.erase(std::next(it).base());
}

// A hook may unhook itself (or others) while it runs: the hooks are called from a copy.
bool TApplication::CallHooks(TMessage& message) {
    const std::vector<TWindowHook> hooks = FWindowHooks;
    // The newest hook is called first, and the first to set handled keeps the message from the
    // older ones. A hook removed during this round is still called in it, as the copy holds it.
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
        bool handled = false;
        (*it)(message, handled);
        if (handled) return true;
    }
    return false;
}

void TApplication::SettingChanged(WPARAM flag, LPARAM section) {
    if (Mouse) Mouse->SettingChanged(static_cast<int>(flag));
    if (FUpdateFormatSettings) {
        // The locale's section (or a change that names none) changes the format variables.
        const char* name = reinterpret_cast<const char*>(section);
        // The comparison ignores case. A null section names no area, so the format settings are
        // read again to be sure.
        if (!name || lstrcmpiA(name, "intl") == 0) GetFormatSettings();
    }
    // The fonts depend on the metrics of window frames and icon titles, so other settings don't
    // reset them.
    if (FUpdateMetricSettings && (flag == SPI_SETNONCLIENTMETRICS || flag == SPI_SETICONTITLELOGFONT) && Screen)
        Screen->ResetFonts();
}

void TApplication::ActivateKeyboardFor(bool rightToLeftReading) {
    const std::string& layout = rightToLeftReading ? FBiDiKeyboard : FNonBiDiKeyboard;
    // Without a layout name for this reading direction the user's current keyboard stays.
    if (!layout.empty()) LoadKeyboardLayoutA(layout.c_str(), KLF_ACTIVATE);
}
