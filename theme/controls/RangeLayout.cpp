/*
 * Computes fill widths, picture slices and sub-rectangles for progress bars, track bars, up-down
 * controls and edits. Each function works only on its arguments, so they can be called in any
 * order.
 */
#include "theme/controls/RangeLayout.h"

int ProgressFillWidth(int width, int position, int upper) {
    // Also keeps a zero range away from LayoutMulDiv, which would answer -1.
    if (position <= 0 || upper <= 0) return 0;
    return LayoutMulDiv(width, position, upper);
}

std::array<TSliceCopy, 3> TrackChannelSlices(const TLayoutRect& channel, int bw, int bh, int first, int last,
                                             bool vertical) {
    if (vertical) {
        // Some systems report a vertical bar's channel lying down; it is stood up again.
        const bool lying = channel.Width() > channel.Height();
        const TLayoutRect r = lying ? TLayoutRect{channel.Top, channel.Left, channel.Bottom, channel.Right} : channel;
        const int x = bw < r.Width() ? r.Left + (r.Width() - bw) / 2 : r.Left;
        return {{{{x, r.Top, x + bw, r.Top + first}, {0, 0, bw, first}},
                 {{x, r.Top + first, x + bw, r.Bottom - last}, {0, first, bw, bh - last}},
                 {{x, r.Bottom - last, x + bw, r.Bottom}, {0, bh - last, bw, bh}}}};
    }
    const TLayoutRect& r = channel;
    // Half the channel's height, not half the difference: the picture hangs from the middle.
    const int y = r.Height() > bh ? r.Top + r.Height() / 2 : r.Top;
    // The ends are copied at their own length and only the middle stretches: for a channel from 0
    // to 100, bw 30 and ends of 5, source 5 to 25 fills 5 to 95.
    return {{{{r.Left, y, r.Left + first, y + bh}, {0, 0, first, bh}},
             {{r.Left + first, y, r.Right - last, y + bh}, {first, 0, bw - last, bh}},
             {{r.Right - last, y, r.Right, y + bh}, {bw - last, 0, bw, bh}}}};
}

std::array<TLayoutRect, 2> UpDownHalves(const TLayoutRect& r, bool sideBySide) {
    if (sideBySide) {
        // The halves share this edge, so they neither overlap nor leave a gap; an odd width of 17
        // splits into 8 and 9.
        const int middle = r.Left + r.Width() / 2;
        return {{{r.Left, r.Top, middle, r.Bottom}, {middle, r.Top, r.Right, r.Bottom}}};
    }
    const int middle = r.Top + r.Height() / 2;
    return {{{r.Left, r.Top, r.Right, middle}, {r.Left, middle, r.Right, r.Bottom}}};
}

// Kinds 2 and 3 reuse the offsets of 0 and 1: state 1 gives 5 for kind 3 as for kind 1.
int UpDownFrame(int state, int kind) { return kind < 2 ? state + 4 * kind : state + 4 * (kind - 2); }

TLayoutRect EmbeddedUpDownArea(TLayoutRect r, const TLayoutRect& parent, const TLayoutRect& self) {
    // Keeps three pixels clear of the parent's edge: a control 1 below the parent's top has its
    // area lowered by 2. The left edge is not adjusted.
    if (self.Top - parent.Top < 3) r.Top += 3 - (self.Top - parent.Top);
    if (parent.Bottom - self.Bottom < 3) r.Bottom -= 3 - (parent.Bottom - self.Bottom);
    if (parent.Right - self.Right < 3) r.Right -= 3 - (parent.Right - self.Right);
    return r;
}

TLayoutRect CentredIn(const TLayoutRect& r, int w, int h) {
    const int x = r.Left + (r.Width() - w) / 2, y = r.Top + (r.Height() - h) / 2;
    return {x, y, x + w, y + h};
}

bool EditHasBorder(int clientWidth, int clientHeight, const TLayoutRect& window) {
    // Both sizes must differ, so a scroll bar that narrows the client area in one direction alone
    // does not count as a border.
    return clientWidth != window.Width() && clientHeight != window.Height();
}

bool EditPrintHasBorder(int clientWidth, int clientHeight, const TLayoutRect& window) {
    // The test is strict: a border of one pixel on each side makes a difference of 2 and is not
    // counted.
    return window.Width() - clientWidth > 2 && window.Height() - clientHeight > 2;
}
