/*
 * Reads and changes settings in an INI file, leaving the parsing and the line edits to TIniText.
 * The base class builds its integer and boolean calls on the virtual ReadString and WriteString,
 * and supplies LoadText and SaveText for the file itself. TIniFile loads the file for each read or
 * edit and saves it after a real change. TMemIniFile loads once in its constructor, edits FText
 * and notes changes in FModified, so its edits reach the disk when UpdateFile is called.
 */
#include "framework/core/IniFiles.h"

#include <vector>

#include "framework/core/Conversions.h"
#include "framework/core/StringList.h"
#include "framework/platform/FileInfo.h"
#include "framework/platform/Files.h"

namespace {

// The lines are gathered before this is called, so a failed load leaves the caller's list as it
// was.
void FillStrings(TStrings& strings, const std::vector<std::string>& lines) {
    WithinUpdate(strings, [&] {
        strings.Clear();
        for (const std::string& line : lines) strings.Add(line);
    });
}

}  // namespace

const TClassInfo& TCustomIniFile::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCustomIniFile>("TCustomIniFile", &TObject::StaticClass());
    return info;
}

const TClassInfo& TIniFile::StaticClass() {
    // The parent's StaticClass runs while this static is being initialised, so the parent's info
    // exists first, whatever the order of use.
    static const TClassInfo info = ClassInfoOf<TIniFile>("TIniFile", &TCustomIniFile::StaticClass());
    return info;
}

const TClassInfo& TMemIniFile::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TMemIniFile>("TMemIniFile", &TCustomIniFile::StaticClass());
    return info;
}

TCustomIniFile::TCustomIniFile(std::string fileName) : FFileName(std::move(fileName)) {}

TIniText TCustomIniFile::LoadText() const {
    const std::string path = platform::ExistingFileNameIgnoringCase(FFileName);
    // A missing file counts as an empty text, so reads give defaults and a first write starts from
    // nothing. A file that exists but cannot be read throws instead, which keeps an edit from
    // saving a nearly empty text over it.
    if (!platform::FileExists(path)) return TIniText();
    try {
        return TIniText(platform::ReadWholeFile(path));
    } catch (const Exception& e) {
        throw EIniFileException("Unable to read " + FFileName + ": " + e.Message());
    }
}

void TCustomIniFile::SaveText(const TIniText& text) const {
    try {
        platform::WriteFileSafely(platform::ExistingFileNameIgnoringCase(FFileName), text.Bytes());
    } catch (const Exception& e) {
        throw EIniFileException("Unable to write to " + FFileName + ": " + e.Message());
    }
}

int TCustomIniFile::ReadInteger(const std::string& section, const std::string& ident, int fallback) {
    std::string text = ReadString(section, ident, "");
    // StrToIntDef takes hexadecimal with a leading "$", so "0x1F" becomes "$1F" and gives 31. A
    // bare "0x" is too short to be rewritten, and "-0x1F" does not begin with 0, so both are
    // passed on as they are.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text = "$" + text.substr(2);
    return StrToIntDef(text, fallback);
}

void TCustomIniFile::WriteInteger(const std::string& section, const std::string& ident, int value) {
    WriteString(section, ident, IntToStr(value));
}

bool TCustomIniFile::ReadBool(const std::string& section, const std::string& ident, bool fallback) {
    // The fallback travels as 1 or 0; a text such as "true" is no integer and so gives the
    // fallback.
    return ReadInteger(section, ident, fallback ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

bool TCustomIniFile::SectionExists(const std::string& section) {
    TStringList keys;
    ReadSection(section, keys);
    return keys.Count() > 0;
}

bool TCustomIniFile::ValueExists(const std::string& section, const std::string& ident) {
    TStringList keys;
    ReadSection(section, keys);
    return keys.IndexOf(ident) >= 0;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident, const std::string& fallback) {
    return LoadText().ReadString(section, ident, fallback);
}

void TIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
    TIniText text = LoadText();
    if (text.WriteString(section, ident, value)) SaveText(text);
}

void TIniFile::ReadSection(const std::string& section, TStrings& strings) {
    FillStrings(strings, LoadText().ReadSection(section));
}

void TIniFile::ReadSections(TStrings& strings) { FillStrings(strings, LoadText().ReadSections()); }

void TIniFile::ReadSectionValues(const std::string& section, TStrings& strings) {
    FillStrings(strings, LoadText().ReadSectionValues(section));
}

void TIniFile::EraseSection(const std::string& section) {
    TIniText text = LoadText();
    if (text.EraseSection(section)) SaveText(text);
}

void TIniFile::DeleteKey(const std::string& section, const std::string& ident) {
    TIniText text = LoadText();
    if (text.DeleteKey(section, ident)) SaveText(text);
}

// The base is built first, so FFileName is set by the time LoadText uses it.
TMemIniFile::TMemIniFile(std::string fileName) : TCustomIniFile(std::move(fileName)), FText(LoadText()) {}

std::string TMemIniFile::ReadString(const std::string& section, const std::string& ident, const std::string& fallback) {
    return FText.ReadString(section, ident, fallback);
}

void TMemIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
    // The edit must stand left of ||: with FModified first, short-circuiting would skip the edit
    // once something had changed.
    FModified = FText.WriteString(section, ident, value) || FModified;
}

void TMemIniFile::ReadSection(const std::string& section, TStrings& strings) {
    FillStrings(strings, FText.ReadSection(section));
}

void TMemIniFile::ReadSections(TStrings& strings) { FillStrings(strings, FText.ReadSections()); }

void TMemIniFile::ReadSectionValues(const std::string& section, TStrings& strings) {
    FillStrings(strings, FText.ReadSectionValues(section));
}

void TMemIniFile::EraseSection(const std::string& section) { FModified = FText.EraseSection(section) || FModified; }

void TMemIniFile::DeleteKey(const std::string& section, const std::string& ident) {
    FModified = FText.DeleteKey(section, ident) || FModified;
}

void TMemIniFile::UpdateFile() {
    if (!FModified) return;
    SaveText(FText);
    // Cleared after the save, so that when SaveText throws the change stays pending for another
    // call.
    FModified = false;
}
