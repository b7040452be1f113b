#pragma once
#include "framework/ui/WinApi.h"

#include <string>
#include <vector>

#include "framework/ui/ControlTypes.h"

// A modal dialog window of the system's dialog class built at run time: the message boxes and
// the input box lay out their own static texts, edits and buttons in pixels when the window is
// made, and the dialog manager gives them Tab, Enter and Escape. While it shows, every other
// window of the program is disabled, as for a modal form.
class TDialogWindow {
public:
    virtual ~TDialogWindow() = default;

    // Shows the dialog and waits until it ends; answers its result.
    int ShowModal();

    std::string Caption;
    // Where the dialog's top-left corner goes; centred on the screen when a coordinate is < 0.
    TPoint Position{-1, -1};

protected:
    // Makes the children and sizes the window with SetClientSize.
    virtual void Initialize() = 0;
    // A button or menu command; answers whether it ends the dialog (with `result`).
    virtual bool Command(int id, int& result) = 0;

    HWND Handle() const { return FHandle; }
    HWND AddItem(const char* className, const std::string& text, DWORD style, int id, const TRect& bounds);
    // The size the dialog's font gives `text`, broken into lines no wider than `maxWidth`.
    TPoint TextSize(const std::string& text, int maxWidth);
    void SetClientSize(int width, int height);

private:
    static INT_PTR CALLBACK DialogProc(HWND, UINT, WPARAM, LPARAM);
    HWND FHandle = nullptr;
};

// The window a dialog shown now belongs to: the active form, else the active window, else the
// application's window.
HWND DialogOwner();

// While it lives, every visible and enabled window of the program's thread but `owner` is
// disabled (the system disables the owner itself), as a modal form disables the others.
class TModalScope {
public:
    explicit TModalScope(HWND owner);
    ~TModalScope();
    TModalScope(const TModalScope&) = delete;
    TModalScope& operator=(const TModalScope&) = delete;
    HWND Owner() const { return FOwner; }

private:
    HWND FOwner;
    std::vector<HWND> FDisabled;
};
