/*
 * Delivers the command line as ANSI strings, program name first, and sounds the system bell.
 */
#include <windows.h>
#include <shellapi.h>

#include "framework/platform/CodePage.h"
#include "framework/platform/Session.h"

namespace platform {

std::vector<std::string> CommandLineArguments() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> result;
    for (int i = 0; arguments && i < count; ++i) {
        const std::wstring wide(arguments[i]);
        result.push_back(WideToAnsi(std::u16string(wide.begin(), wide.end())));
    }
    // The pointers and their texts share one block, so a single free after copying releases them
    // all.
    LocalFree(arguments);
    return result;
}

void SoundBell() { MessageBeep(MB_OK); }

}  // namespace platform
