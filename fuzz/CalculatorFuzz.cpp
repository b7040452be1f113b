// Any bytes as a calculator expression: no crash, no failure other than the calculator's and the
// maths errors, and an answer that is a finite number written and read back unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/core/StringList.h"
#include "textlib/calculator/CalcAddins.h"
#include "textlib/calculator/CalcDesktop.h"
#include "textlib/calculator/CalcNumbers.h"
#include "textlib/calculator/Calculator.h"

namespace {

// Dialogs answer "7" and no command reaches the system or waits.
class QuietDesktop : public TCalcDesktop {
public:
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return "7"; }
    void ShowMessage(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return true; }
    void StartScreenSaver() override {}
    void ShowTaskBar(bool) override {}
    void ClearRecentDocuments() override {}
    void EmptyRecycleBin() override {}
    void EndSession(TExitWindowsKind) override {}
    void OpenCommandPrompt() override {}
    void Sleep(std::int32_t) override {}
};

// User functions give the sum of their arguments.
class SumFunctions : public TObject {
public:
    void Sum(TObject*, int, int, std::span<const double> Values, double& Result, bool&) {
        for (double value : Values) Result += value;
    }
};

TCalculator& Calculator() {
    static QuietDesktop desktop;
    static SumFunctions functions;
    static TCalculator* calc = [] {
        RegisterCalcAddins();
        SetCalcDesktop(&desktop);
        auto* made = new TCalculator(nullptr);
        TStringList lines;
        lines.SetText("x=1+2\ny=$10\nz=(2");
        made->Variables()->Assign(&lines);
        lines.SetText("f=1,3\ng");
        made->UserFuncNames()->Assign(&lines);
        made->OnFunction.Bind<&SumFunctions::Sum>(&functions);
        return made;
    }();
    return *calc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;  // each bracket rebuilds the text: long inputs only slow the search
    TCalculator& calc = Calculator();
    calc.SetExpression(std::string(reinterpret_cast<const char*>(data), size));
    try {
        calc.Execute();
    } catch (const Exception&) {
        return 0;
    }
    const double answer = calc.Answer();
    if (!std::isfinite(answer)) std::abort();
    double back = 0;
    if (!ParseCalcValue(CalcFloatToStr(answer), back) || CalcFloatToStr(back) != CalcFloatToStr(answer)) std::abort();
    return 0;
}
