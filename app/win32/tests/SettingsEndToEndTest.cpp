// The settings dialog in the program itself: chosen from the menu, confirmed with OK, and what it
// wrote in force at the next start.
#include "framework/ui/WinApi.h"

#include <shlwapi.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/win32/tests/DialogChildren.h"
#include "app/win32/tests/ProgramDriver.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "framework/core/IniFiles.h"
#include "framework/platform/Files.h"

namespace {

namespace fs = std::filesystem;

// Shift-JIS bytes: only the lead byte is escaped. The trail byte is the plain letter y or z, which
// is no hexadecimal digit and so also ends the escape.
const char* const EucPanel = "\x81yEUC\x81z";              // 【EUC】
const char* const ShiftJisPanel = "\x81yShift-JIS\x81z";   // 【Shift-JIS】

HWND WaitForSettingsDialog() { return WaitForWindowOfClass("TEditForm"); }

// The combo box of the dialog that lists `item`.
HWND ComboListing(HWND dialog, const char* item) {
    // The class is tested first because a window that doesn't know the message usually answers 0,
    // which would pass for a found index. A combo box without the item answers CB_ERR, -1.
    return FindChild(dialog, [item](HWND child) {
        return StrStrIA(ClassNameOf(child).c_str(), "combobox") &&
               SendMessageA(child, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(item)) >= 0;
    });
}

class SettingsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        FFolder = fs::temp_directory_path() / "tess-app-settings-end-to-end";
        // The folder's name is fixed, so whatever an aborted run left there goes first; each test
        // starts without a settings file.
        fs::remove_all(FFolder);
        fs::create_directories(FFolder);
    }
    void TearDown() override { fs::remove_all(FFolder); }
    std::string Settings() { return platform::ReadWholeFile((FFolder / "Tessarine.INI").string()); }

    fs::path FFolder;
};

TEST_F(SettingsEndToEnd, OkFromTheMenuWritesTheFileAndTheNextStartUsesIt) {
    {
        // Lives in this block only, so the first driver is gone before the file is read and the
        // second start is made.
        TProgramDriver program(FFolder, {});
        HWND window = program.MainWindow();
        ASSERT_NE(window, nullptr);
        // Without a settings file the panel shows Shift-JIS, so EUC seen later must come from the
        // dialog.
        EXPECT_NE(program.WaitForText(ShiftJisPanel), nullptr);
        program.ChooseMenu('O', 'O');
        HWND dialog = WaitForSettingsDialog();
        ASSERT_NE(dialog, nullptr);
        // The code page through the tree, as the keyboard goes: its controls are made when it shows.
        HWND tree = ChildOfClass(dialog, "TreeView");
        ASSERT_NE(tree, nullptr);
        ShowPageByKeys(program, tree, 6);
        HWND writeCode = ComboListing(dialog, "08 UTF8N");
        ASSERT_NE(writeCode, nullptr);
        // 04 EUC, chosen as the list tells its parent.
        SendMessageA(writeCode, CB_SETCURSEL, 3, 0);
        // CB_SETCURSEL sends no CBN_SELCHANGE by itself, so the parent is told by hand. Index 3
        // counts from zero: it is the fourth entry, stored below as CHARCODE=4.
        SendMessageA(GetParent(writeCode), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(writeCode), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(writeCode));
        SendMessageA(ChildWithText(dialog, "OK"), BM_CLICK, 0, 0);
        // The status bar follows the new setting at once.
        EXPECT_NE(program.WaitForText(EucPanel), nullptr);
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.ExitCode(), 0);
    }
    const std::string text = Settings();
    std::string sections;
    // Lines end in \r\n: the pattern takes the \r itself, and $ then stands before the \n.
    const std::regex section(R"(^\[([^\]]+)\]\r$)", std::regex::multiline);
    for (std::sregex_iterator it(text.begin(), text.end(), section), end; it != end; ++it) sections += (*it)[1].str() + " ";
    // Names are joined in file order, each with a blank after it, so this checks the order of the
    // sections too.
    EXPECT_EQ(sections, "Property Fountain EDITORPROP READCODE WRITECODE SKIN ") << text;
    // Every blob line holds 64 hexadecimal digits but the last of each blob.
    const std::regex blobLine(R"(_d\d+=([0-9A-F]*)\r\n)");
    int longLines = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), blobLine), end; it != end; ++it) {
        ASSERT_LE((*it)[1].length(), 64) << (*it)[0];
        longLines += (*it)[1].length() == 64;
    }
    // At least eight full lines, 8 * 64 = 512 digits or 256 bytes; without this the loop would
    // also pass on a file with no blob lines.
    EXPECT_GT(longLines, 7);
    EXPECT_NE(text.find("[WRITECODE]\r\nCHARCODE=4\r\nLINECODE=1\r\n"), std::string::npos) << text;
    // Nothing was bound to a stroke here; the section appears once a gesture is, as the next test
    // shows.
    EXPECT_EQ(text.find("GESTURE"), std::string::npos);

    // The same folder again: the settings file is what carries the choice into this start.
    TProgramDriver program(FFolder, {});
    HWND window = program.MainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(program.WaitForText(EucPanel), nullptr);
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.ExitCode(), 0);
}

TEST_F(SettingsEndToEnd, AGestureBoundInTheDialogRunsAfterARestart) {
    {
        TProgramDriver program(FFolder, {});
        HWND window = program.MainWindow();
        ASSERT_NE(window, nullptr);
        program.ChooseMenu('O', 'O');
        HWND dialog = WaitForSettingsDialog();
        ASSERT_NE(dialog, nullptr);
        HWND tree = ChildOfClass(dialog, "TreeView");
        ASSERT_NE(tree, nullptr);
        ShowPageByKeys(program, tree, 8);
        // The gesture page opens on the first row of the first group.
        ASSERT_NE(ChildWithText(dialog, "\x90V\x8bK\x8d\xec\x90\xac"), nullptr);  // 新規作成
        HWND edit = ChildWithText(dialog, "\x95\xd2\x8fW");  // 編集
        ASSERT_NE(edit, nullptr);
        // Posted, because a sent click returns only after its handler does, and a handler running
        // the editor modally would hold the test here.
        PostMessageA(edit, BM_CLICK, 0, 0);
        HWND editor = WaitForWindowOfClass("TCanvasArea");
        ASSERT_NE(editor, nullptr);
        // Repeated steps fold into one, so 222666 is stored as Gesture0=26, and the shorter 2266
        // drawn after the restart is the same gesture.
        program.RightStroke(editor, {100, 60}, "222666");
        PostMessageA(ChildWithText(editor, "OK"), BM_CLICK, 0, 0);
        // Waits at most 100 * 50 ms, five seconds. A destroyed window also counts as not visible,
        // so hiding and destroying both end the wait.
        for (int i = 0; i < 100 && IsWindowVisible(editor); ++i) TProgramDriver::Wait(50);
        ASSERT_FALSE(IsWindowVisible(editor));
        PostMessageA(ChildWithText(dialog, "OK"), BM_CLICK, 0, 0);
        for (int i = 0; i < 100 && IsWindowVisible(dialog); ++i) TProgramDriver::Wait(50);
        ASSERT_FALSE(IsWindowVisible(dialog));
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.ExitCode(), 0);
    }
    EXPECT_NE(Settings().find("[GESTURE]\r\nGesture0=26\r\nGesItem0=acNewPage\r\n"), std::string::npos) << Settings();

    TProgramDriver program(FFolder, {});
    ASSERT_NE(program.MainWindow(), nullptr);
    program.Settle();
    // Counted before the stroke, since the check is for exactly one page more.
    const std::size_t before = program.SettledEditorCount();
    const std::vector<HWND> editors = program.Editors();
    ASSERT_FALSE(editors.empty());
    HWND page = IsWindowVisible(editors.front()) ? editors.front() : editors.back();
    program.RightStroke(page, {60, 30}, "2266");
    EXPECT_EQ(program.SettledEditorCount(), before + 1) << "the stroke bound in the dialog made no page";
}

}  // namespace
