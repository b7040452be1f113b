// The program's windows wear its built-in theme from the first start, the theme file chosen in
// the settings from the start as long as that file is there, pages opened later wear it as they are
// typed into and scrolled, and its close button asks about a modified page as the system's does.
#include "app/win32/MainTexts.h"
#include "app/win32/tests/ThemeEndToEnd.h"

namespace {

TEST_F(ThemeEndToEnd, AFreshStartWearsTheBuiltInTheme) {
    const testkit::Image picture = ThemedMainWindow();
    ASSERT_GT(picture.Width, 0);
    EXPECT_EQ(ProbePixelsAtTheTop(picture), 0);
}

TEST_F(ThemeEndToEnd, TheThemeFileChosenInTheSettingsIsWornFromTheStart) {
    ChooseThemeFile(ProbeThemeInSkinFolder());
    const testkit::Image picture = ThemedMainWindow();
    EXPECT_TRUE(WearsProbeTheme(picture));
}

TEST_F(ThemeEndToEnd, AChosenThemeFileThatIsGoneLeavesTheBuiltInTheme) {
    ChooseThemeFile((FFolder / "skin" / "gone.skn").string());
    const testkit::Image picture = ThemedMainWindow();
    ASSERT_GT(picture.Width, 0);
    EXPECT_EQ(ProbePixelsAtTheTop(picture), 0);
}

// Opens a new page with Ctrl+N and waits until the program shows it.
void OpenANewPage(TProgramDriver& program) {
    const std::size_t before = program.SettledEditorCount();
    program.PressKey('N', false, true);
    ASSERT_EQ(program.SettledEditorCount(), before + 1);
}

TEST_F(ThemeEndToEnd, APageOpenedAfterTheStartIsTypedIntoAndScrolledInTheTheme) {
    ChooseThemeFile(ProbeThemeInSkinFolder());
    TProgramDriver program(FFolder, {});
    HWND window = program.MainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForProbeTheme(program, true));
    ASSERT_NO_FATAL_FAILURE(OpenANewPage(program));
    // Taller than the page: its bars come as it is typed into.
    for (int line = 0; line < 45; ++line) program.PressKey(VK_RETURN);
    PostMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    program.Settle();
    TProgramDriver::Wait(500);
    HWND editor = nullptr;
    for (HWND each : program.Editors())
        if (IsWindowVisible(each)) editor = each;
    ASSERT_NE(editor, nullptr);
    // The theme's bar is a window of its own over the editor's: it shows on the screen only.
    RECT main{}, box{};
    GetWindowRect(window, &main);
    GetWindowRect(editor, &box);
    const testkit::Image picture = program.Picture();
    EXPECT_TRUE(WearsProbeTheme(picture));
    int probes = 0;
    for (int y = box.top - main.top; y < box.bottom - main.top && y < picture.Height; ++y)
        if (DecodeProbeColour(picture.At(box.right - main.left - 8, y))) ++probes;
    EXPECT_GT(probes, (box.bottom - box.top) / 2) << "the page's bar is not the theme's";
}

// The themed close button asks for the quit road as the system's does: with two pages the quit
// question, then the save question for the modified page; cancelling keeps the program and the
// text, answering No ends it without saving.
TEST_F(ThemeEndToEnd, QuittingInTheThemeAsksAboutAModifiedPage) {
    ChooseThemeFile(ProbeThemeInSkinFolder());
    TProgramDriver program(FFolder, {});
    HWND window = program.MainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForProbeTheme(program, true));
    ASSERT_NO_FATAL_FAILURE(OpenANewPage(program));
    program.PressKey('A');
    program.PressKey('B');
    ASSERT_EQ(program.ActiveEditorText(), "ab");

    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.AnswerBox(IDYES), QuitQuestion);
    EXPECT_EQ(program.AnswerBox(IDCANCEL), SaveQuestion);
    program.Settle();
    EXPECT_TRUE(program.Running());
    EXPECT_EQ(program.ActiveEditorText(), "ab");

    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.AnswerBox(IDYES), QuitQuestion);
    EXPECT_EQ(program.AnswerBox(IDNO), SaveQuestion);
    EXPECT_EQ(program.ExitCode(), 0);
}

}  // namespace
