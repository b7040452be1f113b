/*
 * Finds the module that contains an address, and the program's own module.
 */
#include <windows.h>

#include "framework/platform/Modules.h"

namespace platform {

void* ModuleOfAddress(const void* address) {
    HMODULE module = nullptr;
    // The reference count stays unchanged, so callers must not free the returned module.
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCSTR>(address), &module))
        return nullptr;
    return module;
}

void* ProgramModule() { return GetModuleHandleA(nullptr); }

}  // namespace platform
