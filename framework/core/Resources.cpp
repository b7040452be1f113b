/*
 * Finds stored component descriptions by name and reads them into components. Each lookup yields a
 * copy of the bytes, which a temporary string stream then feeds to the component reader. The
 * routines differ in where the bytes come from and in whether a missing description raises an
 * error or just returns false.
 */
#include "framework/core/Resources.h"

#include "framework/core/Component.h"
#include "framework/core/FileStream.h"
#include "framework/core/ModuleResources.h"
#include "framework/core/Identifiers.h"
#include "framework/core/StringStream.h"

// Adding a name again, even in other letter case, replaces the earlier bytes.
void TMemoryResources::Add(std::string_view name, std::string bytes) { FResources[IdentKey(name)] = std::move(bytes); }

std::optional<std::string> TMemoryResources::Find(std::string_view name) const {
    auto found = FResources.find(IdentKey(name));
    if (found == FResources.end()) return std::nullopt;
    return found->second;
}

TComponent* ReadComponentRes(const TResourceSource& resources, std::string_view resourceName, TComponent* instance) {
    std::optional<std::string> bytes = resources.Find(resourceName);
    if (!bytes) throw EResNotFound("Resource " + std::string(resourceName) + " not found");
    TStringStream stream(std::move(*bytes));
    return stream.ReadComponent(instance);
}

namespace {

// Recursion goes up to the parent before reading at this level, so descriptions are applied from
// ancestor to descendant. With TBase as the root ancestor of TBase, TMid, TLast, it reads TMid and
// then TLast. The null check ends the climb when the root ancestor is not in the chain.
bool InitClass(const TResourceSource& resources, TComponent* instance, TClass cls, TClass rootAncestor) {
    if (!cls || cls == rootAncestor) return false;
    bool found = InitClass(resources, instance, cls->Parent, rootAncestor);
    if (std::optional<std::string> bytes = resources.Find(cls->Name)) {
        TStringStream stream(std::move(*bytes));
        stream.ReadComponent(instance);
        // One description anywhere in the chain is enough for true; a class without one keeps its
        // ancestors' result.
        found = true;
    }
    return found;
}

}  // namespace

bool InitInheritedComponent(const TResourceSource& resources, TComponent* instance, TClass rootAncestor) {
    return InitClass(resources, instance, instance->ClassType(), rootAncestor);
}

bool InitComponentRes(const TResourceSource& resources, std::string_view resName, TComponent* instance) {
    std::optional<std::string> bytes = resources.Find(resName);
    if (!bytes) return false;
    TStringStream stream(std::move(*bytes));
    stream.ReadComponent(instance);
    return true;
}

TComponent* ReadComponentResEx(void* module, std::string_view resName) {
    return ReadComponentRes(TModuleResources(module), resName, nullptr);
}

TComponent* ReadComponentResFile(const std::string& fileName, TComponent* instance) {
    TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
    return stream.ReadComponentRes(instance);
}

void WriteComponentResFile(const std::string& fileName, TComponent* instance) {
    TFileStream stream(fileName, fmCreate);
    stream.WriteComponentRes(instance->ClassName(), instance);
}
