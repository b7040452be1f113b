// The program's windows wear its built-in theme from the first start, and the theme file chosen
// in the settings from the start after the choice, as long as that file is there.
#include "app/win32/tests/EndToEnd.h"

#include "theme/testkit/ProbeColour.h"

namespace {

constexpr UINT IsThemedQuery = 0x3523;  // a themed window answers 1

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
    EXPECT_GT(ProbePixelsAtTheTop(picture), picture.Width);
}

TEST_F(ThemeEndToEnd, AChosenThemeFileThatIsGoneLeavesTheBuiltInTheme) {
    ChooseThemeFile((FFolder / "skin" / "gone.skn").string());
    const testkit::Image picture = ThemedMainWindow();
    ASSERT_GT(picture.Width, 0);
    EXPECT_EQ(ProbePixelsAtTheTop(picture), 0);
}

}  // namespace
