/*
 * Loads a library by path, looks up its symbols and keeps an error text for the last load.
 */
#include <windows.h>

#include "framework/platform/DynamicLibrary.h"
#include "framework/platform/win32/WidePath.h"

namespace platform {

bool DynamicLibrary::Load(const std::string& path) {
    // The object holds one library at a time, so the old handle is released before it is
    // overwritten.
    Unload();
    FHandle = LoadLibraryW(WidePath(path).c_str());
    FLastError = FHandle ? "" : "cannot load \"" + path + "\" (error " + std::to_string(GetLastError()) + ")";
    return FHandle != nullptr;
}

void DynamicLibrary::Unload() {
    if (FHandle) FreeLibrary(static_cast<HMODULE>(FHandle));
    FHandle = nullptr;
}

void* DynamicLibrary::Symbol(const std::string& name) const {
    return FHandle ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(FHandle), name.c_str())) : nullptr;
}

}  // namespace platform
