// The program's main window under Wine with ten pages, each holding a few hundred lines, fully
// repainted (frame, menu bar, tool bar, tabs, the page on show, status bar): in its theme against
// the same window with the theme given back, in turns in the same run (target: at most 3×).
#include "framework/ui/WinApi.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/win32/MainForm.h"
#include "app/win32/ProgramStartup.h"
#include "bench/ThemedWindows.h"
#include "editor/win32/Editor.h"
#include "framework/ui/Application.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/data/win32/Skinners.h"

namespace {

using themebench::Pump;
using themebench::PumpUntil;
using themebench::Seconds;

constexpr int Pages = 10;
constexpr UINT WholeRepaint = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW;

bool Themed() {
    TFormSkinner* skinner = SkinManager ? SkinManager->FindSkinForm(Form1->Handle()) : nullptr;
    return skinner && skinner->SkinState == 1;
}

// The theme switched on or off as the manager's timer would do it, at once.
bool WearTheme(bool on) {
    Form1->SkinData1->SetActive(on);
    if (SkinManager->ActionSkinData) SkinManager->OnTimer(nullptr);
    return PumpUntil([on] { return Themed() == on; });
}

// The program's forms made as it makes them, the main window shown with ten filled pages.
bool StartWithTenPages() {
    RunProgramStartup();
    Application->Initialize();
    Application->SetTitle("Tessarine");
    CreateProgramForms();
    Form1->EndProcess = [](int) {};
    Form1->Show();
    Pump();
    for (int page = 0; page < Pages; ++page) {
        if (page > 0 && !Form1->NewPage()) return false;
        std::string text;
        for (int line = 1; line <= 300; ++line)
            text += "Page " + std::to_string(page + 1) + ", line " + std::to_string(line) +
                    ": \x93\xfa\x96\x7b\x8c\xea\x82\xcc\x8d\x73 text that runs on past the page's width\r\n";
        Form1->ActiveInfo().Editor->Lines()->SetText(text);
    }
    SetForegroundWindow(Form1->Handle());
    return WearTheme(true) && Form1->PageCount == Pages;
}

double RepaintWhole() {
    const auto start = std::chrono::steady_clock::now();
    RedrawWindow(Form1->Handle(), nullptr, nullptr, WholeRepaint);
    Pump();
    return Seconds(start);
}

void MainWindowWithTenPagesRepaint(benchmark::State& state) {
    if (!StartWithTenPages()) return state.SkipWithError("the themed main window with ten pages did not come up");
    constexpr int RepaintsEach = 5;
    double themed = 0, plain = 0;
    for (auto _ : state) {
        for (int i = 0; i < RepaintsEach; ++i) themed += RepaintWhole();
        if (!WearTheme(false)) return state.SkipWithError("the theme was not given back");
        for (int i = 0; i < RepaintsEach; ++i) plain += RepaintWhole();
        if (!WearTheme(true)) return state.SkipWithError("the theme did not come back");
        if (Form1->PageCount != Pages) state.SkipWithError("the window lost pages");
    }
    const double n = static_cast<double>(state.iterations()) * RepaintsEach;
    state.counters["themed_ms"] = themed / n * 1e3;
    state.counters["unthemed_ms"] = plain / n * 1e3;
    state.counters["ratio"] = plain > 0 ? themed / plain : 0;
}
BENCHMARK(MainWindowWithTenPagesRepaint)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
