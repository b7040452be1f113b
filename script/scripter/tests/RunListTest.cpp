// The run list: initialisation sections before the main program, finalisation sections after
// it, each entered at the row after its jump; a failure ends the run where it happens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/engine/Operations.h"
#include "script/scripter/tests/ScripterFixture.h"

namespace {

class RunListTest : public ScripterFixture {
protected:
    RunListTest() {
        Engine->OnPrint = [this](TObject*, const std::string& s) { Printed.push_back(s); };
        Engine->OnShowError = [this](TObject*) { ++Shown; };
    }
    // A section as a unit parser records it: a jump over the part, the part on line `line` of
    // module `module`, printing `text` (and, when `fails`, dividing by zero), then HALT.
    std::int32_t AddSection(int module, std::int32_t line, const std::string& text, bool fails = false) {
        TVOVCode& code = Engine->Rows;
        const std::int32_t jump = code.Add(OP_GO, 0, 0, 0);
        code.Add(OP_SEPARATOR, module, line, 0);
        code.Add(OP_PRINT, Engine->Symbols.AppVariantConst(Variant(text)), 0, 0);
        if (fails) {
            const std::int32_t result = Engine->Symbols.AppVariant(Variant(), true);
            code.Add(OP_MOD, Engine->Symbols.AppVariantConst(Variant(1)), Engine->Symbols.AppVariantConst(Variant(0)), result);
        }
        code.Add(OP_HALT, 0, 0, 0);
        return jump;
    }
    void RunAll() {
        Engine->Link();
        Engine->InitRunStage();
        Engine->Run(0, -1);
    }
    std::vector<std::string> Printed;
    int Shown = 0;
};

}  // namespace

TEST_F(RunListTest, InitialisationsRunBeforeTheMainProgramAndFinalisationsAfterIt) {
    ASSERT_TRUE(Compile("main", "print \"main\";"));
    const int unit = Engine->AddModule("unit", "dezA");
    TVOVCode& code = Engine->Rows;
    code.InitRows.Add(AddSection(unit, 0, "init first"));
    code.FinalRows.Add(AddSection(unit, 1, "final first"));
    code.InitRows.Add(AddSection(unit, 2, "init second"));
    code.FinalRows.Add(AddSection(unit, 3, "final second"));
    RunAll();
    EXPECT_EQ(Printed, (std::vector<std::string>{"init second", "init first", "main", "final second", "final first"}));
    EXPECT_EQ(Engine->State(), ssTerminated);
    EXPECT_EQ(Shown, 0);
}

TEST_F(RunListTest, AFailingInitialisationStopsBeforeTheMainProgramAndNamesItsUnit) {
    ASSERT_TRUE(Compile("main", "print \"main\";"));
    const int unit = Engine->AddModule("unit", "dezA");
    Engine->AddCode("unit", "unit line 0\nunit line 1\nunit line 2");
    TVOVCode& code = Engine->Rows;
    code.InitRows.Add(AddSection(unit, 0, "init first"));
    code.FinalRows.Add(AddSection(unit, 1, "final first"));
    code.InitRows.Add(AddSection(unit, 2, "init second", true));
    RunAll();
    EXPECT_EQ(Printed, (std::vector<std::string>{"init second"}));
    EXPECT_TRUE(Engine->IsError());
    EXPECT_EQ(Shown, 1);
    EXPECT_EQ(Engine->ErrorRecord().Description, "Division by zero");
    EXPECT_EQ(Engine->ErrorRecord().ModuleName, "unit");
    EXPECT_EQ(Engine->ErrorRecord().LineNumber, 3);
    EXPECT_EQ(Engine->ErrorRecord().Line, "unit line 2");
    EXPECT_EQ(Engine->State(), ssTerminated);
}
