#pragma once
#include "framework/ui/WinApi.h"

#include "framework/core/Object.h"
#include "framework/ui/ControlTypes.h"

// The pointing device as the system reports it: the capture, the pointer's position, whether a
// mouse and a wheel are there and how far a notch scrolls, and how drags of the framework start.
class TMouse : public TObject {
    TESS_CLASS(TMouse)
public:
    TMouse();

    HWND Capture() const { return GetCapture(); }
    void SetCapture(HWND window);
    TPoint CursorPos() const;
    void SetCursorPos(TPoint p);
    // Whether a press of a control in automatic drag mode starts its drag at once, and how far
    // the pointer must move with the button down before a waiting drag starts.
    bool DragImmediate() const { return FDragImmediate; }
    void SetDragImmediate(bool value) { FDragImmediate = value; }
    int DragThreshold() const { return FDragThreshold; }
    void SetDragThreshold(int value) { FDragThreshold = value; }
    bool MousePresent() const { return FMousePresent; }
    bool WheelPresent() const { return FWheelPresent; }
    // The message a wheel driver of old posts instead of WM_MOUSEWHEEL.
    UINT RegWheelMessage() const { return FRegWheelMessage; }
    int WheelScrollLines() const { return FWheelScrollLines; }

    // Reads the system's settings again; `setting` is the SPI_ value that changed (0 for all).
    void SettingChanged(int setting);

private:
    bool FDragImmediate = true;
    int FDragThreshold = 5;
    bool FMousePresent = false;
    bool FWheelPresent = false;
    UINT FRegWheelMessage = 0;
    int FWheelScrollLines = 3;
};

// The framework's one mouse object; made with the screen at start-up.
extern TMouse* Mouse;
