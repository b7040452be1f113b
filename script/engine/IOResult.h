#pragma once
#include <cstdint>

// The last input/output error of the script run-time library's file routines on this thread:
// they record it, and scripts read it through "IOResult", which resets it to 0.
void SetIOResult(std::int32_t code);
std::int32_t TakeIOResult();
