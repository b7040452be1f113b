#pragma once
#include "framework/ui/WinApi.h"

#include <string>

#include "framework/core/GraphicsObjects.h"
#include "framework/ui/ControlTypes.h"
#include "framework/ui/CustomControl.h"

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

// The part of a hint after "|", shown in status bars; the whole hint when it has none.
std::string GetLongHint(const std::string& hint);
// The part before "|", shown in the hint window.
std::string GetShortHint(const std::string& hint);

// The small window a hint shows in: a bordered popup over every window, sized to its text,
// that lets the mouse through to what lies under it.
class THintWindow : public TCustomControl {
    TESS_CLASS(THintWindow)
public:
    explicit THintWindow(TComponent* owner);

    // Shows the text in a window of the screen rectangle.
    virtual void ActivateHint(const TRect& rect, const std::string& hint);
    // The same for a hint that carries data of its own (a descendant draws it).
    virtual void ActivateHintData(const TRect& rect, const std::string& hint, void* data);
    // The rectangle (from 0, 0) the text needs, its lines broken within `maxWidth`.
    virtual TRect CalcHintRect(int maxWidth, const std::string& hint, void* data);
    // Whether a message that arrives while a hint shows takes the hint away (keys, presses of
    // mouse buttons, commands, activation).
    virtual bool IsHintMsg(const MSG& msg) const;
    // Hides the hint by destroying its window.
    void ReleaseHandle();
    bool Showing() const override { return FShown; }

protected:
    void CreateParams(TCreateParams& params) override;
    void Paint() override;
    void Dispatch(TMessage& message) override;

private:
    bool FShown = false;
};
