// The program itself under Wine: started in a fresh folder with arguments, driven as a user
// drives it, its exit code and the settings file it leaves read back.
#include "app/win32/tests/EndToEnd.h"

#include "app/win32/MainTexts.h"

namespace {

TEST_F(EndToEnd, RunsQuitsWithExitCodeZeroAndKeepsRecentFilesAcrossRuns) {
    const std::string first = File("first.txt", "first\r\n");
    {
        TProgramDriver program(FFolder, {first});
        ASSERT_TRUE(program.Started());
        HWND window = program.MainWindow();
        ASSERT_NE(window, nullptr);
        for (const char* text : {"\x81yShift-JIS\x81z", "\x81yCR+LF\x81z", "\x81yTEXT\x81z"})
            EXPECT_NE(program.WaitForText(text), nullptr) << text;
        PostMessageA(window, WM_CLOSE, 0, 0);  // one sheet: no question
        EXPECT_EQ(program.ExitCode(), 0);
    }
    EXPECT_EQ(Recent(1), first);

    // The next run reads the list and puts its own files in front of it.
    const std::string second = File("second.txt", "second\r\n");
    const std::string third = File("third.txt", "third\r\n");
    {
        TProgramDriver program(FFolder, {second, third});
        HWND window = program.MainWindow();
        ASSERT_NE(window, nullptr);
        PostMessageA(window, WM_CLOSE, 0, 0);  // two sheets: the question
        EXPECT_EQ(program.AnswerBox(IDYES), QuitQuestion);
        EXPECT_EQ(program.ExitCode(), 0);
    }
    EXPECT_EQ(Recent(1), third);
    EXPECT_EQ(Recent(2), second);
    EXPECT_EQ(Recent(3), first);
}

TEST_F(EndToEnd, CtrlNAddsAPageAndTheMenuQuits) {
    TProgramDriver program(FFolder, {});
    ASSERT_NE(program.MainWindow(), nullptr);
    program.PressKey('N', false, true);
    // 終了(&X) in ファイル(&F): with two sheets it asks; No keeps the program running.
    program.ChooseMenu('F', 'X');
    EXPECT_EQ(program.AnswerBox(IDNO), QuitQuestion);
    program.ChooseMenu('F', 'X');
    EXPECT_EQ(program.AnswerBox(IDYES), QuitQuestion);
    EXPECT_EQ(program.ExitCode(), 0);
}

}  // namespace

namespace {

// The write setting comes from the settings file; Ctrl+S saves the page in its code.
TEST_F(EndToEnd, CtrlSSavesInTheCodeTheSettingsFileAsksFor) {
    const std::string page = File("page.txt", "\x93\xfa\x96\x7b\x8c\xea\r\n");  // 日本語, Shift-JIS
    File("Tessarine.ini", "[WRITECODE]\r\nCHARCODE=4\r\nLINECODE=4\r\n");
    TProgramDriver program(FFolder, {page});
    ASSERT_NE(program.MainWindow(), nullptr);
    program.PressKey('S', false, true);
    EXPECT_NE(program.WaitForText("\x81yEUC\x81z"), nullptr);
    EXPECT_NE(program.WaitForText("\x81yLF\x81z"), nullptr);
    PostMessageA(program.MainWindow(), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.ExitCode(), 0);
    EXPECT_EQ(platform::ReadWholeFile(page), "\xC6\xFC\xCB\xDC\xB8\xEC\n");
}

}  // namespace
