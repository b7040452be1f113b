#pragma once
#include <string>

#include "framework/ui/WinApi.h"

// Where the input method shows the text being composed for a window. The real one talks to the
// input method manager; a test that has no input method (a virtual display) installs a stand-in
// that records the calls.
class TImeCompositionWindow {
public:
    virtual ~TImeCompositionWindow() = default;
    // Puts the composition window of the window's input context at a client point (point form)
    // and gives it the font.
    virtual void SetCompositionWindow(HWND window, POINT at, const LOGFONTA& font) = 0;
    // The result string the input method finished for the window (ANSI bytes), read from the
    // window's input context; empty when there is none.
    virtual std::string ResultString(HWND window);
};

// The composition window the controls use.
TImeCompositionWindow& ImeCompositionWindow();
// Replaces it; null puts the real one back.
void SetImeCompositionWindow(TImeCompositionWindow* replacement);
