#include "framework/ui/ModelessDialogs.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<HWND>& Dialogs() {
    static std::vector<HWND> dialogs;
    return dialogs;
}
}  // namespace

void AddModelessDialog(HWND dialog) {
    if (dialog && std::find(Dialogs().begin(), Dialogs().end(), dialog) == Dialogs().end())
        Dialogs().push_back(dialog);
}

void RemoveModelessDialog(HWND dialog) { std::erase(Dialogs(), dialog); }

bool IsModelessDialogMessage(MSG& msg) {
    if (!msg.hwnd) return false;
    // A copy: the dialog manager may close a dialog, which then leaves the list.
    const std::vector<HWND> dialogs = Dialogs();
    for (HWND dialog : dialogs)
        if (IsWindow(dialog) && (msg.hwnd == dialog || IsChild(dialog, msg.hwnd)) && IsDialogMessageA(dialog, &msg))
            return true;
    return false;
}
