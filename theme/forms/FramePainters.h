#pragma once
#include "framework/ui/WinApi.h"

#include <memory>

#include "framework/ui/Bitmap.h"
#include "theme/data/SkinDescription.h"

// Painters that turn one frame of a theme picture (a strip of equal frames, numbered from 1) into
// pixels of any size: nine-sliced, three-sliced, stretched, centred or tiled. Margins are the
// thicknesses of the fixed columns and rows; magenta is the transparent colour. A missing or empty
// picture, and a target whose right or bottom lies before its left or top, draw nothing.

inline constexpr TColor SkinTransparentColor = clFuchsia;

// The nine-slice image of one frame, of the target's size (the caller owns it). Margins that do
// not fit the target are dropped in pairs; the right and bottom pieces come after the centre and
// cover what a tiled centre drew past its end.
std::unique_ptr<TBitmap> GetHMap(const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index, int count,
                                 bool tile, bool vertical);
// GetHMap of R's size drawn at R, through DrawTranmap when transparent.
void DrawRect2(HDC dc, const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index, int count,
               bool transparent, bool tile, bool vertical);
// The whole frame of a horizontal strip stretched to R.
void DrawRect1(HDC dc, const TRect& r, TBitmap* picture, int index, int count, bool transparent);
// The frame of a horizontal strip unscaled, centred in R (halves rounded toward zero).
void DrawRect3(HDC dc, const TRect& r, TBitmap* picture, int index, int count, bool transparent);
// Three slices straight onto the context: left, middle, right (DrawRectH) or top, middle, bottom
// (DrawRectV); a target smaller than the frame gets the whole frame squeezed into it.
void DrawRectH(HDC dc, const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index, int count,
               bool unused, bool vertical);
void DrawRectV(HDC dc, const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index, int count,
               bool unused, bool vertical);
// Left piece, the middle tiled, right piece, each stretched to R's height. A frame no wider than
// its two pieces is stretched whole over R.
void DrawRectTile(TCanvas* canvas, const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index,
                  int count, bool transparent, bool vertical);
// The eight outer pieces of the nine-slice straight onto the context; the centre stays as it was.
void DrawBorder(HDC dc, const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index, int count,
                bool unused, bool vertical);
// The bar DrawRectTile lays down, of R's size, in a scratch picture (see SharedScratch.h).
std::unique_ptr<TBitmap> GetTileMap(const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index, int count,
                                    bool vertical);
// Top piece, stretched middle and bottom piece of one frame over R's size; blank when `blank`.
std::unique_ptr<TBitmap> GetThumbMap(const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index,
                                     int count, bool unused, bool blank);
// Tiles the part `source` of the picture over `target`; the last column and row may run past it.
void DrawBGbmp(TCanvas* canvas, const TRect& target, TBitmap* picture, const TRect& source);
// The bitmap unscaled from its top-left corner to R.
void Bitmapdraw(HDC dc, const TRect& r, TBitmap* bitmap);

inline int Max(int a, int b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
