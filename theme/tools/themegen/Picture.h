#pragma once
#include <cstdint>
#include <vector>

// Colours here are 0x00RRGGBB; theme INI colour texts and the bitmap writer convert as they need.
using TRgb = std::uint32_t;

constexpr TRgb Magenta = 0xFF00FF;

constexpr TRgb Rgb(int r, int g, int b) {
    return static_cast<TRgb>((r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF));
}
constexpr int RedOf(TRgb c) { return static_cast<int>(c >> 16 & 0xFF); }
constexpr int GreenOf(TRgb c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int BlueOf(TRgb c) { return static_cast<int>(c & 0xFF); }

// The colour Weight/256 of the way from A to B.
TRgb Mix(TRgb A, TRgb B, int Weight);

struct TArea {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    TArea Inset(int by) const { return {Left + by, Top + by, Width - 2 * by, Height - 2 * by}; }
};

// A 24-bit picture the generator draws on; everything outside it is clipped.
class TPicture {
public:
    TPicture() = default;
    TPicture(int Width, int Height, TRgb Fill = Magenta);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FWidth == 0 || FHeight == 0; }
    TRgb Pixel(int x, int y) const { return FPixels[static_cast<std::size_t>(y) * FWidth + x]; }
    void SetPixel(int x, int y, TRgb c);

    void Fill(const TArea& a, TRgb c);
    void Outline(const TArea& a, TRgb c);
    // Top colour to bottom colour.
    void VerticalGradient(const TArea& a, TRgb top, TRgb bottom);
    // A rectangle with corners of the given radius; pixels outside the corners are left as they
    // were. With an outline colour the rim is one pixel of that colour.
    void RoundRect(const TArea& a, int radius, TRgb fill, TRgb outline);
    void RoundRectGradient(const TArea& a, int radius, TRgb top, TRgb bottom, TRgb outline);
    // Cuts the corners of radius r off the top of the area, to Magenta.
    void CutTopCorners(const TArea& a, int radius);
    void Line(int x0, int y0, int x1, int y1, TRgb c, int thickness = 1);
    void Disc(int cx, int cy, int radius, TRgb c);
    // Copies Source's pixels to (x, y).
    void Paste(const TPicture& Source, int x, int y);
    TPicture Cut(const TArea& a) const;

private:
    bool InCorner(const TArea& a, int radius, int x, int y, bool topOnly) const;

    int FWidth = 0, FHeight = 0;
    std::vector<TRgb> FPixels;
};
