/*
 * Checks file searches, attributes, packed file dates and disk queries against real files. The
 * SearchTree fixture builds a small folder tree for each of its tests and removes it afterwards,
 * so a test may change attributes and dates freely. A search runs from FindFirst through FindNext
 * until a result other than 0, and ends with FindClose. File dates are compared in the packed form
 * shared by search records, FileAge and open handles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "framework/core/Disks.h"
#include "framework/core/FileDates.h"
#include "framework/core/FileNames.h"
#include "framework/core/FileRoutines.h"
#include "framework/core/FileStream.h"
#include "framework/core/FindFiles.h"
#include "framework/platform/Files.h"

namespace {

// A small tree: two texts of different sizes, a picture, a folder with a file of its own.
class SearchTree : public ::testing::Test {
protected:
    SearchTree() : FRoot(std::filesystem::path(::testing::TempDir()) / "find_files_tree") {
        // Starts from nothing, so that files of an interrupted run cannot turn up in the searches.
        std::filesystem::remove_all(FRoot);
        std::filesystem::create_directories(FRoot / "sub");
        Put("a.txt", "12345");
        Put("B.TXT", "1");
        Put("c.bmp", "BM");
        Put("sub/d.txt", "inner");
    }
    ~SearchTree() override {
        // Windows does not delete a read-only file, and a test may have stopped while the
        // attribute was set.
        FileSetAttr(Name("a.txt"), 0);
        std::filesystem::remove_all(FRoot);
    }

    std::string Name(const std::string& relative) const { return (FRoot / relative).string(); }
    // Binary mode keeps the sizes exact. The stream is a temporary and closes at the end of the
    // statement, so the bytes are on disk before a test looks.
    void Put(const std::string& relative, const std::string& bytes) const { std::ofstream(FRoot / relative, std::ios::binary) << bytes; }

    // Every name the search finds, with the size of each file.
    std::set<std::string> Found(const std::string& mask, int attr) const {
        // A set, because the order in which a folder lists its files is not fixed.
        std::set<std::string> names;
        TSearchRec f;
        for (int result = FindFirst(Name(mask), attr, f); result == 0; result = FindNext(f))
            names.insert(f.Name + ((f.Attr & faDirectory) ? "/" : ":" + std::to_string(f.Size)));
        // Also reached when FindFirst found nothing, so closing such a search has to be allowed.
        FindClose(f);
        return names;
    }

    std::filesystem::path FRoot;
};

TEST_F(SearchTree, FindFirstMatchesMasksAndAttributes) {
    const struct {
        std::string Mask;
        // Widens the search instead of narrowing it: with 0 plain files are found, and faDirectory
        // adds folders.
        int Attr;
        std::set<std::string> Names;
    } cases[] = {
        {"*.txt", 0, {"a.txt:5", "B.TXT:1"}},  // letter case ignored
        {"?.bmp", 0, {"c.bmp:2"}},
        {"*", 0, {"a.txt:5", "B.TXT:1", "c.bmp:2"}},  // folders only when asked for
        {"s*", faDirectory, {"sub/"}},
        {"sub" + std::string(1, platform::PathSeparator()) + "*.txt", faAnyFile, {"d.txt:5"}},
        {"*.doc", faAnyFile, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Found(c.Mask, c.Attr), c.Names) << c.Mask;
}

TEST_F(SearchTree, ASearchAnswersAnErrorOnceItHasNothingLeft) {
    TSearchRec f;
    EXPECT_NE(FindFirst(Name("*.doc"), faAnyFile, f), 0);
    // A missing folder is reported like a mask without a match, by a result other than 0.
    EXPECT_NE(FindFirst(Name("missing") + platform::PathSeparator() + "*", faAnyFile, f), 0);
    ASSERT_EQ(FindFirst(Name("c.bmp"), 0, f), 0);
    // The record holds the packed date that FileAge gives for the same file.
    EXPECT_EQ(f.Time, FileAge(Name("c.bmp")));
    EXPECT_NE(FindNext(f), 0);
    EXPECT_NE(FindNext(f), 0);
    FindClose(f);
    EXPECT_NE(FindNext(f), 0);  // a closed search finds nothing, and nothing breaks
}

TEST_F(SearchTree, ReadOnlyAttributeIsSetAndCleared) {
    const std::string name = Name("a.txt");
    ASSERT_NE(FileGetAttr(name), -1);
    EXPECT_EQ(FileGetAttr(name) & (faReadOnly | faDirectory), 0);
    EXPECT_NE(FileGetAttr(Name("sub")) & faDirectory, 0);
    EXPECT_EQ(FileSetAttr(name, faReadOnly), 0);
    EXPECT_NE(FileGetAttr(name) & faReadOnly, 0);
    EXPECT_EQ(Found("a.txt", 0), std::set<std::string>{"a.txt:5"});  // read-only files are always found
    // The value replaces the attributes, so 0 clears read-only.
    EXPECT_EQ(FileSetAttr(name, 0), 0);
    EXPECT_EQ(FileGetAttr(name) & faReadOnly, 0);
    EXPECT_EQ(FileGetAttr(Name("missing.txt")), -1);
    EXPECT_NE(FileSetAttr(Name("missing.txt"), 0), 0);
}

TEST_F(SearchTree, FileDatesGoThroughOpenHandles) {
    // Opened for writing too, as Windows needs that right to change a file's time.
    const int handle = FileOpen(Name("a.txt"), fmOpenReadWrite);
    ASSERT_NE(handle, -1);
    // 2021-07-14 09:30:20. The date goes in the upper 16 bits, with the year as 41 since 1980, and
    // the time in the lower ones. Seconds are stored halved, here as 10, so an odd second would
    // not come back the same.
    const int age = (((2021 - 1980) << 9 | 7 << 5 | 14) << 16) | (9 << 11 | 30 << 5 | 20 / 2);
    EXPECT_EQ(FileSetDate(handle, age), 0);
    EXPECT_EQ(FileGetDate(handle), age);
    EXPECT_NE(FileSetDate(handle, (((2021 - 1980) << 9 | 13 << 5 | 1) << 16)), 0);  // month 13
    FileClose(handle);
    // Still the first date, so the refused month 13 changed nothing.
    EXPECT_EQ(FileAge(Name("a.txt")), age);
    EXPECT_EQ(FileGetDate(-1), -1);
}

TEST(FileDates, PackAndUnpackTheLocalTime) {
    // The second is even, because the packed form keeps steps of two.
    const platform::LocalTime time = LocalTimeOfFileDate(FileDateOf({2024, 2, 29, 23, 59, 58, 0}));
    EXPECT_EQ(std::make_tuple(time.Year, time.Month, time.Day, time.Hour, time.Minute, time.Second),
              std::make_tuple(2024, 2, 29, 23, 59, 58));
    // The packed year starts at 1980, so an earlier date has no form and gives -1.
    EXPECT_EQ(FileDateOf({1979, 12, 31, 0, 0, 0, 0}), -1);
}

TEST(Disks, TheCurrentDiskHasSpaceAndNamesExpand) {
    EXPECT_GT(DiskSize(0), 0);
    // A full disk has 0 bytes free, which is a valid answer; a failure would be negative.
    EXPECT_GE(DiskFree(0), 0);
    EXPECT_LE(DiskFree(0), DiskSize(0));
    EXPECT_EQ(DiskSize(27), -1);
    EXPECT_EQ(ExpandUNCFileName("x.txt"), ExpandFileName("x.txt"));
    // A name that does not exist gives an empty string. For an existing one the test asks just for
    // some text, as the short form depends on the volume.
    EXPECT_EQ(ExtractShortPathName(::testing::TempDir() + "no_such_file.txt"), "");
    EXPECT_FALSE(ExtractShortPathName(::testing::TempDir()).empty());
}

}  // namespace
