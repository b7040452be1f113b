#pragma once
// The program started in a folder whose settings choose a theme file, and how a test sees which
// theme its windows wear: the probe theme paints colours no other theme uses.
#include <algorithm>
#include <filesystem>
#include <string>

#include "app/win32/tests/EndToEnd.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/testkit/ProbeColour.h"

inline constexpr UINT IsThemedQuery = 0x3523;  // a themed window answers 1

inline bool WaitUntilThemed(HWND window) {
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
inline int ProbePixelsAtTheTop(const testkit::Image& picture) {
    int probes = 0;
    for (int y = 0; y < std::min(picture.Height, 12); ++y)
        for (int x = 0; x < picture.Width; ++x)
            if (DecodeProbeColour(picture.At(x, y))) ++probes;
    return probes;
}

inline bool WearsProbeTheme(const testkit::Image& picture) { return ProbePixelsAtTheTop(picture) > picture.Width; }

// Waits until the main window wears the probe theme, or until it no longer does: a new theme is
// taken by every window from the theme manager's timer, a moment after it was chosen.
inline bool WaitForProbeTheme(TProgramDriver& program, bool worn) {
    for (int tries = 0; tries < 20; ++tries) {
        const testkit::Image picture = program.Picture();
        if (picture.Width > 0 && WearsProbeTheme(picture) == worn) return true;
        TProgramDriver::Wait(200);
    }
    return false;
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
