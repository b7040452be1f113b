#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/base/Exception.h"

class TStream;

// The skin archive, what a theme file decodes to (little-endian): version (4 bytes), length L of
// the name block (4), 8 bytes not read, then up to the header length more bytes not read; the
// name block (one name a line); one 4-byte size per name; the entries' bytes in the order of the
// names.
constexpr std::int32_t SkinVersion20000 = 20000;
constexpr std::int32_t SkinVersion30000 = 30000;
constexpr std::int32_t SkinVersion40000 = 40000;
constexpr int SkinHeaderFields = 16;   // the part every version has
constexpr int MaxSkinEntries = 1001;

// The header length of a version, or 0 for a version no theme file has.
int SkinHeaderLength(std::int32_t Version);

class ESkinWriteError : public Exception {
public:
    using Exception::Exception;
};

// Builds theme files: entries are written in the order they are added, the header bytes the
// reader skips as zeros, each name followed by CR LF.
class TSkinWriter {
public:
    // Raises ESkinWriteError for a version no theme file has.
    explicit TSkinWriter(std::int32_t Version = SkinVersion40000);

    // Raises ESkinWriteError for a name holding a line break and for more entries than a reader
    // takes.
    void Add(const std::string& Name, std::string Bytes);

    // The archive, not compressed.
    std::string ArchiveBytes() const;
    // The theme file: the archive's size and the archive, compressed.
    void SaveToStream(TStream& Dest) const;
    void SaveToFile(const std::string& FileName) const;

private:
    struct TEntry {
        std::string Name;
        std::string Bytes;
    };
    std::int32_t FVersion;
    std::vector<TEntry> FEntries;
};
