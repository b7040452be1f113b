/*
 * Evaluates text that has no brackets left. EvalFlatExpression splits it at commas, ParsePart
 * turns each part into numbers and operators, and EvalPart reduces that list level by level until
 * one number remains. Signs are settled while parsing, so the reduction sees only operators
 * between two values. Syntax errors are thrown on the way, and the trace, when set, gets the list
 * after each reduction.
 */
#include "textlib/calculator/FlatExpression.h"

#include <vector>

#include "framework/core/StringRoutines.h"
#include "textlib/calculator/CalcErrors.h"
#include "textlib/calculator/CalcMath.h"
#include "textlib/calculator/CalcNumbers.h"
#include "textlib/calculator/CalcSyntax.h"

namespace {

using calcsyntax::IsOperatorChar;

// A part as numbers with the operators between them: Values[i] Operators[i] Values[i + 1].
struct FlatList {
    // There is always one value more than there are operators once ParsePart returns; Text and
    // ReduceLevel rely on it.
    std::vector<double> Values;
    std::vector<char> Operators;

    std::string Text() const {
        std::string text = CalcFloatToStr(Values[0]);
        for (std::size_t i = 0; i < Operators.size(); ++i) text += Operators[i] + CalcFloatToStr(Values[i + 1]);
        return text;
    }
};

bool IsSign(char c) { return c == '+' || c == '-'; }

// A run of signs before a number, as left when "-(1-3)" becomes "--2", counts as one sign.
double ParseOperand(std::string_view operand) {
    std::size_t signs = 0, minus = 0;
    for (; signs < operand.size() && IsSign(operand[signs]); ++signs) minus += operand[signs] == '-';
    std::string text(operand);
    // An odd number of minus signs leaves one "-" and an even number none: "--2" reads as 2 and
    // "+-2" as -2. A single sign stays in the text for ParseCalcValue.
    if (signs > 1) text = (minus % 2 ? "-" : "") + text.substr(signs);
    double value = 0;
    if (!ParseCalcValue(text, value)) throw EUndefinedIdent(operand);
    return value;
}

FlatList ParsePart(std::string_view part) {
    FlatList list;
    std::size_t pos = 0;
    for (;;) {
        // An operand begins at the start or after an operator, so signs here belong to the number.
        // Blanks come only from variable values inserted as they were written.
        while (pos < part.size() && part[pos] == ' ') ++pos;
        // The operand starts at its signs, but numberStart lies behind them. "-2*-3" thus gives
        // the values -2 and -3 with one "*" between them.
        std::size_t start = pos;
        while (pos < part.size() && IsSign(part[pos])) ++pos;
        std::size_t numberStart = pos;
        while (pos < part.size()) {
            char c = part[pos];
            // Only the digits without their sign are tested for an exponent, so "-1E-6" is still
            // taken as one number.
            if (IsOperatorChar(c)
                && !calcsyntax::IsExponentSign(part.substr(numberStart, pos - numberStart), part.substr(pos)))
                break;
            pos += AnsiCharLength(part, pos);
        }
        // No number followed the signs. "2*-" ends here and lacks a value after the operator,
        // while "2**3" runs into another operator and lacks one between.
        if (pos == numberStart) {
            if (pos == part.size()) throw ENoValueAfterMark();
            throw ENoValueBetweenMark();
        }
        list.Values.push_back(ParseOperand(part.substr(start, pos - start)));
        if (pos == part.size()) return list;
        list.Operators.push_back(part[pos++]);
        if (pos == part.size()) throw ENoValueAfterMark();
    }
}

double Apply(char op, double a, double b) {
    using namespace calcmath;
    switch (op) {
    case '^': return Power(a, b);
    case '*': return Multiply(a, b);
    case '/': return Divide(a, b);
    case '+': return Add(a, b);
    case '-': return Subtract(a, b);
    // This operator and the bitwise ones drop the fractions first: 7.9 % 3 is computed as 7 % 3
    // and gives 1.
    case '%': return static_cast<double>(IntMod(TruncToInt64(a), TruncToInt64(b)));
    case '&': return static_cast<double>(TruncToInt64(a) & TruncToInt64(b));
    case '|': return static_cast<double>(TruncToInt64(a) | TruncToInt64(b));
    default: return static_cast<double>(TruncToInt64(a) ^ TruncToInt64(b));  // '~'
    }
}

// Applies the operators of one level, always the first one from the left, until none is left.
void ReduceLevel(FlatList& list, std::string_view operators, const TFlatTrace& trace) {
    for (;;) {
        // The scan restarts after each step because the lists have shifted. Going from the left
        // makes "2^3^2" into 8^2, which is 64.
        std::size_t i = 0;
        while (i < list.Operators.size() && operators.find(list.Operators[i]) == std::string_view::npos) ++i;
        if (i == list.Operators.size()) return;
        // The result takes the left value's place, then the right value and the operator go, which
        // keeps the two lists in step. For "2+3*4" the second level leaves 2 and 12 with "+".
        list.Values[i] = Apply(list.Operators[i], list.Values[i], list.Values[i + 1]);
        list.Values.erase(list.Values.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        list.Operators.erase(list.Operators.begin() + static_cast<std::ptrdiff_t>(i));
        if (trace) trace(list.Text());
    }
}

double EvalPart(std::string_view part, const TFlatTrace& trace) {
    FlatList list = ParsePart(part);
    if (list.Operators.empty()) {
        // A lone number has no reduction step, so it is reported here once.
        if (trace) trace(list.Text());
        return list.Values[0];
    }
    // The sign is already part of the number, so "-2^2" squares -2 and gives 4.
    ReduceLevel(list, "^", trace);
    ReduceLevel(list, "%&*/", trace);
    // The bitwise operators share this level with plus and minus: "1|2+4" is 3+4, which gives 7.
    ReduceLevel(list, "+-|~", trace);
    return list.Values[0];
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t comma; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1))
        parts.push_back(text.substr(0, comma));
    // The text behind the last comma is added even when empty, so "1," yields two parts and the
    // caller can report the missing value.
    parts.push_back(text);
    return parts;
}

}  // namespace

std::string EvalFlatExpression(std::string_view text, bool commasAllowed, const TFlatTrace& trace) {
    if (text.empty()) return "";
    std::vector<std::string_view> parts = SplitAtCommas(text);
    if (parts.size() > 1 && !commasAllowed) throw EInvalidComma();
    std::string result;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].empty()) {
            if (i + 1 == parts.size()) throw ENoValueAfterMark();
            throw ENoValueBetweenMark();
        }
        if (i > 0) result += ',';
        result += CalcFloatToStr(EvalPart(parts[i], trace));
    }
    if (parts.size() > 1 && trace) trace(result);
    return result;
}
