// Evaluation in a paused zodOvavo program: the component's Eval and EvalStatementList compile with
// the zodOvavo parser in the running routine's scope and leave the program as it was.
#include <gtest/gtest.h>

#include "script/lang/testkit/LanguageHost.h"

namespace {

TEST(ZodOvavoEvaluation, SeesTheRunningScopeAndLeavesTheProgramAsItWas) {
    TScriptUnitScope unit;
    TLanguageHost host("zodOvavo",
                       "Dim g = 5\nFunction F(a, b)\n  b = a * 2\n  print b\n  Return b\nEnd Function\n"
                       "print F(10, 0)\nprint g\n");
    ROvaVuzozude& scripter = *host.Scripter;
    ASSERT_TRUE(scripter.Compile(false)) << scripter.GetErrorDescription();
    ASSERT_TRUE(scripter.AddBreakpoint("main", 3));
    scripter.Run(0, "", 0);
    ASSERT_EQ(scripter.GetScripterState(), ssPaused);
    const int rows = scripter.InstructionCount();
    Variant v;
    EXPECT_TRUE(scripter.Eval("b", "zodOvavo", v));
    EXPECT_EQ(v.VInteger, 20);
    EXPECT_TRUE(scripter.Eval("A + 1", "zodOvavo", v));
    EXPECT_EQ(v.VInteger, 11);
    Variant unassigned("as was");
    EXPECT_FALSE(scripter.Eval("a +", "zodOvavo", unassigned));
    EXPECT_EQ(unassigned.Text(), "as was");
    EXPECT_TRUE(scripter.EvalStatementList("g = 7\nIf a = 10 Then\n  b = b + 1\nEnd If", "zodOvavo"));
    EXPECT_FALSE(scripter.IsError());
    EXPECT_EQ(scripter.InstructionCount(), rows);
    scripter.RemoveAllBreakpoints();
    scripter.Run(0, "", 0);
    EXPECT_EQ(host.Log, (std::vector<std::string>{"assign", "21", "21", "7"}));
}

}  // namespace
