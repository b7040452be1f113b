// Scripts in the program itself: Shift+F9 on a page, and the macro dialog over the folder
// "Macro" beside the program, which also holds the stand-in Ruby library.
#include <filesystem>
#include <functional>

#include "app/win32/MainTexts.h"
#include "app/win32/ScriptTexts.h"
#include "app/win32/tests/EndToEnd.h"

namespace {

// Waits up to 10 s for the condition; whether it held.
bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 100; ++i, TProgramDriver::Wait(100))
        if (done()) return true;
    return done();
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The visible list of the macro dialog on show.
HWND MacroList() {
    HWND list = nullptr;
    EnumChildWindows(
        FindWindowA("TfrmMacro", nullptr),
        [](HWND child, LPARAM data) -> BOOL {
            char name[64] = {};
            GetClassNameA(child, name, sizeof name);
            if (std::string(name) != "TListView" || !IsWindowVisible(child)) return TRUE;
            *reinterpret_cast<HWND*>(data) = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&list));
    return list;
}

// A left click on the first row of a report list, below its header.
void ClickFirstRow(HWND list) {
    RECT rect{};
    GetWindowRect(list, &rect);
    SetCursorPos(rect.left + 40, rect.top + 30);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

TEST_F(EndToEnd, ShiftF9RunsThePageWhichEditsItselfAndWritesToThePane) {
    const std::string page = File("self.c", "SetTextMemo(\"// ran\");\r\np(\"done\");\r\n");
    TProgramDriver program(FFolder, {page});
    ASSERT_NE(program.MainWindow(), nullptr);
    program.PressKey(VK_F9, true);
    ASSERT_TRUE(WaitFor([&] { return Contains(program.ResultPaneText(), DezASucceeded); })) << program.ResultPaneText();
    EXPECT_EQ(program.ResultPaneText(), std::string("[doVevivu]$ self.c\r\n>done\r\n") + DezASucceeded + "\r\n");
    EXPECT_EQ(program.ActiveEditorText().rfind("// ranSetTextMemo", 0), 0u) << program.ActiveEditorText();
    // The page was changed by its script: quitting asks about it.
    PostMessageA(program.MainWindow(), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.AnswerBox(IDNO), SaveQuestion);
    EXPECT_EQ(program.ExitCode(), 0);
}

TEST_F(EndToEnd, F9ListsTheMacroFolderAndRunsTheChosenFile) {
    const std::filesystem::path macro = FFolder / "Macro";
    std::filesystem::create_directories(macro / "sub" / "deeper");
    File("Macro\\sub\\deeper\\UP.C", "p(\"from UP\");\r\n");
    File("Macro\\sub\\b.rb", "p \"from b\"\r\n");
    File("Macro\\x.dll", "MZ");
    std::filesystem::copy_file(std::string(TESS_RECORDING_RUBY_DIR) + "/complete/msvcrt-ruby18.dll",
                               macro / "msvcrt-ruby18.dll");
    const std::string page = File("page.rb", "p \"from the page\"\r\n");
    TProgramDriver program(FFolder, {page});
    ASSERT_NE(program.MainWindow(), nullptr);

    // The library beside the program makes Ctrl+F9 run the page as Ruby.
    program.PressKey(VK_F9, false, true);
    ASSERT_TRUE(WaitFor([&] { return Contains(program.ResultPaneText(), RubySucceeded); })) << program.ResultPaneText();
    EXPECT_EQ(program.ResultPaneText(), std::string("[Ruby]$ page.rb\r\n>from the page\r\n") + RubySucceeded + "\r\n");

    // F9: the one script file of the first list, deep in a sub-folder, clicked and run with Enter.
    program.PressKey(VK_F9);
    ASSERT_TRUE(WaitFor([] { return FindWindowA("TfrmMacro", nullptr) && IsWindowVisible(FindWindowA("TfrmMacro", nullptr)); }));
    HWND list = MacroList();
    ASSERT_NE(list, nullptr);
    ClickFirstRow(list);
    TProgramDriver::Wait(300);
    program.Type(VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return Contains(program.ResultPaneText(), "UP.C"); })) << program.ResultPaneText();
    ASSERT_TRUE(WaitFor([&] { return Contains(program.ResultPaneText(), DezASucceeded); })) << program.ResultPaneText();
    EXPECT_EQ(program.ResultPaneText(), std::string("[doVevivu]$ UP.C\r\n>from UP\r\n") + DezASucceeded + "\r\n");
    EXPECT_FALSE(IsWindowVisible(FindWindowA("TfrmMacro", nullptr)));
    PostMessageA(program.MainWindow(), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.ExitCode(), 0);
}

}  // namespace
