/*
 * Keeps one dlopen handle for the object, letting go of the previous library before another is
 * loaded.
 */
#include <dlfcn.h>

#include "framework/platform/DynamicLibrary.h"

namespace platform {

bool DynamicLibrary::Load(const std::string& path) {
    Unload();
    FHandle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // dlerror can return null, which a std::string must not be given.
    const char* error = FHandle ? nullptr : ::dlerror();
    FLastError = error ? error : "";
    return FHandle != nullptr;
}

void DynamicLibrary::Unload() {
    if (FHandle) ::dlclose(FHandle);
    FHandle = nullptr;
}

void* DynamicLibrary::Symbol(const std::string& name) const {
    return FHandle ? ::dlsym(FHandle, name.c_str()) : nullptr;
}

}  // namespace platform
