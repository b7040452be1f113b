#pragma once
#include "framework/ui/WinApi.h"

#include "framework/core/Collection.h"

// One row of pixels as wide as the screen whose pixels alternate the dot colour (pixel 0, 2, …)
// and the gap colour, kept for one pair of colours.
class TDotLineItem : public TCollectionItem {
    TESS_CLASS(TDotLineItem)
public:
    using TCollectionItem::TCollectionItem;
    ~TDotLineItem() override;

    COLORREF GapColor = 0;
    COLORREF DotColor = 0;
    HBITMAP Bitmap = nullptr;
    int Width = 0;
};

// The rows drawn so far, one per pair of colours.
class TDotLineCollection : public TCollection {
    TESS_CLASS(TDotLineCollection)
public:
    TDotLineCollection() : TCollection(&TDotLineItem::StaticClass()) {}

    // The row for the pair, drawn the first time it is asked for.
    TDotLineItem* Find(COLORREF dotColor, COLORREF gapColor);
};

// A one-pixel line from x1 to x2 inclusive at y: pixels alternate dotColor (at x1, x1 + 2, …) and
// gapColor, whatever x1 is.
void DrawDotLine(HDC dc, int x1, int y, int x2, COLORREF dotColor, COLORREF gapColor);
// The rows kept for DrawDotLine: made by the editor's start-up, freed at its end.
TDotLineCollection* DotLineCache();
void CreateDotLineCache();
void FreeDotLineCache();
