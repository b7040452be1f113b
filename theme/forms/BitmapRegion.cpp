/*
 * Turns a bitmap into a GDI region by scanning each row for runs of opaque pixels and adding one
 * rectangle, a single pixel high, per run. The rectangles gather in a batch laid out as
 * ExtCreateRegion expects. Each full batch becomes a region that is merged into the result, and a
 * last partial batch follows after the scan. The batch buffer is reused between merges, so only
 * its header is reset.
 */
#include "theme/forms/BitmapRegion.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "framework/ui/GdiCount.h"

namespace {

constexpr DWORD GrowBy = 500;   // rectangles the buffer grows by
// A multiple of GrowBy, so the buffer grows to exactly 2000 rectangles and the batch is merged
// before a further growth is needed.
constexpr DWORD BatchSize = 2000;  // rectangles turned into one region at a time

// Region data as ExtCreateRegion takes it: the header, then the rectangles.
class TRegionBatch {
public:
    TRegionBatch() { Grow(); Reset(); }

    // Grow may move the buffer, so the header and the rectangles are looked up again after it and
    // no reference is held across it.
    void Add(const RECT& rect) {
        if (Header().nCount == FCapacity) Grow();
        Rects()[Header().nCount++] = rect;
        RECT& bound = Header().rcBound;
        bound.left = std::min(bound.left, rect.left);
        bound.top = std::min(bound.top, rect.top);
        bound.right = std::max(bound.right, rect.right);
        bound.bottom = std::max(bound.bottom, rect.bottom);
    }
    DWORD Count() { return Header().nCount; }

    // Merges the batch into `region` (made from it when there is none yet) and starts afresh.
    void MergeInto(HRGN& region) {
        // The size passed is the whole buffer, unused room included; nCount tells how many
        // rectangles count.
        HRGN batch = gdi::Made(ExtCreateRegion(nullptr, static_cast<DWORD>(FBytes.size()),
                                               reinterpret_cast<const RGNDATA*>(FBytes.data())));
        // The first batch becomes the region itself; later ones are joined to it and then deleted.
        if (!region) {
            region = batch;
        } else if (batch) {
            CombineRgn(region, region, batch, RGN_OR);
            gdi::Delete(batch);
        }
        Reset();
    }

private:
    RGNDATAHEADER& Header() { return *reinterpret_cast<RGNDATAHEADER*>(FBytes.data()); }
    RECT* Rects() { return reinterpret_cast<RECT*>(FBytes.data() + sizeof(RGNDATAHEADER)); }
    void Grow() {
        FCapacity += GrowBy;
        FBytes.resize(sizeof(RGNDATAHEADER) + sizeof(RECT) * FCapacity);
    }
    void Reset() {
        RGNDATAHEADER& header = Header();
        header.dwSize = sizeof(RGNDATAHEADER);
        header.iType = RDH_RECTANGLES;
        header.nCount = 0;
        header.nRgnSize = 0;
        // An inverted start, so the first rectangle's left and top replace INT_MAX.
        header.rcBound = {INT_MAX, INT_MAX, 0, 0};
    }

    std::vector<unsigned char> FBytes;  // freed on every way out
    DWORD FCapacity = 0;
};

}  // namespace

HRGN BitmapToRegion(TBitmap* bitmap, int xOffset, int yOffset, TColor transparent, std::uint8_t redTolerance,
                    std::uint8_t greenTolerance, std::uint8_t blueTolerance) {
    if (!bitmap || bitmap->Empty()) return nullptr;
    const int r0 = transparent & 0xFF, g0 = (transparent >> 8) & 0xFF, b0 = (transparent >> 16) & 0xFF;
    // Capped at 255: a red of 250 with a tolerance of 10 gives the range 250 to 255.
    const int r1 = std::min(255, r0 + redTolerance), g1 = std::min(255, g0 + greenTolerance),
              b1 = std::min(255, b0 + blueTolerance);
    bitmap->SetPixelFormat(TPixelFormat::pf32bit);
    const int width = bitmap->Width(), height = bitmap->Height();
    auto* row = static_cast<const std::uint8_t*>(bitmap->ScanLine(0));
    // The distance from row 0 to row 1; a bitmap of one row has only its own length.
    const std::ptrdiff_t stride = height > 1 ? static_cast<const std::uint8_t*>(bitmap->ScanLine(1)) - row : width * 4;
    // Pixels lie in memory as blue, green, red, while TColor keeps red in its lowest byte.
    auto opaque = [&](const std::uint8_t* p) {
        const int b = p[0], g = p[1], r = p[2];
        return !(r >= r0 && r <= r1 && g >= g0 && g <= g1 && b >= b0 && b <= b1);
    };
    TRegionBatch batch;
    HRGN region = nullptr;
    for (int y = 0; y < height; ++y, row += stride) {
        // With pixels 1, 2 and 4 opaque in a row of 6, this adds the spans 1 to 3 and 4 to 5, the
        // right edge being exclusive. The loop's own step skips the transparent pixel that ended a
        // run.
        for (int x = 0; x < width; ++x) {
            const int start = x;
            while (x < width && opaque(row + 4 * x)) ++x;
            if (x > start) {
                batch.Add({start + xOffset, y + yOffset, x + xOffset, y + 1 + yOffset});
                if (batch.Count() == BatchSize) batch.MergeInto(region);
            }
        }
    }
    if (batch.Count() > 0) batch.MergeInto(region);
    return region;
}
