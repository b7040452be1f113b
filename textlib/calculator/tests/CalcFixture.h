#pragma once
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "framework/platform/CodePage.h"
#include "textlib/calculator/CalcAddins.h"
#include "textlib/calculator/CalcNumbers.h"
#include "textlib/calculator/Calculator.h"

// A calculator with the built-in add-ins registered, and helpers that evaluate one expression.
class CalcFixture : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterCalcAddins(); }

    // The answer written as the calculator writes values.
    std::string Evaluate(const std::string& expression) {
        calc.SetExpression(expression);
        calc.Execute();
        return FloatToStr(calc.Answer());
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

    TCalculator calc;
};
