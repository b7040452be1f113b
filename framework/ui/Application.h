#pragma once
#include "framework/ui/WinApi.h"

#include <exception>
#include <string>
#include <vector>

#include "framework/core/BiDiMode.h"
#include "framework/core/Component.h"
#include "framework/ui/ControlTypes.h"
#include "framework/ui/HelpSystem.h"
#include "framework/ui/HintWindow.h"
#include "framework/ui/Icon.h"
#include "framework/ui/Messages.h"

class TControl;
class TCustomForm;
class TForm;
class TWinControl;

class TBasicAction;

using TExceptionEvent = TEvent<TObject*, const std::exception&>;
using TIdleEvent = TEvent<TObject*, bool&>;
// A hook on the application's window: it sees each message first and sets `handled` to keep
// the message from the window (the message's Result is then the answer).
using TWindowHook = TEvent<TMessage&, bool&>;
// An action no control carried out (or brought up to date) reaches the application last.
using TActionEvent = TEvent<TBasicAction*, bool&>;

// Whether the hint timer waits to show a hint or to hide it.
enum class TTimerMode { tmShow, tmHide };

namespace TypeInfos {
extern const TTypeInfo TimerMode;
}

// The running program: its hidden owner window, the main form, the message loop with key
// reflection and idle processing, modal loops, the hint of the control under the mouse, and the
// handler every exception that escapes an event ends in.
class TApplication : public TComponent {
    TESS_CLASS(TApplication)
public:
    explicit TApplication(TComponent* owner);
    ~TApplication() override;

    void Initialize();
    HWND Handle() const { return FHandle; }
    // Another window can stand for the application (a host's window then owns the forms and
    // dialogs made afterwards). Hooks, hint timers and setting changes stay with the window the
    // application made, since another window's procedure never reaches them; the application
    // shows its title and icon on, and destroys, only that window.
    void SetHandle(HWND handle) { FHandle = handle; }
    // Makes the application's hidden window, the owner of every form (the constructor does; a
    // second call keeps the window there is).
    void CreateHandle();
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& title);
    std::string ExeName() const;
    TForm* MainForm() const { return FMainForm; }
    bool ShowMainForm() const { return FShowMainForm; }
    void SetShowMainForm(bool value) { FShowMainForm = value; }
    bool Terminated() const { return FTerminated; }
    bool Active() const { return FActive; }

    // Creates a form of `formClass` owned by the application; the first form made this way is the
    // main form. The form is also stored through `reference` before its description is read, as
    // event handlers that run while it loads may look for it there.
    template <class T>
    void CreateForm(T*& reference) {
        reference = nullptr;
        CreateForm(&T::StaticClass(), reinterpret_cast<TComponent**>(&reference));
    }
    void CreateForm(TClass formClass, TComponent** reference);

    // Shows the main form and takes messages until Terminate.
    void Run();
    // Takes and handles every waiting message, then returns.
    void ProcessMessages();
    // Waits for one message and handles it; when none is waiting the idle work runs first.
    void HandleMessage();
    void Terminate();
    // The work done when no message waits: the control under the mouse, OnIdle, the forms'
    // actions, device contexts given back. Answers whether OnIdle is done (the loop then waits).
    bool DoIdleWork();
    // One turn of the modal loop of a form (ShowModal) or of anything that waits like one.
    bool ProcessMessage(MSG& msg);

    // The exception that escaped an event handler or a window procedure: OnException gets it,
    // or, when none is set, ShowException shows its message. Outside a handler it does nothing.
    void HandleException(TObject* sender);
    void ShowException(const std::exception& e);
    int MessageBox(const std::string& text, const std::string& caption, UINT flags);

    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& hint);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value) { FShowHint = value; }
    TColor HintColor() const { return FHintColor; }
    void SetHintColor(TColor color) { FHintColor = color; }
    int HintPause() const { return FHintPause; }
    void SetHintPause(int value) { FHintPause = value; }
    int HintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(int value) { FHintHidePause = value; }
    // Hides the hint window; while the mouse stays over a control that shows hints, its hint
    // comes again after HintPause (a control whose hint depends on the point calls this when
    // the point moves on).
    void CancelHint();
    // Hides the hint now; the next one waits for the mouse to move to another control.
    void HideHint();
    // A mouse message of a control that handles the mouse itself: a move onto it starts its hint,
    // a press hides the hint.
    void HintMouseMessage(TControl* control, TMessage& message);
    // The wait before the hint of the next control shows while a hint is up.
    int HintShortPause() const { return FHintShortPause; }
    void SetHintShortPause(int value) { FHintShortPause = value; }
    // Whether a hint ends with the shortcut of the control's action, as "Save (Ctrl+S)".
    bool HintShortCuts() const { return FHintShortCuts; }
    void SetHintShortCuts(bool value) { FHintShortCuts = value; }
    // Shows the hint of the control under the mouse at the cursor position `cursorPos` (screen
    // coordinates), unless the control refuses it.
    void ActivateHint(TPoint cursorPos);
    // The window the current hint shows in (its text and whether it shows), for those who look.
    const THintWindow& HintWindow() const { return *FHintWindow; }

    // Help of the active form's help file, or of the application's when the form names none.
    const std::string& HelpFile() const { return FHelpFile; }
    void SetHelpFile(const std::string& file) { FHelpFile = file; }
    std::string CurrentHelpFile() const;
    // Each asks the help viewer to show the current help file and answers whether it did; false
    // without a help file.
    bool HelpCommand(UINT command, ULONG_PTR data);
    bool HelpContext(int context);
    bool HelpJump(const std::string& jumpId);
    // Puts another help viewer in place and answers the one it replaces.
    std::unique_ptr<THelpSystem> SetHelpSystem(std::unique_ptr<THelpSystem> help);

    // Hooks see the messages of the application's window before it does, the latest hook first.
    void HookMainWindow(const TWindowHook& hook);
    void UnhookMainWindow(const TWindowHook& hook);

    // Top-most windows of the program step back behind the others while a message box or a
    // system dialog shows, and come back with RestoreTopMosts (the calls nest). The main form
    // stays top-most unless all are asked for.
    void NormalizeTopMosts();
    void NormalizeAllTopMosts();
    void RestoreTopMosts();

    TIcon* Icon() const { return FIcon.get(); }
    void SetIcon(TIcon* icon);
    // A modeless dialog of the system's kind whose keys (Tab, Enter, Escape) the message loop
    // hands to the dialog manager.
    HWND DialogHandle() const { return FDialogHandle; }
    void SetDialogHandle(HWND dialog) { FDialogHandle = dialog; }
    // Whether the program lets test tools drive it; a flag for such tools, nothing here reads it.
    bool AllowTesting() const { return FAllowTesting; }
    void SetAllowTesting(bool value) { FAllowTesting = value; }

    // The program's reading order; the application's answers follow its mode alone, as a
    // control's do.
    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode mode) { FBiDiMode = mode; }
    bool IsRightToLeft() const { return FBiDiMode != bdLeftToRight; }
    bool UseRightToLeftReading() const { return FBiDiMode != bdLeftToRight; }
    bool UseRightToLeftAlignment() const { return FBiDiMode == bdRightToLeft; }
    bool UseRightToLeftScrollBar() const { return FBiDiMode == bdRightToLeft || FBiDiMode == bdRightToLeftNoAlign; }
    // The keyboard layouts (by the system's layout names, "00000401") a control's reading order
    // switches to when it gets the focus; empty leaves the layout alone.
    const std::string& BiDiKeyboard() const { return FBiDiKeyboard; }
    void SetBiDiKeyboard(const std::string& layout) { FBiDiKeyboard = layout; }
    const std::string& NonBiDiKeyboard() const { return FNonBiDiKeyboard; }
    void SetNonBiDiKeyboard(const std::string& layout) { FNonBiDiKeyboard = layout; }
    // Activates the keyboard layout for a control of that reading order.
    void ActivateKeyboardFor(bool rightToLeftReading);

    // Whether a change of the user's settings reads the format variables again, and the
    // screen's fonts.
    bool UpdateFormatSettings() const { return FUpdateFormatSettings; }
    void SetUpdateFormatSettings(bool value) { FUpdateFormatSettings = value; }
    bool UpdateMetricSettings() const { return FUpdateMetricSettings; }
    void SetUpdateMetricSettings(bool value) { FUpdateMetricSettings = value; }

    // An action that reached the application: OnActionExecute (OnActionUpdate) decides; false
    // when no handler took it.
    bool ExecuteAction(TBasicAction* action) override;
    bool UpdateAction(TBasicAction* action) override;

    void BringToFront();
    void Minimize();
    void Restore();
    // Called by a control that goes away, so the application forgets it.
    void ControlDestroyed(TControl* control);

    TExceptionEvent OnException;
    TIdleEvent OnIdle;
    TNotifyEvent OnHint;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TActionEvent OnActionExecute;
    TActionEvent OnActionUpdate;

private:
    friend class TWinControl;
    friend class TCustomForm;
    bool IsKeyMsg(MSG& msg);
    bool IsMDIMsg(MSG& msg);
    void Idle(const MSG& msg);
    void UpdateMouseControl();
    void StartHintPause(int pause);
    std::string HintWithShortCut(TControl* control) const;
    bool CallHooks(TMessage& message);
    void SettingChanged(WPARAM flag, LPARAM section);
    void NormalizeTopMosts(bool includeMain);
    void StopHintTimers();
    void HintTimerExpired(UINT_PTR id);
    static LRESULT CALLBACK AppWindowProc(HWND, UINT, WPARAM, LPARAM);

    HWND FWindow = nullptr;  // the window the application made
    HWND FHandle = nullptr;  // the window that stands for the application
    std::string FTitle;
    TForm* FMainForm = nullptr;
    bool FShowMainForm = true;
    bool FTerminated = false;
    bool FActive = true;
    bool FRunning = false;
    std::string FHint;
    bool FShowHint = true;
    TColor FHintColor = clInfoBk;
    int FHintPause = 500;
    int FHintHidePause = 2500;
    TControl* FMouseControl = nullptr;
    std::unique_ptr<THintWindow> FHintWindow;
    bool FHandlingException = false;
    int FHintShortPause = 50;
    bool FHintShortCuts = true;
    std::string FHelpFile;
    std::unique_ptr<THelpSystem> FHelpSystem;
    std::vector<TWindowHook> FWindowHooks;
    int FTopMostLevel = 0;
    std::vector<HWND> FTopMostList;
    std::unique_ptr<TIcon> FIcon;
    HWND FDialogHandle = nullptr;
    bool FAllowTesting = true;
    TBiDiMode FBiDiMode = bdLeftToRight;
    std::string FBiDiKeyboard;
    std::string FNonBiDiKeyboard;
    bool FUpdateFormatSettings = true;
    bool FUpdateMetricSettings = true;
};

extern TApplication* Application;
