/*
 * Passes on a system colour as GetSysColor packs it, red in the lowest byte.
 */
#include <windows.h>

#include "framework/platform/SystemColors.h"

namespace platform {

std::uint32_t SystemColorRGB(int index) { return GetSysColor(index); }

}  // namespace platform
