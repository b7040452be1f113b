/*
 * Declares the conversion from a Windows SYSTEMTIME to the platform layer's LocalTime.
 */
#pragma once
#include <windows.h>

#include "framework/platform/Locale.h"

namespace platform {

LocalTime ToLocalTime(const SYSTEMTIME& parts);

}  // namespace platform
