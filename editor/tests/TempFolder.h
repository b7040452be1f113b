/*
 * Gives each test a directory named after its suite and test name, so two tests do not share
 * files; Path, Write and Read turn a bare file name into one inside it, which exists from SetUp
 * until TearDown.
 */
#pragma once
// A folder of the test's own under the system's temporary folder, emptied before and after.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/platform/Files.h"

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        FFolder = std::filesystem::temp_directory_path() /
                  (std::string("tess-editor-") + info->test_suite_name() + "-" + info->name());
        // A run that broke off before TearDown leaves its files here, and they would otherwise be
        // found by this run.
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    std::string Path(const std::string& name) const { return (FFolder / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        platform::WriteFileSafely(Path(name), bytes);
        return Path(name);
    }
    std::string Read(const std::string& name) const { return platform::ReadWholeFile(Path(name)); }

    std::filesystem::path FFolder;
};
