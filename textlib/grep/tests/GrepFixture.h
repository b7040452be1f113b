#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "framework/platform/Files.h"
#include "textlib/grep/Grep.h"

// A folder of its own for each test, and a grep that collects what it reports.
class GrepFiles : public ::testing::Test {
protected:
    using Lines = std::vector<std::pair<int, std::string>>;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A name of its own per run, so two test runs on one machine never share a folder.
        FRoot = std::filesystem::temp_directory_path() /
                (std::string("tess-grep-") + info->name() + "-" + std::to_string(std::random_device{}()));
        std::filesystem::remove_all(FRoot);
        std::filesystem::create_directories(FRoot);
        FGrep.OnMatch = [this](TGrep&, const RE_LineInfo_t& info) { FFound.emplace_back(info.LineNo, info.Line); };
    }
    void TearDown() override { std::filesystem::remove_all(FRoot); }

    std::string Path(const std::string& name) const { return FRoot.string() + platform::PathSeparator() + name; }

    std::string Write(const std::string& name, const std::string& bytes) const {
        platform::WriteFileSafely(Path(name), bytes);
        return Path(name);
    }

    Lines Grep(const std::string& pattern, const std::string& path) {
        FFound.clear();
        FGrep.SetRegExp(pattern);
        FGrep.GrepProc(path);
        return FFound;
    }

    // The same search through the automaton: an alternative that never matches keeps a plain
    // literal from being searched as text, so both searches are checked against each other.
    Lines GrepBothWays(const std::string& pattern, const std::string& path) {
        const Lines literal = Grep(pattern, path);
        const Lines automaton = Grep("(" + pattern + ")|\\x7f\\x7f\\x7f", path);
        EXPECT_EQ(literal, automaton) << pattern;
        return literal;
    }

    std::filesystem::path FRoot;
    TGrep FGrep;
    Lines FFound;
};
