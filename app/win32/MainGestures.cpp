// Mouse gestures on the page editors: a stroke drawn with the right button runs the command bound
// to it; a right click without a stroke opens the tab menu at the pointer.
#include <exception>

#include "app/GestureBindings.h"
#include "app/win32/MainForm.h"
#include "framework/core/Properties.h"
#include "framework/ui/Action.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/PopupMenu.h"

void TForm1::edtDummyMouseDown(TObject* sender, TMouseButton button, TShiftState, int x, int y) {
    edtDummyChange(sender);
    if (button == TMouseButton::mbRight) Gesture.Begin(x, y);
}

void TForm1::edtDummyMouseMove(TObject*, TShiftState, int x, int y) {
    if (Gesture.Capturing) Gesture.Move(x, y);
}

void TForm1::edtDummyMouseUp(TObject* sender, TMouseButton button, TShiftState, int, int) {
    if (button != TMouseButton::mbRight) return;
    Gesture.Capturing = false;
    auto* editor = dynamic_cast<TControl*>(sender);
    if (!Gesture.Text.empty()) {
        if (editor) editor->SetPopupMenu(PDummy);
        ExecuteGesture(GestureCodeOf(Gesture.Text));
        return;
    }
    if (editor) editor->SetPopupMenu(PMenu1);
    POINT pointer{};
    GetCursorPos(&pointer);
    PMenu1->Popup(pointer.x, pointer.y);
    if (editor) editor->SetPopupMenu(PDummy);
}

// Only an exact TAction or TMenuItem runs; whatever the command raises ends here.
bool TForm1::ExecuteGesture(int code) {
    const MENU_INFO* row = FindGestureRow(ProcessList, code);
    if (!row) return false;
    try {
        TComponent* component = FindComponent(row->ActionName);
        if (!component) return false;
        const std::string className = component->ClassName();
        if (className == "TAction") {
            static_cast<TAction*>(component)->Execute();
            return true;
        }
        if (className == "TMenuItem") {
            static_cast<TMenuItem*>(component)->Click();
            return true;
        }
    } catch (const std::exception&) {
    }
    return false;
}

std::span<const TMethodEntry> GestureHandlers() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TForm1::edtDummyMouseDown>("edtDummyMouseDown"),
        PublishedMethod<&TForm1::edtDummyMouseMove>("edtDummyMouseMove"),
        PublishedMethod<&TForm1::edtDummyMouseUp>("edtDummyMouseUp"),
    };
    return methods;
}
