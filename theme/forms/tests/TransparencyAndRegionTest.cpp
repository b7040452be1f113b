// Transparent copies on both ways, window regions from pictures, and a parent painted under a
// control.
#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/ui/GdiCount.h"
#include "framework/ui/PaintBox.h"
#include "theme/forms/BitmapRegion.h"
#include "theme/forms/FramePainters.h"
#include "theme/forms/MaskedPicture.h"
#include "theme/forms/ParentImage.h"
#include "theme/forms/TransparentCopy.h"
#include "theme/forms/tests/PainterTestKit.h"

namespace {

using namespace paintkit;

// Paints on small bitmaps in memory and reads single pixels back, or asks GDI which points a
// region holds. The magenta sprite feeds the copying tests, pictures filled pixel by pixel feed
// the region tests, and a form with its own paint handler stands behind the parent-image test. The
// framework is started before each test, as the bitmaps, canvases and forms come from it. Several
// tests also check what a call leaves behind: device context colours, clip region, viewport origin
// and the number of live GDI objects.
class TransparencyAndRegionTest : public ::testing::Test {
protected:
    void SetUp() override { testkit::StartFramework(); }
};

// A magenta sprite with a red square and one pixel a step off magenta.
std::unique_ptr<TBitmap> Sprite() {
    // FillRect leaves out the right and bottom edges, so the red square covers (2, 2) to (5, 5),
    // 16 pixels. Colours are written blue, green, red: 0xFE00FF has blue 254 where magenta has
    // 255, so a copy that matched colours only roughly would lose that pixel.
    auto sprite = Filled(8, 8, clFuchsia);
    sprite->Canvas()->Brush()->SetColor(clRed);
    sprite->Canvas()->FillRect({2, 2, 6, 6});
    sprite->Canvas()->SetPixels(7, 7, 0xFE00FF);
    return sprite;
}

TEST_F(TransparencyAndRegionTest, MagentaLeavesTheTargetOnBothWays) {
    using Way = void (*)(HDC, const TRect&, TBitmap*, TColor);
    // Pictures drawn again and again are kept cut into ink and mask: laid in, they give the same.
    const Way cutOnce = [](HDC dc, const TRect& r, TBitmap* bitmap, TColor transparent) {
        TMaskedPicture cell(bitmap, {0, 0, bitmap->Width(), bitmap->Height()}, transparent);
        cell.Draw(dc, r.Left, r.Top, r.Width(), r.Height());
    };
    // The four ways share one signature, so the same checks hold them to the same result.
    for (Way draw : {Way{DrawTranmapMaskBlt}, Way{DrawTranmapThreeBlits}, Way{DrawTranmap}, cutOnce}) {
        auto target = Filled(20, 20, clBlue);
        target->Canvas()->SetPixels(5, 5, clLime);
        const auto sprite = Sprite();
        HDC dc = target->Canvas()->Handle();
        // GDI uses the text and background colours when it blits between monochrome and colour
        // bitmaps, so a copy through a mask may have to change them. Two unusual values show that
        // the caller's own colours are put back.
        SetTextColor(dc, 0x123456);
        SetBkColor(dc, 0x654321);
        // The target is 6 by 6 and the sprite 8 by 8, drawn without scaling: sprite pixel (2, 2)
        // lands on 3 + 2 = 5 and covers the lime one, and (5, 5) lands on (8, 8).
        draw(dc, {3, 3, 9, 9}, sprite.get(), clFuchsia);
        EXPECT_EQ(target->Canvas()->Pixels(3, 3), clBlue);
        EXPECT_EQ(target->Canvas()->Pixels(5, 5), clRed) << "(2, 2) of the sprite";
        EXPECT_EQ(target->Canvas()->Pixels(8, 8), clRed) << "(5, 5) of the sprite";
        EXPECT_EQ(target->Canvas()->Pixels(9, 9), clBlue) << "only W × H pixels are copied";
        EXPECT_EQ(GetTextColor(dc), 0x123456u);
        EXPECT_EQ(GetBkColor(dc), 0x654321u);
        // Every pixel under magenta is unchanged; the sprite's (7, 7) is not magenta.
        auto wide = Filled(8, 8, clBlue);
        draw(wide->Canvas()->Handle(), {0, 0, 8, 8}, sprite.get(), clFuchsia);
        int blue = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) blue += wide->Canvas()->Pixels(x, y) == clBlue;
        // Of 64 pixels, 16 are painted by the red square and 1 by the near-magenta corner, which
        // leaves 47 blue.
        EXPECT_EQ(blue, 64 - 16 - 1);
        EXPECT_EQ(wide->Canvas()->Pixels(7, 7), 0xFE00FF);
    }
    auto untouched = Filled(4, 4, clBlue);
    // Right 2 lies left of Left 3, a width of -1.
    DrawTranmap(untouched->Canvas()->Handle(), {3, 3, 2, 5}, Sprite().get(), clFuchsia);
    EXPECT_EQ(untouched->Canvas()->Pixels(3, 3), clBlue) << "inverted: nothing";
}

TEST_F(TransparencyAndRegionTest, TransparentNineSliceAndTiledBarKeepTheTargetUnderMagenta) {
    auto picture = Sprite();
    auto target = Filled(30, 30, clBlue);
    DrawRect2(target->Canvas()->Handle(), {0, 0, 16, 16}, picture.get(), {}, 1, 1, true, false, false);
    EXPECT_EQ(target->Canvas()->Pixels(0, 0), clBlue);
    // The middle of the 16 by 16 target comes from the middle of the sprite, which is red.
    EXPECT_EQ(target->Canvas()->Pixels(8, 8), clRed);
    // The bar starts at 16, so with a left margin of 2 its middle part starts at 18 with sprite
    // column 2, the first red one. Row 3 is inside the red square too.
    DrawRectTile(target->Canvas(), {16, 0, 30, 8}, picture.get(), {2, 0, 2, 0}, 1, 1, true, false);
    EXPECT_EQ(target->Canvas()->Pixels(16, 0), clBlue);
    EXPECT_EQ(target->Canvas()->Pixels(18, 3), clRed);
}

std::vector<RECT> RectsOf(HRGN region) {
    // Called without a buffer, GetRegionData returns the size in bytes; the second call fills the
    // buffer. The rectangles follow the header, at the offset the header gives as its own size.
    // The region must be a real one, since the header is read without a check.
    const DWORD size = GetRegionData(region, 0, nullptr);
    std::vector<unsigned char> data(size);
    GetRegionData(region, size, reinterpret_cast<RGNDATA*>(data.data()));
    const auto* header = reinterpret_cast<const RGNDATAHEADER*>(data.data());
    const auto* rects = reinterpret_cast<const RECT*>(data.data() + header->dwSize);
    return {rects, rects + header->nCount};
}

TEST_F(TransparencyAndRegionTest, RegionsCoverEveryOpaquePixelAcrossBatches) {
    // Taken outside the inner block, so the board and its canvas are gone again when the count is
    // compared.
    const long before = gdi::LiveObjects();
    {
        // A checkerboard of 100 × 60: 3000 single-pixel runs, over one batch of 2000.
        auto board = Filled(100, 60, clFuchsia);
        for (int y = 0; y < 60; ++y)
            for (int x = (y % 2); x < 100; x += 2) board->Canvas()->SetPixels(x, y, clBlack);
        HRGN region = BitmapToRegion(board.get(), 10, 20, clFuchsia, 0, 0, 0);
        ASSERT_NE(region, nullptr);
        // The call turns the caller's own picture into a 32-bit one; it does not work on a copy.
        EXPECT_EQ(board->PixelFormat(), TPixelFormat::pf32bit);
        // Black pixels touch only at their corners, so GDI cannot join them into larger
        // rectangles: 50 in a row times 60 rows stay 3000.
        EXPECT_EQ(RectsOf(region).size(), 3000u);
        int wrong = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) wrong += PtInRegion(region, x + 10, y + 20) != ((x + y) % 2 == 0);
        EXPECT_EQ(wrong, 0);
        RECT box{};
        GetRgnBox(region, &box);
        EXPECT_EQ(TRect::From(box), (TRect{10, 20, 110, 80}));
        gdi::Delete(region);
        // A picture without an opaque pixel gives no region at all, so callers must expect null.
        EXPECT_EQ(BitmapToRegion(Filled(30, 5, clFuchsia).get(), 0, 0, clFuchsia, 0, 0, 0), nullptr) << "all magenta";
    }
    EXPECT_EQ(gdi::LiveObjects(), before) << "the merged batches were deleted";
}

TEST_F(TransparencyAndRegionTest, TolerancesWidenTheTransparentRangeUpTo255) {
    // Transparent colour red 200: with a red tolerance of 255 reds 200 to 255 are transparent.
    auto picture = Filled(6, 2, 0x0000C8);
    picture->Canvas()->SetPixels(1, 0, 0x0000FF);
    picture->Canvas()->SetPixels(2, 0, 0x0000C7);  // 199
    picture->Canvas()->SetPixels(3, 0, 0x0100FF);  // blue 1 is outside a blue tolerance of 0
    picture->Canvas()->SetPixels(4, 0, 0x000AE0);  // green 10 is inside a green tolerance of 10
    HRGN region = BitmapToRegion(picture.get(), 0, 0, 0x0000C8, 255, 10, 0);
    ASSERT_NE(region, nullptr);
    // The range runs upwards from the transparent colour, so 199 is opaque although it is only one
    // step away. 200 + 255 = 455 has to stop at 255; wrapped into a byte it would be 199, and red
    // 200 itself would fall outside.
    const bool inside[] = {false, false, true, true, false, false};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(PtInRegion(region, x, 0) != 0, inside[x]) << x;
    EXPECT_FALSE(PtInRegion(region, 2, 1)) << "row 1 is all transparent";
    gdi::Delete(region);

    // A picture of one row has no row 1 to measure the stride by.
    auto line = Filled(4, 1, clBlack);
    region = BitmapToRegion(line.get(), 0, 0, clFuchsia, 0, 0, 0);
    ASSERT_NE(region, nullptr);
    EXPECT_TRUE(PtInRegion(region, 3, 0));
    gdi::Delete(region);
}

// Paints the form white with a red square that ends before column and row 30. Form must be set
// before the first paint, as the handler reads it without a check.
struct ParentPainter : TObject {
    TForm* Form = nullptr;
    void Paint(TObject*) {
        TCanvas* c = Form->Canvas();
        c->Brush()->SetColor(clWhite);
        c->FillRect(Form->ClientRect());
        c->Brush()->SetColor(clRed);
        c->FillRect({10, 10, 30, 30});
    }
};

TEST_F(TransparencyAndRegionTest, ParentImageIsPaintedUnderTheControlAndTheContextRestored) {
    std::unique_ptr<TForm> form(TCustomForm::Create<TForm>(Application));
    form->SetClientWidth(100);
    form->SetClientHeight(80);
    ParentPainter painter;
    painter.Form = form.get();
    form->OnPaint.Bind<&ParentPainter::Paint>(&painter);
    auto* box = new TPaintBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(20, 20, 40, 30);
    form->HandleNeeded();

    auto target = Filled(40, 30, clBlue);
    HDC dc = target->Canvas()->Handle();
    // Narrower than the 40 pixel target, so columns 35 to 39 show whether the parent's painting
    // respects the caller's clip region.
    IntersectClipRect(dc, 0, 0, 35, 30);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    // The box sits at (20, 20) in the form, so target pixel (x, y) shows the form's (x + 20, y +
    // 20). The last red pixel, (29, 29), therefore appears at (9, 9).
    DrawParentImage(box, dc);
    EXPECT_EQ(target->Canvas()->Pixels(0, 0), clRed) << "the parent's (20, 20)";
    EXPECT_EQ(target->Canvas()->Pixels(9, 9), clRed);
    EXPECT_EQ(target->Canvas()->Pixels(10, 10), clWhite) << "the parent's (30, 30)";
    EXPECT_EQ(target->Canvas()->Pixels(36, 5), clBlue) << "outside the clip region";
    POINT origin{};
    // Painting the parent shifted by the box's position must not leave the origin or the clip
    // region changed for the caller.
    GetViewportOrgEx(dc, &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
    RECT clip{};
    GetClipBox(dc, &clip);
    EXPECT_EQ(TRect::From(clip), (TRect{0, 0, 35, 30}));

    TPaintBox orphan(nullptr);
    DrawParentImage(&orphan, dc);  // no parent: nothing
}

}  // namespace
