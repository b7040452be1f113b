#pragma once
#include <optional>
#include <string>

namespace platform {

// The bytes of a module's data resource (the program itself when the module is null) stored
// under this exact name, or nothing. Only Windows programs carry such resources.
std::optional<std::string> FindModuleResource(void* module, const std::string& name);

// The bytes of a module's resource of any type. `name` and `type` are each a text or a number
// below 65536 given as the pointer's value, as the system takes them ("#123" also names 123).
std::optional<std::string> FindModuleResourceOf(void* module, const char* name, const char* type);

}  // namespace platform
