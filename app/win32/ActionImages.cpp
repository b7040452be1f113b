/*
 * Cuts 16-pixel squares out of one horizontal strip bitmap, held in the executable's resources,
 * for image lists or as single pictures. Each public function loads the strip itself, so none
 * needs an earlier call to another.
 */
#include "app/win32/ActionImages.h"

#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/PointRoutines.h"

namespace {

constexpr int PictureSize = 16;

void LoadStrip(TBitmap& strip, TImageList& images) {
    strip.LoadFromResourceName(GetModuleHandleA(nullptr), "ActionImages");
    images.SetWidth(PictureSize);
    images.SetHeight(PictureSize);
}

}  // namespace

void LoadActionImages(TImageList& images) {
    TBitmap strip;
    LoadStrip(strip, images);
    // Magenta is the pictures' background.
    images.AddMasked(&strip, clFuchsia);
}

namespace {

void CopyPicture(TBitmap& strip, int index, TBitmap& picture) {
    picture.SetSize(PictureSize, PictureSize);
    // Index 15 copies the columns from 240 up to 256; the caller keeps the index inside the strip.
    picture.Canvas()->CopyRect(Rect(0, 0, PictureSize, PictureSize), strip.Canvas(),
                               Rect(index * PictureSize, 0, (index + 1) * PictureSize, PictureSize));
}

}  // namespace

void LoadActionImagesOf(TImageList& images, std::initializer_list<int> indexes) {
    TBitmap strip;
    LoadStrip(strip, images);
    // Places in the list follow the order given, not the index: {15, 16} on an empty list become
    // pictures 0 and 1.
    for (const int index : indexes) {
        TBitmap picture;
        CopyPicture(strip, index, picture);
        images.AddMasked(&picture, clFuchsia);
    }
}

void LoadActionPicture(TBitmap& picture, int index) {
    TBitmap strip;
    strip.LoadFromResourceName(GetModuleHandleA(nullptr), "ActionImages");
    CopyPicture(strip, index, picture);
    picture.SetTransparentColor(clFuchsia);
    picture.SetTransparentMode(TTransparentMode::tmFixed);
}
