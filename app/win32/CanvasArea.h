#pragma once
#include "app/GestureCapture.h"
#include "framework/ui/Form.h"

// The gesture editor: a stroke drawn with the right button on the form becomes the digit
// string shown as arrows; OK binds it to the main window's GestureEditRow unless another row of
// the edited processing list has it. GestureChanged tells whoever showed the editor whether the
// row's code changed.
class TCanvasArea : public TForm {
    TESS_CLASS(TCanvasArea)
public:
    explicit TCanvasArea(TComponent* owner) : TForm(owner) {}
    ~TCanvasArea() override;
    void AfterConstruction() override;

    void FormShow(TObject*);
    void CanvasAreaMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y);
    void CanvasAreaMouseMove(TObject*, TShiftState, int x, int y);
    void CanvasAreaMouseUp(TObject*, TMouseButton button, TShiftState, int x, int y);
    void btnClearClick(TObject*);
    void btnOkClick(TObject*);
    void Button2Click(TObject*);
    // Whether the code may be bound; tells the user why not.
    bool CheckGestureConflict(int code);

    TGestureCapture Capture;
    bool GestureChanged = false;
};

extern TCanvasArea* CanvasArea;
