// A window with a Japanese caption on the virtual display, Shift-JIS text drawn in one of the
// Japanese fonts the forms name, and a picture of the window to show that the text was drawn.
#include <windows.h>

#include <gtest/gtest.h>

#include "framework/testkit/PngImage.h"

namespace {

const char kCaption[] = "\x83\x65\x83\x58\x83\x67\x91\x8b";          // テスト窓
// Six characters of two bytes each, 12 bytes without the closing zero.
const char kText[] = "\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x95\xb6\x8e\x9a";  // 日本語の文字
// CreateFontA reads a face name in the process's ANSI code page, so these bytes name the font only
// where that is 932.
const char kGothic[] = "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e";  // ＭＳ ゴシック

// The negative height asks for characters 32 pixels high, not for a line cell of that height.
// Without antialiasing the strokes have no grey edges, which keeps the count of dark pixels clear.
// The caller deletes the font, after selecting it out of its device context.
HFONT CreateGothic() {
    return CreateFontA(-32, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       NONANTIALIASED_QUALITY, FIXED_PITCH | FF_MODERN, kGothic);
}

// Set by the window procedure and read by the message loop. Both run on the thread that created
// the window, so no lock is needed.
bool gPainted = false;

LRESULT CALLBACK PaintText(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
    gPainted = true;
    PAINTSTRUCT paint;
    // BeginPaint also marks the window as up to date; without it Windows would keep sending
    // WM_PAINT.
    HDC dc = BeginPaint(window, &paint);
    HFONT font = CreateGothic();
    HGDIOBJ old = SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    // Leaves the white background between the strokes, which the window class brush has painted.
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 10, 10, kText, static_cast<int>(sizeof kText - 1));
    // A font must not be deleted while a device context still has it selected, so the old one goes
    // back first.
    SelectObject(dc, old);
    DeleteObject(font);
    EndPaint(window, &paint);
    return 0;
}

// Copies the window's client area through a 32-bit bitmap in memory whose bits can be read
// directly. The client rectangle starts at 0,0, so right and bottom are its width and height.
testkit::Image Capture(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    testkit::Image image;
    image.Width = client.right;
    image.Height = client.bottom;
    image.Pixels.resize(static_cast<size_t>(image.Width) * image.Height);

    HDC windowDc = GetDC(window);
    HDC memoryDc = CreateCompatibleDC(windowDc);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.Width;
    info.bmiHeader.biHeight = -image.Height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memoryDc, bitmap);
    BitBlt(memoryDc, 0, 0, image.Width, image.Height, windowDc, 0, 0, SRCCOPY);
    // GDI may queue its calls, so the copy has to be flushed before the bitmap's memory is read.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // Rows of 32-bit pixels need no padding, so one index runs through both buffers. The mask
    // clears the unused top byte and leaves 0xRRGGBB.
    for (size_t i = 0; i < image.Pixels.size(); ++i) image.Pixels[i] = pixels[i] & 0xFFFFFF;
    SelectObject(memoryDc, old);
    DeleteObject(bitmap);
    DeleteDC(memoryDc);
    ReleaseDC(window, windowDc);
    return image;
}

// Dispatches messages until the window has painted its text; a busy machine may take long.
bool PumpUntilPainted() {
    const DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms. After 30 seconds the loop gives up and the result is false.
    while (!gPainted && GetTickCount() - start < 30000) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        // Sleeps until a message arrives or 50 ms pass, so the time limit is still checked when no
        // message comes.
        if (!gPainted) MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    return gPainted;
}

TEST(JapaneseWindow, MappedGothicFontIsAFixedPitchJapaneseFont) {
    HDC dc = GetDC(nullptr);
    HFONT font = CreateGothic();
    HGDIOBJ old = SelectObject(dc, font);
    SIZE wide{}, narrow{};
    GetTextExtentPoint32A(dc, "\x82\xa0", 2, &wide);  // あ
    GetTextExtentPoint32A(dc, "a", 1, &narrow);
    WORD glyphs[3];
    // Characters the font lacks come back as 0xFFFF, which the last check looks for.
    GetGlyphIndicesW(dc, L"\u65e5\u672c\u8a9e", 3, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);

    // The font mapper may substitute another font without an error, so the checks look at the font
    // really selected.
    EXPECT_EQ(metrics.tmCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(wide.cx, 2 * narrow.cx) << "a double-byte character takes two columns";
    for (WORD glyph : glyphs) EXPECT_NE(glyph, 0xFFFF) << "the font has the kanji";
}

TEST(JapaneseWindow, DrawsShiftJisTextInAWindowWithAJapaneseCaption) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = PaintText;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = "JapaneseWindowTest";
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    HWND window = CreateWindowExA(WS_EX_TOPMOST, windowClass.lpszClassName, kCaption, WS_OVERLAPPEDWINDOW, 0, 0, 400,
                                  120, nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    // Sends WM_PAINT straight to the window procedure if an area needs painting, so the flag may
    // be set before the loop starts.
    UpdateWindow(window);
    ASSERT_TRUE(PumpUntilPainted()) << "the window was painted";

    char caption[64] = {};
    GetWindowTextA(window, caption, sizeof caption);
    EXPECT_STREQ(caption, kCaption);

    const testkit::Image image = Capture(window);
    testkit::WritePng("japanese-window.png", image);
    int dark = 0, darkOutsideText = 0;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            const std::uint32_t p = image.At(x, y);
            // A pixel counts as dark when its three channels add up to less than 288: grey 95
            // gives 285 and counts, grey 96 gives 288 and does not.
            if ((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF) >= 3 * 96) continue;
            ++dark;
            // The text starts at row 10 and is about 32 pixels high, so rows past 60 should stay
            // white.
            if (y > 60) ++darkOutsideText;
        }
    EXPECT_GT(dark, 500) << "the six characters left ink in the picture";
    EXPECT_EQ(darkOutsideText, 0) << "nothing was drawn below the line of text";
    DestroyWindow(window);
}

}  // namespace
