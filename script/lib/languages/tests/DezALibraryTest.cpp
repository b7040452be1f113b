// The dezA library's registration: its namespace and definitions, its place in the start-up list
// of the script libraries, and that it registers once.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/RandomGenerator.h"
#include "script/host/DefinitionList.h"
#include "script/lib/ScriptLibraries.h"
#include "script/scripter/ScripterUnit.h"
#include "script/lib/languages/tests/DezAScripts.h"

namespace {

// What a definition of the namespace is: "const", "heading" (a typed routine) or "wrapper".
struct TEntry {
    std::string Name;
    std::string Kind;
    std::int32_t ParamCount;
    // Lets whole lists of entries be compared with one EXPECT_EQ.
    bool operator==(const TEntry&) const = default;
};

// Used by the test framework to show entries when a comparison fails, for example as "abs
// heading/1".
std::ostream& operator<<(std::ostream& out, const TEntry& e) {
    return out << e.Name << " " << e.Kind << "/" << e.ParamCount;
}

std::vector<TEntry> NamespaceEntries() {
    const TVOVClassDefinition* ns = DefinitionList->FindClassDefByName("dezANamespace");
    std::vector<TEntry> entries;
    // With no such namespace the list is empty, so the comparison fails with a readable difference
    // instead of a null access.
    if (!ns) return entries;
    for (int i = 0; i < DefinitionList->Count(); ++i) {
        const TVOVDefinition* def = DefinitionList->GetRecord(i);
        // Only direct members are taken, in the order of the definition list, which is what the
        // order check relies on.
        if (!def || def->Owner != ns) continue;
        if (def->Kind == dkConstant) {
            entries.push_back({def->Name, "const", 0});
        } else if (const auto* m = dynamic_cast<const TVOVMethodDefinition*>(def)) {
            // The adaptor is tested first, so a routine that has both an adaptor and a Proc counts
            // as "heading". "other" stands in no expected entry, so a definition of an unforeseen
            // sort shows up as a mismatch.
            entries.push_back({def->Name, m->Adaptor ? "heading" : m->Proc ? "wrapper" : "other", m->ParamCount});
        } else {
            entries.push_back({def->Name, "other", 0});
        }
    }
    return entries;
}

using DezALibrary = DezAScripts;

TEST_F(DezALibrary, TheNamespaceHoldsTheLibraryInItsOrder) {
    const std::vector<TEntry> expected = {
        {"PI", "const", 0},        {"NULL", "const", 0},      {"abs", "heading", 1},     {"random", "heading", 2},
        {"sqrt", "wrapper", 1},    {"log", "wrapper", 1},     {"exp", "wrapper", 1},     {"tanh", "wrapper", 1},
        {"cosh", "wrapper", 1},    {"sinh", "wrapper", 1},    {"atan", "wrapper", 1},    {"acos", "wrapper", 1},
        {"asin", "wrapper", 1},    {"atan2", "wrapper", 2},   {"tan", "wrapper", 1},     {"cos", "wrapper", 1},
        {"sin", "wrapper", 1},     {"isspace", "heading", 1}, {"isupper", "heading", 1}, {"islower", "heading", 1},
        {"isalnum", "heading", 1}, {"isalpha", "heading", 1}, {"isnum", "heading", 1},   {"atof", "heading", 1},
        {"atoi", "heading", 1},    {"atol", "heading", 1},    {"strlen", "heading", 1},  {"strncpy", "heading", 3},
        {"toupper", "heading", 1}, {"tolower", "heading", 1}, {"getdir", "heading", 0},  {"rmdir", "heading", 1},
        {"rndir", "heading", 2},   {"chdir", "heading", 1},   {"mkdir", "heading", 1},   {"remove", "heading", 1},
        {"rename", "heading", 2},  {"fexists", "heading", 1},
    };
    // Compares names, kinds, parameter counts and order together, so adding, dropping or moving a
    // definition means changing the table above.
    EXPECT_EQ(NamespaceEntries(), expected);
    const TVOVClassDefinition* ns = DefinitionList->FindClassDefByName("dezANamespace");
    ASSERT_NE(ns, nullptr);
    // Having no owner puts the namespace at the top level.
    EXPECT_EQ(ns->Owner, nullptr);
    EXPECT_EQ(ns->UserData, 0u);
}

TEST_F(DezALibrary, StartingTwiceRegistersOnce) {
    const std::vector<TEntry> before = NamespaceEntries();
    // The count spans the whole definition list, so a repeated registration by another library is
    // caught too, while the entries compared below cover only this namespace.
    const int count = DefinitionList->Count();
    InitScriptLibraries();
    EXPECT_EQ(DefinitionList->Count(), count);
    EXPECT_EQ(NamespaceEntries(), before);
    // Finishing counts back and withdraws nothing.
    FinishScriptLibraries();
    EXPECT_EQ(NamespaceEntries(), before);
}

TEST_F(DezALibrary, DezAStartsLastOfTheLibraries) {
    const auto units = ScriptLibraryUnits();
    // Stops the test here if the list is empty, as back() would then be undefined.
    ASSERT_FALSE(units.empty());
    EXPECT_STREQ(units.back().Name, "dezA");
}

TEST(DezALibraryStartUp, RegistrationSeedsTheGeneratorFromTheClock) {
    const std::uint32_t saved = GetRandSeed();
    // A start value outside the range checked below, so the test can pass only if the start-up
    // really replaces the seed.
    SetRandSeed(0xFFFFFFFFu);  // no time of day gives this seed
    InitScripterUnit();
    // The bound is the number of milliseconds in a day, 86400000, far below the 4294967295 set
    // above.
    EXPECT_LT(GetRandSeed(), 24u * 60 * 60 * 1000);
    FinishScripterUnit();
    // The generator is shared by the whole process, so its seed is put back for the other tests.
    SetRandSeed(saved);
}

TEST_F(DezALibrary, DezAModulesUseTheNamesWithOrWithoutTheNamespace) {
    // The names are found without a qualifier, a routine and a constant alike; the next check
    // reaches the same routine through the namespace.
    EXPECT_EQ(Run("print abs(-2), PI > 3;"), "2\ntrue\n");
    EXPECT_EQ(Run("print dezANamespace.abs(-3);"), "3\n");
}

}  // namespace
