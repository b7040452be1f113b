#include "framework/platform/Locale.h"

namespace platform {

// Without the system's locale settings the program's own locale is Japan's.
std::string LocaleShortDateFormat() { return "yyyy/mm/dd"; }
std::string LocaleLongTimeFormat() { return "h:mm:ss"; }

}  // namespace platform
