/*
 * Works out a scroll bar's pixel geometry and picture frames with integer functions that share no
 * state. ScrollControlThumb scales a range to a thumb extent through ScrollMulDiv. That extent can
 * be passed to ScrollPartAt to find the part under a point, and the part code selects a frame.
 * DropListDragPosition goes the other way, from a dragged offset back to a position.
 */
#include "theme/controls/ScrollbarGeometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int ScrollMulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    // Two ints multiplied fit in 64 bits, so the negation cannot overflow. Rounding on the
    // magnitude makes halves go away from zero: -7 * 1 / 2 becomes (7 + 1) / 2 = 4, then -4.
    const std::uint64_t magnitude = product < 0 ? static_cast<std::uint64_t>(-product) : static_cast<std::uint64_t>(product);
    const std::uint64_t divisor = c < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(c)) : static_cast<std::uint64_t>(c);
    const std::uint64_t quotient = (magnitude + divisor / 2) / divisor;
    if (quotient > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return -1;
    return negative ? -static_cast<int>(quotient) : static_cast<int>(quotient);
}

TThumbExtent ScrollControlThumb(int length, int button, const TScrollRange& range, bool buttonDown) {
    int span = range.Max - range.Min;
    if (span == 0 && !buttonDown) span = 9999999;
    const int track = length - 2 * button;
    const int offset = range.Pos - range.Min;
    int thumb = 0;
    int top = 0;
    if (range.Page != 0) {
        thumb = ScrollMulDiv(track, range.Page - 1, span);
        if (thumb < 8 && !buttonDown) {
            thumb = 8;
            // The enlarged thumb leaves less room to travel. For length 200, button 16, range
            // 0..1000, page 2 and position 500, the thumb scales to 0 and becomes 8, and its top
            // is 16 + 160 * 500 / 1000 = 96.
            top = button + ScrollMulDiv(track - 8, offset, span);
        } else {
            top = button + ScrollMulDiv(track, offset, span);
        }
    } else {
        thumb = button;
        top = button + ScrollMulDiv(length - 3 * button, offset, span);
    }
    if (range.Pos == range.Min) top = button;
    return {top, top + thumb};
}

int ScrollPartAt(int at, int button, int thumbStart, int thumbEnd, int length) {
    if (at < button) return ScrollLineUp;
    if (at < thumbStart) return ScrollPageUp;
    if (at < thumbEnd) return ScrollThumb;
    if (at < length - button) return ScrollPageDown;
    return ScrollLineDown;
}

int DraggedThumbStart(int downThumb, int moved, int button, int length, int thumbLength) {
    const int start = downThumb + moved;
    // The outer max decides when the thumb does not fit between the arrows: the result is then
    // `button`.
    return std::max(button, std::min(start, length - button - thumbLength));
}

int ArrowLength(int button, int length) { return length < 2 * button ? length / 2 : button; }

int ScrollCellSize(int pictureHeight, int button) {
    return pictureHeight - button > 2 || button - pictureHeight > 2 ? button : pictureHeight;
}

int ArrowFrame(int first, int part, int hotPart, bool pressed) {
    if (hotPart != part) return first;
    return first + (pressed ? 1 : 3);
}

int TrackFrame(bool enabled) { return enabled ? 1 : 3; }

int ThumbBodyFrame(int hotPart, bool pressed) {
    if (hotPart != ScrollThumb) return 1;
    return pressed ? 2 : 3;
}

int GripFrame(bool vertical, int hotPart, bool pressed) {
    const int first = vertical ? 20 : 17;
    if (hotPart != ScrollThumb) return first;
    return first + (pressed ? 1 : 2);
}

// A thumb one pixel shorter than the grip still shows it: 16 against 17 gives -1 / 2, which
// truncates to 0.
int GripOffset(int thumbLength, int grip) { return thumbLength + 2 > grip ? (thumbLength - grip) / 2 : -1; }

int DropListDragPosition(int off, int track, int thumb, const TScrollRange& range) {
    off = std::max(off, 0);
    int pos = 0;
    if (range.Page != 0) {
        off = std::min(off, track - thumb + 1);
        pos = range.Min + ScrollMulDiv(off, range.Max - range.Min - range.Page, track - thumb);
        // With range 0..99, page 10, track 168 and thumb 17, offset 152 scales to 152 * 89 / 151 =
        // 90. A result of exactly 89 also becomes 90.
        if (pos >= range.Max - range.Page) pos = range.Max - range.Page + 1;
    } else {
        off = std::min(off, track - thumb);
        pos = std::min(range.Min + ScrollMulDiv(off, range.Max - range.Min, track), range.Max);
    }
    return std::max(pos, range.Min);
}
