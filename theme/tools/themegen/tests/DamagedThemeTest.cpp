/*
 * Feeds each deliberately damaged theme to the skin reader and checks what comes out: whether it
 * loads, how many messages it shows, and which ini text and picture bytes remain. Load does the
 * reading for every test, and Damaged and Named supply the files from one shared list.
 */
#include <gtest/gtest.h>

#include "framework/core/MemoryStream.h"
#include "theme/data/QuickIni.h"
#include "theme/data/SkinReader.h"
#include "theme/data/tests/RecordingMessageBox.h"
#include "theme/tools/themegen/BitmapFile.h"
#include "theme/tools/themegen/DamagedThemes.h"

namespace {

struct TLoad {
    bool Loaded = false;
    int Messages = 0;
    std::string Ini;
    std::string IniName;
    std::string Picture;  // top.bmp, when there is one
};

// Both reads run even after a refused load, so a test can check that a refused file leaves no ini
// text behind. A missing entry shows up as an empty string.
TLoad Load(const std::string& file) {
    TRecordingMessageBox box;
    TSkinReader reader;
    TMemoryStream stream, ini, picture;
    stream.WriteBuffer(file.data(), static_cast<std::int64_t>(file.size()));
    TLoad result;
    result.Loaded = reader.Loadfromstream(stream);
    result.Messages = static_cast<int>(box.Shown.size());
    reader.readIni(".ini", ini, result.IniName);
    reader.readfile("top.bmp", picture);
    result.Ini = std::string(ini.Bytes());
    result.Picture = std::string(picture.Bytes());
    return result;
}

// Built once and kept for the whole run, so the references that Named returns stay valid.
const std::vector<TDamagedTheme>& Damaged() {
    static const auto damaged = DamagedThemes();
    return damaged;
}

const TDamagedTheme& Named(const std::string& name) {
    for (const auto& d : Damaged())
        if (d.Name == name) return d;
    // A misspelt or removed name stops the test here instead of letting it check nothing.
    throw std::runtime_error("no damaged theme " + name);
}

// The guards of the reader: each refused file shows the version message once and loads nothing;
// the others open.
TEST(DamagedThemes, TheReaderRefusesExactlyTheFilesItMust) {
    int refused = 0;
    for (const auto& d : Damaged()) {
        const TLoad load = Load(d.Bytes);
        EXPECT_EQ(load.Loaded, !d.Refused) << d.Name << ": " << d.Damage;
        EXPECT_EQ(load.Messages, d.Refused ? 1 : 0) << d.Name;
        if (d.Refused) {
            EXPECT_TRUE(load.Ini.empty()) << d.Name;
            ++refused;
        }
    }
    // Pins the number of refused files; the loop alone would also pass on an empty list.
    EXPECT_EQ(refused, 9);
}

TEST(DamagedThemes, ArchivesWithoutATheme) {
    const TLoad none = Load(Named("no-ini").Bytes);
    // The name tells the two cases apart: without an ini it stays empty, while an ini of no bytes
    // still yields its name.
    EXPECT_TRUE(none.IniName.empty());
    EXPECT_TRUE(none.Ini.empty());
    const TLoad empty = Load(Named("empty-ini").Bytes);
    EXPECT_EQ(empty.IniName, "small.ini");
    EXPECT_TRUE(empty.Ini.empty());
}

TEST(DamagedThemes, TheIniSaysWhatTheDamageIs) {
    TLoad load = Load(Named("frame-counts-below-one").Bytes);
    TQuickIni ini;
    TMemoryStream text;
    text.WriteBuffer(load.Ini.data(), static_cast<std::int64_t>(load.Ini.size()));
    text.SetPosition(0);
    ini.LoadFromStream(&text);
    // The default 9 is none of the expected values, so a missing key fails the check too.
    EXPECT_EQ(ini.ReadInteger("Personality", "TopFrame", 9), 0);
    EXPECT_EQ(ini.ReadInteger("Personality", "LeftFrame", 9), -1);
    EXPECT_EQ(ini.ReadInteger("HorzScrollThumb", "FrameCount", 9), 0);
    EXPECT_EQ(ini.ReadInteger("Buttons", "RadioButtonFrame", 9), -2);

    load = Load(Named("tiled-caps-wider-than-frame").Bytes);
    // The stream is used again, so it is emptied first; otherwise the end of a longer first ini
    // could remain behind the second.
    text.SetSize(0);
    text.WriteBuffer(load.Ini.data(), static_cast<std::int64_t>(load.Ini.size()));
    text.SetPosition(0);
    ini.LoadFromStream(&text);
    EXPECT_EQ(ini.ReadInteger("Personality", "TileMenu", 9), 0);
    EXPECT_GT(ini.ReadInteger("Personality", "TileLeftMenu", 0) + ini.ReadInteger("Personality", "TileRightMenu", 0), 32);
}

TEST(DamagedThemes, BadBitmapEntriesAreNoPicture) {
    for (const char* name : {"bitmap-cut", "bitmap-too-wide", "bitmap-too-many-pixels", "bitmap-offset-past-entry", "bitmap-headers-cut"}) {
        const TLoad load = Load(Named(name).Bytes);
        ASSERT_TRUE(load.Loaded) << name;
        // The entry must hold bytes, so that the empty picture below comes from the bitmap being
        // turned down and not from a missing entry.
        EXPECT_FALSE(load.Picture.empty()) << name;
        EXPECT_TRUE(ReadBitmapFile(load.Picture).Empty()) << name;
    }
}

}  // namespace
