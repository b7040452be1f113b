#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "script/scripter/tests/DezAScripter.h"
#include "script/scripter/tests/HostForm.h"

// A component with its dezA language working in an empty current folder of its own (named
// after the test), which goes when the test ends; printed texts are kept.
class ComponentInFolder : public ComponentTest {
protected:
    explicit ComponentInFolder(const std::string& prefix) : Owner(nullptr) {
        const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
        Saved = std::filesystem::current_path();
        Folder = std::filesystem::temp_directory_path() /
                 (prefix + std::to_string(unit.random_seed()) + unit.current_test_info()->name());
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        std::filesystem::current_path(Folder);
        Scripter = CreateDezAScripter(Owner);
        Scripter->Scripter().OnPrint = [this](TObject*, const std::string& s) { Printed.push_back(s); };
    }
    ~ComponentInFolder() override {
        std::filesystem::current_path(Saved);
        std::filesystem::remove_all(Folder);
    }

    TComponent Owner;
    ROvaVuzozude* Scripter = nullptr;
    std::vector<std::string> Printed;
    std::filesystem::path Saved;
    std::filesystem::path Folder;
};
