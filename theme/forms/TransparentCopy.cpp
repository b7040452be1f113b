/*
 * Copies a bitmap onto a device context while leaving the target alone under one transparent
 * colour. Each call builds a fresh mask from the bitmap, then combines bitmap, mask and target
 * either in one MaskBlt or in three raster operations. DrawTranmap picks the way by the system
 * family; both ways refuse an inverted rectangle or an empty bitmap before any mask is made.
 */
#include "theme/forms/TransparentCopy.h"

#include <memory>

#include "theme/forms/FrameGeometry.h"
#include "theme/forms/PaintJournal.h"

namespace {

// The bitmap's mask: its transparent colour white, all else black.
std::unique_ptr<TBitmap> MaskOf(TBitmap* bitmap, TColor transparent) {
    auto mask = std::make_unique<TBitmap>();
    bitmap->MakeMask(*mask, transparent);
    return mask;
}

// A failed version query counts as not NT, which leads to the three blits.
bool IsNtFamily() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

// White in the mask keeps the target (0x00AA0029), black copies the bitmap.
void MaskedCopyMaskBlt(HDC dc, const TRect& r, TBitmap* bitmap, TBitmap* mask) {
    // MaskBlt takes the mask as a bitmap handle, while the source is given as a device context.
    MaskBlt(dc, r.Left, r.Top, r.Width(), r.Height(), bitmap->Canvas()->Handle(), 0, 0, mask->Handle(), 0, 0,
            MAKEROP4(0x00AA0029, SRCCOPY));
}

// Works by exclusive or. With target 0x0F and source 0x33 the first blit gives 0x3C. Under white
// the mask keeps it, and the last blit restores 0x0F; under black it becomes 0, and the last blit
// leaves 0x33.
void MaskedCopyThreeBlits(HDC dc, const TRect& r, TBitmap* bitmap, TBitmap* mask) {
    // A monochrome source takes its colours from the target context: set bits the background
    // colour, clear bits the text colour. Other colours here would tint the mask and spoil the
    // AND.
    const COLORREF oldBack = SetBkColor(dc, RGB(255, 255, 255));
    const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
    HDC source = bitmap->Canvas()->Handle();
    BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), source, 0, 0, SRCINVERT);
    BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), mask->Canvas()->Handle(), 0, 0, SRCAND);
    BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), source, 0, 0, SRCINVERT);
    SetBkColor(dc, oldBack);
    SetTextColor(dc, oldText);
}

}  // namespace

void DrawTranmapMaskBlt(HDC dc, const TRect& r, TBitmap* bitmap, TColor transparent) {
    if (IsInverted(r) || !bitmap || bitmap->Empty()) return;
    TPaintScope scope({"DrawTranmap", bitmap, 0, 0, r, true});
    MaskedCopyMaskBlt(dc, r, bitmap, MaskOf(bitmap, transparent).get());
}

void DrawTranmapThreeBlits(HDC dc, const TRect& r, TBitmap* bitmap, TColor transparent) {
    if (IsInverted(r) || !bitmap || bitmap->Empty()) return;
    TPaintScope scope({"DrawTranmap", bitmap, 0, 0, r, true});
    MaskedCopyThreeBlits(dc, r, bitmap, MaskOf(bitmap, transparent).get());
}

void DrawTranmap(HDC dc, const TRect& r, TBitmap* bitmap, TColor transparent) {
    // Asked once, at the first call, and kept for the life of the process.
    static const bool nt = IsNtFamily();
    if (nt) DrawTranmapMaskBlt(dc, r, bitmap, transparent);
    else DrawTranmapThreeBlits(dc, r, bitmap, transparent);
}
