// Themed buttons under Wine, each beside the same form unthemed in the same run: the pointer moving
// onto a push button until it is repainted hot (target: 10 ms and at most 3× the unthemed button's
// own repaint), and a full repaint of a dialog of 20 buttons, check boxes and radio buttons
// (target: 30 ms and at most 3× unthemed).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/ThemedWindows.h"
#include "framework/ui/Button.h"
#include "framework/ui/Form.h"
#include "framework/ui/Startup.h"
#include "theme/controls/win32/WinSubClass.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/forms/FormSkinners.h"

namespace {

const std::string ThemesDir = TESS_THEMES_DIR;

using themebench::Pump;
using themebench::Seconds;

// One dialog of the pair: eight push buttons, six check boxes and six radio buttons.
struct TButtonsDialog {
    TForm* Form = nullptr;
    std::vector<TWinControl*> Controls;
    TButton* Hovered = nullptr;
};

template <class Control>
Control* AddControl(TButtonsDialog& dialog, int index, const std::string& caption) {
    auto* control = new Control(dialog.Form);
    control->SetParent(dialog.Form);
    control->SetBounds(10 + index / 7 * 150, 10 + index % 7 * 36, 130, 28);
    control->SetCaption(caption);
    dialog.Controls.push_back(control);
    return control;
}

TButtonsDialog MakeDialog(const char* caption, int left, bool themed) {
    TButtonsDialog made;
    made.Form = new TForm(nullptr);
    made.Form->SetCaption(caption);
    // The theme component leaves forms with its disable tag as they are.
    if (!themed) made.Form->SetTag(99);
    made.Form->SetBounds(left, 0, 480, 300);
    for (int i = 0; i < 8; ++i) AddControl<TButton>(made, i, "Button " + std::to_string(i + 1));
    for (int i = 8; i < 14; ++i) {
        auto* check = AddControl<TCheckBox>(made, i, "Check " + std::to_string(i - 7));
        check->SetChecked(i % 2 == 0);
    }
    for (int i = 14; i < 20; ++i) AddControl<TRadioButton>(made, i, "Radio " + std::to_string(i - 13));
    made.Hovered = static_cast<TButton*>(made.Controls.front());
    made.Form->Show();
    Pump();
    static_cast<TRadioButton*>(made.Controls.back())->SetChecked(true);
    return made;
}

// What the pair needs started before its main form takes the theme.
const TStartupStep PairSteps[] = {UserInterfaceStep, ThemeEngineStep, FormSkinnersStep};

class TDialogPair {
public:
    TDialogPair() : FTheme(PairSteps, ThemesDir + "/product.skn") {
        Plain = MakeDialog("Unthemed", 0, false);
        Themed = MakeDialog("Themed", 500, true);
        // The theme engine attaches its skinners from posted messages and a timer.
        themebench::PumpUntil([&] { return Ready(); }, 5);
        SetCursorPos(1000, 700);  // away from both dialogs
        Pump();
    }
    ~TDialogPair() {
        delete Themed.Form;
        delete Plain.Form;
        Pump();
    }
    bool Ready() const {
        for (std::size_t i = 0; i < Themed.Controls.size(); ++i)
            if (SendMessageA(Themed.Controls[i]->Handle(), CN_IsSkinned, 0, 0) != 1 ||
                SendMessageA(Plain.Controls[i]->Handle(), CN_IsSkinned, 0, 0) == 1)
                return false;
        return true;
    }

    TButtonsDialog Plain, Themed;

private:
    themebench::TThemedMainForm FTheme;
};

COLORREF PixelAt(HWND window, POINT at) {
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, at.x, at.y);
    ReleaseDC(window, dc);
    return colour;
}

bool PaintPending(HWND window) { return GetUpdateRect(window, nullptr, FALSE) != 0; }

// The pointer leaving the button, handled and painted, outside the measured time.
void Leave(HWND button) {
    SendMessageA(button, WM_MOUSELEAVE, 0, 0);
    RedrawWindow(button, nullptr, nullptr, RDW_UPDATENOW);
}

// The pointer onto the button and the button painted after it. A button that repaints itself as
// hot (the themed one) only needs its pending paint done; one that does not is repainted whole,
// as its hot look would be.
double Hover(HWND button, POINT at, bool repaintsItself) {
    const auto start = std::chrono::steady_clock::now();
    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    RedrawWindow(button, nullptr, nullptr, repaintsItself ? RDW_UPDATENOW : RDW_INVALIDATE | RDW_UPDATENOW);
    return Seconds(start);
}

void PushButtonHover(benchmark::State& state) {
    TDialogPair pair;
    if (!pair.Ready()) {
        state.SkipWithError("the dialog was not themed");
        return;
    }
    const HWND themedButton = pair.Themed.Hovered->Handle(), plainButton = pair.Plain.Hovered->Handle();
    const POINT at{20, 14}, probe{pair.Themed.Hovered->Width() / 2, 1};
    Leave(themedButton);
    const COLORREF themedNormal = PixelAt(themedButton, probe);
    Hover(themedButton, at, true);
    if (PixelAt(themedButton, probe) == themedNormal) {
        state.SkipWithError("the themed button did not turn hot");
        return;
    }
    Leave(plainButton);
    const COLORREF plainNormal = PixelAt(plainButton, probe);
    Hover(plainButton, at, true);
    const bool plainRepaintsItself = PixelAt(plainButton, probe) != plainNormal;
    state.counters["unthemed_hot_look"] = plainRepaintsItself ? 1 : 0;
    double themed = 0, plain = 0;
    for (auto _ : state) {
        Pump();
        Leave(themedButton);
        Leave(plainButton);
        themed += Hover(themedButton, at, true);
        plain += Hover(plainButton, at, plainRepaintsItself);
        if (PaintPending(themedButton) || PaintPending(plainButton) || PixelAt(themedButton, probe) == themedNormal)
            state.SkipWithError("a button was not repainted hot");
    }
    themebench::ReportComparison(state, themed, plain);
}
BENCHMARK(PushButtonHover)->Unit(benchmark::kMillisecond)->Iterations(200);

double RepaintAll(HWND dialog) {
    const auto start = std::chrono::steady_clock::now();
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return Seconds(start);
}

bool AllPainted(const TButtonsDialog& dialog) {
    if (PaintPending(dialog.Form->Handle())) return false;
    for (TWinControl* control : dialog.Controls)
        if (PaintPending(control->Handle())) return false;
    return true;
}

void DialogRepaint(benchmark::State& state) {
    TDialogPair pair;
    if (!pair.Ready()) {
        state.SkipWithError("the dialog was not themed");
        return;
    }
    double themed = 0, plain = 0;
    for (auto _ : state) {
        Pump();
        themed += RepaintAll(pair.Themed.Form->Handle());
        plain += RepaintAll(pair.Plain.Form->Handle());
        if (!AllPainted(pair.Themed) || !AllPainted(pair.Plain)) state.SkipWithError("a control was left unpainted");
    }
    themebench::ReportComparison(state, themed, plain);
}
BENCHMARK(DialogRepaint)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
