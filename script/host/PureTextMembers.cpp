// Wrapper routines whose whole work on a text's box is an integer read from the text: their
// library says so once, and a compiled loop reads that integer directly.
#include "script/host/PureTextMembers.h"

#include <typeinfo>
#include <vector>

#include "script/host/HostCalls.h"

namespace {

struct TRegisteredMember {
    TVOVMethodImpl Proc;
    std::string Name;
    TPureTextMember Native;
    int Arguments;
};

std::vector<TRegisteredMember>& RegisteredTextMembers() {
    static std::vector<TRegisteredMember> members;
    return members;
}

}  // namespace

void RegisterPureTextMember(TVOVMethodImpl proc, const std::string& name, TPureTextMember native, int arguments) {
    for (auto& entry : RegisteredTextMembers())
        if (entry.Proc == proc && entry.Name == name) return void((entry.Native = native, entry.Arguments = arguments));
    RegisteredTextMembers().push_back({proc, name, native, arguments});
}

TPureTextMember PureTextMemberOf(TVOVMethodImpl proc, std::string_view name, int arguments) {
    for (const auto& entry : RegisteredTextMembers())
        if (entry.Proc == proc && entry.Name == name) return entry.Arguments == arguments ? entry.Native : nullptr;
    return nullptr;
}

// Only a call that CallHostSub would hand to the wrapper as it is: a routine of that exact kind,
// with no native address, adaptor, typed form or framework part, given its arguments as they are
// (no defaults filled in, no count error to raise).
TPureTextMember TVOVHostCalls::PureTextMember(TVOVDefinition& definition, std::string_view name, int arguments) {
    if (typeid(definition) != typeid(TVOVMethodDefinition)) return nullptr;
    const auto& method = static_cast<const TVOVMethodDefinition&>(definition);
    if (method.Address || method.IsInterfaceMethod || method.Adaptor || method.Special != TVOVFrameworkRoutine::frNone ||
        (method.ParamCount != -1 && method.ParamCount != arguments) || !method.Proc)
        return nullptr;
    return PureTextMemberOf(method.Proc, name, arguments);
}
