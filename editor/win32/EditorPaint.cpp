// The paint request of the window: the portable painters draw on its device context.
#include "editor/win32/Editor.h"
#include "framework/ui/Canvas.h"

void TEditor::Paint() {
    TCanvas* canvas = Canvas();
    const TRect clip = canvas->ClipRect();
    const std::unique_ptr<TGdiEditorSurface> surface = FWindowDrawing.SurfaceOn(canvas->Handle());
    PaintRect(*surface, {clip.Left, clip.Top, clip.Right, clip.Bottom});
}
