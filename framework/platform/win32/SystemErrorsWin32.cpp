/*
 * Gives the thread's last error code, its system text, and a way to show an error to the user with
 * or without a console.
 */
#include <windows.h>

#include <cstdio>

#include "framework/platform/SystemErrors.h"

namespace platform {

int LastErrorCode() { return static_cast<int>(GetLastError()); }

std::string ErrorText(int code) {
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   static_cast<DWORD>(code), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    // An unknown code yields an empty string, not an exception.
    std::string words = text ? text : "";
    LocalFree(text);
    while (!words.empty() && (words.back() == '\r' || words.back() == '\n' || words.back() == ' ')) words.pop_back();
    return words;
}

void ShowErrorText(const std::string& title, const std::string& text) {
    HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
    // A windowed program may have no usable standard error; the message box then takes over, and
    // only it shows the title.
    if (errors && errors != INVALID_HANDLE_VALUE && GetFileType(errors) != FILE_TYPE_UNKNOWN) {
        std::fprintf(stderr, "%s\n", text.c_str());
        std::fflush(stderr);
        return;
    }
    MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

}  // namespace platform
