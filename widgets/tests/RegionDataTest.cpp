/*
 * Checks the path from a picture to the bytes of a Windows region. ScanRegionRuns finds the runs
 * of non-key pixels and merges them into rectangles, RegionDataFromRuns packs those behind a
 * header, and RegionDataRects and RegionDataBounds read them back. Right and bottom edges are
 * exclusive. A scan gives no value when a row has too many runs, which differs from an empty list.
 */
#include "widgets/RegionData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A picture as rows of characters, one byte a pixel; the key is the bottom-left character.
std::optional<std::vector<TRegionRect>> Scan(const std::vector<std::string>& rows) {
    return ScanRegionRuns(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 1,
                          [&rows](int y) { return reinterpret_cast<const std::uint8_t*>(rows[static_cast<std::size_t>(y)].data()); });
}

TEST(RegionDataTest, RunsOfEachRowBecomeBandsMergedWhereEqualRowsTouch) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<TRegionRect> rects;
        TRegionRect bounds;
    };
    // In the second picture rows 0 and 1 are equal, so their bands join into rectangles from y = 0
    // to 2.
    const Case cases[] = {
        {"one colour is an empty shape", {"....", "...."}, {}, {0, 0, 0, 0}},
        {"equal rows merge", {"#..#", "#..#", ".##."}, {{0, 0, 1, 2}, {3, 0, 4, 2}, {1, 2, 3, 3}}, {0, 0, 4, 3}},
        {"a gap row keeps equal bands apart", {".#.", "...", ".#.", "..."}, {{1, 0, 2, 1}, {1, 2, 2, 3}}, {1, 0, 2, 3}},
        {"the key is the bottom-left pixel, whatever the background", {"ab", "ba"}, {{0, 0, 1, 1}, {1, 1, 2, 2}}, {0, 0, 2, 2}},
        {"rows to the edge", {"###", "###", ".##"}, {{0, 0, 3, 2}, {1, 2, 3, 3}}, {0, 0, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto runs = Scan(c.rows);
        ASSERT_TRUE(runs);
        const std::vector<std::uint8_t> data = RegionDataFromRuns(*runs);
        EXPECT_EQ(RegionDataRects(data), c.rects);
        EXPECT_EQ(RegionDataBounds(data), c.bounds);
        // The layout is a 32-byte header followed by 16 bytes for each rectangle. The checks below
        // read the low byte of each header field: header size, type, rectangle count and byte
        // count.
        ASSERT_EQ(data.size(), 32 + 16 * c.rects.size());
        EXPECT_EQ(data[0], 32);
        EXPECT_EQ(data[4], 1);
        EXPECT_EQ(data[8], c.rects.size());
        EXPECT_EQ(data[12], 16 * c.rects.size());
    }
}

TEST(RegionDataTest, ARowMayHoldAHundredRunsButNoMore) {
    for (const int runs : {99, 100, 101, 150}) {
        SCOPED_TRACE(runs);
        std::string stripes;
        for (int i = 0; i < runs; ++i) stripes += "#.";
        // The second row supplies the key at the bottom left and adds no runs of its own, so each
        // stripe gives one rectangle.
        const auto result = Scan({stripes, std::string(stripes.size(), '.')});
        EXPECT_EQ(result.has_value(), runs <= MaxRegionRunsPerRow);
        if (result) {
            EXPECT_EQ(result->size(), static_cast<std::size_t>(runs));
        }
    }
}

TEST(RegionDataTest, ThreeBytePixelsCompareAllThreeBytes) {
    // Pixels differing from the key only in their last byte are inside.
    const std::string row0 = std::string("\x10\x20\x30", 3) + std::string("\x10\x20\x31", 3);
    const std::string row1 = std::string("\x10\x20\x30", 3) + std::string("\x10\x20\x30", 3);
    const std::vector<std::string> rows{row0, row1};
    const auto runs = ScanRegionRuns(2, 2, 3, [&rows](int y) {
        return reinterpret_cast<const std::uint8_t*>(rows[static_cast<std::size_t>(y)].data());
    });
    // Only the pixel at (1, 0) differs from the key, 0x31 against 0x30 in its third byte.
    ASSERT_TRUE(runs);
    EXPECT_EQ(*runs, (std::vector<TRegionRect>{{1, 0, 2, 1}}));
}

TEST(RegionDataTest, DataThatIsNotRegionDataHoldsNoRectangles) {
    EXPECT_TRUE(RegionDataRects({}).empty());
    std::vector<std::uint8_t> lying = RegionDataFromRuns(std::vector<TRegionRect>{{0, 0, 1, 1}});
    // The count now claims 3200 bytes of rectangles where 16 exist; the reader must return none
    // instead of running past the end.
    lying[8] = 200;  // more rectangles than the bytes hold
    EXPECT_TRUE(RegionDataRects(lying).empty());
}

}  // namespace
