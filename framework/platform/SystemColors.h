#pragma once
#include <cstdint>

namespace platform {

// The desktop's colour of a display element (its system colour index) as 0x00BBGGRR; 0 for an
// index the desktop does not have.
std::uint32_t SystemColorRGB(int index);

}  // namespace platform
