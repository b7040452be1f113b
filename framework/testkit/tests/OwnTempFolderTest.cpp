// A run's own temporary folder: empty, different from every other run's, the one each way of
// asking for the temporary folder answers, and gone with the previous folder back at its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/testkit/OwnTempFolder.h"

namespace {

namespace fs = std::filesystem;

// The folder's own form, for comparing paths written with or without a trailing separator.
fs::path Plain(const fs::path& folder) { return fs::weakly_canonical(folder / ""); }

TEST(OwnTempFolder, EachRunGetsAnEmptyFolderOfItsOwnThatEveryTemporaryPathAnswers) {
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

        const testkit::OwnTempFolder other;
        EXPECT_NE(Plain(other.Folder()), first) << "a second run beside the first";
        EXPECT_TRUE(fs::is_empty(other.Folder()));
    }
    EXPECT_FALSE(fs::exists(first)) << "removed with what it held";
    EXPECT_EQ(Plain(fs::temp_directory_path()), before);
    EXPECT_EQ(Plain(::testing::TempDir()), before);
}

}  // namespace
