/*
 * Gives each test a temp folder named after it, emptied before and after the run, so leftovers of
 * an interrupted run do not reach the next. A test first writes its input files there, then runs
 * the program in that folder, and reads the settings back after the program has ended.
 */
#pragma once
#include "framework/ui/WinApi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/win32/tests/ProgramDriver.h"
#include "framework/core/IniFiles.h"
#include "framework/platform/Files.h"

// The program itself run in a fresh folder of its own: files made there, the settings file it
// leaves read back.
class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        FFolder = std::filesystem::temp_directory_path() / (std::string("tess-app-end-to-end-") + info->name());
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    std::string File(const std::string& name, const std::string& bytes) {
        const std::string path = (FFolder / name).string();
        platform::WriteFileSafely(path, bytes);
        return path;
    }
    // The file is opened anew on each call. A missing key and an empty value both give "".
    std::string Setting(const std::string& section, const std::string& key) {
        TMemIniFile ini((FFolder / "Tessarine.INI").string());
        return ini.ReadString(section, key, "");
    }
    std::string Recent(int number) { return Setting("FILEMENU", "RIREKI" + std::to_string(number)); }

    std::filesystem::path FFolder;
};
