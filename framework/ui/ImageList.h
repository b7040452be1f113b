#pragma once
#include "framework/ui/WinApi.h"

#include <commctrl.h>

#include <string>

#include "framework/core/Component.h"
#include "framework/ui/ControlTypes.h"

class TBitmap;
class TCanvas;
class TIcon;

// A list of equally sized images with masks, drawn transparently by index.
class TCustomImageList : public TComponent {
    TESS_CLASS(TCustomImageList)
public:
    explicit TCustomImageList(TComponent* owner);
    ~TCustomImageList() override;

    int Width() const { return FWidth; }
    void SetWidth(int width);
    int Height() const { return FHeight; }
    void SetHeight(int height);
    int Count() const;
    HIMAGELIST Handle();

    // Each adds one image per Width of the bitmap and answers the index of the first.
    int Add(TBitmap* image, TBitmap* mask);
    int AddMasked(TBitmap* image, TColor maskColor);
    int AddIcon(TIcon* icon);
    // Adds the images of a bitmap resource of the module, `maskColor` transparent; false when the
    // module has no bitmap of that name.
    bool LoadResourceBitmap(HINSTANCE instance, const std::string& name, TColor maskColor);
    void Delete(int index);
    void Clear();
    void Draw(TCanvas* canvas, int x, int y, int index, bool enabled = true);
    // The image (and mask) of an index drawn into bitmaps.
    void GetBitmap(int index, TBitmap* image);

    TNotifyEvent OnChange;

private:
    void Recreate();
    void CheckIndex(int index) const;

    HIMAGELIST FHandle = nullptr;
    int FWidth = 16;
    int FHeight = 16;
};

// An image list that can follow the pointer: one of its images is drawn over a window while a
// drag runs, through the system's image-list dragging (one such drag at a time in a process).
class TDragImageList : public TCustomImageList {
    TESS_CLASS(TDragImageList)
public:
    explicit TDragImageList(TComponent* owner) : TCustomImageList(owner) {}
    ~TDragImageList() override;

    // Starts showing the drag image over `window` with the hot spot at (x, y) of its frame.
    bool BeginDrag(HWND window, int x, int y);
    // Moves the image to another window (or locks it to one after DragUnlock).
    bool DragLock(HWND window, int x, int y);
    bool DragMove(int x, int y);
    void DragUnlock();
    bool EndDrag();
    // The point of the image that sits at the pointer.
    TPoint GetHotSpot() const { return FDragHotspot; }
    bool SetDragImage(int index, int hotSpotX, int hotSpotY);
    void ShowDragImage();
    void HideDragImage();
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor value) { FDragCursor = value; }
    bool Dragging() const { return FDragging; }
    // The window the image is drawn over while dragging.
    HWND DragHandle() const { return FDragHandle; }

private:
    int FDragIndex = 0;
    TPoint FDragHotspot;
    TCursor FDragCursor = crNone;
    bool FDragging = false;
    HWND FDragHandle = nullptr;
};

class TImageList : public TDragImageList {
    TESS_CLASS(TImageList)
public:
    explicit TImageList(TComponent* owner) : TDragImageList(owner) {}
};

namespace TypeInfos {
inline constexpr TTypeInfo ImageListRef = ClassTypeInfo("TImageList", &TImageList::StaticClass);
}
