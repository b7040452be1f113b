#include "framework/core/OleErrors.h"
#include "script/lib/languages/AutomationCalls.h"
#include "script/lib/languages/AutomationTexts.h"

// No automation server exists on this platform: every server is one that is not registered.
namespace automation {

void InitAutomationThread() {}

Variant CreateServer(const std::string&) { throw EOleSysError("Class not registered", kClassNotRegistered); }

Variant ActiveServer(const std::string&) { throw EOleSysError("Class not registered", kClassNotRegistered); }

Variant DispatchByName(TDispatchCall, const Variant&, const std::string&, std::span<const Variant>) {
    throw EOleError(kNotAnAutomationObject);
}

}  // namespace automation
