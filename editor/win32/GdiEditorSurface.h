#pragma once
#include "framework/ui/WinApi.h"

#include <commctrl.h>

#include <array>
#include <functional>
#include <memory>

#include "editor/EditorSurface.h"

class TFont;

// The control's font in each style the painters ask for, made once and kept until the font
// changes.
class TEditorFontSet {
public:
    explicit TEditorFontSet(const TFont& font) : FFont(font) {}
    ~TEditorFontSet() { Clear(); }
    TEditorFontSet(const TEditorFontSet&) = delete;
    TEditorFontSet& operator=(const TEditorFontSet&) = delete;

    HFONT Get(TFontStyles style);
    void Clear();

private:
    const TFont& FFont;
    std::array<HFONT, 16> FFonts{};
};

// Finds the image list behind a row-mark list.
using TEditorImageListHandle = std::function<HIMAGELIST(TEditorImageList)>;

// Draws on a device context: the window's, a paint request's or a memory bitmap's.
class TGdiEditorSurface : public TEditorSurface {
public:
    // A window's device context given with its window is released with the surface.
    TGdiEditorSurface(HDC dc, TEditorFontSet* fonts, TEditorImageListHandle images, HWND window = nullptr);
    ~TGdiEditorSurface() override;
    TGdiEditorSurface(const TGdiEditorSurface&) = delete;
    TGdiEditorSurface& operator=(const TGdiEditorSurface&) = delete;

    HDC Handle() const { return FDC; }

    void WriteText(int x, int y, const TEditorRect& clip, bool opaque, std::string_view text,
                 std::span<const int> advances, const TEditorTextStyle& style) override;
    void FillRect(const TEditorRect& rect, TColor color) override;
    void PolyLine(std::span<const TEditorPoint> points, TColor color) override;
    void DotLine(int x1, int y, int x2, TColor dotColor, TColor gapColor) override;
    void CopyBitmap(const TEditorRect& dest, const TEditorBitmap& source, int sx, int sy, TEditorRop rop) override;
    void InvertRect(const TEditorRect& rect) override;
    void DrawImage(TEditorImageList list, int index, int x, int y) override;

private:
    HDC FDC;
    TEditorFontSet* FFonts;
    TEditorImageListHandle FImages;
    HWND FWindow;
    int FSaved;
};

// A bitmap selected into a memory device context of its own.
class TGdiEditorBitmap : public TEditorBitmap {
public:
    // A bitmap in the screen's colours, or a one-bit one from rows of bits.
    TGdiEditorBitmap(int width, int height, const std::uint8_t* monochromeBits);
    ~TGdiEditorBitmap() override;
    TGdiEditorBitmap(const TGdiEditorBitmap&) = delete;
    TGdiEditorBitmap& operator=(const TGdiEditorBitmap&) = delete;

    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    TEditorSurface& Surface() override { return *FSurface; }
    HDC Handle() const { return FDC; }

private:
    int FWidth, FHeight;
    HDC FDC;
    HBITMAP FBitmap;
    HGDIOBJ FOldBitmap;
    std::unique_ptr<TGdiEditorSurface> FSurface;
};
