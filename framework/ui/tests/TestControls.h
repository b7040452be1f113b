#pragma once
#include <string>
#include <vector>

#include "framework/ui/CustomControl.h"
#include "framework/ui/Form.h"

// A container that fills itself with its colour.
class TTestPanel : public TCustomControl {
    TESS_CLASS(TTestPanel)
public:
    explicit TTestPanel(TComponent* owner);

protected:
    void Paint() override;
};

// A focusable control that keeps what reached it: key events, the CN_ copies the message loop
// reflected to it, and the keys it was told to take for itself at that stage.
class TTestPad : public TCustomControl {
    TESS_CLASS(TTestPad)
public:
    explicit TTestPad(TComponent* owner);

    std::vector<UINT> Reflected;        // CN_KEYDOWN, CN_CHAR, … in arrival order
    std::vector<WORD> KeyDowns;         // WM_KEYDOWN that reached the control's own handling
    std::string Chars;                  // WM_CHAR bytes that reached the control's own handling
    WORD SwallowOnReflection = 0;       // a key answered at CN_KEYDOWN, so never dispatched
    int Enters = 0;
    int Exits = 0;

protected:
    void Dispatch(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;
    void DoEnter() override;
    void DoExit() override;
    void Paint() override;
};

// A graphic control that counts the clicks its parent routes to it.
class TTestShape : public TGraphicControl {
    TESS_CLASS(TTestShape)
public:
    explicit TTestShape(TComponent* owner);

protected:
    void Paint() override;
};

void RegisterTestControls();
