#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "framework/core/Exception.h"

// Evaluates an arithmetic expression given as text. It works by rewriting the text: the innermost
// bracket is evaluated and replaced by the text of its value until no bracket is left. Operands are
// numbers (decimal, or hexadecimal after "$"), variables (lines "name=value" whose value text is put
// in place of the name), add-in functions and user functions computed by OnFunction.
class TCalculator {
public:
    using TCalcFunctionEvent = std::function<void(TCalculator* Sender, int FuncIndex, int ParaCount,
                                                  std::span<const double> Values, double& Result, bool& Handled)>;
    using TCalcErrorEvent = std::function<void(TCalculator* Sender, Exception& E, bool& Handled)>;
    using TCalcTraceEvent = std::function<void(TCalculator* Sender, const std::string& InnerExpression)>;
    using TNotifyEvent = std::function<void(TCalculator* Sender)>;

    TCalculator();

    // Computes a user function; FuncIndex is its line in UserFuncNames. Handled preset true.
    TCalcFunctionEvent OnFunction;
    // Receives every failure of Execute with Handled preset true; leaving it true drops the error.
    TCalcErrorEvent OnError;
    // Receives every intermediate form of the expression.
    TCalcTraceEvent OnTrace;
    // Fired after a successful evaluation.
    TNotifyEvent OnCalculate;

    bool AutoStart() const { return FAutoStart; }
    void SetAutoStart(bool Value);
    // The result of the last evaluation, 0 after a failed one. Writing it changes nothing.
    double Answer() const { return FAnswer; }
    void SetAnswer(double Value);
    const std::string& Expression() const { return FExpression; }
    void SetExpression(const std::string& Value);
    const std::vector<std::string>& Variables() const { return FVariables; }
    void SetVariables(const std::vector<std::string>& Value);
    const std::vector<std::string>& UserFuncNames() const { return FUserFuncNames; }
    void SetUserFuncNames(const std::vector<std::string>& Value);
    int AsHexLen() const { return FAsHexLen; }
    void SetAsHexLen(int Value);

    // While the component is being read from its stored description, Execute does nothing and
    // refused list lines are dropped without an error.
    bool Loading() const { return FLoading; }
    void SetLoading(bool Value) { FLoading = Value; }

    void Execute();

    bool GetAnswerAsBool() const { return FAnswer != 0; }
    std::int32_t GetAnswerAsInt() const;
    std::string GetAnswerAsHex() const;

private:
    void Evaluate();
    std::string ReduceBrackets(std::string text);
    double CallFunction(const std::string& name, std::string_view arguments);
    void Trace(const std::string& text);
    std::function<void(const std::string&)> FlatTrace();
    void VariableChange();
    void UserFuncChange();

    bool FAutoStart = false;
    double FAnswer = 0;
    std::string FExpression;
    std::vector<std::string> FVariables;
    std::vector<std::string> FUserFuncNames;
    int FAsHexLen = 8;
    bool FLoading = false;
};
