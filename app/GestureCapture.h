#pragma once
#include <string>
#include <string_view>

// A point in an editor's client coordinates (y grows downwards).
struct TGesturePoint {
    int X = 0;
    int Y = 0;
};

// The direction digit of the step from `last` to (x, y), laid out like a numeric keypad (8 up,
// 2 down, 4 left, 6 right, 7 9 1 3 the diagonals), or 0 while the pointer is less than 20 pixels
// from `last` along both axes. A step is straight when one component is more than twice the
// other.
int GestureDirection(TGesturePoint last, int x, int y);

// A stroke drawn with the right button, as a string of direction digits. Short moves add up,
// since the last point stays until a direction is found; a direction seen for a single step is
// dropped when the direction changes, but the stroke's last direction always stays.
struct TGestureCapture {
    bool Capturing = false;
    TGesturePoint Last;
    std::string Text;
    int LastDirection = 0;
    int Repeat = 0;

    void Begin(int x, int y);
    // The step to (x, y): the direction found, 0 when the pointer has not gone far enough.
    int Move(int x, int y);
};

// A digit string as a gesture code: 0 when it is not a valid 32-bit integer (a stroke of more
// than ten directions).
int GestureCodeOf(std::string_view text);
