// What a host asks about the symbols of a compiled program: kinds, tests, owners, signatures,
// positions, and the members of a class, namespace or routine.
#include "framework/core/Properties.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Definition.h"
#include "script/host/DefinitionList.h"
#include "script/scripter/ScriptComponent.h"

namespace {

// A null record gives mkUnknown. Structures and enums keep their own kind even when their record
// is static; the static test only splits the remaining class kinds into namespace and class.
TVOVMemberKind KindOfClass(const TVOVClassRec* record) {
    if (!record) return mkUnknown;
    switch (record->ClassKind) {
        case TVOVClassKind::ckStructure: return mkStructure;
        case TVOVClassKind::ckEnum: return mkEnum;
        default: return record->IsStatic() ? mkNamespace : mkClass;
    }
}

}  // namespace

bool ROvaVuzozude::IsScriptID(std::int32_t id) const { return id >= 1 && id <= IDCount(); }

// Only 0 and ids past IDCount are turned away here; a negative id goes on to the symbol table.
TVOVMemberKind ROvaVuzozude::GetKind(std::int32_t id) const {
    // A host definition answers by the kind the symbol table gives it, as a script symbol does.
    if (id == 0 || id > IDCount()) return mkUnknown;
    const TVOVSymbolTable& symbols = FScripter->Symbols;
    switch (symbols.GetKind(id)) {
        case KindVAR: return mkField;
        case KindTYPE: {
            // This does not go through KindOfClass, so a structure or enum comes back as mkClass
            // or mkNamespace here, while EnumMembers reports the same symbol as mkStructure or
            // mkEnum. A type without a class record counts as mkClass.
            const TVOVClassRec* record = FScripter->Classes.FindClass(id);
            return record && record->IsStatic() ? mkNamespace : mkClass;
        }
        case KindCONST: return mkConst;
        case KindSUB: return mkMethod;
        case KindPROP: return mkProp;
        default: return mkUnknown;
    }
}

bool ROvaVuzozude::IsMethod(std::int32_t id) const { return GetKind(id) == mkMethod; }

// True is the default answer: it is given for 0, for ids out of range and for symbols that are
// neither a class nor a routine. Only a class record, a script routine or a host method can yield
// false.
bool ROvaVuzozude::IsStatic(std::int32_t id) const {
    if (id == 0) return true;
    if (id < 0) {
        const TVOVDefinition* def = HostDefinition(id);
        // The conditional covers the whole test: a missing definition, or one that is not a
        // method, gives true.
        return def && def->Kind == dkMethod ? HasModifier(def->Modifiers, modSTATIC) : true;
    }
    if (!IsScriptID(id)) return true;
    const TVOVSymbolTable& symbols = FScripter->Symbols;
    const std::int32_t kind = symbols.GetKind(id);
    if (kind == KindTYPE) {
        const TVOVClassRec* record = FScripter->Classes.FindClass(id);
        return !record || record->IsStatic();
    }
    if (kind != KindSUB) return true;
    const TVOVClassRec* owner = FScripter->Classes.FindClass(symbols.GetLevel(id));
    // A routine whose level is not a class, such as one nested in another routine, is reported as
    // not static.
    if (!owner || symbols.GetKind(symbols.GetLevel(id)) != KindTYPE) return false;
    // A static owner makes its routines static whatever their own modifiers say; the member record
    // decides only for an ordinary class, and a routine without one there counts as not static.
    if (owner->IsStatic()) return true;
    const TVOVMemberRec* member = owner->MemberList.GetMemberRecByID(id);
    return member && member->IsStatic();
}

bool ROvaVuzozude::IsConstructor(std::int32_t id) const {
    return IsScriptID(id) && FScripter->Symbols.GetTypeSub(id) == tsConstructor;
}

bool ROvaVuzozude::IsDestructor(std::int32_t id) const {
    return IsScriptID(id) && FScripter->Symbols.GetTypeSub(id) == tsDestructor;
}

// The mark can change during a call: PushCallArguments sets it to 1 on parameters that receive a
// pointer, so they answer true here and false in IsConstParameter until UnmarkPointerParameters
// restores the earlier value.
bool ROvaVuzozude::IsVarParameter(std::int32_t id) const { return IsScriptID(id) && FScripter->Symbols.GetByRef(id) == 1; }

bool ROvaVuzozude::IsConstParameter(std::int32_t id) const { return IsScriptID(id) && FScripter->Symbols.GetByRef(id) == 2; }

bool ROvaVuzozude::IsLocalVariable(std::int32_t id) const { return IsScriptID(id) && FScripter->Symbols.IsLocal(id); }

std::int32_t ROvaVuzozude::GetOwnerID(std::int32_t id) const { return IsScriptID(id) ? FScripter->Symbols.GetLevel(id) : 0; }

std::uint32_t ROvaVuzozude::GetUserData(std::int32_t id) const { return FScripter->GetUserData(id); }

std::string ROvaVuzozude::GetName(std::int32_t id) const {
    if (const TVOVDefinition* def = HostDefinition(id)) return def->Name;
    return IsScriptID(id) ? FScripter->Symbols.GetName(id) : "";
}

std::string ROvaVuzozude::GetFullName(std::int32_t id) const {
    if (const TVOVDefinition* def = HostDefinition(id)) return def->FullName();
    return IsScriptID(id) ? FScripter->Symbols.GetFullName(id) : "";
}

// A host definition carries its type name itself. For a script symbol the recorded type name is
// tried first and the type id second; a type id outside 1 to Card() gives an empty string.
std::string ROvaVuzozude::GetTypeName(std::int32_t id) const {
    if (const TVOVDefinition* def = HostDefinition(id)) return def->TypeName;
    if (!IsScriptID(id)) return "";
    const TVOVSymbolTable& symbols = FScripter->Symbols;
    if (const std::int32_t index = symbols.Rec(id).TypeNameIndex; index > 0) return symbols.NameList().Get(index);
    const std::int32_t type = symbols.GetType(id);
    if (type > 0 && type <= symbols.Card()) return symbols.GetName(type);
    return "";
}

std::int32_t ROvaVuzozude::GetTypeID(std::int32_t id) const { return FScripter->GetTypeID(id); }

std::int32_t ROvaVuzozude::GetPosition(std::int32_t id) const { return IsScriptID(id) ? FScripter->Symbols.Rec(id).Position : 0; }

// Host definitions answer with their library handle and script symbols with their module index,
// the same two values EnumMembers compares with moduleIndex. An id that is neither gives -1.
std::int64_t ROvaVuzozude::GetModule(std::int32_t id) const {
    if (const TVOVDefinition* def = HostDefinition(id)) return def->LibHandle;
    return IsScriptID(id) ? FScripter->Symbols.Rec(id).Module : -1;
}

std::int32_t ROvaVuzozude::GetParamCount(std::int32_t subID) const { return IsScriptID(subID) ? FScripter->Symbols.GetCount(subID) : 0; }

// Parameters count from 1. The id is worked out without consulting this program's table, so i is
// not checked against GetParamCount; a caller must stay within that count, or GetParamName and
// GetParamTypeName may describe an unrelated symbol.
std::int32_t ROvaVuzozude::GetParamID(std::int32_t subID, std::int32_t i) const {
    return IsScriptID(subID) ? TVOVSymbolTable::GetParamID(subID, i) : 0;
}

// Unlike GetParamID, this does not check the id first, so the caller must pass the id of a
// routine.
std::int32_t ROvaVuzozude::GetResultID(std::int32_t subID) const { return TVOVSymbolTable::GetResultID(subID); }

std::string ROvaVuzozude::GetParamName(std::int32_t subID, std::int32_t i) const { return GetName(GetParamID(subID, i)); }

std::string ROvaVuzozude::GetParamTypeName(std::int32_t subID, std::int32_t i) const { return GetTypeName(GetParamID(subID, i)); }

// The top of the stack is the routine entered last, so inside nested routines the innermost one is
// returned.
std::int32_t ROvaVuzozude::GetCurrentProcID() const {
    const TVOVFastStack& routines = FScripter->Rows.SubStack;
    return routines.Count() > 0 ? static_cast<std::int32_t>(routines.Top()) : 0;
}

// A script routine is handed to EnumRoutineMembers; any other id needs a class record, and without
// one nothing is reported. The callback runs while the member list is being walked by index, so it
// must not add or remove members of that class.
void ROvaVuzozude::EnumMembers(std::int32_t id, std::int32_t moduleIndex, const TVOVMemberCallback& callback) const {
    // A host class (negative id) has a class record as a script class has.
    if (id == 0 || id > IDCount()) return;
    const TVOVSymbolTable& symbols = FScripter->Symbols;
    if (id > 0 && symbols.GetKind(id) == KindSUB) return EnumRoutineMembers(id, moduleIndex, callback);
    const TVOVClassRec* record = FScripter->Classes.FindClass(id);
    if (!record) return;
    // Properties of the host class come first, with id 0 and no modifiers, and moduleIndex does
    // not filter them.
    if (record->ClassDef && record->ClassDef->HostClass)
        for (const TPropInfo* prop : GetPropList(record->ClassDef->HostClass)) callback(prop->Name, 0, mkProp, 0);
    for (int i = 0; i < record->MemberList.Count(); ++i) {
        const TVOVMemberRec& member = *record->MemberList.GetRecord(i);
        const std::int32_t memberID = member.QueryID();
        TVOVMemberKind kind = mkUnknown;
        switch (member.Kind) {
            case KindVAR: kind = mkField; break;
            case KindTYPE: kind = KindOfClass(FScripter->Classes.FindClass(member.ID)); break;
            case KindCONST: kind = mkConst; break;
            case KindSUB: kind = mkMethod; break;
            case KindPROP: kind = mkProp; break;
            default: break;
        }
        // The name is read through the member list's own name index, which also serves host
        // members, whose negative ids are no script symbols.
        const std::string name = symbols.NameList().Get(record->MemberList.GetNameID(i));
        if (memberID > 0) {
            // The bound is tested before Rec is read, so an id beyond the table never reaches it.
            const bool sameModule = memberID <= symbols.Card() && symbols.Rec(memberID).Module == moduleIndex;
            // Nested classes and namespaces are reported from any script module once moduleIndex
            // is 0 or more; other members must match. With moduleIndex 0, a class from module 2 is
            // reported but a method from module 2 is not.
            if (sameModule || ((kind == mkClass || kind == mkNamespace) && moduleIndex >= 0))
                callback(name, memberID, kind, member.Modifiers);
        } else if (memberID < 0 && (moduleIndex < 0 || moduleIndex > 255)) {
            // Host members are considered only for a moduleIndex below 0 or above 255, and then
            // their library handle must equal it; a moduleIndex of 3 yields none.
            const TVOVDefinition* def = member.Definition ? member.Definition : HostDefinition(memberID);
            if (def && def->LibHandle == moduleIndex) callback(name, memberID, kind, member.Modifiers);
        }
    }
}

// Walks the table from the symbol after the routine to its end, keeping those whose level is the
// routine itself, so the contents of nested routines are left out.
void ROvaVuzozude::EnumRoutineMembers(std::int32_t subID, std::int32_t moduleIndex, const TVOVMemberCallback& callback) const {
    const TVOVSymbolTable& symbols = FScripter->Symbols;
    const std::int32_t result = TVOVSymbolTable::GetResultID(subID);
    const std::int32_t thisID = TVOVSymbolTable::GetThisID(subID);
    // Parameters are the ids above thisID up to this one: with thisID 12 and lastParam 14, ids 13
    // and 14 are parameters.
    const std::int32_t lastParam = TVOVSymbolTable::GetParamID(subID, symbols.GetCount(subID));
    for (std::int32_t id = subID + 1; id <= symbols.Card(); ++id) {
        if (symbols.GetLevel(id) != subID) continue;
        TVOVMemberKind kind = mkUnknown;
        const std::int32_t symbolKind = symbols.GetKind(id);
        // The order of these tests matters: the result and the parameters are recognised by id
        // before the '$' test, so their names cannot hide them, while any other variable with '$'
        // in its name stays mkUnknown and is dropped.
        if (id == result) kind = mkResult;
        else if (id > thisID && id <= lastParam) kind = mkParam;
        else if (symbolKind == KindVAR && symbols.GetName(id).find('$') == std::string::npos) kind = mkField;
        else if (symbolKind == KindTYPE) kind = KindOfClass(FScripter->Classes.FindClass(id));
        else if (symbolKind == KindSUB) kind = mkMethod;
        // Other symbols at this level, nested routines and types included, must also be local to
        // be reported.
        const bool reported = id == result || id == thisID || kind == mkParam || symbols.IsLocal(id);
        if (reported && kind != mkUnknown && symbols.Rec(id).Module == moduleIndex) callback(symbols.GetName(id), id, kind, 0);
    }
}
