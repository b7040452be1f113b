// Bitmaps read from any BMP file safely, give masks and raw rows, and count their GDI objects.
#include "framework/ui/tests/UiTest.h"

#include <functional>

#include "framework/core/AbstractError.h"
#include "framework/core/MemoryStream.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/GdiCount.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/Picture.h"

namespace {

// Writes the value low byte first, the order a BMP header uses: 0x111111 becomes 11 11 11 00. The
// four bytes must already be in the string, since they are overwritten and not appended.
void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// An 8-bit BMP file with run-length rows and a palette where entry i is grey i * 0x11.
std::string Rle8File(int width, int height, const std::string& runs) {
    // 14 bytes of file header, 40 of info header and 16 palette entries of 4 bytes make 118. All
    // of it starts as zero, so just the fields that differ from zero are set below.
    std::string file(14 + 40 + 4 * 16, '\0');
    file[0] = 'B', file[1] = 'M';
    // Where the pixel data begins. It is taken before the runs are appended, so it is the 118
    // bytes of headers and palette.
    Put32(file, 10, static_cast<std::uint32_t>(file.size()));
    Put32(file, 14, 40);
    Put32(file, 18, static_cast<std::uint32_t>(width));
    Put32(file, 22, static_cast<std::uint32_t>(height));
    // One plane and 8 bits per pixel. Both are 16-bit fields whose high bytes stay zero.
    file[26] = 1, file[28] = 8;
    // Compression kind 1 is BI_RLE8, which makes a reader take the rows as runs.
    Put32(file, 30, 1);
    Put32(file, 34, static_cast<std::uint32_t>(runs.size()));
    // The number of palette entries in use. Left at zero, it would mean the full 256 of an 8-bit
    // file, and the reader would take the runs for palette.
    Put32(file, 46, 16);
    for (int i = 0; i < 16; ++i) Put32(file, 54 + 4 * i, static_cast<std::uint32_t>(i * 0x111111));
    file += runs;
    // The size of the whole file can be filled in only after the runs have been added.
    Put32(file, 2, static_cast<std::uint32_t>(file.size()));
    return file;
}

void Load(TBitmap& bitmap, const std::string& bytes) {
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    // Writing leaves the position at the end, and loading reads from the current position.
    stream.SetPosition(0);
    bitmap.LoadFromStream(stream);
}

// The format and size are set before the canvas is used, so the fill lands on the final pixels.
// The canvas brush keeps this colour afterwards.
void Fill(TBitmap& bitmap, TPixelFormat format, int width, int height, TColor color) {
    bitmap.SetPixelFormat(format);
    bitmap.SetSize(width, height);
    bitmap.Canvas()->Brush()->SetColor(color);
    bitmap.Canvas()->FillRect({0, 0, width, height});
}

class BitmapTest : public UiTest {};

// Counts how often the rows it watches moved.
struct TRowCounter : TRowWatcher {
    int Moves = 0;
    void RowsMoved() override { ++Moves; }
};

TEST_F(BitmapTest, RunLengthFilesShowTheirPixelsAndDamagedOnesAreRefused) {
    TBitmap bitmap;
    // The runs read: two pixels of entry 15, end of row, four of entry 5, end of bitmap. Rows are
    // stored from the bottom up, so the first run is row 1 and the four pixels of 0x555555 are row
    // 0. The length 8 is given because the data has zero bytes in it.
    Load(bitmap, Rle8File(4, 2, std::string("\x02\x0F\x00\x00\x04\x05\x00\x01", 8)));
    EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pf8bit);
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 1), clWhite) << "the bottom row: two of entry 15";
    EXPECT_EQ(bitmap.Canvas()->Pixels(2, 1), clBlack) << "left unwritten: entry 0";
    EXPECT_EQ(bitmap.Canvas()->Pixels(3, 0), 0x555555);

    TBitmap kept;
    Fill(kept, TPixelFormat::pf24bit, 2, 2, clBlue);
    TMemoryStream stream;
    // 00 09 announces nine literal pixels, but a single byte follows, and nine would not fit a row
    // of four either.
    const std::string damaged = Rle8File(4, 2, std::string("\x00\x09\x01", 3));
    stream.WriteBuffer(damaged.data(), static_cast<std::int64_t>(damaged.size()));
    stream.SetPosition(0);
    EXPECT_THROW(kept.LoadFromStream(stream), EInvalidGraphic);
    // A refused file leaves both sides alone: the stream is back where loading began, and the
    // bitmap still has its old pixels.
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_EQ(kept.Canvas()->Pixels(1, 1), clBlue);
}

TEST_F(BitmapTest, ScanLinesOfTwentyFourAndThirtyTwoBitsRunTopDown) {
    for (TPixelFormat format : {TPixelFormat::pf24bit, TPixelFormat::pf32bit}) {
        const int bytes = format == TPixelFormat::pf24bit ? 3 : 4;
        TBitmap bitmap;
        Fill(bitmap, format, 5, 3, clWhite);
        bitmap.Canvas()->SetPixels(1, 1, clRed);
        auto* row0 = static_cast<std::uint8_t*>(bitmap.ScanLine(0));
        auto* row1 = static_cast<std::uint8_t*>(bitmap.ScanLine(1));
        const std::ptrdiff_t stride = row1 - row0;
        // Rows are padded to a multiple of 4 bytes: five pixels of 3 bytes are 15, rounded up to
        // 16, and five of 4 bytes are 20 already. A positive distance also shows that row 1 lies
        // after row 0 in memory.
        EXPECT_EQ(stride, ((5 * bytes + 3) / 4) * 4);
        // One stride goes down to row 1 and one pixel's bytes go right to x = 1. Within a pixel
        // the order is blue, green, red, so red is at offset 2.
        EXPECT_EQ(row0[stride + bytes + 2], 0xFF) << "red of pixel (1, 1)";
        EXPECT_EQ(row0[stride + bytes + 0], 0x00) << "blue of pixel (1, 1)";
    }
}

TEST_F(BitmapTest, EveryPixelFormatHasRowsOfItsOwnLength) {
    struct TCase {
        TPixelFormat Format;
        int Bytes;  // of a row 9 pixels wide
    };
    // Nine pixels are rounded up to whole bytes and then to a multiple of 4. One bit each gives 9
    // bits, 2 bytes, so 4; four bits each gives 36 bits, 5 bytes, so 8; 24 bits each gives 27
    // bytes, so 28. A pfDevice row is expected to be as long as a 32-bit one.
    const TCase cases[] = {{TPixelFormat::pf1bit, 4},  {TPixelFormat::pf4bit, 8},  {TPixelFormat::pf8bit, 12},
                           {TPixelFormat::pf15bit, 20}, {TPixelFormat::pf16bit, 20}, {TPixelFormat::pf24bit, 28},
                           {TPixelFormat::pf32bit, 36}, {TPixelFormat::pfDevice, 36}};
    for (const TCase& c : cases) {
        TBitmap bitmap;
        Fill(bitmap, c.Format, 9, 2, clBlack);
        EXPECT_EQ(bitmap.ScanLineBytes(), c.Bytes) << static_cast<int>(c.Format);
        auto* row1 = static_cast<std::uint8_t*>(bitmap.ScanLine(1));
        EXPECT_EQ(row1 - static_cast<std::uint8_t*>(bitmap.ScanLine(0)), c.Bytes);
        // Setting every byte of the last row makes its last pixel white in every format.
        std::fill(row1, row1 + c.Bytes, 0xFF);
        EXPECT_EQ(bitmap.Canvas()->Pixels(8, 1), clWhite) << static_cast<int>(c.Format);
        EXPECT_EQ(bitmap.Canvas()->Pixels(8, 0), clBlack) << static_cast<int>(c.Format);
    }
    TBitmap none;
    // A bitmap that was never given a size has no rows, so asking for one raises and no pointer
    // comes back.
    EXPECT_THROW(none.ScanLine(0), EInvalidGraphicOperation);
}

TEST_F(BitmapTest, WatchersHearOfEveryMoveOfTheRowsOnce) {
    auto bitmap = std::make_unique<TBitmap>();
    Fill(*bitmap, TPixelFormat::pf24bit, 4, 4, clWhite);
    TRowCounter watcher;
    // Asks for a row and then joins the list, as code that keeps a row pointer would. A notice
    // takes the watcher off the list again, so this has to be called before each move that should
    // be counted.
    const auto watched = [&] {
        bitmap->ScanLine(0);
        bitmap->RowWatchers().Add(&watcher);
    };
    watched();
    bitmap->Canvas()->SetPixels(1, 1, clRed);
    bitmap->SetTransparentColor(clRed);
    EXPECT_EQ(watcher.Moves, 0) << "drawing keeps the rows where they are";
    bitmap->SetSize(5, 4);
    EXPECT_EQ(watcher.Moves, 1);
    bitmap->SetSize(6, 4);
    EXPECT_EQ(watcher.Moves, 1) << "told once, then off the list";
    // Each of these replaces or gives up the pixel memory in a different way. ReleaseHandle hands
    // the handle over to its caller, which is why that entry deletes it.
    const std::function<void(TBitmap&)> moves[] = {
        [](TBitmap& b) { b.SetPixelFormat(TPixelFormat::pf8bit); },
        [](TBitmap& b) { b.Dormant(); },
        [](TBitmap& b) { b.Mask(clWhite); },
        [](TBitmap& b) { DeleteObject(b.ReleaseHandle()); },
        [](TBitmap& b) { b.Assign(nullptr); },
    };
    for (const auto& move : moves) {
        watched();
        move(*bitmap);
        // Moves is 1 when each pass begins, so 2 means exactly one notice. The difference of the
        // pointers names the entry that failed.
        EXPECT_EQ(watcher.Moves, 2) << &move - moves;
        watcher.Moves = 1;
        // The moves leave the bitmap in another format, as a mask or without any picture, so it is
        // made anew for the next pass. The watcher is already off the list and does not count
        // this.
        Fill(*bitmap, TPixelFormat::pf24bit, 4, 4, clWhite);
    }
    watched();
    bitmap.reset();
    EXPECT_EQ(watcher.Moves, 2) << "freeing the bitmap";
}

TEST_F(BitmapTest, ADormantBitmapKeepsItsPictureAndWakesWhenUsed) {
    // Taken outside the inner block, so that the comparison at the end comes after both bitmaps
    // have been destroyed.
    const long before = gdi::LiveObjects();
    {
        TBitmap bitmap;
        Fill(bitmap, TPixelFormat::pf8bit, 6, 3, clBlue);
        bitmap.Canvas()->SetPixels(5, 2, clRed);
        // Asking for the handle makes the canvas create its device context now, so that it is part
        // of the awake count that Dormant has to bring down.
        bitmap.Canvas()->Handle();  // with the pen, brush and font it selects
        const long awake = gdi::LiveObjects();
        bitmap.Dormant();
        EXPECT_LE(gdi::LiveObjects(), awake - 2) << "the bitmap and its device context went";
        EXPECT_FALSE(bitmap.Empty());
        EXPECT_EQ(bitmap.Width(), 6);
        EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pf8bit);
        // The size and format above can be asked of a dormant bitmap; reading a pixel needs the
        // picture back, with its colours unchanged.
        EXPECT_EQ(bitmap.Canvas()->Pixels(5, 2), clRed);
        EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clBlue);
        // From here on, each Dormant is followed by another use that needs the picture: saving,
        // asking for the handle, being assigned to another bitmap, resizing.
        bitmap.Dormant();
        TMemoryStream stored;
        bitmap.SaveToStream(stored);
        bitmap.Dormant();
        // FreeImage on a dormant bitmap must not cost the picture: a handle can still be had, and
        // the copy assigned below still has the red pixel.
        bitmap.FreeImage();
        EXPECT_NE(bitmap.Handle(), nullptr);
        TBitmap copy;
        bitmap.Dormant();
        copy.Assign(&bitmap);
        EXPECT_EQ(copy.Canvas()->Pixels(5, 2), clRed);
        stored.SetPosition(0);
        copy.LoadFromStream(stored);
        EXPECT_EQ(copy.Canvas()->Pixels(5, 2), clRed);
        bitmap.Dormant();
        bitmap.SetSize(7, 3);
        EXPECT_EQ(bitmap.Canvas()->Pixels(5, 2), clRed) << "resizing a dormant bitmap keeps its picture";
        // Left dormant on purpose at the end of the block, so the final count also covers a bitmap
        // destroyed in that state.
        bitmap.Dormant();
    }
    EXPECT_EQ(gdi::LiveObjects(), before);
}

TEST_F(BitmapTest, ResourceBitmapsByNumberAndPictureFormatsDescribedByResource) {
    TBitmap byNumber, byName;
    // Both bitmaps are resources of the running test program, which has to contain number 7001 and
    // the name TESTBITMAP, alike in width and first pixel, and must not contain 7999.
    byNumber.LoadFromResourceID(GetModuleHandleA(nullptr), 7001);
    byName.LoadFromResourceName(GetModuleHandleA(nullptr), "TESTBITMAP");
    EXPECT_EQ(byNumber.Width(), byName.Width());
    EXPECT_EQ(byNumber.Canvas()->Pixels(0, 0), byName.Canvas()->Pixels(0, 0));
    EXPECT_THROW(byNumber.LoadFromResourceID(GetModuleHandleA(nullptr), 7999), EInvalidGraphic);
    EXPECT_EQ(byNumber.Canvas()->Pixels(0, 0), byName.Canvas()->Pixels(0, 0)) << "kept after the failure";

    // The description in the filter comes from resource 7002. The extension is registered in small
    // letters and found in capitals too.
    TPicture::RegisterFileFormatRes("tpx", 7002, &TGraphic::StaticClass());
    EXPECT_EQ(TPicture::FileFormat("TPX"), &TGraphic::StaticClass());
    EXPECT_NE(TPicture::GraphicFilter(nullptr).find("Test pictures (*.tpx)|*.tpx"), std::string::npos);
    // The registration is shared by the whole program, so it is taken back here. The format
    // registered for TBitmap is not touched by that.
    TPicture::UnregisterGraphicClass(&TGraphic::StaticClass());
    EXPECT_EQ(TPicture::FileFormat("tpx"), nullptr);
    EXPECT_EQ(TPicture::FileFormat("bmp"), &TBitmap::StaticClass());
}

TEST_F(BitmapTest, BrushOfABitmapRepeatsItsPixelsUntilTheBitmapIsFreed) {
    auto pattern = std::make_unique<TBitmap>();
    Fill(*pattern, TPixelFormat::pf24bit, 8, 8, clRed);
    pattern->Canvas()->SetPixels(1, 0, clLime);
    TBitmap target;
    Fill(target, TPixelFormat::pf24bit, 16, 16, clWhite);
    target.Canvas()->Brush()->SetBitmap(pattern.get());
    target.Canvas()->FillRect({0, 0, 16, 16});
    EXPECT_EQ(target.Canvas()->Pixels(0, 0), clRed);
    // The pattern is 8 pixels wide and high, so (9, 8) shows its pixel (1, 0), the lime one.
    EXPECT_EQ(target.Canvas()->Pixels(9, 8), clLime);
    // The brush refers to the pattern without owning it. Freeing the pattern has to clear that
    // reference, or the next fill would use a dead bitmap.
    pattern.reset();
    EXPECT_EQ(target.Canvas()->Brush()->Bitmap(), nullptr);
    target.Canvas()->Brush()->SetColor(clBlue);
    target.Canvas()->FillRect({0, 0, 16, 16});
    EXPECT_EQ(target.Canvas()->Pixels(9, 8), clBlue);
}

TEST_F(BitmapTest, TheRootGraphicIsMadeAndLeavesItsFormatsWorkToThem) {
    std::unique_ptr<TObject> made(CreateObject(&TGraphic::StaticClass()));
    auto* graphic = dynamic_cast<TGraphic*>(made.get());
    ASSERT_NE(graphic, nullptr);
    // Modified is answered by TGraphic itself, while the size, the empty test and saving are left
    // to derived classes and raise when called on the root.
    EXPECT_FALSE(graphic->Modified());
    EXPECT_THROW(graphic->Width(), EAbstractError);
    EXPECT_THROW(graphic->Empty(), EAbstractError);
    TMemoryStream stream;
    EXPECT_THROW(graphic->SaveToStream(stream), EAbstractError);
    TBitmap target;
    EXPECT_THROW(target.Canvas()->Draw(0, 0, graphic), EAbstractError);
}

TEST_F(BitmapTest, MaskMakesTheColourWhiteAndEverythingElseBlack) {
    TBitmap bitmap;
    Fill(bitmap, TPixelFormat::pf24bit, 10, 3, clFuchsia);
    bitmap.Canvas()->SetPixels(2, 1, clRed);
    bitmap.Canvas()->SetPixels(9, 2, 0xFE00FF);  // one step from the colour is not the colour
    // Mask turns the bitmap itself into a one-bit mask, so its colours are gone afterwards.
    // MakeMask, tested next, writes into another bitmap.
    bitmap.Mask(clFuchsia);
    EXPECT_TRUE(bitmap.Monochrome());
    EXPECT_EQ(bitmap.Width(), 10);
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clWhite);
    EXPECT_EQ(bitmap.Canvas()->Pixels(2, 1), clBlack);
    EXPECT_EQ(bitmap.Canvas()->Pixels(9, 2), clBlack);
    EXPECT_EQ(bitmap.Canvas()->Pixels(8, 2), clWhite);
}

TEST_F(BitmapTest, AMaskMadeFromABitmapOfAnyFormatLeavesTheBitmapAsItIs) {
    // 24 and 32 bits are read in place, the others through a copy.
    const TPixelFormat formats[] = {TPixelFormat::pf24bit, TPixelFormat::pf32bit, TPixelFormat::pfDevice,
                                    TPixelFormat::pf8bit, TPixelFormat::pf1bit};
    for (TPixelFormat format : formats) {
        SCOPED_TRACE(static_cast<int>(format));
        // A one-bit bitmap holds just black and white, so there white is the key and black the odd
        // pixel; the other formats use fuchsia and red.
        const bool mono = format == TPixelFormat::pf1bit;
        const TColor key = mono ? clWhite : clFuchsia;
        TBitmap bitmap;
        Fill(bitmap, format, 11, 3, key);
        bitmap.Canvas()->SetPixels(2, 1, mono ? clBlack : clRed);
        bitmap.Canvas()->SetPixels(10, 2, mono ? clBlack : clRed);
        TBitmap mask;
        bitmap.MakeMask(mask, key);
        EXPECT_TRUE(mask.Monochrome());
        EXPECT_EQ(mask.Width(), 11);
        EXPECT_EQ(mask.Height(), 3);
        EXPECT_EQ(mask.Canvas()->Pixels(0, 0), clWhite);
        EXPECT_EQ(mask.Canvas()->Pixels(2, 1), clBlack);
        // Pixel 10 sits in the second byte of a one-bit row, as 10 / 8 is 1. It is also in the
        // last of three rows, so a mask turned upside down would have it in row 0 and fail here.
        EXPECT_EQ(mask.Canvas()->Pixels(10, 2), clBlack) << "the last pixel of a row past a whole byte";
        EXPECT_EQ(mask.Canvas()->Pixels(9, 2), clWhite);
        EXPECT_EQ(mask.Canvas()->Pixels(2, 2), clWhite) << "rows in their order";
        EXPECT_EQ(bitmap.PixelFormat(), format);
        EXPECT_EQ(bitmap.Canvas()->Pixels(2, 1), mono ? clBlack : clRed);
        EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), key);
    }
    TBitmap empty, mask;
    // A bitmap without pixels gives an empty mask and raises nothing.
    empty.MakeMask(mask, clWhite);
    EXPECT_TRUE(mask.Empty());
}

TEST_F(BitmapTest, AutomaticTransparentColourIsTheBottomLeftPixel) {
    TBitmap bitmap;
    Fill(bitmap, TPixelFormat::pf24bit, 4, 4, clWhite);
    // Rows count from the top, so the bottom one of four is row 3. No transparent colour is set,
    // which leaves the mode at automatic.
    bitmap.Canvas()->SetPixels(0, 3, clLime);
    EXPECT_EQ(bitmap.TransparentMode(), TTransparentMode::tmAuto);
    EXPECT_EQ(bitmap.TransparentColor(), clLime);
}

TEST_F(BitmapTest, NamedBitmapResourceGoesIntoAnImageListWithAMaskColour) {
    TImageList images(nullptr);
    // The image size has to be set before loading; with 4 by 4 the resource comes out as one
    // image.
    images.SetWidth(4);
    images.SetHeight(4);
    ASSERT_TRUE(images.LoadResourceBitmap(GetModuleHandleA(nullptr), "TESTBITMAP", clGreen));
    EXPECT_EQ(images.Count(), 1);
    // A missing resource is answered with false here, whereas loading one into a TBitmap raises
    // EInvalidGraphic.
    EXPECT_FALSE(images.LoadResourceBitmap(GetModuleHandleA(nullptr), "NOSUCHBITMAP", clGreen));
    TBitmap target;
    // Blue is neither the drawn red nor the mask's green, so a pixel that is still blue was left
    // out by the mask.
    Fill(target, TPixelFormat::pf24bit, 4, 4, clBlue);
    images.Draw(target.Canvas(), 0, 0, 0);
    EXPECT_EQ(target.Canvas()->Pixels(0, 0), clRed);
    EXPECT_EQ(target.Canvas()->Pixels(3, 3), clBlue) << "green is the mask colour";
}

TEST_F(BitmapTest, PatternBrushAlternatesItsTwoColours) {
    HBRUSH brush = CreatePatternBrushOf(clRed, clBlue);
    ASSERT_NE(brush, nullptr);
    TBitmap target;
    Fill(target, TPixelFormat::pf24bit, 16, 16, clWhite);
    const RECT all{0, 0, 16, 16};
    FillRect(target.Canvas()->Handle(), &all, brush);
    // The brush is a plain GDI handle that belongs to the caller, so it is deleted here once the
    // fill is done.
    gdi::Delete(brush);
    EXPECT_EQ(target.Canvas()->Pixels(0, 0), clRed);
    EXPECT_EQ(target.Canvas()->Pixels(1, 0), clBlue);
    // The colours change with x + y: 0 + 0 and 9 + 5 are even and give the first colour, 1 + 0 is
    // odd and gives the second.
    EXPECT_EQ(target.Canvas()->Pixels(9, 5), clRed);
}

TEST_F(BitmapTest, EveryGdiObjectABitmapMakesIsDeletedAgain) {
    const long before = gdi::LiveObjects();
    {
        TBitmap bitmap;
        Fill(bitmap, TPixelFormat::pf24bit, 30, 20, clYellow);
        bitmap.Canvas()->Pen()->SetColor(clRed);
        bitmap.Canvas()->Font()->SetHeight(-12);
        bitmap.Canvas()->TextOut(1, 1, "x");
        bitmap.Canvas()->LineTo(10, 10);
        EXPECT_GT(gdi::LiveObjects(), before);
        TBitmap copy;
        copy.Assign(&bitmap);
        copy.SetPixelFormat(TPixelFormat::pf32bit);
        copy.Mask(clYellow);
        TBitmap given;
        // The handle changes owner: copy gives it up and given takes it. It must be deleted once,
        // by given; a handle that neither owned would leave the count below too high.
        given.SetHandle(copy.ReleaseHandle());
    }
    EXPECT_EQ(gdi::LiveObjects(), before);
}

}  // namespace
