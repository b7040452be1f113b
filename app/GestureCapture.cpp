/*
 * Turns pointer moves into a string of direction digits, and such a string into a number. Begin
 * clears the stroke and sets the point that the first Move is measured from, so it comes first.
 */
#include "app/GestureCapture.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace {
constexpr int StepPixels = 20;
}  // namespace

// The halves truncate toward zero, as integer division does: 25 right and 12 down is a diagonal.
int GestureDirection(TGesturePoint last, int x, int y) {
    const int dx = x - last.X, dy = y - last.Y;
    if (std::abs(dx) < StepPixels && std::abs(dy) < StepPixels) return 0;
    // With dx 5 and dy 25, 25 / 2 = 12 exceeds 5, so the step is straight down: 2.
    if (std::abs(dy / 2) > std::abs(dx)) return dy > 0 ? 2 : 8;
    if (std::abs(dx / 2) > std::abs(dy)) return dx > 0 ? 6 : 4;
    if (dx > 0) return dy > 0 ? 3 : 9;
    return dy > 0 ? 1 : 7;
}

void TGestureCapture::Begin(int x, int y) {
    Capturing = true;
    Last = {x, y};
    Text.clear();
    LastDirection = 0;
    Repeat = 0;
}

int TGestureCapture::Move(int x, int y) {
    const int direction = GestureDirection(Last, x, y);
    if (direction == 0) return 0;
    if (direction == LastDirection) {
        ++Repeat;
    } else {
        // Repeat is still 0 when the last digit came from a single step: steps 6, 2, 2 leave "2",
        // while 6, 6, 2 leave "62".
        if (Repeat == 0 && !Text.empty()) Text.pop_back();
        Text += static_cast<char>('0' + direction);
        LastDirection = direction;
        Repeat = 0;
    }
    Last = {x, y};
    return direction;
}

int GestureCodeOf(std::string_view text) {
    std::int32_t code = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, code);
    // An empty text or an overflow sets the error; a stop before the end means a character that is
    // no digit.
    return error == std::errc() && stop == end ? code : 0;
}
