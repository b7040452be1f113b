// The program's start-up list as the entry point runs it: the steps in their order, the binding
// units it leaves, and a binding unit that fails to register stopping start-up with its name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/win32/ProgramStartup.h"
#include "framework/base/Exception.h"
#include "framework/ui/Startup.h"
#include "script/engine/TypedAdaptor.h"
#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/testkit/UnitTableExpectations.h"

namespace {

TEST(ProgramStartup, RunsTheScriptEngineAndEveryBindingUnitBeforeTheThemeAndTheRunTimeLibraries) {
    RunProgramStartup();
    const std::vector<std::string> expected = {
        "framework user interface", "text libraries", "editor", "widgets", "script engine",
        "controls", "dialogs", "extctrls", "Forms", "Graphics", "Menus", "StdCtrls", "sysutils", "buttons",
        "classes", "comctrls", "contnrs",
        "theme engine", "theme form skinners", "theme scroll-bar skinners",
        "vuvEdevad", "vezAderAzarir", "automation objects", "zodOvavo", "dezA", "program"};
    EXPECT_EQ(StartedStepNames(), expected);
}

// Every binding unit checked against its row and against the others on the definition list the
// program's start-up leaves; the Forms unit finds the application and the screen made before it.
TEST(ProgramStartup, LeavesTheBindingUnitsHoldingTogether) {
    RunProgramStartup();
    bindingtest::ExpectTheUnitsHoldTogether();
    EXPECT_EQ(bindingtest::RunDezA(std::string(bindingtest::PageHeaderLine) +
                                   "\r\nprint Application.ClassName(), Screen.ClassName();"),
              "TApplication\nTScreen\n");
}

TBindingTable BrokenTable() {
    return {bindings::Namespace("broken"),
            bindings::Routine("procedure Go(X: );", MakeRoutineAdaptor<[](std::int32_t) {}>())};
}
TBindingUnit BrokenUnit("broken", &BrokenTable);

TEST(ProgramStartup, AUnitWhoseHeadingDoesNotParseStopsStartUpNamingIt) {
    RunProgramStartup();
    static bool after = false;
    static const TStartupStep steps[] = {{BrokenUnit.Name, [] { BrokenUnit.Initialization(); }},
                                         {"after the broken unit", [] { after = true; }}};
    try {
        RunStartup(steps);
        ADD_FAILURE() << "the broken unit started";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.Message()).rfind("Start-up of broken failed: ", 0), 0u) << e.Message();
    }
    EXPECT_FALSE(after);
}

}  // namespace
