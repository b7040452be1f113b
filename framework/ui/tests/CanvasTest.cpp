/*
 * Checks drawing on the canvas of in-memory bitmaps by reading single pixels back. MakeBitmap
 * gives the tests 24-bit bitmaps of one plain colour, and the points read lie on both sides of an
 * edge, to show what was drawn and where it stopped. The last test turns to the change event and
 * to the canvas lock, which needs a second thread to be tested because the lock is held per
 * thread.
 */
#include "framework/ui/tests/UiTest.h"

#include <thread>

#include "framework/ui/Bitmap.h"

namespace {

// The canvas brush keeps the fill colour, so a test that wants to draw with another one has to set
// it afterwards.
void MakeBitmap(TBitmap& bitmap, int width, int height, TColor fill) {
    bitmap.SetPixelFormat(TPixelFormat::pf24bit);
    bitmap.SetSize(width, height);
    bitmap.Canvas()->Brush()->SetColor(fill);
    bitmap.Canvas()->FillRect({0, 0, width, height});
}

struct ChangeCounter : TObject {
    int Changes = 0;
    void Changed(TObject*) { ++Changes; }
};

class CanvasTest : public UiTest {};

TEST_F(CanvasTest, CopyRectCombinesSourceAndDestinationByTheCopyMode) {
    TBitmap source;
    MakeBitmap(source, 4, 4, clRed);
    struct Case {
        TCopyMode Mode;
        TColor Expected;  // red copied onto yellow
    };
    // The modes work on the bits of each channel. As red, green, blue, the source is FF0000 and
    // the target FFFF00: and gives FF0000 (red), or gives FFFF00 (yellow), exclusive or gives
    // 00FF00 (lime). The inverted source is 00FFFF (aqua) and the inverted target 0000FF (blue).
    const Case cases[] = {
        {cmSrcCopy, clRed},       {cmSrcAnd, clRed},       {cmSrcPaint, clYellow}, {cmSrcInvert, clLime},
        {cmNotSrcCopy, clAqua},   {cmDstInvert, clBlue},   {cmBlackness, clBlack}, {cmWhiteness, clWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mode);
        TBitmap target;
        MakeBitmap(target, 16, 16, clYellow);
        target.Canvas()->SetCopyMode(c.Mode);
        // The right and bottom edges are not part of a rectangle: the 4 by 4 source fills pixels 4
        // to 11, and pixel 12 stays yellow.
        target.Canvas()->CopyRect({4, 4, 12, 12}, source.Canvas(), {0, 0, 4, 4});
        EXPECT_EQ(target.Canvas()->Pixels(4, 4), c.Expected);
        EXPECT_EQ(target.Canvas()->Pixels(11, 11), c.Expected) << "stretched to twice the size";
        EXPECT_EQ(target.Canvas()->Pixels(12, 12), clYellow);
        EXPECT_EQ(target.Canvas()->Pixels(3, 3), clYellow);
    }
}

TEST_F(CanvasTest, BrushCopyPaintsOneColourOfTheBitmapWithTheBrush) {
    TBitmap sprite;
    MakeBitmap(sprite, 8, 8, clFuchsia);
    sprite.Canvas()->Brush()->SetColor(clRed);
    sprite.Canvas()->FillRect({2, 2, 6, 6});
    TBitmap target;
    MakeBitmap(target, 10, 10, clBlue);
    target.Canvas()->Brush()->SetColor(clLime);
    // The copy is shifted by one pixel: target (1, 1) shows sprite (0, 0), which is fuchsia and
    // becomes lime, while (4, 4) shows sprite (3, 3) from the red square.
    target.Canvas()->BrushCopy({1, 1, 9, 9}, &sprite, {0, 0, 8, 8}, clFuchsia);
    EXPECT_EQ(target.Canvas()->Pixels(1, 1), clLime);
    EXPECT_EQ(target.Canvas()->Pixels(8, 8), clLime);
    EXPECT_EQ(target.Canvas()->Pixels(4, 4), clRed);
    EXPECT_EQ(target.Canvas()->Pixels(0, 0), clBlue) << "outside the destination";
    EXPECT_EQ(sprite.Canvas()->Pixels(0, 0), clFuchsia) << "the source is left as it was";
}

TEST_F(CanvasTest, FloodFillStopsAtABorderColourOrFillsASurfaceColour) {
    auto ring = [](TBitmap& bitmap) {
        MakeBitmap(bitmap, 20, 20, clWhite);
        bitmap.Canvas()->Pen()->SetColor(clBlack);
        // With a clear brush Rectangle draws just the black outline, from pixel 5 to 14 each way.
        // The brush is then made solid blue for the flood fill.
        bitmap.Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
        bitmap.Canvas()->Rectangle(5, 5, 15, 15);
        bitmap.Canvas()->Brush()->SetStyle(TBrushStyle::bsSolid);
        bitmap.Canvas()->Brush()->SetColor(clBlue);
    };
    TBitmap border, surface;
    ring(border);
    // With fsBorder the colour is the one to stop at; with fsSurface, used below, it is the one to
    // spread over.
    border.Canvas()->FloodFill(10, 10, clBlack, TFillStyle::fsBorder);
    EXPECT_EQ(border.Canvas()->Pixels(10, 10), clBlue);
    EXPECT_EQ(border.Canvas()->Pixels(5, 10), clBlack);
    EXPECT_EQ(border.Canvas()->Pixels(2, 2), clWhite);
    ring(surface);
    surface.Canvas()->FloodFill(1, 1, clWhite, TFillStyle::fsSurface);
    EXPECT_EQ(surface.Canvas()->Pixels(1, 1), clBlue);
    EXPECT_EQ(surface.Canvas()->Pixels(19, 19), clBlue);
    EXPECT_EQ(surface.Canvas()->Pixels(10, 10), clWhite) << "the inside is not reached across the ring";
}

TEST_F(CanvasTest, DrawingRaisesOnChangeAndALockedCanvasIsHeldByItsThread) {
    TBitmap bitmap;
    MakeBitmap(bitmap, 20, 20, clWhite);
    TCanvas* canvas = bitmap.Canvas();
    ChangeCounter counter;
    canvas->OnChange.Bind<&ChangeCounter::Changed>(&counter);
    canvas->SetPixels(15, 15, clRed);
    canvas->LineTo(5, 5);
    canvas->TextOut(0, 0, "a");
    // SetPixels, LineTo and TextOut raise the event once each.
    EXPECT_EQ(counter.Changes, 3);
    EXPECT_EQ(canvas->Pixels(15, 15), clRed);
    EXPECT_EQ(canvas->ClipRect(), (TRect{0, 0, 20, 20}));

    canvas->Lock();
    // Starts as true, so that false after the join can only have come from TryLock. The join also
    // makes the thread's result readable here.
    bool otherGotIt = true;
    std::thread([&] { otherGotIt = canvas->TryLock(); }).join();
    EXPECT_FALSE(otherGotIt);
    canvas->Unlock();
    std::thread([&] {
        otherGotIt = canvas->TryLock();
        // The thread that took the lock has to release it itself, or the count would not be back
        // at 0 at the end.
        if (otherGotIt) canvas->Unlock();
    }).join();
    EXPECT_TRUE(otherGotIt);
    EXPECT_EQ(canvas->LockCount(), 0);
}

}  // namespace
