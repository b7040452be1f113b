#include "framework/platform/ModuleResources.h"

namespace platform {

// A POSIX program has no resource section: its stored descriptions are handed over in memory.
std::optional<std::string> FindModuleResource(void*, const std::string&) { return std::nullopt; }

std::optional<std::string> FindModuleResourceOf(void*, const char*, const char*) { return std::nullopt; }

}  // namespace platform
