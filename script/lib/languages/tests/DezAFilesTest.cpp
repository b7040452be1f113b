// The folder and file routines of the dezA run-time library, run in a temporary folder whose name
// holds Japanese characters (one of them with a "\" as its second byte). Each test restores the
// current folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "framework/platform/CodePage.h"
#include "framework/platform/FileInfo.h"
#include "framework/platform/FileOperations.h"
#include "framework/platform/Files.h"
#include "script/lib/languages/tests/DezAScripts.h"

namespace {

// Code page 932 names: "日本語ソ" (ソ ends in "\"), "子" and "表".
#define JAPANESE "\x93\xfa\x96\x7b\x8c\xea\x83\x5c"
#define CHILD "\x8e\x71"
// The second byte is the code of "\", so a routine that scans paths or script texts byte by byte
// would take it for a separator or an escape. The tests use this name to catch that.
#define TABLE "\x95\x5c"

// The operating system's codes for the failures below.
struct TSystemCodes {
    // The tables below are filled by position, so their numbers must keep this order.
    int PathNotFound, FileNotFound, AlreadyExists, NotEmpty, NotAFolder;
};
#ifdef _WIN32
constexpr TSystemCodes Codes{3, 2, 183, 145, 267};
#else
// A missing parent folder and a missing file share code 2 here, while Windows tells them apart as
// 3 and 2.
constexpr TSystemCodes Codes{2, 2, 17, 39, 20};
#endif

std::filesystem::path NativePath(const std::string& ansi) {
#ifdef _WIN32
    // Widened explicitly, so that std::filesystem gets the same name as the platform routines
    // whatever narrow encoding it assumes.
    return std::filesystem::path(platform::AnsiToWide(ansi));
#else
    return std::filesystem::path(ansi);
#endif
}

// Gives each test a folder of its own as the current folder, so the scripts and checks can use
// relative names. The constructor saves the earlier current folder, and the destructor returns to
// it and deletes the test's folder with all it holds.
class DezAFiles : public DezAScripts {
protected:
    DezAFiles() : FSaved(platform::CurrentFolder()) {
        const std::string temp = std::filesystem::temp_directory_path().string();
        // A separator is added only if the temporary path does not already end in one. The random
        // number keeps runs at the same time out of each other's folder.
        Folder = temp + (temp.back() == platform::PathSeparator() ? "" : std::string(1, platform::PathSeparator())) +
                 JAPANESE "-dezA-" + std::to_string(std::random_device{}());
        EXPECT_EQ(platform::MakeFolder(Folder), 0);
        EXPECT_EQ(platform::ChangeCurrentFolder(Folder), 0);
        // Read back after entering, because getdir output is compared with this text and the
        // system may spell the path differently, for example when the temporary path holds a
        // symbolic link.
        Folder = platform::CurrentFolder();
    }
    ~DezAFiles() override {
        // The folder must be left before it is deleted, since Windows refuses to remove a
        // process's current folder.
        EXPECT_EQ(platform::ChangeCurrentFolder(FSaved), 0);
        std::filesystem::remove_all(NativePath(Folder));
    }

    static void WriteFile(const std::string& name, const std::string& bytes) { platform::WriteFileSafely(name, bytes); }
    std::string InFolder(const std::string& name) const { return Folder + platform::PathSeparator() + name; }

    std::string Folder;

private:
    std::string FSaved;
};

std::string IOError(int code) { return "I/O error " + std::to_string(code); }

TEST_F(DezAFiles, FoldersAreMadeEnteredLeftAndRemoved) {
    // The script goes two levels down, returns by the absolute path saved in home, and then
    // removes the inner folder first, because rmdir refuses a folder that is not empty.
    const std::string printed = Run(
        "var home = getdir();\n"
        "mkdir(\"" CHILD "\");\n"
        "chdir(\"" CHILD "\");\n"
        "print getdir();\n"
        "mkdir(\"" TABLE "\");\n"
        "chdir(\"" TABLE "\");\n"
        "print getdir();\n"
        "chdir(home);\n"
        "print getdir();\n"
        "rmdir(\"" CHILD "/" TABLE "\");\n"
        "rmdir(\"" CHILD "\");\n"
        "print fexists(\"" CHILD "\");");
    const std::string child = InFolder(CHILD);
    // getdir must give the platform's own separator and the full double-byte names. The final
    // false is fexists after the removal; since fexists is false for folders anyway,
    // DirectoryExists below checks the removal itself.
    EXPECT_EQ(printed, child + "\n" + child + platform::PathSeparator() + TABLE "\n" + Folder + "\nfalse\n");
    EXPECT_FALSE(platform::DirectoryExists(child));
    EXPECT_EQ(platform::CurrentFolder(), Folder);
}

TEST_F(DezAFiles, RefusalsRaiseTheSystemsCode) {
    WriteFile("plain.txt", "x");
    ASSERT_EQ(platform::MakeFolder(CHILD), 0);
    WriteFile(CHILD "/inner.txt", "y");
    // TABLE does not exist, so making a folder inside it lacks the parent. CHILD exists and holds
    // a file, which blocks both making it again and removing it, and plain.txt is no folder to
    // enter.
    const struct {
        const char* Call;
        int Code;
    } cases[] = {
        {"mkdir(\"" TABLE "/" CHILD "\")", Codes.PathNotFound},
        {"mkdir(\"" CHILD "\")", Codes.AlreadyExists},
        {"rmdir(\"" TABLE "\")", Codes.FileNotFound},
        {"rmdir(\"" CHILD "\")", Codes.NotEmpty},
        {"chdir(\"" TABLE "\")", Codes.FileNotFound},
        {"chdir(\"plain.txt\")", Codes.NotAFolder},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(std::string("print 1;\n") + c.Call + ";\nprint 2;"), "1\nerror@2: " + IOError(c.Code) + "\n")
            << c.Call;
        // The same call runs again inside try, where the script must see the same message. This
        // works because a refused call changes nothing, so the second run meets the same state.
        EXPECT_EQ(Run(std::string("try { ") + c.Call + "; } catch (e) { print e.Message; }"), IOError(c.Code) + "\n")
            << c.Call;
        EXPECT_EQ(platform::CurrentFolder(), Folder) << c.Call;
    }
    EXPECT_TRUE(platform::DirectoryExists(CHILD));
    EXPECT_EQ(platform::ReadWholeFile(CHILD "/inner.txt"), "y");
}

TEST_F(DezAFiles, RenameMovesFilesAndFoldersButNeverReplaces) {
    WriteFile("a.txt", "A");
    WriteFile(TABLE ".txt", "B");
    ASSERT_EQ(platform::MakeFolder(CHILD), 0);
    ASSERT_EQ(platform::MakeFolder("d"), 0);
    WriteFile("d/in.txt", "D");
    // Five calls have a target that already exists and the last has no source, so all six answer
    // false. print puts each of its values on a line of its own.
    EXPECT_EQ(Run("print rename(\"a.txt\", \"" TABLE ".txt\"), rndir(\"a.txt\", \"" TABLE ".txt\");\n"
                  "print rndir(\"d\", \"" CHILD "\"), rename(\"d\", \"" CHILD "\"), rename(\"a.txt\", \"d\");\n"
                  "print rename(\"missing.txt\", \"m.txt\");"),
              "false\nfalse\nfalse\nfalse\nfalse\nfalse\n");
    // The contents show that no refused call moved or overwrote anything.
    EXPECT_EQ(platform::ReadWholeFile("a.txt"), "A");
    EXPECT_EQ(platform::ReadWholeFile(TABLE ".txt"), "B");
    EXPECT_EQ(platform::ReadWholeFile("d/in.txt"), "D");
    EXPECT_TRUE(platform::DirectoryExists(CHILD));
    EXPECT_FALSE(platform::FileExists("m.txt"));

    // With free targets the moves succeed, also into another folder. The last call shows that
    // rndir accepts a file as well as a folder.
    EXPECT_EQ(Run("print rename(\"a.txt\", \"" CHILD "/" TABLE ".txt\"), rndir(\"d\", \"" CHILD "/e\");\n"
                  "print rndir(\"" TABLE ".txt\", \"b.txt\");"),
              "true\ntrue\ntrue\n");
    EXPECT_EQ(platform::ReadWholeFile(CHILD "/" TABLE ".txt"), "A");
    EXPECT_EQ(platform::ReadWholeFile(CHILD "/e/in.txt"), "D");
    EXPECT_EQ(platform::ReadWholeFile("b.txt"), "B");
    EXPECT_FALSE(platform::FileExists("a.txt"));
    EXPECT_FALSE(platform::DirectoryExists("d"));
}

TEST_F(DezAFiles, FexistsAndRemoveAnswerForFilesOnly) {
    WriteFile(TABLE ".txt", "x");
    ASSERT_EQ(platform::MakeFolder(CHILD), 0);
    // The file is removed once, so the second remove and the fexists after it are false. A folder
    // answers false to both routines and, as checked below, stays in place.
    EXPECT_EQ(Run("print fexists(\"" TABLE ".txt\"), fexists(\"" CHILD "\"), fexists(\"none.txt\"), fexists(\"\");\n"
                  "print remove(\"" TABLE ".txt\"), remove(\"" TABLE ".txt\"), fexists(\"" TABLE ".txt\");\n"
                  "print remove(\"" CHILD "\");"),
              "true\nfalse\nfalse\nfalse\ntrue\nfalse\nfalse\nfalse\n");
    EXPECT_FALSE(platform::FileExists(TABLE ".txt"));
    EXPECT_TRUE(platform::DirectoryExists(CHILD));
}

}  // namespace
