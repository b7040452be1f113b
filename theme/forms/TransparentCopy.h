#pragma once
#include "framework/ui/WinApi.h"

#include "framework/ui/Bitmap.h"

// Copies the bitmap unscaled from its top-left corner to R, W × H pixels, leaving every target
// pixel under a pixel of `transparent` as it was. NT-family systems draw through one MaskBlt;
// others through three blits with the mask in between. Nothing for an inverted R.
void DrawTranmap(HDC dc, const TRect& r, TBitmap* bitmap, TColor transparent);
// The two ways, each on its own.
void DrawTranmapMaskBlt(HDC dc, const TRect& r, TBitmap* bitmap, TColor transparent);
void DrawTranmapThreeBlits(HDC dc, const TRect& r, TBitmap* bitmap, TColor transparent);
