// The library's registration: the namespace, its routines and classes in their order, the place
// of the library in the start-up list, and dezA modules that use the namespace.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "script/host/DefinitionList.h"
#include "script/lib/ScriptLibraries.h"
#include "script/lib/javascript/tests/LibraryPrograms.h"

namespace {

// A definition owned by `owner`: name, kind ("const", "class", "static" or "member" for a
// routine) and the argument count of a routine.
struct TEntry {
    std::string Name;
    std::string Kind;
    // -1 marks a routine that accepts a varying number of arguments, such as parseInt; EntriesOf
    // puts 0 here for constants and classes.
    std::int32_t ParamCount;
    // Lets EXPECT_EQ compare whole vectors of entries, so one check covers names, kinds, counts
    // and order.
    bool operator==(const TEntry&) const = default;
};

// GoogleTest prints entries through this operator when a comparison fails, for example "alert
// static/1" for the first global.
std::ostream& operator<<(std::ostream& out, const TEntry& e) { return out << e.Name << " " << e.Kind << "/" << e.ParamCount; }

// Walks the whole definition list by index and keeps the direct children of `owner`, so the result
// has the order of registration. Members of a nested class are not included, because their owner
// is that class. Duplicate names are kept as separate entries.
std::vector<TEntry> EntriesOf(const TVOVDefinition* owner) {
    std::vector<TEntry> entries;
    for (int i = 0; i < DefinitionList->Count(); ++i) {
        const TVOVDefinition* def = DefinitionList->GetRecord(i);
        // A record may be null, and one without a name has nothing to compare; both are passed
        // over.
        if (!def || def->Owner != owner || def->Name.empty()) continue;
        // Constants are told by their kind, routines and classes by their dynamic type. A
        // definition that is none of these is left out of the result.
        if (def->Kind == dkConstant)
            entries.push_back({def->Name, "const", 0});
        else if (const auto* m = dynamic_cast<const TVOVMethodDefinition*>(def))
            entries.push_back({def->Name, m->IsStatic ? "static" : "member", m->ParamCount});
        else if (dynamic_cast<const TVOVClassDefinition*>(def))
            entries.push_back({def->Name, "class", 0});
    }
    return entries;
}

using VezAderAzarirLibrary = LibraryPrograms;

TEST_F(VezAderAzarirLibrary, TheNamespaceHoldsTheGlobalsAndClassesInOrder) {
    const TVOVClassDefinition* space = DefinitionList->FindClassDefByName("vezAderAzarirNamespace");
    ASSERT_NE(space, nullptr);
    // The namespace itself stands at the top level, while its globals and classes name it as their
    // owner.
    EXPECT_EQ(space->Owner, nullptr);
    const std::vector<TEntry> globals = EntriesOf(space);
    const std::vector<TEntry> expected = {
        {"alert", "static", 1}, {"eval", "static", 1}, {"parseInt", "static", -1}, {"parseFloat", "static", -1},
        {"isNaN", "static", -1}, {"NaN", "const", 0}, {"Object", "class", 0}, {"Boolean", "class", 0},
        {"Date", "class", 0},    {"Math", "class", 0},  {"Function", "class", 0},   {"String", "class", 0},
        {"Number", "class", 0},  {"Array", "class", 0},
    };
    // Comparing the whole list also fails on an extra, repeated or moved definition, not just on a
    // missing one.
    EXPECT_EQ(globals, expected);
    for (const char* name : {"Object", "Boolean"}) {
        const TVOVClassDefinition* cls = DefinitionList->FindClassDefByName(name);
        ASSERT_NE(cls, nullptr) << name;
        // These classes have no host class behind them; property reads and writes go through the
        // two handlers checked next.
        EXPECT_EQ(cls->HostClass, nullptr) << name;
        EXPECT_NE(cls->GetProcDef, nullptr) << name;
        EXPECT_NE(cls->PutProcDef, nullptr) << name;
        // The constructor is registered under three names: the class's own, "Create" and "New".
        const std::vector<TEntry> members = {{name, "member", -1},       {"Create", "member", -1},
                                             {"New", "member", -1},      {"toString", "member", -1},
                                             {"valueOf", "member", -1}};
        EXPECT_EQ(EntriesOf(cls), members) << name;
    }
    std::vector<TEntry> math;
    for (const char* name : {"abs", "acos", "asin", "atan", "atan2", "ceil", "cos", "exp", "floor", "log", "max", "min",
                             "pow", "random", "round", "sin", "sqrt", "tan"})
        math.push_back({name, "static", -1});
    // Math has static routines only and no constructor entries, and each takes a varying number of
    // arguments, even "random".
    EXPECT_EQ(EntriesOf(DefinitionList->FindClassDefByName("Math")), math);
    std::vector<TEntry> date;
    // "valueOf" stands in this list twice, after the constructors and at the end, because the
    // class registers it twice. EntriesOf reports both, so removing either registration changes
    // the result.
    for (const char* name :
         {"Date", "Create", "New", "valueOf", "getTime", "getYear", "getFullYear", "getUTCFullYear", "getMonth",
          "getUTCMonth", "getDate", "getUTCDate", "getDay", "getUTCDay", "getHours", "getUTCHours", "getMinutes",
          "getUTCMinutes", "getSeconds", "getUTCSeconds", "getMilliseconds", "getUTCMilliseconds", "setTime",
          "setMilliseconds", "setUTCMilliseconds", "setSeconds", "setUTCSeconds", "setMinutes", "setUTCMinutes",
          "setHours", "setUTCHours", "setDate", "setUTCDate", "setMonth", "setUTCMonth", "setFullYear",
          "setUTCFullYear", "toString", "toGMTString", "getTimezoneOffset", "valueOf"})
        date.push_back({name, "member", -1});
    EXPECT_EQ(EntriesOf(DefinitionList->FindClassDefByName("Date")), date);
    const std::vector<TEntry> function = {
        {"Function", "member", -1}, {"Create", "member", -1}, {"New", "member", -1}, {"valueOf", "member", -1}};
    EXPECT_EQ(EntriesOf(DefinitionList->FindClassDefByName("Function")), function);
}

TEST_F(VezAderAzarirLibrary, StartsOnceBeforeDezA) {
    std::vector<std::string> names;
    for (const TScriptLibraryUnit& unit : ScriptLibraryUnits()) names.push_back(unit.Name);
    const auto vez = std::find(names.begin(), names.end(), "vezAderAzarir");
    const auto dezA = std::find(names.begin(), names.end(), "dezA");
    ASSERT_NE(vez, names.end());
    // The iterators point into the same vector, so the smaller one is the unit that stands earlier
    // in the start-up list.
    EXPECT_LT(vez, dezA);
    // The libraries are already registered at this point. A further InitScriptLibraries must leave
    // the number of definitions unchanged, and the FinishScriptLibraries below pairs with that
    // extra call.
    const int count = DefinitionList->Count();
    InitScriptLibraries();
    EXPECT_EQ(DefinitionList->Count(), count);
    FinishScriptLibraries();
}

// The using line lets a dezA module call the namespace's routines by their bare names; eval too
// works from there, giving 42 for "6 * 7".
TEST_F(VezAderAzarirLibrary, DezAModulesUseTheNamespace) {
    const std::string printed = TLanguageHost("dezA",
                                              "using vezAderAzarirNamespace;\n"
                                              "print parseInt(\"42abc\");\n"
                                              "print isNaN(\"x\");\n"
                                              "print eval(\"6 * 7\");\n")
                                    .RunPrinted();
    EXPECT_EQ(printed, "42\ntrue\n42\n");
}

}  // namespace
