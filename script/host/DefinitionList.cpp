/*
 * Owns the host definitions and finds them by pointer, GUID, name, owner or Index. A definition
 * keeps its place in FItems while it is registered; Store files its keys in FIndex and its rank in
 * the position lists, and the searches take candidates from FIndex and let First check them
 * against the definitions themselves. Unregistering only empties places, so RebuildPositions has
 * to run afterwards to derive keys, ranks and free places from what is left. The global list
 * exists between InitDefinitionList and FinishDefinitionList.
 */
#include "script/host/DefinitionList.h"

#include <atomic>
#include <limits>

#include "framework/base/Exception.h"
#include "framework/core/Format.h"
#include "framework/core/ListErrors.h"
#include "framework/core/StringRoutines.h"
#include "framework/core/TypeInfo.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/EngineTextFiles.h"
#include "script/engine/SymbolTable.h"

using TKey = TVOVDefinitionIndex::TKey;

// Borrowed from TheDefinitionList, which owns the list; null before InitDefinitionList and after
// FinishDefinitionList.
TVOVDefinitionList* DefinitionList = nullptr;

namespace {

std::unique_ptr<TVOVDefinitionList> TheDefinitionList;

// The candidate a scan would meet first: the lowest rank (or position when rank is null) among
// those `matches` accepts.
template <class Def, class Matches, class Rank>
Def* First(const TVOVDefinitionList& list, const std::vector<int>& candidates, Matches matches, Rank rank) {
    Def* best = nullptr;
    int bestRank = std::numeric_limits<int>::max();
    for (const int position : candidates) {
        TVOVDefinition* def = list.GetRecord(position);
        // A place is null after its definition was unregistered. `matches` must also check the
        // kind wherever Def is a derived type, because the cast below does not.
        if (!def || !matches(*def)) continue;
        const int r = rank(position);
        // A negative rank means the position is not in the list being searched, so the candidate
        // is passed over although it matched. With candidates 7 and 3 of ranks 2 and 0, 7 is taken
        // first and then replaced by 3.
        if (r >= 0 && r < bestRank) {
            best = static_cast<Def*>(def);
            bestRank = r;
        }
    }
    return best;
}

int Itself(int position) { return position; }

bool IsClassKind(const TVOVDefinition& def) { return def.Kind == TVOVDefKind::dkClass; }
bool IsRTTIKind(const TVOVDefinition& def) { return def.Kind == TVOVDefKind::dkRTTIType; }

}  // namespace

void InitDefinitionList() {
    TheDefinitionList = std::make_unique<TVOVDefinitionList>(true);
    DefinitionList = TheDefinitionList.get();
}

void FinishDefinitionList() {
    // The global pointer goes first, so that HostDefinition answers null while the definitions are
    // being destroyed.
    DefinitionList = nullptr;
    TheDefinitionList.reset();
}

// Host definitions are addressed by negative ids: -12 means the entry whose Index is 12. Zero,
// positive ids and any id while there is no global list give null.
TVOVDefinition* HostDefinition(std::int32_t id) {
    return id < 0 && DefinitionList ? DefinitionList->FindRecordByIndex(-id) : nullptr;
}

TVOVDefinitionList::TVOVDefinitionList(bool shared) : Shared(shared) { Changed(); }

TVOVDefinitionList::~TVOVDefinitionList() {
    ClassPositions.Clear();
    ConstantPositions.Clear();
    FItems.clear();
}

// Throws for a position outside the list but returns null for an emptied place, so callers have to
// test the result.
TVOVDefinition* TVOVDefinitionList::GetRecord(int position) const {
    if (position < 0 || position >= Count()) throw EListError(Format(SListIndexError, {position}));
    return FItems[static_cast<std::size_t>(position)].get();
}

// The counter is shared by all lists, so two lists never hold the same generation, and a
// remembered number reveals a change as well as a different list. It is atomic so that lists
// changed on different threads still get distinct numbers.
void TVOVDefinitionList::Changed() {
    static std::atomic<std::uint64_t> lastGeneration{0};
    FGeneration = ++lastGeneration;
}

// Destroys every definition, so pointers obtained from the list earlier are dead afterwards.
// Everything that holds positions is emptied along with the items.
void TVOVDefinitionList::Clear() {
    Changed();
    FItems.clear();
    FFreePlaces.clear();
    ClassPositions.Clear();
    ConstantPositions.Clear();
    FIndex.Clear();
    FInterfaceMethodCounts.clear();
}

// Takes ownership and returns the place used. A negative position appends; any other must already
// exist in FItems, and whatever it holds is replaced. Name, Owner and Kind must be set beforehand,
// since the keys and ranks are derived from them here.
int TVOVDefinitionList::Store(std::unique_ptr<TVOVDefinition> def, int position) {
    Changed();
    def->Index = NewIndex();
    def->DefList = this;
    // Refers to the definition itself, not to the pointer, so it stays valid once `def` has been
    // moved into FItems.
    const TVOVDefinition& stored = *def;
    if (position < 0) {
        position = Count();
        FItems.push_back(std::move(def));
    } else {
        FItems[static_cast<std::size_t>(position)] = std::move(def);
    }
    FIndex.AddEntry(position, stored);
    FIndex.AddIndex(stored.Index, position);
    if (stored.Kind == TVOVDefKind::dkClass || stored.Kind == TVOVDefKind::dkRTTIType) {
        // The rank is the count before the Add that follows: with three classes listed, the new
        // one gets rank 3. Swapping the two calls would shift every rank by one.
        FIndex.AddClassPosition(position, ClassPositions.Count(), stored);
        ClassPositions.Add(position);
    } else if (stored.Kind == TVOVDefKind::dkConstant) {
        FIndex.AddConstantPosition(position, ConstantPositions.Count(), stored);
        ConstantPositions.Add(position);
    }
    if (stored.Kind == TVOVDefKind::dkRTTIType)
        FIndex.AddPointer(position, static_cast<const TVOVRTTITypeDefinition&>(stored).TypeInfo);
    return position;
}

// Goes to the end even when there are free places. The returned pointer is still owned by the
// list.
template <class Def>
Def* TVOVDefinitionList::Append(std::unique_ptr<Def> def) {
    Def* result = def.get();
    Store(std::move(def), -1);
    return result;
}

// Reuses emptied places before growing the list. RebuildPositions lists them in ascending order,
// so with places 4 and 9 free the next definitions go to 4, then 9, then the end. A constant put
// into an early place still ranks behind the older constants until the next rebuild, which is why
// rank and position are kept apart.
template <class Def>
Def* TVOVDefinitionList::Place(std::unique_ptr<Def> def) {
    Def* result = def.get();
    int position = -1;
    if (!FFreePlaces.empty()) {
        position = FFreePlaces.front();
        FFreePlaces.erase(FFreePlaces.begin());
    }
    Store(std::move(def), position);
    return result;
}

// The templates are defined in this source file, so callers elsewhere can link only to the types
// instantiated here. The list also settles which definitions are appended and which may fill a
// free place.
template TVOVClassDefinition* TVOVDefinitionList::Append(std::unique_ptr<TVOVClassDefinition>);
template TVOVMethodDefinition* TVOVDefinitionList::Append(std::unique_ptr<TVOVMethodDefinition>);
template TVOVPropertyDefinition* TVOVDefinitionList::Append(std::unique_ptr<TVOVPropertyDefinition>);
template TVOVRTTITypeDefinition* TVOVDefinitionList::Append(std::unique_ptr<TVOVRTTITypeDefinition>);
template TVOVVariableDefinition* TVOVDefinitionList::Place(std::unique_ptr<TVOVVariableDefinition>);
template TVOVObjectDefinition* TVOVDefinitionList::Place(std::unique_ptr<TVOVObjectDefinition>);
template TVOVInterfaceVarDefinition* TVOVDefinitionList::Place(std::unique_ptr<TVOVInterfaceVarDefinition>);
template TVOVFieldDefinition* TVOVDefinitionList::Place(std::unique_ptr<TVOVFieldDefinition>);
template TVOVRecordFieldDefinition* TVOVDefinitionList::Place(std::unique_ptr<TVOVRecordFieldDefinition>);
template TVOVConstantDefinition* TVOVDefinitionList::Place(std::unique_ptr<TVOVConstantDefinition>);

// Host classes and type information share the Pointer keys, so the kind and HostClass itself are
// compared as well. A null class finds nothing, because null is not filed.
TVOVClassDefinition* TVOVDefinitionList::FindClassDef(TClass cls) const {
    return First<TVOVClassDefinition>(
        *this, FIndex.Candidates(TKey::Pointer, TVOVDefinitionIndex::PointerKey(cls)),
        [&](const TVOVDefinition& d) { return IsClassKind(d) && static_cast<const TVOVClassDefinition&>(d).HostClass == cls; },
        [&](int p) { return FIndex.ClassRank(p); });
}

// Ignores case and does not look at the owner: of several classes with the same name, the one
// earliest in ClassPositions wins.
TVOVClassDefinition* TVOVDefinitionList::FindClassDefByName(const std::string& name) const {
    return First<TVOVClassDefinition>(
        *this, FIndex.Candidates(TKey::ClassName, UpperCase(name)),
        [&](const TVOVDefinition& d) { return IsClassKind(d) && SameText(d.Name, name); },
        [&](int p) { return FIndex.ClassRank(p); });
}

TVOVClassDefinition* TVOVDefinitionList::FindClassDefByPTI(const TTypeInfo* typeInfo) const {
    return First<TVOVClassDefinition>(
        *this, FIndex.Candidates(TKey::Pointer, TVOVDefinitionIndex::PointerKey(typeInfo)),
        [&](const TVOVDefinition& d) {
            return IsClassKind(d) && static_cast<const TVOVClassDefinition&>(d).IntfTypeInfo == typeInfo;
        },
        [&](int p) { return FIndex.ClassRank(p); });
}

TVOVClassDefinition* TVOVDefinitionList::FindInterfaceTypeDef(const TGUID& guid) const {
    return First<TVOVClassDefinition>(
        *this, FIndex.Candidates(TKey::Guid, TVOVDefinitionIndex::GuidKey(guid)),
        [&](const TVOVDefinition& d) {
            if (!IsClassKind(d)) return false;
            const auto& c = static_cast<const TVOVClassDefinition&>(d);
            // The rebuild files a GUID for every class definition, interface or not, so the class
            // kind has to be tested too.
            return c.ClassKind == TVOVClassKind::ckInterface && c.Guid == guid;
        },
        [&](int p) { return FIndex.ClassRank(p); });
}

TVOVRTTITypeDefinition* TVOVDefinitionList::FindRTTITypeDef(const TTypeInfo* typeInfo) const {
    return First<TVOVRTTITypeDefinition>(
        *this, FIndex.Candidates(TKey::Pointer, TVOVDefinitionIndex::PointerKey(typeInfo)),
        [&](const TVOVDefinition& d) {
            return IsRTTIKind(d) && static_cast<const TVOVRTTITypeDefinition&>(d).TypeInfo == typeInfo;
        },
        [&](int p) { return FIndex.ClassRank(p); });
}

TVOVRTTITypeDefinition* TVOVDefinitionList::FindRTTITypeDefByName(const std::string& name) const {
    return First<TVOVRTTITypeDefinition>(
        *this, FIndex.Candidates(TKey::ClassName, UpperCase(name)),
        [&](const TVOVDefinition& d) {
            // The candidates come from the definition's own name and the test uses the name in the
            // type information, so an entry is found only when both match, in any case.
            return IsRTTIKind(d) && SameText(static_cast<const TVOVRTTITypeDefinition&>(d).TypeInfo->Name, name);
        },
        [&](int p) { return FIndex.ClassRank(p); });
}

// Overloads share one key, and the one at the lowest position is returned. An empty class name
// also reaches the keys of routines without an owner; the test of d.Owner turns those away.
TVOVMethodDefinition* TVOVDefinitionList::FindMethod(const std::string& className, const std::string& name) const {
    return First<TVOVMethodDefinition>(
        *this, FIndex.Candidates(TKey::Member, TVOVDefinitionIndex::MemberKey(className, name)),
        [&](const TVOVDefinition& d) {
            return d.Kind == TVOVDefKind::dkMethod && d.Owner && SameText(d.Name, name) && SameText(d.Owner->Name, className);
        },
        Itself);
}

TVOVFieldDefinition* TVOVDefinitionList::FindField(const std::string& className, const std::string& name) const {
    return First<TVOVFieldDefinition>(
        *this, FIndex.Candidates(TKey::Member, TVOVDefinitionIndex::MemberKey(className, name)),
        [&](const TVOVDefinition& d) {
            return d.Kind == TVOVDefKind::dkField && d.Owner && SameText(d.Name, name) && SameText(d.Owner->Name, className);
        },
        Itself);
}

// The keys ignore case but the final comparison does not: a search for "Foo" gets "FOO" as a
// candidate and rejects it. The owner is compared by address, null meaning top level. The class
// branch does not test the kind, so it can also return a type-information entry, which is filed
// under the same keys.
TVOVDefinition* TVOVDefinitionList::Lookup(const std::string& name, TVOVDefKind kind, const TVOVDefinition* owner) const {
    const auto sameNameAndOwner = [&](const TVOVDefinition& d) { return d.Owner == owner && d.Name == name; };
    if (kind == TVOVDefKind::dkConstant)
        return First<TVOVDefinition>(*this, FIndex.Candidates(TKey::Constant, TVOVDefinitionIndex::OwnedKey(owner, name)),
                                     sameNameAndOwner, [&](int p) { return FIndex.ConstantRank(p); });
    if (kind == TVOVDefKind::dkClass)
        return First<TVOVDefinition>(*this, FIndex.Candidates(TKey::ClassName, UpperCase(name)), sameNameAndOwner,
                                     [&](int p) { return FIndex.ClassRank(p); });
    return First<TVOVDefinition>(
        *this, FIndex.Candidates(TKey::Owned, TVOVDefinitionIndex::OwnedKey(owner, name)),
        [&](const TVOVDefinition& d) { return d.Kind == kind && sameNameAndOwner(d); }, Itself);
}

// Case matters both in the key and in the comparison, unlike in the searches by class or member
// name.
TVOVDefinition* TVOVDefinitionList::LookupFullName(const std::string& fullName) const {
    return First<TVOVDefinition>(*this, FIndex.Candidates(TKey::FullName, fullName),
                                 [&](const TVOVDefinition& d) { return d.FullName() == fullName; }, Itself);
}

// An entry's Index is its own (Store gives each a new one), so the entry at the last place found
// that has the Index asked for is the one the index would find.
TVOVDefinition* TVOVDefinitionList::FindRecordByIndex(std::int32_t index, int& lastFound) const {
    if (lastFound >= 0 && lastFound < Count()) {
        TVOVDefinition* def = FItems[static_cast<std::size_t>(lastFound)].get();
        if (def && def->Index == index) return def;
    }
    // lastFound is only a hint: a stale or out-of-range value leads here, and it is updated only
    // when the search succeeds.
    const int position = FIndex.PositionOfIndex(index);
    if (position < 0 || position >= Count()) return nullptr;
    TVOVDefinition* def = FItems[static_cast<std::size_t>(position)].get();
    if (!def || def->Index != index) return nullptr;
    lastFound = position;
    return def;
}

TVOVDefinition* TVOVDefinitionList::FindRecordByIndex(std::int32_t index) const {
    // -1 is never a valid place, so the search goes straight to the index.
    int place = -1;
    return FindRecordByIndex(index, place);
}

TVOVDefinition* TVOVDefinitionList::GetRecordByIndex(std::int32_t index) const {
    int place = -1;
    return GetRecordByIndex(index, place);
}

TVOVDefinition* TVOVDefinitionList::GetRecordByIndex(std::int32_t index, int& lastFound) const {
    if (TVOVDefinition* def = FindRecordByIndex(index, lastFound)) return def;
    throw Exception("Property is not found");
}

// Derives all position data from FItems again. Ranks are handed out in position order, so a
// constant that filled an early free place now comes before the older ones. The Index of each
// definition is kept, so ids that scripts hold still lead to the same entry.
void TVOVDefinitionList::RebuildPositions() {
    Changed();
    ClassPositions.Clear();
    ConstantPositions.Clear();
    FIndex.Clear();
    FFreePlaces.clear();
    FInterfaceMethodCounts.clear();
    for (int position = 0; position < Count(); ++position) {
        const TVOVDefinition* def = FItems[static_cast<std::size_t>(position)].get();
        if (!def) {
            FFreePlaces.push_back(position);
            continue;
        }
        FIndex.AddEntry(position, *def);
        FIndex.AddIndex(def->Index, position);
        if (def->Kind == TVOVDefKind::dkClass || def->Kind == TVOVDefKind::dkRTTIType) {
            FIndex.AddClassPosition(position, ClassPositions.Count(), *def);
            ClassPositions.Add(position);
        } else if (def->Kind == TVOVDefKind::dkConstant) {
            FIndex.AddConstantPosition(position, ConstantPositions.Count(), *def);
            ConstantPositions.Add(position);
        }
        if (def->Kind == TVOVDefKind::dkRTTIType)
            FIndex.AddPointer(position, static_cast<const TVOVRTTITypeDefinition*>(def)->TypeInfo);
        // Store files no pointers or GUID for a class, so they must be put back here; otherwise
        // FindClassDef, FindClassDefByPTI and FindInterfaceTypeDef would lose the classes after
        // the first rebuild.
        if (def->Kind == TVOVDefKind::dkClass) {
            const auto* c = static_cast<const TVOVClassDefinition*>(def);
            FIndex.AddPointer(position, c->HostClass);
            FIndex.AddPointer(position, c->IntfTypeInfo);
            FIndex.AddGuid(position, c->Guid);
        }
        if (def->Kind == TVOVDefKind::dkMethod) {
            const auto* m = static_cast<const TVOVMethodDefinition*>(def);
            // An interface is counted under its type information when the method has one,
            // otherwise under its GUID. Both sorts of key can share the map because a pointer and
            // a GUID differ in length.
            if (m->IsInterfaceMethod)
                ++FInterfaceMethodCounts[m->IntfTypeInfo ? TVOVDefinitionIndex::PointerKey(m->IntfTypeInfo)
                                                         : TVOVDefinitionIndex::GuidKey(m->Guid)];
        }
    }
}

void TVOVDefinitionList::Unregister(const std::string& name, TVOVDefKind kind, const TVOVDefinition* owner) {
    // The destructor rebuilds on every way out, even when no definition is found or an exception
    // passes through.
    struct TRebuild {
        TVOVDefinitionList& List;
        ~TRebuild() { List.RebuildPositions(); }
    } rebuild{*this};
    TVOVDefinition* def = Lookup(name, kind, owner);
    if (!def) return;
    for (auto& item : FItems)
        if (item.get() == def) item.reset();
}

void TVOVDefinitionList::UnregisterAll(TVOVDefKind kind, TVOVClassEngine* scripter) {
    // Without an engine nothing is removed and no rebuild takes place.
    if (!scripter) return;
    struct TRebuild {
        TVOVDefinitionList& List;
        ~TRebuild() { List.RebuildPositions(); }
    } rebuild{*this};
    for (auto& item : FItems) {
        TVOVDefinition* def = item.get();
        if (!def) continue;
        // dkClass covers type-information entries as well. For kinds other than constants and
        // classes, a definition named "ErrorObject" is kept.
        const bool inScope = kind == TVOVDefKind::dkConstant ? def->Kind == TVOVDefKind::dkConstant
                             : kind == TVOVDefKind::dkClass
                                 ? def->Kind == TVOVDefKind::dkClass || def->Kind == TVOVDefKind::dkRTTIType
                                 : def->Kind == kind && def->Name != "ErrorObject";
        if (!inScope) continue;
        // Definitions without an owner are members of the engine's class record 0, those of a host
        // class are members of its imported record. When neither applies, record stays null and
        // only the definition itself is removed.
        TVOVClassRec* record = nullptr;
        if (!def->Owner) record = scripter->ClassList().GetRecord(0);
        else if (def->Owner->Kind == TVOVDefKind::dkClass) {
            const auto* owner = static_cast<const TVOVClassDefinition*>(def->Owner);
            record = owner->HostClass ? scripter->ClassList().FindImportedClass(owner->HostClass) : nullptr;
        }
        // The engine's member must go first, since its name is read from the definition that the
        // next line destroys.
        if (record) record->MemberList.DeleteMember(def->Name, false);
        item.reset();
    }
}

bool TVOVDefinitionList::IsLive(const TVOVClassEngine* scripter) const { return scripter && scripter->IsRunning(); }

// Emptied places are left out, so the position numbers written before the entries can have gaps.
void TVOVDefinitionList::Dump(const std::string& fileName) const {
    std::string out;
    for (int position = 0; position < Count(); ++position) {
        const TVOVDefinition* def = FItems[static_cast<std::size_t>(position)].get();
        if (!def) continue;
        out += std::to_string(position) + "\r\n";
        def->Dump(out);
    }
    if (out.size() >= 2) out.resize(out.size() - 2);  // the file writer adds the last line end
    SaveStringToTextFile(out, fileName);
}
