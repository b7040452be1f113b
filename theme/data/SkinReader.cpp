/*
 * Opens a theme file and serves its entries from memory. Loading decompresses the stream into an
 * archive, and Parse checks every length in it before replacing the names, sizes and data held by
 * the reader. The archive is a header, a block of names, one 32-bit size for each name, and then
 * the entries back to back. Lookups find an index by name, and ReadEntry copies that slice out.
 */
#include "theme/data/SkinReader.h"

#include <vector>

#include "framework/core/FileNames.h"
#include "framework/core/StringRoutines.h"
#include "theme/data/SkinArchive.h"
#include "theme/data/ThemeMessageBox.h"
#include "theme/data/ThemeStream.h"

namespace {

// Builds a little-endian number from the highest byte down, so 2C 01 00 00 gives 300. The cast to
// an unsigned byte prevents sign extension. The caller must make sure that four bytes exist at
// `at`.
std::int32_t Int32At(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(k)]);
    return static_cast<std::int32_t>(v);
}

// One name a line; CR LF, CR and LF end a line, and a break at the very end starts no new one.
std::vector<std::string> SplitNames(const std::string& block) {
    std::vector<std::string> names;
    std::size_t pos = 0;
    while (pos < block.size()) {
        std::size_t end = block.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = block.size();
        // An empty line yields an empty name, which keeps the names in step with the size table.
        names.push_back(block.substr(pos, end - pos));
        pos = end;
        // Testing CR first and LF second consumes CR LF as a single break.
        if (pos < block.size() && block[pos] == '\r') ++pos;
        if (pos < block.size() && block[pos] == '\n') ++pos;
    }
    return names;
}

}  // namespace

// The leading :: selects the free function; without it this method would call itself.
void TSkinReader::Decompress(TStream& Source, TStream& Dest) { ::Decompress(Source, Dest); }

bool TSkinReader::loadfromfile(const std::string& FileName) {
    if (!FileExists(FileName)) return false;
    TMemoryStream file;
    file.LoadFromFile(FileName);
    return Loadfromstream(file);
}

bool TSkinReader::Loadfromstream(TMemoryStream& Stream) {
    TMemoryStream archive;
    Decompress(Stream, archive);
    if (Parse(archive.Bytes())) return true;
    ThemeMessageBox().ShowMessage(SSkinVersionMessage);
    return false;
}

// Takes the archive's entries only when every length in it fits the archive: nothing is read
// past its end, and at most 1001 names are taken.
bool TSkinReader::Parse(std::string_view Archive) {
    // All sums are made in 64 bits, so lengths near the 32-bit limit cannot wrap around and pass
    // the checks.
    const auto size = static_cast<std::int64_t>(Archive.size());
    if (size < SkinHeaderFields) return false;
    const std::int64_t header = SkinHeaderLength(Int32At(Archive, 0));
    if (header == 0) return false;
    const std::int64_t nameLength = Int32At(Archive, 4);
    if (nameLength < 0 || header + nameLength > size) return false;

    const std::vector<std::string> names = SplitNames(
        AnsiLowerCase(Archive.substr(static_cast<std::size_t>(header), static_cast<std::size_t>(nameLength))));
    const auto count = static_cast<std::int64_t>(names.size());
    // Has to precede the size loop, which indexes a fixed array by entry number.
    if (count > MaxSkinEntries) return false;
    // With a 16-byte header, 14 bytes of names and 2 entries, the data starts at 16 + 14 + 8 = 38.
    const std::int64_t dataStart = header + nameLength + 4 * count;
    if (dataStart > size) return false;

    std::array<std::int32_t, MaxSkinEntries> sizes{};
    std::int64_t total = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        sizes[static_cast<std::size_t>(i)] = Int32At(Archive, static_cast<std::size_t>(header + nameLength + 4 * i));
        // A negative size could hide an oversized one in the total and would shift the start of
        // later entries.
        if (sizes[static_cast<std::size_t>(i)] < 0) return false;
        total += sizes[static_cast<std::size_t>(i)];
    }
    if (total > size - dataStart) return false;

    // Members change only from here on, after the last check, so a rejected archive leaves the
    // earlier entries usable.
    FNames.Clear();
    for (const std::string& name : names) FNames.Add(name);
    FCount = static_cast<int>(count);
    FSizes = sizes;
    for (std::size_t i = 0; i < FHeader.size(); ++i) FHeader[i] = static_cast<std::uint8_t>(Archive[i]);
    FData.Clear();
    FData.WriteOwned(std::string(Archive.substr(static_cast<std::size_t>(dataStart))));
    FData.SetPosition(0);
    return true;
}

// Entries have no stored offsets; with sizes 100, 50 and 70, entry 2 starts at 150.
std::int64_t TSkinReader::EntryStart(int Index) const {
    std::int64_t start = 0;
    for (int i = 0; i < Index; ++i) start += FSizes[static_cast<std::size_t>(i)];
    return start;
}

void TSkinReader::ReadEntry(int Index, TMemoryStream& Dest) const {
    Dest.Clear();
    if (Index < 0 || Index >= FCount) return;
    const std::string_view data = FData.Bytes();
    // Parse has checked that the sizes add up to no more than the data, so this slice lies inside
    // it.
    Dest.WriteBuffer(data.data() + EntryStart(Index), FSizes[static_cast<std::size_t>(Index)]);
    Dest.SetPosition(0);
}

void TSkinReader::readfile(const std::string& Name, TMemoryStream& Dest) const {
    Dest.Clear();
    // Stored names are already in lower case, so lowering the wanted one makes an exact comparison
    // enough.
    const std::string wanted = AnsiLowerCase(Name);
    for (int i = 0; i < FCount; ++i) {
        if (FNames.Strings(i) == wanted) {
            ReadEntry(i, Dest);
            return;
        }
    }
}

void TSkinReader::readIni(const std::string& Text, TMemoryStream& Dest, std::string& Name) const {
    Dest.Clear();
    for (int i = 0; i < FCount; ++i) {
        // An empty Text matches the first entry.
        if (FNames.Strings(i).find(Text) != std::string::npos) {
            ReadEntry(i, Dest);
            Name = FNames.Strings(i);
            return;
        }
    }
}
