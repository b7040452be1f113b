#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "script/engine/MessageReporter.h"
#include "script/lang/dezA/DezAParser.h"
#include "script/scripter/BaseScripter.h"

// Messages shown by the engine, kept instead of shown.
class TRecordingReporter : public TVOVMessageReporter {
public:
    void Show(const std::string& caption, const std::string& text, TVOVMessageIcon) override {
        Shown.push_back(caption + "|" + text);
    }
    std::vector<std::string> Shown;
};

// The engine unit started for each test, one engine, a dezA parser and a recording reporter.
class ScripterFixture : public ::testing::Test {
protected:
    ScripterFixture();
    ~ScripterFixture() override;

    // Adds the module in dezA with the text and compiles it.
    bool Compile(const std::string& name, const std::string& text, bool checkOnly = false);
    // The rows of the module, one a line.
    std::string ModuleRows(const std::string& name) const;

    TRecordingReporter Reporter;
    std::unique_ptr<TVOVBaseScripter> Engine;
    TVOVCParser Parser;
};
