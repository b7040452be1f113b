// The settings dialog in the program itself: chosen from the menu, confirmed with OK, and what it
// wrote in force at the next start.
#include "framework/ui/WinApi.h"

#include <shlwapi.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "app/win32/tests/ProgramDriver.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "framework/core/IniFiles.h"
#include "framework/platform/Files.h"

namespace {

namespace fs = std::filesystem;

const char* const EucPanel = "\x81yEUC\x81z";              // 【EUC】
const char* const ShiftJisPanel = "\x81yShift-JIS\x81z";   // 【Shift-JIS】

// The settings dialog of the program, waited for up to 10 s.
HWND WaitForSettingsDialog() {
    for (int i = 0; i < 200; ++i) {
        HWND dialog = FindWindowA("TEditForm", nullptr);
        if (dialog && IsWindowVisible(dialog)) return dialog;
        Sleep(50);
    }
    return nullptr;
}

// The first child window of the dialog that `matches` accepts.
HWND FindChild(HWND dialog, const std::function<bool(HWND)>& matches) {
    struct Search {
        const std::function<bool(HWND)>& matches;
        HWND found = nullptr;
    } search{matches};
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            if (!search->matches(child)) return TRUE;
            search->found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string ClassNameOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// The combo box of the dialog that lists `item`.
HWND ComboListing(HWND dialog, const char* item) {
    return FindChild(dialog, [item](HWND child) {
        return StrStrIA(ClassNameOf(child).c_str(), "combobox") &&
               SendMessageA(child, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(item)) >= 0;
    });
}

// The first child whose class name holds `part`.
HWND ChildOfClass(HWND dialog, const char* part) {
    return FindChild(dialog, [part](HWND child) { return StrStrIA(ClassNameOf(child).c_str(), part) != nullptr; });
}

HWND ChildWithText(HWND dialog, const char* text) {
    return FindChild(dialog, [text](HWND child) {
        char buffer[256] = {};
        GetWindowTextA(child, buffer, sizeof buffer);
        return std::string(buffer) == text;
    });
}

class SettingsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        FFolder = fs::temp_directory_path() / "tess-app-settings-end-to-end";
        fs::remove_all(FFolder);
        fs::create_directories(FFolder);
    }
    void TearDown() override { fs::remove_all(FFolder); }
    std::string Settings() { return platform::ReadWholeFile((FFolder / "Tessarine.INI").string()); }

    fs::path FFolder;
};

TEST_F(SettingsEndToEnd, OkFromTheMenuWritesTheFileAndTheNextStartUsesIt) {
    {
        TProgramDriver program(FFolder, {});
        HWND window = program.MainWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_NE(program.WaitForText(ShiftJisPanel), nullptr);
        program.ChooseMenu('O', 'O');
        HWND dialog = WaitForSettingsDialog();
        ASSERT_NE(dialog, nullptr);
        // The code page through the tree, as the keyboard goes: its controls are made when it shows.
        HWND tree = ChildOfClass(dialog, "TreeView");
        ASSERT_NE(tree, nullptr);
        RECT place{};
        GetWindowRect(tree, &place);
        testkit::ClickAtScreen({place.left + 20, place.top + 8});
        Sleep(300);
        for (int i = 0; i < 6; ++i) testkit::PressKey(VK_DOWN);
        Sleep(500);
        HWND writeCode = ComboListing(dialog, "08 UTF8N");
        ASSERT_NE(writeCode, nullptr);
        // 04 EUC, chosen as the list tells its parent.
        SendMessageA(writeCode, CB_SETCURSEL, 3, 0);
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
    const std::regex section(R"(^\[([^\]]+)\]\r$)", std::regex::multiline);
    for (std::sregex_iterator it(text.begin(), text.end(), section), end; it != end; ++it) sections += (*it)[1].str() + " ";
    EXPECT_EQ(sections, "Property Fountain EDITORPROP READCODE WRITECODE SKIN ") << text;
    // Every blob line holds 64 hexadecimal digits but the last of each blob.
    const std::regex blobLine(R"(_d\d+=([0-9A-F]*)\r\n)");
    int longLines = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), blobLine), end; it != end; ++it) {
        ASSERT_LE((*it)[1].length(), 64) << (*it)[0];
        longLines += (*it)[1].length() == 64;
    }
    EXPECT_GT(longLines, 7);
    EXPECT_NE(text.find("[WRITECODE]\r\nCHARCODE=4\r\nLINECODE=1\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("GESTURE"), std::string::npos);

    TProgramDriver program(FFolder, {});
    HWND window = program.MainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(program.WaitForText(EucPanel), nullptr);
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.ExitCode(), 0);
}

}  // namespace
