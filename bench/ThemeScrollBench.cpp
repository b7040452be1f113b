// Themed scroll bars under Wine, each beside the same window unthemed in the same run: an
// overlay's repaint against the system's repaint of the bars (target: 3 ms), a keystroke in an
// editor until its pixels are on the screen (at most 1.2× unthemed), wheel-scrolling an editor of
// 10,000 lines (at most 1.3× unthemed), and a drop-down list's thumb held still during a drag
// (under 1 % of a processor).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "bench/ThemedWindows.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorStartup.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Form.h"
#include "framework/ui/Startup.h"
#include "theme/controls/win32/OverlayScrollbar.h"
#include "theme/controls/win32/ScrollbarSkinners.h"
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

// Runs what is pending, waiting a little for what the theme engine posts or sets a timer for.
void Settle(int ms) {
    const auto start = std::chrono::steady_clock::now();
    while (Seconds(start) * 1000 < ms) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        Pump();
    }
}

// What a pair needs started before its main form takes the theme.
const TStartupStep PairSteps[] = {UserInterfaceStep, EditorStep, ThemeEngineStep, FormSkinnersStep,
                                  ScrollbarSkinnersStep};

// Two forms holding the same control, one wearing the product theme and one left as it is.
template <class Control>
class TControlPair {
public:
    TControlPair() : FTheme(PairSteps, ThemesDir + "/product.skn") {
        Plain = Make("Unthemed", 0, false);
        Themed = Make("Themed", 40, true);
    }
    ~TControlPair() {
        delete FThemedForm;
        delete FPlainForm;
        Pump();
    }
    // Shows both forms and lets the theme engine attach its skinners.
    void Show() {
        FPlainForm->Show();
        FThemedForm->Show();
        Settle(800);
    }
    // The bar skinner the theme gave the themed control, null when none.
    TSkinScrollbar* Skinner() const {
        auto* form = dynamic_cast<TDovUrurForm*>(SkinManager->FindSkinForm(FThemedForm->Handle()));
        if (!form) return nullptr;
        for (TSkinControl* skinner : form->ControlList)
            if (auto* bars = dynamic_cast<TSkinScrollbar*>(skinner); bars && bars->FControl == Themed) return bars;
        return nullptr;
    }
    void Activate(TForm* form) {
        SetForegroundWindow(form->Handle());
        Pump();
    }

    Control* Plain = nullptr;
    Control* Themed = nullptr;
    TForm* FPlainForm = nullptr;
    TForm* FThemedForm = nullptr;

private:
    Control* Make(const char* caption, int left, bool themed) {
        auto* form = new TForm(nullptr);
        form->SetCaption(caption);
        // The theme component leaves forms with its disable tag as they are.
        if (!themed) form->SetTag(99);
        form->SetBounds(left, 0, 640, 480);
        auto* control = new Control(form);
        control->SetParent(form);
        control->SetBounds(10, 10, 600, 420);
        (themed ? FThemedForm : FPlainForm) = form;
        return control;
    }
    themebench::TThemedMainForm FTheme;
};

std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + " of the text that the bars scroll through\r\n";
    return text;
}

void OverlayRepaint(benchmark::State& state) {
    TControlPair<TMemo> pair;
    for (TMemo* memo : {pair.Plain, pair.Themed}) {
        memo->SetScrollBars(TScrollStyle::ssVertical);
        memo->Lines()->SetText(Lines(500));
    }
    pair.Show();
    TSkinScrollbar* skinner = pair.Skinner();
    if (!skinner || !skinner->FVScrollbar || !IsWindowVisible(skinner->FVScrollbar->Handle())) {
        state.SkipWithError("the memo's bar got no overlay");
        return;
    }
    const HWND overlay = skinner->FVScrollbar->Handle(), plain = pair.Plain->Handle();
    double themed = 0, unthemed = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        RedrawWindow(overlay, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        themed += Seconds(start);
        // The system draws its bars as part of the window's frame.
        start = std::chrono::steady_clock::now();
        RedrawWindow(plain, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
        unthemed += Seconds(start);
    }
    if (GetScrollPos(pair.Themed->Handle(), SB_VERT) != GetScrollPos(plain, SB_VERT))
        state.SkipWithError("the two bars stand at different places");
    themebench::ReportComparison(state, themed, unthemed);
}
BENCHMARK(OverlayRepaint)->Unit(benchmark::kMillisecond)->Iterations(200);

// What `send` gives the editor, then everything it caused until its pixels are on the screen.
template <class Send>
double UntilOnScreen(TEditor* editor, Send send) {
    const auto start = std::chrono::steady_clock::now();
    send(editor->Handle());
    Pump();
    RedrawWindow(editor->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_FRAME);
    Pump();
    return Seconds(start);
}

// Both editors with their text and both bars from the start, as a page whose text outgrew it:
// the theme takes an editor for a scrolling control when its window has bars at discovery.
void Fill(TControlPair<TEditor>& pair, int lines) {
    for (TEditor* editor : {pair.Plain, pair.Themed}) {
        editor->SetScrollBars(TEditorScrollStyle::ssBoth);
        editor->Lines()->SetText(Lines(lines));
    }
}

template <class Step>
void Compare(benchmark::State& state, TControlPair<TEditor>& pair, Step step) {
    double themed = 0, unthemed = 0;
    for (auto _ : state) {
        themed += step(pair.Themed);
        unthemed += step(pair.Plain);
    }
    themebench::ReportComparison(state, themed, unthemed);
}

void EditorKeystroke(benchmark::State& state) {
    TControlPair<TEditor> pair;
    Fill(pair, 200);
    pair.Show();
    if (!pair.Skinner()) {
        state.SkipWithError("the editor got no bar skinner");
        return;
    }
    Compare(state, pair, [](TEditor* editor) {
        return UntilOnScreen(editor, [](HWND window) { SendMessageA(window, WM_CHAR, 'a', 1); });
    });
    if (pair.Themed->Lines()->Text() != pair.Plain->Lines()->Text()) state.SkipWithError("the two texts differ");
}
BENCHMARK(EditorKeystroke)->Unit(benchmark::kMillisecond)->Iterations(300);

void EditorWheel(benchmark::State& state) {
    TControlPair<TEditor> pair;
    Fill(pair, 10000);
    pair.Show();
    if (!pair.Skinner()) {
        state.SkipWithError("the editor got no bar skinner");
        return;
    }
    // The editor leaves the wheel to the window holding it; the program's main window scrolls the
    // page four lines per notch. A notch here is the wheel message (the theme repaints the bars on
    // it) and those four lines.
    Compare(state, pair, [](TEditor* editor) {
        POINT at{100, 100};
        ClientToScreen(editor->Handle(), &at);
        return UntilOnScreen(editor, [at](HWND window) {
            SendMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(at.x, at.y));
            for (int line = 0; line < 4; ++line) SendMessageA(window, WM_VSCROLL, SB_LINEDOWN, 0);
        });
    });
    if (pair.Themed->TopRow() != pair.Plain->TopRow() || pair.Themed->TopRow() == 0)
        state.SkipWithError(("the two editors scrolled differently: top rows " + std::to_string(pair.Themed->TopRow()) +
                             " themed, " + std::to_string(pair.Plain->TopRow()) + " plain")
                                .c_str());
}
BENCHMARK(EditorWheel)->Unit(benchmark::kMillisecond)->Iterations(300);

void MouseAtScreen(POINT screen, DWORD buttons = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = static_cast<LONG>(screen.x * 65535.0 / (GetSystemMetrics(SM_CXSCREEN) - 1) + 0.5);
    input.mi.dy = static_cast<LONG>(screen.y * 65535.0 / (GetSystemMetrics(SM_CYSCREEN) - 1) + 0.5);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    SendInput(1, &input, sizeof input);
}

// Opens the combo's list, presses its thumb, moves it a little and holds it still for `seconds`
// while this thread runs the drag; answers the share of a processor the process used meanwhile.
double HeldThumbShare(TComboBox* combo, double seconds) {
    combo->SetDroppedDown(true);
    Settle(300);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(combo->Handle(), &info);
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    if (!GetScrollBarInfo(info.hwndList, OBJID_VSCROLL, &bar)) return -1;
    const POINT thumb{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
                      bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2};
    std::atomic<bool> done{false};
    double share = -1;
    std::thread user([&] {
        MouseAtScreen(thumb);
        Sleep(100);
        MouseAtScreen(thumb, MOUSEEVENTF_LEFTDOWN);
        Sleep(100);
        MouseAtScreen({thumb.x, thumb.y + 20});
        Sleep(300);
        const double before = ProcessorSeconds();
        const auto start = std::chrono::steady_clock::now();
        Sleep(static_cast<DWORD>(seconds * 1000));
        share = (ProcessorSeconds() - before) / Seconds(start);
        MouseAtScreen({thumb.x, thumb.y + 20}, MOUSEEVENTF_LEFTUP);
        Sleep(200);
        done = true;
    });
    while (!done) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        Pump();
    }
    user.join();
    combo->SetDroppedDown(false);
    Settle(200);
    return share;
}

void DropListHeldThumb(benchmark::State& state) {
    TControlPair<TComboBox> pair;
    for (TComboBox* combo : {pair.Plain, pair.Themed}) {
        combo->SetStyle(TComboBoxStyle::csDropDownList);
        combo->SetBounds(10, 10, 300, 24);
        for (int i = 0; i < 200; ++i) combo->Items()->Add("Choice " + std::to_string(i));
    }
    pair.Show();
    double themed = 0, unthemed = 0;
    for (auto _ : state) {
        pair.Activate(pair.FThemedForm);
        themed = HeldThumbShare(pair.Themed, 3);
        pair.Activate(pair.FPlainForm);
        unthemed = HeldThumbShare(pair.Plain, 3);
    }
    if (themed < 0 || unthemed < 0) state.SkipWithError("a list had no bar to drag");
    state.counters["themed_cpu_percent"] = themed * 100;
    state.counters["unthemed_cpu_percent"] = unthemed * 100;
}
BENCHMARK(DropListHeldThumb)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
