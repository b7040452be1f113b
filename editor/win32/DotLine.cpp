#include "editor/win32/DotLine.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

std::unique_ptr<TDotLineCollection> Cache;

// A 32-bit pixel of a top-down DIB: blue, green, red, unused.
std::uint32_t Pixel(COLORREF color) { return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color); }

HBITMAP MakeRow(int width, COLORREF dotColor, COLORREF gapColor) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -1;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return nullptr;
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int x = 0; x < width; ++x) pixels[x] = Pixel(x % 2 == 0 ? dotColor : gapColor);
    GdiFlush();
    return bitmap;
}

}  // namespace

const TClassInfo& TDotLineItem::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TDotLineItem>("TDotLineItem", &TCollectionItem::StaticClass());
    return info;
}

TDotLineItem::~TDotLineItem() {
    if (Bitmap) DeleteObject(Bitmap);
}

const TClassInfo& TDotLineCollection::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TDotLineCollection>("TDotLineCollection", &TCollection::StaticClass());
    return info;
}

TDotLineItem* TDotLineCollection::Find(COLORREF dotColor, COLORREF gapColor) {
    for (int i = 0; i < Count(); ++i) {
        auto* item = static_cast<TDotLineItem*>(Items(i));
        if (item->DotColor == dotColor && item->GapColor == gapColor) return item;
    }
    auto* item = static_cast<TDotLineItem*>(Add());
    item->DotColor = dotColor;
    item->GapColor = gapColor;
    // An even width, so that a line longer than the screen continues the pattern.
    item->Width = std::max(2, GetSystemMetrics(SM_CXSCREEN) & ~1);
    item->Bitmap = MakeRow(item->Width, dotColor, gapColor);
    return item;
}

void DrawDotLine(HDC dc, int x1, int y, int x2, COLORREF dotColor, COLORREF gapColor) {
    if (x2 < x1) return;
    if (!Cache) CreateDotLineCache();
    TDotLineItem* item = Cache->Find(dotColor, gapColor);
    if (!item->Bitmap) return;
    HDC source = CreateCompatibleDC(dc);
    if (!source) return;
    HGDIOBJ old = SelectObject(source, item->Bitmap);
    for (int x = x1; x <= x2; x += item->Width) BitBlt(dc, x, y, std::min(item->Width, x2 - x + 1), 1, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

TDotLineCollection* DotLineCache() { return Cache.get(); }

void CreateDotLineCache() { Cache = std::make_unique<TDotLineCollection>(); }

void FreeDotLineCache() { Cache.reset(); }
