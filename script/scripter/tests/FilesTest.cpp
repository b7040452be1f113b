// Files a script names: the search for them and the modules a script uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/platform/Files.h"
#include "script/engine/EngineFailure.h"
#include "script/scripter/tests/ScripterFixture.h"

namespace {

namespace fs = std::filesystem;

// A temporary folder tree, the current folder inside it while the test runs.
class FilesTest : public ScripterFixture {
protected:
    FilesTest() {
        // The test's name is part of the folder name, which keeps the trees of different tests
        // apart.
        Root = fs::temp_directory_path() / ("scripter_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(Root / "work" / "deep");
        fs::create_directories(Root / "lib");
        // The four files have the same text and differ only in place: two levels above the current
        // folder, one above, inside it, and in a folder beside its parent that only a search
        // folder reaches.
        Write(Root / "top.pc");
        Write(Root / "work" / "here.pc");
        Write(Root / "work" / "deep" / "below.pc");
        Write(Root / "lib" / "util.pc");
        // Saved has to be taken before the current folder changes, as the destructor returns to
        // it.
        Saved = fs::current_path();
        fs::current_path(Root / "work" / "deep");
    }
    ~FilesTest() override {
        // Leaves the tree before deleting it, because some platforms refuse to remove the current
        // folder and later tests need one that exists.
        fs::current_path(Saved);
        fs::remove_all(Root);
    }
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // when the function returns.
    static void Write(const fs::path& path) { std::ofstream(path) << "print 1;"; }
    static std::string Sep() { return std::string(1, platform::PathSeparator()); }
    // Search folders are given with a trailing separator, and the path found is that folder
    // followed directly by the name.
    std::string Folder(const fs::path& path) { return path.string() + Sep(); }

    fs::path Root, Saved;
};

}  // namespace

TEST_F(FilesTest, FindFullNameLooksInTheRightPlaces) {
    Engine->SearchFolders.Add(Folder(Root / "lib"));
    const std::string deep = (Root / "work" / "deep").string();
    // A file in the current folder comes back just as it was named, without a path.
    EXPECT_EQ(Engine->FindFullName("below.pc"), "below.pc");
    // A leading separator means the current folder here, not the root of the drive, and the result
    // is a full path.
    EXPECT_EQ(Engine->FindFullName(Sep() + "below.pc"), deep + Sep() + "below.pc");
    EXPECT_EQ(Engine->FindFullName(".." + Sep() + "here.pc"), (Root / "work").string() + Sep() + "here.pc");
    // Each ".." takes one level off the current folder and leaves no trace in the result: from
    // work/deep, two of them lead to the root of the tree.
    EXPECT_EQ(Engine->FindFullName(".." + Sep() + ".." + Sep() + "top.pc"), Root.string() + Sep() + "top.pc");
    // Backslashes are accepted whatever the platform's separator is, and the result uses the
    // platform's own.
    EXPECT_EQ(Engine->FindFullName("..\\..\\top.pc"), Root.string() + Sep() + "top.pc");
    EXPECT_EQ(Engine->FindFullName("util.pc"), Folder(Root / "lib") + "util.pc");
    // Rooted names are not searched for in the folders.
    EXPECT_EQ(Engine->FindFullName(Sep() + "util.pc"), "");
    EXPECT_EQ(Engine->FindFullName("missing.pc"), "");
}

TEST_F(FilesTest, UsedModulesAreEnteredOnce) {
    Engine->SearchFolders.Add(Folder(Root / "lib"));
    Engine->AddExtraModule("util.pc", "", false, "dezA");
    Engine->AddExtraModule("util.pc", "", false, "dezA");
    Engine->AddExtraModule("inline", "print 2;", false, "dezA");
    // Names are compared without regard to case, so this counts as "inline" again, and the text
    // entered first, "print 2;", stays.
    Engine->AddExtraModule("INLINE", "print 3;", false, "dezA");
    EXPECT_EQ(Engine->UsedModuleEntries.GetTextStr(), "util.pc\r\ninline=print 2;\r\n");
    // A module already added takes the text.
    Engine->AddModule("added", "dezA");
    Engine->AddExtraModule("added", "print 4;", false, "dezA");
    EXPECT_EQ(Engine->Modules.FindModule("added")->GetTextStr(), "print 4;\r\n");
    // With the third argument true a missing file is passed over silently; with false, as below,
    // the same name throws.
    Engine->AddExtraModule("missing.pc", "", true, "dezA");
    try {
        Engine->AddExtraModule("missing.pc", "", false, "dezA");
        FAIL() << "no failure";
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_EQ(e.Message(), "File missing.pc not found");
    }
}

TEST_F(FilesTest, AUnitThatIsAFormAndItsSourceEntersConverted) {
    // Found through the search folders like any used file.
    std::ofstream(Root / "lib" / "Panel1.dfm") << "object Panel1: TPanel1\r\n  Caption = 'Hello'\r\nend\r\n";
    std::ofstream(Root / "lib" / "Panel1.pas") << "unit Panel1;\r\ninterface\r\nuses\r\n  TVOVError, NoSuchUnit;\r\n";
    // Lonely gets a form file but no .pas beside it, for the refusal at the end.
    std::ofstream(Root / "lib" / "Lonely.dfm") << "object Lonely: TLonely\r\nend\r\n";
    Engine->SearchFolders.Add(Folder(Root / "lib"));
    Engine->AddExtraModule("Panel1", "", false, "dezA");
    Engine->AddExtraModule("Panel1", "", false, "dezA");
    // The converted unit is stored under its name, so the second request finds it and adds
    // nothing.
    ASSERT_EQ(Engine->UsedModuleEntries.Count(), 1);
    const std::string entry = Engine->UsedModuleEntries.Strings(0);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(entry.rfind("Panel1=", 0), 0u) << entry;
    EXPECT_NE(entry.find("Hello"), std::string::npos) << entry;
    EXPECT_NE(entry.find("TVOVError"), std::string::npos) << entry;  // the registered unit of its uses clause
    // A unit that is not registered is left out of the converted text and raises no failure.
    EXPECT_EQ(entry.find("NoSuchUnit"), std::string::npos) << entry;
    // A form without its unit source is no unit.
    try {
        Engine->AddExtraModule("Lonely", "", false, "dezA");
        FAIL() << "no failure";
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_EQ(e.Message(), "File Lonely not found");
    }
}

TEST_F(FilesTest, ModuleTextFromAFile) {
    Engine->AddModule("main", "dezA");
    Engine->AddCodeFromFile("main", "below.pc");
    // A missing file raises nothing here and creates no module, as the null check for "none"
    // shows.
    Engine->AddCodeFromFile("none", "missing.pc");
    ASSERT_NE(Engine->Modules.FindModule("main"), nullptr);
    EXPECT_EQ(Engine->Modules.FindModule("main")->FileName, "below.pc");
    EXPECT_EQ(Engine->Modules.FindModule("none"), nullptr);
    // A failure in a module from a file names the file.
    Engine->AddCode("main", "print (;");
    Engine->Modules.FindModule("main")->LanguageName = "dezA";
    EXPECT_FALSE(Engine->CompileModule("main", Parser, true));
    EXPECT_EQ(Engine->ErrorRecord().FileName, "below.pc");
    EXPECT_EQ(Engine->ErrorRecord().LineNumber, 2);
}
