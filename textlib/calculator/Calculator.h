#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "framework/core/Component.h"
#include "framework/base/Exception.h"
#include "framework/core/Method.h"
#include "textlib/calculator/FlatExpression.h"

class TStrings;
class TStringList;

// Computes a user function; FuncIndex is its line in UserFuncNames. Result is preset 0 and
// Handled true; a handler that leaves Handled false makes the name unknown.
using TCalcFunctionEvent =
    TEvent<TObject* /*Sender*/, int /*FuncIndex*/, int /*ParaCount*/, std::span<const double> /*Values*/,
           double& /*Result*/, bool& /*Handled*/>;
// Receives every failure of Execute with Handled preset true; leaving it true drops the error.
using TCalcErrorEvent = TEvent<TObject* /*Sender*/, Exception& /*E*/, bool& /*Handled*/>;
// Receives every intermediate form of the expression.
using TCalcTraceEvent = TEvent<TObject* /*Sender*/, const std::string& /*InnerExpression*/>;

// Evaluates an arithmetic expression given as text. It works by rewriting the text: the innermost
// bracket is evaluated and replaced by the text of its value until no bracket is left. Operands are
// numbers (decimal, or hexadecimal after "$"), variables (lines "name=value" whose value text is put
// in place of the name), add-in functions and user functions computed by OnFunction.
//
// While the component is being read from a stored description, Execute does nothing and refused
// list lines are dropped without an error.
class TCalculator : public TComponent {
    TESS_CLASS(TCalculator)
public:
    explicit TCalculator(TComponent* AOwner);
    ~TCalculator() override;

    TCalcFunctionEvent OnFunction;
    TCalcErrorEvent OnError;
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
    // Lines "name=value"; a change checks the names and refuses (removes) the lines that fail.
    TStrings* Variables() const;
    void SetVariables(TStrings* Value);
    // Lines "name", "name=n" or "name=min,max" giving a user function's argument bounds.
    TStrings* UserFuncNames() const;
    void SetUserFuncNames(TStrings* Value);
    // The digits of GetAnswerAsHex, kept within 1..16.
    int AsHexLen() const { return FAsHexLen; }
    void SetAsHexLen(int Value);

    void Execute();

    bool GetAnswerAsBool() const { return FAnswer != 0; }
    std::int32_t GetAnswerAsInt() const;
    std::string GetAnswerAsHex() const;

private:
    bool IsLoading() const;
    void Evaluate();
    std::string ReduceBrackets(std::string text);
    double CallFunction(const std::string& name, std::string_view arguments);
    void Trace(const std::string& text);
    TFlatTrace FlatTrace();
    void VariableChange(TObject* Sender);
    void UserFuncChange(TObject* Sender);
    void ListChanged(const std::string& refusal);

    bool FAutoStart = false;
    double FAnswer = 0;
    std::string FExpression;
    std::unique_ptr<TStringList> FVariables;
    std::unique_ptr<TStringList> FUserFuncNames;
    int FAsHexLen = 8;
};

// Makes TCalculator known to the class registry, so stored descriptions can create it.
void RegisterCalculatorClasses();
