/*
 * Writes and backs up text files and keeps key=value files in memory. A TVOVIniFile loads its
 * lines once, works on that list, and writes it back only in its destructor, so changes made to
 * the file by others in between are overwritten. Lookups go through IndexOf, so the first of
 * several equal keys is the one read or changed.
 */
#include "script/engine/EngineTextFiles.h"

#include "framework/core/FileNames.h"
#include "framework/core/StringList.h"
#include "framework/core/StringRoutines.h"
#include "framework/platform/Files.h"

namespace {

// A line without "=" has the empty key.
std::string KeyOf(const std::string& line) {
    const std::size_t eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(0, eq);
}

}  // namespace

void SaveStringToTextFile(const std::string& s, const std::string& fileName) {
    platform::WriteFileSafely(fileName, s + "\r\n");
}

std::string BackUpFileName(const std::string& fileName) {
    // The search for a dot starts after the last slash or backslash, or at 0 when there is none.
    const std::size_t nameStart = fileName.find_last_of("/\\") == std::string::npos ? 0 : fileName.find_last_of("/\\") + 1;
    const std::size_t dot = fileName.find('.', nameStart);
    if (dot == std::string::npos) return fileName + ".~";
    // The first dot counts, not the last: data.config gives data.~con, and a.b.txt gives a.~b.t.
    return fileName.substr(0, dot + 1) + "~" + fileName.substr(dot + 1, 3);
}

void BackUpTextFile(const std::string& fileName) {
    TStringList lines;
    lines.LoadFromFile(fileName);
    std::string text;
    // Each line gets CR LF, the last one too, even if the source file ended without a line end.
    for (int i = 0; i < lines.Count(); ++i) text += lines[i] + "\r\n";
    platform::WriteFileSafely(BackUpFileName(fileName), text);
}

TVOVIniFile::TVOVIniFile(const std::string& fileName) : FFileName(fileName), FLines(std::make_unique<TStringList>()) {
    if (FileExists(fileName))
        FLines->LoadFromFile(fileName);
    else
        platform::WriteFileSafely(fileName, "");
}

TVOVIniFile::~TVOVIniFile() {
    try {
        FLines->SaveToFile(FFileName);
    } catch (const std::exception&) {
        // A read-only file keeps its text; a destructor has no one to report to.
    }
}

int TVOVIniFile::IndexOf(const std::string& key) const {
    for (int i = 0; i < FLines->Count(); ++i)
        if (KeyOf((*FLines)[i]) == key) return i;
    return -1;
}

std::string TVOVIniFile::GetValue(const std::string& key) const {
    const int index = IndexOf(key);
    if (index < 0) return "";
    const std::string line = (*FLines)[index];
    const std::size_t eq = line.find('=');
    // A line without "=" is found only by the empty key and reads as empty.
    return eq == std::string::npos ? "" : Trim(std::string_view(line).substr(eq + 1));
}

void TVOVIniFile::SetValue(const std::string& key, const std::string& value) {
    const int index = IndexOf(key);
    if (index < 0)
        FLines->Add(key + "=" + value);
    else
        FLines->SetStrings(index, key + "=" + value);
}
