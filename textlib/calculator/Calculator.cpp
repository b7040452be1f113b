/*
 * Evaluates an expression by rewriting its text. Evaluate cuts it into tokens, puts variable
 * values in place of names and turns bare function names into calls; ReduceBrackets then replaces
 * one bracket at a time by its value, and EvalFlatExpression computes what is left. Execute wraps
 * this, resets the answer and routes errors to OnError. Changes to the two name lists come back
 * through their change handlers, which remove refused lines before an automatic evaluation can
 * start.
 */
#include "textlib/calculator/Calculator.h"

#include <algorithm>

#include "framework/core/Conversions.h"
#include "framework/core/Properties.h"
#include "framework/core/StringList.h"
#include "framework/core/StringRoutines.h"
#include "textlib/calculator/AddinRegistry.h"
#include "textlib/calculator/CalcErrors.h"
#include "textlib/calculator/CalcMath.h"
#include "textlib/calculator/CalcNumbers.h"
#include "textlib/calculator/CalcSyntax.h"
#include "textlib/calculator/IdentChecks.h"

namespace {

struct Token {
    // Evaluate overwrites this for names, so it may end up as "name()" or as the whole value text
    // of a variable.
    std::string Text;
    bool IsOperand;
};

// Cuts the expression at spaces and operator characters; every character but the space is a token of
// its own, the trimmed text between them an operand.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t start = 0;
    auto flushOperand = [&](std::size_t end) {
        const std::string operand = Trim(text.substr(start, end - start));
        if (!operand.empty()) tokens.push_back({operand, true});
    };
    for (std::size_t pos = 0; pos < text.size();) {
        char c = text[pos];
        std::size_t length = AnsiCharLength(text, pos);
        // The operand so far is trimmed and given to the sign test, so "2.5e+3" stays one token
        // while "x-1" is cut into three.
        if (length == 1 && calcsyntax::IsDelimiter(c)
            && !calcsyntax::IsExponentSign(Trim(text.substr(start, pos - start)), text.substr(pos))) {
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

// The text after the "=" of a line.
std::string LineValue(const TStrings& lines, int index) {
    return std::string(calcsyntax::LineValue(lines.Strings(index)));
}

std::int32_t IntOr(std::string_view text, std::int32_t fallback) {
    std::int32_t value = 0;
    return TextToInt(text, value) ? value : fallback;
}

// The argument bounds of a user function from its line's value: "n" gives n..n, "a,b" gives a..b;
// a missing bound is 0 below and 0x7FFF above.
void GetUserFuncParamRange(std::string_view value, std::int32_t& minParam, std::int32_t& maxParam) {
    std::size_t comma = value.find(',');
    // A value without a comma that is no integer, such as that of a bare name line, leaves the
    // count open from 0 to kMaxAddinParams.
    if (comma == std::string_view::npos) {
        std::int32_t count = 0;
        bool single = TextToInt(value, count);
        minParam = single ? count : 0;
        maxParam = single ? count : kMaxAddinParams;
        return;
    }
    minParam = IntOr(value.substr(0, comma), 0);
    maxParam = IntOr(value.substr(comma + 1), kMaxAddinParams);
}

std::vector<double> ParseArguments(const std::string& list) {
    std::vector<double> values;
    // Empty text means no arguments, not one empty argument; this is how "name()" arrives at a
    // count of 0.
    if (list.empty()) return values;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = list.find(',', start);
        // For the last value comma is npos, and substr shortens the oversized length to the end of
        // the text.
        std::string_view text = std::string_view(list).substr(start, comma - start);
        double value = 0;
        if (!ParseCalcValue(text, value)) throw EUndefinedIdent(text);
        values.push_back(value);
        if (comma == std::string::npos) return values;
        start = comma + 1;
    }
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    std::size_t start = 0;
    // The search goes on behind the replaced piece, so text that was put in is not scanned again.
    for (std::size_t at; (at = text.find(from, start)) != std::string_view::npos; start = at + from.size())
        result.append(text.substr(start, at - start)).append(to);
    return result.append(text.substr(start));
}

// These tables repeat by hand the parameter lists of the event types in the header, in the same
// order. A changed signature needs the same change here.
constexpr TParamInfo CalcFunctionEventParams[] = {
    {0, "Sender", "TObject"},
    {0, "FuncIndex", "Integer"},
    {0, "ParaCount", "Integer"},
    {pfConst | pfArray, "Values", "Double"},
    {pfVar, "Result", "Double"},
    {pfVar, "Handled", "Boolean"},
};
constexpr TParamInfo CalcErrorEventParams[] = {
    {0, "Sender", "TObject"},
    {0, "E", "Exception"},
    {pfVar, "Handled", "Boolean"},
};
constexpr TParamInfo CalcTraceEventParams[] = {{0, "Sender", "TObject"}, {0, "InnerExpression", "String"}};

constexpr TTypeInfo CalcFunctionEventType =
    MethodTypeInfo<TCalcFunctionEvent>("TCalcFunctionEvent", CalcFunctionEventParams);
constexpr TTypeInfo CalcErrorEventType = MethodTypeInfo<TCalcErrorEvent>("TCalcErrorEvent", CalcErrorEventParams);
constexpr TTypeInfo CalcTraceEventType = MethodTypeInfo<TCalcTraceEvent>("TCalcTraceEvent", CalcTraceEventParams);
constexpr TTypeInfo StringsType = ClassTypeInfo("TStrings", &TStrings::StaticClass);

}  // namespace

const TClassInfo& TCalculator::StaticClass() {
    // The defaults 0 and 8 equal the initial values of FAutoStart and FAsHexLen; keep each pair in
    // step.
    static const TPropInfo props[] = {
        Property<&TCalculator::OnFunction, &TCalculator::OnFunction>("OnFunction", CalcFunctionEventType),
        Property<&TCalculator::AutoStart, &TCalculator::SetAutoStart>("AutoStart", TypeInfos::Boolean, 0),
        Property<&TCalculator::Answer, &TCalculator::SetAnswer>("Answer", TypeInfos::Double),
        Property<&TCalculator::Expression, &TCalculator::SetExpression>("Expression", TypeInfos::String),
        Property<&TCalculator::OnError, &TCalculator::OnError>("OnError", CalcErrorEventType),
        Property<&TCalculator::Variables, &TCalculator::SetVariables>("Variables", StringsType),
        Property<&TCalculator::UserFuncNames, &TCalculator::SetUserFuncNames>("UserFuncNames", StringsType),
        Property<&TCalculator::OnTrace, &TCalculator::OnTrace>("OnTrace", CalcTraceEventType),
        Property<&TCalculator::AsHexLen, &TCalculator::SetAsHexLen>("AsHexLen", TypeInfos::Integer, 8),
        Property<&TCalculator::OnCalculate, &TCalculator::OnCalculate>("OnCalculate", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TCalculator>("TCalculator", &TComponent::StaticClass(), props);
    return info;
}

void RegisterCalculatorClasses() { RegisterClass(&TCalculator::StaticClass()); }

TCalculator::TCalculator(TComponent* AOwner)
    : TComponent(AOwner), FVariables(std::make_unique<TStringList>()), FUserFuncNames(std::make_unique<TStringList>()) {
    // Bound once both lists exist, because each handler reads the other list too.
    FVariables->OnChange.Bind<&TCalculator::VariableChange>(this);
    FUserFuncNames->OnChange.Bind<&TCalculator::UserFuncChange>(this);
}

TCalculator::~TCalculator() {
    // The lists outlive this object's own part; they must not call back into it.
    FVariables->OnChange.Clear();
    FUserFuncNames->OnChange.Clear();
}

bool TCalculator::IsLoading() const {
    const TComponentState state = ComponentState();
    return state.Contains(TComponentStateFlag::csLoading) || state.Contains(TComponentStateFlag::csReading);
}

TStrings* TCalculator::Variables() const { return FVariables.get(); }
TStrings* TCalculator::UserFuncNames() const { return FUserFuncNames.get(); }

void TCalculator::SetAutoStart(bool Value) {
    if (FAutoStart == Value) return;
    FAutoStart = Value;
    // Only switching on evaluates; switching off keeps the last answer.
    if (FAutoStart) Execute();
}

void TCalculator::SetAnswer(double) {}

void TCalculator::SetExpression(const std::string& Value) {
    if (FExpression == Value) return;
    FExpression = Value;
    if (FAutoStart) Execute();
}

// Assigning runs the list's change handler, which checks the lines and evaluates when AutoStart.
// A null list is refused by Assign with a conversion error.
void TCalculator::SetVariables(TStrings* Value) {
    // An equal list is not assigned, so its change handler does not run and no evaluation follows.
    if (!Value || !FVariables->Equals(Value)) FVariables->Assign(Value);
}

void TCalculator::SetUserFuncNames(TStrings* Value) {
    if (!Value || !FUserFuncNames->Equals(Value)) FUserFuncNames->Assign(Value);
}

void TCalculator::SetAsHexLen(int Value) { FAsHexLen = std::clamp(Value, 1, 16); }

// An answer of 4294967297.5 truncates to 4294967297, which is 2^32 + 1, and so gives 1.
std::int32_t TCalculator::GetAnswerAsInt() const {
    // Only the low 32 bits of the truncated value are kept.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(calcmath::TruncToInt64(FAnswer)));
}

std::string TCalculator::GetAnswerAsHex() const { return IntToHex(GetAnswerAsInt(), FAsHexLen); }

namespace {

// Detaches a list's change handler while the checks remove lines from it.
class SuspendedChange {
public:
    // The handler is copied before it is cleared, and the destructor puts it back even when a
    // check throws. Left in place, it would start the same check again from inside the first one.
    explicit SuspendedChange(TStringList& list) : FList(list), FHandler(list.OnChange) { list.OnChange.Clear(); }
    ~SuspendedChange() { FList.OnChange = FHandler; }
    SuspendedChange(const SuspendedChange&) = delete;
    SuspendedChange& operator=(const SuspendedChange&) = delete;

private:
    TStringList& FList;
    TNotifyEvent FHandler;
};

}  // namespace

void TCalculator::VariableChange(TObject*) {
    std::string refusal;
    {
        // Only the list that changed loses lines: a name already in UserFuncNames is removed from
        // Variables here, and the other way round in UserFuncChange. The block ends before
        // ListChanged, so the handler is attached again when that throws or evaluates.
        SuspendedChange suspended(*FVariables);
        refusal = CheckVariables(*FVariables, *FUserFuncNames);
    }
    ListChanged(refusal);
}

void TCalculator::UserFuncChange(TObject*) {
    std::string refusal;
    {
        SuspendedChange suspended(*FUserFuncNames);
        refusal = CheckUserFuncNames(*FUserFuncNames, *FVariables);
    }
    ListChanged(refusal);
}

// The refused lines stay removed whether or not the refusal is raised.
void TCalculator::ListChanged(const std::string& refusal) {
    // A raised refusal also skips the evaluation, so the old answer stays. While loading, the
    // refusal is dropped and Execute returns at once.
    if (!refusal.empty() && !IsLoading()) throw EInvalidIdentList(refusal);
    if (FAutoStart) Execute();
}

void TCalculator::Execute() {
    if (IsLoading()) return;
    // Reset first, so that a failure before Evaluate stores its result leaves 0 and not the
    // previous answer.
    FAnswer = 0;
    try {
        Evaluate();
    } catch (Exception& error) {
        bool handled = true;
        // Without a handler the error goes on to the caller. With one it ends here unless the
        // handler sets handled to false. An Exception thrown by an OnCalculate handler also
        // arrives here, but by then the new answer is already stored.
        if (!OnError) throw;
        OnError(this, error, handled);
        if (!handled) throw;
    }
}

void TCalculator::Trace(const std::string& text) { OnTrace(this, text); }

// Writing out every step costs time, so the flat evaluation is given a trace only when one is wanted.
TFlatTrace TCalculator::FlatTrace() {
    // EvalFlatExpression tests for this empty function before it builds the text of a step.
    if (!OnTrace) return nullptr;
    return [this](const std::string& step) { Trace(step); };
}

void TCalculator::Evaluate() {
    // Tabs and line breaks separate like spaces, so an expression may run over several lines.
    std::string expression = Replaced(Replaced(FExpression, "\t", " "), "\r\n", " ");
    std::vector<Token> tokens = Tokenize(Trim(expression));

    std::string text;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        // Spaces leave no token behind, so "2 3" shows up as two operands side by side. Joining
        // them without this test would read as 23.
        if (token.IsOperand && i > 0 && tokens[i - 1].IsOperand) throw ENoMarkBetweenValue();
        if (token.IsOperand && !ReadsAsNumber(token.Text)) {
            // Variables are looked up before functions. With the line "x=2", "x(3)" becomes
            // "2(3)", which ReduceBrackets multiplies to 6.
            if (int line = FVariables->IndexOfName(token.Text); line >= 0) {
                // The value text goes in as written, without brackets around it: with "x=1+2",
                // "x*3" becomes "1+2*3" and gives 7.
                token.Text = LineValue(*FVariables, line);
            } else if (i + 1 == tokens.size() || tokens[i + 1].Text != "(") {
                token.Text += "()";  // a bare name calls a function without arguments
            }
        }
        text += token.Text;
    }
    if (text.empty()) throw EEmptyExpression();
    Trace(text);

    text = ReduceBrackets(std::move(text));
    // Each "(" was removed together with its ")", so one that is still here has no partner.
    if (text.find(')') != std::string::npos) throw EInvalidBracket();
    std::string rest = EvalFlatExpression(text, false, FlatTrace());
    // An expression of "()" passes the first test for emptiness and shrinks to nothing only in
    // ReduceBrackets.
    if (rest.empty()) throw EEmptyExpression();
    double answer = 0;
    if (!ParseCalcValue(rest, answer)) throw EUndefinedIdent(rest);
    FAnswer = answer;
    // Fired after the answer is stored, so a handler can read it.
    OnCalculate(this);
}

std::string TCalculator::ReduceBrackets(std::string text) {
    // The last "(" has no other behind it, so the next ")" closes it and inner brackets go first.
    // "fn(1,(2+3))" becomes "fn(1,5)", which means an argument list holds no brackets by the time
    // CallFunction gets it.
    for (std::size_t open; (open = text.rfind('(')) != std::string::npos;) {
        std::size_t close = text.find(')', open);
        if (close == std::string::npos) throw EInvalidBracket();
        std::string before = text.substr(0, open);
        // A view into text, so text must stay unchanged until the value has been computed.
        std::string_view inner = std::string_view(text).substr(open + 1, close - open - 1);
        std::string after = text.substr(close + 1);

        // What stands directly before the bracket decides its meaning. In "4+2(3+4)" it is the 2,
        // a number, so the text becomes "4+2*7" and gives 18; a name would be called, and nothing
        // at all makes it a plain bracket.
        std::string name = before.substr(calcsyntax::TrailingOperandStart(before));
        before.resize(before.size() - name.size());
        if (!name.empty() && ReadsAsNumber(name)) {
            before += name + "*";  // 2(3+4) multiplies
            name.clear();
        }
        // This also refuses two brackets in a row: "(1)(2)" first turns into "(1)2", and the next
        // round finds the 2 behind the ")".
        if (!after.empty() && !calcsyntax::IsBoundaryChar(after.front())) throw ENoMarkBetweenValue();

        // A plain bracket allows no commas, so "(1,2)" throws; only a function's bracket may hold
        // a list.
        std::string value = name.empty()
                                ? EvalFlatExpression(inner, false, FlatTrace())
                                : CalcFloatToStr(CallFunction(name, inner));
        text = before + value + after;
        Trace(text);
    }
    return text;
}

double TCalculator::CallFunction(const std::string& name, std::string_view arguments) {
    // Add-ins are searched first and would hide a user function of the same name, which is why
    // CheckUserFuncNames refuses such lines.
    const TAddinFuncRec* addin = FindAddinCalcFunc(name);
    int userLine = -1;
    std::int32_t minParam = 0, maxParam = 0;
    if (addin) {
        minParam = addin->MinParam;
        maxParam = addin->MaxParam;
    } else {
        // IndexOfName finds a line such as "name=2", and IndexOf finds the bare line "name". The
        // index found is passed to OnFunction, so handlers depend on the order of the lines.
        userLine = FUserFuncNames->IndexOfName(name);
        if (userLine < 0) userLine = FUserFuncNames->IndexOf(name);
        if (userLine < 0) throw EUndefinedIdent(name);
        GetUserFuncParamRange(LineValue(*FUserFuncNames, userLine), minParam, maxParam);
    }

    // The list is reduced to text and then read back: "1+2,7" becomes "3,7" and gives the values 3
    // and 7. An unknown name has already thrown, before its arguments are computed.
    std::vector<double> values =
        ParseArguments(EvalFlatExpression(arguments, true, FlatTrace()));
    const auto count = static_cast<std::int32_t>(values.size());
    if (count > maxParam) throw ETooManyParameters(name);
    if (count < minParam) throw ENotEnoughParameters(name);

    // Add-ins take the index of the last value, not the count, so a call without arguments passes
    // -1. The bounds tested above are what lets an add-in read Values[0] without looking.
    if (addin) return calcmath::Checked(addin->Func(values.data(), count - 1));
    double result = 0;
    bool handled = true;
    // A listed name still counts as undefined when no handler is set or when the handler clears
    // handled.
    if (!OnFunction) throw EUndefinedIdent(name);
    OnFunction(this, userLine, count, values, result, handled);
    if (!handled) throw EUndefinedIdent(name);
    return calcmath::Checked(result);
}
