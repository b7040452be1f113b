/*
 * Keeps the class records of one script engine: finds them by name, host class, GUID, nesting or
 * member, adds them, and takes them out again. AddClass and LoadFromStream store the ancestor and
 * owner as names; LinkRecord turns those names into pointers. Because records, objects and the
 * remembered built-in slots point at records, single records leave through DeleteRecord, which
 * clears those links first, while Reset empties the whole list. Answers remembered between lookups
 * are tied to Count() and Generation(), so they lapse when a record comes or goes.
 */
#include "script/engine/ClassList.h"

#include <algorithm>

#include "framework/core/Properties.h"
#include "framework/core/Stream.h"
#include "framework/core/StringRoutines.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/Definition.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStreams.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/SymbolTable.h"

namespace {

constexpr const char* kRootNamespaceName = "NonameNamespace";
// Names compare far more slowly than ids, so the class list indexes its names much earlier.
constexpr int kNamesScanned = 8;

}  // namespace

// With up to 8 records the names are scanned from the end; from the ninth on the name index
// answers. Both ways must give the last record of a name, so that a later record hides an earlier
// one whatever the size of the list.
TVOVClassRec* TVOVClassList::FindClassByName(std::string_view name) const {
    if (name.empty()) return nullptr;
    if (Count() <= kNamesScanned) {
        for (int i = Count() - 1; i >= 0; --i)
            if (SameText(GetRecord(i)->Name, name)) return GetRecord(i);
        return nullptr;
    }
    // Folding to lower case keeps exactly the names SameText holds equal.
    FNameIndex.Sync(Count(), Generation(), [this](int i) { return AnsiLowerCase(GetRecord(i)->Name); });
    const int last = FNameIndex.Last(AnsiLowerCase(name));
    return last < 0 ? nullptr : GetRecord(last);
}

// Scans from the front, so the first record wins, and only the very same host class matches: a
// descendant of a registered class gives null.
TVOVClassRec* TVOVClassList::FindImportedClass(TClass hostClass) const {
    for (int i = 0; i < Count(); ++i) {
        const TVOVClassDefinition* def = GetRecord(i)->ClassDef;
        if (def && def->HostClass == hostClass) return GetRecord(i);
    }
    return nullptr;
}

TVOVClassRec* TVOVClassList::FindClassByInstance(const TObject* instance) const {
    if (!instance) return nullptr;
    const TClass cls = instance->ClassType();
    // Instances of the same few classes are wrapped over and over (every array made is one): the
    // last answer stands while no record came or went.
    if (FLastByInstance.Class == cls && FLastByInstance.Count == Count() && FLastByInstance.Generation == Generation())
        return FLastByInstance.Record;
    TVOVClassRec* found = nullptr;
    // The walk compares class names, not HostClass pointers, and stops at the nearest ancestor
    // whose name has a record.
    for (TClass c = cls; c && c != &TObject::StaticClass() && !found; c = c->Parent) found = FindClassByName(c->Name);
    // A null answer is remembered too, so a class without a record is not walked again for each
    // instance.
    FLastByInstance = {cls, found, Count(), Generation()};
    return found;
}

TVOVClassRec* TVOVClassList::FindClassByGuid(const TGUID& guid) const {
    for (int i = Count() - 1; i >= 0; --i) {
        const TVOVClassDefinition* def = GetRecord(i)->ClassDef;
        if (def && def->ClassKind == TVOVClassKind::ckInterface && def->Guid == guid) return GetRecord(i);
    }
    return nullptr;
}

// Each owner is looked up among the nested classes of the one before it. Owners {"A", "B"} and
// name "C" go from the root to A, then to B, then ask B for C; a step that finds nothing ends the
// search with null.
TVOVClassRec* TVOVClassList::FindNestedClass(std::span<const std::string> ownerNames, std::string_view name) const {
    if (name == kRootNamespaceName) return nullptr;
    TVOVClassRec* current = FindClass(FScripter.SymbolTable().RootNamespaceID());
    if (!current) return nullptr;
    // Only the first owner is compared with the root's name, and a match drops the whole owner
    // list: the name is then looked up directly in the root.
    const bool fromRoot = ownerNames.empty() || ownerNames.front() == kRootNamespaceName;
    for (const std::string& owner : fromRoot ? std::span<const std::string>() : ownerNames) {
        const std::int32_t id = current->FindNestedClassID(CreateNameIndex(owner, FScripter));
        current = id ? FindClass(id) : nullptr;
        if (!current) return nullptr;
    }
    const std::int32_t id = current->FindNestedClassID(CreateNameIndex(std::string(name), FScripter));
    return id ? FindClass(id) : nullptr;
}

TVOVMemberRec* TVOVClassList::FindMember(std::int32_t classID, std::int32_t nameIndex, TVOVMemberAccess access) const {
    const TVOVClassRec* record = FindClass(classID);
    return record ? record->FindMember(nameIndex, access, true) : nullptr;
}

// The new record is appended without pointers to its ancestor and owner; only their names are kept
// here. The list owns the record and the caller gets a borrowed pointer.
TVOVClassRec* TVOVClassList::AddClass(std::int32_t classID, const std::string& name, const std::string& ownerName,
                                      const std::string& ancestorName, TVOVModifierList modifiers, TVOVClassKind kind,
                                      bool upCase) {
    const std::int32_t rootID = FScripter.SymbolTable().RootNamespaceID();
    // No root is found while the root itself is being added, so that first call falls through and
    // appends it.
    if (TVOVClassRec* root = FindClass(rootID)) {
        if (classID == rootID) return root;
        if (HasModifier(modifiers, modSTATIC) && root->IsNestedClass(classID))
            if (TVOVClassRec* existing = FindClass(classID)) return existing;
    }
    auto record = std::make_unique<TVOVClassRec>(&FScripter, kind);
    record->Name = name;
    record->OwnerName = ownerName;
    record->AncestorName = ancestorName;
    record->ModuleID = FScripter.CurrentModuleID();
    record->ClassID = classID;
    record->Modifiers = modifiers;
    record->NameIndex = CreateNameIndex(name, FScripter);
    if (upCase) record->UpperCaseNameIndex = NameIndexToUpperCaseIndex(record->NameIndex, FScripter);
    TVOVClassRec* result = record.get();
    AddObject(classID, std::move(record));
    return result;
}

TVOVClassRec* TVOVClassList::FindDefinedClass(const TVOVClassDefinition& def) const {
    // Outside AddDefinitionList members may be deleted, which can change the answer without a
    // record coming or going, so nothing is remembered then.
    if (!FAddingDefinitions) return def.FindClassRec(FScripter);
    // While the list is added, nothing but a new record changes what a definition's owners lead
    // to: no member goes.
    if (FLastDefinedClass.Def != &def || FLastDefinedClass.Count != Count() || FLastDefinedClass.Generation != Generation())
        FLastDefinedClass = {&def, def.FindClassRec(FScripter), Count(), Generation()};
    return FLastDefinedClass.Record;
}

void TVOVClassList::AddDefinitionList(std::span<TVOVDefinition* const> definitions) {
    {
        FAddingDefinitions = true;
        // A guard object, so that the flag and the remembered record are also cleared when a
        // definition throws while adding itself.
        struct TDone {
            TVOVClassList& List;
            ~TDone() {
                List.FAddingDefinitions = false;
                List.FLastDefinedClass = {};
            }
        } done{*this};
        for (TVOVDefinition* def : definitions) def->AddToScripter(FScripter);
    }
    // This pass needs the records the definitions have just made. It covers the whole list, so
    // records from earlier calls come by again, and the IsPublished test keeps their properties
    // from being added twice.
    for (int i = 0; i < Count(); ++i) {
        TVOVClassRec* record = GetRecord(i);
        if (!record->ClassDef || !record->ClassDef->HostClass) continue;
        // Starting at the class itself and going up lets the most derived declaration of a
        // property be added first; the same name in an ancestor is then skipped.
        for (TClass c = record->ClassDef->HostClass; c; c = c->Parent)
            for (const TPropInfo& prop : c->Properties) {
                const std::int32_t nameIndex = CreateNameIndex(prop.Name, FScripter);
                const TVOVMemberRec* existing = record->MemberList.GetObject(nameIndex);
                if (existing && existing->IsPublished) continue;  // redeclared in a descendant
                record->AddMember(nameIndex, 0, KindPROP, 0, true)->IsPublished = true;
            }
    }
}

// If A names B and B names A, linking A first gives A the ancestor B. When B's turn comes, A
// already inherits from B, so B is left without an ancestor and the chain ends there.
void TVOVClassList::LinkRecord(TVOVClassRec* record) {
    TVOVClassRec* ancestor = FindClassByName(record->AncestorName);
    // A class named as its own ancestor, directly or through others, is left without one.
    record->LinkAncestor(ancestor && !ancestor->InheritsFromClass(record->ClassID) ? ancestor : nullptr);
    record->OwnerRec = FindClassByName(record->OwnerName);
}

void TVOVClassList::RememberByName(TVOVClassRec* record) {
    const std::pair<const char*, TVOVClassRec**> named[] = {
        {"Object", &ObjectClassRec}, {"Number", &NumberClassRec},     {"Date", &DateClassRec},
        {"Function", &FunctionClassRec}, {"String", &StringClassRec}, {"Boolean", &BooleanClassRec},
        {"TVOVDelegate", &DelegateClassRec}, {"Array", &ArrayClassRec}, {"ActiveXObject", &ActiveXClassRec},
    };
    // The comparison is case-sensitive, and a later record of the same name takes over the slot.
    for (const auto& [name, slot] : named)
        if (record->Name == name) *slot = record;
}

void TVOVClassList::DeleteRecord(int i) {
    const TVOVClassRec* gone = GetRecord(i);
    // The objects go first, while the record they belong to still exists.
    FScripter.ObjectList().RemoveObjectsOfClass(gone);
    for (TVOVClassRec** slot : {&DelegateClassRec, &ObjectClassRec, &BooleanClassRec, &StringClassRec, &NumberClassRec,
                                &DateClassRec, &FunctionClassRec, &ArrayClassRec, &ActiveXClassRec})
        if (*slot == gone) *slot = nullptr;
    for (int j = 0; j < Count(); ++j) {
        TVOVClassRec* other = GetRecord(j);
        // LinkAncestor is used rather than a plain assignment because it also reports that the
        // ancestor line changed.
        if (other->Ancestor == gone) other->LinkAncestor(nullptr);
        if (other->OwnerRec == gone) other->OwnerRec = nullptr;
    }
    Delete(i);
}

void TVOVClassList::ForgetDeclarationsAfter(std::int32_t lastSymbol, int recordCount) {
    // Walking down keeps the positions still to be visited valid. With 12 records and a
    // recordCount of 10, positions 11 and 10 go.
    for (int i = Count() - 1; i >= recordCount && i >= 0; --i) DeleteRecord(i);
    for (int i = 0; i < Count(); ++i) {
        TVOVClassRec* record = GetRecord(i);
        // With lastSymbol 200, a member with id 201 goes and one with id 200 stays; members
        // without a symbol have id 0 and stay as well.
        for (int m = record->MemberList.Count() - 1; m >= 0; --m)
            if (record->MemberList.GetRecord(m)->ID > lastSymbol) record->DeleteMemberAt(m);
    }
}

void TVOVClassList::ResetRunStage() {
    for (int i = Count() - 1; i >= RunStageCount && i >= 0; --i) DeleteRecord(i);
}

// The ids gathered so far double as the list of classes already visited, and an id is pushed
// before its class is entered, so classes that nest each other do not recurse for ever.
void TVOVClassList::CollectScriptClasses(const TVOVClassRec& record, std::vector<std::int32_t>& ids) const {
    for (int i = 0; i < record.MemberList.Count(); ++i) {
        const TVOVMemberRec* member = record.MemberList.GetRecord(i);
        if (member->Kind != KindTYPE || !member->IsScriptMember) continue;
        if (std::find(ids.begin(), ids.end(), member->ID) != ids.end()) continue;
        ids.push_back(member->ID);
        if (const TVOVClassRec* nested = FindClass(member->ID)) CollectScriptClasses(*nested, ids);
    }
}

void TVOVClassList::ResetCompileStage() {
    TVOVClassRec* root = FindClass(FScripter.SymbolTable().RootNamespaceID());
    if (!root) return;
    std::vector<std::int32_t> ids;
    // The ids must be gathered before the root is reset, since the reset deletes the members that
    // lead to them.
    CollectScriptClasses(*root, ids);
    root->ResetCompileStage();
    for (std::int32_t id : ids) {
        // The position is looked up anew for each id because every deletion moves later records;
        // an id without a record is skipped.
        const int i = IndexOf(id);
        if (i >= 0 && GetRecord(i) != root) DeleteRecord(i);
    }
}

void TVOVClassList::Reset() {
    FScripter.ObjectList().Clear();  // every object belongs to one of the records
    Clear();
    RunStageCount = 0;
    for (TVOVClassRec** slot : {&DelegateClassRec, &ObjectClassRec, &BooleanClassRec, &StringClassRec, &NumberClassRec,
                                &DateClassRec, &FunctionClassRec, &ArrayClassRec, &ActiveXClassRec})
        *slot = nullptr;
}

// Both positions are inclusive, so a last below first writes the two numbers and no record.
void TVOVClassList::SaveToStream(TStream& stream, int first, int last) const {
    SaveInteger(first, stream);
    SaveInteger(last, stream);
    for (int i = first; i <= last; ++i) GetRecord(i)->SaveToStream(stream);
}

void TVOVClassList::LoadFromStream(TStream& stream) {
    const std::int32_t first = LoadInteger(stream);
    const std::int32_t last = LoadInteger(stream);
    // A record takes at least 3 string bytes, 13 fixed bytes and two counts.
    constexpr std::int64_t kSmallestRecord = 3 + 13 + 8;
    // Refuses a count the rest of the stream cannot hold before anything is allocated. First 5 and
    // last 7 mean 3 records, so at least 72 bytes must remain. The arithmetic is 64-bit because
    // last - first may not fit in 32 bits.
    if (last >= first && (static_cast<std::int64_t>(last) - first + 1) * kSmallestRecord > stream.Size() - stream.Position())
        throw TZOVOrovuzFailure("Corrupt compiled module");
    // The stored positions only give the number of records; each is appended where the list now
    // ends. The 64-bit counter lets the loop end even when last is the largest 32-bit number.
    for (std::int64_t i = first; i <= last; ++i) {
        auto record = std::make_unique<TVOVClassRec>(&FScripter, TVOVClassKind::ckNone);
        record->LoadFromStream(stream, 0, 0);
        if (!record->NamesExistingSymbols()) throw TZOVOrovuzFailure("Corrupt compiled module");
        // The id is copied first because the call below moves the record away.
        const std::int32_t id = record->ClassID;
        AddObject(id, std::move(record));
    }
}
