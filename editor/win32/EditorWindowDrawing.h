#pragma once
#include "framework/ui/WinApi.h"

#include "editor/EditorSurface.h"
#include "editor/win32/GdiEditorSurface.h"

class TEditor;
class TImageList;

// The editor's drawing on its window: the control's colours and font for the painters, surfaces
// on the client area and on memory bitmaps, and the row-mark image lists (the control's own, the
// program's default ones).
class TEditorWindowDrawing : public TEditorDrawingHost {
public:
    explicit TEditorWindowDrawing(TEditor& editor);

    TColor ControlColor() const override;
    TColor FontColor() const override;
    TFontStyles FontStyle() const override;
    std::unique_ptr<TEditorSurface> ClientSurface() override;
    std::unique_ptr<TEditorBitmap> CreateBitmap(int width, int height) override;
    std::unique_ptr<TEditorBitmap> CreateMaskBitmap(int width, int height, std::span<const std::uint8_t> bits) override;
    int ImageCount(TEditorImageList list) const override;

    // A surface on a device context the caller owns (a paint request's).
    std::unique_ptr<TGdiEditorSurface> SurfaceOn(HDC dc);
    // The font changed: the styled fonts are made again when next asked for.
    void FontChanged() { FFonts.Clear(); }

private:
    TImageList* List(TEditorImageList list) const;
    TEditorImageListHandle ImageHandles();

    TEditor& FEditor;
    TEditorFontSet FFonts;
};

// The program's default row-mark images: the bitmaps "DD00"-"DD09" (8 x 11, red transparent) and
// "DM00"-"DM05" (11 x 11, white transparent), made by the editor's start-up step; null before it.
TImageList* DefaultDigits();
TImageList* DefaultMarks();
void CreateDefaultMarkImages();
void FreeDefaultMarkImages();
