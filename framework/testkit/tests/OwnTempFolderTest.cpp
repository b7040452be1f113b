// A run's own temporary folder: new and empty, the one each way of asking for the temporary folder
// answers, and gone with the previous folder back at its end. (Its name is random and made with an
// exclusive create, so a folder another run holds is never taken.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/testkit/OwnTempFolder.h"

namespace {

namespace fs = std::filesystem;

// The folder's own form, for comparing paths written with or without a trailing separator.
fs::path Plain(const fs::path& folder) { return fs::weakly_canonical(folder / ""); }

TEST(OwnTempFolder, EachRunGetsANewEmptyFolderThatEveryTemporaryPathAnswers) {
    const fs::path before = Plain(fs::temp_directory_path());
    fs::path first;
    {
        const testkit::OwnTempFolder one;
        first = Plain(one.Folder());
        ASSERT_FALSE(one.Folder().empty());
        EXPECT_TRUE(fs::is_directory(first));
        EXPECT_TRUE(fs::is_empty(first));
        EXPECT_NE(first, before);
        EXPECT_EQ(Plain(fs::temp_directory_path()), first);
        EXPECT_EQ(Plain(::testing::TempDir()), first);
        std::ofstream(one.Folder() / "left.txt") << "a file the run leaves behind";
    }
    EXPECT_FALSE(fs::exists(first)) << "removed with what it held";
    EXPECT_EQ(Plain(fs::temp_directory_path()), before);
    EXPECT_EQ(Plain(::testing::TempDir()), before);
}

}  // namespace
