/*
 * Plays the engine towards a language front end: it keeps what the parser enters as class records
 * and writes many of the calls as text lines to Events, so a test can compare their order. Methods
 * that look up a class by id go through FindClass, which first brings the look-up maps up to date
 * with Classes. Those that change a class leave everything as it was when the id is unknown.
 * Member names come from Table, so a symbol needs its name there before it is entered as a member.
 */
#include "script/lang/testkit/RecordingScripter.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "framework/platform/Files.h"
#include "framework/core/Format.h"
#include "framework/core/StringRoutines.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/TypeTables.h"

// A base class is constructed before the members, so inheriting from this type runs the table
// setup before Table and Rows exist.
TEngineBaseReady::TEngineBaseReady() { InitEngineBase(); }

void TRecordingScripter::AddClass(std::int32_t classId, const std::string& name, const std::string& ownerName,
                                  const std::string& ancestorName, TVOVModifierList modifiers, TVOVClassKind kind,
                                  bool upCase) {
    ClassRecord record;
    record.ClassID = classId;
    record.Name = name;
    record.OwnerName = ownerName;
    record.AncestorName = ancestorName;
    record.Modifiers = modifiers;
    record.Kind = kind;
    record.UpCase = upCase;
    Classes.push_back(record);
    Events.push_back("AddClass " + name + (ownerName.empty() ? "" : " in " + ownerName));
}

void TRecordingScripter::IndexNewClasses() {
    // The maps hold positions, not pointers, so growth of Classes does no harm, but after
    // shrinking they could point past the end. With 5 indexed and 2 left, both maps are cleared
    // and indexing restarts at 0; with 5 indexed and 7 present, just positions 5 and 6 are added.
    if (Classes.size() < FIndexedClasses) {
        FClassById.clear();
        FClassByName.clear();
        FIndexedClasses = 0;
    }
    for (; FIndexedClasses < Classes.size(); ++FIndexedClasses) {
        const ClassRecord& record = Classes[FIndexedClasses];
        FClassById[record.ClassID] = FIndexedClasses;
        FClassByName[AnsiLowerCase(record.Name)] = FIndexedClasses;
    }
}

// The pointer leads into the Classes vector, so use it before a record is next appended or
// removed.
TRecordingScripter::ClassRecord* TRecordingScripter::FindClass(std::int32_t classId) {
    IndexNewClasses();
    const auto found = FClassById.find(classId);
    return found == FClassById.end() ? nullptr : &Classes[found->second];
}

TVOVModifierList TRecordingScripter::ClassModifiers(std::int32_t classId) {
    const ClassRecord* record = FindClass(classId);
    return record ? record->Modifiers : 0;
}

bool TRecordingScripter::AddMethod(std::int32_t classId, std::int32_t subId, TVOVModifierList modifiers,
                                   bool initialize) {
    ClassRecord* record = FindClass(classId);
    if (!record) return false;
    AddMember(*record, subId, modifiers);
    if (initialize) record->Initializers.insert(subId);
    Events.push_back("AddMethod " + Table.GetName(subId) + " to " + record->Name +
                     (HasModifier(modifiers, modSTATIC) ? " static" : "") + (initialize ? " initialize" : ""));
    return true;
}

void TRecordingScripter::AddNestedClass(std::int32_t classId, std::int32_t nestedId, TVOVModifierList modifiers) {
    ClassRecord* record = FindClass(classId);
    if (!record) return;
    record->NestedClasses.push_back(nestedId);
    // A nested class is also a member, so FindMember and FindMemberByID find it like a method or
    // field.
    AddMember(*record, nestedId, modifiers);
}

bool TRecordingScripter::AddField(std::int32_t classId, std::int32_t fieldId, TVOVModifierList modifiers) {
    ClassRecord* record = FindClass(classId);
    if (!record) return false;
    AddMember(*record, fieldId, modifiers);
    Events.push_back("AddField " + Table.GetName(fieldId) + " to " + record->Name +
                     (HasModifier(modifiers, modSTATIC) ? " static" : ""));
    return true;
}

void TRecordingScripter::AddProperty(std::int32_t classId, std::int32_t propId, TVOVModifierList modifiers) {
    ClassRecord* record = FindClass(classId);
    if (!record) return;
    AddMember(*record, propId, modifiers);
    Events.push_back("AddProperty " + Table.GetName(propId) + " to " + record->Name +
                     (HasModifier(modifiers, modDEFAULT) ? " default" : ""));
}

void TRecordingScripter::SetPropertyAccessor(std::int32_t classId, std::int32_t propId, std::int32_t subId,
                                             bool write) {
    ClassRecord* record = FindClass(classId);
    if (!record) return;
    Events.push_back(std::string(write ? "WriteID " : "ReadID ") + Table.GetName(propId) + " " +
                     Table.GetName(subId));
}

void TRecordingScripter::SetPropertyIndexCount(std::int32_t classId, std::int32_t propId, int count) {
    ClassRecord* record = FindClass(classId);
    if (!record) return;
    Events.push_back("IndexCount " + Table.GetName(propId) + " " + std::to_string(count));
}

void TRecordingScripter::AddMemberModifiers(std::int32_t classId, std::int32_t memberId, TVOVModifierList modifiers) {
    ClassRecord* record = FindClass(classId);
    // The membership check comes before operator[], which would otherwise create a member that
    // ByName lacks and FindMember could not find.
    if (!record || record->Members.count(memberId) == 0) return;
    record->Members[memberId] |= modifiers;
    Events.push_back("AddMemberModifiers " + Table.GetName(memberId) +
                     (HasModifier(modifiers, modVIRTUAL) ? " virtual" : ""));
}

void TRecordingScripter::SetDestructor(std::int32_t classId, std::int32_t subId) {
    ClassRecord* record = FindClass(classId);
    if (!record) return;
    Events.push_back("Destructor of " + record->Name + " " + Table.GetName(subId));
}

void TRecordingScripter::SetInitPos(std::int32_t classId, std::int32_t memberId, std::int32_t row) {
    ClassRecord* record = FindClass(classId);
    if (record) record->InitPos[memberId] = row;
}

void TRecordingScripter::AddIdToCheck(std::int32_t id, std::int32_t position) {
    auto record = std::make_unique<TVovIDRec>();
    record->ID = id;
    record->Card = Rows.Card;
    record->Position = position;
    IdsToCheck.AddObject(id, std::move(record));
}

namespace {

// Folds ASCII letters and leaves other bytes as they are. AddMember and FindMember must share this
// folding, or the keys of ByName would not meet.
std::string UpperCased(std::string_view name) {
    std::string upper(name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

}  // namespace

void TRecordingScripter::AddMember(ClassRecord& record, std::int32_t id, TVOVModifierList modifiers) {
    // Entering an id again replaces its modifiers but must not add a second ByName entry. The key
    // is made once, here, so a later change of the name in Table would leave the entry under the
    // old key.
    if (record.Members.count(id) == 0) record.ByName.emplace(UpperCased(Table.GetName(id)), id);
    record.Members[id] = modifiers;
}

TVOVMemberInfo TRecordingScripter::FindMember(std::int32_t classId, std::string_view name, bool upCase,
                                              bool staticOnly) {
    ClassRecord* record = FindClass(classId);
    if (!record) return {};
    // The lowest id first, as a walk over the members in id order would find it.
    TVOVMemberInfo found;
    // The range holds every spelling that differs in ASCII case, so each candidate is compared
    // again by the requested rule. With Foo as id 7 and FOO as id 5, an exact search for Foo
    // passes over 5 and gives 7. Entries with equal keys stand in insertion order, so the lowest
    // id has to be picked by comparison.
    const auto [first, last] = record->ByName.equal_range(UpperCased(name));
    for (auto it = first; it != last; ++it) {
        const std::int32_t id = it->second;
        const std::string memberName = Table.GetName(id);
        if (!(upCase ? StrEql(memberName, name) : memberName == name)) continue;
        const TVOVModifierList modifiers = record->Members[id];
        if (staticOnly && !HasModifier(modifiers, modSTATIC)) continue;
        if (!found.Found || id < found.ID) found = {true, id, modifiers};
    }
    return found;
}

TVOVMemberInfo TRecordingScripter::FindMemberByID(std::int32_t classId, std::int32_t id) {
    ClassRecord* record = FindClass(classId);
    if (!record) return {};
    const auto found = record->Members.find(id);
    if (found == record->Members.end()) return {};
    return {true, id, found->second};
}

std::string TRecordingScripter::FindFullName(const std::string& fileName) {
    if (Folder.empty()) return "";
    const std::string path = Folder + platform::PathSeparator() + fileName;
    return std::ifstream(path).good() ? path : "";
}

void TRecordingScripter::AddExtraCode(const std::string& text, const std::string& name,
                                      const std::string& languageName) {
    Events.push_back("AddExtraCode " + name + " " + languageName + " " + text);
}

void TRecordingScripter::AddStaticInit(std::int32_t classId, std::int32_t row) {
    ClassRecord* record = FindClass(classId);
    if (record) record->StaticInitList.push_back(row);
}

void TRecordingScripter::AddModuleNamespace(std::int32_t moduleIndex, std::int32_t namespaceId) {
    std::vector<std::int32_t>& ids = ModuleNamespaces[moduleIndex];
    if (std::find(ids.begin(), ids.end(), namespaceId) == ids.end()) ids.push_back(namespaceId);
}

std::string TRecordingScripter::UsedModule(const std::string& moduleName, const std::string& fullName) {
    // Logged before the look-up, so requests for modules the test did not supply show up as well;
    // those get an empty text.
    Events.push_back("OnUsedModule " + moduleName + " " + fullName);
    const auto found = Modules.find(moduleName);
    return found == Modules.end() ? std::string() : found->second;
}

void TRecordingScripter::AddExtraModule(const std::string& fileName, const std::string& text, bool ignoreMissing,
                                        const std::string& languageName) {
    Events.push_back("AddExtraModule " + fileName + " [" + text + "]" + (ignoreMissing ? " ignore-missing " : " ") +
                     languageName);
}

std::int32_t TRecordingScripter::MapId(std::int32_t id) {
    // Follows one association and no further: with 3 to 5 and 5 to 9 entered, 3 maps to 5.
    const auto found = Associations.find(id);
    return found == Associations.end() ? id : found->second;
}

void TRecordingScripter::AddDynamicArrayType(const std::string& name, const std::string& elemTypeName) {
    if (HostTypeNames.count(name) != 0) throw TZOVOrovuzFailure(Format("Redeclared identifier %s", {name}));
    DynamicArrayTypes[name] = elemTypeName;
    Events.push_back("AddDynamicArrayType " + name + " of " + elemTypeName);
    if (ClassIdOfName(name) != 0) return;
    ClassRecord record;
    // The name was entered above, so the size is at least 1 and the id is negative: the first type
    // gets -1, the second -2. A new name that already has a class returns earlier but still
    // counts, so numbers can be skipped. Zero must stay free because ClassIdOfName returns it for
    // a name it does not find.
    record.ClassID = -static_cast<std::int32_t>(DynamicArrayTypes.size());
    record.Name = name;
    record.Kind = ckDynamicArray;
    record.UpCase = true;
    Classes.push_back(record);
}

Variant* TRecordingScripter::ParamCell(const std::string& name) {
    // The name is folded before the search, so keys of Params must be upper case. The returned
    // pointer stays good while the entry exists, since map nodes do not move.
    const auto found = Params.find(UpperCase(name));
    return found == Params.end() ? nullptr : &found->second;
}

std::int32_t TRecordingScripter::ClassIdOfName(const std::string& name) {
    IndexNewClasses();
    const auto found = FClassByName.find(AnsiLowerCase(name));
    return found == FClassByName.end() ? 0 : Classes[found->second].ClassID;
}
