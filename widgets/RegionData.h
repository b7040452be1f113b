#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// A shape made of pixel runs, kept in the system's region-data layout: a 32-byte header
// (size 32, type 1 = rectangles, count, bytes of rectangles, bounds left/top/right/bottom)
// followed by the rectangles (left, top, right, bottom; right and bottom exclusive), all
// little-endian 32-bit values. Rectangles come in bands from the top; each band lists its runs
// from the left, and bands of equal runs that touch are one band, as the system merges them.

struct TRegionRect {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRegionRect&) const = default;
};

// No row of a shape may hold more runs than this.
inline constexpr int MaxRegionRunsPerRow = 100;

// The runs of pixels that are not the key colour, one rectangle of height 1 per run, rows from
// the top. `row(y)` gives the bytes of row y (0 = top), `bytesPerPixel` bytes a pixel (1 for
// palette indexes, 3 for 24-bit colours); the key is the first pixel of the bottom row. No
// value when a row holds more than MaxRegionRunsPerRow runs.
std::optional<std::vector<TRegionRect>> ScanRegionRuns(int width, int height, int bytesPerPixel,
                                                        const std::function<const std::uint8_t*(int)>& row);

// The region data of the union of rectangles of height 1 given row by row from the top (as
// ScanRegionRuns gives them, runs of one row from the left, not touching each other).
std::vector<std::uint8_t> RegionDataFromRuns(std::span<const TRegionRect> runs);

// The rectangles and the bounds held in region data; empty for data that is not region data.
std::vector<TRegionRect> RegionDataRects(std::span<const std::uint8_t> data);
TRegionRect RegionDataBounds(std::span<const std::uint8_t> data);
