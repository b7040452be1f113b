/*
 * Looks up a raw-data resource by name in a module, the running program's own when none is set,
 * and returns its bytes, or nothing when it cannot be found or loaded.
 */
#include <windows.h>

#include "framework/core/Identifiers.h"
#include "framework/core/win32/ModuleResources.h"

std::optional<std::string> TModuleResources::Find(std::string_view name) const {
    HMODULE module = FModule ? static_cast<HMODULE>(FModule) : GetModuleHandleA(nullptr);
    // Resource names are stored in upper case; look-up ignores case either way.
    const std::string key = IdentKey(name);
    HRSRC info = FindResourceA(module, key.c_str(), MAKEINTRESOURCEA(10));  // RT_RCDATA
    if (!info) return std::nullopt;
    HGLOBAL handle = LoadResource(module, info);
    const void* data = handle ? LockResource(handle) : nullptr;
    if (!data) return std::nullopt;
    // The explicit length keeps zero bytes in the data, and the copy stays valid apart from the
    // module.
    return std::string(static_cast<const char*>(data), SizeofResource(module, info));
}
