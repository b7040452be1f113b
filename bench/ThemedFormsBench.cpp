// Themed forms under Wine, each beside the same forms unthemed in the same run: the gallery's
// form of about forty controls from its creation to its first complete themed paint (target: at
// most 2× unthemed), a full repaint of it (60 ms and at most 3×), and a theme switch over fifteen
// open windows, done from the moment the theme manager's timer fires until every window is
// repainted in the new theme (300 ms), beside the same fifteen windows unthemed repainted whole.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/ThemedWindows.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Form.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/Startup.h"
#include "theme/controls/win32/ScrollbarSkinners.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/forms/DovUrurForm.h"
#include "theme/forms/FormSkinners.h"
#include "theme/gallery/GalleryForms.h"

namespace {

const std::string ThemesDir = TESS_THEMES_DIR;

using themebench::Pump;
using themebench::PumpUntil;
using themebench::Seconds;

constexpr UINT WholeRepaint = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW;

TDovUrurForm* SkinnerOf(HWND window) {
    return SkinManager ? dynamic_cast<TDovUrurForm*>(SkinManager->FindSkinForm(window)) : nullptr;
}

bool Themed(HWND window) {
    TDovUrurForm* skinner = SkinnerOf(window);
    return skinner && skinner->SkinState == 1;
}

// The form's windowed controls on show (the theme adds windows of its own beside them).
int ControlsOnShow(TForm* form) {
    int count = 0;
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TWinControl*>(form->Components(i));
            control && control->HandleAllocated() && IsWindowVisible(control->Handle()))
            ++count;
    return count;
}

// The theme engine started, with the main form's theme component holding the product theme and
// applied; forms made afterwards wear it when they are activated, unless their tag is 99.
class TThemedProcess {
public:
    TThemedProcess() {
        static const TStartupStep steps[] = {UserInterfaceStep, ThemeEngineStep, FormSkinnersStep, ScrollbarSkinnersStep};
        RunStartup(steps);
        FMain = new TForm(nullptr);
        FMain->SetCaption("Themed forms");
        FMain->SetBounds(0, 0, 200, 100);
        Data = new TSkinData(FMain);
        Data->SetName("SkinData1");
        Data->LoadFromFile(ThemesDir + "/product.skn");
        Data->SetActive(true);
        FireTimer();
    }
    ~TThemedProcess() {
        delete FMain;
        Pump();
        delete SkinManager;
        SkinManager = nullptr;
    }
    // What the manager would do when its timer fires, at once.
    static void FireTimer() {
        if (SkinManager && SkinManager->ActionSkinData) SkinManager->OnTimer(nullptr);
        Pump();
    }
    bool Loaded() const { return !Data->Empty; }

    TSkinData* Data = nullptr;

private:
    TForm* FMain = nullptr;
};

// The gallery's form made, shown and painted: with the theme, until it wears it.
struct TMadeForm {
    std::unique_ptr<TForm> Form;
    double Seconds = 0;
    bool Painted = false;
};

TMadeForm MakeGalleryForm(bool themed) {
    TMadeForm made;
    const auto start = std::chrono::steady_clock::now();
    made.Form.reset(MakeControlsForm());
    // The theme manager leaves a form tagged 99 as it is.
    if (!themed) made.Form->SetTag(99);
    made.Form->Show();
    const HWND window = made.Form->Handle();
    made.Painted = PumpUntil([&] { return IsWindowVisible(window) && (!themed || Themed(window)); });
    made.Seconds = Seconds(start);
    return made;
}

void GalleryFormToFirstPaint(benchmark::State& state) {
    TThemedProcess process;
    if (!process.Loaded()) return state.SkipWithError("the product theme did not load");
    double themed = 0, plain = 0;
    for (auto _ : state) {
        TMadeForm withTheme = MakeGalleryForm(true);
        TMadeForm without = MakeGalleryForm(false);
        themed += withTheme.Seconds;
        plain += without.Seconds;
        if (!withTheme.Painted || !without.Painted || Themed(without.Form->Handle()))
            state.SkipWithError("the form did not come up as it should, themed and unthemed");
        if (ControlsOnShow(withTheme.Form.get()) != ControlsOnShow(without.Form.get()))
            state.SkipWithError("the two forms hold different windows");
        withTheme.Form.reset();
        without.Form.reset();
        Pump();
    }
    themebench::ReportComparison(state, themed, plain);
}
BENCHMARK(GalleryFormToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);

// The window on top of the other, both at the same place, and nothing left to paint.
void BringToTop(HWND window) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Pump();
}

double RepaintWhole(HWND window) {
    const auto start = std::chrono::steady_clock::now();
    RedrawWindow(window, nullptr, nullptr, WholeRepaint);
    Pump();
    return Seconds(start);
}

void GalleryFormRepaint(benchmark::State& state) {
    TThemedProcess process;
    if (!process.Loaded()) return state.SkipWithError("the product theme did not load");
    TMadeForm withTheme = MakeGalleryForm(true);
    TMadeForm without = MakeGalleryForm(false);
    const HWND themedWindow = withTheme.Form->Handle(), plainWindow = without.Form->Handle();
    if (!withTheme.Painted || !without.Painted || Themed(plainWindow))
        return state.SkipWithError("the form did not come up as it should, themed and unthemed");
    double themed = 0, plain = 0;
    for (auto _ : state) {
        BringToTop(themedWindow);
        themed += RepaintWhole(themedWindow);
        BringToTop(plainWindow);
        plain += RepaintWhole(plainWindow);
    }
    if (!Themed(themedWindow) || ControlsOnShow(withTheme.Form.get()) != ControlsOnShow(without.Form.get()))
        state.SkipWithError("the two forms ended unlike each other");
    themebench::ReportComparison(state, themed, plain);
}
BENCHMARK(GalleryFormRepaint)->Unit(benchmark::kMillisecond)->Iterations(100);

// Fifteen small forms tiled over the screen, five by three, each with a few common controls.
constexpr int Columns = 5, Rows = 3, Windows = Columns * Rows;

std::unique_ptr<TForm> MakeSmallForm(int index, bool themed) {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetCaption("Window " + std::to_string(index + 1));
    form->SetBounds((index % Columns) * 200, (index / Columns) * 250, 200, 250);
    if (!themed) form->SetTag(99);
    auto place = [&](TWinControl* control, int top, int height) {
        control->SetParent(form.get());
        control->SetBounds(8, top, 170, height);
    };
    auto* edit = new TEdit(form.get());
    place(edit, 8, 22);
    edit->SetText("Edit");
    auto* button = new TButton(form.get());
    place(button, 36, 25);
    button->SetCaption("Button");
    auto* check = new TCheckBox(form.get());
    place(check, 68, 20);
    check->SetCaption("Check box");
    check->SetChecked(true);
    auto* combo = new TComboBox(form.get());
    place(combo, 94, 22);
    combo->Items()->Add("First");
    combo->SetItemIndex(0);
    auto* list = new TListBox(form.get());
    place(list, 122, 80);
    for (int i = 1; i <= 8; ++i) list->Items()->Add("Item " + std::to_string(i));
    return form;
}

// The colour of a window's left border halfway down, as the screen shows it.
COLORREF LeftBorderColour(HWND window) {
    RECT box{};
    GetWindowRect(window, &box);
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, box.left + 1, (box.top + box.bottom) / 2);
    ReleaseDC(nullptr, screen);
    return colour;
}

void ThemeSwitchOverFifteenWindows(benchmark::State& state) {
    TThemedProcess process;
    if (!process.Loaded()) return state.SkipWithError("the product theme did not load");
    std::vector<std::unique_ptr<TForm>> themedForms, plainForms;
    for (int i = 0; i < Windows; ++i) {
        themedForms.push_back(MakeSmallForm(i, true));
        themedForms.back()->Show();
    }
    if (!PumpUntil([&] {
            for (auto& form : themedForms)
                if (!Themed(form->Handle())) return false;
            return true;
        }))
        return state.SkipWithError("the fifteen windows were not themed");
    // The unthemed ones lie over the themed ones, shown only while they are repainted. Shown once
    // by the framework, so their controls have windows that are shown with them.
    for (int i = 0; i < Windows; ++i) {
        plainForms.push_back(MakeSmallForm(i, false));
        plainForms.back()->Show();
    }
    Pump();
    for (int i = 0; i < Windows; ++i)
        if (ControlsOnShow(plainForms[static_cast<std::size_t>(i)].get()) != ControlsOnShow(themedForms[static_cast<std::size_t>(i)].get()))
            return state.SkipWithError("the themed and the unthemed windows hold different controls");
    for (auto& form : plainForms) ShowWindow(form->Handle(), SW_HIDE);
    const std::array<std::string, 2> themes = {ThemesDir + "/variant.skn", ThemesDir + "/product.skn"};
    double themed = 0, plain = 0;
    int switches = 0;
    bool allFollowed = true;
    for (auto _ : state) {
        for (auto& form : plainForms) ShowWindow(form->Handle(), SW_SHOWNOACTIVATE);
        Pump();
        auto start = std::chrono::steady_clock::now();
        for (auto& form : plainForms) RedrawWindow(form->Handle(), nullptr, nullptr, WholeRepaint);
        Pump();
        plain += Seconds(start);
        for (auto& form : plainForms) ShowWindow(form->Handle(), SW_HIDE);
        Pump();

        // Each window's frame changes colour, active or not.
        std::vector<COLORREF> before;
        for (auto& form : themedForms) before.push_back(LeftBorderColour(form->Handle()));
        process.Data->LoadFromFile(themes[static_cast<std::size_t>(switches++ % 2)]);
        if (!SkinManager->ActionSkinData) return state.SkipWithError("loading the theme left the manager nothing to do");
        start = std::chrono::steady_clock::now();
        SkinManager->OnTimer(nullptr);
        Pump();
        themed += Seconds(start);
        for (std::size_t i = 0; i < themedForms.size(); ++i)
            if (!Themed(themedForms[i]->Handle()) || LeftBorderColour(themedForms[i]->Handle()) == before[i]) allFollowed = false;
    }
    if (!allFollowed) state.SkipWithError("a window did not show the new theme after the switch");
    const double n = static_cast<double>(state.iterations());
    state.counters["switch_ms"] = themed / n * 1e3;
    state.counters["unthemed_repaint_ms"] = plain / n * 1e3;
    state.counters["ratio"] = plain > 0 ? themed / plain : 0;
}
BENCHMARK(ThemeSwitchOverFifteenWindows)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
