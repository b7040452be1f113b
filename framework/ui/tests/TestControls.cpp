/*
 * Paints and describes three small controls, one of which records the input it receives. A key
 * reaches that control's Dispatch first as a reflected CN_ copy and, unless it is answered there,
 * later as the WM_ message; what the event handlers leave over ends in DefaultHandler. Both stages
 * append to public containers that nothing here clears, so they hold everything since
 * construction.
 */
#include "framework/ui/tests/TestControls.h"

#include "framework/core/Properties.h"

const TClassInfo& TTestPanel::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TTestPanel::Caption, &TTestPanel::SetCaption>("Caption", TypeInfos::String),
    };
    // The base's StaticClass() runs inside this initializer, so the parent description exists
    // first, whichever class is asked for first.
    static const TClassInfo info = ClassInfoOf<TTestPanel>("TTestPanel", &TCustomControl::StaticClass(), props);
    return info;
}

TTestPanel::TTestPanel(TComponent* owner) : TCustomControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleFlag::csAcceptsControls});
    SetBounds(0, 0, 100, 50);
}

void TTestPanel::Paint() {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
}

const TClassInfo& TTestPad::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TTestPad>("TTestPad", &TCustomControl::StaticClass());
    return info;
}

TTestPad::TTestPad(TComponent* owner) : TCustomControl(owner) {
    SetTabStop(true);
    SetBounds(0, 0, 60, 24);
}

void TTestPad::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CN_KEYDOWN:
        case CN_KEYUP:
        case CN_CHAR:
        case CN_SYSKEYDOWN:
        case CN_SYSCHAR:
            // Recorded before the swallow test, so a swallowed key still shows in Reflected.
            Reflected.push_back(message.Msg);
            // A match sets a nonzero result and skips the inherited dispatch. The default 0
            // matches no real key, since virtual key codes start at 1.
            if (message.Msg == CN_KEYDOWN && message.WParam == SwallowOnReflection) {
                message.Result = 1;
                return;
            }
            break;
    }
    TCustomControl::Dispatch(message);
}

// Keys come here only when OnKeyDown or OnKeyPress left them to the control.
void TTestPad::DefaultHandler(TMessage& message) {
    if (message.Msg == WM_KEYDOWN) KeyDowns.push_back(static_cast<WORD>(message.WParam));
    // The cast keeps the low byte: a WParam of 0x41 appends "A".
    if (message.Msg == WM_CHAR) Chars += static_cast<char>(message.WParam);
    TCustomControl::DefaultHandler(message);
}

void TTestPad::DoEnter() {
    ++Enters;
    TCustomControl::DoEnter();
}

void TTestPad::DoExit() {
    ++Exits;
    TCustomControl::DoExit();
}

void TTestPad::Paint() {
    Canvas()->Brush()->SetColor(Focused() ? clYellow : Color());
    Canvas()->FillRect(ClientRect());
}

const TClassInfo& TTestShape::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TTestShape>("TTestShape", &TGraphicControl::StaticClass());
    return info;
}

TTestShape::TTestShape(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 30, 30); }

void TTestShape::Paint() {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->Pen()->SetColor(clBlack);
    Canvas()->Rectangle(0, 0, Width(), Height());
}

void RegisterTestControls() {
    RegisterClasses({&TTestPanel::StaticClass(), &TTestPad::StaticClass(), &TTestShape::StaticClass()});
}
