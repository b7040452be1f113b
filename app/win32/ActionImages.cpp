#include "app/win32/ActionImages.h"

#include "framework/ui/Bitmap.h"
#include "framework/ui/ImageList.h"

void LoadActionImages(TImageList& images) {
    TBitmap strip;
    strip.LoadFromResourceName(GetModuleHandleA(nullptr), "ActionImages");
    images.SetWidth(16);
    images.SetHeight(16);
    // Magenta is the pictures' background.
    images.AddMasked(&strip, clFuchsia);
}
