// Bitmaps read from any BMP file safely, give masks and raw rows, and count their GDI objects.
#include "framework/ui/tests/UiTest.h"

#include "framework/core/MemoryStream.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/GdiCount.h"
#include "framework/ui/ImageList.h"

namespace {

void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// An 8-bit BMP file with run-length rows and a palette where entry i is grey i * 0x11.
std::string Rle8File(int width, int height, const std::string& runs) {
    std::string file(14 + 40 + 4 * 16, '\0');
    file[0] = 'B', file[1] = 'M';
    Put32(file, 10, static_cast<std::uint32_t>(file.size()));
    Put32(file, 14, 40);
    Put32(file, 18, static_cast<std::uint32_t>(width));
    Put32(file, 22, static_cast<std::uint32_t>(height));
    file[26] = 1, file[28] = 8;
    Put32(file, 30, 1);
    Put32(file, 34, static_cast<std::uint32_t>(runs.size()));
    Put32(file, 46, 16);
    for (int i = 0; i < 16; ++i) Put32(file, 54 + 4 * i, static_cast<std::uint32_t>(i * 0x111111));
    file += runs;
    Put32(file, 2, static_cast<std::uint32_t>(file.size()));
    return file;
}

void Load(TBitmap& bitmap, const std::string& bytes) {
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
    bitmap.LoadFromStream(stream);
}

void Fill(TBitmap& bitmap, TPixelFormat format, int width, int height, TColor color) {
    bitmap.SetPixelFormat(format);
    bitmap.SetSize(width, height);
    bitmap.Canvas()->Brush()->SetColor(color);
    bitmap.Canvas()->FillRect({0, 0, width, height});
}

class BitmapTest : public UiTest {};

TEST_F(BitmapTest, RunLengthFilesShowTheirPixelsAndDamagedOnesAreRefused) {
    TBitmap bitmap;
    Load(bitmap, Rle8File(4, 2, std::string("\x02\x0F\x00\x00\x04\x05\x00\x01", 8)));
    EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pf8bit);
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 1), clWhite) << "the bottom row: two of entry 15";
    EXPECT_EQ(bitmap.Canvas()->Pixels(2, 1), clBlack) << "left unwritten: entry 0";
    EXPECT_EQ(bitmap.Canvas()->Pixels(3, 0), 0x555555);

    TBitmap kept;
    Fill(kept, TPixelFormat::pf24bit, 2, 2, clBlue);
    TMemoryStream stream;
    const std::string damaged = Rle8File(4, 2, std::string("\x00\x09\x01", 3));
    stream.WriteBuffer(damaged.data(), static_cast<std::int64_t>(damaged.size()));
    stream.SetPosition(0);
    EXPECT_THROW(kept.LoadFromStream(stream), EInvalidGraphic);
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
        EXPECT_EQ(stride, ((5 * bytes + 3) / 4) * 4);
        EXPECT_EQ(row0[stride + bytes + 2], 0xFF) << "red of pixel (1, 1)";
        EXPECT_EQ(row0[stride + bytes + 0], 0x00) << "blue of pixel (1, 1)";
    }
}

TEST_F(BitmapTest, MaskMakesTheColourWhiteAndEverythingElseBlack) {
    TBitmap bitmap;
    Fill(bitmap, TPixelFormat::pf24bit, 10, 3, clFuchsia);
    bitmap.Canvas()->SetPixels(2, 1, clRed);
    bitmap.Canvas()->SetPixels(9, 2, 0xFE00FF);  // one step from the colour is not the colour
    bitmap.Mask(clFuchsia);
    EXPECT_TRUE(bitmap.Monochrome());
    EXPECT_EQ(bitmap.Width(), 10);
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clWhite);
    EXPECT_EQ(bitmap.Canvas()->Pixels(2, 1), clBlack);
    EXPECT_EQ(bitmap.Canvas()->Pixels(9, 2), clBlack);
    EXPECT_EQ(bitmap.Canvas()->Pixels(8, 2), clWhite);
}

TEST_F(BitmapTest, AutomaticTransparentColourIsTheBottomLeftPixel) {
    TBitmap bitmap;
    Fill(bitmap, TPixelFormat::pf24bit, 4, 4, clWhite);
    bitmap.Canvas()->SetPixels(0, 3, clLime);
    EXPECT_EQ(bitmap.TransparentMode(), TTransparentMode::tmAuto);
    EXPECT_EQ(bitmap.TransparentColor(), clLime);
}

TEST_F(BitmapTest, NamedBitmapResourceGoesIntoAnImageListWithAMaskColour) {
    TImageList images(nullptr);
    images.SetWidth(4);
    images.SetHeight(4);
    ASSERT_TRUE(images.LoadResourceBitmap(GetModuleHandleA(nullptr), "TESTBITMAP", clGreen));
    EXPECT_EQ(images.Count(), 1);
    EXPECT_FALSE(images.LoadResourceBitmap(GetModuleHandleA(nullptr), "NOSUCHBITMAP", clGreen));
    TBitmap target;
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
    gdi::Delete(brush);
    EXPECT_EQ(target.Canvas()->Pixels(0, 0), clRed);
    EXPECT_EQ(target.Canvas()->Pixels(1, 0), clBlue);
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
        given.SetHandle(copy.ReleaseHandle());
    }
    EXPECT_EQ(gdi::LiveObjects(), before);
}

}  // namespace
