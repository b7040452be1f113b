// Any bytes as a theme file (first byte odd) or as a skin archive that is packed first (first
// byte even): no crash, no read past a buffer, and every entry a loaded theme lists is handed out
// whole. Short inputs also go through the coder both ways and must come back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/core/MemoryStream.h"
#include "theme/data/SkinReader.h"
#include "theme/data/ThemeMessageBox.h"
#include "theme/data/ThemeStream.h"

namespace {

class TSilentMessageBox : public TThemeMessageBox {
public:
    void ShowMessage(const std::string&) override { ++Shown; }
    int Shown = 0;
};

void CheckRoundTrip(const std::string& text) {
    TMemoryStream source, packed, unpacked;
    source.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
    Compress(source, packed);
    Decompress(packed, unpacked);
    if (unpacked.Bytes() != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TSilentMessageBox messages;
    SetThemeMessageBox(&messages);
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (bytes.size() <= 1024) CheckRoundTrip(bytes);

    TMemoryStream file;
    if (data[0] & 1) {
        file.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    } else {
        TMemoryStream archive;
        archive.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        Compress(archive, file);
    }
    TSkinReader reader;
    const int shownBefore = messages.Shown;
    const bool loaded = reader.Loadfromstream(file);
    const int shown = messages.Shown - shownBefore;
    if (loaded ? shown != 0 : shown != 1) std::abort();

    TMemoryStream entry;
    std::string name;
    reader.readIni(".ini", entry, name);
    std::int64_t total = 0;
    for (int i = 0; i < reader.EntryCount(); ++i) {
        reader.readfile(reader.EntryName(i), entry);
        TMemoryStream own;
        reader.ReadEntry(i, own);
        total += own.Size();
    }
    if (total > static_cast<std::int64_t>(MaxThemeStreamSize)) std::abort();
    return 0;
}
