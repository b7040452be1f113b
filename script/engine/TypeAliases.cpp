/*
 * Keeps one process-wide list of type aliases, flattened as they are added, so that a lookup takes
 * a single step and never follows a chain. The list exists only between InitTypeAliases and
 * FinishTypeAliases; outside that span a lookup finds nothing, while adding needs the list.
 */
#include "script/engine/TypeAliases.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/core/StringList.h"
#include "framework/core/StringRoutines.h"

namespace {

std::unique_ptr<TStringList> TheTypeAliases;

}  // namespace

TStringList* TypeAliases = nullptr;

std::string FindTypeAlias(const std::string& name, bool upCase) {
    if (!TypeAliases) return {};
    for (int i = 0; i < TypeAliases->Count(); ++i) {
        const std::string lineName = TypeAliases->Names(i);
        if (upCase ? SameText(lineName, name) : lineName == name) return TypeAliases->Values(lineName);
    }
    return {};
}

void AddTypeAlias(const std::string& name, const std::string& typeName) {
    std::vector<std::string> chain{typeName};
    for (;;) {
        const std::string next = FindTypeAlias(chain.back(), true);
        // Without this test, aliases that name each other in a circle would keep the loop running
        // for ever.
        const bool metBefore = std::any_of(chain.begin(), chain.end(), [&](const std::string& seen) { return SameText(seen, next); });
        if (next.empty() || metBefore) break;
        chain.push_back(next);
    }
    if (SameText(chain.back(), name)) return;
    TypeAliases->Add(name + "=" + chain.back());
}

void InitTypeAliases() {
    TheTypeAliases = std::make_unique<TStringList>();
    TypeAliases = TheTypeAliases.get();
    // The order matters: LongWord is stored before DWord, and DWord before UInt, so UInt goes
    // through DWord and is stored as "UInt=Cardinal".
    const char* const aliases[][2] = {{"Longint", "Integer"}, {"LongWord", "Cardinal"}, {"DWord", "LongWord"},
                                      {"UInt", "DWord"},      {"ULong", "Cardinal"},    {"THandle", "Cardinal"},
                                      {"TDateTime", "Double"}, {"Real", "Double"}};
    for (const auto& alias : aliases) AddTypeAlias(alias[0], alias[1]);
}

void FinishTypeAliases() {
    // Cleared before the list is destroyed, so the pointer never dangles.
    TypeAliases = nullptr;
    TheTypeAliases.reset();
}
