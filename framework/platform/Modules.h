#pragma once

namespace platform {

// The module (program or library) whose image holds the address; null when none does.
void* ModuleOfAddress(const void* address);
// The module of the program itself.
void* ProgramModule();

}  // namespace platform
