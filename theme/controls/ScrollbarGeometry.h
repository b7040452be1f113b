#pragma once
// The arithmetic of a themed scroll bar, free of any window: where the thumb of a scroll-bar
// control lies, which part of a bar a point is on, where a dragged thumb goes, the frames each
// part is drawn with, and the position a dragged drop-down list thumb stands for. Lengths are
// along the bar's axis, in pixels from its start.

// Parts of a bar (the system's scroll codes); ScrollNoPart is none.
inline constexpr int ScrollLineUp = 0;
inline constexpr int ScrollLineDown = 1;
inline constexpr int ScrollPageUp = 2;
inline constexpr int ScrollPageDown = 3;
inline constexpr int ScrollThumb = 5;
inline constexpr int ScrollNoPart = -1;

// The system's MulDiv: a * b / c rounded half away from zero; -1 when c is 0 or the result does
// not fit.
int ScrollMulDiv(int a, int b, int c);

// A scroll range as the system reports it.
struct TScrollRange {
    int Min = 0, Max = 0, Page = 0, Pos = 0;
};

struct TThumbExtent {
    int Top = 0, Bottom = 0;
    bool operator==(const TThumbExtent&) const = default;
};

// The thumb of a scroll-bar control of `length` with arrows of `button`. For painting the thumb is
// at least 8 long and an empty range counts as a very large one; at a button-down neither applies.
TThumbExtent ScrollControlThumb(int length, int button, const TScrollRange& range, bool buttonDown);

// The part under a point `at` along the bar.
int ScrollPartAt(int at, int button, int thumbStart, int thumbEnd, int length);

// Where a thumb of `thumbLength` that started at `downThumb` stands after the cursor moved by
// `moved`: kept between the arrows.
int DraggedThumbStart(int downThumb, int moved, int button, int length, int thumbLength);

// The arrow length: the button, or half the bar when it is shorter than two buttons.
int ArrowLength(int button, int length);

// The thickness the bar is drawn with: the arrow picture's height, or the button when the two
// differ by more than 2.
int ScrollCellSize(int pictureHeight, int button);

// Frames of the 23-frame arrow and grip strip and of the track and thumb objects. `first` is
// the arrow's normal frame (1 left, 5 right, 9 up, 13 down); `part` the arrow's or thumb's own
// part code.
int ArrowFrame(int first, int part, int hotPart, bool pressed);
int TrackFrame(bool enabled);
int ThumbBodyFrame(int hotPart, bool pressed);
int GripFrame(bool vertical, int hotPart, bool pressed);
// Where the grip of length `grip` starts from the thumb's start; -1 when the thumb is too short
// to show it.
int GripOffset(int thumbLength, int grip);

// The position a drop-down list's thumb stands for while dragged: `off` is the thumb's distance
// from the first arrow, `track` the bar less both arrows, `thumb` the thumb's length. The last
// page gives Max - Page + 1, as the list itself reports its end.
int DropListDragPosition(int off, int track, int thumb, const TScrollRange& range);
