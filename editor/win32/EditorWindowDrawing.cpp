/*
 * Gives the editor's painters what they need from Windows: surfaces, memory bitmaps, colours and
 * row-mark images. Colours, font style and the control's own image lists are read from the editor
 * at each call, while the styled fonts are shared by the surfaces through FFonts. The default
 * image lists are shared by all editors and have to be created before they are of use.
 */
#include "editor/win32/EditorWindowDrawing.h"

#include <cstdio>
#include <memory>

#include "editor/win32/Editor.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/ImageList.h"

namespace {

std::unique_ptr<TImageList> Digits;
std::unique_ptr<TImageList> Marks;

// A list of the program's bitmaps `prefix`00 … , `count` of them, each `width` pixels wide.
std::unique_ptr<TImageList> LoadImages(const char* prefix, int count, int width, int height, TColor transparent) {
    auto images = std::make_unique<TImageList>(nullptr);
    images->SetWidth(width);
    images->SetHeight(height);
    HINSTANCE program = GetModuleHandleA(nullptr);
    for (int i = 0; i < count; ++i) {
        char name[8];
        // Numbers have two digits, so prefix "DM" and i = 5 give "DM05": four characters and the
        // zero, which fit the 8 bytes.
        std::snprintf(name, sizeof name, "%s%02d", prefix, i);
        HBITMAP handle = LoadBitmapA(program, name);
        // A bitmap the program lacks is passed over, so the list may hold fewer than `count`
        // images.
        if (!handle) continue;
        TBitmap bitmap;
        bitmap.SetHandle(handle);
        images->AddMasked(&bitmap, transparent);
    }
    return images;
}

}  // namespace

TImageList* DefaultDigits() { return Digits.get(); }
TImageList* DefaultMarks() { return Marks.get(); }

void CreateDefaultMarkImages() {
    // A list that exists is kept, so a second call loads nothing and pointers already handed out
    // stay good.
    if (!Digits) Digits = LoadImages("DD", 10, 8, 11, clRed);
    if (!Marks) Marks = LoadImages("DM", 6, 11, 11, clWhite);
}

// Pointers got from DefaultDigits and DefaultMarks dangle after this; later calls to those two
// answer null.
void FreeDefaultMarkImages() {
    Digits.reset();
    Marks.reset();
}

TEditorWindowDrawing::TEditorWindowDrawing(TEditor& editor) : FEditor(editor), FFonts(*editor.Font()) {}

TColor TEditorWindowDrawing::ControlColor() const { return FEditor.Color(); }
TColor TEditorWindowDrawing::FontColor() const { return FEditor.Font()->Color(); }
TFontStyles TEditorWindowDrawing::FontStyle() const { return FEditor.Font()->Style(); }

TEditorImageListHandle TEditorWindowDrawing::ImageHandles() {
    // The list is looked up when a surface asks, not when the surface is made, so a list changed
    // in between is seen. The function holds `this`, so it must not be called after this object is
    // gone.
    return [this](TEditorImageList list) -> HIMAGELIST {
        TImageList* images = List(list);
        return images ? images->Handle() : nullptr;
    };
}

std::unique_ptr<TGdiEditorSurface> TEditorWindowDrawing::SurfaceOn(HDC dc) {
    return std::make_unique<TGdiEditorSurface>(dc, &FFonts, ImageHandles());
}

std::unique_ptr<TEditorSurface> TEditorWindowDrawing::ClientSurface() {
    // Asking first keeps this from calling Handle() on a control without a window. Callers have to
    // expect null, here and when GetDC fails.
    if (!FEditor.HandleAllocated()) return nullptr;
    HWND window = FEditor.Handle();
    HDC dc = GetDC(window);
    if (!dc) return nullptr;
    // Unlike SurfaceOn, this passes the window along with the context, because a context from
    // GetDC is released against its window.
    return std::make_unique<TGdiEditorSurface>(dc, &FFonts, ImageHandles(), window);
}

std::unique_ptr<TEditorBitmap> TEditorWindowDrawing::CreateBitmap(int width, int height) {
    return std::make_unique<TGdiEditorBitmap>(width, height, nullptr);
}

std::unique_ptr<TEditorBitmap> TEditorWindowDrawing::CreateMaskBitmap(int width, int height,
                                                                      std::span<const std::uint8_t> bits) {
    return std::make_unique<TGdiEditorBitmap>(width, height, bits.data());
}

TImageList* TEditorWindowDrawing::List(TEditorImageList list) const {
    switch (list) {
        case TEditorImageList::ImageDigits: return FEditor.ImageDigits();
        case TEditorImageList::ImageMarks: return FEditor.ImageMarks();
        case TEditorImageList::DefaultDigits: return DefaultDigits();
        case TEditorImageList::DefaultMarks: return DefaultMarks();
    }
    return nullptr;
}

int TEditorWindowDrawing::ImageCount(TEditorImageList list) const {
    TImageList* images = List(list);
    // -1 means there is no list at all, while 0 means a list without images.
    return images ? images->Count() : -1;
}
