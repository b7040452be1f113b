#pragma once
// What the theme benchmarks under Wine share: running the thread's pending messages, clocks of
// wall and processor time, and the window class of their plain top-level windows.
#include "framework/ui/WinApi.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <span>
#include <string>

#include "framework/ui/Form.h"
#include "framework/ui/Startup.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinManage.h"

namespace themebench {

inline void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

inline double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Handles what arrives until `done` holds once nothing is left to handle (no paint is then
// pending either); false when that takes longer than `bound` seconds.
template <class Done>
bool PumpUntil(Done done, double bound = 10) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        Pump();
        if (done()) return true;
        if (Seconds(start) > bound) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
}

// The processor time the process has used so far, in seconds.
inline double ProcessorSeconds() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto seconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

// Reports the mean times of a themed and an unthemed run over the iterations, and their ratio.
inline void ReportComparison(benchmark::State& state, double themedSeconds, double unthemedSeconds) {
    const double n = static_cast<double>(state.iterations());
    state.counters["themed_ms"] = themedSeconds / n * 1e3;
    state.counters["unthemed_ms"] = unthemedSeconds / n * 1e3;
    state.counters["ratio"] = unthemedSeconds > 0 ? themedSeconds / unthemedSeconds : 0;
}

// A class of plain windows filled with the face colour; null when it cannot be registered.
inline const char* PlainWindowClass() {
    static const bool registered = [] {
        WNDCLASSA cls{};
        cls.lpfnWndProc = DefWindowProcA;
        cls.hInstance = myinstance;
        cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        cls.lpszClassName = "TessBenchPlainWindow";
        return RegisterClassA(&cls) != 0;
    }();
    return registered ? "TessBenchPlainWindow" : nullptr;
}

// A main form wearing a theme file after the given start-up steps. Kept as the first member of a
// benchmark's pair of windows, it goes last, with the theme manager, after the pair's own forms.
class TThemedMainForm {
public:
    TThemedMainForm(std::span<const TStartupStep> steps, const std::string& themeFile) {
        RunStartup(steps);
        FMain = new TForm(nullptr);
        FData = new TSkinData(FMain);
        FData->LoadFromFile(themeFile);
        FData->SetActive(true);
    }
    ~TThemedMainForm() {
        delete FMain;
        delete SkinManager;
        SkinManager = nullptr;
    }
    TThemedMainForm(const TThemedMainForm&) = delete;
    TThemedMainForm& operator=(const TThemedMainForm&) = delete;

private:
    TForm* FMain = nullptr;
    TSkinData* FData = nullptr;
};

}  // namespace themebench
