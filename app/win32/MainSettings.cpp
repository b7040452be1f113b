// The main window's first showing (settings, window style, the first pages) and the recent-file
// list written when the program quits.
#include <exception>

#include "app/win32/AboutBox.h"
#include "app/win32/MainForm.h"
#include "framework/core/IniFiles.h"
#include "framework/ui/Action.h"
#include "framework/ui/Application.h"
#include "framework/ui/Label.h"
#include "framework/core/FileNames.h"
#include "theme/data/win32/SkinData.h"

void TForm1::FormShow(TObject*) {
    LoadStartSettings();
    OpenCommandLineFiles(CommandLineFiles);
}

void TForm1::LoadStartSettings() {
    LoadSettings(SettingsFile(), RecentFiles, ProcessList, CodeSettings, StoredComponents());
    try {
        TMemIniFile ini(SettingsFile());
        WindowSettings = LoadWindowSettings(ini);
    } catch (const std::exception&) {
        WindowSettings = {};
    }
    VersionText = WindowSettings.Version;
    // The about box shows it until it reads the program file's own version.
    if (frmAbort && frmAbort->lblVer) frmAbort->lblVer->SetCaption(VersionText);
    if (WindowSettings.Touka == 1) {
        SetWindowLongA(Handle(), GWL_EXSTYLE, GetWindowLongA(Handle(), GWL_EXSTYLE) | WS_EX_LAYERED);
        SetLayeredWindowAttributes(Handle(), 255, static_cast<BYTE>(WindowSettings.Toukasu & 0xFF), LWA_COLORKEY | LWA_ALPHA);
        // The check mark tells the truth, so the first F12 makes the window opaque.
        if (auto* touka = dynamic_cast<TAction*>(FindComponent("acTouka"))) touka->SetChecked(true);
    }
    // The theme file chosen in the settings, when it is still there; else the built-in theme.
    if (SkinData1 && WindowSettings.UseSkinFile && FileExists(WindowSettings.SkinFileName)) {
        SkinData1->LoadFromFile(WindowSettings.SkinFileName);
        SkinData1->SetActive(true);
    }
}

void TForm1::SaveRecentFilesToIni() {
    try {
        TIniFile ini(SettingsFileNameLower(Application->ExeName()));
        SaveRecentFiles(ini, RecentFiles);
    } catch (const std::exception&) {
        // The recent list is a convenience: a settings file that cannot be written must not
        // keep the program from ending.
    }
}
