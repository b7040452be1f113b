#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/MemoryStream.h"
#include "framework/core/StringList.h"

// Opens a theme file: decodes it, splits the skin archive into its named entries and hands out
// an entry's bytes by name. Names are kept and looked up in lower case (ASCII letters only).
class TSkinReader {
public:
    TSkinReader() = default;
    TSkinReader(const TSkinReader&) = delete;
    TSkinReader& operator=(const TSkinReader&) = delete;

    // Reads a theme file from the start of Stream. False, after the version message, when the
    // file is not a theme file of a known version or is damaged; the entries are then as they
    // were.
    bool Loadfromstream(TMemoryStream& Stream);
    // False for a file that does not exist; otherwise as Loadfromstream.
    bool loadfromfile(const std::string& FileName);

    // The first entry named Name (in any case) into Dest from position 0; Dest stays empty when
    // there is none.
    void readfile(const std::string& Name, TMemoryStream& Dest) const;
    // The first entry whose name contains Text (case-sensitive, names are lower case) into Dest,
    // and its name into Name; when there is none, Dest stays empty and Name as it was.
    void readIni(const std::string& Text, TMemoryStream& Dest, std::string& Name) const;

    int EntryCount() const { return FCount; }
    std::string EntryName(int Index) const { return FNames.Strings(Index); }
    void ReadEntry(int Index, TMemoryStream& Dest) const;

    static void Decompress(TStream& Source, TStream& Dest);

private:
    bool Parse(std::string_view Archive);
    std::int64_t EntryStart(int Index) const;

    TStringList FNames;
    int FCount = 0;
    std::array<std::int32_t, 1001> FSizes{};
    TMemoryStream FData;
    std::array<std::uint8_t, 16> FHeader{};
};
