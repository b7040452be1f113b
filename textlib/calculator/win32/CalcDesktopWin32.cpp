// The add-ins' desktop on Windows: real dialogs and the real shell and session calls.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <chrono>
#include <thread>

#include "framework/platform/OSError.h"
#include "textlib/calculator/CalcDesktop.h"
#include "textlib/calculator/win32/InputBoxWin32.h"

namespace {

// 確認
const char kConfirmCaption[] = "\x8a\x6d\x94\x46";

// Message boxes carry the program's name, as the framework's own do.
std::string ProgramTitle() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string title(path, length);
    // Without a separator find_last_of gives npos, and npos + 1 is 0, so nothing is erased.
    // C:\tools\calc.exe becomes calc.exe here and calc on the next line.
    title.erase(0, title.find_last_of("\\/") + 1);
    if (std::size_t dot = title.rfind('.'); dot != std::string::npos) title.erase(dot);
    return title;
}

// Restarting and powering off need the shutdown privilege, which a process holds but has not enabled.
void EnableShutdownPrivilege() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        platform::RaiseLastOSError("cannot open the process token");
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // The identifier of a privilege can differ between systems, so it is looked up by name.
    const bool found = LookupPrivilegeValueA(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid);
    // AdjustTokenPrivileges also reports success when the token lacks the privilege; only
    // GetLastError tells the two apart.
    const bool adjusted = found && AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr)
                          && GetLastError() == ERROR_SUCCESS;
    // Saved before CloseHandle, which may change the last error, and set again below for
    // RaiseLastOSError to report.
    const DWORD error = GetLastError();
    CloseHandle(token);
    if (!adjusted) {
        SetLastError(error);
        platform::RaiseLastOSError("cannot enable the shutdown privilege");
    }
}

class TWin32CalcDesktop : public TCalcDesktop {
public:
    std::string InputBox(const std::string& Caption, const std::string& Prompt, const std::string& Default) override {
        return ShowInputBox(Caption, Prompt, Default);
    }

    void ShowMessage(const std::string& Text) override {
        MessageBoxA(GetActiveWindow(), Text.c_str(), ProgramTitle().c_str(), MB_OK);
    }

    bool AskYesNo(const std::string& Question) override {
        // No is the default button: a stray Enter must not end the session.
        return MessageBoxA(GetActiveWindow(), Question.c_str(), kConfirmCaption,
                           MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    }

    void StartScreenSaver() override { SendMessageA(GetDesktopWindow(), WM_SYSCOMMAND, SC_SCREENSAVE, 0); }

    void ShowTaskBar(bool Visible) override {
        // Without a task bar window the call does nothing and reports no error.
        if (HWND taskBar = FindWindowA("Shell_TrayWnd", nullptr)) ShowWindow(taskBar, Visible ? SW_SHOW : SW_HIDE);
    }

    // A null item clears the whole list instead of adding to it.
    void ClearRecentDocuments() override { SHAddToRecentDocs(SHARD_PIDL, nullptr); }

    // The null path means the bins of all drives, and flags of 0 keep the shell's own
    // confirmation.
    void EmptyRecycleBin() override { SHEmptyRecycleBinA(GetDesktopWindow(), nullptr, 0); }

    void EndSession(TExitWindowsKind Kind) override {
        UINT flags = EWX_LOGOFF;
        // Logging off needs no privilege, so only the other kinds enable it. The | binds tighter
        // than ?:, so SHUTDOWN and POWEROFF go together for a kind that is not ewReboot.
        if (Kind != ewLogOff) {
            EnableShutdownPrivilege();
            flags = Kind == ewReboot ? EWX_REBOOT : EWX_SHUTDOWN | EWX_POWEROFF;
        }
        if (!ExitWindowsEx(flags, SHTDN_REASON_FLAG_PLANNED)) platform::RaiseLastOSError("cannot end the session");
    }

    void OpenCommandPrompt() override {
        const auto result = reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", "cmd.exe", nullptr, nullptr,
                                                                    SW_SHOWNORMAL));
        // ShellExecuteA returns a value above 32 on success. Smaller values are error codes, such
        // as 2 for a file not found, and are passed on as the last error.
        if (result <= 32) {
            SetLastError(static_cast<DWORD>(result));
            platform::RaiseLastOSError("cannot open the command prompt");
        }
    }

    // Blocks the calling thread for the whole time; zero or a negative count returns at once.
    void Sleep(std::int32_t Seconds) override { std::this_thread::sleep_for(std::chrono::seconds(Seconds)); }
};

}  // namespace

// The desktop is built on the first call and shared by all callers; they must not delete it.
TCalcDesktop& SystemCalcDesktop() {
    static TWin32CalcDesktop desktop;
    return desktop;
}
