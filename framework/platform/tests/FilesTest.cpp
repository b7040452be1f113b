/*
 * Runs the platform file functions against a real folder on disk, and the library loader against a
 * real system library. The file tests share a fixture that makes an empty folder before a test and
 * removes it afterwards, so a listing of that folder shows exactly what the calls under test left
 * behind. Failure cases therefore check two things: the exception, and that no stray file joined
 * the expected names. The loader test needs no folder and picks its library and symbol by
 * platform.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <vector>

#include "framework/platform/DynamicLibrary.h"
#include "framework/platform/Files.h"
#include "framework/platform/OSError.h"

namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name goes into the folder name, so a folder left by a crash can be traced
        // to its test.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A name of its own per run, so two test runs on one machine never share a folder.
        FRoot = fs::temp_directory_path() /
                (std::string("tess-files-") + info->name() + "-" + std::to_string(std::random_device{}()));
        // Removing a path that does not exist is no error, so this only matters when the name was
        // already taken.
        fs::remove_all(FRoot);
        fs::create_directories(FRoot);
    }
    void TearDown() override { fs::remove_all(FRoot); }

    std::string Path(const std::string& name) const { return FRoot.string() + platform::PathSeparator() + name; }

    // Lists bare names over the whole walk, in the order visited. The visitor returns true
    // throughout, because false would end the walk and hide later entries.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        platform::WalkFolder(FRoot.string(), [&](const platform::FolderEntry& e) {
            names.push_back(e.Name);
            return true;
        });
        return names;
    }

    fs::path FRoot;
};

TEST_F(Files, WriteThenReadGivesTheSameBytes) {
    std::string bytes;
    // Since 7 is odd, i * 7 runs through all 256 byte values in every 256 steps, zero, CR and LF
    // among them. Newline translation or a stop at a zero byte would change the result.
    for (int i = 0; i < 300000; ++i) bytes.push_back(static_cast<char>(i * 7));
    platform::WriteFileSafely(Path("a.bin"), bytes);
    EXPECT_EQ(platform::ReadWholeFile(Path("a.bin")), bytes);
    // The second text is much shorter, so any tail kept from the first 300000 bytes would show in
    // the comparison.
    platform::WriteFileSafely(Path("a.bin"), "short");
    EXPECT_EQ(platform::ReadWholeFile(Path("a.bin")), "short");
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"a.bin"});
}

TEST_F(Files, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    const std::string old = "\x93\xfa\x96\x7b\x8c\xea\r\nold contents\r\n";
    platform::WriteFileSafely(Path("doc.txt"), old);
    // The callback fails after it has written 100000 bytes, and its own exception type must come
    // out of the call unchanged.
    EXPECT_THROW(platform::WriteFileSafely(Path("doc.txt"),
                                           [](platform::FileWriter& writer) {
                                               writer.Write(std::string(100000, 'x'));
                                               throw std::runtime_error("disk full halfway");
                                           }),
                 std::runtime_error);
    EXPECT_EQ(platform::ReadWholeFile(Path("doc.txt")), old);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"doc.txt"});
}

TEST_F(Files, AWriteThatCannotReplaceTheTargetFailsCleanly) {
    // A folder holds the target name, so the new contents cannot take its place. Afterwards the
    // folder must be the sole entry.
    fs::create_directories(FRoot / "taken");
    EXPECT_THROW(platform::WriteFileSafely(Path("taken"), "x"), platform::EOSError);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"taken"});
}

TEST_F(Files, ReadingAMissingFileRaisesWithItsName) {
    try {
        platform::ReadWholeFile(Path("missing.txt"));
        FAIL() << "no exception";
    } catch (const platform::EOSError& e) {
        EXPECT_NE(e.Message().find("missing.txt"), std::string::npos) << e.Message();
    }
}

TEST_F(Files, WalkVisitsEveryEntryInNameOrderFoldersFirstThenTheirContents) {
    fs::create_directories(FRoot / "b" / "inner");
    platform::WriteFileSafely(Path("c.txt"), "cc");
    platform::WriteFileSafely(Path("a.txt"), "a");
    const std::string sep(1, platform::PathSeparator());
    const std::string japanese = "\x93\xfa\x96\x7b\x8c\xea.txt";  // 日本語.txt in code page 932
    platform::WriteFileSafely(Path("b" + sep + japanese), "jjj");
    platform::WriteFileSafely(Path("b" + sep + "inner" + sep + "z.txt"), "");

    std::vector<std::string> seen;
    platform::WalkFolder(FRoot.string(), [&](const platform::FolderEntry& e) {
        // Cuts off the root and one separator, then marks the kind: a folder gives "b/", a file of
        // one byte gives "a.txt:1".
        seen.push_back(e.Path.substr(FRoot.string().size() + 1) + (e.IsFolder ? "/" : ":" + std::to_string(e.Size)));
        return true;
    });
    // A folder comes just before its contents, and these come before the next sibling: all of b
    // precedes c.txt. Inside b, "inner" goes first because 'i' is 0x69 and the Japanese name
    // starts with 0x93, compared as unsigned bytes.
    const std::vector<std::string> expected = {
        "a.txt:1", "b/", "b" + sep + "inner/", "b" + sep + "inner" + sep + "z.txt:0", "b" + sep + japanese + ":3", "c.txt:2"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(platform::ReadWholeFile(Path("b" + sep + japanese)), "jjj");
}

TEST_F(Files, WalkStopsWhenTheVisitorSaysSo) {
    for (const char* name : {"1", "2", "3"}) platform::WriteFileSafely(Path(name), name);
    int visits = 0;
    // The first call gives 1 < 2 and goes on, the second gives 2 < 2 and stops, so the third file
    // is not visited.
    platform::WalkFolder(FRoot.string(), [&](const platform::FolderEntry&) { return ++visits < 2; });
    EXPECT_EQ(visits, 2);
    EXPECT_THROW(platform::WalkFolder(Path("nowhere"), [](const platform::FolderEntry&) { return true; }),
                 platform::EOSError);
}

TEST(DynamicLibrary, LoadsASystemLibraryAndFindsItsSymbols) {
#ifdef _WIN32
    const char* library = "kernel32.dll";
    const char* symbol = "GetACP";
#else
    const char* library = "libc.so.6";
    const char* symbol = "strlen";
#endif
    platform::DynamicLibrary lib;
    ASSERT_TRUE(lib.Load(library)) << lib.LastError();
    EXPECT_NE(lib.Symbol(symbol), nullptr);
    EXPECT_EQ(lib.Symbol("no_such_symbol_anywhere"), nullptr);

    platform::DynamicLibrary missing;
    EXPECT_FALSE(missing.Load("no-such-library-here.dll"));
    EXPECT_FALSE(missing.LastError().empty());
    // The symbol does exist in the running process, so a failed load must give null and not search
    // the libraries already loaded.
    EXPECT_EQ(missing.Symbol(symbol), nullptr);
}

}  // namespace
