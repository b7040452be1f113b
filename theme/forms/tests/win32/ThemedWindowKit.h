#pragma once
// What the themed-window tests share: the theme engine started with the real form skinners, a
// main form carrying a theme component, windows of every kind to theme, and reading back what a
// window's skinner did.
#include "framework/ui/WinApi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/Form.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/forms/DovUrurForm.h"
#include "theme/forms/FormSkinners.h"
#include "theme/testkit/win32/ThemeActionsRun.h"

namespace themedkit {

inline const std::string ThemesDir = TESS_THEMES_DIR;

inline SIZE ClientSize(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return {r.right, r.bottom};
}

inline RECT WindowBox(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

inline bool SameSize(SIZE a, SIZE b) { return a.cx == b.cx && a.cy == b.cy; }

inline void Activate(HWND window) {
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetActiveWindow(window);
    testkit::PumpUntilIdle(300);
}

inline TDovUrurForm* SkinnerOf(HWND window) {
    return SkinManager ? dynamic_cast<TDovUrurForm*>(SkinManager->FindSkinForm(window)) : nullptr;
}

// A plain window of a class of its own, not a framework form.
inline HWND PlainWindow(DWORD style = WS_OVERLAPPEDWINDOW, int width = 260, int height = 180, HMENU menu = nullptr) {
    static const bool registered = [] {
        WNDCLASSA cls{};
        cls.lpfnWndProc = DefWindowProcA;
        cls.hInstance = myinstance;
        cls.hCursor = LoadCursor(nullptr, IDC_ARROW);
        cls.lpszClassName = "TessThemedPlainWindow";
        return RegisterClassA(&cls) != 0;
    }();
    EXPECT_TRUE(registered);
    return CreateWindowExA(0, "TessThemedPlainWindow", "Plain window", style, 300, 200, width, height, nullptr, menu,
                           myinstance, nullptr);
}

// A modeless dialog of the system's dialog class, from a template made here.
HWND PlainDialog(const char* caption);

class ThemedWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const TStartupStep steps[] = {UserInterfaceStep, ThemeEngineStep, FormSkinnersStep};
        RunStartup(steps);
        Main = std::make_unique<TForm>(nullptr);
        Main->SetCaption("Main form");
        Main->SetBounds(20, 20, 300, 200);
        Data = new TSkinData(Main.get());
        Data->SetName("SkinData1");
        Data->LoadFromFile(ThemesDir + "/" + ThemeFile());
        Data->SetActive(true);
    }
    void TearDown() override {
        Main.reset();
        delete SkinManager;
        SkinManager = nullptr;
    }
    virtual std::string ThemeFile() const { return "probe.skn"; }
    // A theme change as the application asks for it: another file, applied to every window.
    void LoadTheme(const std::string& file) {
        Data->LoadFromFile(ThemesDir + "/" + file);
        EXPECT_TRUE(themekit::SettleThemeActions());
    }
    // Theming switched off: every window given back.
    void SwitchOff() {
        Data->SetActive(false);
        EXPECT_TRUE(themekit::SettleThemeActions());
    }

    std::unique_ptr<TForm> Main;
    TSkinData* Data = nullptr;
};

}  // namespace themedkit
