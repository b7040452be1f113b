/*
 * Shows engine messages in a modal Windows box with an OK button, through one shared reporter made
 * on first use.
 */
#include <windows.h>

#include "script/engine/MessageReporter.h"

namespace {

class TSystemMessageReporter : public TVOVMessageReporter {
public:
    void Show(const std::string& caption, const std::string& text, TVOVMessageIcon icon) override {
        UINT flags = 0;
        if (icon == TVOVMessageIcon::Warning) flags = MB_ICONWARNING;
        else if (icon == TVOVMessageIcon::Information) flags = MB_ICONINFORMATION;
        // With no active window on this thread the handle is null and the box has no owner.
        MessageBoxA(GetActiveWindow(), text.c_str(), caption.c_str(), MB_OK | flags);
    }
};

}  // namespace

TVOVMessageReporter& SystemMessageReporter() {
    static TSystemMessageReporter reporter;
    return reporter;
}
