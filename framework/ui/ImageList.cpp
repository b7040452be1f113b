/*
 * Wraps a system image list and adds dragging one of its images over a window. The system list is
 * made on the first call of Handle and dropped when the size changes, so a null FHandle means an
 * empty list. Changes to the contents are reported through OnChange. A drag runs from BeginDrag to
 * EndDrag; in between, DragLock and DragUnlock tie the image to a window and free it again, with
 * FDragging and FDragHandle recording the state.
 */
#include "framework/ui/ImageList.h"

#include "framework/core/ListErrors.h"
#include "framework/core/Properties.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/GdiObjects.h"
#include "framework/ui/Icon.h"

const TClassInfo& TCustomImageList::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCustomImageList::Height, &TCustomImageList::SetHeight>("Height", TypeInfos::Integer, 16),
        Property<&TCustomImageList::Width, &TCustomImageList::SetWidth>("Width", TypeInfos::Integer, 16),
        Property<&TCustomImageList::OnChange, &TCustomImageList::OnChange>("OnChange", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info =
        ClassInfoOf<TCustomImageList>("TCustomImageList", &TComponent::StaticClass(), props);
    return info;
}

TCustomImageList::TCustomImageList(TComponent* owner) : TComponent(owner) {}

TCustomImageList::~TCustomImageList() {
    if (FHandle) ImageList_Destroy(FHandle);
}

HIMAGELIST TCustomImageList::Handle() {
    // Created late, so that Width and Height can be set first; it starts with room for 4 images
    // and grows by 4.
    if (!FHandle) FHandle = ImageList_Create(FWidth, FHeight, ILC_COLOR32 | ILC_MASK, 4, 4);
    return FHandle;
}

// A new size empties the list, as the images no longer fit.
void TCustomImageList::Recreate() {
    if (FHandle) ImageList_Destroy(FHandle);
    // Null makes the next Handle call create a list of the new size.
    FHandle = nullptr;
    OnChange(this);
}

void TCustomImageList::SetWidth(int width) {
    // An unchanged size must return here, as Recreate would throw the images away.
    if (width == FWidth || width <= 0) return;
    FWidth = width;
    Recreate();
}

void TCustomImageList::SetHeight(int height) {
    if (height == FHeight || height <= 0) return;
    FHeight = height;
    Recreate();
}

int TCustomImageList::Count() const { return FHandle ? ImageList_GetImageCount(FHandle) : 0; }

// Passing this check also proves that FHandle is not null, since Count is 0 without a list; the
// callers then use FHandle directly.
void TCustomImageList::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw EListError("Invalid image list index (" + std::to_string(index) + ")");
}

int TCustomImageList::Add(TBitmap* image, TBitmap* mask) {
    if (!image || image->Empty()) return -1;
    // The list copies the pixels; the bitmaps may stay selected in their canvases meanwhile.
    TBitmap colorCopy, maskCopy;
    colorCopy.Assign(image);
    if (mask) maskCopy.Assign(mask);
    const int index = ImageList_Add(Handle(), colorCopy.Handle(), mask ? maskCopy.Handle() : nullptr);
    OnChange(this);
    return index;
}

int TCustomImageList::AddMasked(TBitmap* image, TColor maskColor) {
    if (!image || image->Empty()) return -1;
    TBitmap colorCopy;
    colorCopy.Assign(image);
    const int index = ImageList_AddMasked(Handle(), colorCopy.Handle(), ColorRef(maskColor));
    OnChange(this);
    return index;
}

int TCustomImageList::AddIcon(TIcon* icon) {
    if (!icon || icon->Empty()) return -1;
    // The system list copies the icon's image, so the TIcon keeps its handle.
    const int index = ImageList_AddIcon(Handle(), icon->Handle());
    OnChange(this);
    return index;
}

bool TCustomImageList::LoadResourceBitmap(HINSTANCE instance, const std::string& name, TColor maskColor) {
    TBitmap strip;
    try {
        strip.LoadFromResourceName(instance, name);
    } catch (const EInvalidGraphic&) {
        return false;
    }
    // A strip that loads but yields no image also answers false, through the -1 of AddMasked.
    return AddMasked(&strip, maskColor) >= 0;
}

void TCustomImageList::Delete(int index) {
    // Needed before the removal: ImageList_Remove takes -1 as "remove all". The images after the
    // deleted one move down by one index.
    CheckIndex(index);
    ImageList_Remove(FHandle, index);
    OnChange(this);
}

void TCustomImageList::Clear() {
    // Empties the list but keeps the handle, so the size and the handle stay valid.
    if (FHandle) ImageList_Remove(FHandle, -1);
    OnChange(this);
}

void TCustomImageList::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) {
    CheckIndex(index);
    // Zero width and height draw the whole image. With no blend colour given, ILD_BLEND50 mixes a
    // disabled image half and half with what is already on the canvas.
    ImageList_DrawEx(FHandle, index, canvas->Handle(), x, y, 0, 0, CLR_NONE, CLR_NONE,
                     enabled ? ILD_TRANSPARENT : ILD_TRANSPARENT | ILD_BLEND50);
}

void TCustomImageList::GetBitmap(int index, TBitmap* image) {
    CheckIndex(index);
    image->SetSize(FWidth, FHeight);
    // The image is drawn transparently, so the masked parts show this white instead of the
    // bitmap's earlier pixels.
    image->Canvas()->Brush()->SetColor(clWhite);
    image->Canvas()->FillRect({0, 0, FWidth, FHeight});
    ImageList_Draw(FHandle, index, image->Canvas()->Handle(), 0, 0, ILD_TRANSPARENT);
}

const TClassInfo& TDragImageList::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TDragImageList::DragCursor, &TDragImageList::SetDragCursor>("DragCursor", TypeInfos::Cursor, crNone),
    };
    static const TClassInfo info =
        ClassInfoOf<TDragImageList>("TDragImageList", &TCustomImageList::StaticClass(), props);
    return info;
}

const TClassInfo& TImageList::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TImageList>("TImageList", &TDragImageList::StaticClass());
    return info;
}

// Ends a running drag while the list still exists; the base destructor destroys it afterwards.
TDragImageList::~TDragImageList() { EndDrag(); }

bool TDragImageList::SetDragImage(int index, int hotSpotX, int hotSpotY) {
    // Stored unchecked; BeginDrag checks the index against Count. During a drag the new image also
    // goes to the system at once.
    FDragIndex = index;
    FDragHotspot = {hotSpotX, hotSpotY};
    if (!FDragging) return true;
    return ImageList_SetDragCursorImage(Handle(), index, hotSpotX, hotSpotY) != FALSE;
}

bool TDragImageList::BeginDrag(HWND window, int x, int y) {
    if (FDragging) EndDrag();
    if (FDragIndex < 0 || FDragIndex >= Count()) return false;
    if (!ImageList_BeginDrag(Handle(), FDragIndex, FDragHotspot.X, FDragHotspot.Y)) return false;
    // Set before DragLock, which refuses to work without it. If the window cannot be entered,
    // EndDrag undoes the start.
    FDragging = true;
    if (!DragLock(window, x, y)) {
        EndDrag();
        return false;
    }
    return true;
}

bool TDragImageList::DragLock(HWND window, int x, int y) {
    if (!FDragging) return false;
    // Already over this window: a move is enough. For another window the old one is left first.
    if (FDragHandle == window && window) return ImageList_DragMove(x, y) != FALSE;
    DragUnlock();
    FDragHandle = window;
    return ImageList_DragEnter(window, x, y) != FALSE;
}

bool TDragImageList::DragMove(int x, int y) { return FDragging && FDragHandle && ImageList_DragMove(x, y); }

// Leaves the window but keeps FDragging set, so DragLock can resume the same drag elsewhere.
void TDragImageList::DragUnlock() {
    if (!FDragging || !FDragHandle) return;
    ImageList_DragLeave(FDragHandle);
    FDragHandle = nullptr;
}

bool TDragImageList::EndDrag() {
    if (!FDragging) return false;
    // The window is left before the system drag ends, while DragUnlock still sees FDragging as
    // true.
    DragUnlock();
    ImageList_EndDrag();
    FDragging = false;
    return true;
}

void TDragImageList::ShowDragImage() {
    // The Nolock form changes the visibility without leaving the window, so the drag goes on.
    if (FDragging) ImageList_DragShowNolock(TRUE);
}

void TDragImageList::HideDragImage() {
    if (FDragging) ImageList_DragShowNolock(FALSE);
}
