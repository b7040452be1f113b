// Module files: loading a module's text, finding a file a script names, and the modules a
// script uses.
#include "framework/core/FileNames.h"
#include "framework/core/Format.h"
#include "framework/platform/Files.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/scripter/BaseScripter.h"
#include "script/scripter/FormModules.h"

namespace {

// A backslash counts on every platform, so script paths written in Windows style are recognised
// elsewhere too.
bool IsSeparator(char c) { return c == '\\' || c == platform::PathSeparator(); }

// The third character must be a separator: "..\a.pas" qualifies, while ".." alone or "..a" does
// not.
bool StartsWithParent(const std::string& name) {
    return name.size() >= 3 && name[0] == '.' && name[1] == '.' && IsSeparator(name[2]);
}

// Expanding a bare file name puts the current folder in front of it, and dropping the name again
// leaves that folder.
std::string CurrentFolder() { return ExtractFileDir(ExpandFileName("x")); }

// The folder and the name joined by one separator.
std::string Join(const std::string& folder, const std::string& name) {
    if (!folder.empty() && IsSeparator(folder.back())) return folder + name;
    return folder + platform::PathSeparator() + name;
}

std::string ExistingOrEmpty(const std::string& name) { return FileExists(name) ? name : std::string(); }

// The part of a used-module entry before its "=".
std::string EntryName(const std::string& entry) { return entry.substr(0, entry.find('=')); }

}  // namespace

// A missing file leaves the engine unchanged. The module must be in Modules once AddCode returns,
// because its FileName is set without a test.
void TVOVBaseScripter::AddCodeFromFile(const std::string& name, const std::string& fileName) {
    if (!FileExists(fileName)) return;
    TStringList lines;
    lines.LoadFromFile(fileName);
    AddCode(name, lines.GetTextStr());
    Modules.FindModule(name)->FileName = fileName;
}

// Returns an empty string when no file exists. A leading separator means the current folder, not
// the root of the drive. Neither that form nor one with leading parent steps falls back on
// SearchFolders; plain names try the name as given, then the folders in order.
std::string TVOVBaseScripter::FindFullName(const std::string& fileName) {
    if (!fileName.empty() && IsSeparator(fileName[0])) return ExistingOrEmpty(Join(CurrentFolder(), fileName.substr(1)));
    if (StartsWithParent(fileName)) {
        std::string folder = CurrentFolder();
        std::string rest = fileName;
        // Each step cuts three characters and climbs one folder. From C:\a\b\c the name
        // "..\..\lib.pas" ends as folder C:\a and rest "lib.pas".
        while (StartsWithParent(rest)) {
            rest.erase(0, 3);
            folder = ExtractFileDir(folder);
        }
        return ExistingOrEmpty(Join(folder, rest));
    }
    if (FileExists(fileName)) return fileName;
    for (int i = 0; i < SearchFolders.Count(); ++i) {
        // Nothing is put between the two parts, so a search folder has to end in its own
        // separator.
        const std::string joined = SearchFolders.Strings(i) + fileName;
        if (FileExists(joined)) return joined;
    }
    return "";
}

int TVOVBaseScripter::IndexOfUsedModule(const std::string& name) const {
    for (int i = 0; i < UsedModuleEntries.Count(); ++i)
        if (StrEql(EntryName(UsedModuleEntries.Strings(i)), name)) return i;
    return -1;
}

// Given text, the module is queued under its name, or an already existing module takes the text
// over. Without text, a file is tried first, then a form unit. If both fail, the name is accepted
// only when ignoreMissing is set or a class bears its base name.
void TVOVBaseScripter::AddExtraModule(const std::string& fileName, const std::string& text, bool ignoreMissing,
                                      const std::string& languageName) {
    if (!text.empty()) {
        if (IndexOfUsedModule(fileName) >= 0) return;
        if (TVOVModule* module = Modules.FindModule(fileName)) {
            module->SetTextStr(text);
            return;
        }
        // EntryName cuts at the first "=", so the text may hold more of them: "a=x=1" still has
        // the name "a".
        UsedModuleEntries.Add(fileName + "=" + text);
        return;
    }
    if (!FindFullName(fileName).empty()) {
        if (IndexOfUsedModule(fileName) < 0 && !Modules.FindModule(fileName)) UsedModuleEntries.Add(fileName);
        return;
    }
    // Cuts at the first dot, so "Unit1.pas" gives "Unit1"; a name without a dot is kept whole.
    const std::string baseName = fileName.substr(0, fileName.find('.'));
    if (AddFormUnit(baseName, languageName)) return;
    if (ignoreMissing || Classes.FindClassByName(baseName)) return;
    throw TZOVOrovuzFailure(Format("File %s not found", {fileName}));
}

// Both the .pas and the .dfm file must be found, and the form is looked for only once the unit is.
// True also covers a unit that was listed before.
bool TVOVBaseScripter::AddFormUnit(const std::string& baseName, const std::string& languageName) {
    const std::string unitFile = FindFullName(baseName + ".pas");
    const std::string formFile = unitFile.empty() ? std::string() : FindFullName(baseName + ".dfm");
    if (formFile.empty()) return false;
    // A unit used twice is converted and compiled once.
    if (IndexOfUsedModule(baseName) < 0 && !Modules.FindModule(baseName))
        UsedModuleEntries.Add(baseName + "=" + ConvertDelphiForm1(formFile, unitFile, languageName));
    return true;
}
