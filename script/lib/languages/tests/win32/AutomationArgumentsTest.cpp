// What the server receives from a script's call: each argument's VARIANT type and value, their
// order, the dispatch flags and the named argument of a property write.
#include <windows.h>

#include <string>
#include <vector>

#include "script/lib/languages/tests/win32/AutomationServerFixture.h"

namespace {

using AutomationArguments = AutomationServer;

TEST_F(AutomationArguments, EachArgumentReachesTheServerAsItsOwnType) {
    const TDezACase cases[] = {
        {"print s.Echo(5);", "I4:5\n"},
        {"print s.Echo(-2147483647);", "I4:-2147483647\n"},
        // Booleans reach the server as the Integer 1 or 0.
        {"print s.Echo(true), s.Echo(false);", "I4:1\nI4:0\n"},
        {"print s.Echo(\"abc\");", "BSTR:abc\n"},
        {"print s.Echo(\"\x93\xfa\x96\x7b\");", "BSTR:\x93\xfa\x96\x7b\n"},
        {"print s.Echo(OleText(\"wide\"));", "BSTR:wide\n"},
        {"print s.Echo(2.5);", "R8:2.5\n"},
        {"print s.Echo(AsSmallint(-7));", "I2:-7\n"},
        {"print s.Echo(AsByte(200));", "UI1:200\n"},
        {"print s.Echo(AsCurrency(12.3456));", "CY:123456\n"},
        {"print s.Echo(AsSingle(1.5));", "R4:1.5\n"},
        {"print s.Echo(AsDate(45000.25));", "DATE:45000.25\n"},
        {"print s.Echo(NullValue);", "NULL\n"},
        {"print s.Echo(Missing());", "ERROR:80020004\n"},
        {"print s.Echo(Pair(1, \"x\"));", "ARRAY[0..1](I4:1 BSTR:x)\n"},
        {"print s.Echo(Pair(Pair(true, 2.5), NullValue));", "ARRAY[0..1](ARRAY[0..1](BOOL:-1 R8:2.5) NULL)\n"},
    };
    for (const TDezACase& c : cases) EXPECT_EQ(RunWithServer(c.Text), c.Printed) << c.Text;
}

TEST_F(AutomationArguments, TheArgumentVectorHoldsTheLastArgumentFirst) {
    EXPECT_EQ(RunWithServer("print s.Echo(1, \"two\", 3.5, false);"), "I4:0 R8:3.5 BSTR:two I4:1\n");
    EXPECT_EQ(LogLines("invoke"), (std::vector<std::string>{"invoke 10 3 named= I4:0 R8:3.5 BSTR:two I4:1"}));
}

TEST_F(AutomationArguments, TheMostArgumentsTheEnginePassesAllArrive) {
    std::string call = "print s.Echo(", expected;
    for (int i = 1; i <= 20; ++i) {
        call += (i > 1 ? ", " : "") + std::to_string(i);
        expected = "I4:" + std::to_string(i) + (i > 1 ? " " : "") + expected;
    }
    EXPECT_EQ(RunWithServer(call + ");"), expected + "\n");
}

TEST_F(AutomationArguments, ReadsCallsAndWritesCarryTheirFlags) {
    RunWithServer("var a = s.IntValue;\nvar b = s.Echo();\ns.IntValue = 7;\ns.Text = \"t\";\ns.Object = s.Child;\n");
    const std::vector<std::string> calls = LogLines("invoke");
    ASSERT_EQ(calls.size(), 6u) << testing::PrintToString(calls);
    EXPECT_EQ(calls[0], "invoke 1 3 named=");          // a read: method or get, the server decides
    EXPECT_EQ(calls[1], "invoke 10 3 named=");         // a call without arguments is the same call
    EXPECT_EQ(calls[2], "invoke 1 4 named=-3 I4:7");   // a write: one named argument, DISPID_PROPERTYPUT
    EXPECT_EQ(calls[3], "invoke 9 4 named=-3 BSTR:t");
    EXPECT_EQ(calls[4], "invoke 12 3 named=");
    // An object assigned to a property is a reference assignment.
    EXPECT_EQ(calls[5].rfind("invoke 16 8 named=-3 DISPATCH:", 0), 0u) << calls[5];
    EXPECT_EQ(calls[5].find("DISPATCH:nil"), std::string::npos);
}

TEST_F(AutomationArguments, NamesAreLookedUpWithTheThreadsLocale) {
    RunWithServer("var a = s.IntValue;\nvar b = s.Text;");
    const std::string locale = std::to_string(GetThreadLocale());
    EXPECT_EQ(LogLines("lookup"), (std::vector<std::string>{"lookup IntValue " + locale, "lookup Text " + locale}));
}

TEST_F(AutomationArguments, ALongNameIsLookedUpByItsFirst255Characters) {
    const std::string name = "L" + std::string(299, 'n');
    EXPECT_EQ(RunWithServer("print s." + name + ";"), "long name\n");
    EXPECT_EQ(LogLines("lookup"), (std::vector<std::string>{"lookup L" + std::string(254, 'n') + " " +
                                                            std::to_string(GetThreadLocale())}));
}

TEST_F(AutomationArguments, TheServerChangingATextDoesNotReachTheScript) {
    EXPECT_EQ(RunWithServer("var t = \"abc\";\ns.ChangeText(t);\nprint t;"), "abc\n");
    EXPECT_EQ(LogLines("invoke"), (std::vector<std::string>{"invoke 11 3 named= BSTR:abc"}));
}

TEST_F(AutomationArguments, AnAutomationObjectArgumentIsItsServerObject) {
    // Two holders of the child, one server object: the server sees the same interface twice.
    EXPECT_EQ(RunWithServer("var a = s.Child;\nvar b = s.Child;\nprint s.Echo(a) == s.Echo(b), s.Echo(a) == s.Echo(s);"),
              "true\nfalse\n");
    const std::vector<std::string> calls = LogLines("invoke 10");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].rfind("invoke 10 3 named= DISPATCH:", 0), 0u) << calls[0];
}

}  // namespace
