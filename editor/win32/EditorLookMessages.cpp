// The control's colour and font changed: the margin bitmaps drawn in them are made again and the
// grid is measured anew.
#include "editor/win32/Editor.h"

void TEditor::CMColorChanged(TMessage& message) {
    InitRulerBitmaps();
    InitOriginBase();
    TCustomControl::Dispatch(message);
}

void TEditor::CMFontChanged(TMessage& message) {
    FWindowDrawing.FontChanged();
    if (HandleAllocated()) {
        // Cells change width: a view scrolled sideways starts again from the caret at column 0.
        if (TopCol() > 0) SetCol(0);
        InitDrawInfo();
        InitScroll();
        InitRulerBitmaps();
        InitOriginBase();
        UpdateCaret();
    }
    TCustomControl::Dispatch(message);
}
