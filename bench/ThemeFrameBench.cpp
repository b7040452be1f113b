// Themed window frames under Wine, each beside the same window unthemed in the same run: the
// non-client repaint of a 1024 × 768 window (target: 4 ms and at most 3× Wine's own frame), one
// resize step with opaque borders (16 ms) and with transparent corners (25 ms), each at most 3×
// unthemed, a caption button's hover to repainted (10 ms), and a themed window left alone for 10 s
// (under 1 % of a processor).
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

using themebench::ProcessorSeconds;
using themebench::Pump;
using themebench::Seconds;

// Counts the non-client paints a window gets, on top of whatever handles them.
struct TPaintCounter {
    WNDPROC Below = nullptr;
    long Paints = 0;
};
// Index 0 counts for the unthemed window and index 1 for the themed one. The array is global, so
// only one TFramePair may exist at a time.
TPaintCounter Counters[2];

// A window procedure gets no context pointer, so each index compiles to its own function bound to
// its own counter.
template <int Index>
LRESULT CALLBACK Counting(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCPAINT) ++Counters[Index].Paints;
    return CallWindowProcA(Counters[Index].Below, window, message, wParam, lParam);
}

// A main form carrying the theme, one window themed by it and one left as Wine draws it, both
// 1024 × 768.
class TFramePair {
public:
    explicit TFramePair(const std::string& theme, bool opaque = false) {
        static const TStartupStep steps[] = {UserInterfaceStep, ThemeEngineStep, FormSkinnersStep};
        RunStartup(steps);
        FMain = new TForm(nullptr);
        FData = new TSkinData(FMain);
        FData->LoadFromFile(ThemesDir + "/" + theme);
        FData->Loaded();
        // Cleared after the theme is loaded and before the window is themed, so the skinner meets
        // opaque borders from its first paint.
        if (opaque)
            for (auto& border : FData->Borders) border->Trans = 0;
        // Off while both windows are made, so that the plain one stays unthemed; the other is then
        // handed over explicitly by AddForm.
        SkinManager->Enabled = false;
        Plain = Make("Unthemed");
        Themed = Make("Themed");
        SkinManager->Enabled = true;
        SkinManager->AddForm(Themed);
        Pump();
        // Hooked in after theming has settled, so the counter sits above whatever procedure the
        // window has by then and passes every message down to it.
        Counters[0].Below = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(Plain, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Counting<0>)));
        Counters[1].Below = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(Themed, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Counting<1>)));
        // The counters outlive each pair, so counts left by an earlier benchmark are dropped here.
        Counters[0].Paints = Counters[1].Paints = 0;
    }
    // Undoes the constructor in reverse: the procedures go back before the windows die, and the
    // manager outlives the windows it may still be skinning. The pointer is nulled because it is a
    // global that the next pair uses again after its own RunStartup.
    ~TFramePair() {
        SetWindowLongPtrA(Themed, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Counters[1].Below));
        SetWindowLongPtrA(Plain, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Counters[0].Below));
        DestroyWindow(Themed);
        DestroyWindow(Plain);
        Pump();
        delete SkinManager;
        SkinManager = nullptr;
        delete FMain;
    }
    // The cast yields null both when no skinner was found and when it is of another type.
    // Benchmarks check this before timing, and Skinner() may be dereferenced only once it holds.
    bool Ready() const {
        auto* skinner = dynamic_cast<TDovUrurForm*>(SkinManager->FindSkinForm(Themed));
        return Plain && skinner && skinner->SkinState == 1;
    }
    TDovUrurForm* Skinner() const { return dynamic_cast<TDovUrurForm*>(SkinManager->FindSkinForm(Themed)); }
    void Activate(HWND window) {
        SetForegroundWindow(window);
        SetActiveWindow(window);
        // Runs the repaints that activation causes now, so they don't fall into a timed step.
        Pump();
    }

    HWND Plain = nullptr, Themed = nullptr;

private:
    HWND Make(const char* caption) {
        HWND window = CreateWindowExA(0, themebench::PlainWindowClass(), caption, WS_OVERLAPPEDWINDOW, 0, 0, 1024, 768, nullptr, nullptr,
                                      myinstance, nullptr);
        ShowWindow(window, SW_SHOWNOACTIVATE);
        Pump();
        return window;
    }
    TForm* FMain = nullptr;
    TSkinData* FData = nullptr;
};

double RepaintFrame(HWND window) {
    const auto start = std::chrono::steady_clock::now();
    // RDW_UPDATENOW has the paint messages handled before the call returns, so the clock covers
    // the painting itself. With a null rectangle and region the client area is invalidated along
    // with the frame.
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    return Seconds(start);
}

void NonClientRepaint(benchmark::State& state) {
    TFramePair pair("product.skn");
    if (!pair.Ready()) {
        state.SkipWithError("the window was not themed");
        return;
    }
    double themed = 0, plain = 0;
    for (auto _ : state) {
        themed += RepaintFrame(pair.Themed);
        plain += RepaintFrame(pair.Plain);
    }
    // The times compare only if both windows got equally many WM_NCPAINT messages; the zero test
    // catches the case where neither got one.
    if (Counters[0].Paints == 0 || Counters[0].Paints != Counters[1].Paints)
        state.SkipWithError("the two windows were not painted alike");
    const double n = static_cast<double>(state.iterations());
    // Seconds summed over all iterations become milliseconds per repaint: 0.6 s over 200
    // iterations gives 3 ms. The benchmark's own time covers both windows together, so only these
    // counters tell them apart.
    state.counters["themed_ms"] = themed / n * 1e3;
    state.counters["unthemed_ms"] = plain / n * 1e3;
    state.counters["ratio"] = plain > 0 ? themed / plain : 0;
}
BENCHMARK(NonClientRepaint)->Unit(benchmark::kMillisecond)->Iterations(200);

// One step of a resize, alternating between two sizes so every step changes the frame.
double ResizeStep(HWND window, bool wide) {
    const auto start = std::chrono::steady_clock::now();
    SetWindowPos(window, nullptr, 0, 0, wide ? 1024 : 1000, wide ? 768 : 740, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Sends the pending WM_PAINT at once, so client painting counts in this step and isn't left
    // for the next.
    UpdateWindow(window);
    return Seconds(start);
}

void ResizeOneStep(benchmark::State& state) {
    const bool transparent = state.range(0) != 0;
    TFramePair pair(transparent ? "variant.skn" : "product.skn", !transparent);
    if (!pair.Ready()) {
        state.SkipWithError("the window was not themed");
        return;
    }
    double themed = 0, plain = 0;
    // The windows are created at 1024 × 768, so starting with the narrow size makes even the first
    // step a real change.
    bool wide = false;
    for (auto _ : state) {
        themed += ResizeStep(pair.Themed, wide);
        plain += ResizeStep(pair.Plain, wide);
        wide = !wide;
    }
    RECT a{}, b{};
    GetWindowRect(pair.Themed, &a);
    GetWindowRect(pair.Plain, &b);
    if (a.right - a.left != b.right - b.left || a.bottom - a.top != b.bottom - b.top)
        state.SkipWithError("the two windows ended at different sizes");
    const double n = static_cast<double>(state.iterations());
    state.counters["themed_ms"] = themed / n * 1e3;
    state.counters["unthemed_ms"] = plain / n * 1e3;
    state.counters["ratio"] = plain > 0 ? themed / plain : 0;
    state.SetLabel(transparent ? "transparent corners" : "opaque borders");
}
// Argument 0 runs the product theme with its borders forced opaque, 1 the variant theme with its
// borders as loaded.
BENCHMARK(ResizeOneStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(100);

// The mouse moving from one caption button to another: the first drawn normal, the second hot.
void CaptionButtonHover(benchmark::State& state) {
    TFramePair pair("product.skn");
    if (!pair.Ready()) {
        state.SkipWithError("the window was not themed");
        return;
    }
    pair.Activate(pair.Themed);
    TDovUrurForm* skinner = pair.Skinner();
    TWinSysButton* buttons[2] = {};
    int found = 0;
    for (auto& b : skinner->CaptionButtons)
        if (b->Visible && !b->IconButton && found < 2) buttons[found++] = b.get();
    if (found < 2) {
        state.SkipWithError("the caption shows fewer than two buttons");
        return;
    }
    RECT box{};
    GetWindowRect(pair.Themed, &box);
    // Button rectangles count from the window's corner while WM_NCMOUSEMOVE carries screen
    // coordinates, hence the added origin. With the window at (0, 0), a button spanning 960 to 984
    // and 4 to 24 gives (972, 14).
    auto at = [&](TWinSysButton* b) {
        return MAKELPARAM(box.left + (b->Rect.left + b->Rect.right) / 2, box.top + (b->Rect.top + b->Rect.bottom) / 2);
    };
    int hot = 0;
    double themed = 0, plain = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // SendMessageA returns once the window has handled the move, so what is timed is the work
        // done inside that handling.
        SendMessageA(pair.Themed, WM_NCMOUSEMOVE, HTCAPTION, at(buttons[hot]));
        themed += Seconds(start);
        start = std::chrono::steady_clock::now();
        SendMessageA(pair.Plain, WM_NCMOUSEMOVE, HTCAPTION, at(buttons[hot]));
        plain += Seconds(start);
        if (skinner->HotObject != buttons[hot]) state.SkipWithError("the button under the mouse is not hot");
        // Alternates 0, 1, 0, so each move leaves one button and enters the other; staying on one
        // would change nothing after the first move.
        hot = 1 - hot;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["themed_ms"] = themed / n * 1e3;
    state.counters["unthemed_ms"] = plain / n * 1e3;
}
BENCHMARK(CaptionButtonHover)->Unit(benchmark::kMillisecond)->Iterations(200);

// Handles whatever arrives for `seconds`, waiting in between, and answers the share of a
// processor the process used meanwhile.
double IdleShare(double seconds) {
    const double before = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    while (Seconds(start) < seconds) {
        // The 50 ms limit lets the loop look at the clock even when no message comes.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        Pump();
    }
    // Divides by the time really elapsed, since the last wait can overrun: 0.05 s of processor
    // time in 10 s is 0.005, reported as 0.5 %.
    return (ProcessorSeconds() - before) / Seconds(start);
}

void LeftAlone(benchmark::State& state) {
    TFramePair pair("product.skn");
    if (!pair.Ready()) {
        state.SkipWithError("the window was not themed");
        return;
    }
    double themed = 0, plain = 0;
    // Both windows exist during both halves, and only the active one differs. The shares are
    // assigned, not summed, which fits the single iteration of about 20 s.
    for (auto _ : state) {
        pair.Activate(pair.Themed);
        themed = IdleShare(10);
        pair.Activate(pair.Plain);
        plain = IdleShare(10);
    }
    state.counters["themed_cpu_percent"] = themed * 100;
    state.counters["unthemed_cpu_percent"] = plain * 100;
}
BENCHMARK(LeftAlone)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
