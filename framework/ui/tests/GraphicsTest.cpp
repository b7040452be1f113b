/*
 * Checks drawing by its result: shapes, text and pictures go through a canvas into a window or a
 * bitmap, and single pixels or pixel counts are read back. Bitmaps, metafiles and icons also go
 * through memory streams, which must be set back to position 0 between writing and reading. Other
 * tests cover pictures chosen by file format, image lists, the program's resources, and the global
 * Screen with its fonts, cursors and forms. Colours and sizes are picked so that a flipped,
 * shifted or half-loaded picture gives a different pixel.
 */
#include "framework/ui/tests/UiTest.h"

#include "framework/core/ListErrors.h"
#include "framework/core/MemoryStream.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Icon.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/Metafile.h"
#include "framework/ui/Picture.h"
#include "framework/ui/PointRoutines.h"

namespace {

using testkit::Rgb;

const char kGothic[] = "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e";  // ＭＳ ゴシック

// Makes a picture of one colour at 24 bits a pixel, so colours are kept exactly and a row has
// three bytes a pixel. The brush keeps the fill colour afterwards, so callers set their own before
// drawing more.
void MakeBitmap(TBitmap& bitmap, int width, int height, TColor fill) {
    bitmap.SetPixelFormat(TPixelFormat::pf24bit);
    bitmap.SetSize(width, height);
    bitmap.Canvas()->Brush()->SetColor(fill);
    bitmap.Canvas()->FillRect({0, 0, width, height});
}

// Paint handler for the canvas test. Form must be set before the form is shown, because Paint
// draws through it.
struct Painter : TObject {
    TCustomForm* Form = nullptr;
    void Paint(TObject*) {
        TCanvas* c = Form->Canvas();
        c->Brush()->SetColor(clWhite);
        c->FillRect(Form->ClientRect());
        c->Pen()->SetColor(clRed);
        c->MoveTo(10, 10);
        c->LineTo(110, 10);
        c->Brush()->SetColor(clBlue);
        c->FillRect({20, 30, 60, 70});

        // Two kanji with an advance of 60 pixels each: 30 for the lead byte, 30 for the trail.
        c->Font()->SetName(kGothic);
        c->Font()->SetCharset(SHIFTJIS_CHARSET);
        c->Font()->SetHeight(-16);
        c->Font()->SetColor(clBlack);
        // A clear brush leaves the white between the strokes, which matters because the test
        // counts every pixel that isn't white as ink.
        c->Brush()->SetStyle(TBrushStyle::bsClear);
        const char text[] = "\x93\xfa\x96\x7b";  // 日本
        INT advances[] = {30, 30, 30, 30};
        // The length 4 counts bytes, two for each kanji, and the advance array needs one entry for
        // each of them.
        ExtTextOutA(c->Handle(), 10, 100, 0, nullptr, text, 4, advances);
        // The fill below needs a solid brush again.
        c->Brush()->SetStyle(TBrushStyle::bsSolid);

        // A mask ANDed onto green (its 0 bits make black) and a red bitmap ORed over it.
        c->Brush()->SetColor(clLime);
        c->FillRect({200, 20, 216, 36});
        TBitmap mask;
        WORD rows[16];
        for (WORD& row : rows) row = 0xFF00;  // bytes 00 FF: left 8 pixels 0, right 8 pixels 1
        mask.LoadMonochrome(16, 16, rows);
        TBitmap red;
        MakeBitmap(red, 16, 16, clRed);
        // Left half: green AND 0 gives black, and black OR red gives red. Right half: green AND
        // all ones stays green, and 00FF00 OR FF0000 gives FFFF00, yellow. The AND has to come
        // first to clear the place for the red.
        c->SetCopyMode(cmSrcAnd);
        c->Draw(200, 20, &mask);
        c->SetCopyMode(cmSrcPaint);
        c->Draw(200, 20, &red);
        // Back to plain copying, so that later drawing on this canvas is not ORed.
        c->SetCopyMode(cmSrcCopy);
    }
};

class GraphicsTest : public UiTest {};

TEST_F(GraphicsTest, CanvasDrawingOnAFormShowsInItsWindow) {
    auto form = MakeForm<TForm>();
    // Large enough for everything Paint draws, which reaches to x 216 and to about y 122.
    form->SetClientWidth(300);
    form->SetClientHeight(160);
    Painter painter;
    painter.Form = form.get();
    // Bound before the form is shown, so that its first painting already runs the handler.
    form->OnPaint.Bind<&Painter::Paint>(&painter);
    ShowAndSettle(form.get());
    const testkit::Image image = testkit::CaptureWindow(form->Handle());

    EXPECT_EQ(testkit::CountPixels(image, {10, 10, 110, 11}, Rgb(clRed)), 100) << "a line of 100 pixels";
    EXPECT_EQ(image.At(110, 10), Rgb(clWhite)) << "LineTo leaves out the end point";
    EXPECT_EQ(testkit::CountPixels(image, {20, 30, 60, 70}, Rgb(clBlue)), 40 * 40);
    EXPECT_EQ(image.At(60, 50), Rgb(clWhite));

    // Pixels with ink in a band of columns of the text line.
    auto ink = [&](int left, int right) {
        // The text starts at y 100 and is 16 pixels high, so the band encloses it with a small
        // margin.
        const TRect band{left, 98, right, 122};
        return band.Width() * band.Height() - testkit::CountPixels(image, band, Rgb(clWhite));
    };
    EXPECT_GT(ink(10, 28), 20);
    // With its natural advance of about 16 pixels the second kanji would start near x 26 and put
    // ink in this gap. With the array it starts at 10 + 60 = 70.
    EXPECT_EQ(ink(30, 68), 0) << "the advance array placed the second kanji 60 pixels on";
    EXPECT_GT(ink(70, 88), 20);

    // The mask changes at x 208, halfway across the 16 pixels from 200, so the two samples lie on
    // either side of it.
    EXPECT_EQ(image.At(203, 25), Rgb(clRed)) << "black under the mask, then red ORed";
    EXPECT_EQ(image.At(212, 25), Rgb(clYellow)) << "green kept by the mask, red ORed";
}

TEST_F(GraphicsTest, BitmapRoundTripsThroughBmpStreamsInEachPixelFormat) {
    for (TPixelFormat format : {TPixelFormat::pf1bit, TPixelFormat::pf4bit, TPixelFormat::pf8bit,
                                TPixelFormat::pf16bit, TPixelFormat::pf24bit, TPixelFormat::pf32bit}) {
        SCOPED_TRACE(static_cast<int>(format));
        TBitmap bitmap;
        bitmap.SetPixelFormat(format);
        // A width of 7 makes rows end off a 4-byte boundary in every format here but 32 bits. At
        // 24 bits, 21 bytes are padded to 24, so a wrong row size would shift the later rows.
        bitmap.SetSize(7, 3);
        bitmap.Canvas()->Brush()->SetColor(clWhite);
        bitmap.Canvas()->FillRect({0, 0, 7, 3});
        // Black and white exist even at 1 bit a pixel. The two points are not mirror images of
        // each other, so a flipped copy would fail the checks.
        bitmap.Canvas()->SetPixels(1, 0, clBlack);
        bitmap.Canvas()->SetPixels(6, 2, clBlack);
        TMemoryStream stream;
        bitmap.SaveToStream(stream);
        EXPECT_EQ(stream.Bytes().substr(0, 2), "BM");
        // Saving leaves the position at the end, and loading reads from the current position.
        stream.SetPosition(0);
        TBitmap copy;
        copy.LoadFromStream(stream);
        EXPECT_EQ(copy.Width(), 7);
        EXPECT_EQ(copy.Height(), 3);
        EXPECT_EQ(copy.PixelFormat(), format);
        EXPECT_EQ(copy.Canvas()->Pixels(1, 0), clBlack);
        EXPECT_EQ(copy.Canvas()->Pixels(6, 2), clBlack);
        EXPECT_EQ(copy.Canvas()->Pixels(0, 0), clWhite);
    }
}

TEST_F(GraphicsTest, ScanLineGivesTheTopRowFirstAndRefusesRowsOutside) {
    TBitmap bitmap;
    MakeBitmap(bitmap, 4, 2, clWhite);
    // The pointer leads into the bitmap's own pixels, not to a copy: the bytes written here are
    // read back through the canvas.
    auto* top = static_cast<std::uint8_t*>(bitmap.ScanLine(0));
    top[0] = 0xFF, top[1] = 0, top[2] = 0;  // blue, red, green in the row's byte order
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clBlue);
    // A height of 2 allows rows 0 and 1, so 2 is the first one past the end.
    EXPECT_THROW(bitmap.ScanLine(2), EInvalidGraphicOperation);
    EXPECT_THROW(bitmap.ScanLine(-1), EInvalidGraphicOperation);
}

TEST_F(GraphicsTest, BrokenBmpStreamsAreRefusedAndTheBitmapKeepsItsPicture) {
    TBitmap good;
    MakeBitmap(good, 4, 4, clRed);
    TMemoryStream stream;
    good.SaveToStream(stream);
    const std::string bytes(stream.Bytes());
    // In order: nothing, the signature alone, a wrong signature on otherwise whole data, a cut
    // within the headers, and pixel data that lacks its last 8 bytes.
    const std::string cases[] = {
        "", "BM", "XX" + bytes.substr(2), bytes.substr(0, 30), bytes.substr(0, bytes.size() - 8),
    };
    for (const std::string& broken : cases) {
        TBitmap bitmap;
        // Differs from the broken picture in size and colour, so even a partly applied load would
        // show.
        MakeBitmap(bitmap, 2, 2, clBlue);
        TMemoryStream input;
        input.WriteBuffer(broken.data(), static_cast<std::int64_t>(broken.size()));
        input.SetPosition(0);
        EXPECT_ANY_THROW(bitmap.LoadFromStream(input)) << broken.size();
        EXPECT_EQ(bitmap.Width(), 2);
        EXPECT_EQ(bitmap.Canvas()->Pixels(1, 1), clBlue);
    }
}

TEST_F(GraphicsTest, TransparentBitmapLeavesItsTransparentColourOut) {
    TBitmap sprite;
    MakeBitmap(sprite, 8, 8, clFuchsia);
    sprite.Canvas()->Brush()->SetColor(clRed);
    // The square leaves a border of 2 pixels, which keeps the bottom left pixel fuchsia. That
    // pixel decides the transparent colour.
    sprite.Canvas()->FillRect({2, 2, 6, 6});
    sprite.SetTransparent(true);
    EXPECT_EQ(sprite.TransparentColor(), clFuchsia) << "the bottom left pixel";
    TBitmap target;
    MakeBitmap(target, 8, 8, clBlue);
    target.Canvas()->Draw(0, 0, &sprite);
    EXPECT_EQ(target.Canvas()->Pixels(0, 0), clBlue);
    EXPECT_EQ(target.Canvas()->Pixels(3, 3), clRed);
}

TEST_F(GraphicsTest, MetafileRecordsDrawingAndPlaysItBackIntoAnyRectangle) {
    TMetafile metafile;
    metafile.SetWidth(100);
    metafile.SetHeight(50);
    {
        // The inner block destroys the canvas, which completes the recording, before the metafile
        // is examined.
        TMetafileCanvas canvas(&metafile, nullptr, "Tessarine", "test page");
        canvas.Brush()->SetColor(clRed);
        canvas.FillRect({0, 0, 50, 50});
        canvas.Brush()->SetColor(clBlue);
        canvas.FillRect({50, 0, 100, 50});
    }
    ASSERT_FALSE(metafile.Empty());
    EXPECT_EQ(metafile.Width(), 100);
    EXPECT_EQ(metafile.Description(), "Tessarine");

    TMemoryStream stream;
    metafile.SaveToStream(stream);
    stream.SetPosition(0);
    TMetafile copy;
    copy.LoadFromStream(stream);
    // Plays both the recorded metafile and the one read back from the stream, so the stored form
    // must draw the same.
    for (TMetafile* played : {&metafile, &copy}) {
        TBitmap page;
        MakeBitmap(page, 200, 100, clWhite);
        // The colours meet at x 50 in the recording and so at 100 on the page. Without stretching,
        // the point at 160 would still be white.
        page.Canvas()->StretchDraw({0, 0, 200, 100}, played);
        EXPECT_EQ(page.Canvas()->Pixels(40, 50), clRed);
        EXPECT_EQ(page.Canvas()->Pixels(160, 50), clBlue) << "stretched to twice the size";
    }
    TMemoryStream garbage;
    // The 37 is the length of the text without its terminating zero.
    garbage.WriteBuffer("not a metafile at all, not at all, no", 37);
    garbage.SetPosition(0);
    EXPECT_THROW(copy.LoadFromStream(garbage), EInvalidGraphic);
}

TEST_F(GraphicsTest, ImageListAddsStripsWithAMaskColourAndDrawsThemTransparently) {
    TImageList images(nullptr);
    TBitmap strip;
    MakeBitmap(strip, 32, 16, clFuchsia);
    strip.Canvas()->Brush()->SetColor(clRed);
    strip.Canvas()->FillRect({4, 4, 12, 12});
    strip.Canvas()->Brush()->SetColor(clLime);
    strip.Canvas()->FillRect({20, 4, 28, 12});
    // The strip is cut into images 16 pixels wide, so 32 pixels add two. The result is the index
    // of the first one added.
    EXPECT_EQ(images.AddMasked(&strip, clFuchsia), 0);
    EXPECT_EQ(images.Count(), 2);
    TBitmap target;
    MakeBitmap(target, 16, 16, clBlue);
    // Index 1 is the right half of the strip, where the green square from x 20 to 28 becomes 4 to
    // 12. Index 2 below is one past the last.
    images.Draw(target.Canvas(), 0, 0, 1);
    EXPECT_EQ(target.Canvas()->Pixels(8, 8), clLime);
    EXPECT_EQ(target.Canvas()->Pixels(1, 1), clBlue) << "the mask colour is left out";
    EXPECT_ANY_THROW(images.Draw(target.Canvas(), 0, 0, 2));
}

TEST_F(GraphicsTest, PictureReadsFilesByTheirRegisteredFormat) {
    TBitmap bitmap;
    MakeBitmap(bitmap, 3, 3, clGreen);
    bitmap.SaveToFile("picture-test.bmp");
    TPicture picture;
    picture.LoadFromFile("picture-test.bmp");
    ASSERT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 3);
    EXPECT_EQ(picture.Bitmap()->Canvas()->Pixels(1, 1), clGreen);
    // No file of this name is written here. The error is the one for a bad graphic, so the unknown
    // extension is what gets refused.
    EXPECT_THROW(picture.LoadFromFile("picture-test.xyz"), EInvalidGraphic);
    EXPECT_EQ(TPicture::GraphicFilter(&TBitmap::StaticClass()), "Bitmaps (*.bmp)|*.bmp");
    // Called for its side effect: asking for a kind of graphic the picture doesn't hold replaces
    // the one it has.
    picture.Icon();
    EXPECT_NE(dynamic_cast<TIcon*>(picture.Graphic()), nullptr) << "asking for an icon replaced the bitmap";
}

TEST_F(GraphicsTest, IconMadeFromAHandleIsStoredAsAnIcoFile) {
    TBitmap color, mask;
    MakeBitmap(color, 16, 16, clRed);
    // All mask bits are 0, which makes every pixel of the icon opaque. The temporary vector lives
    // only until the end of this statement, so its words must be read during the call.
    mask.LoadMonochrome(16, 16, std::vector<WORD>(16, 0).data());
    ICONINFO info{TRUE, 0, 0, mask.Handle(), color.Handle()};
    TIcon icon;
    // CreateIconIndirect copies both bitmaps, so color and mask still own theirs.
    icon.SetHandle(CreateIconIndirect(&info));
    EXPECT_EQ(icon.Width(), 16);
    TMemoryStream stream;
    icon.SaveToStream(stream);
    stream.SetPosition(0);
    TIcon copy;
    copy.LoadFromStream(stream);
    EXPECT_EQ(copy.Width(), 16);
    EXPECT_EQ(copy.Height(), 16);
    TBitmap target;
    MakeBitmap(target, 16, 16, clBlue);
    target.Canvas()->Draw(0, 0, &copy);
    EXPECT_EQ(target.Canvas()->Pixels(8, 8), clRed);
}

TEST_F(GraphicsTest, ScreenKnowsTheDisplayFontsCursorsAndForms) {
    EXPECT_EQ(Screen->Width(), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_GT(Screen->Height(), 0);
    EXPECT_GT(Screen->PixelsPerInch(), 0);
    EXPECT_GE(Screen->Fonts()->IndexOf(kGothic), 0);
    EXPECT_NE(Screen->Cursors(crIBeam), Screen->Cursors(crDefault));
    // IDC_CROSS is a number in the guise of a string pointer, whose type depends on the UNICODE
    // setting. The cast fits it to the A function.
    HCURSOR own = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_CROSS));
    Screen->SetCursors(5, own);
    EXPECT_EQ(Screen->Cursors(5), own);
    EXPECT_EQ(Screen->Cursors(77), Screen->Cursors(crDefault)) << "an unknown cursor is the default one";
    // Later counts are compared with this one, so forms that already exist don't matter.
    const int forms = Screen->FormCount();
    auto form = MakeForm<TSampleForm>();
    EXPECT_EQ(Screen->FormCount(), forms + 1);
    ShowAndSettle(form.get());
    EXPECT_EQ(Screen->ActiveForm(), form.get());
    EXPECT_EQ(Screen->Forms(0), form.get()) << "the front form first";
    EXPECT_THROW(Screen->Forms(Screen->FormCount()), EListError);
    EXPECT_EQ(Screen->ActiveControl(), form->Find<TWinControl>("FirstPad"));
    form.reset();
    EXPECT_EQ(Screen->FormCount(), forms);
    EXPECT_EQ(Screen->ActiveForm(), nullptr);
}

TEST_F(GraphicsTest, BitmapsIconsAndCursorsComeFromTheProgramsResources) {
    // A null name gives the module of the running program, whose resources hold the test pictures.
    HINSTANCE program = GetModuleHandleA(nullptr);
    TBitmap bitmap;
    bitmap.LoadFromResourceName(program, "TESTBITMAP");
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clRed) << "the top row first";
    EXPECT_EQ(bitmap.Canvas()->Pixels(3, 3), clGreen);
    const auto* top = static_cast<const std::uint8_t*>(bitmap.ScanLine(0));
    // With three bytes a pixel and blue first, byte 2 is the red of the first pixel and byte 5 the
    // red of the second.
    EXPECT_EQ(top[2], 0xFF) << "the resource's bottom-up rows are read top row first";
    EXPECT_EQ(top[5], 0x00);
    EXPECT_THROW(bitmap.LoadFromResourceName(program, "NOSUCHBITMAP"), EInvalidGraphic);
    // The failed load left the earlier picture in place.
    EXPECT_EQ(bitmap.Width(), 4);

    TIcon icon;
    icon.LoadFromResourceName(program, "TESTICON");
    EXPECT_EQ(icon.Width(), 32);
    TBitmap target;
    MakeBitmap(target, 32, 32, clBlue);
    target.Canvas()->Draw(0, 0, &icon);
    EXPECT_EQ(target.Canvas()->Pixels(16, 16), clWhite);
    EXPECT_EQ(target.Canvas()->Pixels(2, 2), clBlack);

    HCURSOR own = LoadCursorA(program, "TESTCURSOR");
    ASSERT_NE(own, nullptr);
    const TCursor crTest = 1;
    // Registered under its number before the pad is given that number.
    Screen->SetCursors(crTest, own);
    EXPECT_EQ(Screen->Cursors(crTest), own);
    auto form = MakeForm<TSampleForm>();
    ShowAndSettle(form.get());
    auto* pad = form->Find<TControl>("FirstPad");
    pad->SetCursor(crTest);
    testkit::MoveMouse(pad, {5, 5});
    // A second, different point makes sure the pointer really moves over the pad, even if it
    // already stood at the first.
    testkit::MoveMouse(pad, {6, 6});
    EXPECT_EQ(GetCursor(), own) << "a control shows the program's own cursor by its number";
}

}  // namespace

namespace {

TEST(PointRoutines, PointsAndRectanglesFromTheirParts) {
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(Point(3, -4), (TPoint{3, -4}));
    // These are the ends of the 16-bit range.
    EXPECT_EQ(SmallPoint(-32768, 32767), (TSmallPoint{-32768, 32767}));
    const TRect r = Rect(1, 2, 11, 22);
    // Rect takes the right and bottom edges where Bounds takes a width and height: 1 + 10 = 11 and
    // 2 + 20 = 22.
    EXPECT_EQ(r, Bounds(1, 2, 10, 20));
    EXPECT_EQ(r.Width(), 10);
}

}  // namespace
