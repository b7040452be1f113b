/*
 * Copies a resource out of a loaded module into a string, or returns nothing if it cannot be found
 * or loaded. A null module means the running program.
 */
#include <windows.h>

#include "framework/platform/ModuleResources.h"

namespace platform {

std::optional<std::string> FindModuleResource(void* module, const std::string& name) {
    return FindModuleResourceOf(module, name.c_str(), MAKEINTRESOURCEA(10));  // RT_RCDATA
}

std::optional<std::string> FindModuleResourceOf(void* module, const char* name, const char* type) {
    HMODULE handle = module ? static_cast<HMODULE>(module) : GetModuleHandleA(nullptr);
    HRSRC info = FindResourceA(handle, name, type);
    if (!info) return std::nullopt;
    HGLOBAL loaded = LoadResource(handle, info);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) return std::nullopt;
    // The data belongs to the module and has no terminator, so it is copied by its size, zero
    // bytes included.
    return std::string(static_cast<const char*>(data), SizeofResource(handle, info));
}

}  // namespace platform
