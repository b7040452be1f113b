#pragma once
#include <array>

#include "theme/controls/LayoutRect.h"

// Where the themed range controls (progress bars, track bars, up-downs) and edit borders put
// their pieces.

// The filled part's width of a progress bar `width` wide: nothing unless both the position and
// the upper limit are positive (the lower limit is not read).
int ProgressFillWidth(int width, int position, int upper);

// One piece of a three-slice copy: where it goes and which part of the picture it comes from.
struct TSliceCopy {
    TLayoutRect Target;
    TLayoutRect Source;
    bool operator==(const TSliceCopy&) const = default;
};
// A track bar's channel as three slices of a bw × bh picture with caps `first` and `last`
// (left and right widths, or top and bottom heights for a vertical channel). A horizontal channel
// starts at half the channel's height when the channel is taller than the picture; a vertical one
// is stood up when the system reported it lying down (its axes exchanged) and has the picture
// centred across it when it is narrower.
std::array<TSliceCopy, 3> TrackChannelSlices(const TLayoutRect& channel, int bw, int bh, int first, int last,
                                             bool vertical);

// Up-down arrows: the two halves (up above down, or left beside right), the frame of a half in
// the 8-frame picture (state 1 normal, 2 pressed; kinds 0 up, 1 down, 2 left, 3 right).
std::array<TLayoutRect, 2> UpDownHalves(const TLayoutRect& r, bool sideBySide);
int UpDownFrame(int state, int kind);
// An up-down inside an edit keeps 3 pixels off the edit's top, bottom and right frame: `self`
// and `parent` are the window rectangles on the screen, r the area to paint.
TLayoutRect EmbeddedUpDownArea(TLayoutRect r, const TLayoutRect& parent, const TLayoutRect& self);
// The top-left corner of a w × h glyph centred (rounded down) in r.
TLayoutRect CentredIn(const TLayoutRect& r, int w, int h);

// An edit has a frame to paint when its client area differs from its window in both directions;
// in a WM_PRINT it needs more than 2 pixels each way.
bool EditHasBorder(int clientWidth, int clientHeight, const TLayoutRect& window);
bool EditPrintHasBorder(int clientWidth, int clientHeight, const TLayoutRect& window);
