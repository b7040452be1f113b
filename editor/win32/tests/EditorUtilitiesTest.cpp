// The editor's start-up work under the real system: the box clipboard format and the dotted
// lines drawn into a bitmap and read back pixel by pixel.
#include <gtest/gtest.h>

#include "framework/ui/WinApi.h"

#include <cstdint>
#include <string>

#include "editor/win32/DotLine.h"
#include "editor/win32/EditorStartup.h"

namespace {

class EditorUtilities : public ::testing::Test {
protected:
    void SetUp() override { InitEditorUtilities(); }
    void TearDown() override { DoneEditorUtilities(); }
};

TEST_F(EditorUtilities, RegistersTheBoxClipboardFormat) {
    ASSERT_NE(CF_BOXTEXT, 0u);
    char name[64] = {};
    ASSERT_GT(GetClipboardFormatNameA(CF_BOXTEXT, name, sizeof name), 0);
    EXPECT_STREQ(name, "TEditor Box Type");
    EXPECT_EQ(RegisterClipboardFormatA("TEditor Box Type"), CF_BOXTEXT);
}

// A 32-bit bitmap of `width` x 3 pixels in white, with a memory DC to draw on.
class TestBitmap {
public:
    explicit TestBitmap(int width) : FWidth(width) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -3;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        FBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        FPixels = static_cast<std::uint32_t*>(bits);
        for (int i = 0; i < width * 3; ++i) FPixels[i] = 0xFFFFFF;
        FDC = CreateCompatibleDC(nullptr);
        FOld = SelectObject(FDC, FBitmap);
    }
    ~TestBitmap() {
        SelectObject(FDC, FOld);
        DeleteDC(FDC);
        DeleteObject(FBitmap);
    }
    HDC DC() const { return FDC; }
    // One row as letters: "d" dot colour, "g" gap colour, "." white.
    std::string Row(int y) const {
        GdiFlush();
        std::string row;
        for (int x = 0; x < FWidth; ++x) {
            const std::uint32_t pixel = FPixels[y * FWidth + x] & 0xFFFFFF;
            row += pixel == 0xFF0000 ? 'd' : pixel == 0x0000FF ? 'g' : pixel == 0xFFFFFF ? '.' : '?';
        }
        return row;
    }

private:
    int FWidth;
    HBITMAP FBitmap;
    std::uint32_t* FPixels;
    HDC FDC;
    HGDIOBJ FOld;
};

TEST_F(EditorUtilities, DottedLinesStartWithTheDotColourAndShareOneRowPerPair) {
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    TestBitmap bitmap(16);
    DrawDotLine(bitmap.DC(), 3, 1, 12, red, blue);
    DrawDotLine(bitmap.DC(), 4, 2, 8, red, blue);  // an even start begins with the dot colour too
    DrawDotLine(bitmap.DC(), 9, 0, 8, red, blue);  // ends before it starts: nothing
    EXPECT_EQ(bitmap.Row(0), "................");
    EXPECT_EQ(bitmap.Row(1), "...dgdgdgdgdg...");
    EXPECT_EQ(bitmap.Row(2), "....dgdgd.......");
    EXPECT_EQ(DotLineCache()->Count(), 1);
    DrawDotLine(bitmap.DC(), 0, 0, 1, blue, red);
    EXPECT_EQ(bitmap.Row(0), "gd..............");
    EXPECT_EQ(DotLineCache()->Count(), 2);
}

TEST_F(EditorUtilities, LinesLongerThanTheScreenKeepTheirPattern) {
    const int width = GetSystemMetrics(SM_CXSCREEN) * 2 + 7;
    TestBitmap bitmap(width);
    DrawDotLine(bitmap.DC(), 1, 1, width - 1, RGB(255, 0, 0), RGB(0, 0, 255));
    const std::string row = bitmap.Row(1);
    ASSERT_EQ(row.size(), static_cast<size_t>(width));
    EXPECT_EQ(row[0], '.');
    for (int x = 1; x < width; ++x) ASSERT_EQ(row[x], (x - 1) % 2 == 0 ? 'd' : 'g') << x;
}

}  // namespace
