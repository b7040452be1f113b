#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/core/StringList.h"
#include "framework/platform/CodePage.h"
#include "textlib/calculator/CalcAddins.h"
#include "textlib/calculator/CalcNumbers.h"
#include "textlib/calculator/Calculator.h"

// A calculator whose loading state a test can switch, as the component reader does.
class LoadableCalculator : public TCalculator {
public:
    LoadableCalculator() : TCalculator(nullptr) {}
    void SetLoading(bool on) { SetState(TComponentStateFlag::csLoading, on); }
};

// The calculator's events handed to whatever the test sets here.
class CalcHandlers : public TObject {
public:
    std::function<void(TObject*, int, int, std::span<const double>, double&, bool&)> Function;
    std::function<void(TObject*, Exception&, bool&)> Error;
    std::function<void(TObject*, const std::string&)> Trace;
    std::function<void(TObject*)> Calculate;

    void DoFunction(TObject* Sender, int FuncIndex, int ParaCount, std::span<const double> Values, double& Result,
                    bool& Handled) {
        Function(Sender, FuncIndex, ParaCount, Values, Result, Handled);
    }
    void DoError(TObject* Sender, Exception& E, bool& Handled) { Error(Sender, E, Handled); }
    void DoTrace(TObject* Sender, const std::string& InnerExpression) { Trace(Sender, InnerExpression); }
    void DoCalculate(TObject* Sender) { Calculate(Sender); }
};

// The lines of a string list, for comparisons.
inline std::vector<std::string> LinesOf(const TStrings* strings) {
    std::vector<std::string> lines;
    for (int i = 0; i < strings->Count(); ++i) lines.push_back(strings->Strings(i));
    return lines;
}

// A calculator with the built-in add-ins registered, and helpers that evaluate one expression.
class CalcFixture : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterCalcAddins(); }

    // The answer written as the calculator writes values.
    std::string Evaluate(const std::string& expression) {
        calc.SetExpression(expression);
        calc.Execute();
        return CalcFloatToStr(calc.Answer());
    }

    struct Failure {
        const std::type_info* Type = nullptr;  // null when the expression evaluated
        std::string Message;                   // in UTF-8
    };

    Failure FailureOf(const std::string& expression) {
        calc.SetExpression(expression);
        try {
            calc.Execute();
        } catch (const Exception& e) {
            return {&typeid(e), platform::AnsiToUtf8(e.Message())};
        }
        return {};
    }

    void SetVariables(std::initializer_list<std::string> lines) { calc.SetVariables(ListOf(lines).get()); }
    void SetUserFuncNames(std::initializer_list<std::string> lines) { calc.SetUserFuncNames(ListOf(lines).get()); }

    static std::unique_ptr<TStringList> ListOf(std::initializer_list<std::string> lines) {
        auto list = std::make_unique<TStringList>();
        for (const std::string& line : lines) list->Add(line);
        return list;
    }

    LoadableCalculator calc;
    CalcHandlers handlers;
};
