/*
 * Writes the settings that the readers take back at the next start, plus a readable copy of editor
 * properties. SaveSettingsToIni gathers the gestures from the edited list, numbers them from 0
 * without gaps, and deletes the remaining numbered keys. The ini-based writers end with
 * UpdateFile, while SaveFountainsToIni has each component write itself to the named file.
 */
#include "app/SettingsFile.h"

#include <vector>

#include "editor/FileExtComponent.h"
#include "framework/core/IniFiles.h"

namespace {

// Each key names the colour at the same position in TEditorPropKeys::Colors, so the two must keep
// the same order and length. The selection's foreground comes before its background, the reverse
// of the pairs at the start.
const char* const EditorPropColorKeys[] = {"BKCOLOR", "FONTCOLOR", "RURABK", "RURA",    "LEFTBK",     "LEFT",
                                           "COMMENT", "DBCS",      "INT",    "STR",     "SYMBOL",     "RESERVE",
                                           "URL",     "MAIL",      "SELECTFONT", "SELECTBK", "EOF",   "RETURN"};

// The bindings of the edited list: by group, each group's rows up to its first empty label.
std::vector<const MENU_INFO*> GatherGestures(const TProcessList& edited) {
    // The pointers lead into the edited list, which must outlive the result.
    std::vector<const MENU_INFO*> bound;
    for (const auto& group : edited)
        for (const MENU_INFO& row : group) {
            // This leaves only the current group; the next group is still gathered.
            if (row.Label.empty()) break;
            // The list has room for 6 * 20 = 120 rows, so bindings beyond the first 50 are left
            // out.
            if (row.GestureCode != 0 && !row.ActionName.empty() && bound.size() < MaxGestures) bound.push_back(&row);
        }
    return bound;
}

}  // namespace

void SaveRecentFiles(TCustomIniFile& ini, const TRecentFiles& recent) {
    for (int i = 0; i < TRecentFiles::Count; ++i)
        if (!recent[i].empty()) ini.WriteString("FILEMENU", "RIREKI" + std::to_string(i + 1), recent[i]);
    ini.UpdateFile();
}

void SaveSettingsToIni(TCustomIniFile& ini, const TEditorPropKeys& editorProp, const TProcessList& edited,
                       const TCodeSettings& codes, bool useSkinFile, const std::string& skinFileName) {
    ini.WriteInteger("EDITORPROP", "FONTSIZE", editorProp.FontSize);
    ini.WriteString("EDITORPROP", "FONTNAME", editorProp.FontName);
    for (std::size_t i = 0; i < editorProp.Colors.size(); ++i)
        ini.WriteString("EDITORPROP", EditorPropColorKeys[i], std::to_string(editorProp.Colors[i]));

    const std::vector<const MENU_INFO*> bound = GatherGestures(edited);
    // LoadGestures stops at the first incomplete pair, hence the closed numbering: three bindings
    // take 0 to 2, and 3 to 49 are deleted below.
    for (std::size_t k = 0; k < bound.size(); ++k) {
        ini.WriteInteger("GESTURE", "Gesture" + std::to_string(k), bound[k]->GestureCode);
        ini.WriteString("GESTURE", "GesItem" + std::to_string(k), bound[k]->ActionName);
    }
    // Bindings the user removed must not come back at the next start.
    for (std::size_t k = bound.size(); k < MaxGestures; ++k) {
        ini.DeleteKey("GESTURE", "Gesture" + std::to_string(k));
        ini.DeleteKey("GESTURE", "GesItem" + std::to_string(k));
    }

    ini.WriteInteger("READCODE", "CHARCODE", codes.ReadCharCode);
    ini.WriteInteger("READCODE", "LINECODE", codes.ReadLineCode);
    ini.WriteInteger("WRITECODE", "CHARCODE", codes.WriteCharCode);
    ini.WriteInteger("WRITECODE", "LINECODE", codes.WriteLineCode);
    ini.WriteInteger("SKIN", "USE", useSkinFile ? 1 : 0);
    ini.WriteString("SKIN", "FILENAME", skinFileName);
    // One update after all the changes; an in-memory ini object keeps them to itself until then.
    ini.UpdateFile();
}

void SaveFountainsToIni(const std::string& fileName, const TStoredComponents& components) {
    // Text, C/C++, Pascal, HTML, SQL, Ruby: HTML before SQL, unlike the reading order.
    static const struct {
        // The position in Fountains, not in the writing order; each name must equal the one
        // LoadEditorProps uses for that position.
        std::size_t index;
        const char* ident;
    } order[] = {{0, "TextFountain"}, {1, "CppFountain"}, {2, "DelphiFountain"},
                 {4, "HTMLFountain"}, {3, "SQLFountain"}, {5, "RubyFountain"}};
    for (const auto& entry : order)
        if (components.Fountains[entry.index]) components.Fountains[entry.index]->WriteIni(fileName, "Fountain", entry.ident);
}
