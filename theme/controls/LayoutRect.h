#pragma once

// A rectangle of the control layouts, free of any window header (right and bottom exclusive).
struct TLayoutRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    bool operator==(const TLayoutRect&) const = default;
};

// a × b / c rounded to the nearest, halves away from zero, as the system's MulDiv; -1 for c = 0.
int LayoutMulDiv(int a, int b, int c);
