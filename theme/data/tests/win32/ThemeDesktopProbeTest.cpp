// What the themed-window tests stand on: a Wine virtual desktop in which Wine draws every frame
// itself, the creation hook's three notices, and what Wine answers where the theme engine
// branches (recorded, not worked around).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/ui/testkit/GuiTestKit.h"

namespace {

constexpr const char* ProbeClass = "TessDesktopProbe";

// Registers the class on the first call through the static initialiser, since registering the same
// name twice fails. The window comes back hidden, as WS_VISIBLE is not set, and the caller has to
// show and destroy it.
HWND CaptionedWindow() {
    static const bool registered = [] {
        WNDCLASSA cls{};
        cls.lpfnWndProc = DefWindowProcA;
        cls.hInstance = GetModuleHandleA(nullptr);
        cls.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
        cls.lpszClassName = ProbeClass;
        return RegisterClassA(&cls) != 0;
    }();
    EXPECT_TRUE(registered);
    return CreateWindowExA(0, ProbeClass, "", WS_OVERLAPPEDWINDOW, 100, 100, 320, 200, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// Puts a system colour into the form that captured pixels have, so the two can be compared
// directly.
std::uint32_t SysRgb(int index) { return testkit::Rgb(static_cast<TColor>(GetSysColor(index))); }

// Tests each colour channel separately and takes a and b in either order, with a tolerance of 2 at
// both ends. For channel values 16 and 64 it accepts 14 to 66.
bool Between(std::uint32_t value, std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16}) {
        const int v = (value >> shift) & 0xFF, x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
        if (v < std::min(x, y) - 2 || v > std::max(x, y) + 2) return false;
    }
    return true;
}

TEST(ThemeDesktop, IsAVirtualDesktopOfTheAgreedSizeAndDepth) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    HDC screen = GetDC(nullptr);
    EXPECT_GE(GetDeviceCaps(screen, BITSPIXEL), 24);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
    ReleaseDC(nullptr, screen);
    // Wine's own visual theme stays off: frames are the classic ones the engine replaces.
    HMODULE uxtheme = LoadLibraryA("uxtheme.dll");
    // A missing library or a missing export skips the check and does not fail it.
    if (uxtheme) {
        auto isThemeActive = reinterpret_cast<BOOL(WINAPI*)()>(reinterpret_cast<void*>(GetProcAddress(uxtheme, "IsThemeActive")));
        if (isThemeActive) {
            EXPECT_FALSE(isThemeActive());
        }
    }
}

TEST(ThemeDesktop, WineDrawsTheFrameOfAPlainCaptionedWindow) {
    HWND window = CaptionedWindow();
    ShowWindow(window, SW_SHOW);
    // The caption check below compares with the active colours, so the window has to be in the
    // foreground when it is captured.
    SetForegroundWindow(window);
    testkit::PumpUntilIdle(500);
    const testkit::Image shot = testkit::CaptureWindowWithFrame(window);
    // These stop the test on a wrong size, because the sample points below are computed from it.
    ASSERT_EQ(shot.Width, 320);
    ASSERT_EQ(shot.Height, 200);
    const int border = GetSystemMetrics(SM_CXFRAME);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    // The caption bar, between the active caption's two gradient colours.
    const std::uint32_t bar = shot.At(shot.Width / 2, border + caption / 2);
    EXPECT_TRUE(Between(bar, SysRgb(COLOR_ACTIVECAPTION), SysRgb(COLOR_GRADIENTACTIVECAPTION))) << std::hex << bar;
    // The outer edge, one of the frame's own colours, never the window's client colour.
    const std::uint32_t edge = shot.At(0, shot.Height / 2);
    const std::vector<std::uint32_t> frameColours = {SysRgb(COLOR_3DLIGHT),    SysRgb(COLOR_3DHILIGHT), SysRgb(COLOR_3DFACE),
                                                     SysRgb(COLOR_3DSHADOW),   SysRgb(COLOR_3DDKSHADOW),
                                                     SysRgb(COLOR_ACTIVEBORDER), SysRgb(COLOR_WINDOWFRAME)};
    EXPECT_NE(std::find(frameColours.begin(), frameColours.end(), edge), frameColours.end()) << std::hex << edge;
    // A point 20 pixels above the bottom frame lies in the client area, which DefWindowProc has
    // filled with the class's COLOR_WINDOW brush.
    EXPECT_EQ(shot.At(shot.Width / 2, shot.Height - border - 20), SysRgb(COLOR_WINDOW));
    DestroyWindow(window);
}

// Filled by ProbeCbt while the hook is installed and read by the test afterwards. MessageBoxStyle
// means something only once MessageBoxSeen is true.
struct HookNotices {
    std::vector<std::pair<int, HWND>> Seen;
    DWORD MessageBoxStyle = 0;
    bool MessageBoxSeen = false;
};
// Points at a local of the running test. While it is null, ProbeCbt records nothing and just
// passes the call on.
HookNotices* Notices = nullptr;
HHOOK ProbeHook = nullptr;

// Records each notice and passes it on. The hook contract wants negative codes handed to the next
// hook untouched, and a nonzero result could forbid the creation or activation, so the next hook's
// answer is returned.
LRESULT CALLBACK ProbeCbt(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0 && Notices) {
        HWND window = reinterpret_cast<HWND>(wParam);
        Notices->Seen.emplace_back(code, window);
        char name[64] = {};
        GetClassNameA(window, name, sizeof name);
        // #32770 is the system's dialog class, which message boxes use. lParam points at creation
        // data for HCBT_CREATEWND alone, so the code is tested before the cast. The first dialog's
        // style is kept and later ones are ignored.
        if (code == HCBT_CREATEWND && std::string(name) == "#32770" && !Notices->MessageBoxSeen) {
            Notices->MessageBoxSeen = true;
            Notices->MessageBoxStyle = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs->style;
        }
    }
    return CallNextHookEx(ProbeHook, code, wParam, lParam);
}

TEST(ThemeDesktop, TheCreationHookHearsOfCreationActivationAndDestruction) {
    HookNotices notices;
    Notices = &notices;
    // The hook covers this thread alone and its procedure lies in this process, so no module
    // handle is needed.
    ProbeHook = SetWindowsHookExA(WH_CBT, &ProbeCbt, nullptr, GetCurrentThreadId());
    ASSERT_NE(ProbeHook, nullptr);
    HWND window = CaptionedWindow();
    ShowWindow(window, SW_SHOW);
    SetActiveWindow(window);
    testkit::PumpUntilIdle(200);
    DestroyWindow(window);
    // Matches the window as well as the code, since other windows of this thread send notices too.
    auto seen = [&](int code) {
        for (const auto& [c, w] : notices.Seen)
            if (c == code && w == window) return true;
        return false;
    };
    EXPECT_TRUE(seen(HCBT_CREATEWND));
    EXPECT_TRUE(seen(HCBT_ACTIVATE));
    EXPECT_TRUE(seen(HCBT_DESTROYWND));

    // Where the engine branches: whether the system's message boxes force themselves forward
    // (which keeps them unthemed) and the version the system gives.
    {
        // MessageBoxA does not return until the box is answered, so the answerer has to exist
        // before the call.
        testkit::MessageBoxAnswerer answerer(IDOK);
        MessageBoxA(nullptr, "probe", "probe", MB_OK);
    }
    // The hook goes before the pointer is cleared, and both before the ASSERT below: a failed
    // ASSERT leaves the test at once, and notices is a local.
    UnhookWindowsHookEx(ProbeHook);
    Notices = nullptr;
    ASSERT_TRUE(notices.MessageBoxSeen);
    char text[32];
    std::snprintf(text, sizeof text, "%d", (notices.MessageBoxStyle & DS_SETFOREGROUND) ? 1 : 0);
    RecordProperty("message_box_ds_setforeground", text);
    // The buffer is used again here, and the printf below relies on it still holding the version.
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(GetVersion()));
    RecordProperty("get_version", text);
    std::printf("message box style 0x%08lX (DS_SETFOREGROUND %s); GetVersion %s\n",
                static_cast<unsigned long>(notices.MessageBoxStyle),
                (notices.MessageBoxStyle & DS_SETFOREGROUND) ? "set" : "clear", text);
}

}  // namespace
