// A theme file chosen on the settings dialog's theme page is worn at once and from the next
// start until it is unticked, a chosen file that is gone is said and leaves the built-in theme,
// and the preview shows a chosen theme on its own window alone.
#include "app/win32/tests/DialogChildren.h"
#include "app/win32/tests/ThemeEndToEnd.h"

namespace {

const char* const UseThemeBox = "\x83" "e\x81[\x83}\x83t\x83@\x83" "C\x83\x8b\x82\xf0\x97\x98\x97p\x82\xb7\x82\xe9";  // テーマファイルを利用する
const char* const PreviewButton =
    "\x91I\x91\xf0\x82\xb5\x82\xbd\x83" "e\x81[\x83}\x82\xf0\x8am\x94" "F\x82\xb7\x82\xe9";  // 選択したテーマを確認する
const char* const CloseButton = "\x95\xc2\x82\xb6\x82\xe9";  // 閉じる
// 指定したテーマファイルが存在しませんので
const char* const MissingThemeFirstLine = "\x8ew\x92\xe8\x82\xb5\x82\xbd\x83" "e\x81[\x83}\x83t\x83@\x83" "C\x83\x8b\x82\xaa\x91\xb6\x8d\xdd\x82\xb5\x82\xdc\x82\xb9\x82\xf1\x82\xcc\x82\xc5";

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

}  // namespace
