/*
 * Turns one frame of a theme strip into pixels by copying parts of it, scaled or tiled, to a
 * device context or a bitmap. FrameOf locates the frame, and the margins then split it into
 * pieces. Transparent or tiled results are composed in a bitmap from TakeScratch, put on the
 * target and, unless the bitmap was altered, handed back through GiveBackScratch. DrawRectH,
 * DrawRectV and DrawBorder skip that step and stretch straight onto the context. GetHMap,
 * GetTileMap and GetThumbMap pass their scratch bitmap on to the caller.
 */
#include "theme/forms/FramePainters.h"

#include <algorithm>

#include "theme/forms/FrameGeometry.h"
#include "theme/forms/PaintJournal.h"
#include "theme/forms/SharedScratch.h"
#include "theme/forms/TransparentCopy.h"

namespace {

// Null and empty pictures both count as missing; the painters test this before they measure a
// frame.
bool HasPicture(TBitmap* picture) { return picture && !picture->Empty(); }

// The two rectangles may differ in size: the painters below rely on this copy to scale.
void Copy(TBitmap* to, const TRect& dest, TBitmap* from, const TRect& source) {
    to->Canvas()->CopyRect(dest, from->Canvas(), source);
}

// Draws a scratch image at R: transparently through the mask, or as it is.
void Put(HDC dc, const TRect& r, TBitmap* image, bool transparent) {
    // Neither the offset nor the size is adjusted for the plain copy, so callers pass an image
    // that already has R's size.
    if (transparent) DrawTranmap(dc, r, image, SkinTransparentColor);
    else BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), image->Canvas()->Handle(), 0, 0, SRCCOPY);
}

// StretchBlt works in the context's current stretch mode, which this helper leaves alone;
// DrawBorder is the painter that sets one.
void Stretch(HDC dc, const TRect& dest, TBitmap* from, const TRect& source) {
    StretchBlt(dc, dest.Left, dest.Top, dest.Width(), dest.Height(), from->Canvas()->Handle(), source.Left, source.Top,
               source.Width(), source.Height(), SRCCOPY);
}

// Margins as thicknesses that can be drawn: a negative thickness counts as none.
TSkinMargins Drawable(const TSkinMargins& m) {
    return {std::max(m.Left, 0), std::max(m.Top, 0), std::max(m.Right, 0), std::max(m.Bottom, 0)};
}

// Drawable margins for a W x H target: a pair that does not fit is dropped.
TSkinMargins Fitted(const TSkinMargins& margins, int w, int h) {
    TSkinMargins m = Drawable(margins);
    // Margins of 6 and 6 on a target 10 wide both become 0 and the centre takes the full width; on
    // a target 12 wide both stay and the centre has no width left.
    if (w < m.Left + m.Right) m.Left = m.Right = 0;
    if (h < m.Top + m.Bottom) m.Top = m.Bottom = 0;
    return m;
}

}  // namespace

std::unique_ptr<TBitmap> GetHMap(const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index, int count,
                                 bool tile, bool vertical) {
    // An inverted target is clamped to zero size, and the caller then gets the scratch bitmap with
    // nothing painted into it.
    const int w = std::max(r.Width(), 0), h = std::max(r.Height(), 0);
    auto map = TakeScratch(w, h);
    if (!HasPicture(picture) || w == 0 || h == 0) return map;
    TPaintScope scope({"GetHMap", picture, index, count, r, false});
    const TFrame f = FrameOf(picture, index, count, vertical);
    const int x0 = f.X, y0 = f.Y, fw = f.Width, fh = f.Height;
    const TSkinMargins m = Fitted(margins, w, h);
    const int mL = m.Left, mT = m.Top, mR = m.Right, mB = m.Bottom;
    TBitmap* to = map.get();
    // Fitted margins are never negative, so a product above zero means that both sides of the
    // corner exist.
    if (mL * mT > 0) Copy(to, {0, 0, mL, mT}, picture, {x0, y0, x0 + mL, y0 + mT});
    if (mL * mB > 0) Copy(to, {0, h - mB, mL, h}, picture, {x0, y0 + fh - mB, x0 + mL, y0 + fh});
    if (mR * mT > 0) Copy(to, {w - mR, 0, w, mT}, picture, {x0 + fw - mR, y0, x0 + fw, y0 + mT});
    // Sides keep their thickness and stretch along their length: with margins of 4, a frame 20
    // high gives 12 source rows, spread over 42 in a target 50 high.
    if (mL > 0) Copy(to, {0, mT, mL, h - mB}, picture, {x0, y0 + mT, x0 + mL, y0 + fh - mB});
    if (mT > 0) Copy(to, {mL, 0, w - mR, mT}, picture, {x0 + mL, y0, x0 + fw - mR, y0 + mT});
    const TRect centre{mL, mT, w - mR, h - mB};
    const TRect centreSource{x0 + mL, y0 + mT, x0 + fw - mR, y0 + fh - mB};
    // Whole tiles may run past the centre to the right and downwards. The pieces copied so far lie
    // to its left or above it, where no tile reaches; the ones on the other two sides have to wait
    // until after this step.
    if (tile) DrawBGbmp(to->Canvas(), centre, picture, centreSource);
    else Stretch(to->Canvas()->Handle(), centre, picture, centreSource);
    if (mR * mB > 0) Copy(to, {w - mR, h - mB, w, h}, picture, {x0 + fw - mR, y0 + fh - mB, x0 + fw, y0 + fh});
    if (mR > 0) Copy(to, {w - mR, mT, w, h - mB}, picture, {x0 + fw - mR, y0 + mT, x0 + fw, y0 + fh - mB});
    if (mB > 0) Copy(to, {mL, h - mB, w - mR, h}, picture, {x0 + mL, y0 + fh - mB, x0 + fw - mR, y0 + fh});
    return map;
}

void DrawRect2(HDC dc, const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index, int count,
               bool transparent, bool tile, bool vertical) {
    if (IsInverted(r) || !HasPicture(picture)) return;
    TPaintScope scope({"DrawRect2", picture, index, count, r, transparent});
    if (!transparent && !tile) {
        // A stretched centre never reaches past its piece, so the nine pieces go straight onto the
        // context: the map's pixels without a picture of R's size made and copied.
        const TSkinMargins m = Fitted(margins, r.Width(), r.Height());
        const TFrame f = FrameOf(picture, index, count, vertical);
        // DrawBorder changes the context's stretch mode and does not put it back, so the mode is
        // saved here and restored once the centre, which uses the changed mode too, is drawn.
        const int mode = GetStretchBltMode(dc);
        // DrawBorder fits the margins to the same R, so its inner edges meet the centre drawn next
        // without gap or overlap.
        DrawBorder(dc, r, picture, margins, index, count, false, vertical);
        Stretch(dc, {r.Left + m.Left, r.Top + m.Top, r.Right - m.Right, r.Bottom - m.Bottom}, picture,
                {f.X + m.Left, f.Y + m.Top, f.X + f.Width - m.Right, f.Y + f.Height - m.Bottom});
        SetStretchBltMode(dc, mode);
        return;
    }
    std::unique_ptr<TBitmap> map = GetHMap(r, picture, margins, index, count, tile, vertical);
    Put(dc, r, map.get(), transparent);
    GiveBackScratch(std::move(map));
}

void DrawRect1(HDC dc, const TRect& r, TBitmap* picture, int index, int count, bool transparent) {
    if (IsInverted(r) || !HasPicture(picture)) return;
    TPaintScope scope({"DrawRect1", picture, index, count, r, transparent});
    auto scratch = TakeScratch(r.Width(), r.Height());
    // Scaling happens here, inside the scratch bitmap, so that Put receives an image of the final
    // size.
    Copy(scratch.get(), {0, 0, r.Width(), r.Height()}, picture, FrameOf(picture, index, count, false).Rect());
    Put(dc, r, scratch.get(), transparent);
    GiveBackScratch(std::move(scratch));
}

void DrawRect3(HDC dc, const TRect& r, TBitmap* picture, int index, int count, bool transparent) {
    if (IsInverted(r) || !HasPicture(picture)) return;
    TPaintScope scope({"DrawRect3", picture, index, count, r, transparent});
    const TFrame f = FrameOf(picture, index, count, false);
    auto scratch = TakeScratch(f.Width, f.Height);
    Copy(scratch.get(), {0, 0, f.Width, f.Height}, picture, f.Rect());
    // A frame larger than R sticks out on both sides, as nothing here clips it: a frame 10 wide in
    // an R 7 wide gives -3 / 2 = -1, one pixel left of R.
    const int x = r.Left + (r.Width() - f.Width) / 2;
    const int y = r.Top + (r.Height() - f.Height) / 2;
    Put(dc, {x, y, x + f.Width, y + f.Height}, scratch.get(), transparent);
    GiveBackScratch(std::move(scratch));
}

void DrawRectH(HDC dc, const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index, int count,
               bool /*unused*/, bool vertical) {
    if (!HasPicture(picture)) return;
    TPaintScope scope({"DrawRectH", picture, index, count, r, false});
    const TFrame f = FrameOf(picture, index, count, vertical);
    const int w = r.Width(), h = r.Height();
    // The frame's own width decides, not the margins. A target exactly as wide as the frame still
    // takes the three slices.
    if (w < f.Width) {
        Stretch(dc, r, picture, f.Rect());
        return;
    }
    // These margins are not fitted to the target: it is at least as wide as the frame here, so
    // margins that fit the frame fit the target as well.
    const int mL = std::max(margins.Left, 0), mR = std::max(margins.Right, 0);
    Stretch(dc, {r.Left, r.Top, r.Left + mL, r.Bottom}, picture, {f.X, f.Y, f.X + mL, f.Y + f.Height});
    // Only the middle changes its width: a frame 30 wide with margins 5 and 5 on a target 100 wide
    // spreads 20 source columns over 90.
    Stretch(dc, {r.Left + mL, r.Top, r.Left + w - mR, r.Bottom}, picture,
            {f.X + mL, f.Y, f.X + f.Width - mR, f.Y + f.Height});
    Stretch(dc, {r.Right - mR, r.Top, r.Right, r.Top + h}, picture,
            {f.X + f.Width - mR, f.Y, f.X + f.Width, f.Y + f.Height});
}

void DrawRectV(HDC dc, const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index, int count,
               bool /*unused*/, bool vertical) {
    if (!HasPicture(picture)) return;
    TPaintScope scope({"DrawRectV", picture, index, count, r, false});
    const TFrame f = FrameOf(picture, index, count, vertical);
    const int h = r.Height();
    // The rule of DrawRectH turned to the vertical: the height decides, and the width is stretched
    // to R in either case.
    if (h < f.Height) {
        Stretch(dc, r, picture, f.Rect());
        return;
    }
    const int mT = std::max(margins.Top, 0), mB = std::max(margins.Bottom, 0);
    Stretch(dc, {r.Left, r.Top, r.Right, r.Top + mT}, picture, {f.X, f.Y, f.X + f.Width, f.Y + mT});
    // A frame 20 high with margins 4 and 6 on a target 50 high spreads 10 source rows over 40.
    Stretch(dc, {r.Left, r.Top + mT, r.Right, r.Top + h - mB}, picture,
            {f.X, f.Y + mT, f.X + f.Width, f.Y + f.Height - mB});
    Stretch(dc, {r.Left, r.Bottom - mB, r.Right, r.Bottom}, picture,
            {f.X, f.Y + f.Height - mB, f.X + f.Width, f.Y + f.Height});
}

std::unique_ptr<TBitmap> GetTileMap(const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index, int count,
                                    bool vertical) {
    const int w = std::max(r.Width(), 0), h = std::max(r.Height(), 0);
    auto bar = TakeScratch(w, h);
    if (!HasPicture(picture) || w == 0 || h == 0) return bar;
    const TFrame f = FrameOf(picture, index, count, vertical);
    const int mL = std::max(margins.Left, 0), mR = std::max(margins.Right, 0);
    // This width is also the step of the tiling loop, so it must be at least 1 or the loop would
    // never advance.
    const int middle = f.Width - mL - mR;
    if (middle < 1) {
        // No middle to tile: the whole frame is stretched over the bar.
        Copy(bar.get(), {0, 0, w, h}, picture, f.Rect());
    } else {
        Copy(bar.get(), {0, 0, mL, h}, picture, {f.X, f.Y, f.X + mL, f.Y + f.Height});
        // The last tile may run into the right margin, and the right piece copied afterwards
        // covers it. With w = 40, margins 5 and 5 and a middle of 20, tiles start at 5 and 25; the
        // second one passes 35, where the right piece begins.
        for (int x = mL; x < w - mR; x += middle)
            Copy(bar.get(), {x, 0, x + middle, h}, picture, {f.X + mL, f.Y, f.X + mL + middle, f.Y + f.Height});
        Copy(bar.get(), {w - mR, 0, w, h}, picture, {f.X + f.Width - mR, f.Y, f.X + f.Width, f.Y + f.Height});
    }
    return bar;
}

void DrawRectTile(TCanvas* canvas, const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index,
                  int count, bool transparent, bool vertical) {
    if (IsInverted(r) || !HasPicture(picture)) return;
    TPaintScope scope({"DrawRectTile", picture, index, count, r, transparent});
    const int w = r.Width(), h = r.Height();
    auto bar = GetTileMap(r, picture, margins, index, count, vertical);
    if (transparent) {
        bar->SetTransparentColor(SkinTransparentColor);
        bar->SetTransparent(true);
        canvas->Draw(r.Left, r.Top, bar.get());
    } else {
        BitBlt(canvas->Handle(), r.Left, r.Top, w, h, bar->Canvas()->Handle(), 0, 0, SRCCOPY);
        GiveBackScratch(std::move(bar));  // a transparent bar was changed: it goes with the call
    }
}

void DrawBorder(HDC dc, const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index, int count,
                bool /*unused*/, bool vertical) {
    if (!HasPicture(picture)) return;
    TPaintScope scope({"DrawBorder", picture, index, count, r, false});
    // COLORONCOLOR drops or repeats pixels instead of blending them. The mode stays set on the
    // context after the return, so a caller that needs its old mode must save it, as DrawRect2
    // does.
    SetStretchBltMode(dc, COLORONCOLOR);
    const TFrame f = FrameOf(picture, index, count, vertical);
    const int x0 = f.X, y0 = f.Y, fw = f.Width, fh = f.Height;
    const int w = r.Width(), h = r.Height();
    const TSkinMargins m = Fitted(margins, w, h);
    const int mL = m.Left, mT = m.Top, mR = m.Right, mB = m.Bottom;
    // Target pieces are computed from (0, 0) and moved to R's corner here, while the source is
    // already in picture coordinates. With R at (100, 50), a corner of 4 x 4 lands on 100, 50 to
    // 104, 54.
    auto piece = [&](TRect dest, const TRect& source) {
        dest = {dest.Left + r.Left, dest.Top + r.Top, dest.Right + r.Left, dest.Bottom + r.Top};
        Stretch(dc, dest, picture, source);
    };
    // Once the margins are fitted, the eight target pieces do not overlap, so their order is free,
    // unlike in GetHMap with its tiled centre.
    if (mL * mT > 0) piece({0, 0, mL, mT}, {x0, y0, x0 + mL, y0 + mT});
    if (mL * mB > 0) piece({0, h - mB, mL, h}, {x0, y0 + fh - mB, x0 + mL, y0 + fh});
    if (mR * mT > 0) piece({w - mR, 0, w, mT}, {x0 + fw - mR, y0, x0 + fw, y0 + mT});
    if (mL > 0) piece({0, mT, mL, h - mB}, {x0, y0 + mT, x0 + mL, y0 + fh - mB});
    if (mT > 0) piece({mL, 0, w - mR, mT}, {x0 + mL, y0, x0 + fw - mR, y0 + mT});
    if (mR * mB > 0) piece({w - mR, h - mB, w, h}, {x0 + fw - mR, y0 + fh - mB, x0 + fw, y0 + fh});
    if (mR > 0) piece({w - mR, mT, w, h - mB}, {x0 + fw - mR, y0 + mT, x0 + fw, y0 + fh - mB});
    if (mB > 0) piece({mL, h - mB, w - mR, h}, {x0 + mL, y0 + fh - mB, x0 + fw - mR, y0 + fh});
}

std::unique_ptr<TBitmap> GetThumbMap(const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index,
                                     int count, bool /*unused*/, bool blank) {
    const int w = std::max(r.Width(), 0), h = std::max(r.Height(), 0);
    auto map = TakeScratch(w, h);
    // A blank request still yields a bitmap of the clamped size, just without any drawing.
    if (blank || !HasPicture(picture) || w == 0 || h == 0) return map;
    TPaintScope scope({"GetThumbMap", picture, index, count, r, false});
    const TFrame f = FrameOf(picture, index, count, false);
    const int mT = std::max(margins.Top, 0), mB = std::max(margins.Bottom, 0);
    Copy(map.get(), {0, 0, w, mT}, picture, {f.X, f.Y, f.X + f.Width, f.Y + mT});
    // Only the height is sliced; all three pieces scale the frame's full width to w. A frame 16
    // high with margins 3 and 3 on a target 40 high spreads 10 source rows over 34.
    Copy(map.get(), {0, mT, w, h - mB}, picture, {f.X, f.Y + mT, f.X + f.Width, f.Y + f.Height - mB});
    Copy(map.get(), {0, h - mB, w, h}, picture, {f.X, f.Y + f.Height - mB, f.X + f.Width, f.Y + f.Height});
    return map;
}

void DrawBGbmp(TCanvas* canvas, const TRect& target, TBitmap* picture, const TRect& source) {
    const int sw = source.Width(), sh = source.Height();
    // This test also protects the loops below: sw and sh are their steps, and a step of zero or
    // less would keep them from ending.
    if (!HasPicture(picture) || sw < 0 || sh < 0 || sw * sh == 0) return;
    TPaintScope scope({"DrawBGbmp", picture, 0, 0, target, false});
    // The tile is cut out once at its own size and then drawn repeatedly without scaling.
    auto tile = TakeScratch(sw, sh);
    Copy(tile.get(), {0, 0, sw, sh}, picture, source);
    // A target from 0 to 50 with tiles 20 wide gets columns at 0, 20 and 40, the last one reaching
    // 60. Callers must cover or tolerate that excess.
    for (int x = target.Left; x < target.Right; x += sw)
        for (int y = target.Top; y < target.Bottom; y += sh) canvas->Draw(x, y, tile.get());
    GiveBackScratch(std::move(tile));
}

void Bitmapdraw(HDC dc, const TRect& r, TBitmap* bitmap) {
    if (!HasPicture(bitmap)) return;
    TPaintScope scope({"Bitmapdraw", bitmap, 0, 0, r, false});
    // Our bitmaps are device-independent sections: their colour tables need no palette realised.
    BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), bitmap->Canvas()->Handle(), 0, 0, SRCCOPY);
}
