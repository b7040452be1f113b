// Folder and file changes through the operating system: the current folder and moves that never
// replace, in a folder whose name holds Japanese characters.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <string>

#include "framework/platform/CodePage.h"
#include "framework/platform/FileInfo.h"
#include "framework/platform/FileOperations.h"
#include "framework/platform/Files.h"

namespace {

#ifdef _WIN32
constexpr int kAlreadyExists = 183;  // ERROR_ALREADY_EXISTS
#else
constexpr int kAlreadyExists = EEXIST;
#endif

// Gives each test a folder of its own, made by the constructor and removed with its contents by
// the destructor.
class FileOperations : public ::testing::Test {
protected:
    FileOperations() {
        // The temporary folder's name may already end in a separator, so one is added where it is
        // lacking. The random number keeps runs apart. On Windows, a bytewise search for a
        // separator would wrongly split the folder's name at that second byte.
        const std::string temp = std::filesystem::temp_directory_path().string();
        // "日本語ソ": the last character's second byte is "\".
        FRoot = temp + (temp.back() == platform::PathSeparator() ? "" : std::string(1, platform::PathSeparator())) +
                "\x93\xfa\x96\x7b\x8c\xea\x83\x5c-" + std::to_string(std::random_device{}());
        // ASSERT_EQ returns from the function, which a constructor does not allow.
        EXPECT_EQ(platform::MakeFolder(FRoot), 0);
    }
    ~FileOperations() override {
#ifdef _WIN32
        // Decoding the name first spares the standard library from interpreting the code page 932
        // bytes.
        std::filesystem::remove_all(std::filesystem::path(platform::AnsiToWide(FRoot)));
#else
        std::filesystem::remove_all(FRoot);
#endif
    }
    std::string Path(const std::string& name) const { return FRoot + platform::PathSeparator() + name; }

    std::string FRoot;
};

TEST_F(FileOperations, TheCurrentFolderIsEnteredAndReadBack) {
    // The current folder belongs to the whole process, so it is restored before the fixture
    // removes the folder; Windows does not remove a folder that is still current.
    const std::string saved = platform::CurrentFolder();
    ASSERT_EQ(platform::ChangeCurrentFolder(FRoot), 0);
    const std::string inside = platform::CurrentFolder();
    EXPECT_EQ(platform::FullPathName("x"), inside + platform::PathSeparator() + "x");
    // Just the name is looked for, because the system may report another path to the same folder,
    // for instance when the temporary folder is reached through a symbolic link.
    EXPECT_NE(inside.find("\x93\xfa\x96\x7b\x8c\xea\x83\x5c-"), std::string::npos) << inside;
    EXPECT_EQ(platform::ChangeCurrentFolder(saved), 0);
    EXPECT_EQ(platform::CurrentFolder(), saved);
    // A failed change must leave the current folder as it was.
    EXPECT_NE(platform::ChangeCurrentFolder(Path("missing")), 0);
    EXPECT_EQ(platform::CurrentFolder(), saved);
}

TEST_F(FileOperations, AMoveNeverReplacesAnExistingTarget) {
    platform::WriteFileSafely(Path("a"), "A");
    platform::WriteFileSafely(Path("b"), "B");
    ASSERT_EQ(platform::MakeFolder(Path("d")), 0);
    ASSERT_EQ(platform::MakeFolder(Path("e")), 0);
    // Both a file and an empty folder are tried as targets, since a plain POSIX rename would
    // replace either.
    EXPECT_EQ(platform::MoveWithoutReplacing(Path("a"), Path("b")), kAlreadyExists);
    EXPECT_EQ(platform::MoveWithoutReplacing(Path("d"), Path("e")), kAlreadyExists);
    // The refused moves must have left both sides as they were.
    EXPECT_EQ(platform::ReadWholeFile(Path("a")), "A");
    EXPECT_EQ(platform::ReadWholeFile(Path("b")), "B");
    EXPECT_TRUE(platform::DirectoryExists(Path("d")));
    EXPECT_TRUE(platform::DirectoryExists(Path("e")));
    // Free names are accepted, for a file going into another folder and for a whole folder.
    EXPECT_EQ(platform::MoveWithoutReplacing(Path("a"), Path("e") + platform::PathSeparator() + "a"), 0);
    EXPECT_EQ(platform::ReadWholeFile(Path("e") + platform::PathSeparator() + "a"), "A");
    EXPECT_EQ(platform::MoveWithoutReplacing(Path("d"), Path("f")), 0);
    EXPECT_TRUE(platform::DirectoryExists(Path("f")));
    EXPECT_FALSE(platform::DirectoryExists(Path("d")));
}

}  // namespace
