// The image utilities on real bitmaps and memory device contexts, pixel by pixel.
#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/controls/win32/ImgUtil.h"

namespace {

// Runs the image utilities on small bitmaps built from tables of colours and compares the results
// with colours worked out by hand. Picture and PixelsOf convert between a table and a bitmap, so a
// comparison covers both the size and the place of every pixel. The gradient test paints into
// white targets instead and also watches the gradient cache, a state shared by the whole process
// that it has to reset first. The framework is started before each test, ahead of any bitmap.
class ImgUtilTest : public ::testing::Test {
protected:
    void SetUp() override { testkit::StartFramework(); }
};

// A 24-bit picture whose pixel (x, y) has the colour rows[y][x].
std::unique_ptr<TBitmap> Picture(const std::vector<std::vector<TColor>>& rows,
                                 TPixelFormat format = TPixelFormat::pf24bit) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(format);
    // The width comes from the first row, so all rows should be equally long. An empty table gives
    // a 0 by 0 bitmap without touching rows[0].
    bitmap->SetSize(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) bitmap->Canvas()->SetPixels(x, y, rows[y][x]);
    return bitmap;
}

// Reads through the canvas, so 24-bit and 32-bit bitmaps give comparable values. A bitmap of
// height 0 gives no rows, one of width 0 gives empty rows.
std::vector<std::vector<TColor>> PixelsOf(TBitmap* bitmap) {
    std::vector<std::vector<TColor>> rows(static_cast<std::size_t>(bitmap->Height()));
    for (int y = 0; y < bitmap->Height(); ++y)
        for (int x = 0; x < bitmap->Width(); ++x) rows[y].push_back(bitmap->Canvas()->Pixels(x, y));
    return rows;
}

// All different, so a pixel that ends up in the wrong place cannot pass for another.
constexpr TColor A = 0x000011, B = 0x000022, C = 0x000033, D = 0x000044, E = 0x000055, F = 0x000066;

TEST_F(ImgUtilTest, GreyIsTheChannelSumDividedByThreeRoundedDown) {
    // The first pixel has channels 31, 20 and 10: their sum 61 divided by 3 is 20, or 0x14. The
    // last has the sum 1, which rounds down to black.
    auto bitmap = Picture({{0x1F140A, 0xFFFFFF, 0x000001}}, TPixelFormat::pf32bit);
    ConvertBitmapToGrayscale(bitmap.get());
    EXPECT_EQ(bitmap->PixelFormat(), TPixelFormat::pf24bit);
    EXPECT_EQ(PixelsOf(bitmap.get()), (std::vector<std::vector<TColor>>{{0x141414, 0xFFFFFF, 0x000000}}));
}

TEST_F(ImgUtilTest, ChangeTransTouchesExactMagentaOnly) {
    // The second and third pixels miss magenta by one step in a single channel, so any tolerance
    // in the comparison would show.
    auto bitmap = Picture({{clFuchsia, 0xFF01FF, 0xFE00FF, clBlue}}, TPixelFormat::pf32bit);
    ChangeTrans(bitmap.get(), 0x123456);
    EXPECT_EQ(bitmap->PixelFormat(), TPixelFormat::pf24bit);
    EXPECT_EQ(PixelsOf(bitmap.get()), (std::vector<std::vector<TColor>>{{0x123456, 0xFF01FF, 0xFE00FF, clBlue}}));
    // A system colour is not resolved: its low three bytes are taken as they are.
    auto system = Picture({{clFuchsia}});
    // clBtnFace carries the system colour index 15 in its low byte, hence the very dark red
    // 0x00000F instead of the button colour on screen.
    ChangeTrans(system.get(), clBtnFace);
    EXPECT_EQ(system->Canvas()->Pixels(0, 0), 0x00000F);
}

TEST_F(ImgUtilTest, MirrorsAndTurnsMoveEveryPixelWhereItBelongs) {
    using Rows = std::vector<std::vector<TColor>>;
    // Three wide and two high on purpose: a quarter turn must give two by three, so mixed-up sides
    // cannot go unnoticed as they could in a square.
    const Rows start{{A, B, C}, {D, E, F}};
    struct Case {
        const char* Name;
        void (*Turn)(TBitmap*);
        Rows Result;
    } cases[] = {
        {"horizontal", SpiegelnHorizontal, {{C, B, A}, {F, E, D}}},
        {"vertical", SpiegelnVertikal, {{D, E, F}, {A, B, C}}},
        {"half turn", Drehen180Grad, {{F, E, D}, {C, B, A}}},
        {"clockwise", Drehen90Grad, {{D, A}, {E, B}, {F, C}}},
        {"counter-clockwise", Drehen270Grad, {{C, F}, {B, E}, {A, D}}},
    };
    for (const Case& c : cases) {
        // A fresh picture for each case, because these functions change the bitmap they are given.
        auto bitmap = Picture(start);
        c.Turn(bitmap.get());
        EXPECT_EQ(PixelsOf(bitmap.get()), c.Result) << c.Name;
        EXPECT_EQ(bitmap->PixelFormat(), TPixelFormat::pf24bit) << c.Name;
    }
    auto source = Picture(start);
    // Unlike the functions above, this returns a new bitmap. It turns counter-clockwise, giving
    // the same rows as Drehen270Grad and not those of Drehen90Grad.
    const std::unique_ptr<TBitmap> turned = Rotate90(source.get());
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(PixelsOf(turned.get()), (Rows{{C, F}, {B, E}, {A, D}}));
    EXPECT_EQ(PixelsOf(source.get()), start) << "the argument stays";
}

TEST_F(ImgUtilTest, EmptyPicturesKeepTheirPixelsAndQuarterTurnsSwapTheirSides) {
    TBitmap wide;
    wide.SetPixelFormat(TPixelFormat::pf24bit);
    // There are no pixels to move, but the sides still count: 5 by 0 becomes 0 by 5 and then 5 by
    // 0 again.
    wide.SetSize(5, 0);
    SpiegelnHorizontal(&wide);
    EXPECT_EQ(wide.Width(), 5);
    Drehen90Grad(&wide);
    EXPECT_EQ(wide.Width(), 0);
    EXPECT_EQ(wide.Height(), 5);
    Drehen270Grad(&wide);
    EXPECT_EQ(wide.Width(), 5);
    EXPECT_EQ(wide.Height(), 0);
}

TEST_F(ImgUtilTest, Rotate90RefusesThirtyTwoBitPictures) {
    auto bitmap = Picture({{A, B}}, TPixelFormat::pf32bit);
    // Null is the answer to a 32-bit picture, where ConvertBitmapToGrayscale and ChangeTrans
    // convert to 24 bits, so callers have to check the result.
    EXPECT_EQ(Rotate90(bitmap.get()), nullptr);
    EXPECT_EQ(bitmap->PixelFormat(), TPixelFormat::pf32bit);
    EXPECT_EQ(bitmap->Canvas()->Pixels(1, 0), B);
}

// A white 24-bit target of the given size.
std::unique_ptr<TBitmap> Target(int width, int height) {
    auto target = std::make_unique<TBitmap>();
    target->SetPixelFormat(TPixelFormat::pf24bit);
    target->SetSize(width, height);
    target->Canvas()->Brush()->SetColor(clWhite);
    target->Canvas()->FillRect({0, 0, width, height});
    return target;
}

TEST_F(ImgUtilTest, GradientsRunEndToEndAndAClippedPaintMatchesAFullOne) {
    // Empties the shared cache so that the slot numbers checked below do not depend on gradients
    // painted earlier.
    GradientCache() = TGradientCache{};
    auto full = Target(4, 256);
    GradFill(full->Canvas()->Handle(), {0, 0, 4, 256}, clWhite, clBlack, 1);
    EXPECT_EQ(full->Canvas()->Pixels(2, 0), clWhite);
    EXPECT_EQ(full->Canvas()->Pixels(2, 255), clBlack) << "ends exactly at black";
    // Over 256 rows each row is one step darker, so row 128 is 255 - 128 = 127, or 0x7F.
    EXPECT_EQ(full->Canvas()->Pixels(2, 128), 0x7F7F7F);
    EXPECT_EQ(FindGradient(256, clWhite, clBlack), 0);

    // Only the lower half lies inside the clip box: only it is painted, in the same colours.
    auto half = Target(4, 256);
    HDC dc = half->Canvas()->Handle();
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, 0, 128, 4, 256);
    // The rectangle is still the full one; only the clip box is smaller. The ramp therefore keeps
    // its length of 256 and matches the cached one.
    GradFill(dc, {0, 0, 4, 256}, clWhite, clBlack, 1);
    // Lifts the clip box before the pixels are read, as GDI reads no pixel outside it.
    RestoreDC(dc, saved);
    EXPECT_EQ(half->Canvas()->Pixels(1, 127), clWhite) << "outside the clip box";
    // Row 128 is the first inside the clip box. A ramp restarted there would begin with white
    // instead of 0x7F7F7F.
    for (int y : {128, 200, 255}) EXPECT_EQ(half->Canvas()->Pixels(1, y), full->Canvas()->Pixels(1, y)) << y;
    EXPECT_EQ(GradientCache().NextGradientSlot, 1) << "the ramp was found, not built again";

    auto across = Target(3, 2);
    // A last argument of 0 runs the gradient from left to right, 1 from top to bottom. The middle
    // of three columns is 127.5, expected as 0x80.
    GradFill(across->Canvas()->Handle(), {0, 0, 3, 2}, 0x000000, 0x0000FF, 0);
    EXPECT_EQ(PixelsOf(across.get()), (std::vector<std::vector<TColor>>{{0x000000, 0x000080, 0x0000FF},
                                                                        {0x000000, 0x000080, 0x0000FF}}));
    auto line = Target(5, 1);
    GradFill(line->Canvas()->Handle(), {0, 0, 5, 1}, 0x000000, 0x0A0A0A, 1);
    EXPECT_EQ(line->Canvas()->Pixels(4, 0), 0x050505) << "one line: the midpoint";
    auto flat = Target(5, 5);
    // Top and bottom are both 2, so the height is 0. Black on the white target would reveal a
    // single painted pixel.
    GradFill(flat->Canvas()->Handle(), {0, 2, 5, 2}, clBlack, clBlack, 1);
    EXPECT_EQ(PixelsOf(flat.get()), PixelsOf(Target(5, 5).get())) << "a height of 0 paints nothing";
}

}  // namespace
