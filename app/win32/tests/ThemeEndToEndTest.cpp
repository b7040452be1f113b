// The program's windows wear its built-in theme from the first start, pages opened later wear it
// as they are typed into and scrolled, the theme file chosen on the settings dialog's theme page
// at once and from the start after the choice, as long as that file is there, and the preview
// shows a chosen theme on its own window alone.
#include "app/win32/MainTexts.h"
#include "app/win32/tests/DialogChildren.h"
#include "app/win32/tests/EndToEnd.h"
#include "framework/ui/testkit/GuiTestKit.h"

#include "theme/testkit/ProbeColour.h"

namespace {

constexpr UINT IsThemedQuery = 0x3523;  // a themed window answers 1

const char* const UseThemeBox = "\x83" "e\x81[\x83}\x83t\x83@\x83" "C\x83\x8b\x82\xf0\x97\x98\x97p\x82\xb7\x82\xe9";  // テーマファイルを利用する
const char* const PreviewButton =
    "\x91I\x91\xf0\x82\xb5\x82\xbd\x83" "e\x81[\x83}\x82\xf0\x8am\x94" "F\x82\xb7\x82\xe9";  // 選択したテーマを確認する
const char* const CloseButton = "\x95\xc2\x82\xb6\x82\xe9";  // 閉じる
// 指定したテーマファイルが存在しませんので
const char* const MissingThemeFirstLine = "\x8ew\x92\xe8\x82\xb5\x82\xbd\x83" "e\x81[\x83}\x83t\x83@\x83" "C\x83\x8b\x82\xaa\x91\xb6\x8d\xdd\x82\xb5\x82\xdc\x82\xb9\x82\xf1\x82\xcc\x82\xc5";

bool WaitUntilThemed(HWND window) {
    for (int waited = 0; waited < 10000; waited += 100) {
        DWORD_PTR answer = 0;
        if (SendMessageTimeoutA(window, IsThemedQuery, 0, 0, SMTO_ABORTIFHUNG, 1000, &answer) && answer == 1) {
            TProgramDriver::Wait(500);  // its first themed paint
            return true;
        }
        TProgramDriver::Wait(100);
    }
    return false;
}

// The pixels of the window's top rows (frame and caption) that a probe theme paints.
int ProbePixelsAtTheTop(const testkit::Image& picture) {
    int probes = 0;
    for (int y = 0; y < std::min(picture.Height, 12); ++y)
        for (int x = 0; x < picture.Width; ++x)
            if (DecodeProbeColour(picture.At(x, y))) ++probes;
    return probes;
}

bool WearsProbeTheme(const testkit::Image& picture) { return ProbePixelsAtTheTop(picture) > picture.Width; }

// Waits until the main window wears the probe theme, or until it no longer does: a new theme is
// taken by every window from the theme manager's timer, a moment after it was chosen.
bool WaitForProbeTheme(TProgramDriver& program, bool worn) {
    for (int tries = 0; tries < 20; ++tries) {
        const testkit::Image picture = program.Picture();
        if (picture.Width > 0 && WearsProbeTheme(picture) == worn) return true;
        TProgramDriver::Wait(200);
    }
    return false;
}

// The settings dialog opened from its menu. Its item's key is typed only once the drop-down is
// seen open: a key typed while no drop-down is open would go into the page instead.
HWND OpenSettingsDialog(TProgramDriver& program) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!program.OpenDropDown('O')) continue;
        program.Type('O');
        if (HWND dialog = WaitForWindowOfClass("TEditForm")) return dialog;
    }
    return nullptr;
}

// The settings dialog on its theme page ("外観", the fifth node of its tree).
HWND OpenThemePage(TProgramDriver& program) {
    HWND dialog = OpenSettingsDialog(program);
    HWND tree = dialog ? ChildOfClass(dialog, "TreeView") : nullptr;
    if (!tree) return nullptr;
    ShowPageByKeys(program, tree, 4);
    for (int i = 0; i < 50 && !ChildWithText(dialog, UseThemeBox); ++i) TProgramDriver::Wait(100);
    return ChildWithText(dialog, UseThemeBox) ? dialog : nullptr;
}

void TickThemeBox(HWND dialog, bool ticked) {
    HWND box = ChildWithText(dialog, UseThemeBox);
    if ((SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED) != ticked) SendMessageA(box, BM_CLICK, 0, 0);
}

// The file chosen in the theme page's list as a click chooses it.
bool ChooseListedTheme(HWND dialog, const char* name) {
    HWND list = ListListing(dialog, name);
    if (!list) return false;
    const LRESULT index = SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    return true;
}

// The theme page of a program started in its theme.
HWND ThemePageOfThemedProgram(TProgramDriver& program) {
    HWND window = program.MainWindow();
    return window && WaitUntilThemed(window) ? OpenThemePage(program) : nullptr;
}

// The theme box ticked and the probe theme chosen from the list, as a user chooses a theme.
HWND ProbeThemeChosen(HWND dialog) {
    if (!dialog) return nullptr;
    TickThemeBox(dialog, true);
    return ChooseListedTheme(dialog, "probe.skn") ? dialog : nullptr;
}

bool WaitUntilGone(HWND window) {
    for (int i = 0; i < 100 && IsWindowVisible(window); ++i) TProgramDriver::Wait(50);
    return !IsWindowVisible(window);
}

class ThemeEndToEnd : public EndToEnd {
protected:
    void ChooseThemeFile(const std::string& path) {
        File("Tessarine.INI", "[SKIN]\r\nUSE=1\r\nFILENAME=" + path + "\r\n");
    }
    std::string ProbeThemeInSkinFolder() {
        std::filesystem::create_directories(FFolder / "skin");
        const auto target = FFolder / "skin" / "probe.skn";
        std::filesystem::copy_file(std::string(TESS_THEMES_DIR) + "/probe.skn", target);
        return target.string();
    }
    // Starts the program, waits for its main window to be themed, and gives the picture of it.
    testkit::Image ThemedMainWindow() {
        TProgramDriver program(FFolder, {});
        HWND window = program.MainWindow();
        EXPECT_NE(window, nullptr);
        if (!window) return {};
        EXPECT_TRUE(WaitUntilThemed(window));
        testkit::Image picture = program.Picture();
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.ExitCode(), 0);
        return picture;
    }
};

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

TEST_F(ThemeEndToEnd, AThemeChosenOnTheThemePageIsWornAtOnceAndAtTheNextStartUntilItIsUnticked) {
    ProbeThemeInSkinFolder();
    {
        TProgramDriver program(FFolder, {});
        HWND dialog = ProbeThemeChosen(ThemePageOfThemedProgram(program));
        ASSERT_NE(dialog, nullptr);
        SendMessageA(ChildWithText(dialog, "OK"), BM_CLICK, 0, 0);
        ASSERT_TRUE(WaitUntilGone(dialog));
        EXPECT_TRUE(WaitForProbeTheme(program, true)) << "the chosen theme was not worn after OK";
        PostMessageA(program.MainWindow(), WM_CLOSE, 0, 0);
        EXPECT_EQ(program.ExitCode(), 0);
    }
    EXPECT_EQ(Setting("SKIN", "USE"), "1");
    EXPECT_EQ(Setting("SKIN", "FILENAME"), (FFolder / "skin" / "probe.skn").string());
    {
        TProgramDriver program(FFolder, {});
        HWND window = program.MainWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(WaitForProbeTheme(program, true)) << "the chosen theme was not worn at the next start";
        HWND dialog = OpenThemePage(program);
        ASSERT_NE(dialog, nullptr);
        TickThemeBox(dialog, false);
        SendMessageA(ChildWithText(dialog, "OK"), BM_CLICK, 0, 0);
        ASSERT_TRUE(WaitUntilGone(dialog));
        EXPECT_TRUE(WaitForProbeTheme(program, false)) << "unticking did not bring back the built-in theme";
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.ExitCode(), 0);
    }
    EXPECT_EQ(Setting("SKIN", "USE"), "0");
}

TEST_F(ThemeEndToEnd, ApplyingAThemeFileThatIsGoneSaysSoAndKeepsTheBuiltInTheme) {
    ChooseThemeFile((FFolder / "skin" / "gone.skn").string());
    TProgramDriver program(FFolder, {});
    HWND dialog = ThemePageOfThemedProgram(program);
    ASSERT_NE(dialog, nullptr);
    // The box is ticked from the settings and no file is chosen: the file in use is kept, and it
    // is gone. The message waits for its answer inside OK, so OK is only posted.
    PostMessageA(ChildWithText(dialog, "OK"), BM_CLICK, 0, 0);
    EXPECT_NE(program.AnswerBox(IDOK).find(MissingThemeFirstLine), std::string::npos);
    ASSERT_TRUE(WaitUntilGone(dialog));
    EXPECT_TRUE(WaitForProbeTheme(program, false));
    PostMessageA(program.MainWindow(), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.ExitCode(), 0);
    EXPECT_EQ(Setting("SKIN", "USE"), "0");
    EXPECT_EQ(Setting("SKIN", "FILENAME"), "");
}

TEST_F(ThemeEndToEnd, ThePreviewWearsTheChosenThemeWhileTheMainWindowKeepsItsOwn) {
    ProbeThemeInSkinFolder();
    TProgramDriver program(FFolder, {});
    HWND dialog = ProbeThemeChosen(ThemePageOfThemedProgram(program));
    ASSERT_NE(dialog, nullptr);
    HWND window = program.MainWindow();
    PostMessageA(ChildWithText(dialog, PreviewButton), BM_CLICK, 0, 0);
    HWND preview = WaitForWindowOfClass("TSkinForm");
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(WaitUntilThemed(preview));
    EXPECT_TRUE(WearsProbeTheme(testkit::CaptureWindowWithFrame(preview)));
    EXPECT_FALSE(WearsProbeTheme(testkit::CaptureWindowWithFrame(window)));
    PostMessageA(preview, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntilGone(preview));
    PostMessageA(ChildWithText(dialog, CloseButton), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntilGone(dialog));
    EXPECT_TRUE(WaitForProbeTheme(program, false));
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.ExitCode(), 0);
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
