// Where the value of a symbol lives, for hosts that read or patch it in place (debuggers, bindings).
#include "script/engine/ClassRecords.h"
#include "script/engine/Definition.h"
#include "script/host/DefinitionKinds.h"
#include "script/scripter/BaseScripter.h"

namespace {

std::int64_t AsInteger(const void* address) { return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(address)); }

// A routine of our own framework keeps no code address of its own: its wrapper is its code.
std::int64_t CodeAddress(const TVOVMethodDefinition& method) {
    if (method.Address) return AsInteger(method.Address);
    return method.Proc ? AsInteger(reinterpret_cast<const void*>(method.Proc)) : 0;
}

std::int64_t HostMemberAddress(const TVOVDefinition* definition) {
    if (const auto* method = dynamic_cast<const TVOVMethodDefinition*>(definition)) return CodeAddress(*method);
    if (const auto* variable = dynamic_cast<const TVOVVariableDefinition*>(definition)) return AsInteger(variable->Address);
    return 0;
}

}  // namespace

std::int64_t TVOVBaseScripter::GetAddress(std::int32_t id) {
    if (id < 1 || id > Symbols.Card()) return 0;
    if (Symbols.GetKind(id) == KindREF) {
        const TVOVMemberRec* member = ReferencedMember(id);
        if (!member) return 0;
        if (member->Definition) return HostMemberAddress(member->Definition);
    }
    return AsInteger(Symbols.GetAddr(id));
}
