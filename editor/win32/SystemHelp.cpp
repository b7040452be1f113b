/*
 * Sends help requests to a replaceable object, or to WinHelpA when none is set.
 */
#include "editor/win32/SystemHelp.h"

namespace {

class TWinHelpSystem : public TSystemHelp {
public:
    void WinHelp(HWND window, const std::string& helpFile, UINT command, ULONG_PTR data) override {
        WinHelpA(window, helpFile.c_str(), command, data);
    }
};

TWinHelpSystem RealHelp;
// Borrowed: whoever sets it must reset it before destroying the object.
TSystemHelp* CurrentHelp = nullptr;

}  // namespace

TSystemHelp& SystemHelp() { return CurrentHelp ? *CurrentHelp : RealHelp; }

void SetSystemHelp(TSystemHelp* help) { CurrentHelp = help; }
