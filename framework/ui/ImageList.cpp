#include "framework/ui/ImageList.h"

#include "framework/core/ListErrors.h"
#include "framework/core/Properties.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/GdiObjects.h"
#include "framework/ui/Icon.h"

const TClassInfo& TImageList::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TImageList::Height, &TImageList::SetHeight>("Height", TypeInfos::Integer, 16),
        Property<&TImageList::Width, &TImageList::SetWidth>("Width", TypeInfos::Integer, 16),
        Property<&TImageList::OnChange, &TImageList::OnChange>("OnChange", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TImageList>("TImageList", &TComponent::StaticClass(), props);
    return info;
}

TImageList::TImageList(TComponent* owner) : TComponent(owner) {}

TImageList::~TImageList() {
    if (FHandle) ImageList_Destroy(FHandle);
}

HIMAGELIST TImageList::Handle() {
    if (!FHandle) FHandle = ImageList_Create(FWidth, FHeight, ILC_COLOR32 | ILC_MASK, 4, 4);
    return FHandle;
}

// A new size empties the list, as the images no longer fit.
void TImageList::Recreate() {
    if (FHandle) ImageList_Destroy(FHandle);
    FHandle = nullptr;
    OnChange(this);
}

void TImageList::SetWidth(int width) {
    if (width == FWidth || width <= 0) return;
    FWidth = width;
    Recreate();
}

void TImageList::SetHeight(int height) {
    if (height == FHeight || height <= 0) return;
    FHeight = height;
    Recreate();
}

int TImageList::Count() const { return FHandle ? ImageList_GetImageCount(FHandle) : 0; }

void TImageList::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw EListError("Invalid image list index (" + std::to_string(index) + ")");
}

int TImageList::Add(TBitmap* image, TBitmap* mask) {
    if (!image || image->Empty()) return -1;
    // The list copies the pixels; the bitmaps may stay selected in their canvases meanwhile.
    TBitmap colorCopy, maskCopy;
    colorCopy.Assign(image);
    if (mask) maskCopy.Assign(mask);
    const int index = ImageList_Add(Handle(), colorCopy.Handle(), mask ? maskCopy.Handle() : nullptr);
    OnChange(this);
    return index;
}

int TImageList::AddMasked(TBitmap* image, TColor maskColor) {
    if (!image || image->Empty()) return -1;
    TBitmap colorCopy;
    colorCopy.Assign(image);
    const int index = ImageList_AddMasked(Handle(), colorCopy.Handle(), ColorRef(maskColor));
    OnChange(this);
    return index;
}

int TImageList::AddIcon(TIcon* icon) {
    if (!icon || icon->Empty()) return -1;
    const int index = ImageList_AddIcon(Handle(), icon->Handle());
    OnChange(this);
    return index;
}

bool TImageList::LoadResourceBitmap(HINSTANCE instance, const std::string& name, TColor maskColor) {
    TBitmap strip;
    try {
        strip.LoadFromResourceName(instance, name);
    } catch (const EInvalidGraphic&) {
        return false;
    }
    return AddMasked(&strip, maskColor) >= 0;
}

void TImageList::Delete(int index) {
    CheckIndex(index);
    ImageList_Remove(FHandle, index);
    OnChange(this);
}

void TImageList::Clear() {
    if (FHandle) ImageList_Remove(FHandle, -1);
    OnChange(this);
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) {
    CheckIndex(index);
    ImageList_DrawEx(FHandle, index, canvas->Handle(), x, y, 0, 0, CLR_NONE, CLR_NONE,
                     enabled ? ILD_TRANSPARENT : ILD_TRANSPARENT | ILD_BLEND50);
}

void TImageList::GetBitmap(int index, TBitmap* image) {
    CheckIndex(index);
    image->SetSize(FWidth, FHeight);
    image->Canvas()->Brush()->SetColor(clWhite);
    image->Canvas()->FillRect({0, 0, FWidth, FHeight});
    ImageList_Draw(FHandle, index, image->Canvas()->Handle(), 0, 0, ILD_TRANSPARENT);
}
