#include "framework/core/ModuleResources.h"

#include "framework/core/Identifiers.h"
#include "framework/platform/ModuleResources.h"

// Resource names are stored in upper case; look-up ignores case either way.
std::optional<std::string> TModuleResources::Find(std::string_view name) const {
    return platform::FindModuleResource(FModule, IdentKey(name));
}
