#include <dlfcn.h>

#include "framework/platform/Modules.h"

namespace platform {

void* ModuleOfAddress(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info)) return nullptr;
    return info.dli_fbase;
}

// The framework is linked into the program, so its own code lies in the program's image.
void* ProgramModule() { return ModuleOfAddress(reinterpret_cast<const void*>(&ProgramModule)); }

}  // namespace platform
