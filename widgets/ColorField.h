#pragma once
#include <cstdint>
#include <vector>

#include "widgets/ColorSpaces.h"

// The colour picker's field written as raw pixels in the screen's own format, so that it goes to
// the screen in one copy: 16 bits a pixel (the top 5 bits of each channel), 24 or 32 bits a pixel
// (8 bits a channel), each channel shifted to the bit position the screen keeps it at.
struct TScreenPixelFormat {
    int BitsPerPixel = 32;
    int RedShift = 16, GreenShift = 8, BlueShift = 0;
};

// One pixel of colour `bgr` in the format.
std::uint32_t ScreenPixel(const TScreenPixelFormat& format, TBgr bgr);
// The field of w x h, rows from the top, each row padded to whole 16-bit words as the rows of a
// device-dependent bitmap are, and one spare byte at the end. Empty for a depth other than 16, 24
// or 32.
std::vector<std::uint8_t> RenderColorField(const TScreenPixelFormat& format, TColorSwitch axis,
                                           const TCurrentColor& current, int w, int h);
// Bytes of one row of w pixels.
int FieldRowBytes(const TScreenPixelFormat& format, int w);
