/*
 * Reads the settings file into the recent list, the gesture list, the code settings and the stored
 * components. LoadSettings runs the readers in turn: the first three share one ini object, while
 * the component blobs are read by file name. Numbered entries are read until the first gap, so a
 * writer must number them without holes. The window settings and the macro folder are read
 * separately, through an ini object the caller supplies.
 */
#include "app/SettingsFile.h"

#include <exception>

#include "editor/FileExtComponent.h"
#include "framework/core/FileNames.h"
#include "framework/core/IniFiles.h"
#include "framework/platform/FileInfo.h"

namespace {

// The blob names of the fountains, in the reading order of TStoredComponents.
const char* const FountainIdents[] = {"TextFountain", "CppFountain", "DelphiFountain",
                                      "SQLFountain",  "HTMLFountain", "RubyFountain"};

// Goes row by row across all groups, so when a name occurs twice the one in the lower row wins,
// whatever its group. An empty name would match an unfilled row; LoadGestures stops before passing
// one. The pointer leads into the caller's list.
MENU_INFO* FindProcessRow(TProcessList& list, const std::string& name) {
    for (int row = 0; row < ProcessRows; ++row)
        for (auto& group : list)
            if (group[static_cast<std::size_t>(row)].ActionName == name) return &group[static_cast<std::size_t>(row)];
    return nullptr;
}

}  // namespace

std::string SettingsFileName(const std::string& exePath) { return ChangeFileExt(exePath, ".INI"); }
std::string SettingsFileNameLower(const std::string& exePath) { return ChangeFileExt(exePath, ".ini"); }

void LoadRecentFiles(TCustomIniFile& ini, TRecentFiles& recent) {
    recent.Clear();
    for (int i = 1; i <= TRecentFiles::Count; ++i) {
        // Keys count from 1 and entries from 0, so RIREKI1 becomes entry 0.
        std::string path = ini.ReadString("FILEMENU", "RIREKI" + std::to_string(i), "");
        if (path.empty()) break;
        recent.Set(i - 1, std::move(path));
    }
}

void LoadGestures(TCustomIniFile& ini, TProcessList& list) {
    for (int k = 0; k < MaxGestures; ++k) {
        const int code = ini.ReadInteger("GESTURE", "Gesture" + std::to_string(k), 0);
        const std::string name = ini.ReadString("GESTURE", "GesItem" + std::to_string(k), "");
        if (code == 0 || name.empty()) break;
        // A name the list does not hold is passed over and reading goes on, unlike an incomplete
        // pair, which ends it. When two pairs name the same row, the later code stays.
        if (MENU_INFO* row = FindProcessRow(list, name)) row->GestureCode = code;
    }
}

void LoadCodeSettings(TCustomIniFile& ini, TCodeSettings& codes) {
    codes.ReadCharCode = ini.ReadInteger("READCODE", "CHARCODE", 1);
    codes.WriteCharCode = ini.ReadInteger("WRITECODE", "CHARCODE", 1);
    codes.ReadLineCode = ini.ReadInteger("READCODE", "LINECODE", 1);
    codes.WriteLineCode = ini.ReadInteger("WRITECODE", "LINECODE", 1);
}

void LoadEditorProps(const std::string& fileName, const TStoredComponents& components) {
    if (!FileExists(platform::ExistingFileNameIgnoringCase(fileName))) return;
    try {
        if (components.EditorProp) components.EditorProp->ReadIni(fileName, "PROPERTY", "EDITORPROP");
        // FountainIdents runs parallel to Fountains, so the index picks both the component and its
        // blob name.
        for (std::size_t i = 0; i < components.Fountains.size(); ++i)
            if (components.Fountains[i]) components.Fountains[i]->ReadIni(fileName, "Fountain", FountainIdents[i]);
    } catch (const std::exception&) {
        // A damaged blob keeps the rest as the form made them; the program still starts.
    }
}

void LoadSettings(const std::string& fileName, TRecentFiles& recent, TProcessList& list, TCodeSettings& codes,
                  const TStoredComponents& components) {
    // What earlier readers have stored stays when a later one throws. A standard exception from a
    // blob is already caught inside LoadEditorProps and does not arrive here.
    try {
        TMemIniFile ini(fileName);
        LoadRecentFiles(ini, recent);
        LoadGestures(ini, list);
        LoadCodeSettings(ini, codes);
        LoadEditorProps(fileName, components);
    } catch (const std::exception&) {
        // An unreadable settings file leaves the defaults; the program still starts.
    }
}

TWindowSettings LoadWindowSettings(TCustomIniFile& ini) {
    TWindowSettings window;
    window.Touka = ini.ReadInteger("WINDOW", "touka", 0);
    // Any value of touka but 1 leaves Toukasu at the structure's 200, even if the file holds
    // another number.
    if (window.Touka == 1) window.Toukasu = ini.ReadInteger("WINDOW", "toukasu", 200);
    window.Version = ini.ReadString("VERSION", "var", "1.0.0");
    window.UseSkinFile = ini.ReadInteger("SKIN", "USE", 0) != 0;
    window.SkinFileName = ini.ReadString("SKIN", "FILENAME", "");
    return window;
}

std::string LoadMacroFolder(TCustomIniFile& ini, const std::string& exeFolder) {
    std::string folder = ini.ReadString("MACRO", "MACRODIR", "");
    // A configured folder is returned exactly as written, without checking that it exists or
    // adding a backslash.
    if (!folder.empty()) return folder;
    const std::string macro = IncludeTrailingBackslash(exeFolder) + "Macro\\";
    // Only the Macro folder is tested; the Script path is returned whether or not it exists.
    return DirectoryExists(macro) ? macro : IncludeTrailingBackslash(exeFolder) + "Script\\";
}
