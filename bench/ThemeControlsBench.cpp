// Themed controls under Wine, each beside the same form unthemed in the same run: switching the
// page of a 700 × 500 page control until it is painted (target: 30 ms and at most 3× unthemed),
// and the pointer moving onto a combo box's button until the button is repainted hot (10 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/ThemedWindows.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Form.h"
#include "framework/ui/Startup.h"
#include "framework/ui/TabControl.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/controls/win32/WinSubClass.h"
#include "theme/forms/FormSkinners.h"

namespace {

const std::string ThemesDir = TESS_THEMES_DIR;
constexpr int PageCount = 4;

using themebench::Pump;
using themebench::Seconds;

// One form of the pair: a 700 × 500 page control whose sheets hold an edit, a combo box and a
// button each, and a combo box beside it.
struct TControlsForm {
    TForm* Form = nullptr;
    TPageControl* Pages = nullptr;
    TComboBox* Combo = nullptr;
};

TControlsForm MakeForm(const char* caption, int left, bool themed) {
    TControlsForm made;
    made.Form = new TForm(nullptr);
    made.Form->SetCaption(caption);
    // The theme component leaves forms with its disable tag as they are.
    if (!themed) made.Form->SetTag(99);
    made.Form->SetBounds(left, 0, 740, 600);
    made.Pages = new TPageControl(made.Form);
    made.Pages->SetParent(made.Form);
    made.Pages->SetBounds(10, 10, 700, 500);
    for (int i = 0; i < PageCount; ++i) {
        auto* sheet = new TTabSheet(made.Form);
        sheet->SetPageControl(made.Pages);
        sheet->SetCaption("Page " + std::to_string(i + 1));
        auto* edit = new TEdit(made.Form);
        edit->SetParent(sheet);
        edit->SetBounds(10, 10, 200, 24);
        auto* combo = new TComboBox(made.Form);
        combo->SetParent(sheet);
        combo->SetBounds(10, 50, 200, 24);
        auto* button = new TButton(made.Form);
        button->SetParent(sheet);
        button->SetBounds(10, 90, 100, 28);
        button->SetCaption("Button");
    }
    made.Pages->SetActivePageIndex(0);
    made.Combo = new TComboBox(made.Form);
    made.Combo->SetParent(made.Form);
    made.Combo->SetBounds(10, 520, 200, 24);
    made.Combo->SetStyle(TComboBoxStyle::csDropDownList);
    made.Form->Show();
    Pump();
    return made;
}

// What the pair needs started before its main form takes the theme.
const TStartupStep PairSteps[] = {UserInterfaceStep, ThemeEngineStep, FormSkinnersStep};

class TFormPair {
public:
    TFormPair() : FTheme(PairSteps, ThemesDir + "/product.skn") {
        Plain = MakeForm("Unthemed", 0, false);
        Themed = MakeForm("Themed", 60, true);
        Settle();
    }
    ~TFormPair() {
        delete Themed.Form;
        delete Plain.Form;
        Pump();
    }
    bool Ready() const {
        return SendMessageA(Themed.Pages->Handle(), CN_IsSkinned, 0, 0) == 1 &&
               SendMessageA(Plain.Pages->Handle(), CN_IsSkinned, 0, 0) != 1;
    }

    TControlsForm Plain, Themed;

private:
    // The theme engine attaches its skinners from posted messages and a timer.
    static void Settle() {
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(800)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            Pump();
        }
    }
    themebench::TThemedMainForm FTheme;
};

double SwitchPage(TPageControl* pages, int index) {
    const auto start = std::chrono::steady_clock::now();
    pages->SetActivePageIndex(index);
    RedrawWindow(pages->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return Seconds(start);
}

void PageSwitch(benchmark::State& state) {
    TFormPair pair;
    if (!pair.Ready()) {
        state.SkipWithError("the page control was not themed");
        return;
    }
    double themed = 0, plain = 0;
    int page = 0;
    for (auto _ : state) {
        page = (page + 1) % PageCount;
        themed += SwitchPage(pair.Themed.Pages, page);
        plain += SwitchPage(pair.Plain.Pages, page);
        if (pair.Themed.Pages->ActivePageIndex() != page || pair.Plain.Pages->ActivePageIndex() != page ||
            SendMessageA(pair.Themed.Pages->Handle(), TCM_GETCURSEL, 0, 0) !=
                SendMessageA(pair.Plain.Pages->Handle(), TCM_GETCURSEL, 0, 0))
            state.SkipWithError("the two page controls show different pages");
    }
    themebench::ReportComparison(state, themed, plain);
}
BENCHMARK(PageSwitch)->Unit(benchmark::kMillisecond)->Iterations(200);

POINT ButtonCentre(HWND combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(combo, &info);
    return {(info.rcButton.left + info.rcButton.right) / 2, (info.rcButton.top + info.rcButton.bottom) / 2};
}

// The pointer at a client point of the combo box, and the box painted after it.
double PointAt(HWND combo, POINT at) {
    const auto start = std::chrono::steady_clock::now();
    SendMessageA(combo, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    RedrawWindow(combo, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return Seconds(start);
}

COLORREF PixelAt(HWND window, POINT at) {
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, at.x, at.y);
    ReleaseDC(window, dc);
    return colour;
}

void ComboButtonHover(benchmark::State& state) {
    TFormPair pair;
    if (!pair.Ready()) {
        state.SkipWithError("the page control was not themed");
        return;
    }
    const HWND themedCombo = pair.Themed.Combo->Handle(), plainCombo = pair.Plain.Combo->Handle();
    const POINT button = ButtonCentre(themedCombo), text{5, button.y};
    PointAt(themedCombo, text);
    const COLORREF normal = PixelAt(themedCombo, button);
    PointAt(themedCombo, button);
    if (PixelAt(themedCombo, button) == normal) {
        state.SkipWithError("the themed button did not turn hot");
        return;
    }
    double themed = 0, plain = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PointAt(themedCombo, text);
        PointAt(plainCombo, text);
        state.ResumeTiming();
        themed += PointAt(themedCombo, button);
        plain += PointAt(plainCombo, button);
    }
    themebench::ReportComparison(state, themed, plain);
}
BENCHMARK(ComboButtonHover)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
