/*
 * Tests skin archives from both ends: TSkinWriter produces packed files, and TSkinReader unpacks
 * them and looks entries up by name. Archive lays out the unpacked form by hand, so tests can use
 * names and sizes the writer would not produce; PackedBytes turns that into a file and Load feeds
 * it to a reader. A reader keeps its entries when a later load fails. A damaged file reports
 * through the message box, so TRecordingMessageBox has to be installed before the load.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/core/MemoryStream.h"
#include "theme/data/SkinArchive.h"
#include "theme/data/SkinReader.h"
#include "theme/data/ThemeStream.h"
#include "theme/data/tests/RecordingMessageBox.h"
#include "theme/data/tests/ThemeBytes.h"

namespace {

// A skin archive laid out by hand, so the name block and the sizes can say anything.
std::string Archive(std::int32_t version, const std::string& names, const std::vector<std::int64_t>& sizes,
                    const std::string& data, int headerLength = 96) {
    // The layout is version, length of the name block, zeros up to headerLength, the names, one
    // 32-bit size per entry, and then the data. The default of 96 fits version 40000 only; the
    // other versions must pass their own length. Nothing checks that names, sizes and data agree,
    // which the damaged cases rely on.
    std::string out = Int32Bytes(version) + Int32Bytes(static_cast<std::int64_t>(names.size()));
    out.resize(static_cast<std::size_t>(headerLength), '\0');
    out += names;
    for (std::int64_t size : sizes) out += Int32Bytes(size);
    return out + data;
}

// The stream is left standing at its end, so Loadfromstream itself has to go back to the start.
bool Load(TSkinReader& reader, const std::string& file) {
    TMemoryStream stream;
    stream.WriteBuffer(file.data(), static_cast<std::int64_t>(file.size()));
    return reader.Loadfromstream(stream);
}

// The destination starts with old bytes, so an empty result proves that readfile clears it even
// when no entry matches. It must also be left at position 0, ready for reading.
std::string Entry(const TSkinReader& reader, const std::string& name) {
    TMemoryStream dest;
    dest.WriteBuffer("stale", 5);
    reader.readfile(name, dest);
    EXPECT_EQ(dest.Position(), 0);
    return std::string(dest.Bytes());
}

std::vector<std::string> Names(const TSkinReader& reader) {
    std::vector<std::string> names;
    for (int i = 0; i < reader.EntryCount(); ++i) names.push_back(reader.EntryName(i));
    return names;
}

// Names in mixed case and an entry without data let the callers check lower-casing and a size of
// 0.
TSkinWriter SmallTheme(std::int32_t version) {
    TSkinWriter writer(version);
    writer.Add("Frame.BMP", "BM frame bytes");
    writer.Add("caption.bmp", "");
    writer.Add("Skin.INI", "[Title]\r\nHeight=24\r\n");
    return writer;
}

TEST(SkinArchive, EachVersionIsWrittenAndReadBack) {
    for (std::int32_t version : {20000, 30000, 40000}) {
        SCOPED_TRACE(version);
        TRecordingMessageBox messages;
        const TSkinWriter writer = SmallTheme(version);
        const std::string archive = writer.ArchiveBytes();
        const auto header = static_cast<std::size_t>(SkinHeaderLength(version));
        EXPECT_EQ(archive.substr(0, 4), Int32Bytes(version));
        // Bytes 4 to 7 hold the length of the name block; from byte 8 on the header is zero, which
        // for version 20000 means 16 - 8 = 8 bytes.
        EXPECT_EQ(archive.substr(8, header - 8), std::string(header - 8, '\0'));
        // The writer keeps the spelling it was given. Lower-casing happens in the reader, as the
        // names below show.
        EXPECT_EQ(archive.substr(header, 9), "Frame.BMP");

        TMemoryStream file;
        writer.SaveToStream(file);
        TSkinReader reader;
        ASSERT_TRUE(Load(reader, std::string(file.Bytes())));
        EXPECT_EQ(Names(reader), (std::vector<std::string>{"frame.bmp", "caption.bmp", "skin.ini"}));
        EXPECT_EQ(Entry(reader, "FRAME.bmp"), "BM frame bytes");
        EXPECT_EQ(Entry(reader, "caption.bmp"), "");
        EXPECT_EQ(Entry(reader, "skin.ini"), "[Title]\r\nHeight=24\r\n");
        EXPECT_TRUE(messages.Shown.empty());
    }
    EXPECT_EQ(SkinHeaderLength(20000), 16);
    EXPECT_EQ(SkinHeaderLength(30000), 272);
    EXPECT_EQ(SkinHeaderLength(40000), 96);
}

TEST(SkinArchive, NameBlocksSplitAtEveryLineEnd) {
    struct Case {
        std::string block;
        std::vector<std::string> names;
    };
    // CR LF counts as one line end, and a line end after the last name adds no further name. A
    // block of just CR LF therefore holds one empty name, while an empty block holds none.
    const std::vector<Case> cases{
        {"a.bmp\r\nb.INI\r\n", {"a.bmp", "b.ini"}},
        {"a.bmp\r\nb.ini", {"a.bmp", "b.ini"}},
        {"a\rb\nc\r\n", {"a", "b", "c"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"", {}},
        {"\x83\x41\x83\x5A.BMP\r\n", {"\x83\x41\x83\x5A.bmp"}},  // the trail bytes 'A' and 'Z' stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        // Each expected name gets one byte of data, so the number of sizes fits only if the block
        // is split as expected.
        std::vector<std::int64_t> sizes(c.names.size(), 1);
        TSkinReader reader;
        ASSERT_TRUE(Load(reader, PackedBytes(Archive(40000, c.block, sizes, std::string(c.names.size(), 'x')))));
        EXPECT_EQ(Names(reader), c.names);
    }
}

TEST(SkinArchive, EntriesAreFoundByExactNameOrByPartOfTheName) {
    TSkinReader reader;
    // Data is found by adding up the sizes before an entry: "b.ini" starts at 2 and takes 3 bytes,
    // which gives "BBB".
    ASSERT_TRUE(Load(reader, PackedBytes(Archive(30000, "a.bmp\r\nb.INI\r\nc.ini\r\n", {2, 3, 4}, "AABBBCCCC", 272))));
    EXPECT_EQ(Entry(reader, "A.BMP"), "AA");
    EXPECT_EQ(Entry(reader, "b.ini"), "BBB");
    // readfile ignores case but wants the whole name, so a mere beginning of one finds nothing.
    EXPECT_EQ(Entry(reader, "a.bm"), "");
    EXPECT_EQ(Entry(reader, "missing.bmp"), "");

    TMemoryStream dest;
    std::string name = "kept";
    reader.readIni(".ini", dest, name);
    // Two names contain ".ini"; the first in archive order is taken, and its full name is handed
    // back.
    EXPECT_EQ(name, "b.ini");
    EXPECT_EQ(std::string(dest.Bytes()), "BBB");
    EXPECT_EQ(dest.Position(), 0);

    name = "kept";
    reader.readIni(".INI", dest, name);  // names are lower case; the search is not
    EXPECT_EQ(name, "kept");
    // A search without a match still empties the destination, which held "BBB", but leaves the
    // caller's name alone.
    EXPECT_EQ(dest.Size(), 0);
}

TEST(SkinArchive, TrailingBytesAfterTheEntriesAreIgnored) {
    TSkinReader reader;
    // The size of 2 covers "ab"; the sizes need not use up the data, they only must not go beyond
    // it.
    ASSERT_TRUE(Load(reader, PackedBytes(Archive(20000, "x.ini", {2}, "ab and more", 16))));
    EXPECT_EQ(Entry(reader, "x.ini"), "ab");
}

// Damaged theme files: each must fail through the version message, once, and leave the entries
// that were there.
TEST(SkinArchive, DamagedFilesFailThroughTheVersionMessageAndKeepTheEntries) {
    // 1002 names are one more than a reader holds.
    std::string manyNames;
    for (int i = 0; i < 1002; ++i) manyNames += "n\r\n";
    const std::string good = PackedBytes(Archive(40000, "a.ini\r\n", {3}, "abc"));
    struct Case {
        const char* why;
        std::string file;
    };
    // Some cases pass a simpler check and need one of their own. The sizes -1 and 1 add up to 0,
    // so each must be tested for its sign. 0x7FFFFFFF taken twice is 4294967294, which wraps to -2
    // in 32 bits, so the sum needs a wider type. The 2 MiB of zeros could stand for 128 MiB at 64
    // bytes for each input byte, so only the fixed limit stops that file.
    const std::vector<Case> cases{
        {"empty file", ""},
        {"shorter than the size", "\x10\x00"},
        {"size zero", Int32Bytes(0) + good.substr(4)},
        {"size negative", Int32Bytes(-5) + good.substr(4)},
        {"size far beyond the stream", Int32Bytes(0x7FFFFFFF) + "\x01"},
        {"size beyond 64 MiB", Int32Bytes(MaxThemeStreamSize + 1) + std::string(2 * 1024 * 1024, '\0')},
        {"unknown version", PackedBytes(Archive(123, "a.ini\r\n", {3}, "abc"))},
        {"archive shorter than its header", PackedBytes("\x20\x4E\x00\x00\x00\x00")},
        {"name block of negative length", PackedBytes(Int32Bytes(20000) + Int32Bytes(-1) + std::string(8, '\0') + "a.ini")},
        {"name block past the archive", PackedBytes(Int32Bytes(40000) + Int32Bytes(500) + std::string(88, '\0') + "a.ini")},
        {"version 30000 cut inside its header", PackedBytes(Archive(30000, "a", {1}, "x", 96))},
        {"more than 1001 names", PackedBytes(Archive(40000, manyNames, std::vector<std::int64_t>(1002, 0), ""))},
        {"sizes past the archive", PackedBytes(Archive(40000, "a\r\nb\r\n", {}, ""))},
        {"negative entry size", PackedBytes(Archive(40000, "a\r\nb\r\n", {-1, 1}, "x"))},
        {"sizes beyond the data", PackedBytes(Archive(40000, "a\r\nb\r\n", {2, 2}, "xyz"))},
        {"sizes overflowing 32 bits", PackedBytes(Archive(40000, "a\r\nb\r\n", {0x7FFFFFFF, 0x7FFFFFFF}, "xyz"))},
        {"coded stream cut short", good.substr(0, 6)},
        {"random bytes", Int32Bytes(300) + "\x5A\x13\xC4\x99\x01\xFE\x77\x20\x20\x8C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TRecordingMessageBox messages;
        TSkinReader reader;
        // A sound file goes in first, so that there are entries the failed load could destroy.
        ASSERT_TRUE(Load(reader, good));
        EXPECT_FALSE(Load(reader, c.file));
        // The count of 1 covers both loads: the sound one shows nothing, and the damaged one
        // reports once, however many checks it fails.
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0], "\xB4\xCB\xCE\xC4\xBC\xFE\xB0\xE6\xB1\xBE\xB2\xBB\xCD\xAC\r"
                                     "\xC7\xEB\xC9\xFD\xBC\xB6\xD0\xC2\xB0\xE6\xB1\xBE !");
        EXPECT_EQ(Names(reader), std::vector<std::string>{"a.ini"});
        // The data has to survive as well as the name, so a load may replace the old archive only
        // after every check has passed.
        EXPECT_EQ(Entry(reader, "a.ini"), "abc");
    }
}

TEST(SkinArchive, ExactlyThe1001NamesAReaderHoldsAreTaken) {
    std::string names;
    for (int i = 0; i < 1001; ++i) names += "e" + std::to_string(i) + "\r\n";
    std::vector<std::int64_t> sizes(1001, 1);
    TSkinReader reader;
    ASSERT_TRUE(Load(reader, PackedBytes(Archive(40000, names, sizes, std::string(1001, 'z')))));
    EXPECT_EQ(reader.EntryCount(), 1001);
    // Numbering starts at 0, so "e1000" is the last of the 1001 entries and its byte is the last
    // one of the data.
    EXPECT_EQ(Entry(reader, "e1000"), "z");
}

TEST(SkinArchive, FilesAreReadFromDiskAndAMissingOneIsNoThemeAndNoMessage) {
    TRecordingMessageBox messages;
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "tessarine-skin-reader-test.skn";
    SmallTheme(40000).SaveToFile(path.string());
    TSkinReader reader;
    EXPECT_TRUE(reader.loadfromfile(path.string()));
    EXPECT_EQ(reader.EntryCount(), 3);
    std::filesystem::remove(path);
    // A missing file returns false as a damaged one does, but shows no message; callers cannot
    // tell the two apart by the result. The three entries from the first load remain.
    EXPECT_FALSE(reader.loadfromfile(path.string()));
    EXPECT_EQ(reader.EntryCount(), 3);
    EXPECT_TRUE(messages.Shown.empty());
}

TEST(SkinArchive, TheWriterRefusesWhatNoReaderTakes) {
    EXPECT_THROW(TSkinWriter(123), ESkinWriteError);
    TSkinWriter writer;
    // A line end inside a name would be read back as two names, and the sizes would no longer
    // belong to their entries.
    EXPECT_THROW(writer.Add("a\r\nb", ""), ESkinWriteError);
    // 1001 entries are accepted, even under the same name; the next one is refused, matching the
    // most a reader takes.
    for (int i = 0; i < 1001; ++i) writer.Add("e", "");
    EXPECT_THROW(writer.Add("e", ""), ESkinWriteError);
}

}  // namespace
