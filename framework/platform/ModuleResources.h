#pragma once
#include <optional>
#include <string>

namespace platform {

// The bytes of a module's data resource (the program itself when the module is null) stored
// under this exact name, or nothing. Only Windows programs carry such resources.
std::optional<std::string> FindModuleResource(void* module, const std::string& name);

}  // namespace platform
