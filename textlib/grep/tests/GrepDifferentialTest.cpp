// The grep against the command-line grep's extended syntax (C locale, run as a program) for the
// constructs both understand: the same lines must match, and on single-byte text the first match
// in each line must have the same position and length. Native build only: the command is not
// there under Wine.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "textlib/grep/AWKStr.h"
#include "textlib/grep/tests/GrepFixture.h"
#include "textlib/grep/tests/SjisText.h"

namespace {

class GrepAgainstCommand : public GrepFiles {
protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "the command-line grep runs natively only";
#endif
        GrepFiles::SetUp();
    }

    std::string RunCommand(const std::string& options, const std::string& pattern, const std::string& file) {
        const std::string patternFile = Write("pattern.txt", pattern);
        const std::string command = "LC_ALL=C grep -E " + options + " -f '" + patternFile + "' '" + file + "'";
        std::FILE* pipe = popen(command.c_str(), "r");
        EXPECT_NE(pipe, nullptr);
        std::string output;
        char chunk[4096];
        while (pipe && std::fgets(chunk, sizeof chunk, pipe)) output += chunk;
        if (pipe) pclose(pipe);
        return output;
    }

    std::vector<int> CommandLineNumbers(const std::string& pattern, const std::string& file) {
        std::istringstream lines(RunCommand("-n", pattern, file));
        std::vector<int> numbers;
        for (std::string line; std::getline(lines, line);) numbers.push_back(std::stoi(line));
        return numbers;
    }

    std::vector<int> OurLineNumbers(const std::string& pattern, const std::string& file) {
        std::vector<int> numbers;
        for (const auto& [number, text] : Grep(pattern, file)) numbers.push_back(number);
        return numbers;
    }

    // Line number -> (offset in the line, length) of the first match the command reports.
    std::map<int, std::pair<int, int>> CommandFirstMatches(const std::string& pattern, const std::string& file,
                                                           const std::vector<std::size_t>& lineStarts) {
        std::istringstream lines(RunCommand("-n -o -b", pattern, file));
        std::map<int, std::pair<int, int>> first;
        for (std::string line; std::getline(lines, line);) {
            const std::size_t colon1 = line.find(':'), colon2 = line.find(':', colon1 + 1);
            const int number = std::stoi(line.substr(0, colon1));
            const int offset = std::stoi(line.substr(colon1 + 1, colon2 - colon1 - 1));
            const int length = static_cast<int>(line.size() - colon2 - 1);
            first.emplace(number, std::pair{offset - static_cast<int>(lineStarts[number - 1]), length});
        }
        return first;
    }
};

const std::vector<std::string> kAsciiLines = {
    "int main(void) {",
    "    return a+b;",
    "x = y * 2;",
    "color and colour",
    "foo.bar(baz)",
    "aaa abcabc aabbcc",
    "The end.",
    "",
    "\tindented with a tab",
    "$var = ^caret",
    "a|b or [x] or a-b",
    "12345 67 8",
    "cat category cats",
    "zzz",
};

const std::vector<std::string> kAsciiPatterns = {
    "main", "a\\+b", "colou?r", "(ab)+c", "[0-9]+", "[^a-z ]+", "^ +", "\\.$", "co(lo|ol)", "x|y",
    "^[a-z]+$", "a.c", "\\$var", "\\^", "[.]", "[a-]", "b*c", "(a|b)*c", "cat|category", "a+b+c+",
    "[(){}]", "^$", "[^ ]+$", "(c|ca|cat)(t|s)?", "[xyz]+", "\\[x\\]", "[]]", "^[^a-z]", ".",
};

TEST_F(GrepAgainstCommand, SameLinesAndFirstMatchesOnAsciiText) {
    std::string text;
    std::vector<std::size_t> lineStarts;
    for (const std::string& line : kAsciiLines) {
        lineStarts.push_back(text.size());
        text += line + "\n";
    }
    const std::string file = Write("ascii.txt", text);
    TAWKStr awk;
    awk.LineSeparator = mcls_LF;
    for (std::string pattern : kAsciiPatterns) {
        if (pattern == "[]]") pattern = "[\\]]";  // a leading "]" is a member for the command only
        std::string commandPattern = pattern == "[\\]]" ? "[]]" : pattern;
        EXPECT_EQ(OurLineNumbers(pattern, file), CommandLineNumbers(commandPattern, file)) << pattern;

        const auto expected = CommandFirstMatches(commandPattern, file, lineStarts);
        awk.SetRegExp(pattern);
        for (std::size_t i = 0; i < kAsciiLines.size(); ++i) {
            int start, length;
            if (!awk.Match(kAsciiLines[i], start, length) || length == 0) continue;
            const auto found = expected.find(static_cast<int>(i + 1));
            ASSERT_NE(found, expected.end()) << pattern << " on " << kAsciiLines[i];
            EXPECT_EQ(found->second, (std::pair{start - 1, length})) << pattern << " on " << kAsciiLines[i];
        }
    }
}

TEST_F(GrepAgainstCommand, SameLinesOnJapaneseText) {
    const std::vector<std::string> lines = {
        "第1章 東京と大阪", "東京都の株式会社です。", "京都の開発版", "2024年に検索しました。",
        "ひらがなとカタカナ", "大阪", "株式の話です", "東京東京都", "第12章", "漢字は難しいです",
        "平成31年、令和元年", "",
    };
    std::string text;
    for (const std::string& line : lines) text += J(line) + "\r\n";
    const std::string file = Write("japanese.txt", text);
    const std::vector<std::string> patterns = {
        "東京", "東京|大阪", "(東京)+都", "^第[0-9]+章", "。$", "[0-9]+年", "株式(会社)?です",
        "(です|ます)。$", "^大阪$", "検索|開発", "[0-9]", "京都?の", "^(東京|京都)",
    };
    // The command sees the file's CR before each LF; so that "$" means the same, it reads a copy
    // with LF line ends.
    std::string lfText = text;
    for (std::size_t at; (at = lfText.find('\r')) != std::string::npos;) lfText.erase(at, 1);
    const std::string lfFile = Write("japanese-lf.txt", lfText);
    for (const std::string& pattern : patterns) {
        EXPECT_EQ(OurLineNumbers(J(pattern), file), CommandLineNumbers(J(pattern), lfFile)) << pattern;
    }
    // Where the command reads bytes, trail bytes in a-z make it report lines without a letter.
    EXPECT_EQ(OurLineNumbers("[a-z0-9]", file), (std::vector<int>{1, 4, 9, 11}));
    EXPECT_NE(CommandLineNumbers("[a-z0-9]", lfFile), (std::vector<int>{1, 4, 9, 11}));
}

// Searching a line from every position at once takes a set of the automaton's states for each
// position; a pattern that counts characters back from its end makes thousands of such sets, more
// than are kept, so the search must start its table over and still find the same lines.
TEST_F(GrepAgainstCommand, PatternWithThousandsOfPositionSets) {
    std::string text;
    unsigned seed = 12345;
    for (int line = 0; line < 60; ++line) {
        for (int i = 0; i < 300; ++i) {
            seed = seed * 1103515245 + 12345;
            text += (seed >> 16) % 41 == 0 ? 'c' : "ab"[(seed >> 16) & 1];
        }
        text += "\n";
    }
    const std::string file = Write("ab.txt", text);
    std::string pattern = "a";
    for (int i = 0; i < 13; ++i) pattern += "[ab]";
    for (const char* tail : {"c", "a$", "b$"}) {
        const std::vector<int> expected = CommandLineNumbers(pattern + tail, file);
        EXPECT_GT(expected.size(), 0u);
        EXPECT_LT(expected.size(), 60u);
        EXPECT_EQ(OurLineNumbers(pattern + tail, file), expected) << tail;
    }
}

}  // namespace
