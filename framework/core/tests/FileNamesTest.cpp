/*
 * Checks the routines that take file names apart, change them and look them up on disk. The first
 * tests work on text alone, with backslash paths whose Shift-JIS characters may end in the
 * backslash byte 5C, so a plain byte search would split them wrongly. The later ones create a real
 * file in the temporary folder and expand relative names against the current folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/core/DateTime.h"
#include "framework/core/FileNames.h"
#include "framework/platform/Files.h"

namespace {

TEST(FileNames, PartsOfBackslashPaths) {
    // "表" (95 5C) and "ソ" (83 5C) end in a byte that looks like a backslash.
    const struct {
        const char* Name;
        // Keeps its closing separator or colon, so Path followed by FileName gives Name again in
        // each row.
        const char* Path;
        // Drops the closing backslash, except where it is the root itself, as in "C:\".
        const char* Dir;
        const char* FileName;
        // Runs from the last dot of the file name. A dot in a folder does not count, so "a.b\file"
        // has none, while ".hidden" is all extension.
        const char* Ext;
    } cases[] = {
        {"C:\\dir\\file.txt", "C:\\dir\\", "C:\\dir", "file.txt", ".txt"},
        {"C:\\file.txt", "C:\\", "C:\\", "file.txt", ".txt"},
        {"C:file", "C:", "C:", "file", ""},
        {"\\\\server\\share", "\\\\server\\", "\\\\server", "share", ""},
        {"\\top", "\\", "\\", "top", ""},
        {"file", "", "", "file", ""},
        {"a.b\\file", "a.b\\", "a.b", "file", ""},
        {"dir\\archive.tar.gz", "dir\\", "dir", "archive.tar.gz", ".gz"},
        {"dir\\.hidden", "dir\\", "dir", ".hidden", ".hidden"},
        {"C:\\\x95\x5c\\\x83\x5c.txt", "C:\\\x95\x5c\\", "C:\\\x95\x5c", "\x83\x5c.txt", ".txt"},
        {"C:\\\x95\x5c", "C:\\", "C:\\", "\x95\x5c", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.Name), c.Path) << c.Name;
        EXPECT_EQ(ExtractFileDir(c.Name), c.Dir) << c.Name;
        EXPECT_EQ(ExtractFileName(c.Name), c.FileName) << c.Name;
        EXPECT_EQ(ExtractFileExt(c.Name), c.Ext) << c.Name;
    }
}

TEST(FileNames, ChangingExtensionsAndTrailingBackslashes) {
    EXPECT_EQ(ChangeFileExt("C:\\app\\Tess.exe", ".INI"), "C:\\app\\Tess.INI");
    EXPECT_EQ(ChangeFileExt("C:\\a.b\\noext", ".ini"), "C:\\a.b\\noext.ini");
    EXPECT_EQ(ChangeFileExt("x.txt", ""), "x");
    EXPECT_EQ(IncludeTrailingBackslash("C:\\dir"), "C:\\dir\\");
    EXPECT_EQ(IncludeTrailingBackslash("C:\\dir\\"), "C:\\dir\\");
    // The last byte is 5C but belongs to a two-byte character, so a backslash is still added.
    EXPECT_EQ(IncludeTrailingBackslash("C:\\\x95\x5c"), "C:\\\x95\x5c\\");
}

TEST(FileNames, FilesOnDisk) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "tess-filenames";
    // Clears what an interrupted run may have left.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string file = (folder / "a.txt").string();
    platform::WriteFileSafely(file, "x");

    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(folder.string()));
    EXPECT_TRUE(DirectoryExists(folder.string()));
    EXPECT_FALSE(DirectoryExists(file));
    EXPECT_FALSE(FileExists(file + ".missing"));
    EXPECT_EQ(FileAge(file + ".missing"), -1);

    // The file's age is today's date in DOS form, give or take a day at midnight.
    const int age = FileAge(file);
    // The shifts below would turn -1 into a plausible year, 1979.
    ASSERT_NE(age, -1);
    int year, month, day;
    DecodeDate(Date(), year, month, day);
    // The year is stored from bit 25 up, counted from 1980; the day takes the five bits from bit
    // 16.
    EXPECT_EQ((age >> 25) + 1980, year);
    EXPECT_NEAR((age >> 16) & 31, day, 1);

    EXPECT_EQ(ExpandFileName(file), fs::absolute(file).lexically_normal().string());
    fs::remove_all(folder);
}

TEST(FileNames, ExpandingRelativeNames) {
    namespace fs = std::filesystem;
    const char sep = platform::PathSeparator();
    // "a" is cancelled by the ".." and the single dot is dropped, which leaves "b" in the current
    // folder. The test creates neither name.
    const std::string expected = (fs::current_path() / "b").string();
    EXPECT_EQ(ExpandFileName(std::string("a") + sep + ".." + sep + "." + sep + "b"), expected);
}

}  // namespace
