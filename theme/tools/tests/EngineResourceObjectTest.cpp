// The resource object the build links into programs that draw themes holds each of the engine's
// pictures under its name, with the size and depth the generator drew it in.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TResourceBitmap {
    std::string Name;
    LONG Width, Height;
    WORD BitCount;
};

std::vector<TResourceBitmap> ExpectedBitmaps() {
    std::vector<TResourceBitmap> bitmaps = {{"TRACK", 16, 4, 4}, {"TRACKVERT", 4, 16, 4}, {"TRAMELOMENU", 64, 16, 1}};
    for (const char* look : {"EN", "DI", "CL"})
        for (const char* button : {"MPPLAY", "MPPAUSE", "MPSTOP", "MPNEXT", "MPPREV", "MPSTEP", "MPBACK", "MPRECORD", "MPEJECT"})
            bitmaps.push_back({std::string(look) + "_" + button, 16, 16, 24});
    return bitmaps;
}

TEST(EngineResourceObject, HoldsEveryPictureUnderItsNameWithItsSizeAndDepth) {
    const HMODULE self = GetModuleHandleA(nullptr);
    const auto bitmaps = ExpectedBitmaps();
    ASSERT_EQ(bitmaps.size(), 30u);
    for (const auto& expected : bitmaps) {
        SCOPED_TRACE(expected.Name);
        HRSRC found = FindResourceA(self, expected.Name.c_str(), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
        ASSERT_NE(found, nullptr);
        const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(self, found)));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->biWidth, expected.Width);
        EXPECT_EQ(std::abs(header->biHeight), expected.Height);
        EXPECT_EQ(header->biBitCount, expected.BitCount);

        HBITMAP loaded = LoadBitmapA(self, expected.Name.c_str());
        ASSERT_NE(loaded, nullptr);
        BITMAP info{};
        ASSERT_NE(GetObjectA(loaded, sizeof info, &info), 0);
        EXPECT_EQ(info.bmWidth, expected.Width);
        EXPECT_EQ(info.bmHeight, expected.Height);
        DeleteObject(loaded);
    }
}

TEST(EngineResourceObject, TrackPictureKeepsItsPaletteRows) {
    // Reading the pixels back through the system shows the resource was compiled from the
    // generator's file, not merely under the right name: TRACK's top-left and top-right pixels are
    // palette entries 8 (light grey) and 15 (white).
    const HMODULE self = GetModuleHandleA(nullptr);
    HBITMAP track = static_cast<HBITMAP>(LoadImageA(self, "TRACK", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(track, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, track);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(GetPixel(dc, 15, 0), RGB(0xFF, 0xFF, 0xFF));
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(track);
}

}  // namespace
