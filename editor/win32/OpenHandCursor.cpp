#include "editor/win32/OpenHandCursor.h"

#include <array>

#include "editor/CursorNames.h"
#include "framework/ui/Screen.h"

namespace {

// '#' outline (black), '.' palm (white), ' ' transparent; placed at (8, 8) of the cursor.
constexpr std::array<const char*, 16> Hand = {
    "       ##       ",
    "   ## #..###    ",
    "  #..##..#..#   ",
    "  #..##..#..# # ",
    "   #..#..#..##.#",
    "   #..#..#..#..#",
    " ## #.......#..#",
    "#..##..........#",
    "#...#.........# ",
    " #............# ",
    "  #...........# ",
    "  #..........#  ",
    "   #.........#  ",
    "    #.......#   ",
    "     #......#   ",
    "     #......#   ",
};
constexpr int Size = 32;
constexpr int Offset = 8;

}  // namespace

HCURSOR CreateOpenHandCursor() {
    // A set bit of the AND mask keeps the screen; a set bit of the XOR mask then turns it white.
    std::array<BYTE, Size * Size / 8> andMask;
    std::array<BYTE, Size * Size / 8> xorMask{};
    andMask.fill(0xFF);
    for (int y = 0; y < static_cast<int>(Hand.size()); ++y) {
        for (int x = 0; Hand[y][x]; ++x) {
            const char c = Hand[y][x];
            if (c == ' ') continue;
            const int bit = (y + Offset) * Size + x + Offset;
            andMask[bit / 8] &= static_cast<BYTE>(~(0x80 >> (bit % 8)));
            if (c == '.') xorMask[bit / 8] |= static_cast<BYTE>(0x80 >> (bit % 8));
        }
    }
    return CreateCursor(GetModuleHandleA(nullptr), Offset + 8, Offset + 8, Size, Size, andMask.data(), xorMask.data());
}

void RegisterOpenHandCursor(HCURSOR cursor) {
    if (Screen) Screen->SetCursors(crOpenHand, cursor);
}
