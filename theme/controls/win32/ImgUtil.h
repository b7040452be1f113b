#pragma once
#include "framework/ui/WinApi.h"

#include <memory>

#include "framework/ui/Bitmap.h"
#include "theme/controls/ImageArithmetic.h"

// Image routines of the theme engine on 24-bit bitmaps: grey glyphs, the transparent key colour
// replaced, mirrored and turned copies, and gradient fills.

// Every pixel becomes the grey of its channel mean (rounded down); the bitmap becomes 24-bit.
void ConvertBitmapToGrayscale(TBitmap* bitmap);
// Every pixel of exactly magenta takes `color`'s bytes (a system colour is not resolved).
void ChangeTrans(TBitmap* bitmap, TColor color);
// Mirrors and turns in place; a quarter turn swaps width and height (also of an empty bitmap).
void SpiegelnHorizontal(TBitmap* bitmap);
void SpiegelnVertikal(TBitmap* bitmap);
void Drehen90Grad(TBitmap* bitmap);   // clockwise
void Drehen180Grad(TBitmap* bitmap);
void Drehen270Grad(TBitmap* bitmap);  // counter-clockwise
// A counter-clockwise turned copy of a 24-bit bitmap; none for another pixel format.
std::unique_ptr<TBitmap> Rotate90(TBitmap* bitmap);
// Fills `rect` with a gradient from color1 to color2, left to right (kind 0) or top to bottom
// (kind 1); only the lines inside the clip box are painted, in the colours of a full paint.
void GradFill(HDC dc, const TRect& rect, TColor color1, TColor color2, int kind);
