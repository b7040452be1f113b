// Expressions evaluated by TCalculator: values, errors, variables, user functions and events.
// Expected messages are written here in UTF-8 and compared with the Shift-JIS messages converted.
#include <gtest/gtest.h>

#include <typeinfo>

#include "CalcFixture.h"
#include "framework/core/ConvertError.h"
#include "framework/core/MathErrors.h"
#include "textlib/calculator/CalcErrors.h"

namespace {

using CalculatorTest = CalcFixture;

// Answer is compared as text, so the number of digits and the form of the exponent count: 1E-6*2
// has to read 2E-6, not 0.000002.
struct ValueCase {
    const char* Expression;
    const char* Answer;
};

// Many rows tell two readings apart. 2^3^2 is (2^3)^2 = 64, not 2^9 = 512, and -2^2 is 4 because
// the sign belongs to the number. 1|2*3 is 1|6 = 7, where going strictly from the left would give
// 9. 7~1+1 is 6+1 = 7 and 7+1~1 is 8~1 = 9, so ~ and + share a level.
TEST_F(CalculatorTest, EvaluatesOperatorsByLevelFromTheLeft) {
    // % cuts its operands to integers: 5.9%2 is 5%2 = 1, where rounding would give 6%2 = 0. An
    // eight-digit hex literal is read as a signed 32-bit value, so $FFFFFFFE is -2. After $ an E
    // is a digit: $1E-6 is 30-6 = 24, while 1E-6 without the $ is one number.
    const ValueCase kCases[] = {
        {"1+2*3", "7"},        {"2^3^2", "64"},     {"-2^2", "4"},       {"2*3^2", "18"},     {"10%4", "2"},
        {"-7%3", "-1"},        {"5.9%2", "1"},      {"6&3", "2"},        {"6|3", "7"},        {"6~3", "5"},
        {"7-2-1", "4"},        {"8/2/2", "2"},      {"10%4*3", "6"},     {"12/4%3", "0"},     {"1+6/2", "4"},
        {"1|2*3", "7"},        {"7~1+1", "7"},      {"7+1~1", "9"},      {"2^-1", "0.5"},     {"2^0.5", "1.4142135623731"},
        {"1/3", "0.333333333333333"},               {"2*-3", "-6"},      {"2--3", "5"},       {"+5", "5"},
        {"$10+1", "17"},       {"$ff", "255"},      {"$FFFFFFFE", "-2"}, {"$FFFFFFFF", "-1"}, {"1.5E3+1", "1501"},   {"$1E-6", "24"},
        {"1E-6*2", "2E-6"},    {"2.5e+2", "250"},   {"123456789*1000000000", "1.23456789E17"},
        {"0^0", "1"},          {"(0-2)^2", "4"},    {"(0-8)^3", "-512"},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the streamed expression names the
    // row that failed.
    for (const ValueCase& c : kCases) EXPECT_EQ(Evaluate(c.Expression), c.Answer) << c.Expression;
}

// The value of a bracket or call is put back into the expression as text and read again with its
// surroundings: 5-(1-3) becomes 5--2, which is 7.
TEST_F(CalculatorTest, ReducesBracketsAndCallsFunctions) {
    // A number directly before a bracket multiplies it: 2(3+4) is 14 and $10(2) is 16*2 = 32. PI*2
    // ends in 58 because the 15 written digits are doubled; the unrounded product would end in 59.
    // Names match in either case, and a blank may stand between a name and its bracket.
    const ValueCase kCases[] = {
        {"(1+2)*3", "9"},
        {"((2+3)*(4-1))", "15"},
        {"2(3+4)", "14"},
        {"$10(2)", "32"},
        {"-(1-3)", "2"},           // the bracket leaves "--2"
        {"2*-(1-3)", "4"},
        {"5-(1-3)", "7"},
        {"(1/1000000)*3", "3E-6"},  // the value written back in the scientific form reads again
        {"(1/1000000)-1", "-0.999999"},
        {"max(1,min(5,3))", "3"},
        {"pi", "3.14159265358979"},
        {"PI*2", "6.28318530717958"},  // pi was written back with 15 digits
        {"sum(1,2,3)*2", "12"},
        {"2*sum(1,(2+3))", "12"},
        {"sin(0)", "0"},
        {"Sqrt (16)", "4"},
        {"\t1 +\r\n2", "3"},
        {" 2 * ( 3 + 4 ) ", "14"},
    };
    for (const ValueCase& c : kCases) EXPECT_EQ(Evaluate(c.Expression), c.Answer) << c.Expression;
}

// Type refers to a typeid result, which lives until the program ends, so the reference in the
// table cannot dangle.
struct ErrorCase {
    const char* Expression;
    const std::type_info& Type;
    const char* Message;  // UTF-8
};

// Only a number may stand directly before a bracket: (1+2)(3+4) and (2)3 are refused for the
// missing operator. Division by zero has three outcomes: 1/0 is EZeroDivide, 0/0 is EInvalidOp,
// and the integer operator in 5%0 gives EDivByZero. 1E19&1 fails because 1E19 lies beyond the
// signed 64-bit range, which ends near 9.22E18.
TEST_F(CalculatorTest, RefusesBadExpressionsWithTheirErrors) {
    const ErrorCase kCases[] = {
        {"", typeid(EEmptyExpression), "式がありません"},
        {" \t ", typeid(EEmptyExpression), "式がありません"},
        {"()", typeid(EEmptyExpression), "式がありません"},
        {"2 3", typeid(ENoMarkBetweenValue), "演算要素の間には演算子が必要です"},
        {"(1+2)(3+4)", typeid(ENoMarkBetweenValue), "演算要素の間には演算子が必要です"},
        {"(2)3", typeid(ENoMarkBetweenValue), "演算要素の間には演算子が必要です"},
        {"2+*3", typeid(ENoValueBetweenMark), "演算子の間に値がありません"},
        {"*3", typeid(ENoValueBetweenMark), "演算子の間に値がありません"},
        {"max(,1)", typeid(ENoValueBetweenMark), "演算子の間に値がありません"},
        {"2+", typeid(ENoValueAfterMark), "演算子の後に演算要素がありません"},
        {"2*-", typeid(ENoValueAfterMark), "演算子の後に演算要素がありません"},
        {"max(1,)", typeid(ENoValueAfterMark), "演算子の後に演算要素がありません"},
        {"(2", typeid(EInvalidBracket), "括弧の対応が正しくありません"},
        {"2)", typeid(EInvalidBracket), "括弧の対応が正しくありません"},
        {")(", typeid(EInvalidBracket), "括弧の対応が正しくありません"},
        {"(1,2)", typeid(EInvalidComma), "関数のパラメータと見なされない場所でカンマが使用されています"},
        {"1,2", typeid(EInvalidComma), "関数のパラメータと見なされない場所でカンマが使用されています"},
        {"x+1", typeid(EUndefinedIdent), "演算式内に、不明な識別子[x]が含まれています"},
        {"nofunc(1)", typeid(EUndefinedIdent), "演算式内に、不明な識別子[nofunc]が含まれています"},
        {"1E(2)", typeid(EUndefinedIdent), "演算式内に、不明な識別子[1E]が含まれています"},
        {"$-1+1", typeid(EUndefinedIdent), "演算式内に、不明な識別子[$]が含まれています"},
        {"sum()", typeid(ENotEnoughParameters), "関数[sum]に渡す引数が足りません"},
        {"if(1,2)", typeid(ENotEnoughParameters), "関数[if]に渡す引数が足りません"},
        {"abs(1,2)", typeid(ETooManyParameters), "関数[abs]に渡す引数が多すぎます"},
        {"pi(1)", typeid(ETooManyParameters), "関数[pi]に渡す引数が多すぎます"},
        {"1/0", typeid(EZeroDivide), "Floating point division by zero"},
        {"0/0", typeid(EInvalidOp), "Invalid floating point operation"},
        {"0^-1", typeid(EZeroDivide), "Floating point division by zero"},
        {"(0-8)^(1/3)", typeid(EInvalidOp), "Invalid floating point operation"},
        {"1E300*1E300", typeid(EOverflow), "Floating point overflow"},
        {"1E308+1E308", typeid(EOverflow), "Floating point overflow"},
        {"10^400", typeid(EOverflow), "Floating point overflow"},
        {"1E400", typeid(EOverflow), "Floating point overflow"},
        {"5%0", typeid(EDivByZero), "Division by zero"},
        {"1E19&1", typeid(EInvalidOp), "Invalid floating point operation"},
    };
    for (const ErrorCase& c : kCases) {
        const Failure failure = FailureOf(c.Expression);
        // A null Type means that the expression gave a value. ASSERT leaves the test here, because
        // the next line dereferences the pointer.
        ASSERT_NE(failure.Type, nullptr) << c.Expression << " gave " << calc.Answer();
        // type_info compares the exact class, so an error of a base or derived class does not
        // pass, as it would with EXPECT_THROW.
        EXPECT_EQ(*failure.Type, c.Type) << c.Expression;
        EXPECT_EQ(failure.Message, c.Message) << c.Expression;
    }
}

// A variable is replaced by its text, not by a computed value, so operator levels cut through it:
// with x=1+2, 2*x is 2*1+2 = 4 and not 6. Blanks around the value do no harm, and names match in
// either case.
TEST_F(CalculatorTest, InsertsVariableValuesAsText) {
    SetVariables({"x=1+2", "Rate= 0.1 ", "neg= -4", "\x90\xc5\x97\xa6=0.08", "\x83\x5e=3"});  // 税率, タ
    EXPECT_EQ(Evaluate("2*x"), "4");
    EXPECT_EQ(Evaluate("X*2"), "5");  // 1+2*2
    EXPECT_EQ(Evaluate("1000*rate"), "100");
    EXPECT_EQ(Evaluate("2*neg"), "-8");
    EXPECT_EQ(Evaluate("1000*\x90\xc5\x97\xa6"), "80");
    // The trail byte of this name is "^", which must not act as the operator.
    EXPECT_EQ(Evaluate("\x83\x5e+1"), "4");
}

// The handler gets the position of the name in the list: twice is 0, pair is 1, any is 2. The
// number after "=" limits the arguments, while a name without "=" is called here with none and
// with four.
TEST_F(CalculatorTest, CallsUserFunctionsThroughOnFunction) {
    SetUserFuncNames({"twice=1", "pair=1,2", "any"});
    std::vector<int> indexes;
    calc.OnFunction.Bind<&CalcHandlers::DoFunction>(&handlers);
    handlers.Function = [&](TObject* sender, int index, int count, std::span<const double> values, double& result,
                            bool& handled) {
        EXPECT_EQ(sender, &calc);
        EXPECT_TRUE(handled);
        EXPECT_EQ(static_cast<std::size_t>(count), values.size());
        indexes.push_back(index);
        // The result is the sum of the arguments, doubled for index 0: twice(3) gives 6, and the
        // +1 outside the call makes 7.
        result = 0;
        for (double value : values) result += value;
        if (index == 0) result *= 2;
    };
    EXPECT_EQ(Evaluate("twice(3)+1"), "7");
    EXPECT_EQ(Evaluate("PAIR(1,2)"), "3");
    EXPECT_EQ(Evaluate("any"), "0");
    EXPECT_EQ(Evaluate("any(1,2,3,4)"), "10");
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 2}));

    calc.SetExpression("pair(1,2,3)");
    EXPECT_THROW(calc.Execute(), ETooManyParameters);
    calc.SetExpression("twice()");
    EXPECT_THROW(calc.Execute(), ENotEnoughParameters);

    // Clearing handled disowns the call, which then fails like an unknown name. With no handler
    // bound the outcome is the same.
    handlers.Function = [](TObject*, int, int, std::span<const double>, double&, bool& handled) { handled = false; };
    calc.SetExpression("twice(1)");
    EXPECT_THROW(calc.Execute(), EUndefinedIdent);
    calc.OnFunction.Clear();
    // The expression is still twice(1), so only the missing handler can cause this error.
    EXPECT_THROW(calc.Execute(), EUndefinedIdent);
}

TEST_F(CalculatorTest, OnErrorDecidesWhetherTheErrorPropagates) {
    // Leaves 42 as the answer first, so the 0 expected after the failed run shows a reset and not
    // merely the initial value.
    EXPECT_EQ(Evaluate("6*7"), "42");
    std::string seen;
    bool keepHandled = true;
    calc.OnError.Bind<&CalcHandlers::DoError>(&handlers);
    handlers.Error = [&](TObject* sender, Exception& e, bool& handled) {
        EXPECT_EQ(sender, &calc);
        EXPECT_TRUE(handled);
        seen = platform::AnsiToUtf8(e.Message());
        // handled arrives as true, so a handler that leaves it alone swallows the error; setting
        // it to false lets Execute throw.
        handled = keepHandled;
    };
    calc.SetExpression("2+");
    EXPECT_NO_THROW(calc.Execute());
    EXPECT_EQ(calc.Answer(), 0);
    EXPECT_EQ(seen, "演算子の後に演算要素がありません");

    keepHandled = false;
    calc.SetExpression("1/0");
    EXPECT_THROW(calc.Execute(), EZeroDivide);
    EXPECT_EQ(calc.Answer(), 0);
}

TEST_F(CalculatorTest, TracesEveryIntermediateForm) {
    std::vector<std::string> steps;
    int calculated = 0;
    calc.OnTrace.Bind<&CalcHandlers::DoTrace>(&handlers);
    calc.OnCalculate.Bind<&CalcHandlers::DoCalculate>(&handlers);
    handlers.Trace = [&](TObject*, const std::string& text) { steps.push_back(text); };
    handlers.Calculate = [&](TObject*) { ++calculated; };
    EXPECT_EQ(Evaluate("2*(1+2)+max(4,5)"), "11");
    // The call is reduced before the plain bracket, although it stands further right. Its
    // arguments come first as 4 and 5, then joined as "4,5", and the whole expression follows with
    // 5 in place of the call. After that (1+2) becomes 3 and the operators are worked off one at a
    // time.
    EXPECT_EQ(steps, (std::vector<std::string>{"2*(1+2)+max(4,5)", "4", "5", "4,5", "2*(1+2)+5", "3", "2*3+5", "6+5",
                                               "11"}));
    // OnCalculate fires once for the whole run, not for each argument or bracket, and a failed run
    // does not fire it.
    EXPECT_EQ(calculated, 1);
    calc.SetExpression("2+");
    EXPECT_THROW(calc.Execute(), ENoValueAfterMark);
    EXPECT_EQ(calculated, 1);
}

TEST_F(CalculatorTest, AnswerConversionsAndSetters) {
    Evaluate("0-1");
    EXPECT_EQ(calc.GetAnswerAsHex(), "FFFFFFFF");
    EXPECT_EQ(calc.GetAnswerAsInt(), -1);
    EXPECT_TRUE(calc.GetAnswerAsBool());
    // The length is held within 1 to 16: 0 becomes 1 and 20 becomes 16.
    calc.SetAsHexLen(0);
    EXPECT_EQ(calc.AsHexLen(), 1);
    calc.SetAsHexLen(20);
    EXPECT_EQ(calc.AsHexLen(), 16);
    // The hex form of -1 is its 32-bit pattern padded with zeros; the sign is not extended into
    // the upper eight digits.
    EXPECT_EQ(calc.GetAnswerAsHex(), "00000000FFFFFFFF");
    calc.SetAsHexLen(2);
    Evaluate("255.9");
    EXPECT_EQ(calc.GetAnswerAsHex(), "FF");
    Evaluate("0-2.7");
    // Conversion cuts toward zero: -2.7 gives -2, where rounding down would give -3.
    EXPECT_EQ(calc.GetAnswerAsInt(), -2);
    EXPECT_THROW(calc.SetVariables(nullptr), EConvertError);
    // SetAnswer leaves the answer as it was: the -2.7 of the last evaluation is still there.
    calc.SetAnswer(5);
    EXPECT_EQ(CalcFloatToStr(calc.Answer()), "-2.7");
    Evaluate("0");
    EXPECT_FALSE(calc.GetAnswerAsBool());
}

TEST_F(CalculatorTest, AutoStartEvaluatesOnEveryChange) {
    calc.SetExpression("1+1");
    EXPECT_EQ(calc.Answer(), 0);
    calc.SetAutoStart(true);
    EXPECT_EQ(calc.Answer(), 2);
    // The setter itself throws, yet the new expression is kept: supplying x afterwards evaluates
    // 2*x and gives 8.
    EXPECT_THROW(calc.SetExpression("2*x"), EUndefinedIdent);
    SetVariables({"x=4"});
    EXPECT_EQ(calc.Answer(), 8);
}

TEST_F(CalculatorTest, NothingIsEvaluatedWhileLoading) {
    calc.SetLoading(true);
    calc.SetExpression("1+1");
    // While loading, Execute returns without evaluating or throwing, so the answer stays 0 until
    // the call made after loading ends.
    calc.Execute();
    EXPECT_EQ(calc.Answer(), 0);
    calc.SetLoading(false);
    calc.Execute();
    EXPECT_EQ(calc.Answer(), 2);
}

}  // namespace
