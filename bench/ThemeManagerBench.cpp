// The theme manager under Wine: what its creation hook costs each window made and destroyed
// (hidden windows, with the hook against without it, in the same run; target: at most 20 µs more
// a window), and a theme component loading the product theme from its file (target: 80 ms). A
// hook that only passes on runs in the same loop too, so what Wine's hook calls cost apart from
// the manager's own work shows (`bare_us`, `own_us`).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "framework/ui/Startup.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinManage.h"

namespace {

const std::string ThemesDir = TESS_THEMES_DIR;

void Start() {
    static const TStartupStep steps[] = {UserInterfaceStep, ThemeEngineStep};
    RunStartup(steps);
}

const char* HiddenClass() {
    static const bool registered = [] {
        WNDCLASSA cls{};
        cls.lpfnWndProc = DefWindowProcA;
        cls.hInstance = myinstance;
        cls.lpszClassName = "TessBenchHidden";
        return RegisterClassA(&cls) != 0;
    }();
    return registered ? "TessBenchHidden" : nullptr;
}

// Makes and destroys `count` hidden windows; answers the seconds taken and how many were made.
double MakeAndDestroy(int count, int& made) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        HWND window = CreateWindowExA(0, HiddenClass(), "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80, nullptr, nullptr,
                                      myinstance, nullptr);
        if (window) ++made;
        DestroyWindow(window);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void HookCostPerWindow(benchmark::State& state) {
    Start();
    TSkinData data(nullptr);
    data.LoadFromFile(ThemesDir + "/product.skn");
    data.Loaded();
    constexpr int Windows = 200;
    double hooked = 0, plain = 0, bare = 0;
    int madeHooked = 0, madePlain = 0, madeBare = 0;
    for (auto _ : state) {
        plain += MakeAndDestroy(Windows, madePlain);
        SkinManager->InstallHook();
        hooked += MakeAndDestroy(Windows, madeHooked);
        UnhookWindowsHookEx(SkinManager->CBTHook);
        SkinManager->CBTHook = nullptr;
        HHOOK passOn = SetWindowsHookExA(WH_CBT, &SkinHookCallRet, nullptr, GetCurrentThreadId());
        bare += MakeAndDestroy(Windows, madeBare);
        UnhookWindowsHookEx(passOn);
    }
    if (madeHooked != madePlain || madeBare != madePlain || madePlain == 0)
        state.SkipWithError("the runs made different windows");
    const double n = static_cast<double>(madePlain);
    state.counters["hooked_us"] = hooked / n * 1e6;
    state.counters["plain_us"] = plain / n * 1e6;
    state.counters["bare_us"] = bare / n * 1e6;
    state.counters["extra_us"] = (hooked - plain) / n * 1e6;
    state.counters["own_us"] = (hooked - bare) / n * 1e6;
    state.counters["ratio"] = plain > 0 ? hooked / plain : 0;
    delete SkinManager;
    SkinManager = nullptr;
}
BENCHMARK(HookCostPerWindow)->Unit(benchmark::kMillisecond);

void LoadProductThemeFromFile(benchmark::State& state) {
    Start();
    TSkinData data(nullptr);
    for (auto _ : state) {
        data.LoadFromFile(ThemesDir + "/product.skn");
        if (data.Empty || data.SkinName != "Tessarine") state.SkipWithError("the product theme did not load");
    }
    delete SkinManager;
    SkinManager = nullptr;
}
BENCHMARK(LoadProductThemeFromFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
