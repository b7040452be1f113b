// The user data a host gave a registration, read per symbol: the virtual machine hands rows
// whose first operand carries some to the host's running-sync handler.
#include "script/engine/ClassRecords.h"
#include "script/engine/Definition.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/host/DefinitionList.h"
#include "script/scripter/BaseScripter.h"

namespace {

std::uint32_t UserDataOf(const TVOVDefinition* definition) { return definition ? definition->UserData : 0; }

}  // namespace

// A bound symbol's cell names its definition: above 0 in the process-wide list, else (negated)
// in the engine's own.
TVOVDefinition* TVOVBaseScripter::BoundDefinition(std::int32_t id) {
    Variant n;
    Symbols.GetVariant(id, n);
    if (n.Type() != varInteger) return nullptr;
    if (n.VInteger > 0) return DefinitionList ? DefinitionList->FindRecordByIndex(n.VInteger) : nullptr;
    return OwnDefinitions.FindRecordByIndex(-n.VInteger);
}

// The member a reference names in the class of the object it holds; null when it holds none.
TVOVMemberRec* TVOVBaseScripter::ReferencedMember(std::int32_t id) {
    Variant held;
    Symbols.GetVariant(id, held);
    if (!IsObject(held)) return nullptr;
    const TZOVOrovuzObject* object = VariantToScriptObject(held);
    if (!object || !object->ClassRec) return nullptr;
    TVOVClassRec& record = *object->ClassRec;
    TVOVMemberRec* member =
        record.FindMember(Symbols.Rec(id).NameIndex, maAny, Rows.Upcase || record.IsCaseInsensitive());
    if (member) member->CheckAccess();
    return member;
}

std::uint32_t TVOVBaseScripter::GetUserData(std::int32_t id) {
    if (id < 0) return UserDataOf(HostDefinition(id));
    if (id == 0 || id > Symbols.Card()) return 0;
    switch (Symbols.GetKind(id)) {
        case KindREF: {
            const TVOVMemberRec* member = ReferencedMember(id);
            return member ? UserDataOf(member->Definition) : 0;
        }
        case KindHVAR:
        case KindHCONST:
        case KindHOBJECT:
        case KindHINTF: return UserDataOf(BoundDefinition(id));
        default: return 0;
    }
}
