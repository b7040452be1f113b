// The frame painters on memory device contexts: which source pixel lands on which target pixel.
#include <gtest/gtest.h>

#include <numeric>

#include "framework/core/StringList.h"
#include "framework/ui/GdiCount.h"
#include "theme/forms/DovUrurSpy.h"
#include "theme/forms/FrameGeometry.h"
#include "theme/forms/FramePainters.h"
#include "theme/forms/SharedScratch.h"
#include "theme/forms/tests/PainterTestKit.h"

namespace {

using namespace paintkit;

class FramePaintersTest : public ::testing::Test {
protected:
    // GoogleTest runs this before each test of the fixture, so the framework is started before a
    // test body creates its first bitmap.
    void SetUp() override { testkit::StartFramework(); }
};

// Both ends are included, so Span(0, 4) holds five values. The result is empty when to is from −
// 1; a smaller to would turn the negative length into a huge unsigned one.
std::vector<int> Span(int from, int to) {  // from, from + 1, …, to
    std::vector<int> values(static_cast<std::size_t>(to - from + 1));
    std::iota(values.begin(), values.end(), from);
    return values;
}
// The first list is taken by value and extended, so the caller's own vector keeps its contents and
// calls can be nested.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(FramePaintersTest, FramesAreEqualStripsWithTheRemainderDropped) {
    // Index counts from 1. The frame's size is the integer quotient, 103 / 4 = 25, and its start
    // is (Index − 1) times that, so frame 4 starts at 75 and columns 100 to 102 belong to no
    // frame.
    struct Case {
        int Width, Height, Index, Count;
        bool Vertical;
        TFrame Frame;
    } cases[] = {
        {100, 10, 3, 4, false, {50, 0, 25, 10}},
        {101, 10, 3, 4, false, {50, 0, 25, 10}},  // the last column is never used
        {103, 10, 4, 4, false, {75, 0, 25, 10}},
        {10, 31, 2, 3, true, {0, 10, 10, 10}},    // stacked
        {10, 31, 1, 0, false, {0, 0, 10, 31}},    // a count below 1 counts as 1
        {10, 31, 1, -5, true, {0, 0, 10, 31}},
    };
    for (const Case& c : cases) {
        auto picture = Filled(c.Width, c.Height, clRed);
        const TFrame f = FrameOf(picture.get(), c.Index, c.Count, c.Vertical);
        EXPECT_EQ((std::vector<int>{f.X, f.Y, f.Width, f.Height}),
                  (std::vector<int>{c.Frame.X, c.Frame.Y, c.Frame.Width, c.Frame.Height}))
            << c.Width << "x" << c.Height << " frame " << c.Index << "/" << c.Count;
    }
    // Drawn: frame 3 of a 101-pixel strip is the columns 50 to 74.
    auto strip = Coded(101, 4);
    // The target is exactly one frame in size, so the columns must arrive unscaled and the result
    // can be compared one by one.
    auto target = Filled(25, 4, clWhite);
    DrawRect1(target->Canvas()->Handle(), {0, 0, 25, 4}, strip.get(), 3, 4, false);
    EXPECT_EQ(SourceColumns(target.get(), 0), Span(50, 74));
}

TEST_F(FramePaintersTest, NineSliceDropsMarginsPairwiseWhenTheTargetIsTooSmall) {
    auto picture = Coded(20, 20);
    // The side margins need 5 + 5 = 10 columns and the target has 9, so that pair is dropped. The
    // 30 rows have room for the other pair, which stays. The two directions are decided
    // separately.
    const std::unique_ptr<TBitmap> map = GetHMap({0, 0, 9, 30}, picture.get(), {5, 5, 5, 5}, 1, 1, false, false);
    ASSERT_EQ(map->Width(), 9);
    ASSERT_EQ(map->Height(), 30);
    // Top and bottom rows stay 5 high; the centre fills rows 5 to 24, stretched from 10 rows.
    const std::vector<int> rows = SourceRows(map.get(), 0);
    EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + 5), Span(0, 4));
    EXPECT_EQ(std::vector<int>(rows.begin() + 25, rows.end()), Span(15, 19));
    EXPECT_EQ(rows[5], 5);
    EXPECT_EQ(rows[24], 14);
    // The left and right columns vanished: column 0 comes from the frame's column 0 and the last
    // from near its right edge, through the stretch of all 20 columns into 9.
    EXPECT_LE(SourceAt(map.get(), 0, 12).X, 2);
    EXPECT_GE(SourceAt(map.get(), 8, 12).X, 17);

    // With room for the margins, corners are copied 1:1 and the edges stretched along them.
    const std::unique_ptr<TBitmap> big = GetHMap({0, 0, 40, 40}, picture.get(), {3, 4, 5, 6}, 1, 1, false, false);
    // The four probes sit on the seams. The right edge starts at 40 − 5 = 35 in the target and 20
    // − 5 = 15 in the picture, the bottom edge at 40 − 6 = 34 and 20 − 6 = 14.
    EXPECT_EQ(SourceAt(big.get(), 2, 3), (TSource{2, 3}));
    EXPECT_EQ(SourceAt(big.get(), 39, 39), (TSource{19, 19}));
    EXPECT_EQ(SourceAt(big.get(), 35, 0), (TSource{15, 0}));
    EXPECT_EQ(SourceAt(big.get(), 0, 34), (TSource{0, 14}));
}

TEST_F(FramePaintersTest, ATiledCentreOverrunsAndTheRightEdgeCoversIt) {
    // A frame 20 wide with margins 6 and 7: a centre of 7 columns tiled into 20 columns (three
    // tiles at 0, 7 and 14; the third runs one column past and the right edge covers it).
    auto picture = Coded(40, 5);
    const std::unique_ptr<TBitmap> map = GetHMap({0, 0, 33, 5}, picture.get(), {6, 0, 7, 0}, 2, 2, true, false);
    std::vector<int> expected = Span(20, 25);
    // Frame 2 starts at column 20, so its centre starts at 26. At x = 25 the formula gives 26 + 19
    // % 7 = 31. The third tile's last column, 32, would land on x = 26, where the right edge has
    // to be drawn after the centre to put 33 there.
    for (int x = 6; x < 26; ++x) expected.push_back(26 + (x - 6) % 7);
    expected = Join(expected, Span(33, 39));
    EXPECT_EQ(SourceColumns(map.get(), 2), expected);
}

TEST_F(FramePaintersTest, DrawRect2DrawsTheNineSliceAtTheTargetAndNothingWhenInverted) {
    auto picture = Coded(30, 10);
    auto target = Filled(50, 20, clWhite);
    HDC dc = target->Canvas()->Handle();
    // Frame 3 of 3 covers columns 20 to 29. Right and Bottom are exclusive: the last pixel drawn
    // is 24, 14, and column 25 must stay white.
    DrawRect2(dc, {5, 5, 25, 15}, picture.get(), {2, 2, 2, 2}, 3, 3, false, false, false);
    EXPECT_EQ(SourceAt(target.get(), 5, 5), (TSource{20, 0}));
    EXPECT_EQ(SourceAt(target.get(), 24, 14), (TSource{29, 9}));
    EXPECT_EQ(target->Canvas()->Pixels(4, 5), clWhite);
    EXPECT_EQ(target->Canvas()->Pixels(25, 14), clWhite);

    auto untouched = Filled(50, 20, clWhite);
    // Each rectangle is inverted by a single pixel in one direction, the smallest case a size
    // check could miss. All four painters share one bitmap, so a stray pixel from any of them
    // stays there to be found.
    for (const TRect& inverted : {TRect{10, 5, 9, 15}, TRect{5, 15, 25, 14}}) {
        DrawRect1(untouched->Canvas()->Handle(), inverted, picture.get(), 1, 3, false);
        DrawRect2(untouched->Canvas()->Handle(), inverted, picture.get(), {}, 1, 3, false, false, false);
        DrawRect3(untouched->Canvas()->Handle(), inverted, picture.get(), 1, 3, false);
        DrawRectTile(untouched->Canvas(), inverted, picture.get(), {}, 1, 3, false, false);
    }
    for (int x : {0, 9, 10, 24, 49}) EXPECT_EQ(untouched->Canvas()->Pixels(x, 10), clWhite) << x;
    DrawRect2(untouched->Canvas()->Handle(), {5, 5, 25, 15}, nullptr, {}, 1, 1, false, false, false);
    EXPECT_EQ(untouched->Canvas()->Pixels(10, 10), clWhite) << "no picture";
}

TEST_F(FramePaintersTest, ThreeSlicesSqueezeAWholeFrameIntoANarrowerTarget) {
    auto strip = Coded(30, 6);  // three frames of 10
    auto target = Filled(40, 6, clWhite);
    HDC dc = target->Canvas()->Handle();
    // A device context's default stretch mode combines the dropped pixels with AND. That would mix
    // the coordinates coded in the colours, while COLORONCOLOR simply leaves pixels out and keeps
    // the rest readable.
    SetStretchBltMode(dc, COLORONCOLOR);
    // The margins 3 + 2 would fit into 6 columns, but the target is narrower than the 10-column
    // frame, and that is the case under test. Columns from 6 on are not drawn and read as −1,
    // which the loop skips.
    DrawRectH(dc, {0, 0, 6, 6}, strip.get(), {3, 0, 2, 0}, 2, 3, false, false);
    for (int x : SourceColumns(target.get(), 0)) {
        if (x == -1) continue;
        EXPECT_GE(x, 10) << "frame 2 alone";
        EXPECT_LE(x, 19);
    }
    EXPECT_LE(SourceAt(target.get(), 0, 0).X, 11) << "the frame's first columns";
    EXPECT_EQ(target->Canvas()->Pixels(6, 0), clWhite);

    // With 20 columns there is room for the slices: the left 3 land on 20 to 22, the right 2 on 38
    // and 39, and source columns 13 to 17 are stretched over the 15 between them.
    DrawRectH(dc, {20, 0, 40, 6}, strip.get(), {3, 0, 2, 0}, 2, 3, false, false);
    const std::vector<int> columns = SourceColumns(target.get(), 3);
    EXPECT_EQ(std::vector<int>(columns.begin() + 20, columns.begin() + 23), Span(10, 12));
    EXPECT_EQ(std::vector<int>(columns.begin() + 38, columns.end()), Span(18, 19));

    auto tall = Coded(4, 30);  // three stacked frames of 10 rows
    auto column = Filled(4, 40, clWhite);
    // The stretch mode belongs to one device context, so this second bitmap needs it set again.
    SetStretchBltMode(column->Canvas()->Handle(), COLORONCOLOR);
    // Frame 3 covers rows 20 to 29. Its top 2 rows and bottom 3 are copied to the ends of the 40,
    // and rows 22 to 26 fill the 35 between.
    DrawRectV(column->Canvas()->Handle(), {0, 0, 4, 40}, tall.get(), {0, 2, 0, 3}, 3, 3, false, true);
    const std::vector<int> rows = SourceRows(column.get(), 1);
    EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + 2), Span(20, 21));
    EXPECT_EQ(std::vector<int>(rows.begin() + 37, rows.end()), Span(27, 29));
    DrawRectV(column->Canvas()->Handle(), {0, 0, 4, 5}, tall.get(), {0, 2, 0, 3}, 1, 3, false, true);
    EXPECT_EQ(SourceAt(column.get(), 0, 0).Y, 0);
    EXPECT_LE(SourceAt(column.get(), 0, 4).Y, 9) << "frame 1 squeezed into 5 rows";
}

TEST_F(FramePaintersTest, CentredFramesTruncateTheirHalvesAndMayOverhang) {
    auto strip = Coded(20, 6);  // two frames of 10 × 6
    struct Case {
        TRect R;
        TPoint Target;   // where the frame's top-left pixel lands
        TSource Corner;  // the source of the target's pixel at R's top-left
    } cases[] = {
        {{0, 0, 15, 9}, {2, 1}, {-1, -1}},  // (15 − 10) / 2 = 2, (9 − 6) / 2 = 1
        {{0, 0, 5, 5}, {-2, 0}, {12, 0}},   // (5 − 10) / 2 = −2 toward zero, (5 − 6) / 2 = 0
        {{3, 3, 16, 11}, {4, 4}, {-1, -1}},
    };
    // The last row adds an offset: R is 13 × 8, so the frame starts at 3 + (13 − 10) / 2 = 4 and 3
    // + (8 − 6) / 2 = 4. In the second row the frame starts at −2, so pixel 0 shows its third
    // column, 12.
    for (const Case& c : cases) {
        auto target = Filled(30, 20, clWhite);
        DrawRect3(target->Canvas()->Handle(), c.R, strip.get(), 2, 2, false);
        // An overhanging frame has its corner outside the bitmap, where there is no pixel to read.
        // The Corner check below covers that case.
        if (c.Target.X >= 0) {
            EXPECT_EQ(SourceAt(target.get(), c.Target.X, c.Target.Y), (TSource{10, 0}));
        }
        EXPECT_EQ(SourceAt(target.get(), c.R.Left, c.R.Top), c.Corner);
    }
}

TEST_F(FramePaintersTest, TiledBarsRepeatTheMiddleAndStretchAFrameWithoutOne) {
    auto strip = Coded(20, 4);  // two frames of 10: left 3, middle 4, right 3
    auto target = Filled(30, 8, clWhite);
    DrawRectTile(target->Canvas(), {0, 0, 17, 8}, strip.get(), {3, 0, 3, 0}, 2, 2, false, false);
    // 3 + tiles at 3, 7, 11 (the last cut by the right piece at 14) + 3.
    EXPECT_EQ(SourceColumns(target.get(), 7),
              Join(Join(Join(Span(10, 12), Join(Span(13, 16), Span(13, 16))), Span(13, 15)), Join(Span(17, 19), std::vector<int>(13, -1))));
    EXPECT_EQ(SourceRows(target.get(), 0), (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3})) << "stretched to the height";

    // Margins that leave no middle: the whole frame stretched, no endless loop.
    auto whole = Filled(20, 4, clWhite);
    // The margins take 12 of the frame's 10 columns, leaving a middle of −2 that could never
    // advance a tiling loop. Stretching 10 columns to 20 doubles each, so target column 10 shows
    // source column 5.
    DrawRectTile(whole->Canvas(), {0, 0, 20, 4}, strip.get(), {6, 0, 6, 0}, 1, 2, false, false);
    const std::vector<int> columns = SourceColumns(whole.get(), 0);
    EXPECT_EQ(columns.front(), 0);
    EXPECT_EQ(columns.back(), 9);
    EXPECT_EQ(columns[10], 5);
}

TEST_F(FramePaintersTest, BorderLeavesTheCentreAndThumbMapsStackThreePieces) {
    auto picture = Coded(10, 10);
    auto target = Filled(30, 30, clWhite);
    // With margins of 2 the frame's ring covers rows and columns 5, 6, 23 and 24. Everything from
    // 7 to 22 belongs to the centre.
    DrawBorder(target->Canvas()->Handle(), {5, 5, 25, 25}, picture.get(), {2, 2, 2, 2}, 1, 1, false, false);
    EXPECT_EQ(SourceAt(target.get(), 5, 5), (TSource{0, 0}));
    EXPECT_EQ(SourceAt(target.get(), 24, 24), (TSource{9, 9}));
    EXPECT_EQ(target->Canvas()->Pixels(15, 15), clWhite) << "the centre is left alone";
    EXPECT_EQ(target->Canvas()->Pixels(4, 4), clWhite);

    auto thumb = Coded(30, 10);
    // Frames lie side by side here while the pieces are stacked: frame 2 is columns 10 to 19, and
    // its rows 2 to 6 are stretched over the 15 rows between the top 2 and the bottom 3.
    const auto map = GetThumbMap({0, 0, 7, 20}, thumb.get(), {0, 2, 0, 3}, 2, 3, false, false);
    const std::vector<int> rows = SourceRows(map.get(), 0);
    EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + 2), Span(0, 1));
    EXPECT_EQ(std::vector<int>(rows.begin() + 17, rows.end()), Span(7, 9));
    EXPECT_EQ(SourceAt(map.get(), 0, 0).X, 10);
    EXPECT_GE(SourceAt(map.get(), 6, 0).X, 17) << "10 columns stretched into 7";
    // With the last flag set the bitmap still has the requested width, but the pixel in its middle
    // carries no source position.
    const auto blank = GetThumbMap({0, 0, 7, 20}, thumb.get(), {0, 2, 0, 3}, 2, 3, false, true);
    EXPECT_EQ(blank->Width(), 7);
    EXPECT_EQ(SourceAt(blank.get(), 3, 3), TSource{});
}

TEST_F(FramePaintersTest, BackgroundTilesRunPastTheTargetAndEmptySourcesDrawNothing) {
    auto picture = Coded(10, 10);
    auto target = Filled(20, 20, clWhite);
    // The source is 3 wide and 2 high, and tiles are not cut: three across cover 9 columns for a
    // target of 8, three down cover 6 rows for 5. A caller has to allow for that overrun.
    DrawBGbmp(target->Canvas(), {0, 0, 8, 5}, picture.get(), {2, 2, 5, 4});  // 3 × 2 tiles
    EXPECT_EQ(SourceColumns(target.get(), 0), Join({2, 3, 4, 2, 3, 4, 2, 3, 4}, std::vector<int>(11, -1)));
    EXPECT_EQ(SourceRows(target.get(), 0), Join({2, 3, 2, 3, 2, 3}, std::vector<int>(14, -1)));
    auto untouched = Filled(20, 20, clWhite);
    // An empty source and, below it, an inverted one give a tile step of 0 or less, so they have
    // to be turned away before any tiling.
    DrawBGbmp(untouched->Canvas(), {0, 0, 8, 5}, picture.get(), {2, 2, 2, 4});
    DrawBGbmp(untouched->Canvas(), {0, 0, 8, 5}, picture.get(), {5, 2, 2, 4});
    EXPECT_EQ(untouched->Canvas()->Pixels(0, 0), clWhite);
}

TEST_F(FramePaintersTest, TheJournalNamesPictureFrameTargetAndTransparencyOnce) {
    // The journal is not handed to any painter; constructing it is enough to have later calls
    // recorded, so it must exist before the first one.
    TRecordingPainter journal;
    auto picture = Coded(30, 10);
    auto target = Filled(50, 20, clWhite);
    DrawRect2(target->Canvas()->Handle(), {1, 2, 21, 12}, picture.get(), {2, 2, 2, 2}, 3, 3, true, true, false);
    DrawRect3(target->Canvas()->Handle(), {0, 0, 20, 20}, picture.get(), 1, 3, false);
    // This has to be an ASSERT, because the lines below index both records and would read past the
    // end of a shorter list.
    ASSERT_EQ(journal.Records.size(), 2u) << "painters drawing through others are one entry";
    const TPaintRecord& first = journal.Records[0];
    EXPECT_STREQ(first.Routine, "DrawRect2");
    EXPECT_EQ(first.Picture, picture.get());
    EXPECT_EQ(first.Index, 3);
    EXPECT_EQ(first.Count, 3);
    EXPECT_EQ(first.Dest, (TRect{1, 2, 21, 12}));
    EXPECT_TRUE(first.Transparent);
    EXPECT_STREQ(journal.Records[1].Routine, "DrawRect3");
    EXPECT_FALSE(journal.Records[1].Transparent);
}

TEST_F(FramePaintersTest, TheSharedScratchBitmapLivesFromTheFirstStartToTheLastEnd) {
    // This holds only if every earlier test in the process has matched its starts with ends.
    EXPECT_EQ(BG(), nullptr);
    TPainterUnit::Start();
    TPainterUnit::Start();
    ASSERT_NE(BG(), nullptr);
    EXPECT_EQ(GetStretchBltMode(BG()->Canvas()->Handle()), COLORONCOLOR);
    // The log list exists while the unit is started, yet a line added to it is not stored, so the
    // count stays 0.
    SkinAddLog("a line nobody keeps");
    EXPECT_EQ(Logstring()->Count(), 0);
    TPainterUnit::End();
    EXPECT_NE(BG(), nullptr) << "started twice, ended once";
    TPainterUnit::End();
    EXPECT_EQ(BG(), nullptr);
    EXPECT_EQ(Logstring(), nullptr);
    TPainterUnit::End();  // more ends than starts change nothing
    EXPECT_EQ(BG(), nullptr);
    EXPECT_EQ(Max(3, -4), 3);
    EXPECT_EQ(Min(3, -4), -4);
}

TEST_F(FramePaintersTest, ScratchesGivenBackServeTheNextCallOfTheirSizeWhiteWhileTheUnitLives) {
    // The count of live GDI objects is the baseline for the whole test: it must be reached again
    // after an unkept scratch and after the unit's end.
    const long before = gdi::LiveObjects();
    auto scratch = TakeScratch(30, 20);
    TBitmap* first = scratch.get();
    scratch->Canvas()->Brush()->SetColor(clRed);
    scratch->Canvas()->FillRect({0, 0, 30, 20});
    GiveBackScratch(std::move(scratch));
    EXPECT_EQ(gdi::LiveObjects(), before) << "without the unit nothing is kept";

    TPainterUnit::Start();
    scratch = TakeScratch(30, 20);
    first = scratch.get();
    // The scratch is made red so that a reused bitmap which was not cleared would show up in the
    // pixel check further down.
    scratch->Canvas()->Brush()->SetColor(clRed);
    scratch->Canvas()->FillRect({0, 0, 30, 20});
    GiveBackScratch(std::move(scratch));
    // The 30 × 20 bitmap is still held by the unit at this point, so its address cannot be taken
    // by a new one and comparing pointers is meaningful. The 31 × 20 scratch is not given back.
    EXPECT_NE(TakeScratch(31, 20).get(), first) << "another size is a bitmap of its own";
    auto again = TakeScratch(30, 20);
    EXPECT_EQ(again.get(), first);
    EXPECT_EQ(again->Canvas()->Pixels(29, 19), clWhite) << "handed out white, as a new one";
    EXPECT_EQ(GetStretchBltMode(again->Canvas()->Handle()), COLORONCOLOR);
    GiveBackScratch(std::move(again));
    // Painting a frame twice through the painters keeps what the first call drew on.
    auto picture = Coded(30, 30);
    auto target = Filled(40, 40, clWhite);
    DrawRect2(target->Canvas()->Handle(), {0, 0, 40, 40}, picture.get(), {3, 3, 3, 3}, 1, 1, false, false, false);
    const TColor drawn = target->Canvas()->Pixels(20, 20);
    // The count is taken after the first painting, which may create the scratches it needs. The
    // second call of the same size must find them again and add none, and must draw the same
    // colour.
    const long kept = gdi::LiveObjects();
    DrawRect2(target->Canvas()->Handle(), {0, 0, 40, 40}, picture.get(), {3, 3, 3, 3}, 1, 1, false, false, false);
    EXPECT_EQ(gdi::LiveObjects(), kept);
    EXPECT_EQ(target->Canvas()->Pixels(20, 20), drawn);
    // Picture and target own GDI objects too. They must go before the final count, or it could not
    // match the baseline even with the scratches freed.
    picture.reset();
    target.reset();
    TPainterUnit::End();
    EXPECT_EQ(gdi::LiveObjects(), before) << "the unit's end frees what it kept";
}

TEST_F(FramePaintersTest, TheSpyLivesAndDiesWithTheNestedFormThatOwnsIt) {
    auto nested = std::make_unique<TComponent>(nullptr);
    // The owner passed to the constructor is responsible for freeing the spy, so the raw pointer
    // must not be deleted here and must not be used once nested is reset.
    auto* spy = new TDovUrurSpy(nested.get());
    EXPECT_EQ(spy->DovUrurForm, nullptr);
    EXPECT_EQ(nested->ComponentCount(), 1);
    EXPECT_STREQ(spy->ClassType()->Name, "TDovUrurSpy");
    nested.reset();  // frees the spy with it
}

}  // namespace
