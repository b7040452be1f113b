/*
 * Narrows a folder walk to candidate script files and picks how a file runs from its extension
 * alone, without opening it.
 */
#include "app/MacroFiles.h"

#include "framework/core/FileMask.h"
#include "framework/core/FileNames.h"
#include "framework/core/StringRoutines.h"

std::vector<std::string> CollectMacroFiles(const TFolderWalk& walk, const std::string& folder, const std::string& mask) {
    std::vector<std::string> files;
    walk(folder, [&files, &mask](const std::string& path, bool) {
        const std::string name = ExtractFileName(path);
        // A substring test on the upper-cased extension: "tool.dll" is dropped, and so is
        // "tool.dllx".
        if (MatchesMask(name, mask) && UpperCase(ExtractFileExt(name)).find("DLL") == std::string::npos)
            files.push_back(path);
    });
    return files;
}

TMacroKind MacroKindOf(const std::string& path) {
    const std::string ext = ExtractFileExt(path);
    if (SameText(ext, ".c")) return TMacroKind::DezA;
    if (SameText(ext, ".rb")) return TMacroKind::Ruby;
    return TMacroKind::None;
}
