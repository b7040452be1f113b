/*
 * Finds the picture parts of a bitmap as one-row runs and stores them as region data in the
 * Windows RGNDATA layout, a 32-byte header followed by 16-byte rectangles. ScanRegionRuns yields
 * runs ordered by row and then from left to right, and RegionDataFromRuns relies on that order
 * when MergeBands joins equal rows. RegionDataRects and RegionDataBounds read the bytes back.
 */
#include "widgets/RegionData.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t HeaderBytes = 32;
constexpr std::uint32_t RectanglesType = 1;

void PutInt(std::vector<std::uint8_t>& out, std::int64_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Reads four bytes, lowest first, without a bounds check, so callers test the length beforehand.
std::int32_t GetInt(std::span<const std::uint8_t> data, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | data[at + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(v);
}

// Rows of runs grouped into bands: a band is a run of rows with equal runs.
struct TBand {
    std::int32_t Top, Bottom;
    std::vector<std::pair<std::int32_t, std::int32_t>> Spans;
};

std::vector<TBand> MergeBands(std::span<const TRegionRect> runs) {
    std::vector<TBand> bands;
    std::size_t i = 0;
    while (i < runs.size()) {
        // Takes each run as one row high, whatever its Bottom says. All runs of a row must be
        // adjacent in the input.
        TBand row{runs[i].Top, runs[i].Top + 1, {}};
        for (; i < runs.size() && runs[i].Top == row.Top; ++i) row.Spans.emplace_back(runs[i].Left, runs[i].Right);
        // Rows join only if they touch and have identical spans: rows 0 and 1 with a run from 2 to
        // 5 become one band from 0 to 2, while an empty row between them keeps them apart.
        if (!bands.empty() && bands.back().Bottom == row.Top && bands.back().Spans == row.Spans) bands.back().Bottom = row.Bottom;
        else bands.push_back(std::move(row));
    }
    return bands;
}
}  // namespace

std::optional<std::vector<TRegionRect>> ScanRegionRuns(int width, int height, int bytesPerPixel,
                                                        const std::function<const std::uint8_t*(int)>& row) {
    std::vector<TRegionRect> runs;
    if (width <= 0 || height <= 0) return runs;
    const auto pixel = static_cast<std::size_t>(bytesPerPixel);
    std::uint8_t key[4] = {};
    // The bottom-left pixel is the background. It is copied, and each row is finished before the
    // next is requested, so the callback may reuse one buffer. The key array limits pixels to 4
    // bytes.
    std::memcpy(key, row(height - 1), pixel);
    auto isKey = [&](const std::uint8_t* bits, int x) { return std::memcmp(bits + pixel * static_cast<std::size_t>(x), key, pixel) == 0; };
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* bits = row(y);
        int x = 0, rowRuns = 0;
        for (;;) {
            // Gives up once a row has more than MaxRegionRunsPerRow runs. No value means too many
            // runs, whereas an empty list means there was no picture.
            if (rowRuns > MaxRegionRunsPerRow) return std::nullopt;
            while (x < width && isKey(bits, x)) ++x;
            if (x >= width) break;
            const int start = x;
            while (x < width && !isKey(bits, x)) ++x;
            runs.push_back({start, y, x, y + 1});
            ++rowRuns;
            // The run ended at a key pixel or at the row's end, so this position needs no second
            // test.
            ++x;
        }
    }
    return runs;
}

std::vector<std::uint8_t> RegionDataFromRuns(std::span<const TRegionRect> runs) {
    const std::vector<TBand> bands = MergeBands(runs);
    std::vector<TRegionRect> rects;
    TRegionRect bounds;
    for (const TBand& band : bands)
        for (const auto& [left, right] : band.Spans) {
            const TRegionRect r{left, band.Top, right, band.Bottom};
            // The first rectangle seeds the bounds; otherwise the default one would take part in
            // the minimum and maximum.
            if (rects.empty()) bounds = r;
            bounds = {std::min(bounds.Left, r.Left), std::min(bounds.Top, r.Top), std::max(bounds.Right, r.Right),
                      std::max(bounds.Bottom, r.Bottom)};
            rects.push_back(r);
        }
    std::vector<std::uint8_t> out;
    out.reserve(HeaderBytes + rects.size() * 16);
    PutInt(out, HeaderBytes);
    PutInt(out, RectanglesType);
    PutInt(out, static_cast<std::int64_t>(rects.size()));
    // The byte total covers the rectangles without the header: two of them give 32, in 64 bytes
    // overall.
    PutInt(out, static_cast<std::int64_t>(rects.size() * 16));
    for (std::int32_t v : {bounds.Left, bounds.Top, bounds.Right, bounds.Bottom}) PutInt(out, v);
    for (const TRegionRect& r : rects)
        for (std::int32_t v : {r.Left, r.Top, r.Right, r.Bottom}) PutInt(out, v);
    return out;
}

std::vector<TRegionRect> RegionDataRects(std::span<const std::uint8_t> data) {
    std::vector<TRegionRect> rects;
    if (data.size() < HeaderBytes || GetInt(data, 0) != static_cast<std::int32_t>(HeaderBytes)) return rects;
    const auto count = static_cast<std::size_t>(std::max(0, GetInt(data, 8)));
    // Dividing the space left, rather than multiplying the count, avoids overflow with a huge
    // count. A count that doesn't fit yields no rectangles at all.
    if (count > (data.size() - HeaderBytes) / 16) return rects;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = HeaderBytes + i * 16;
        rects.push_back({GetInt(data, at), GetInt(data, at + 4), GetInt(data, at + 8), GetInt(data, at + 12)});
    }
    return rects;
}

TRegionRect RegionDataBounds(std::span<const std::uint8_t> data) {
    if (data.size() < HeaderBytes) return {};
    // The bounds follow the header's size, type, count and byte total, four bytes each.
    return {GetInt(data, 16), GetInt(data, 20), GetInt(data, 24), GetInt(data, 28)};
}
