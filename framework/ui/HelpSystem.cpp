/*
 * Passes help requests to the Windows help viewer through WinHelpA, behind an interface that
 * callers can substitute.
 */
#include "framework/ui/HelpSystem.h"

namespace {

class TSystemHelp : public THelpSystem {
public:
    bool ShowHelp(HWND owner, const std::string& file, UINT command, ULONG_PTR data) override {
        return WinHelpA(owner, file.c_str(), command, data) != FALSE;
    }
};

}  // namespace

std::unique_ptr<THelpSystem> CreateSystemHelp() { return std::make_unique<TSystemHelp>(); }
