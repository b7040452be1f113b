/*
 * Compares three views of the binding units: the expected counts in UnitTable, the rows each
 * unit's Table() offers, and the definitions that start-up left in DefinitionList. The checks
 * return text lines instead of asserting, and an empty result means nothing to report. UnitOf and
 * RowOf find a unit and its expectations by namespace name, and NamespaceDef finds the matching
 * definition. The engine must have been started before the checks that read the list, and
 * ChangesOfASecondStart is the one that runs the units again.
 */
#include "script/lib/bindings/testkit/UnitTableChecks.h"

#include <algorithm>
#include <map>
#include <set>

#include "framework/core/StringList.h"
#include "framework/core/TypeInfo.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/DeclarationLists.h"
#include "script/host/DefinitionList.h"
#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/BindingUnits.h"

namespace bindingtest {

namespace {

// Null means either an unknown name or a slot without a unit; callers treat both as not built. The
// comparison is exact, so "Forms" and "forms" are different names.
TBindingUnit* UnitOf(const std::string& namespaceName) {
    const auto units = BindingUnits();
    for (int slot = 0; slot < kBindingUnitCount; ++slot)
        if (namespaceName == BindingUnitNames[slot]) return units[slot];
    return nullptr;
}

// The pointer refers into the static table of UnitTable, so it stays valid after the call.
const TUnitRow* RowOf(const std::string& namespaceName) {
    for (const TUnitRow& row : UnitTable())
        if (namespaceName == row.Namespace) return &row;
    return nullptr;
}

const TVOVDefinition* NamespaceDef(const std::string& name) {
    return DefinitionList->Lookup(name, TVOVDefKind::dkClass, nullptr);
}

// The definitions a unit's class and type rows should have left in the list.
void MissingDefinitions(const std::string& unit, const TBindingTable& table, std::vector<std::string>& lines) {
    // The missing namespace is reported and the rows are still checked, so one fault does not hide
    // the others.
    if (!NamespaceDef(unit)) lines.push_back(unit + ": no namespace");
    for (const TBindingRow& row : table) {
        if (row.Kind == TBindingRowKind::brClass && !DefinitionList->FindClassDef(row.Class))
            lines.push_back(unit + ": class " + row.Class->Name + " not defined");
        if (row.Kind == TBindingRowKind::brType && !DefinitionList->FindRTTITypeDef(row.TypeInfo))
            lines.push_back(unit + ": type " + row.TypeInfo->Name + " not defined");
    }
}

// An entry holds the kind and the full name, in list order. A changed constant value therefore
// does not show, but a changed order does.
std::vector<std::string> Snapshot() {
    std::vector<std::string> entries;
    for (int i = 0; i < DefinitionList->Count(); ++i)
        if (const TVOVDefinition* d = DefinitionList->GetRecord(i))
            entries.push_back(std::to_string(static_cast<int>(d->Kind)) + " " + d->FullName());
    return entries;
}

void EnumerationValues(const TTypeInfo& type, std::vector<std::pair<std::string, std::string>>& values) {
    // A set type contributes the names of its element type. One without CompType stays as it is
    // and is dropped by the next test.
    const TTypeInfo& element = type.Kind == TTypeKind::tkSet && type.CompType ? *type.CompType : type;
    if (element.Kind != TTypeKind::tkEnumeration) return;
    // Values run on from MinValue: three names with a MinValue of 0 get 0, 1 and 2.
    for (std::size_t i = 0; i < element.EnumNames.size(); ++i)
        values.emplace_back(element.EnumNames[i], std::to_string(element.MinValue + static_cast<std::int64_t>(i)));
}

}  // namespace

std::string Describe(const TUnitCounts& c) {
    return "classes " + std::to_string(c.Classes) + ", methods " + std::to_string(c.Methods) + ", shims " +
           std::to_string(c.Shims) + ", properties " + std::to_string(c.Properties) + ", routines " +
           std::to_string(c.Routines) + ", constants " + std::to_string(c.Constants) + ", variables " +
           std::to_string(c.Variables) + ", types " + std::to_string(c.Types);
}

const std::vector<TUnitRow>& UnitTable() {
    // The numbers follow the field order of TUnitCounts, so "controls" expects 18 classes, 110
    // methods, 108 shims, 68 properties, 31 routines, 14 constants, no variables and 12 types.
    // Reordering those fields would silently shift the meaning of the rows.
    static const std::vector<TUnitRow> rows = {
        {"controls", {18, 110, 108, 68, 31, 14, 0, 12}}, {"dialogs", {9, 23, 12, 7, 9, 7, 0, 11}},
        {"extctrls", {15, 27, 5, 3, 2, 0, 0, 5}},        {"Forms", {13, 89, 111, 75, 18, 0, 0, 14}},
        {"Graphics", {10, 56, 35, 22, 1, 42, 0, 1}},     {"Menus", {6, 30, 9, 6, 0, 0, 0, 0}},
        {"StdCtrls", {23, 36, 32, 18, 0, 0, 0, 0}},      {"sysutils", {7, 25, 11, 9, 197, 40, 23, 4}},
        {"buttons", {2, 6, 0, 0, 1, 0, 0, 4}},           {"classes", {26, 260, 102, 62, 51, 8, 1, 11}},
        {"comctrls", {48, 201, 205, 129, 4, 4, 0, 50}},  {"contnrs", {8, 34, 8, 4, 0, 0, 0, 0}},
    };
    return rows;
}

// Counts table rows, not definitions in the list, so the result does not depend on what other
// units registered first. The names of an enumeration type are not added to the constants here.
TUnitCounts CountRegistrations(const std::string& namespaceName) {
    TUnitCounts counts;
    const TBindingUnit* unit = UnitOf(namespaceName);
    if (!unit) return counts;
    // Sets, because a class or type may have several rows in one table and must count once.
    std::set<TClass> classes;
    std::set<const TTypeInfo*> types;
    for (const TBindingRow& row : unit->Table()) {
        switch (row.Kind) {
        case TBindingRowKind::brClass: classes.insert(row.Class); break;
        case TBindingRowKind::brType: types.insert(row.TypeInfo); break;
        case TBindingRowKind::brMethod:
        case TBindingRowKind::brWrapperMethod: ++counts.Methods; break;
        case TBindingRowKind::brShim: ++counts.Shims; break;
        case TBindingRowKind::brProperty: ++counts.Properties; break;
        case TBindingRowKind::brRoutine:
        case TBindingRowKind::brWrapperRoutine: ++counts.Routines; break;
        case TBindingRowKind::brConstant:
        case TBindingRowKind::brTopLevelConstant:
        case TBindingRowKind::brInt64Constant: ++counts.Constants; break;
        case TBindingRowKind::brVariable: ++counts.Variables; break;
        default: break;
        }
    }
    counts.Classes = static_cast<int>(classes.size());
    counts.Types = static_cast<int>(types.size());
    return counts;
}

// Lines have to begin with the unit's name and a colon, since UnitOfLine in the expectations cuts
// the name out at the first colon or dot.
std::vector<std::string> UnitsOffTheirRows(const std::vector<std::string>& units) {
    std::vector<std::string> lines;
    for (const std::string& name : units) {
        const TBindingUnit* unit = UnitOf(name);
        const TUnitRow* row = RowOf(name);
        if (!row) {
            lines.push_back(name + ": no row");
            continue;
        }
        if (!unit) {
            lines.push_back(name + ": not built");
            // Even an empty slot must leave its namespace behind, so that a script naming it in a
            // using line can still find it.
            if (!NamespaceDef(name)) lines.push_back(name + ": no namespace");
            continue;
        }
        const TUnitCounts counts = CountRegistrations(name);
        if (counts != row->Counts) lines.push_back(name + ": " + Describe(counts) + " against " + Describe(row->Counts));
        // Runs even when the counts agree, because matching rows do not prove that the definitions
        // reached the list.
        MissingDefinitions(name, unit->Table(), lines);
    }
    return lines;
}

std::vector<std::string> AncestorsNotAtTopLevel() {
    std::vector<std::string> lines;
    for (const char* name : {"TActionLink", "TCustomImageList", "TInterfacedObject", "TCustomStaticText", "TToolWindow"}) {
        const TVOVClassDefinition* def = DefinitionList->FindClassDefByName(name);
        // ExpectAncestorsAtTopLevel accepts lines with exactly this ending and fails the others,
        // so the wording is part of the check.
        if (!def) lines.push_back(std::string(name) + ": not registered");
        else if (def->Owner) lines.push_back(std::string(name) + ": in " + def->Owner->Name);
    }
    return lines;
}

// All three snapshots are taken before anything is compared. Later checks in
// ExpectTheUnitsHoldTogether read the same list, so they rely on this round leaving it unchanged.
std::vector<std::string> ChangesOfASecondStart() {
    std::vector<std::string> lines;
    const std::vector<std::string> before = Snapshot();
    InitBindingUnits();
    const std::vector<std::string> again = Snapshot();
    FinishBindingUnits();
    const std::vector<std::string> finished = Snapshot();
    auto compare = [&](const char* when, const std::vector<std::string>& after) {
        // With different sizes only the two counts are reported; the contents are compared when
        // the sizes agree.
        if (after.size() != before.size())
            lines.push_back(std::string(when) + ": " + std::to_string(before.size()) + " definitions became " +
                            std::to_string(after.size()));
        else if (after != before)
            lines.push_back(std::string(when) + ": definitions changed");
    };
    compare("initialised again", again);
    compare("finalised", finished);
    return lines;
}

std::vector<std::string> ClassesNamedBeforeTheirUnit() {
    std::vector<std::string> names;
    // A name that has gained a definition with a HostClass was registered as a real class after
    // all; the others are skipped.
    for (int i = 0; i < UnresolvedTypes->Count(); ++i)
        if (const TVOVClassDefinition* def = DefinitionList->FindClassDefByName(UnresolvedTypes->Strings(i));
            def && def->HostClass)
            names.push_back(def->Name);
    // Sorted, so the result does not depend on the order in which headings named the types.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ClassesLeftAtTopLevel() {
    std::vector<std::string> lines;
    const auto units = BindingUnits();
    for (int slot = 0; slot < kBindingUnitCount; ++slot) {
        if (!units[slot]) continue;
        const TVOVDefinition* ns = NamespaceDef(BindingUnitNames[slot]);
        std::set<TClass> seen;
        bool inNamespace = false;
        for (const TBindingRow& row : units[slot]->Table()) {
            if (row.Kind == TBindingRowKind::brNamespace) inNamespace = true;
            // The order of the tests matters: a class row before the namespace row must not enter
            // seen, or a later row inside the namespace would be skipped.
            if (row.Kind != TBindingRowKind::brClass || !inNamespace || !seen.insert(row.Class).second) continue;
            const TVOVClassDefinition* def = DefinitionList->FindClassDef(row.Class);
            // A class without a definition is passed over here, as MissingDefinitions reports it.
            if (def && def->Owner != ns)
                lines.push_back(std::string(BindingUnitNames[slot]) + "." + row.Class->Name +
                                (def->Owner ? " in " + def->Owner->Name : ""));
        }
    }
    return lines;
}

std::vector<std::string> TopLevelConstantsRegisteredDifferently() {
    // Each name's registrations in start-up order, as (unit, value).
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> registrations;
    // The map sorts by name, so the start-up order of first appearance is kept separately.
    std::vector<std::string> order;
    // Shared by all units: a type that two units register gives its value names to the first of
    // them.
    std::set<const TTypeInfo*> typesSeen;
    const auto units = BindingUnits();
    for (int slot = 0; slot < kBindingUnitCount; ++slot) {
        if (!units[slot]) continue;
        const std::string unit = BindingUnitNames[slot];
        // Starts afresh for each unit; plain and 64-bit constants count as top-level only until
        // the namespace row.
        bool inNamespace = false;
        std::vector<std::pair<std::string, std::string>> values;
        for (const TBindingRow& row : units[slot]->Table()) {
            switch (row.Kind) {
            case TBindingRowKind::brNamespace: inNamespace = true; break;
            case TBindingRowKind::brType:
                // A type's value names become constants only when the type is first registered.
                if (typesSeen.insert(row.TypeInfo).second) EnumerationValues(*row.TypeInfo, values);
                break;
            case TBindingRowKind::brTopLevelConstant: values.emplace_back(row.Text, VarToText(row.Value)); break;
            case TBindingRowKind::brConstant:
                if (!inNamespace) values.emplace_back(row.Text, VarToText(row.Value));
                break;
            case TBindingRowKind::brInt64Constant:
                if (!inNamespace) values.emplace_back(row.Text, std::to_string(row.Number));
                break;
            default: break;
            }
        }
        for (auto& [name, value] : values) {
            auto& list = registrations[name];
            if (list.empty()) order.push_back(name);
            list.emplace_back(unit, value);
        }
    }
    std::vector<std::string> lines;
    for (const std::string& name : order) {
        const auto& list = registrations[name];
        // Values 1, 1 and 2 differ from the first and are listed; 1 and 1 are not, nor is a name
        // registered once.
        const bool differ = std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.second != list.front().second; });
        if (!differ) continue;
        std::string line = name + ":";
        // Equal registrations are written too, as in "X: a 1, b 1, c 2". The last value must end
        // the line, because ExpectTheLastTopLevelConstantHolds reads it from there and compares it
        // with the definition.
        for (std::size_t i = 0; i < list.size(); ++i) line += (i ? ", " : " ") + list[i].first + " " + list[i].second;
        lines.push_back(line);
    }
    return lines;
}

}  // namespace bindingtest
