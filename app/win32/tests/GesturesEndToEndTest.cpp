// Gestures and the about box in the program itself: a stroke bound in a hand-written settings
// file runs its command, and F1 opens the about box beside the main window.
#include "app/win32/tests/EndToEnd.h"

#include <vector>

namespace {

HWND WaitForTopWindow(const char* caption) {
    for (int i = 0; i < 50; ++i) {
        if (HWND window = FindWindowA(nullptr, caption); window && IsWindowVisible(window)) return window;
        TProgramDriver::Wait(100);
    }
    return nullptr;
}

TEST_F(EndToEnd, AStrokeBoundInTheSettingsFileRunsItsCommand) {
    File("Tessarine.ini", "[GESTURE]\r\nGesture0=26\r\nGesItem0=acNewPage\r\n");
    TProgramDriver program(FFolder, {});
    HWND main = program.MainWindow();
    ASSERT_NE(main, nullptr);
    program.Settle();
    const std::size_t before = program.SettledEditorCount();
    const std::vector<HWND> editors = program.Editors();
    ASSERT_FALSE(editors.empty());
    HWND page = IsWindowVisible(editors.front()) ? editors.front() : editors.back();
    ASSERT_TRUE(IsWindowVisible(page));
    program.RightStroke(page, {60, 30}, "2266");
    EXPECT_EQ(program.SettledEditorCount(), before + 1) << "the stroke down and right made no page";
}

TEST_F(EndToEnd, F1OpensTheAboutBoxBesideTheMainWindow) {
    TProgramDriver program(FFolder, {});
    HWND main = program.MainWindow();
    ASSERT_NE(main, nullptr);
    program.PressKey(VK_F1);
    HWND about = WaitForTopWindow("\x83o\x81[\x83W\x83\x87\x83\x93\x8f\xee\x95\xf1\x81" "E\x90\xe0\x96\xbe\x8f\x91");
    ASSERT_NE(about, nullptr);  // バージョン情報・説明書
    EXPECT_TRUE(IsWindowEnabled(main)) << "the about box is not modal";
    // Its client area is the one its stored 741 x 528 leave inside the system's dialog frame; a
    // theme's frame of other widths changes the window around it, not the area inside.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, WS_POPUP | WS_CAPTION, FALSE, WS_EX_DLGMODALFRAME);
    RECT client{};
    GetClientRect(about, &client);
    EXPECT_EQ(client.right, 741 - (frame.right - frame.left));
    EXPECT_EQ(client.bottom, 528 - (frame.bottom - frame.top));
}

}  // namespace
