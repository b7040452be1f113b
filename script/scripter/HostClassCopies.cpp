/*
 * Fills an engine with the process-wide host definitions, by copying a kept result where possible
 * and by adding them one by one otherwise. The single slot Kept, guarded by KeptLock, pairs a list
 * generation with the starting state and the outcome of the engine that filled it. A call compares
 * generations first: an unchanged list and a matching engine lead to the copy, while a changed
 * list makes the call a candidate for refilling the slot.
 */
#include "script/scripter/HostClassCopies.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "script/scripter/HostClassSnapshot.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/DefinitionList.h"
#include "script/scripter/BaseScripter.h"

namespace {

// What engines started from a given state made of a given list. A null snapshot marks a list
// that cannot be copied.
struct TKeptClasses {
    std::uint64_t ListGeneration = 0;
    std::vector<std::string> NamesBefore;
    std::int32_t ModuleID = 0;
    std::shared_ptr<const TVOVHostClassSnapshot> Snapshot;
};

std::mutex KeptLock;
TKeptClasses Kept;

// Definitions that change nothing of an engine but its names and class records: objects and
// interface variables get wrappers of each engine, variables of structure types objects and
// symbols, and an engine's own list symbols.
bool ChangesOnlyClasses(const TVOVDefinition& def, const TVOVDefinitionList& list) {
    if (def.DefList != &list) return false;
    switch (def.Kind) {
        case dkObject:
        case dkInterface: return false;
        case dkVariable: return static_cast<const TVOVVariableDefinition&>(def).TypeId != -1;
        default: return true;
    }
}

bool CanBeCopied(const std::vector<TVOVDefinition*>& definitions, const TVOVDefinitionList& list) {
    if (!list.Shared) return false;
    for (const TVOVDefinition* def : definitions)
        if (!ChangesOnlyClasses(*def, list)) return false;
    return true;
}

// The root namespace alone, without members.
bool HasNoClasses(const TVOVBaseScripter& engine) {
    return engine.Classes.Count() == 1 && engine.Classes.GetRecord(0)->MemberList.Count() == 0;
}

std::vector<std::string> NamesOf(const TVOVNameList& names) {
    std::vector<std::string> all;
    all.reserve(static_cast<std::size_t>(names.Count()));
    for (int i = 0; i < names.Count(); ++i) all.push_back(names.Get(i));
    return all;
}

// Order counts as well as content, because class records refer to names by index: A, B does not
// match B, A.
bool SameNames(const TVOVNameList& names, const std::vector<std::string>& kept) {
    if (names.Count() != static_cast<int>(kept.size())) return false;
    for (int i = 0; i < names.Count(); ++i)
        if (names.Get(i) != kept[static_cast<std::size_t>(i)]) return false;
    return true;
}

bool StartsAsKept(const TVOVBaseScripter& engine, const TKeptClasses& kept) {
    return HasNoClasses(engine) && engine.ModuleBeingCompiled == kept.ModuleID && SameNames(engine.Names, kept.NamesBefore);
}

}  // namespace

void AddGlobalDefinitions(TVOVBaseScripter& engine) {
    const std::uint64_t generation = DefinitionList->Generation();
    bool keep = false;
    {
        std::lock_guard<std::mutex> lock(KeptLock);
        if (Kept.ListGeneration == generation) {
            if (Kept.Snapshot && StartsAsKept(engine, Kept)) {
                Kept.Snapshot->CopyInto(engine.Names, engine.Classes);
                return;
            }
        } else {
            // Only a new generation may refill the slot. With the generation unchanged, an engine
            // that does not match, or a null snapshot, takes the slow path and leaves the slot as
            // it is.
            keep = true;
        }
    }
    std::vector<TVOVDefinition*> all;
    all.reserve(static_cast<std::size_t>(DefinitionList->Count()));
    for (int i = 0; i < DefinitionList->Count(); ++i)
        if (TVOVDefinition* def = DefinitionList->GetRecord(i)) all.push_back(def);
    // An engine that already has classes cannot serve as the pattern. The slot then keeps its old
    // generation, so a later engine can still fill it.
    keep = keep && HasNoClasses(engine);
    const bool copyable = keep && CanBeCopied(all, *DefinitionList);
    // The starting state has to be recorded before AddDefinitionList, which changes the engine's
    // names.
    TKeptClasses taken{generation, copyable ? NamesOf(engine.Names) : std::vector<std::string>(), engine.ModuleBeingCompiled, nullptr};
    engine.Classes.AddDefinitionList(all);
    if (!keep) return;
    if (copyable && TVOVHostClassSnapshot::CanTake(engine.Classes))
        taken.Snapshot = std::make_shared<const TVOVHostClassSnapshot>(engine.Names, engine.Classes);
    // KeptLock is not held while the definitions are added, so two engines may each build a result
    // for one generation; the later assignment replaces the earlier one.
    std::lock_guard<std::mutex> lock(KeptLock);
    // A list that cannot be copied is stored too, with a null snapshot, which spares later engines
    // the same checks until the generation changes.
    Kept = std::move(taken);
}
