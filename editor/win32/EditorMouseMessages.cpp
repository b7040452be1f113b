// The left mouse button, pointer moves, the scroll bars: the window's messages handed to the
// core, with the framework's own handling (mouse events, capture, clicks) in its order.
#include "editor/win32/Editor.h"

namespace {

TEditorPoint PointOf(const TMessage& message) { return {GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)}; }

}  // namespace

bool TEditor::DispatchMouseMessage(TMessage& message) {
    static const TMessageEntry<TEditor> table[] = {
        {WM_LBUTTONDOWN, &TEditor::WMLButtonDown}, {WM_LBUTTONUP, &TEditor::WMLButtonUp},
        {WM_MOUSEMOVE, &TEditor::WMMouseMove},     {WM_HSCROLL, &TEditor::WMHScroll},
        {WM_VSCROLL, &TEditor::WMVScroll},
    };
    return DispatchTo(this, table, message);
}

void TEditor::WMLButtonDown(TMessage& message) {
    MousePressed(PointOf(message), (message.WParam & MK_SHIFT) != 0);
    TCustomControl::Dispatch(message);
}

void TEditor::ReleaseButtonState() {
    // The button-up clears the framework's button-down state and click; the mouse stays with the
    // control, so that a release outside the window still ends the drag.
    if (!HandleAllocated()) return;
    SendMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(PressPoint().X, PressPoint().Y));
    SetMouseCapture(true);
}

void TEditor::WMLButtonUp(TMessage& message) {
    TCustomControl::Dispatch(message);
    MouseReleased();
}

void TEditor::WMMouseMove(TMessage& message) {
    MouseMoved(PointOf(message), ControlState().Contains(TControlStateFlag::csLButtonDown));
    TCustomControl::Dispatch(message);
}

void TEditor::WMHScroll(TMessage& message) {
    TCustomControl::Dispatch(message);
    ScrollRequest(TEditorScrollBar::sbHorizontal, LOWORD(message.WParam), HIWORD(message.WParam));
    message.Result = 0;
}

void TEditor::WMVScroll(TMessage& message) {
    TCustomControl::Dispatch(message);
    ScrollRequest(TEditorScrollBar::sbVertical, LOWORD(message.WParam), HIWORD(message.WParam));
    message.Result = 0;
}
