#pragma once
#include "framework/ui/WinApi.h"

#include <functional>

#include "framework/core/Component.h"
#include "framework/ui/Messages.h"

// The root of the system's standard dialogs placed on forms: Execute shows the dialog and
// answers whether the user accepted it. OnShow runs as the dialog opens and OnClose after it
// closed. Handle is the dialog's window while a modeless dialog is open.
class TCommonDialog : public TComponent {
    TESS_CLASS(TCommonDialog)
public:
    explicit TCommonDialog(TComponent* owner) : TComponent(owner) {}

    // Each kind of dialog shows itself; the root raises the framework's abstract error.
    virtual bool Execute();
    // A message nobody handled: the open dialog's window gets it; without a window it is dropped.
    virtual void DefaultHandler(TMessage& message);
    HWND Handle() const { return FHandle; }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }
    TNotifyEvent OnShow() const { return FOnShow; }
    void SetOnShow(TNotifyEvent event) { FOnShow = event; }
    TNotifyEvent OnClose() const { return FOnClose; }
    void SetOnClose(TNotifyEvent event) { FOnClose = event; }

protected:
    virtual void DoShow() { FOnShow(this); }
    virtual void DoClose() { FOnClose(this); }
    // Runs one modal system dialog: OnShow, then `show` with the owner window to give it while
    // the program's other windows are disabled, then OnClose; answers what `show` answered.
    bool RunModal(const std::function<bool(HWND owner)>& show);

    HWND FHandle = nullptr;

private:
    int FHelpContext = 0;
    TNotifyEvent FOnShow;
    TNotifyEvent FOnClose;
};
