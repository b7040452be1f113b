#include "framework/platform/StagedOutput.h"

namespace platform {

// Large pages on Windows must be allocated as such, by a process holding the lock-pages
// privilege; an ordinary heap block cannot be moved onto them.
void AdviseLargePages(void*, size_t) {}

}  // namespace platform
