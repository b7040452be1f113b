/*
 * Shortens an automation member name to the lookup limit at a character boundary.
 */
#include "framework/platform/CodePage.h"
#include "script/lib/languages/AutomationCalls.h"

namespace automation {

std::string MemberNameForLookup(const std::string& name) {
    if (name.size() <= kMaxMemberName) return name;
    std::size_t end = 0;
    while (end < kMaxMemberName) {
        const std::size_t width = platform::IsLeadByte(static_cast<unsigned char>(name[end])) ? 2 : 1;
        // A two-byte character starting at offset 254 would end at 256, past 255, so 254 bytes are
        // kept.
        if (end + width > kMaxMemberName) break;
        end += width;
    }
    return name.substr(0, end);
}

}  // namespace automation
