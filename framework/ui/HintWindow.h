#pragma once
#include "framework/ui/WinApi.h"

#include <string>

#include "framework/core/GraphicsObjects.h"
#include "framework/ui/ControlTypes.h"

class TControl;

// What CM_HINTSHOW hands a control (LParam) before its hint shows: the control may change the
// text, the place or the colour, or answer the message with a non-zero result to show nothing.
struct THintInfo {
    TControl* HintControl = nullptr;
    TPoint HintPos;         // screen point of the window's top left
    int HintMaxWidth = 0;
    TColor HintColor = clInfoBk;
    TRect CursorRect;       // client coordinates of the control
    TPoint CursorPos;       // client coordinates of the control
    std::string HintStr;
    int HideTimeout = 0;    // milliseconds; 0 for the application's HintHidePause
};

// The small window a hint shows in: a bordered popup that sizes itself to its text.
class THintWindow {
public:
    THintWindow() = default;
    THintWindow(const THintWindow&) = delete;
    THintWindow& operator=(const THintWindow&) = delete;
    ~THintWindow();

    void ActivateHint(TPoint at, const std::string& text, TColor color);
    void ReleaseHandle();
    bool Showing() const { return FHandle && IsWindowVisible(FHandle); }
    HWND Handle() const { return FHandle; }
    const std::string& Text() const { return FText; }

private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);
    void Paint();

    HWND FHandle = nullptr;
    std::string FText;
    TColor FColor = clInfoBk;
};
