// Any bytes as a calculator expression: no crash, no failure other than the calculator's and the
// maths errors, and an answer that is a finite number written and read back unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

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

TCalculator& Calculator() {
    static QuietDesktop desktop;
    static TCalculator* calc = [] {
        RegisterCalcAddins();
        SetCalcDesktop(&desktop);
        auto* made = new TCalculator;
        made->SetVariables({"x=1+2", "y=$10", "z=(2"});
        made->SetUserFuncNames({"f=1,3", "g"});
        made->OnFunction = [](TCalculator*, int, int, std::span<const double> values, double& result, bool&) {
            for (double value : values) result += value;
        };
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
    if (!ParseCalcValue(FloatToStr(answer), back) || FloatToStr(back) != FloatToStr(answer)) std::abort();
    return 0;
}
