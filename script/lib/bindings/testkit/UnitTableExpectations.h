#pragma once
// The checks of the binding units against each other and against the units' table, as test
// expectations shared by the bindings' own tests and the program's start-up test.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "framework/core/VariantConvert.h"
#include "script/host/DefinitionList.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/testkit/UnitTableChecks.h"

namespace bindingtest {

// Units whose rows are not complete yet. They are listed in the test's output, not passed in
// silence; any other unit off its row fails. A unit this build does not have (natively, the units
// of windows) keeps an empty namespace and is listed as well.
inline const std::set<std::string>& UnitsNotCompleteYet() {
    static const std::set<std::string> units = {};
    return units;
}

inline bool UnitBuilt(const std::string& unit) {
    const auto slot = std::find(BindingUnitNames.begin(), BindingUnitNames.end(), unit);
    return slot != BindingUnitNames.end() && BindingUnits()[static_cast<std::size_t>(slot - BindingUnitNames.begin())] != nullptr;
}

inline bool RowNotCompleteYet(const std::string& unit) { return UnitsNotCompleteYet().count(unit) || !UnitBuilt(unit); }

inline void List(const char* what, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) std::cout << "[ listed   ] " << what << ": " << line << "\n";
}

inline std::string UnitOfLine(const std::string& line) { return line.substr(0, line.find_first_of(":.")); }

inline void ExpectUnitsOnTheirRows() {
    const std::vector<std::string> off = UnitsOffTheirRows({BindingUnitNames.begin(), BindingUnitNames.end()});
    std::set<std::string> offUnits;
    for (const std::string& line : off) {
        EXPECT_TRUE(RowNotCompleteYet(UnitOfLine(line))) << line;
        offUnits.insert(UnitOfLine(line));
    }
    List("row not complete", off);
    // A built unit that now matches its row leaves the list, so that the check holds it there.
    for (const std::string& unit : UnitsNotCompleteYet())
        EXPECT_TRUE(!UnitBuilt(unit) || offUnits.count(unit)) << unit << " matches its row: take it off the list";
}

// Ancestors no unit registers stand at the top level; one whose descendant's unit is not built
// yet is not registered at all, and listed.
inline void ExpectAncestorsAtTopLevel() {
    const std::vector<std::string> lines = AncestorsNotAtTopLevel();
    for (const std::string& line : lines) EXPECT_TRUE(line.ends_with(": not registered")) << line;
    List("ancestor", lines);
}

inline void ExpectASecondStartChangesNothing() { EXPECT_EQ(ChangesOfASecondStart(), std::vector<std::string>{}); }

// A class met first as another unit's ancestor stays where that unit left it, at the top level;
// one that an earlier unit registered in its own namespace stays there ("<unit>.<class> in
// <namespace>"). Both are listed.
inline void ExpectClassesMetAsAncestorsAtTopLevel() {
    const std::vector<std::string> lines = ClassesLeftAtTopLevel();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "classes.TPersistent"), lines.end());
    List("registered first elsewhere", lines);
}

// A top-level constant registered again replaces the earlier value: the last unit's holds.
inline void ExpectTheLastTopLevelConstantHolds() {
    const std::vector<std::string> lines = TopLevelConstantsRegisteredDifferently();
    for (const std::string& line : lines) {
        const std::string name = line.substr(0, line.find(':'));
        const std::string last = line.substr(line.rfind(' ') + 1);
        const TVOVDefinition* def = DefinitionList->Lookup(name, TVOVDefKind::dkConstant, nullptr);
        ASSERT_NE(def, nullptr) << line;
        EXPECT_EQ(VarToText(def->Value), last) << line;
    }
    List("constant registered differently", lines);
}

// The header line a page script starts with names all twelve units.
inline const char* const PageHeaderLine =
    "using SysUtils,Dialogs,ExtCtrls,Forms,Menus,Graphics,StdCtrls,Controls,Contnrs,ComCtrls,Classes,Buttons; ";

inline void ExpectTheHeaderLineResolves() {
    EXPECT_EQ(RunDezA(std::string(PageHeaderLine) + "\r\nprint \"header\";"), "header\n");
}

// Every check above on the definition list as start-up left it.
inline void ExpectTheUnitsHoldTogether() {
    ExpectUnitsOnTheirRows();
    ExpectAncestorsAtTopLevel();
    ExpectASecondStartChangesNothing();
    ExpectClassesMetAsAncestorsAtTopLevel();
    ExpectTheLastTopLevelConstantHolds();
    ExpectTheHeaderLineResolves();
}

}  // namespace bindingtest
