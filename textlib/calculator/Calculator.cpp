#include "textlib/calculator/Calculator.h"

#include <algorithm>
#include <cstdio>

#include "textlib/calculator/AddinRegistry.h"
#include "textlib/calculator/CalcErrors.h"
#include "textlib/calculator/CalcMath.h"
#include "textlib/calculator/CalcNumbers.h"
#include "textlib/calculator/CalcSyntax.h"
#include "textlib/calculator/FlatExpression.h"
#include "textlib/calculator/IdentChecks.h"

namespace {

using calcsyntax::LineName;
using calcsyntax::SameText;

struct Token {
    std::string Text;
    bool IsOperand;
};

// Cuts the expression at spaces and operator characters; every character but the space is a token of
// its own, the trimmed text between them an operand.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t start = 0;
    auto flushOperand = [&](std::size_t end) {
        std::string_view operand = calcsyntax::Trim(text.substr(start, end - start));
        if (!operand.empty()) tokens.push_back({std::string(operand), true});
    };
    for (std::size_t pos = 0; pos < text.size();) {
        char c = text[pos];
        std::size_t length = calcsyntax::CharLength(text, pos);
        if (length == 1 && calcsyntax::IsDelimiter(c)
            && !calcsyntax::IsExponentSign(calcsyntax::Trim(text.substr(start, pos - start)), text.substr(pos))) {
            flushOperand(pos);
            if (c != ' ') tokens.push_back({std::string(1, c), false});
            start = pos + 1;
        }
        pos += length;
    }
    flushOperand(text.size());
    return tokens;
}

bool ReadsAsNumber(std::string_view text) {
    double value = 0;
    return ParseCalcValue(text, value);
}

int IndexOfName(const std::vector<std::string>& lines, std::string_view name) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find('=') != std::string::npos && SameText(LineName(lines[i]), name)) return static_cast<int>(i);
    return -1;
}

int IndexOfLine(const std::vector<std::string>& lines, std::string_view line) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (SameText(lines[i], line)) return static_cast<int>(i);
    return -1;
}

// The argument bounds of a user function from its line's value: "n" gives n..n, "a,b" gives a..b;
// a missing bound is 0 below and 0x7FFF above.
void GetUserFuncParamRange(std::string_view value, std::int32_t& minParam, std::int32_t& maxParam) {
    std::size_t comma = value.find(',');
    if (comma == std::string_view::npos) {
        std::int32_t count = 0;
        bool single = TextToInt(value, count);
        minParam = single ? count : 0;
        maxParam = single ? count : kMaxAddinParams;
        return;
    }
    minParam = StrToIntDef(value.substr(0, comma), 0);
    maxParam = StrToIntDef(value.substr(comma + 1), kMaxAddinParams);
}

std::vector<double> ParseArguments(const std::string& list) {
    std::vector<double> values;
    if (list.empty()) return values;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = list.find(',', start);
        std::string_view text = std::string_view(list).substr(start, comma - start);
        double value = 0;
        if (!ParseCalcValue(text, value)) throw EUndefinedIdent(text);
        values.push_back(value);
        if (comma == std::string::npos) return values;
        start = comma + 1;
    }
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TCalculator::TCalculator() = default;

void TCalculator::SetAutoStart(bool Value) {
    if (FAutoStart == Value) return;
    FAutoStart = Value;
    if (FAutoStart) Execute();
}

void TCalculator::SetAnswer(double) {}

void TCalculator::SetExpression(const std::string& Value) {
    if (FExpression == Value) return;
    FExpression = Value;
    if (FAutoStart) Execute();
}

void TCalculator::SetVariables(const std::vector<std::string>& Value) {
    if (FVariables == Value) return;
    FVariables = Value;
    VariableChange();
}

void TCalculator::SetUserFuncNames(const std::vector<std::string>& Value) {
    if (FUserFuncNames == Value) return;
    FUserFuncNames = Value;
    UserFuncChange();
}

void TCalculator::SetAsHexLen(int Value) { FAsHexLen = std::clamp(Value, 1, 16); }

std::int32_t TCalculator::GetAnswerAsInt() const {
    // Only the low 32 bits of the truncated value are kept.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(calcmath::TruncToInt64(FAnswer)));
}

std::string TCalculator::GetAnswerAsHex() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*X", FAsHexLen, static_cast<std::uint32_t>(GetAnswerAsInt()));
    return buffer;
}

void TCalculator::VariableChange() {
    std::string message = CheckVariables(FVariables, FUserFuncNames);
    if (!message.empty() && !FLoading) throw EInvalidIdentList(message);
    if (FAutoStart) Execute();
}

void TCalculator::UserFuncChange() {
    std::string message = CheckUserFuncNames(FUserFuncNames, FVariables);
    if (!message.empty() && !FLoading) throw EInvalidIdentList(message);
    if (FAutoStart) Execute();
}

void TCalculator::Execute() {
    if (FLoading) return;
    FAnswer = 0;
    try {
        Evaluate();
    } catch (Exception& error) {
        bool handled = true;
        if (!OnError) throw;
        OnError(this, error, handled);
        if (!handled) throw;
    }
}

void TCalculator::Trace(const std::string& text) {
    if (OnTrace) OnTrace(this, text);
}

// Writing out every step costs time, so the flat evaluation is given a trace only when one is wanted.
std::function<void(const std::string&)> TCalculator::FlatTrace() {
    if (!OnTrace) return nullptr;
    return [this](const std::string& step) { Trace(step); };
}

void TCalculator::Evaluate() {
    std::string expression = Replaced(Replaced(FExpression, "\t", " "), "\r\n", " ");
    std::vector<Token> tokens = Tokenize(calcsyntax::Trim(expression));

    std::string text;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        if (token.IsOperand && i > 0 && tokens[i - 1].IsOperand) throw ENoMarkBetweenValue();
        if (token.IsOperand && !ReadsAsNumber(token.Text)) {
            if (int line = IndexOfName(FVariables, token.Text); line >= 0) {
                token.Text = std::string(calcsyntax::LineValue(FVariables[static_cast<std::size_t>(line)]));
            } else if (i + 1 == tokens.size() || tokens[i + 1].Text != "(") {
                token.Text += "()";  // a bare name calls a function without arguments
            }
        }
        text += token.Text;
    }
    if (text.empty()) throw EEmptyExpression();
    Trace(text);

    text = ReduceBrackets(std::move(text));
    if (text.find(')') != std::string::npos) throw EInvalidBracket();
    std::string rest = EvalFlatExpression(text, false, FlatTrace());
    if (rest.empty()) throw EEmptyExpression();
    double answer = 0;
    if (!ParseCalcValue(rest, answer)) throw EUndefinedIdent(rest);
    FAnswer = answer;
    if (OnCalculate) OnCalculate(this);
}

std::string TCalculator::ReduceBrackets(std::string text) {
    for (std::size_t open; (open = text.rfind('(')) != std::string::npos;) {
        std::size_t close = text.find(')', open);
        if (close == std::string::npos) throw EInvalidBracket();
        std::string before = text.substr(0, open);
        std::string_view inner = std::string_view(text).substr(open + 1, close - open - 1);
        std::string after = text.substr(close + 1);

        std::string name = before.substr(calcsyntax::TrailingOperandStart(before));
        before.resize(before.size() - name.size());
        if (!name.empty() && ReadsAsNumber(name)) {
            before += name + "*";  // 2(3+4) multiplies
            name.clear();
        }
        if (!after.empty() && !calcsyntax::IsBoundaryChar(after.front())) throw ENoMarkBetweenValue();

        std::string value = name.empty()
                                ? EvalFlatExpression(inner, false, FlatTrace())
                                : FloatToStr(CallFunction(name, inner));
        text = before + value + after;
        Trace(text);
    }
    return text;
}

double TCalculator::CallFunction(const std::string& name, std::string_view arguments) {
    const TAddinFuncRec* addin = FindAddinCalcFunc(name);
    int userLine = -1;
    std::int32_t minParam = 0, maxParam = 0;
    if (addin) {
        minParam = addin->MinParam;
        maxParam = addin->MaxParam;
    } else {
        userLine = IndexOfName(FUserFuncNames, name);
        if (userLine < 0) userLine = IndexOfLine(FUserFuncNames, name);
        if (userLine < 0) throw EUndefinedIdent(name);
        GetUserFuncParamRange(calcsyntax::LineValue(FUserFuncNames[static_cast<std::size_t>(userLine)]), minParam,
                              maxParam);
    }

    std::vector<double> values =
        ParseArguments(EvalFlatExpression(arguments, true, FlatTrace()));
    const auto count = static_cast<std::int32_t>(values.size());
    if (count > maxParam) throw ETooManyParameters(name);
    if (count < minParam) throw ENotEnoughParameters(name);

    if (addin) return calcmath::Checked(addin->Func(values.data(), count - 1));
    double result = 0;
    bool handled = true;
    if (!OnFunction) throw EUndefinedIdent(name);
    OnFunction(this, userLine, count, values, result, handled);
    if (!handled) throw EUndefinedIdent(name);
    return calcmath::Checked(result);
}
