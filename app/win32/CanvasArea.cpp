/*
 * Turns a right-button drag on the form into a string of direction digits and binds it as a
 * gesture code to the row being edited. FormShow loads the row's code into Capture.Text, the mouse
 * handlers change it through Capture, and OK converts it back into a number. The result leaves
 * through Form1->GestureEditRow and GestureChanged, which the caller reads after the form closes.
 */
#include "app/win32/CanvasArea.h"

#include <string>

#include "app/GestureBindings.h"
#include "app/win32/GestureArrows.h"
#include "app/win32/MainForm.h"
#include "framework/core/Properties.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/MessageDialogs.h"

TCanvasArea* CanvasArea = nullptr;

namespace {

// このジェスチャは他の処理で使用されています。
constexpr const char* GestureInUse =
    "\x82\xb1\x82\xcc\x83W\x83" "F\x83X\x83`\x83\x83\x82\xcd\x91\xbc\x82\xcc\x8f\x88\x97\x9d\x82\xc5\x8eg\x97p"
    "\x82\xb3\x82\xea\x82\xc4\x82\xa2\x82\xdc\x82\xb7\x81" "B";

}  // namespace

const TClassInfo& TCanvasArea::StaticClass() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TCanvasArea::FormShow>("FormShow"),
        PublishedMethod<&TCanvasArea::CanvasAreaMouseDown>("CanvasAreaMouseDown"),
        PublishedMethod<&TCanvasArea::CanvasAreaMouseMove>("CanvasAreaMouseMove"),
        PublishedMethod<&TCanvasArea::CanvasAreaMouseUp>("CanvasAreaMouseUp"),
        PublishedMethod<&TCanvasArea::btnClearClick>("btnClearClick"),
        PublishedMethod<&TCanvasArea::btnOkClick>("btnOkClick"),
        PublishedMethod<&TCanvasArea::Button2Click>("Button2Click"),
    };
    static const TClassInfo info = ClassInfoOf<TCanvasArea>("TCanvasArea", &TForm::StaticClass(), {}, methods);
    return info;
}

void TCanvasArea::AfterConstruction() {
    TForm::AfterConstruction();
    CanvasArea = this;
}

TCanvasArea::~TCanvasArea() {
    // A later instance may have taken the global over, so the pointer is cleared only while it
    // still names this form.
    if (CanvasArea == this) CanvasArea = nullptr;
}

void TCanvasArea::FormShow(TObject*) {
    ShowGestureArrows(*this, "");
    // A code of 0 becomes the text "0", not an empty string; the text is empty only without a main
    // window.
    Capture.Text = Form1 ? std::to_string(Form1->GestureEditRow.GestureCode) : std::string();
    ShowGestureArrows(*this, Capture.Text);
}

void TCanvasArea::CanvasAreaMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y) {
    if (button != TMouseButton::mbRight) return;
    Capture.Begin(x, y);
    Canvas()->Pen()->SetColor(clBlack);
    Canvas()->MoveTo(x, y);
}

// The line follows every move; the last point of the direction logic moves only with a step.
void TCanvasArea::CanvasAreaMouseMove(TObject*, TShiftState, int x, int y) {
    if (!Capture.Capturing) return;
    Canvas()->LineTo(x, y);
    Capture.Move(x, y);
}

void TCanvasArea::CanvasAreaMouseUp(TObject*, TMouseButton button, TShiftState, int, int) {
    if (button != TMouseButton::mbRight) return;
    Capture.Capturing = false;
    // The stroke was drawn straight on the canvas, so a repaint wipes it before the arrows are
    // shown.
    Repaint();
    if (!Capture.Text.empty()) ShowGestureArrows(*this, Capture.Text);
}

void TCanvasArea::btnClearClick(TObject*) {
    ShowGestureArrows(*this, "");
    Capture.Text.clear();
}

void TCanvasArea::btnOkClick(TObject*) {
    if (!Form1) return;
    const int code = GestureCodeOf(Capture.Text);
    // An unchanged code leaves before the conflict check, because the edited list holds this very
    // row and the search could meet its own code.
    if (code == Form1->GestureEditRow.GestureCode) {
        GestureChanged = false;
        Close();
        return;
    }
    if (!CheckGestureConflict(code)) return;
    // Only the working row changes here; the settings dialog copies it back into its list when it
    // finds GestureChanged set.
    GestureChanged = true;
    Form1->GestureEditRow.GestureCode = code;
    Close();
}

void TCanvasArea::Button2Click(TObject*) {
    GestureChanged = false;
    Close();
}

bool TCanvasArea::CheckGestureConflict(int code) {
    switch (FindGestureConflict(Form1 ? Form1->ProcessListEdit : TProcessList{}, code)) {
    case TGestureConflict::TooLong: ShowMessage("ERROR"); return false;
    case TGestureConflict::InUse: ShowMessage(GestureInUse); return false;
    case TGestureConflict::None: break;
    }
    return true;
}
