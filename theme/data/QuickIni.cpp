/*
 * Keeps an INI text as a list of lines, and beside it an index that pairs each section header with
 * its line number. A key is found by scanning the lines between one indexed header and the next,
 * so the index has to match the lines before a key is read, written or deleted. Loading fills both
 * together, while edits either leave the header positions alone or rebuild the index. Saving joins
 * the lines again, and the compressed variants pass the same text through a memory stream.
 */
#include "theme/data/QuickIni.h"

#include "framework/core/Assertion.h"
#include "framework/core/Conversions.h"
#include "framework/core/FileStream.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/StringRoutines.h"
#include "theme/data/ThemeStream.h"

namespace {

const std::string SStringsUnassigned = "The parameter Strings is unassigned!";

// One character cannot be both brackets, so a header has at least two, and ReadSections can cut
// one off each end.
bool IsHeader(const std::string& line) { return !line.empty() && line.front() == '[' && line.back() == ']'; }

// Takes the part before the first '=', so "Font Size = 9" gives "font size". A line without '='
// has an empty name.
std::string KeyName(const std::string& line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return "";
    return AnsiLowerCase(Trim(std::string_view(line).substr(0, equals)));
}

// Only the first '=' separates, so "a = b=c" gives "b=c".
std::string KeyValue(const std::string& line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return "";
    return Trim(std::string_view(line).substr(equals + 1));
}

}  // namespace

// The leading :: selects the free functions; without it these members would call themselves.
void TQuickIni::Decompress(TStream& Source, TStream& Dest) { ::Decompress(Source, Dest); }
void TQuickIni::Compress(TStream& Source, TStream& Dest) { ::Compress(Source, Dest); }

void TQuickIni::Clear() {
    FLines.Clear();
    FSections.Clear();
    FSectionLines.clear();
}

// Both lists grow together, because a position in FSections is also used as the position in
// FSectionLines.
void TQuickIni::AddSection(const std::string& Header, int Line) {
    FSections.Add(Header);
    FSectionLines.push_back(Line);
}

void TQuickIni::LoadFromStream(TStream* Stream) {
    if (!Stream) return;
    std::string text(static_cast<std::size_t>(std::max<std::int64_t>(Stream->Size() - Stream->Position(), 0)), '\0');
    text.resize(static_cast<std::size_t>(Stream->Read(text.data(), static_cast<std::int64_t>(text.size()))));
    // Without a zero byte find returns npos, the largest size_t, and min keeps the whole text.
    text.resize(std::min(text.size(), text.find('\0')));
    // The old content is dropped only after the read, so an exception from the stream leaves it in
    // place.
    Clear();
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trim(std::string_view(text).substr(pos, end - pos));
        pos = end;
        // CR LF, a lone CR and a lone LF each end a line, since either character is skipped only
        // if present.
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;
        if (line.empty() || line.front() == ';') continue;
        FLines.Add(line);
        if (IsHeader(line)) AddSection(line, FLines.Count() - 1);
    }
}

void TQuickIni::LoadFromFile(const std::string& FileName) {
    TFileStream file(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&file);
}

void TQuickIni::LoadFromZip(const std::string& FileName) {
    TMemoryStream file, text;
    file.LoadFromFile(FileName);
    Decompress(file, text);
    // LoadFromStream reads from the current position onwards, so the text has to be rewound first.
    text.SetPosition(0);
    LoadFromStream(&text);
}

void TQuickIni::SaveToStream(TStream* Stream) const {
    if (!Stream) return;
    std::string text;
    for (int i = 0; i < FLines.Count(); ++i) text += FLines.Strings(i) + "\r\n";
    Stream->WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
}

void TQuickIni::SaveToFile(const std::string& FileName) const {
    TMemoryStream text;
    SaveToStream(&text);
    text.SaveToFile(FileName);
}

void TQuickIni::SavetoZip(const std::string& FileName) const {
    TMemoryStream text, file;
    SaveToStream(&text);
    Compress(text, file);
    file.SaveToFile(FileName);
}

int TQuickIni::FindSection(const std::string& Section) const { return FSections.IndexOf("[" + Section + "]"); }

int TQuickIni::KeysEnd(int section) const {
    const auto next = static_cast<std::size_t>(section) + 1;
    return next < FSectionLines.size() ? FSectionLines[next] : FLines.Count();
}

int TQuickIni::FindKey(int section, const std::string& Ident) const {
    const std::string name = AnsiLowerCase(Ident);
    for (int line = KeysBegin(section); line < KeysEnd(section); ++line)
        if (KeyName(FLines.Strings(line)) == name) return line;
    return -1;
}

void TQuickIni::ReadSections(TStrings* Strings) const {
    Assert(Strings != nullptr, SStringsUnassigned);
    WithinUpdate(*Strings, [&] {
        Strings->Clear();
        for (int i = 0; i < FSections.Count(); ++i) {
            const std::string header = Trim(FSections.Strings(i));
            Strings->Add(Trim(std::string_view(header).substr(1, header.size() - 2)));
        }
    });
}

void TQuickIni::ReadSection(const std::string& Section, TStrings* Strings) const {
    Assert(Strings != nullptr, SStringsUnassigned);
    WithinUpdate(*Strings, [&] {
        Strings->Clear();
        const int section = FindSection(Section);
        if (section < 0) return;
        for (int line = KeysBegin(section); line < KeysEnd(section); ++line) {
            const std::string name = KeyName(FLines.Strings(line));
            // Lines without '=' are left out here and names come out lower-cased, whereas
            // ReadSectionValues returns the lines unchanged.
            if (!name.empty()) Strings->Add(name);
        }
    });
}

void TQuickIni::ReadSectionValues(const std::string& Section, TStrings* Strings) const {
    Assert(Strings != nullptr, SStringsUnassigned);
    WithinUpdate(*Strings, [&] {
        Strings->Clear();
        const int section = FindSection(Section);
        if (section < 0) return;
        for (int line = KeysBegin(section); line < KeysEnd(section); ++line) Strings->Add(FLines.Strings(line));
    });
}

std::string TQuickIni::ReadString(const std::string& Section, const std::string& Ident, const std::string& Default) const {
    const int section = FindSection(Section);
    if (section < 0) return Default;
    const int line = FindKey(section, Ident);
    if (line < 0) return Default;
    const std::string value = KeyValue(FLines.Strings(line));
    // A key with nothing after its '=' counts as missing and yields the default.
    return value.empty() ? Default : value;
}

std::int32_t TQuickIni::ReadInteger(const std::string& Section, const std::string& Ident, std::int32_t Default) const {
    std::string text = ReadString(Section, Ident, "");
    // Turns the C notation "0x1F" into the Pascal one, "$1F", before the conversion. A bare "0x"
    // is too short to be rewritten.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text = "$" + text.substr(2);
    return StrToIntDef(text, Default);
}

bool TQuickIni::ReadBool(const std::string& Section, const std::string& Ident, bool Default) const {
    // The value is read as a number, so 2 and -1 also count as true.
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

// Creates the section at the end of the text if it is missing. With an empty Ident that is all it
// does, and an existing section stays as it was.
void TQuickIni::WriteString(const std::string& Section, const std::string& Ident, const std::string& Value) {
    const std::string line = Ident + "=" + Value;
    const int section = FindSection(Section);
    if (section < 0) {
        FLines.Add("[" + Section + "]");
        AddSection("[" + Section + "]", FLines.Count() - 1);
        if (!Ident.empty()) FLines.Add(line);
        return;
    }
    if (Ident.empty()) return;
    const int key = FindKey(section, Ident);
    if (key >= 0) {
        // Replacing a line in place, or appending after the last section, moves no header, so the
        // index stays valid.
        FLines.SetStrings(key, line);
    } else if (KeysEnd(section) == FLines.Count()) {
        FLines.Add(line);
    } else {
        FLines.Insert(KeysEnd(section), line);
        // The insertion pushed every later header down by one line, so their stored numbers are
        // stale until this runs.
        RebuildSections();
    }
}

void TQuickIni::WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value) {
    WriteString(Section, Ident, IntToStr(Value));
}

void TQuickIni::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
    WriteString(Section, Ident, Value ? "1" : "0");
}

void TQuickIni::DeleteKey(const std::string& Section, const std::string& Ident) {
    const int section = FindSection(Section);
    if (section < 0) return;
    const int key = FindKey(section, Ident);
    if (key < 0) return;
    FLines.Delete(key);
    RebuildSections();
}

void TQuickIni::EraseSection(const std::string& Section) {
    const int section = FindSection(Section);
    if (section < 0) return;
    const int header = FSectionLines[static_cast<std::size_t>(section)];
    // Deletes from the bottom up, so the lines still to be deleted keep their numbers.
    for (int line = KeysEnd(section) - 1; line >= header; --line) FLines.Delete(line);
    // Unless the section stood first, an empty line takes its place and is saved as a blank line;
    // loading skips such lines.
    if (header > 0) FLines.Insert(header, "");
    RebuildSections();
}

void TQuickIni::SetIniFile(const TStrings* Strings) {
    FLines.Clear();
    if (Strings)
        for (int i = 0; i < Strings->Count(); ++i) FLines.Add(Strings->Strings(i));
    RebuildSections();
}

// Needed after any change that shifts lines, because FSectionLines holds absolute line numbers.
void TQuickIni::RebuildSections() {
    FSections.Clear();
    FSectionLines.clear();
    for (int i = 0; i < FLines.Count(); ++i) {
        const std::string line = FLines.Strings(i);
        if (IsHeader(line)) AddSection(Trim(line), i);
    }
}
