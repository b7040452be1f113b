#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/StringList.h"

class TStream;

// An INI text held in memory. Lines are kept trimmed, without empty and comment lines; sections
// are found by their header "[" + name + "]" without regard to case, keys by their lower-cased
// name, and only the first of two sections or keys of one name is ever seen. The text can also be
// read and written compressed like a theme file.
class TQuickIni {
public:
    TQuickIni() = default;
    TQuickIni(const TQuickIni&) = delete;
    TQuickIni& operator=(const TQuickIni&) = delete;

    // Reads from the stream's position to its end (or a zero byte); nothing for a null stream.
    void LoadFromStream(TStream* Stream);
    void LoadFromFile(const std::string& FileName);
    void LoadFromZip(const std::string& FileName);
    // One line each, with CR LF after it; nothing for a null stream.
    void SaveToStream(TStream* Stream) const;
    void SaveToFile(const std::string& FileName) const;
    void SavetoZip(const std::string& FileName) const;

    // The three raise EAssertionFailed for a null list.
    void ReadSections(TStrings* Strings) const;
    void ReadSection(const std::string& Section, TStrings* Strings) const;
    void ReadSectionValues(const std::string& Section, TStrings* Strings) const;

    std::string ReadString(const std::string& Section, const std::string& Ident, const std::string& Default) const;
    std::int32_t ReadInteger(const std::string& Section, const std::string& Ident, std::int32_t Default) const;
    bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const;

    void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
    void WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value);
    void WriteBool(const std::string& Section, const std::string& Ident, bool Value);
    void DeleteKey(const std::string& Section, const std::string& Ident);
    void EraseSection(const std::string& Section);

    // Takes the lines as they are, untrimmed and unfiltered.
    void SetIniFile(const TStrings* Strings);
    void RebuildSections();
    void Clear();

    void SetFileName(const std::string& Name) { FFileName = Name; }
    const std::string& FileName() const { return FFileName; }
    const TStringList& Lines() const { return FLines; }

    static void Decompress(TStream& Source, TStream& Dest);
    static void Compress(TStream& Source, TStream& Dest);

private:
    // Index in the section index of the section's first header, or -1.
    int FindSection(const std::string& Section) const;
    // The lines of a section's keys: from after its header up to the next header.
    int KeysBegin(int section) const { return FSectionLines[static_cast<std::size_t>(section)] + 1; }
    int KeysEnd(int section) const;
    // The line of the section's first key named Ident, or -1.
    int FindKey(int section, const std::string& Ident) const;
    void AddSection(const std::string& Header, int Line);

    std::string FFileName;
    TStringList FLines;
    // The section index: each header's text and, beside it, its line.
    TStringList FSections;
    std::vector<int> FSectionLines;
};
