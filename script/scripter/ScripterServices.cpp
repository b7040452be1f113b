// What the parsers ask of the engine while they compile: class records and their members, the
// define list, events, and the lists a compilation collects.
#include "script/engine/DeclarationLists.h"
#include "script/engine/EngineStrings.h"
#include "script/scripter/BaseScripter.h"

void TVOVBaseScripter::AddClass(std::int32_t classId, const std::string& name, const std::string& ownerName,
                                const std::string& ancestorName, TVOVModifierList modifiers, TVOVClassKind kind,
                                bool upCase) {
    Classes.AddClass(classId, name, ownerName, ancestorName, modifiers, kind, upCase);
}

// An unknown class gives 0, which a caller cannot tell from a class without modifiers.
TVOVModifierList TVOVBaseScripter::ClassModifiers(std::int32_t classId) {
    const TVOVClassRec* record = Classes.FindClass(classId);
    return record ? record->Modifiers : 0;
}

// False tells the caller that the class has no record and nothing was added.
bool TVOVBaseScripter::AddMethod(std::int32_t classId, std::int32_t subId, TVOVModifierList modifiers, bool initialize) {
    TVOVClassRec* record = Classes.FindClass(classId);
    if (!record) return false;
    TVOVMemberRec* member = record->AddMethod(subId, modifiers);
    // A provisional position that SetInitPos can later replace with a real row.
    if (initialize) member->InitPos = 1;
    return true;
}

// An unknown class is ignored without a sign to the caller, unlike in AddMethod and AddField.
void TVOVBaseScripter::AddNestedClass(std::int32_t classId, std::int32_t nestedId, TVOVModifierList modifiers) {
    if (TVOVClassRec* record = Classes.FindClass(classId)) record->AddNestedClass(nestedId, modifiers);
}

bool TVOVBaseScripter::AddField(std::int32_t classId, std::int32_t fieldId, TVOVModifierList modifiers) {
    TVOVClassRec* record = Classes.FindClass(classId);
    if (!record) return false;
    record->AddField(fieldId, modifiers);
    return true;
}

void TVOVBaseScripter::AddProperty(std::int32_t classId, std::int32_t propId, TVOVModifierList modifiers) {
    if (TVOVClassRec* record = Classes.FindClass(classId)) record->AddProperty(propId, modifiers);
}

// Returns null when either the class or the member is missing; the setters below depend on that to
// do nothing for unknown ids.
TVOVMemberRec* TVOVBaseScripter::MemberByID(std::int32_t classId, std::int32_t id) const {
    const TVOVClassRec* record = Classes.FindClass(classId);
    if (!record) return nullptr;
    const TVOVMemberList& members = record->MemberList;
    const auto isIt = [id](const TVOVMemberRec& member) { return member.ID == id; };
    // A member is keyed by its symbol's name, so the list's index finds it without a scan: the
    // root namespace gains a member per declaration, and the parser asks for the routine being
    // compiled at every name it reads. Members of host ids, or renamed since, are scanned for.
    if (id > 0 && id <= Symbols.Card()) {
        // Several members can share one name, so the id must match as well as the name key.
        const int i = members.LastOf(Symbols.GetNameIndex(id), isIt);
        if (i >= 0) return members.GetRecord(i);
    }
    // Walks from the end so that the latest member with the id wins, as it does in the indexed
    // lookup.
    for (int i = members.Count() - 1; i >= 0; --i)
        if (isIt(*members.GetRecord(i))) return members.GetRecord(i);
    return nullptr;
}

// One routine id is stored per call, so a property with both a reader and a writer takes two
// calls.
void TVOVBaseScripter::SetPropertyAccessor(std::int32_t classId, std::int32_t propId, std::int32_t subId, bool write) {
    TVOVMemberRec* member = MemberByID(classId, propId);
    if (!member) return;
    (write ? member->WriteID : member->ReadID) = subId;
}

void TVOVBaseScripter::SetPropertyIndexCount(std::int32_t classId, std::int32_t propId, int count) {
    if (TVOVMemberRec* member = MemberByID(classId, propId)) member->IndexCount = count;
}

// The bits are merged with those already set, so nothing is cleared: 1 combined with 4 gives 5.
void TVOVBaseScripter::AddMemberModifiers(std::int32_t classId, std::int32_t memberId, TVOVModifierList modifiers) {
    if (TVOVMemberRec* member = MemberByID(classId, memberId)) member->Modifiers |= modifiers;
}

// A second call replaces the earlier destructor, whereas AddStaticInit collects rows.
void TVOVBaseScripter::SetDestructor(std::int32_t classId, std::int32_t subId) {
    if (TVOVClassRec* record = Classes.FindClass(classId)) record->DestructorID = subId;
}

// Overwrites the member's position, including the 1 that AddMethod may have put there.
void TVOVBaseScripter::SetInitPos(std::int32_t classId, std::int32_t memberId, std::int32_t row) {
    if (TVOVMemberRec* member = MemberByID(classId, memberId)) member->InitPos = row;
}

// Rows are appended, so a class can have several static initialisers, kept in the order they were
// reported.
void TVOVBaseScripter::AddStaticInit(std::int32_t classId, std::int32_t row) {
    if (TVOVClassRec* record = Classes.FindClass(classId)) record->StaticInitList.Add(row);
}

void TVOVBaseScripter::AddModuleNamespace(std::int32_t moduleIndex, std::int32_t namespaceId) {
    if (TVOVModule* module = Modules.GetModule(moduleIndex)) module->AddNamespace(namespaceId);
}

// Postpones the decision on a name until CheckForUndeclared, since its declaration may still
// follow in the text.
void TVOVBaseScripter::AddIdToCheck(std::int32_t id, std::int32_t position) {
    auto record = std::make_unique<TVovIDRec>();
    record->ID = id;
    // The row count at this moment is how CheckForUndeclared later gets back to the place where
    // the name was read.
    record->Card = Rows.Card;
    record->Position = position;
    UnresolvedNames.AddObject(id, std::move(record));
}

// Finds the first member of that name in list order and returns its id and modifiers. An unknown
// class or name gives a default-constructed result. The case of the name decides the way: exact
// names go through the index, while upCase lookups have to scan.
TVOVMemberInfo TVOVBaseScripter::FindMember(std::int32_t classId, std::string_view name, bool upCase, bool staticOnly) {
    const TVOVClassRec* record = Classes.FindClass(classId);
    if (!record) return {};
    if (!upCase) {
        // Through the list's index by name: a module's namespace gains a member per declaration,
        // and a scan per lookup made compiling quadratic in the program's length.
        const int i = record->MemberList.FirstOf(NameList().Add(name), [&](const TVOVMemberRec& member) {
            // With staticOnly set, an instance member is rejected here and the search goes on, so
            // a static member of the same name behind it is still found.
            return (!staticOnly || member.IsStatic()) && member.GetName() == name;
        });
        if (i < 0) return {};
        const TVOVMemberRec* member = record->MemberList.GetRecord(i);
        return {true, member->ID, member->Modifiers};
    }
    // The index is keyed by the exact spelling and cannot answer a lookup that ignores case, so
    // the members are compared one by one.
    for (int i = 0; i < record->MemberList.Count(); ++i) {
        const TVOVMemberRec* member = record->MemberList.GetRecord(i);
        if (staticOnly && !member->IsStatic()) continue;
        const std::string memberName = member->GetName();
        if (upCase ? StrEql(memberName, name) : memberName == name) return {true, member->ID, member->Modifiers};
    }
    return {};
}

// Answers in the same form as FindMember, but goes by id and therefore takes the last match
// instead of the first.
TVOVMemberInfo TVOVBaseScripter::FindMemberByID(std::int32_t classId, std::int32_t id) {
    const TVOVMemberRec* member = MemberByID(classId, id);
    if (!member) return {};
    return {true, member->ID, member->Modifiers};
}

// CompileModule sets ModuleBeingCompiled before the parser starts, so the handler is given the
// module now being read.
void TVOVBaseScripter::CompilerProgress() {
    if (OnCompilerProgress) OnCompilerProgress(Owner(), ModuleBeingCompiled);
}

void TVOVBaseScripter::Define(const std::string& name) {
    if (OnDefine) OnDefine(Owner(), name);
}

// Without a list no method qualifies.
bool TVOVBaseScripter::IsArrayParamMethod(const std::string& name) {
    return ArrayParamMethods && ArrayParamMethods->IndexOf(name) >= 0;
}

// The handler receives the registered module's text, or an empty string if there is none, by
// reference. Whatever it leaves there is returned to the parser; the module itself is not altered.
// fullName serves only to inform the handler.
std::string TVOVBaseScripter::UsedModule(const std::string& moduleName, const std::string& fullName) {
    const TVOVModule* module = Modules.FindModule(moduleName);
    std::string source = module ? module->GetTextStr() : std::string();
    if (OnUsedModule) OnUsedModule(Owner(), moduleName, fullName, source);
    return source;
}

// The text is only stored at this point. Link compiles it through CompileExtraCode, grouped by
// language, so it has to be added before linking.
void TVOVBaseScripter::AddExtraCode(const std::string& text, const std::string& name, const std::string& languageName) {
    ExtraCode.AddCode(name, languageName, text);
}
