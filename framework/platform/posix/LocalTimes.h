#pragma once
#include <ctime>

#include "framework/platform/Locale.h"

namespace platform {

// A moment of the system clock as the local time of the time zone set for the process.
LocalTime ToLocalTime(std::time_t seconds, long nanoseconds);

}  // namespace platform
