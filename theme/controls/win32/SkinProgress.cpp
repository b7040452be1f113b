// Progress bars in the theme.
#include "theme/controls/win32/SkinProgress.h"

#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "theme/controls/RangeLayout.h"
#include "theme/controls/win32/ImgUtil.h"
#include "theme/controls/win32/ThemePictures.h"
#include "theme/data/win32/SkinData.h"
#include "theme/forms/FramePainters.h"
#include "theme/forms/TransparentCopy.h"

namespace {

// A scratch of R's size in the face colour, lying down for a vertical bar.
std::unique_ptr<TBitmap> Scratch(const TRect& r, bool vertical, TColor face) {
    auto scratch = std::make_unique<TBitmap>();
    scratch->SetPixelFormat(TPixelFormat::pf24bit);
    // Swapping the sides lets one drawing routine serve both directions: a bar 20 wide and 200
    // high is drawn as 200 by 20 and turned at the end.
    if (vertical)
        scratch->SetSize(r.Height(), r.Width());
    else
        scratch->SetSize(r.Width(), r.Height());
    FillColor(scratch->Canvas()->Handle(), {0, 0, scratch->Width(), scratch->Height()}, face);
    return scratch;
}

// Frame `index` of `count` nine-sliced to `at` and drawn with magenta transparent.
void DrawNineSlice(TBitmap* target, const TRect& at, const TDataSkinObject& object, int index, int count, bool tile) {
    // An empty target has nothing to slice, so the picture is not even rendered.
    if (at.Width() <= 0 || at.Height() <= 0) return;
    std::unique_ptr<TBitmap> map = GetHMap(at, object.Bitmap.get(), object.Margins, index, count, tile, false);
    if (map) DrawTranmap(target->Canvas()->Handle(), at, map.get(), SkinTransparentColor);
}

}  // namespace

const TClassInfo& TSkinProgress::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinProgress>("TSkinProgress", &TSkinControl::StaticClass());
    return info;
}

bool TSkinProgress::BeforeProc(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
        // Without a Progress picture the paint takes the base route, since DrawControl would draw
        // nothing.
        if (!FSkinData || !HasPicture(FSkinData->Progress.get())) return TSkinControl::BeforeProc(message);
        WMPaint(message);
        message.Result = 0;
        return false;
    // Reports the background as erased, so it is not wiped before a paint and the bar does not
    // flicker.
    case WM_ERASEBKGND: message.Result = 1; return false;
    default: return TSkinControl::BeforeProc(message);
    }
}

void TSkinProgress::DrawControl(HDC dc, const TRect& r) {
    if (!FSkinData || !HasPicture(FSkinData->Progress.get())) return;
    const TDataSkinBorder& progress = *FSkinData->Progress;
    // Style 1 builds its bar from a separate chunk picture; the other styles use the second frame
    // of the Progress picture.
    if (progress.Style == 1) {
        DrawControl1(dc, r);
        return;
    }
    const bool vertical = (GetWindowLongEx(FHandle, GWL_STYLE) & PBS_VERTICAL) != 0;
    std::unique_ptr<TBitmap> scratch = Scratch(r, vertical, FaceColour());
    const TRect all{0, 0, scratch->Width(), scratch->Height()};
    DrawNineSlice(scratch.get(), all, progress, 1, 2, progress.Tile != 0);
    const int position = static_cast<int>(SendMessageA(FHandle, PBM_GETPOS, 0, 0));
    // With WParam 0 the message returns the upper limit of the range.
    const int upper = static_cast<int>(SendMessageA(FHandle, PBM_GETRANGE, 0, 0));
    const int width = ProgressFillWidth(all.Width(), position, upper);
    // The bar frame is sliced to the filled width instead of being cut off there, so both its ends
    // stay whole at any position.
    if (width > 0) DrawNineSlice(scratch.get(), {0, 0, width, all.Height()}, progress, 2, 2, progress.Tile != 0);
    // Must come before the copy: only after the turn does the scratch have the width and height of
    // r.
    if (vertical) Drehen270Grad(scratch.get());
    BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), scratch->Canvas()->Handle(), 0, 0, SRCCOPY);
}

// Relies on DrawControl having checked FSkinData and the Progress picture, as both are used here
// without a test.
void TSkinProgress::DrawControl1(HDC dc, const TRect& r) {
    const TDataSkinObject* chunk = FSkinData->ProgressChunk.get();
    // Without a chunk picture nothing is drawn, the background included.
    if (!HasPicture(chunk)) return;
    const bool vertical = (GetWindowLongEx(FHandle, GWL_STYLE) & PBS_VERTICAL) != 0;
    std::unique_ptr<TBitmap> scratch = Scratch(r, vertical, FaceColour());
    const TRect all{0, 0, scratch->Width(), scratch->Height()};
    // In this style the whole Progress picture is one background frame, hence 1 of 1.
    DrawNineSlice(scratch.get(), all, *FSkinData->Progress, 1, 1, false);
    const int position = static_cast<int>(SendMessageA(FHandle, PBM_GETPOS, 0, 0));
    const int upper = static_cast<int>(SendMessageA(FHandle, PBM_GETRANGE, 0, 0));
    const int bw = ProgressFillWidth(all.Width(), position, upper);
    const int cw = chunk->Bitmap->Width(), ch = chunk->Bitmap->Height();
    // A chunk of zero width would make the division in the loop below fail.
    if (bw > 0 && cw > 0) {
        TBitmap strip;
        strip.SetPixelFormat(TPixelFormat::pf24bit);
        if (chunk->Tile == 1) {
            strip.SetSize(bw, ch);
            // One copy more than fits whole fills the remainder. With bw 50 and cw 8, i runs from
            // 0 to 6; the last copy starts at 48 and the strip's edge cuts it after 2 pixels.
            for (int i = 0; i <= bw / cw; ++i)
                BitBlt(strip.Canvas()->Handle(), i * cw, 0, cw, ch, chunk->Bitmap->Canvas()->Handle(), 0, 0, SRCCOPY);
            // Centres the chunks across the bar: height 20 and chunk height 14 give v = 3.
            const int v = (all.Height() - ch) / 2;
            const int x = chunk->Margins.Left + 2;
            DrawTranmap(scratch->Canvas()->Handle(), {x, v, x + bw, v + ch}, &strip, SkinTransparentColor);
        } else if (all.Height() > 4) {
            // Two pixels stay free above and below, which is why a bar of height 4 or less gets no
            // fill.
            strip.SetSize(bw, all.Height() - 4);
            // Magenta goes in first, so whatever the chunk picture leaves uncovered drops out in
            // the transparent copy.
            FillColor(strip.Canvas()->Handle(), {0, 0, bw, all.Height() - 4}, SkinTransparentColor);
            DrawRectH(strip.Canvas()->Handle(), {0, 0, bw, all.Height() - 4}, chunk->Bitmap.get(), chunk->Margins, 1, 1,
                      false, false);
            DrawTranmap(scratch->Canvas()->Handle(), {2, 2, 2 + bw, all.Height() - 2}, &strip, SkinTransparentColor);
        }
    }
    if (vertical) Drehen270Grad(scratch.get());
    BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), scratch->Canvas()->Handle(), 0, 0, SRCCOPY);
}
