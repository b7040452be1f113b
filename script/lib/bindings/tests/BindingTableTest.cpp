/*
 * Checks how binding tables become registrations with the script host. The gadgets unit's recorded
 * rows are compared by text and order, and tables whose adaptor does not fit or whose member has
 * no class must throw from RegisterBindingTable. The list of binding units is matched by position
 * against the start-up steps of the script libraries. Each test sets up its own engine before it
 * registers or looks up anything, since DefinitionList is shared global state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/base/Exception.h"
#include "script/host/DefinitionList.h"
#include "script/lib/ScriptLibraries.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/tests/Gadgets.h"

namespace {

using bindingtest::RegistrationsAfter;

TEST(BindingTable, RowsRegisterInTheirOrderOnceAndFinishingWithdrawsNothing) {
    bindingtest::TBindingEngine engine({&GadgetsUnit});
    std::vector<std::string> registered = RegistrationsAfter("gadgets");
    // The first unit that names an ancestor registers it; where the dialogs unit runs, it did.
    std::erase(registered, "class TComponent");
    // An enumeration's values are constants at the top level and in its type; a class brings its
    // unregistered ancestors first; a property follows its shims; a record is a class of its own
    // with its fields.
    const std::vector<std::string> first(registered.begin(), registered.begin() + 22);
    EXPECT_EQ(first, (std::vector<std::string>{
                         "constant GadgetLimit", "constant GadgetHuge", "class TGadgetKeys",
                         "record field TGadgetKeys.Shift", "record field TGadgetKeys.Control", "type TGadgetMode", "class TGadgetMode",
                         "constant gmIdle", "constant gmBusy", "constant gmBroken", "constant TGadgetMode.gmIdle",
                         "constant TGadgetMode.gmBusy", "constant TGadgetMode.gmBroken", "type TGadgetModes",
                         "class TGadgetModes", "class TGadget", "method TGadget.Create",
                         "method TGadget.Destroy", "shim TGadget.TGadget_GetLevel", "shim TGadget.TGadget_PutLevel",
                         "property TGadget.Level", "shim TGadget.TGadget_GetWhere"}));
    EXPECT_EQ(registered.back(), "method GadgetCount");

    // The engine has already started the unit, so a second Initialization must add no definitions.
    // Finalization must leave the rows in place, which is why the same listing is expected again
    // afterwards.
    const int count = DefinitionList->Count();
    GadgetsUnit.Initialization();
    EXPECT_EQ(DefinitionList->Count(), count);
    GadgetsUnit.Finalization();
    std::vector<std::string> after = RegistrationsAfter("gadgets");
    std::erase(after, "class TComponent");
    EXPECT_EQ(after, registered);
}

TEST(BindingTable, AHeadingItsAdaptorDoesNotFitIsRefusedAtRegistration) {
    bindingtest::TBindingEngine engine;
    // Each table ends in its misfit row: the first adaptor returns a record where the heading says
    // Integer, the second takes by value what the heading declares var, and the third uses a
    // handle where the heading has Integer.
    const TBindingTable misfits[] = {
        {bindings::Namespace("misfits"), bindings::Class(&TGadget::StaticClass()),
         bindings::Method("function Moved(P: TPoint): Integer;",
                          MakeMethodAdaptor<[](TGadget*, TGadgetPoint p) { return p; }>())},
        {bindings::Namespace("misfits"), bindings::Class(&TGadget::StaticClass()),
         bindings::Shim("procedure TGadget_PutLevel(var Value: Integer);",
                        MakeRoutineAdaptor<[](std::int32_t) {}>())},
        {bindings::Namespace("misfits"),
         bindings::Routine("function Twice(H: Integer): Integer;", MakeRoutineAdaptor<[](TVOVHandle h) { return h; }>())},
    };
    for (const TBindingTable& table : misfits) {
        try {
            RegisterBindingTable(table);
            ADD_FAILURE() << table.back().Text << " was accepted";
        } catch (const Exception& e) {
            // With start position 0, rfind can match just at the beginning, so a result of 0 means
            // the message starts with this text; whatever follows it is left open.
            EXPECT_EQ(std::string(e.Message()).rfind("Adaptor does not fit " + table.back().Text, 0), 0u) << e.Message();
        }
    }
}

TEST(BindingTable, MembersBeforeAnyClassAreRefused) {
    bindingtest::TBindingEngine engine;
    // The property row comes with no Class row before it, so there is no class to attach it to.
    EXPECT_THROW(RegisterBindingTable({bindings::Property("property Level:Integer read GetLevel;")}), Exception);
}

TEST(BindingUnits, TheTwelveUnitsStartOneByOneBeforeTheRunTimeLibrariesWithEmptySlotsForUnitsNotBuilt) {
    const auto units = BindingUnits();
    ASSERT_EQ(units.size(), 12u);
    const std::vector<std::string> names = {"controls", "dialogs", "extctrls", "Forms",   "Graphics", "Menus",
                                            "StdCtrls", "sysutils", "buttons", "classes", "comctrls", "contnrs"};
    std::vector<std::string> steps;
    for (const TScriptLibraryUnit& step : ScriptLibraryUnits()) steps.push_back(step.Name);
    // The twelve binding units take indexes 0 to 11 and five further steps follow, so index 12
    // below is the first step after them.
    ASSERT_EQ(steps.size(), 17u);
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 12), names);
    EXPECT_EQ(steps[12], "vuvEdevad");
    for (std::size_t i = 0; i < units.size(); ++i) {
        // A unit that is not built leaves a null slot. Its position still counts, so the names
        // after it stay aligned with their indexes.
        if (!units[i]) continue;
        EXPECT_STREQ(units[i]->Name, names[i].c_str());
    }
#ifdef _WIN32
    EXPECT_NE(units[1], nullptr);
#else
    EXPECT_EQ(units[1], nullptr);  // no windows, no dialogs
#endif
    // Every slot, built or not, leaves its namespace for a page script's header line to name.
    bindingtest::TBindingEngine engine;
    for (const std::string& name : names)
        EXPECT_NE(DefinitionList->Lookup(name, TVOVDefKind::dkClass, nullptr), nullptr) << name;
}

}  // namespace
