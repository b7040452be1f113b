#pragma once
#include <cstdint>
#include <memory>
#include <string>

// What the calculator's add-ins ask of the desktop and the system: dialogs, the screen saver, the
// task bar, the shell's lists, ending the session and pausing. The system implementation makes the
// real calls (Win32) or refuses what the system cannot do; tests install a recording one.
enum TExitWindowsKind { ewReboot, ewPowerOff, ewLogOff };

class TCalcDesktop {
public:
    virtual ~TCalcDesktop() = default;

    // Shows an input box; returns the entered text, or Default when the user cancels.
    virtual std::string InputBox(const std::string& Caption, const std::string& Prompt, const std::string& Default) = 0;
    virtual void ShowMessage(const std::string& Text) = 0;
    // True when the user answers Yes.
    virtual bool AskYesNo(const std::string& Question) = 0;
    virtual void StartScreenSaver() = 0;
    virtual void ShowTaskBar(bool Visible) = 0;
    virtual void ClearRecentDocuments() = 0;
    virtual void EmptyRecycleBin() = 0;
    virtual void EndSession(TExitWindowsKind Kind) = 0;
    virtual void OpenCommandPrompt() = 0;
    virtual void Sleep(std::int32_t Seconds) = 0;
};

// The desktop the add-ins use: the one installed last, else the system's.
TCalcDesktop& CalcDesktop();
// Installs a desktop (null: the system's again) and returns the one it replaces, or null for the
// system's.
TCalcDesktop* SetCalcDesktop(TCalcDesktop* Desktop);

// The system's desktop, made once; each platform defines it in its own file.
TCalcDesktop& SystemCalcDesktop();
