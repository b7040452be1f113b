// The add-in registry and every built-in add-in, called through expressions. The desktop add-ins
// run against a recording desktop, so nothing reaches the real system.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>

#include "CalcFixture.h"
#include "RecordingDesktop.h"
#include "textlib/calculator/AddinRegistry.h"
#include "textlib/calculator/CalcErrors.h"
#include "framework/core/ConvertError.h"
#include "framework/core/MathErrors.h"

namespace {

class AddinTest : public CalcFixture {
protected:
    // The test framework builds a new fixture object for each test, so calls recorded in one test
    // do not show up in the next.
    RecordingDesktop desktop;
};

// Answers are compared as text with at most 15 significant digits and no trailing zeros, which is
// why sqrt(2) ends in 731: the fifteenth digit rounds to 0 and is dropped. The large ceil and
// floor arguments show that these two do not pass through an integer type that would be too small
// for them.
TEST_F(AddinTest, MathematicalAddinsGiveTheirValues) {
    const struct {
        // Negative arguments are written as a subtraction from 0.
        const char* Expression;
        const char* Answer;
    } kCases[] = {
        {"not(0)", "-1"},          {"not(5.9)", "-6"},        {"div(7,2)", "3"},          {"div(0-7,2)", "-3"},
        {"div(7.9,2.9)", "3"},     {"abs(0-2.5)", "2.5"},     {"pi()", "3.14159265358979"},
        {"sqrt(2)", "1.4142135623731"},                       {"ceil(1.2)", "2"},         {"ceil(0-1.2)", "-1"},
        {"ceil(1E20+0.5)", "1E20"}, {"floor(0-1.2)", "-2"},   {"floor(3E12+0.5)", "3000000000000"},
        {"trunc(0-2.7)", "-2"},    {"sin(pi/2)", "1"},        {"cos(0)", "1"},            {"tan(0)", "0"},
        {"asin(1)", "1.5707963267949"},                       {"acos(1)", "0"},           {"atan(1)", "0.785398163397448"},
        {"sinh(0)", "0"},          {"cosh(0)", "1"},          {"tanh(1000)", "1"},        {"sum(1,2,3.5)", "6.5"},
        {"min(3,0-1,2)", "-1"},    {"max(3,0-1,2)", "3"},     {"max(4)", "4"},            {"average(1,2,3,4)", "2.5"},
        {"average(1E308,1E308)", "1E308"},                    {"stddev(2,4,4,4,5,5,7,9)", "2.1380899352994"},
        {"stddev(1000000001,1000000001,1000000001)", "0"},    {"if(0,1,2)", "2"},         {"if(0.5,1,2)", "1"},
        {"compare(1,1)", "0"},     {"compare(1,2)", "-1"},    {"compare(3,2)", "1"},      {"sign(0-3)", "-1"},
        {"sign(0)", "0"},          {"sign(0.1)", "1"},        {"isodd(0-3)", "1"},        {"isodd(4)", "0"},
        {"iseven(2.9)", "1"},      {"iseven(3)", "0"},        {"isnot(0)", "1"},          {"isnot(2)", "0"},
        {"isminus(0-0.5)", "1"},   {"isminus(0)", "0"},       {"isplus(0.5)", "1"},       {"isplus(0)", "0"},
        {"and(1,2,0)", "0"},       {"and(1,2,3)", "1"},       {"or(0,0,3)", "1"},         {"or(0,0)", "0"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Evaluate(c.Expression), c.Answer) << c.Expression;
}

// Covers domain errors, results too large for a double and wrong argument counts. 1E19 is above
// the largest 64-bit integer, about 9.22E18, so div, trunc and the like fail while cutting the
// argument.
TEST_F(AddinTest, BadArgumentsRaiseTheFrameworkErrors) {
    const struct {
        const char* Expression;
        // Held by reference because type_info cannot be copied; the objects live as long as the
        // program.
        const std::type_info& Type;
    } kCases[] = {
        {"div(1,0)", typeid(EDivByZero)},       {"div(1E19,1)", typeid(EInvalidOp)},
        {"sqrt(0-1)", typeid(EInvalidOp)},      {"asin(1.5)", typeid(EInvalidOp)},
        {"acos(0-2)", typeid(EInvalidOp)},      {"trunc(1E19)", typeid(EInvalidOp)},
        {"not(1E20)", typeid(EInvalidOp)},      {"sinh(1000)", typeid(EOverflow)},
        {"cosh(0-1000)", typeid(EOverflow)},    {"sum(1E308,1E308)", typeid(EOverflow)},
        {"stddev(5)", typeid(EInvalidOp)},      {"isodd(1E30)", typeid(EInvalidOp)},
        {"sum()", typeid(ENotEnoughParameters)},      {"min()", typeid(ENotEnoughParameters)},
        {"max()", typeid(ENotEnoughParameters)},      {"average()", typeid(ENotEnoughParameters)},
        {"stddev()", typeid(ENotEnoughParameters)},   {"and()", typeid(ENotEnoughParameters)},
        {"div(1)", typeid(ENotEnoughParameters)},     {"compare(1,2,3)", typeid(ETooManyParameters)},
        {"sin()", typeid(ENotEnoughParameters)},      {"sign(1,2)", typeid(ETooManyParameters)},
    };
    for (const auto& c : kCases) {
        const Failure failure = FailureOf(c.Expression);
        // A null type means the expression evaluated. The test stops here in that case, since the
        // next line dereferences the pointer.
        ASSERT_NE(failure.Type, nullptr) << c.Expression << " gave " << calc.Answer();
        // Compares the exact dynamic type, so an exception of a base or derived class does not
        // pass.
        EXPECT_EQ(*failure.Type, c.Type) << c.Expression << ": " << failure.Message;
    }
}

TEST_F(AddinTest, ListFunctionsTakeUpTo32767Arguments) {
    std::string many = "sum(1";
    // The text already holds one argument and the loop adds 32766 more, so the sum of ones equals
    // the limit of 32767.
    for (int i = 1; i < 32767; ++i) many += ",1";
    EXPECT_EQ(Evaluate(many + ")"), "32767");
    // One further argument makes 32768, which is refused by count.
    calc.SetExpression(many + ",1)");
    EXPECT_THROW(calc.Execute(), ETooManyParameters);
}

TEST_F(AddinTest, DialogAddinsUseTheDesktop) {
    // The blanks around the reply must be tolerated: 12.5 * 2 gives 25.
    desktop.InputReply = " 12.5 ";
    EXPECT_EQ(Evaluate("inputbox()*2"), "25");
    ASSERT_EQ(desktop.Calls.size(), 1u);
    // The desktop receives text in the ANSI code page, so it is converted before being compared
    // with the UTF-8 literal.
    EXPECT_EQ(platform::AnsiToUtf8(desktop.Calls[0]), "InputBox Input Box|値を入力して下さい。(文字列不可)|0");

    // A reply that is no number fails the whole expression, and the message quotes the reply.
    desktop.InputReply = "abc";
    const Failure failure = FailureOf("inputbox");
    ASSERT_NE(failure.Type, nullptr);
    EXPECT_EQ(*failure.Type, typeid(EConvertError));
    EXPECT_EQ(failure.Message, "'abc' is not a valid floating point value");

    // The message shows the evaluated argument, 0.25, while the add-in itself contributes 0 to the
    // expression.
    EXPECT_EQ(Evaluate("showmessage(1/4)"), "0");
    EXPECT_EQ(desktop.Calls.back(), "ShowMessage 0.25");
}

TEST_F(AddinTest, DesktopCommandsAreHandedToTheDesktop) {
    // Every command yields 0, so they can be chained with plus signs and the total stays 0. The
    // order of side effects is not the order of the text: the list below runs from the last
    // command to the first. Any nonzero argument, here 2, shows the task bar.
    EXPECT_EQ(Evaluate("screen+taskbar(0)+taskbar(2)+delrecent+empty+cmd+sleep(3)+sleep(0)"), "0");
    // The last bracket is reduced first.
    EXPECT_EQ(desktop.Calls, (std::vector<std::string>{"Sleep 0", "Sleep 3", "OpenCommandPrompt", "EmptyRecycleBin",
                                                       "ClearRecentDocuments", "ShowTaskBar 1", "ShowTaskBar 0",
                                                       "StartScreenSaver"}));
}

TEST_F(AddinTest, SleepTakesOnlyAWholeNonNegativeCount) {
    // A fraction, a negative count and a count beyond 32 bits are each refused.
    for (const char* expression : {"sleep(1.5)", "sleep(0-1)", "sleep(1E10)"}) {
        calc.SetExpression(expression);
        EXPECT_THROW(calc.Execute(), EConvertError) << expression;
    }
    // The refusal must come before the desktop is asked to pause, so nothing may have been
    // recorded.
    EXPECT_TRUE(desktop.Calls.empty());
}

TEST_F(AddinTest, EndingTheSessionAsksFirst) {
    const struct {
        const char* Name;
        const char* Question;  // UTF-8
        const char* Exit;
    } kCases[] = {
        {"reboot", "Windowsを再起動します。よろしいですか？", "EndSession reboot"},
        {"shutdown", "Windowsを終了します。よろしいですか？", "EndSession power off"},
        {"logoff", "Windowsをログオフします。よろしいですか？", "EndSession log off"},
    };
    for (const auto& c : kCases) {
        // Calls accumulate in the recording desktop, so the list is emptied before each half of
        // the case.
        desktop.Calls.clear();
        desktop.YesReply = false;
        EXPECT_EQ(Evaluate(c.Name), "0");
        // After a "no" the question is the sole call; the session is left running and the answer
        // is still 0.
        ASSERT_EQ(desktop.Calls.size(), 1u) << c.Name;
        EXPECT_EQ(platform::AnsiToUtf8(desktop.Calls[0]), std::string("AskYesNo ") + c.Question);

        desktop.Calls.clear();
        desktop.YesReply = true;
        EXPECT_EQ(Evaluate(c.Name), "0");
        ASSERT_EQ(desktop.Calls.size(), 2u) << c.Name;
        // After a "yes" the question comes first and the matching session end second.
        EXPECT_EQ(desktop.Calls[1], c.Exit);
    }
}

TEST_F(AddinTest, RandGivesWholeNumbersFromOneToTheLimit) {
    std::set<std::string> seen;
    // With evenly spread draws, the chance that 200 of them miss one of the three values is below
    // 1 in 10^34, so the exact set can be compared.
    for (int i = 0; i < 200; ++i) seen.insert(Evaluate("rand(3)"));
    EXPECT_EQ(seen, (std::set<std::string>{"1", "2", "3"}));
    // Limits that leave no choice or make no sense (1, 0, a fraction, a negative number, one
    // beyond 32 bits) give 1 and raise nothing.
    for (const char* expression : {"rand(1)", "rand(0)", "rand(2.5)", "rand(0-5)", "rand(1E10)"})
        EXPECT_EQ(Evaluate(expression), "1") << expression;
}

#ifndef _WIN32
// Without a Windows desktop the commands fail with a message naming them instead of doing nothing.
using PosixDesktopTest = CalcFixture;

// Uses the plain fixture, so the calls go to the system desktop and not to a recording one. Sleep
// is left out because it works on this platform too.
TEST_F(PosixDesktopTest, ReportsDesktopCommandsUnavailable) {
    for (const char* name : {"Screen", "TaskBar(1)", "DelRecent", "Empty", "Cmd", "ShowMessage(1)", "InputBox"}) {
        const Failure failure = FailureOf(name);
        ASSERT_NE(failure.Type, nullptr) << name;
        // Looks for the message from the closing bracket on, so the function name in front of it
        // is not compared.
        EXPECT_NE(failure.Message.find("]はこのシステムでは使用できません"), std::string::npos) << failure.Message;
    }
}
#endif

TEST(AddinRegistry, HoldsTheBuiltInAddinsSortedWithoutRegardToCase) {
    // This test has no fixture to register the add-ins, so it does so itself and can run alone.
    RegisterCalcAddins();
    const std::set<std::string> kBuiltIn = {
        "not",    "div",    "ABS",     "PI",      "SQRT",     "CEIL",        "TRUNC",  "FLOOR",  "SIN",
        "COS",    "TAN",    "ASIN",    "ACOS",    "ATAN",     "SINH",        "COSH",   "TANH",   "SUM",
        "MIN",    "MAX",    "AVERAGE", "STDDEV",  "IF",       "COMPARE",     "SIGN",   "IsODD",  "IsEVEN",
        "IsNOT",  "IsMINUS", "IsPLUS", "AND",     "OR",       "InputBox",    "ShowMessage", "Screen", "Rand",
        "TaskBar", "DelRecent", "Reboot", "Shutdown", "Logoff", "Empty",     "Sleep",  "Cmd"};
    // The set drops duplicates, so a name typed twice in the table would show up as a smaller
    // count.
    ASSERT_EQ(kBuiltIn.size(), 44u);
    TStringList list;
    GetAddinCalcFuncList(&list);
    // A null list must be accepted without a crash.
    GetAddinCalcFuncList(nullptr);
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) {
        // Each line's object must be the same record that a lookup by name returns.
        EXPECT_EQ(list.Objects(i), FindAddinCalcFunc(list[i]));
        names.push_back(list[i]);
    }
    // Checks that each built-in name is present rather than comparing whole lists, because the
    // registry is shared and another test in this program adds names of its own.
    for (const std::string& name : kBuiltIn)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // Names are folded to upper case before the order is checked; by raw bytes, "div" would sort
    // after "SUM" although the registry ignores case.
    std::vector<std::string> folded = names;
    for (std::string& name : folded)
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(std::is_sorted(folded.begin(), folded.end()));

    // Start at -1, which the lookup must overwrite.
    std::int32_t minParam = -1, maxParam = -1;
    std::string help;
    ASSERT_TRUE(GetAddinCalcFuncInfo("stddev", minParam, maxParam, help));
    EXPECT_EQ(minParam, 1);
    EXPECT_EQ(maxParam, 32767);
    EXPECT_EQ(platform::AnsiToUtf8(help),
              "STDDEV(P1, P2 ...)\r\nパラメータにあるすべての値の\r\n標本標準偏差（標本分散の平方根）を計算します");
    ASSERT_TRUE(GetAddinCalcFuncInfo("Cmd", minParam, maxParam, help));
    EXPECT_EQ(platform::AnsiToUtf8(help), "Cmd()\r\nDOSﾌﾟﾛﾝﾌﾟﾄを開きます。");
    EXPECT_FALSE(GetAddinCalcFuncInfo("nosuch", minParam, maxParam, help));
}

TEST(AddinRegistry, RegistrationClampsCutsAndReplaces) {
    // Lambdas without captures convert to plain function pointers; their different results show
    // which registration is in force.
    auto one = [](const double*, int) { return 1.0; };
    auto two = [](const double*, int) { return 2.0; };
    // Each value is out of bounds: the minimum -5 is raised to 0, the maximum 100000 lowered to
    // 0x7FFF, and the help text of 300 characters cut to 255.
    RegisterAddinCalcFunc("TestOnly", -5, 100000, one, std::string(300, 'h'));
    std::int32_t minParam = 0, maxParam = 0;
    std::string help;
    ASSERT_TRUE(GetAddinCalcFuncInfo("testonly", minParam, maxParam, help));
    EXPECT_EQ(minParam, 0);
    EXPECT_EQ(maxParam, 0x7FFF);
    EXPECT_EQ(help.size(), 255u);

    // The same name in another case replaces the earlier record, including the spelling of the
    // name, and does not add a second one.
    RegisterAddinCalcFunc("TESTONLY", 1, 1, two, "");
    const TAddinFuncRec* record = FindAddinCalcFunc("TestOnly");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Name, "TESTONLY");
    EXPECT_EQ(record->Func(nullptr, 0), 2.0);

    // The 27-letter name is stored with its first 20 letters, yet a lookup by the full name still
    // finds it.
    RegisterAddinCalcFunc("AnAddinNameLongerThanTwenty", 0, 0, one, "");
    EXPECT_EQ(FindAddinCalcFunc("AnAddinNameLongerThanTwenty")->Name, "AnAddinNameLongerTha");
}

}  // namespace
