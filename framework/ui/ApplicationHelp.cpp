/*
 * Turns a context number or jump id into one help command, sent with the current help file and an
 * owner window to a replaceable viewer.
 */
#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/ui/Screen.h"

std::string TApplication::CurrentHelpFile() const {
    TCustomForm* form = Screen ? Screen->ActiveCustomForm() : nullptr;
    if (form && !form->HelpFile().empty()) return form->HelpFile();
    return FHelpFile;
}

bool TApplication::HelpCommand(UINT command, ULONG_PTR data) {
    const std::string file = CurrentHelpFile();
    if (file.empty() || !FHelpSystem) return false;
    TCustomForm* form = Screen ? Screen->ActiveCustomForm() : nullptr;
    // A form whose window isn't made yet can't be the owner, so FHandle stands in.
    HWND owner = form && form->HandleAllocated() ? form->Handle() : FHandle;
    return FHelpSystem->ShowHelp(owner, file, command, data);
}

bool TApplication::HelpContext(int context) { return HelpCommand(HELP_CONTEXT, static_cast<ULONG_PTR>(context)); }

// A topic named by its jump id is shown through the viewer's own macro.
bool TApplication::HelpJump(const std::string& jumpId) {
    // The id intro gives JumpID("","intro").
    const std::string macro = "JumpID(\"\",\"" + jumpId + "\")";
    // The pointer holds only during this call, as macro dies on return.
    return HelpCommand(HELP_COMMAND, reinterpret_cast<ULONG_PTR>(macro.c_str()));
}

std::unique_ptr<THelpSystem> TApplication::SetHelpSystem(std::unique_ptr<THelpSystem> help) {
    // The caller now owns the old viewer; after a null `help`, HelpCommand answers false.
    std::swap(help, FHelpSystem);
    return help;
}
