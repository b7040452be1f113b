#pragma once
#include <array>
#include <string>

#include "app/ProcessList.h"
#include "app/RecentFiles.h"

class TCustomIniFile;
class TStoreComponent;
class TFileExtComponent;

// The settings file beside the executable. Readers use the name ending in ".INI", some writers
// ".ini"; file, section and key names are compared without regard to case, so both name the same
// file and entries.
std::string SettingsFileName(const std::string& exePath);        // ".INI"
std::string SettingsFileNameLower(const std::string& exePath);   // ".ini"

// [READCODE] and [WRITECODE]: how files are read and written (1 each when absent).
struct TCodeSettings {
    int ReadCharCode = 1;
    int ReadLineCode = 1;
    int WriteCharCode = 1;
    int WriteLineCode = 1;
};

// [WINDOW], [VERSION] and [SKIN] as read at start.
struct TWindowSettings {
    int Touka = 0;
    int Toukasu = 200;
    std::string Version = "1.0.0";
    bool UseSkinFile = false;
    std::string SkinFileName;
};

// The components kept whole as blobs: the editor property set and the six fountains in the
// order they are read (text, C/C++, Pascal, SQL, HTML, Ruby). A null entry is passed over.
struct TStoredComponents {
    TStoreComponent* EditorProp = nullptr;
    std::array<TFileExtComponent*, 6> Fountains{};
};

// The readable copy of some editor settings in [EDITORPROP], taken from the editor property set.
struct TEditorPropKeys {
    int FontSize = 0;
    std::string FontName;
    // BKCOLOR … RETURN in the file's order; colours as 32-bit signed values.
    std::array<int, 18> Colors{};
};

// [GESTURE] holds this many Gesture<k>/GesItem<k> pairs.
constexpr int MaxGestures = 50;

// Readers, in the order the main window runs them at its first showing.
void LoadRecentFiles(TCustomIniFile& ini, TRecentFiles& recent);
void LoadGestures(TCustomIniFile& ini, TProcessList& list);
void LoadCodeSettings(TCustomIniFile& ini, TCodeSettings& codes);
// Only when the file exists; a blob that fails ends this reader silently.
void LoadEditorProps(const std::string& fileName, const TStoredComponents& components);
// The four readers through one in-memory reader of the file; a failure ends the reading silently.
void LoadSettings(const std::string& fileName, TRecentFiles& recent, TProcessList& list, TCodeSettings& codes,
                  const TStoredComponents& components);
TWindowSettings LoadWindowSettings(TCustomIniFile& ini);
// [MACRO] MACRODIR, else "Macro\" beside the executable, else "Script\" beside it.
std::string LoadMacroFolder(TCustomIniFile& ini, const std::string& exeFolder);

// Writers.
void SaveRecentFiles(TCustomIniFile& ini, const TRecentFiles& recent);
void SaveSettingsToIni(TCustomIniFile& ini, const TEditorPropKeys& editorProp, const TProcessList& edited,
                       const TCodeSettings& codes, bool useSkinFile, const std::string& skinFileName);
// The six fountains in the writer's own order: text, C/C++, Pascal, HTML, SQL, Ruby.
void SaveFountainsToIni(const std::string& fileName, const TStoredComponents& components);
