#pragma once
#include "framework/ui/WinApi.h"

#include <memory>

#include "framework/ui/Bitmap.h"

// A part of a picture cut once into its ink (the picture, black where transparent) and its mask
// (white where transparent), for pictures drawn again and again, such as caption buttons. Laid onto
// a target with two plain copies it gives what a masked copy gives, without the scratch bitmaps
// Wine makes for every masked copy, which cost a caption's whole paint several times over.
class TMaskedPicture {
public:
    TMaskedPicture(TBitmap* picture, const TRect& part, TColor transparent);
    // The part unscaled at (x, y), cut to W x H; the target's text and background colours are kept.
    void Draw(HDC dc, int x, int y, int w, int h);

private:
    TBitmap FInk, FMask;
};
