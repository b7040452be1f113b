// A menu opened from the keyboard under Wine: from Alt+F on a window's menu bar to its drop-down of
// 30 items painted on screen, on a themed window (its painted bar, owner-drawn items and themed
// popup frame) beside the same window as Wine draws it, in the same run. Target: at most 100 ms
// and at most 2× unthemed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/ThemedWindows.h"
#include "framework/ui/Form.h"
#include "framework/ui/Startup.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/forms/DovUrurForm.h"
#include "theme/forms/FormSkinners.h"

namespace {

const std::string ThemesDir = TESS_THEMES_DIR;
constexpr int ItemCount = 30;
constexpr WPARAM PaintedMark = 0x7E55;  // a WM_NULL posted behind the popup's first paint

using themebench::Pump;

bool IsPopupMenuWindow(HWND window) {
    char name[16] = {};
    return GetClassNameA(window, name, sizeof name) > 0 && std::string(name) == "#32768";
}

// What one opening saw: when the drop-down had finished its first paint, and how many items its
// menu held. The paint may come sent (seen after its procedure returns) or queued (seen when it is
// taken from the queue: the mark posted then is taken only once the paint's dispatch is over).
struct TOpening {
    std::chrono::steady_clock::time_point Painted{};
    bool Done = false;
    bool MarkPosted = false;
    int Items = 0;
};
TOpening Current;

void Finish(HWND popup) {
    if (Current.Done) return;
    Current.Painted = std::chrono::steady_clock::now();
    Current.Done = true;
    Current.Items = GetMenuItemCount(reinterpret_cast<HMENU>(SendMessageA(popup, 0x01E1 /* MN_GETHMENU */, 0, 0)));
    EndMenu();
}

LRESULT CALLBACK AfterProcedure(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_PAINT && IsPopupMenuWindow(sent->hwnd)) Finish(sent->hwnd);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK TakenFromQueue(int code, WPARAM wParam, LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && !Current.Done && IsPopupMenuWindow(msg->hwnd)) {
        if (msg->message == WM_PAINT && !Current.MarkPosted) {
            Current.MarkPosted = PostMessageA(msg->hwnd, WM_NULL, PaintedMark, 0);
        } else if (msg->message == WM_NULL && msg->wParam == PaintedMark) {
            Finish(msg->hwnd);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

HMENU MenuOfThirtyItems() {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    for (int i = 1; i <= ItemCount; ++i)
        AppendMenuA(file, MF_STRING, static_cast<UINT_PTR>(100 + i), ("Item number " + std::to_string(i)).c_str());
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenuA(bar, MF_STRING, 2, "&Edit");
    return bar;
}

// A main form carrying the theme, one window themed by it and one left as Wine draws it, each with
// the same menu bar.
class TMenuPair {
public:
    TMenuPair() {
        static const TStartupStep steps[] = {UserInterfaceStep, ThemeEngineStep, FormSkinnersStep};
        RunStartup(steps);
        FMain = new TForm(nullptr);
        FData = new TSkinData(FMain);
        FData->LoadFromFile(ThemesDir + "/product.skn");
        FData->Loaded();
        SkinManager->Enabled = false;
        Plain = Make("Unthemed");
        Themed = Make("Themed");
        SkinManager->Enabled = true;
        SkinManager->AddForm(Themed);
        Pump();
        FHooks[0] = SetWindowsHookExA(WH_CALLWNDPROCRET, &AfterProcedure, nullptr, GetCurrentThreadId());
        FHooks[1] = SetWindowsHookExA(WH_GETMESSAGE, &TakenFromQueue, nullptr, GetCurrentThreadId());
    }
    ~TMenuPair() {
        for (HHOOK hook : FHooks) UnhookWindowsHookEx(hook);
        SkinManager->Enabled = true;
        DestroyWindow(Themed);
        DestroyWindow(Plain);
        Pump();
        delete SkinManager;
        SkinManager = nullptr;
        delete FMain;
    }
    bool Ready() const {
        auto* skinner = dynamic_cast<TDovUrurForm*>(SkinManager->FindSkinForm(Themed));
        return Plain && skinner && skinner->SkinState == 1 && skinner->SkinMenu;
    }
    // Seconds from Alt+F to the drop-down painted, and the items it showed; the popup of the window
    // left unthemed is left unthemed too.
    double Open(HWND window, int& items) {
        SkinManager->Enabled = window == Themed;
        SetForegroundWindow(window);
        SetActiveWindow(window);
        Pump();
        Current = {};
        const auto start = std::chrono::steady_clock::now();
        PostMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, 'f');
        const auto limit = start + std::chrono::seconds(3);
        while (!Current.Done && std::chrono::steady_clock::now() < limit) {
            Pump();
            if (!Current.Done) MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        }
        items = Current.Items;
        Pump();
        return Current.Done ? std::chrono::duration<double>(Current.Painted - start).count() : -1;
    }

    HWND Plain = nullptr, Themed = nullptr;

private:
    HWND Make(const char* caption) {
        HWND window = CreateWindowExA(0, themebench::PlainWindowClass(), caption, WS_OVERLAPPEDWINDOW, 40, 40, 640, 480, nullptr,
                                      MenuOfThirtyItems(), myinstance, nullptr);
        ShowWindow(window, SW_SHOWNOACTIVATE);
        Pump();
        return window;
    }
    TForm* FMain = nullptr;
    TSkinData* FData = nullptr;
    HHOOK FHooks[2] = {};
};

void AltToDropDownPainted(benchmark::State& state) {
    TMenuPair pair;
    if (!pair.Ready()) {
        state.SkipWithError("the window was not themed");
        return;
    }
    double themed = 0, plain = 0;
    for (auto _ : state) {
        int themedItems = 0, plainItems = 0;
        const double t = pair.Open(pair.Themed, themedItems);
        const double p = pair.Open(pair.Plain, plainItems);
        if (t < 0 || p < 0 || themedItems != ItemCount || plainItems != ItemCount) {
            state.SkipWithError("a drop-down of 30 items was not painted on both windows");
            return;
        }
        themed += t;
        plain += p;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["themed_ms"] = themed / n * 1e3;
    state.counters["unthemed_ms"] = plain / n * 1e3;
    state.counters["ratio"] = plain > 0 ? themed / plain : 0;
}
BENCHMARK(AltToDropDownPainted)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
