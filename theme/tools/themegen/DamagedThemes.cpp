/*
 * Builds theme files that each carry a chosen defect, with a flag telling whether the reader must
 * refuse them. Most cases patch a field or swap an entry of one small sound archive and pack it
 * again; others replace INI values in the standard theme. Archive fields are patched before Packed
 * runs, because their offsets hold only for unpacked bytes. The declared size is different: it
 * stands in front of the packed stream and is replaced there.
 */
#include "theme/tools/themegen/DamagedThemes.h"

#include <cstdint>

#include "framework/core/MemoryStream.h"
#include "theme/data/SkinArchive.h"
#include "theme/data/ThemeStream.h"
#include "theme/tools/themegen/BitmapFile.h"
#include "theme/tools/themegen/StandardTheme.h"

namespace {

void PutInt32(std::string& out, std::int64_t value) {
    // Negative values wrap modulo 2^32, so -1 is written as FF FF FF FF and -5 as FB FF FF FF.
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(u >> (8 * i) & 0xFF));
}

void SetInt32(std::string& bytes, std::size_t at, std::int64_t value) {
    std::string four;
    PutInt32(four, value);
    // Replaces four bytes with four, so the length and the offsets of later fields stay the same.
    bytes.replace(at, 4, four);
}

std::string Packed(const std::string& archive) {
    TMemoryStream source, dest;
    source.WriteBuffer(archive.data(), static_cast<std::int64_t>(archive.size()));
    Compress(source, dest);
    return std::string(dest.Bytes());
}

std::string Archive(const std::vector<std::pair<std::string, std::string>>& entries, std::int32_t version = SkinVersion40000) {
    TSkinWriter writer(version);
    for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
    return writer.ArchiveBytes();
}

// A small theme that is sound: a caption picture and an INI naming it.
const char* const SmallIni = "[Personality]\r\nTop=top.bmp\r\nTopFrame=2\r\n[Colours]\r\nButtonFace=236 233 216\r\n";

// A row of 8 pixels takes 24 bytes, so the file has 54 + 4 * 24 = 150 bytes. The bitmap cases
// patch its headers by offset.
std::string SmallPicture() { return BitmapFileBytes(TPicture(8, 4, 0x336699)); }

// Where the sizes start in an archive of version 40000 with the given name block.
std::size_t SizesAt(const std::string& archive) {
    // Bytes 4 to 7 hold the length of the name block, low byte first. The block follows a header
    // of 96 bytes, so a length of 20 puts the sizes at 116.
    std::uint32_t nameLength = 0;
    for (int i = 3; i >= 0; --i) nameLength = nameLength << 8 | static_cast<std::uint8_t>(archive[4 + i]);
    return 96 + nameLength;
}

// The product theme with lines of its INI replaced, as a theme a user might have edited.
std::string ProductWith(const std::vector<std::pair<std::string, std::string>>& lines) {
    auto theme = MakeStandardTheme("damaged", ProductLook());
    for (const auto& [from, to] : lines) {
        // Splits at the first slash: "Progress.Chunk/Frame" becomes section "Progress.Chunk" and
        // key "Frame".
        const auto at = from.find('/');
        theme.Set(from.substr(0, at), from.substr(at + 1), to);
    }
    return theme.ThemeFileBytes();
}

// The small theme with its picture replaced by other bytes.
std::string SmallWithPicture(const std::string& picture) {
    return Packed(Archive({{"top.bmp", picture}, {"small.ini", SmallIni}}));
}

}  // namespace

std::vector<TDamagedTheme> DamagedThemes() {
    std::vector<TDamagedTheme> d;
    const std::string sound = Archive({{"top.bmp", SmallPicture()}, {"small.ini", SmallIni}});
    // Drops the four bytes of the declared size, so the cases below can put their own in front.
    const std::string stream = Packed(sound).substr(4);

    // The declared size.
    {
        std::string f;
        // One byte past 64 MiB, right at the edge of the limit.
        PutInt32(f, 64 * 1024 * 1024 + 1);
        d.push_back({"size-beyond-64mib", f + stream, true, "declares more than 64 MiB"});
        f.clear();
        // Tied to the stream's length: 200 bytes would give 12865. For so small an archive this
        // stays far below 64 MiB, so the case does not repeat the one above.
        PutInt32(f, 64 * static_cast<std::int64_t>(stream.size()) + 65);
        d.push_back({"size-beyond-stream", f + stream, true, "declares more than its stream can hold"});
        f.clear();
        PutInt32(f, 0x7FFFFFFF);
        d.push_back({"size-2gib", f + stream.substr(0, 1), true, "five bytes declaring 2 GiB"});
    }
    // The version.
    {
        std::string a = sound;
        SetInt32(a, 0, 12345);
        d.push_back({"unknown-version", Packed(a), true, "version 12345"});
    }
    // The archive's bounds.
    {
        std::string a = sound;
        SetInt32(a, 4, -1);
        d.push_back({"names-negative", Packed(a), true, "a name block of length -1"});
        a = sound;
        // The name block starts after the header, so a length equal to the whole archive must run
        // past its end.
        SetInt32(a, 4, static_cast<std::int64_t>(sound.size()));
        d.push_back({"names-past-end", Packed(a), true, "a name block reaching past the archive"});
        a = sound;
        // SizesAt reads the name length from the archive itself, so that field has to be intact
        // when a size is patched.
        SetInt32(a, SizesAt(a), -5);
        d.push_back({"size-negative", Packed(a), true, "an entry of size -5"});
        a = sound;
        // Each size is a valid positive number alone, but the sum, 4294967294, does not fit a
        // signed 32-bit integer and would wrap to -2.
        SetInt32(a, SizesAt(a), 0x7FFFFFFF);
        SetInt32(a, SizesAt(a) + 4, 0x7FFFFFFF);
        d.push_back({"sizes-past-data", Packed(a), true, "entry sizes summing past the data"});
        std::string names, sizes;
        // One name more than MaxSkinEntries, each with a size of 0, so no entry data is needed.
        // The description's 1002 is fixed text and matches only while MaxSkinEntries is 1001.
        for (int i = 0; i < MaxSkinEntries + 1; ++i) {
            names += "e" + std::to_string(i) + ".bmp\r\n";
            PutInt32(sizes, 0);
        }
        a.clear();
        PutInt32(a, SkinVersion40000);
        PutInt32(a, static_cast<std::int64_t>(names.size()));
        // Zeroes the rest of the header so that the names begin at byte 96.
        a.resize(96, '\0');
        d.push_back({"too-many-names", Packed(a + names + sizes), true, "1002 entries"});
    }
    // Archives that open but hold no theme.
    d.push_back({"no-ini", Packed(Archive({{"top.bmp", SmallPicture()}})), false, "no INI entry"});
    d.push_back({"empty-ini", Packed(Archive({{"top.bmp", SmallPicture()}, {"small.ini", ""}})), false, "an empty INI entry"});
    // What the INI says.
    d.push_back({"frame-counts-below-one",
                 ProductWith({{"Personality/TopFrame", "0"}, {"Personality/LeftFrame", "-1"}, {"Personality/BottomFrame", "0"},
                              {"HorzScrollThumb/FrameCount", "0"}, {"Progress.Chunk/Frame", "-3"}, {"Button0/frame", "-1"},
                              {"Buttons/RadioButtonFrame", "-2"}, {"Headerbar/Frame", "0"}}),
                 false, "frame counts of 0 and below"});
    // The caps add up to 40 pixels, 8 more than the frame has.
    d.push_back({"tiled-caps-wider-than-frame",
                 ProductWith({{"Personality/TileMenu", "0"}, {"Personality/TileLeftMenu", "20"}, {"Personality/TileRightMenu", "20"}}),
                 false, "a tiled menu bar whose caps are wider than its 32-pixel frame"});
    // Bitmap entries.
    {
        const std::string good = SmallPicture();
        // Leaves 140 of the 150 bytes while the headers still promise 96 bytes of pixels.
        d.push_back({"bitmap-cut", SmallWithPicture(good.substr(0, good.size() - 10)), false, "pixel data cut short"});
        std::string b = good;
        SetInt32(b, 18, 40000);
        d.push_back({"bitmap-too-wide", SmallWithPicture(b), false, "a width of 40000"});
        b = good;
        // Offsets 18 and 22 are width and height. Each side is half the width of the case before;
        // the damage is their product, 400 million pixels.
        SetInt32(b, 18, 20000);
        SetInt32(b, 22, 20000);
        d.push_back({"bitmap-too-many-pixels", SmallWithPicture(b), false, "20000 x 20000 pixels"});
        b = good;
        // Offset 10 says where the pixels start. This value is 15 below the signed 32-bit maximum,
        // so adding the 96 bytes of pixels to it overflows that type.
        SetInt32(b, 10, 0x7FFFFFF0);
        d.push_back({"bitmap-offset-past-entry", SmallWithPicture(b), false, "pixel data said to lie past the entry"});
        d.push_back({"bitmap-headers-cut", SmallWithPicture(good.substr(0, 20)), false, "headers cut short"});
    }
    return d;
}
