#pragma once
#include "framework/ui/WinApi.h"

#include <exception>
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "framework/ui/ControlTypes.h"
#include "framework/ui/HintWindow.h"
#include "framework/ui/Messages.h"

class TControl;
class TCustomForm;
class TForm;
class TWinControl;

using TExceptionEvent = TEvent<TObject*, const std::exception&>;
using TIdleEvent = TEvent<TObject*, bool&>;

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
    // or, when none is set, ShowException shows its message.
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
    // The window the current hint shows in (its text and whether it shows), for those who look.
    const THintWindow& HintWindow() const { return *FHintWindow; }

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

private:
    friend class TWinControl;
    friend class TCustomForm;
    bool IsKeyMsg(MSG& msg);
    void Idle(const MSG& msg);
    void UpdateMouseControl();
    void StartHintPause();
    void StopHintTimers();
    void ActivateHint();
    void HintTimerExpired(UINT_PTR id);
    void CreateHandle();
    static LRESULT CALLBACK AppWindowProc(HWND, UINT, WPARAM, LPARAM);

    HWND FHandle = nullptr;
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
};

extern TApplication* Application;
