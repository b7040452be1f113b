#pragma once
#include "framework/ui/WinApi.h"

#include <cstdint>

#include "framework/ui/Bitmap.h"

// A region covering the bitmap's opaque pixels, moved by the offsets; 0 when none is opaque. A
// pixel is transparent when each channel lies between the transparent colour's value and that
// value plus its tolerance (at most 255). The bitmap becomes 32-bit. The region is counted as a
// GDI object of the caller's (gdi::Delete it, or gdi::NoteDeleted when the system takes it).
HRGN BitmapToRegion(TBitmap* bitmap, int xOffset, int yOffset, TColor transparent, std::uint8_t redTolerance,
                    std::uint8_t greenTolerance, std::uint8_t blueTolerance);
