/*
 * Checks the bitmap and PNG writers byte by byte against their formats, the bitmap reader against
 * the writer and against cut files, and the contrast rules against known ratios and a small theme
 * made to fail.
 */
#include <gtest/gtest.h>

#include "theme/tools/themegen/BitmapFile.h"
#include "theme/tools/themegen/Contrast.h"
#include "theme/tools/themegen/PngFile.h"

namespace {

TPicture Sample() {
    TPicture p(5, 3, 0x102030);  // 15 bytes a row: padded to 16
    // Two opposite corners get colours of their own, so a picture flipped either way does not
    // pass.
    p.SetPixel(0, 0, Magenta);
    p.SetPixel(4, 2, 0xABCDEF);
    return p;
}

TEST(PictureFiles, BitmapFilesHoldThePixelsBottomUpWithPaddedRows) {
    const std::string bytes = BitmapFileBytes(Sample());
    ASSERT_EQ(bytes.size(), 54u + 3 * 16);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // The last row of the file is the top row of the picture: magenta first, blue-green-red.
    EXPECT_EQ(bytes.substr(54 + 2 * 16, 3), std::string("\xFF\x00\xFF", 3));
    // The file starts with the bottom row, so the pixel at x 4, y 2 lies 4 times 3 bytes into the
    // first row.
    EXPECT_EQ(bytes.substr(54 + 12, 3), std::string("\xEF\xCD\xAB", 3));
    const TPicture back = ReadBitmapFile(bytes);
    ASSERT_EQ(back.Width(), 5);
    ASSERT_EQ(back.Height(), 3);
    EXPECT_EQ(back.Pixel(0, 0), Magenta);
    EXPECT_EQ(back.Pixel(4, 2), 0xABCDEFu);
    EXPECT_EQ(back.Pixel(2, 1), 0x102030u);
}

TEST(PictureFiles, ACutBitmapReadsAsNoPicture) {
    const std::string bytes = BitmapFileBytes(Sample());
    EXPECT_TRUE(ReadBitmapFile(bytes.substr(0, bytes.size() - 1)).Empty());
    EXPECT_TRUE(ReadBitmapFile("BM").Empty());
}

TEST(PictureFiles, PngFilesNameTheirSizeAndEndWithTheEndChunk) {
    const std::string png = PngFileBytes(Sample());
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // After the 8-byte signature come the chunk's length and type, so the width is at byte 16 and
    // the height at byte 20, high byte first.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\5\0\0\0\3", 8));
    // The last 8 bytes are the end chunk's type and its 4-byte checksum.
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
    EXPECT_EQ(png, PngFileBytes(Sample()));
}

TEST(Contrast, RatiosFollowTheGuidelines) {
    EXPECT_NEAR(ContrastRatio(0x000000, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0x777777, 0x777777), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0xFFFFFF, 0x767676), 4.54, 0.01);  // the grey that just passes
    // One step lighter than the grey above gives about 4.48, which must fall below the minimum.
    EXPECT_LT(ContrastRatio(0xFFFFFF, 0x777777), MinimumTextContrast);
}

TEST(Contrast, TextTooCloseToItsBackgroundIsNamed) {
    TThemeDescription theme("t");
    TPicture frames(4, 2, 0xFFFFFF);
    // With two frames of 2 by 2 pixels, x 3, y 1 is the bottom-right pixel of frame 2.
    frames.SetPixel(3, 1, 0x999999);  // one pale-grey pixel in frame 2
    frames.SetPixel(0, 0, Magenta);   // transparent pixels do not count
    theme.AddPicture({"p.bmp", "S", "Image", 2, false, frames});
    theme.AddContrastRule({"light text", 0xEEEEEE, "p.bmp", {1}, {0, 0, 2, 2}});
    theme.AddContrastRule({"grey text", 0x666666, "p.bmp", {1, 2}, {0, 0, 2, 2}});
    theme.AddContrastRule({"on a colour", 0x000000, "", {}, {}, 0x101010});
    const auto failures = ContrastFailures(theme);
    // Each rule fails once. The grey text has about 5.7 to 1 on the white of frame 1 and passes
    // there, but only about 2 to 1 on the single pale pixel in frame 2, so the worst pixel
    // decides.
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_NE(failures[0].find("light text on p.bmp frame 1"), std::string::npos);
    EXPECT_NE(failures[1].find("grey text on p.bmp frame 2"), std::string::npos);
    EXPECT_NE(failures[2].find("on a colour"), std::string::npos);
}

}  // namespace
