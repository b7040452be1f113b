/*
 * Recolours, mirrors and turns bitmaps in place, and fills rectangles with a colour ramp. The
 * pixel routines work on 24-bit rows, and apart from Rotate90, which refuses other formats, they
 * convert the bitmap first. Mirroring and turning share Rearrange, which copies the old pixels out
 * and asks a small function where each new pixel comes from.
 */
#include "theme/controls/win32/ImgUtil.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/ui/GdiCount.h"
#include "framework/ui/GdiObjects.h"

namespace {

constexpr int PixelBytes = 3;

// Valid only for a 24-bit bitmap, as the step from one pixel to the next is fixed at 3 bytes.
std::uint8_t* Pixel(TBitmap* bitmap, int x, int y) {
    return static_cast<std::uint8_t*>(bitmap->ScanLine(y)) + static_cast<std::ptrdiff_t>(x) * PixelBytes;
}

bool HasPixels(const TBitmap* bitmap) { return bitmap && bitmap->Width() > 0 && bitmap->Height() > 0; }

// The pixels, top row first, as blue, green, red triples.
std::vector<std::uint8_t> ReadPixels(TBitmap* bitmap) {
    const int w = bitmap->Width(), h = bitmap->Height();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * PixelBytes);
    // Copied row by row because scan lines are padded to 4 bytes while the vector is packed: a row
    // 5 pixels wide takes 16 bytes in the bitmap and 15 here.
    for (int y = 0; y < h; ++y) std::memcpy(&pixels[static_cast<std::size_t>(y) * w * PixelBytes], Pixel(bitmap, 0, y), static_cast<std::size_t>(w) * PixelBytes);
    return pixels;
}

// Rebuilds the bitmap as `width` × `height` with new pixel (x, y) = old pixel `from(x, y)`.
template <class Source>
void Rearrange(TBitmap* bitmap, int width, int height, Source from) {
    // Rows of 3-byte pixels are what these routines work on; another format is converted first.
    if (HasPixels(bitmap) && bitmap->PixelFormat() != TPixelFormat::pf24bit) bitmap->SetPixelFormat(TPixelFormat::pf24bit);
    // The old width and pixels must be taken before SetSize, since the lookup below still counts
    // in old rows.
    const int oldWidth = bitmap->Width();
    const std::vector<std::uint8_t> old = HasPixels(bitmap) ? ReadPixels(bitmap) : std::vector<std::uint8_t>{};
    bitmap->SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto [ox, oy] = from(x, y);
            std::memcpy(Pixel(bitmap, x, y), &old[(static_cast<std::size_t>(oy) * oldWidth + ox) * PixelBytes], PixelBytes);
        }
    bitmap->SetModified(true);
}

}  // namespace

void ConvertBitmapToGrayscale(TBitmap* bitmap) {
    if (!bitmap) return;
    bitmap->SetPixelFormat(TPixelFormat::pf24bit);
    for (int y = 0; y < bitmap->Height(); ++y)
        for (int x = 0; x < bitmap->Width(); ++x) {
            std::uint8_t* p = Pixel(bitmap, x, y);
            // A plain mean of the three channels, summed as int so it cannot overflow: 10, 20 and
            // 60 give 30.
            const auto grey = static_cast<std::uint8_t>((p[0] + p[1] + p[2]) / 3);
            p[0] = p[1] = p[2] = grey;
        }
}

// Replaces pure magenta, the exact value 255, 0, 255, with the given colour; near shades stay.
void ChangeTrans(TBitmap* bitmap, TColor color) {
    if (!bitmap) return;
    if (bitmap->PixelFormat() != TPixelFormat::pf24bit) bitmap->SetPixelFormat(TPixelFormat::pf24bit);
    // A TColor holds red in its lowest byte while the pixels start with blue. The bytes are used
    // as they are, so a system colour has to be resolved by the caller.
    const std::uint8_t red = color & 0xFF, green = (color >> 8) & 0xFF, blue = (color >> 16) & 0xFF;
    for (int y = 0; y < bitmap->Height(); ++y)
        for (int x = 0; x < bitmap->Width(); ++x) {
            std::uint8_t* p = Pixel(bitmap, x, y);
            if (p[0] == 255 && p[1] == 0 && p[2] == 255) p[0] = blue, p[1] = green, p[2] = red;
        }
}

void SpiegelnHorizontal(TBitmap* bitmap) {
    if (!HasPixels(bitmap)) return;
    const int w = bitmap->Width(), h = bitmap->Height();
    // In a row of 4, new pixel 0 comes from old pixel 3.
    Rearrange(bitmap, w, h, [w](int x, int y) { return std::pair{w - 1 - x, y}; });
}

void SpiegelnVertikal(TBitmap* bitmap) {
    if (!HasPixels(bitmap)) return;
    const int w = bitmap->Width(), h = bitmap->Height();
    Rearrange(bitmap, w, h, [h](int x, int y) { return std::pair{x, h - 1 - y}; });
}

void Drehen180Grad(TBitmap* bitmap) {
    if (!HasPixels(bitmap)) return;
    const int w = bitmap->Width(), h = bitmap->Height();
    Rearrange(bitmap, w, h, [w, h](int x, int y) { return std::pair{w - 1 - x, h - 1 - y}; });
}

// Turns clockwise: a 3 × 2 bitmap becomes 2 × 3, and its new top left pixel is the old bottom left
// one, (0, 1).
void Drehen90Grad(TBitmap* bitmap) {
    if (!bitmap) return;
    const int w = bitmap->Width(), h = bitmap->Height();
    Rearrange(bitmap, h, w, [h](int c, int r) { return std::pair{r, h - 1 - c}; });
}

// Turns counter-clockwise: the new top left pixel is the old top right one, (w - 1, 0).
void Drehen270Grad(TBitmap* bitmap) {
    if (!bitmap) return;
    const int w = bitmap->Width(), h = bitmap->Height();
    Rearrange(bitmap, h, w, [w](int c, int r) { return std::pair{w - 1 - r, c}; });
}

// Turns the same way as Drehen270Grad, but into a new bitmap the caller owns; the source is
// untouched. Null for no bitmap or one that is not 24-bit.
std::unique_ptr<TBitmap> Rotate90(TBitmap* bitmap) {
    if (!bitmap || bitmap->PixelFormat() != TPixelFormat::pf24bit) return nullptr;
    const int w = bitmap->Width(), h = bitmap->Height();
    auto turned = std::make_unique<TBitmap>();
    turned->SetPixelFormat(TPixelFormat::pf24bit);
    turned->SetSize(h, w);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) std::memcpy(Pixel(turned.get(), y, w - 1 - x), Pixel(bitmap, x, y), PixelBytes);
    return turned;
}

// Draws the ramp as one-pixel bands, left to right for kind 0 and top to bottom for any other.
void GradFill(HDC dc, const TRect& rect, TColor color1, TColor color2, int kind) {
    const RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
    if (!RectVisible(dc, &r)) return;
    const TColor c1 = ColorToRGB(color1), c2 = ColorToRGB(color2);
    RECT clip{};
    GetClipBox(dc, &clip);
    const bool across = kind == 0;
    const int length = across ? rect.Right - rect.Left : rect.Bottom - rect.Top;
    if (length <= 0) return;
    // Only bands inside the clip box are drawn: a rectangle from 0 to 100 clipped to 30 to 60
    // gives first 30 and last 59.
    int first = 0, last = length - 1;
    if (across) {
        if (clip.left > rect.Left) first += clip.left - rect.Left;
        if (clip.right < rect.Right) last -= rect.Right - clip.right;
    } else {
        if (clip.top > rect.Top) first += clip.top - rect.Top;
        if (clip.bottom < rect.Bottom) last -= rect.Bottom - clip.bottom;
    }
    RECT band = r;
    if (across) band.left = rect.Left + first, band.right = band.left + 1;
    else band.top = rect.Top + first, band.bottom = band.top + 1;
    // The ramp spans the whole rectangle, so a clipped repaint matches a full one.
    const int slot = GetGradient(length, c1, c2);
    const std::vector<TColor>& ramp = GradientCache().Slots[static_cast<std::size_t>(slot)];
    for (int i = first; i <= last; ++i) {
        HBRUSH brush = gdi::Made(CreateSolidBrush(ColorRef(ramp[static_cast<std::size_t>(i)])));
        FillRect(dc, &band, brush);
        OffsetRect(&band, across ? 1 : 0, across ? 0 : 1);
        // Each band has its own brush, deleted within the loop so that a long ramp does not pile
        // up GDI handles.
        gdi::Delete(brush);
    }
}
