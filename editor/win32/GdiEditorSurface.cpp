/*
 * Draws the editor's text, lines, fills and bitmaps on a Windows device context. A surface saves
 * the context's state when built and puts it back when destroyed, so the drawing calls in between
 * may leave fonts, colours and modes changed. Text takes its font from a borrowed set that keeps
 * one handle per style combination. An off-screen bitmap owns a memory context with a surface on
 * it, and copying reads from that context.
 */
#include "editor/win32/GdiEditorSurface.h"

#include <algorithm>
#include <vector>

#include "editor/win32/DotLine.h"
#include "editor/win32/EditorRectToWin32.h"
#include "framework/core/GraphicsObjects.h"
#include "framework/ui/GdiObjects.h"

namespace {

COLORREF Rgb(TColor color) { return static_cast<COLORREF>(ColorToRGB(color)); }

// Packs the four style flags into bits 0 to 3, so the result is 0 to 15 and fits the sixteen slots
// of the font set. Bold with underline gives 1 | 4 = 5.
int StyleIndex(TFontStyles style) {
    return (style.Contains(TFontStyle::fsBold) ? 1 : 0) | (style.Contains(TFontStyle::fsItalic) ? 2 : 0) |
           (style.Contains(TFontStyle::fsUnderline) ? 4 : 0) | (style.Contains(TFontStyle::fsStrikeOut) ? 8 : 0);
}

DWORD RopCode(TEditorRop rop) {
    switch (rop) {
        case TEditorRop::And: return SRCAND;
        case TEditorRop::Or: return SRCPAINT;
        case TEditorRop::Copy: break;
    }
    return SRCCOPY;
}

}  // namespace

// The set keeps ownership of the handle, so callers must not delete it. A handle keeps the look
// FFont had when it was made; after a font change Clear has to run before the next Get.
HFONT TEditorFontSet::Get(TFontStyles style) {
    HFONT& font = FFonts[static_cast<std::size_t>(StyleIndex(style))];
    if (!font) {
        TFont styled;
        styled.Assign(&FFont);
        styled.SetStyle(style);
        font = CreateFontHandle(styled);
    }
    return font;
}

void TEditorFontSet::Clear() {
    for (HFONT& font : FFonts) {
        if (font) DeleteObject(font);
        font = nullptr;
    }
}

TGdiEditorSurface::TGdiEditorSurface(HDC dc, TEditorFontSet* fonts, TEditorImageListHandle images, HWND window)
    : FDC(dc), FFonts(fonts), FImages(std::move(images)), FWindow(window), FSaved(SaveDC(dc)) {}

TGdiEditorSurface::~TGdiEditorSurface() {
    // Takes the cached font out of the context along with the other changes; this has to happen
    // while the context is still held.
    RestoreDC(FDC, FSaved);
    if (FWindow) ReleaseDC(FWindow, FDC);
}

void TGdiEditorSurface::WriteText(int x, int y, const TEditorRect& clip, bool opaque, std::string_view text,
                                std::span<const int> advances, const TEditorTextStyle& style) {
    if (FFonts) SelectObject(FDC, FFonts->Get(style.Style));
    SetTextColor(FDC, Rgb(style.Color));
    if (style.BkColor == clNone) {
        SetBkMode(FDC, TRANSPARENT);
    } else {
        SetBkMode(FDC, OPAQUE);
        SetBkColor(FDC, Rgb(style.BkColor));
    }
    const RECT r = ToRect(clip);
    // The shorter length wins, so neither array is read past its end: ten characters with eight
    // advances draw eight.
    const UINT count = static_cast<UINT>(std::min(text.size(), advances.size()));
    ExtTextOutA(FDC, x, y, ETO_CLIPPED | (opaque ? ETO_OPAQUE : 0), &r, text.data(), count,
                const_cast<INT*>(advances.data()));
}

void TGdiEditorSurface::FillRect(const TEditorRect& rect, TColor color) {
    // The background colour fills without a brush object.
    SetBkColor(FDC, Rgb(color));
    const RECT r = ToRect(rect);
    ExtTextOutA(FDC, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

void TGdiEditorSurface::PolyLine(std::span<const TEditorPoint> points, TColor color) {
    if (points.size() < 2) return;
    HPEN pen = CreatePen(PS_SOLID, 1, Rgb(color));
    HGDIOBJ old = SelectObject(FDC, pen);
    std::vector<POINT> gdiPoints;
    gdiPoints.reserve(points.size());
    for (const TEditorPoint& p : points) gdiPoints.push_back({p.X, p.Y});
    ::Polyline(FDC, gdiPoints.data(), static_cast<int>(gdiPoints.size()));
    // The pen must leave the context before it is deleted.
    SelectObject(FDC, old);
    DeleteObject(pen);
}

void TGdiEditorSurface::DotLine(int x1, int y, int x2, TColor dotColor, TColor gapColor) {
    DrawDotLine(FDC, x1, y, x2, Rgb(dotColor), Rgb(gapColor));
}

void TGdiEditorSurface::CopyBitmap(const TEditorRect& dest, const TEditorBitmap& source, int sx, int sy,
                                   TEditorRop rop) {
    // A one-bit source gives its 0 bits the text colour and its 1 bits the background colour.
    SetTextColor(FDC, RGB(0, 0, 0));
    // Black for 0 and white for 1 make a one-bit source a mask: And keeps the destination under 1
    // bits and blackens the rest, Or keeps it under 0 bits and whitens the rest.
    SetBkColor(FDC, RGB(255, 255, 255));
    BitBlt(FDC, dest.Left, dest.Top, dest.Right - dest.Left, dest.Bottom - dest.Top,
           static_cast<const TGdiEditorBitmap&>(source).Handle(), sx, sy, RopCode(rop));
}

// Flips the destination's bits, so a second call on the same rectangle brings the old picture
// back.
void TGdiEditorSurface::InvertRect(const TEditorRect& rect) {
    PatBlt(FDC, rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top, DSTINVERT);
}

void TGdiEditorSurface::DrawImage(TEditorImageList list, int index, int x, int y) {
    // Without a finder, or when it has no list to give, nothing is drawn.
    HIMAGELIST images = FImages ? FImages(list) : nullptr;
    if (images) ImageList_Draw(images, index, FDC, x, y, ILD_TRANSPARENT);
}

TGdiEditorBitmap::TGdiEditorBitmap(int width, int height, const std::uint8_t* monochromeBits)
    : FWidth(std::max(1, width)), FHeight(std::max(1, height)) {
    HDC screen = GetDC(nullptr);
    FDC = CreateCompatibleDC(screen);
    // The colour bitmap is made from the screen's context because a new memory context holds a
    // one-bit bitmap, and a bitmap compatible with that would be one-bit too. Rows of
    // monochromeBits must fill whole 16-bit words: a width of 10 takes two bytes a row.
    FBitmap = monochromeBits ? CreateBitmap(FWidth, FHeight, 1, 1, monochromeBits)
                             : CreateCompatibleBitmap(screen, FWidth, FHeight);
    ReleaseDC(nullptr, screen);
    FOldBitmap = SelectObject(FDC, FBitmap);
    FSurface = std::make_unique<TGdiEditorSurface>(FDC, nullptr, nullptr);
}

TGdiEditorBitmap::~TGdiEditorBitmap() {
    // The surface goes first because its destructor still uses FDC; then the old bitmap is
    // selected back so that FBitmap is free to be deleted.
    FSurface.reset();
    SelectObject(FDC, FOldBitmap);
    DeleteObject(FBitmap);
    DeleteDC(FDC);
}
