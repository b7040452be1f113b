#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/testkit/TokenTrace.h"

// Scans texts with one language's parser and answers the tokens read, or the failure the
// scanner raises with the line it stopped on.
template <class TLanguageParser>
class TScanningTest : public ::testing::Test {
protected:
    std::vector<std::string> Tokens(const std::string& text) {
        std::vector<std::string> tokens = TraceScan(Parser, Scripter, text, false).Tokens;
        tokens.pop_back();  // EOF
        return tokens;
    }
    // The message and the 1-based line of the failure scanning the text raises.
    std::string Failure(const std::string& text) {
        try {
            Tokens(text);
        } catch (const std::exception& e) {
            return std::string(e.what()) + " @" + std::to_string(Parser.Scanner->LineNumber + 1);
        }
        return "no failure";
    }

    TRecordingScripter Scripter;
    TLanguageParser Parser;
};
