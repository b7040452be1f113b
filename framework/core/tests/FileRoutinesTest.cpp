/*
 * Checks file handles, changes to files and folders, and the splitting of paths into drives and
 * relative parts. Failures come back as -1, false or an empty string, and the tests rely on that
 * instead of catching exceptions. Those that touch the disk work in a ScratchFolder, which makes a
 * folder when built and removes it at the end of the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/FileNames.h"
#include "framework/core/FileRoutines.h"
#include "framework/core/FileStream.h"
#include "framework/platform/Files.h"

namespace {

// A folder of its own under the test's temporary folder, removed with what the test left in it.
class ScratchFolder {
public:
    // Removes an empty folder left by an earlier run first, because CreateDir answers false for
    // one that exists.
    explicit ScratchFolder(const std::string& name)
        : FPath(::testing::TempDir() + name + platform::PathSeparator()) {
        RemoveDir(FPath);
        CreateDir(FPath);
    }
    ~ScratchFolder() {
        // Tries each name both as a file and as a folder, and ignores the failures. A test that
        // leaves some other name behind must add it here, or the folder will not be empty when it
        // is removed.
        for (const char* leftover : {"a.bin", "b.bin", "sub"}) {
            DeleteFile(FPath + leftover);
            RemoveDir(FPath + leftover);
        }
        RemoveDir(FPath);
    }
    // The path already ends in a separator, so the name is simply appended.
    std::string operator/(const std::string& name) const { return FPath + name; }
    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

TEST(FileRoutines, HandlesReadWriteAndSeek) {
    ScratchFolder folder("file_routines_handles");
    const int created = FileCreate(folder / "a.bin");
    ASSERT_NE(created, -1);
    EXPECT_EQ(FileWrite(created, "abcdef", 6), 6);
    EXPECT_EQ(FileSeek(created, 2, 0), 2);
    EXPECT_EQ(FileWrite(created, "XY", 2), 2);
    // Seeking 0 from the end gives the size. It is still 6, because "XY" replaced two bytes in the
    // middle.
    EXPECT_EQ(FileSeek(created, std::int64_t{0}, 2), 6);
    FileClose(created);

    const int reading = FileOpen(folder / "a.bin", fmOpenRead | fmShareDenyNone);
    ASSERT_NE(reading, -1);
    // Zero-filled, so the 6 bytes read are followed by a terminator for the string comparison.
    char buffer[16] = {};
    EXPECT_EQ(FileRead(reading, buffer, 16), 6);
    EXPECT_STREQ(buffer, "abXYef");
    EXPECT_EQ(FileRead(reading, buffer, 4), 0);  // at the end
    // Three back from the end of 6 is offset 3, where "Ye" starts.
    EXPECT_EQ(FileSeek(reading, -3, 2), 3);
    EXPECT_EQ(FileRead(reading, buffer, 2), 2);
    EXPECT_EQ(std::string(buffer, 2), "Ye");
    EXPECT_EQ(FileRead(reading, buffer, -1), -1);
    FileClose(reading);

    EXPECT_EQ(FileOpen(folder / "missing.bin", fmOpenRead), -1);
    // The folder "no" does not exist, and FileCreate does not make it.
    EXPECT_EQ(FileCreate(folder / "no" + platform::PathSeparator() + "such.bin"), -1);
}

TEST(FileRoutines, FilesAndFoldersChange) {
    ScratchFolder folder("file_routines_changes");
    FileClose(FileCreate(folder / "a.bin"));
    FileClose(FileCreate(folder / "b.bin"));
    EXPECT_FALSE(RenameFile(folder / "a.bin", folder / "b.bin"));  // never replaces
    EXPECT_TRUE(DeleteFile(folder / "b.bin"));
    EXPECT_FALSE(DeleteFile(folder / "b.bin"));
    // The same rename works once the target is gone, which also shows that the refused one left
    // its source in place.
    EXPECT_TRUE(RenameFile(folder / "a.bin", folder / "b.bin"));
    EXPECT_TRUE(FileExists(folder / "b.bin"));
    EXPECT_TRUE(CreateDir(folder / "sub"));
    EXPECT_FALSE(CreateDir(folder / "sub"));

    // The current folder belongs to the whole process, so it is put back before "sub" is removed;
    // Windows refuses to remove a folder that is current.
    const std::string before = GetCurrentDir();
    EXPECT_TRUE(SetCurrentDir(folder / "sub"));
    EXPECT_EQ(ExpandFileName(GetCurrentDir()), ExpandFileName(folder / "sub"));
    // The list is split at semicolons, and a folder that does not exist is passed over.
    EXPECT_EQ(FileSearch("b.bin", "nowhere;" + folder.Path()), folder / "b.bin");
    EXPECT_EQ(FileSearch("c.bin", folder.Path()), "");
    EXPECT_TRUE(SetCurrentDir(before));
    EXPECT_FALSE(SetCurrentDir(folder / "missing"));
    EXPECT_TRUE(RemoveDir(folder / "sub"));
    EXPECT_FALSE(RemoveDir(folder / "sub"));
}

TEST(FileRoutines, DrivesAndRelativePaths) {
    const struct {
        // For a network path the server and share together stand for the drive.
        const char *Name, *Drive;
    } drives[] = {{"C:\\dir\\a.txt", "C:"}, {"\\\\server\\share\\dir\\a.txt", "\\\\server\\share"},
                  {"\\\\server", "\\\\server"}, {"dir\\a.txt", ""}, {"", ""}};
    for (const auto& d : drives) EXPECT_EQ(ExtractFileDrive(d.Name), d.Drive) << d.Name;
    const struct {
        // Whatever follows the last backslash of Base is a file name and is left out: "C:\a\b\" is
        // two folders deep, hence two steps up. Folders match whatever their letter case, and a
        // Dest on another drive comes back whole.
        const char *Base, *Dest, *Relative;
    } paths[] = {
        {"C:\\a\\b\\x.txt", "C:\\a\\c\\y.txt", "..\\c\\y.txt"},
        {"C:\\a\\x.txt", "c:\\A\\b\\y.txt", "b\\y.txt"},
        {"C:\\a\\b\\", "C:\\y.txt", "..\\..\\y.txt"},
        {"C:\\a\\x.txt", "D:\\a\\y.txt", "D:\\a\\y.txt"},
    };
    for (const auto& p : paths) EXPECT_EQ(ExtractRelativePath(p.Base, p.Dest), p.Relative) << p.Base << " " << p.Dest;
}

}  // namespace
