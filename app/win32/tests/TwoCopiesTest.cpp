// Two copies of the program side by side, as opening a file from the desktop while one runs makes:
// neither takes the other's windows for its own.
#include "app/win32/tests/EndToEnd.h"

#include "framework/ui/Control.h"

namespace {

void PointAt(HWND window) {
    SetForegroundWindow(window);
    RECT r{};
    GetWindowRect(window, &r);
    // Over the page editor, well inside the window, where the idle work looks for a control.
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

TEST_F(EndToEnd, TwoCopiesRunSideBySideWithThePointerOverEach) {
    std::filesystem::create_directories(FFolder / "first");
    std::filesystem::create_directories(FFolder / "second");
    TProgramDriver first(FFolder / "first", {});
    HWND firstWindow = first.MainWindow();
    ASSERT_NE(firstWindow, nullptr);
    TProgramDriver second(FFolder / "second", {});
    HWND secondWindow = second.MainWindow();
    ASSERT_NE(secondWindow, nullptr);
    // Side by side, so the pointer can rest on either while the other runs its idle work.
    MoveWindow(firstWindow, 0, 0, 400, 300, TRUE);
    MoveWindow(secondWindow, 420, 0, 400, 300, TRUE);

    // This process links the framework too: another process's window is none of its controls.
    EXPECT_EQ(FindControl(firstWindow), nullptr);
    EXPECT_EQ(FindControl(secondWindow), nullptr);

    for (int round = 0; round < 2; ++round) {
        for (HWND window : {secondWindow, firstWindow}) {
            PointAt(window);
            first.Settle();
            second.Settle();
            TProgramDriver::Wait(300);
        }
    }
    EXPECT_TRUE(first.Running());
    EXPECT_TRUE(second.Running());
    PostMessageA(secondWindow, WM_CLOSE, 0, 0);
    EXPECT_EQ(second.ExitCode(), 0);
    PostMessageA(firstWindow, WM_CLOSE, 0, 0);
    EXPECT_EQ(first.ExitCode(), 0);
}

}  // namespace
