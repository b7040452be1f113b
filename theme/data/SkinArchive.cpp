/*
 * Collects named entries and lays them out as one archive in memory, which is then compressed into
 * a stream or file. Version, names and entry count are checked as they come in, the total size
 * just before compression.
 */
#include "theme/data/SkinArchive.h"

#include "framework/core/MemoryStream.h"
#include "theme/data/ThemeStream.h"

namespace {

// Lowest byte first: 40000 is 0x9C40 and becomes 40 9C 00 00.
void AppendInt32(std::string& out, std::int64_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

}  // namespace

int SkinHeaderLength(std::int32_t Version) {
    switch (Version) {
    case SkinVersion20000: return 16;
    case SkinVersion30000: return 272;
    case SkinVersion40000: return 96;
    default: return 0;
    }
}

TSkinWriter::TSkinWriter(std::int32_t Version) : FVersion(Version) {
    if (SkinHeaderLength(Version) == 0)
        throw ESkinWriteError("A theme file cannot have the version " + std::to_string(Version));
}

void TSkinWriter::Add(const std::string& Name, std::string Bytes) {
    // Names are stored one per line, so a break inside one would shift the pairing of names and
    // sizes.
    if (Name.find_first_of("\r\n") != std::string::npos)
        throw ESkinWriteError("A theme entry name cannot hold a line break");
    if (FEntries.size() >= MaxSkinEntries)
        throw ESkinWriteError("A theme file holds at most " + std::to_string(MaxSkinEntries) + " entries");
    FEntries.push_back({Name, std::move(Bytes)});
}

std::string TSkinWriter::ArchiveBytes() const {
    std::string names;
    for (const TEntry& entry : FEntries) names += entry.Name + "\r\n";
    std::string out;
    AppendInt32(out, FVersion);
    AppendInt32(out, static_cast<std::int64_t>(names.size()));
    // Pads the 8 bytes written so far with zeros up to the header length, 88 of them for version
    // 40000.
    out.resize(static_cast<std::size_t>(SkinHeaderLength(FVersion)), '\0');
    out += names;
    for (const TEntry& entry : FEntries) AppendInt32(out, static_cast<std::int64_t>(entry.Bytes.size()));
    for (const TEntry& entry : FEntries) out += entry.Bytes;
    return out;
}

void TSkinWriter::SaveToStream(TStream& Dest) const {
    TMemoryStream archive;
    archive.WriteOwned(ArchiveBytes());
    // Checked before Compress, so an oversized archive writes nothing to Dest.
    if (archive.Size() > MaxThemeStreamSize) throw ESkinWriteError("A theme file holds at most 64 MiB");
    Compress(archive, Dest);
}

void TSkinWriter::SaveToFile(const std::string& FileName) const {
    TMemoryStream file;
    SaveToStream(file);
    file.SaveToFile(FileName);
}
