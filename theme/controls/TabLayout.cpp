/*
 * Maps a tab control's rectangles into a buffer whose strip runs across, whichever side the tabs
 * are on. TabSideOf picks the side the other functions switch on. The page from TabPageRect bounds
 * the strip from TabStripRect, and TabBufferSize turns that strip's size. TabSetPlaces stands
 * apart and places tabs by text width.
 */
#include "theme/controls/TabLayout.h"

TTabSide TabSideOf(unsigned long style) {
    const bool bottom = (style & 0x2) != 0, vertical = (style & 0x80) != 0;
    if (bottom) return vertical ? TTabSide::Right : TTabSide::Bottom;
    return vertical ? TTabSide::Left : TTabSide::Top;
}

TLayoutRect TabPageRect(const TLayoutRect& display, TTabSide side) {
    TLayoutRect p{display.Left - 4, display.Top - 4, display.Right + 4, display.Bottom + 4};
    switch (side) {
    case TTabSide::Top: ++p.Top; break;
    case TTabSide::Bottom: --p.Bottom; break;
    case TTabSide::Left: ++p.Left; break;
    case TTabSide::Right: --p.Right; break;
    }
    return p;
}

TLayoutRect TabStripRect(const TLayoutRect& r, const TLayoutRect& p, TTabSide side) {
    switch (side) {
    case TTabSide::Top: return {r.Left, r.Top, r.Right, p.Top};
    case TTabSide::Bottom: return {r.Left, p.Bottom, r.Right, r.Bottom};
    case TTabSide::Left: return {r.Left, r.Top, p.Left, r.Bottom};
    case TTabSide::Right: return {p.Right, r.Top, r.Right, r.Bottom};
    }
    return {};
}

TLayoutSize TabBufferSize(const TLayoutRect& strip, TTabSide side) {
    if (side == TTabSide::Left || side == TTabSide::Right) return {strip.Height(), strip.Width()};
    return {strip.Width(), strip.Height()};
}

TLayoutRect TabInBuffer(const TLayoutRect& t, TTabSide side, const TLayoutRect& r, const TLayoutRect& p, int h) {
    switch (side) {
    case TTabSide::Top: return {t.Left, t.Top + 1, t.Right, t.Bottom + 1};
    case TTabSide::Bottom: return {t.Left, t.Top - p.Bottom - 1, t.Right, t.Bottom - p.Bottom - 1};
    // A quarter turn: distance up from the bottom becomes x, and the old x becomes y. `h` must be
    // the buffer's width; with 200, a tab {0, 10, 20, 60} lands at {140, 0, 190, 20}.
    case TTabSide::Left: return {h - t.Bottom, t.Left, h - t.Top, t.Right};
    case TTabSide::Right: return {t.Top - 1, r.Right - t.Right, t.Bottom - 1, r.Right - t.Left};
    }
    return t;
}

TLayoutRect TabCloseBox(const TLayoutRect& t) { return {t.Right - 8, t.Top + 2, t.Right - 2, t.Top + 8}; }

std::vector<int> TabSetPlaces(const std::vector<int>& textWidths, int start, int limit, bool scrollerVisible) {
    std::vector<int> places;
    int x = start;
    const int room = scrollerVisible ? 21 : 9;
    for (int w : textWidths) {
        if (limit >= x + w + room) {
            places.push_back(x);
            x += w + 9;
        } else {
            // A skipped tab leaves x alone. From 0 to 50 without a scroller, widths 20, 40 and 5
            // give 0, -1 and 29.
            places.push_back(-1);
        }
    }
    return places;
}
