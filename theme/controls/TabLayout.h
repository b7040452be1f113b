#pragma once
#include <vector>

#include "theme/controls/LayoutRect.h"

// Where a themed tab control draws: the strip of tabs is always drawn as if the tabs were on top,
// into a buffer that is turned for tabs on the left or right.

enum class TTabSide { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// From the tab control's style: TCS_BOTTOM (2) and TCS_VERTICAL (0x80).
TTabSide TabSideOf(unsigned long style);
// The page frame: the display area (TCM_ADJUSTRECT of the window) widened by 4 on every side and
// pulled 1 pixel away from the tabs.
TLayoutRect TabPageRect(const TLayoutRect& display, TTabSide side);
// The strip between the window's edge and the page frame.
TLayoutRect TabStripRect(const TLayoutRect& window, const TLayoutRect& page, TTabSide side);
// The buffer's size: the strip's, turned on its side for left and right tabs.
struct TLayoutSize {
    int Width = 0, Height = 0;
    bool operator==(const TLayoutSize&) const = default;
};
TLayoutSize TabBufferSize(const TLayoutRect& strip, TTabSide side);
// A tab's rectangle (from TCM_GETITEMRECT) in the buffer's coordinates.
TLayoutRect TabInBuffer(const TLayoutRect& tab, TTabSide side, const TLayoutRect& window, const TLayoutRect& page,
                        int bufferWidth);
// The 6 × 6 close box near the top right corner of a tab.
TLayoutRect TabCloseBox(const TLayoutRect& tab);

// A tab set's tabs laid out from `start` up to `limit`: each tab's left edge, or -1 for a tab that
// does not fit (it is skipped and later tabs are still tried). A tab is its text's width + 9 wide;
// it fits with 9 pixels to spare, or 21 while the scroller shows.
std::vector<int> TabSetPlaces(const std::vector<int>& textWidths, int start, int limit, bool scrollerVisible);
