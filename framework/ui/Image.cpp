/*
 * Draws a picture inside a control and keeps the control in step with it. Changes to the picture
 * arrive through its OnChange at PictureChanged, which passes on the transparency, fits the bounds
 * when AutoSize is set and asks for a repaint. Paint then takes its place from DestRect.
 */
#include "framework/ui/Image.h"

#include "framework/core/Properties.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/UiErrors.h"

namespace {
constexpr TTypeInfo PictureType = ClassTypeInfo("TPicture", &TPicture::StaticClass);
}

const TClassInfo& TImage::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TImage::AutoSize, &TImage::SetAutoSize>("AutoSize", TypeInfos::Boolean, 0),
        Property<&TImage::Center, &TImage::SetCenter>("Center", TypeInfos::Boolean, 0),
        Property<&TImage::Picture, &TImage::SetPicture>("Picture", PictureType),
        Property<&TImage::Stretch, &TImage::SetStretch>("Stretch", TypeInfos::Boolean, 0),
        Property<&TImage::Transparent, &TImage::SetTransparent>("Transparent", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<TImage>("TImage", &TGraphicControl::StaticClass(), props);
    return info;
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner), FPicture(std::make_unique<TPicture>()) {
    FPicture->OnChange.Bind<&TImage::PictureChanged>(this);
    SetBounds(0, 0, 105, 105);
}

// Unhooks the handler first, so that the picture cannot call back into an image being destroyed.
TImage::~TImage() { FPicture->OnChange.Clear(); }

void TImage::SetAutoSize(bool value) {
    FAutoSize = value;
    // Applies the new setting at once; switching it off leaves the bounds as they are.
    PictureChanged(nullptr);
}

void TImage::SetCenter(bool value) {
    FCenter = value;
    Invalidate();
}

void TImage::SetStretch(bool value) {
    FStretch = value;
    Invalidate();
}

void TImage::SetTransparent(bool value) {
    FTransparent = value;
    PictureChanged(nullptr);
}

void TImage::PictureChanged(TObject*) {
    if (TGraphic* graphic = FPicture->Graphic()) {
        graphic->SetTransparent(FTransparent);
        // A graphic without a size must not collapse the control to nothing.
        if (FAutoSize && graphic->Width() > 0 && graphic->Height() > 0)
            SetBounds(Left(), Top(), graphic->Width(), graphic->Height());
    }
    Invalidate();
}

TRect TImage::DestRect() const {
    const int w = FPicture->Width(), h = FPicture->Height();
    if (FStretch) return ClientRect();
    // A 32-wide picture in a 105-wide control starts at 36; a 205-wide one starts at -50, cutting
    // both sides alike. Stretch wins over Center.
    if (FCenter) return Bounds((Width() - w) / 2, (Height() - h) / 2, w, h);
    return Bounds(0, 0, w, h);
}

void TImage::Paint() {
    TGraphic* graphic = FPicture->Graphic();
    if (!graphic || graphic->Empty()) return;
    const TRect dest = DestRect();
    // Qualified because TImage::Canvas is the picture's own canvas, not the control's.
    TCanvas* canvas = TGraphicControl::Canvas();
    if (FStretch) canvas->StretchDraw(dest, graphic);
    else canvas->Draw(dest.Left, dest.Top, graphic);
}

TCanvas* TImage::Canvas() {
    TGraphic* graphic = FPicture->Graphic();
    if (!graphic || graphic->Empty()) {
        TBitmap* bitmap = FPicture->Bitmap();
        bitmap->SetWidth(Width());
        bitmap->SetHeight(Height());
        return bitmap->Canvas();
    }
    if (auto* bitmap = dynamic_cast<TBitmap*>(graphic)) return bitmap->Canvas();
    throw EInvalidOperation("Can only modify an image if it contains a bitmap");
}
